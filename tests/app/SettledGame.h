// Waits for the game to have nothing under way, handling the window's events meanwhile.
#pragma once

#include "game/fGame.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace corridane {

// A set-up, a blast or a win runs on the window system's clock: what it leaves behind is there only once
// its last wait has passed. Handles events until game is idle, for at most timeoutMs.
inline ::testing::AssertionResult Settled(const fGame& game, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (game.Busy()) {
        if (clock.elapsed() > timeoutMs)
            return ::testing::AssertionFailure() << "the game was still busy after " << timeoutMs << " ms";
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace corridane
