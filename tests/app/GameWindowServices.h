// What a game window needs around it in a test: a temporary program folder and settings, the sprite sheets
// and the Qt services.
#pragma once

#include "SettledGame.h"
#include "app/GameWindow.h"
#include "app/QtDialogs.h"
#include "app/QtSettingsStore.h"
#include "app/QtWindowSystem.h"
#include "app/editor/EditorWindow.h"
#include "audio/AudioSystem.h"
#include "sprites/SpriteSheetLoader.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace corridane {

struct GameWindowServices {
    // Points the settings at the temporary folder, loads the sheets and makes the audio layer.
    ::testing::AssertionResult Prepare()
    {
        if (!folder.isValid() || !config.isValid()) return ::testing::AssertionFailure() << "no temporary folder";
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        const QString error = SpriteSheetLoader().Load(sheets);
        if (!error.isEmpty()) return ::testing::AssertionFailure() << error.toStdString();
        store = std::make_unique<QtSettingsStore>(QStringLiteral("corridane-test"));
        audio = std::make_unique<AudioSystem>(game.Files, *store);
        return ::testing::AssertionSuccess();
    }

    // A game window whose dialogs belong to it, opened at its title picture.
    std::unique_ptr<GameWindow> OpenWindow()
    {
        auto window = std::make_unique<GameWindow>(game, sheets, *audio, dialogs, windowSystem);
        dialogs.SetOwner(window.get());
        window->OpenWindow();
        return window;
    }

    // An editor window as the game window opens one, with Qt dialogs of its own; delete it when done.
    EditorWindow* NewEditor() { return new EditorWindow(game, sheets, editorHistory, *audio, windowSystem); }

    QTemporaryDir folder;
    QTemporaryDir config;
    modGame game{folder.path().toStdString()};
    SpriteSheets sheets;
    QtDialogs dialogs;
    QtWindowSystem windowSystem;
    std::unique_ptr<QtSettingsStore> store;
    std::unique_ptr<AudioSystem> audio;
    EditorHistory editorHistory;
};

}  // namespace corridane
