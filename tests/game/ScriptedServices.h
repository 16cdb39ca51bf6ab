// A scripted stand-in for every service of the game logic: answers dialogs from queues, a clock stepped by
// hand that delivers scripted events during chosen waits, and one log of every call in the order it happened.
#pragma once

#include "game/GameControls.h"
#include "game/GameServices.h"
#include "platform/Dialogs.h"
#include "platform/SoundService.h"
#include "platform/WindowSystem.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corridane::gametest {

class ScriptedServices final : public Dialogs, public WindowSystem, public SoundService, public GameControls {
public:
    std::vector<std::string> log;
    std::vector<std::filesystem::path> wavePaths;  // full paths of the wave requests, in order
    std::deque<std::string> inputAnswers;          // one per input box; an empty queue answers "" (Cancel)
    std::deque<std::string> fileAnswers;           // one per file-open dialog; empty: Cancel
    std::map<int, std::function<void()>> atPump;   // wait number (counted from 1) -> the events that come during it
    int pumps = 0;                                 // the waits on the clock so far
    int waveMs = 0;                                // how long a Sync wave says it plays
    bool quit = false;                             // what QuitRequested answers
    bool sounds = true;
    bool music = true;

    GameServices Services() { return GameServices{*this, *this, *this, *this}; }

    void Record(std::string entry) { log.push_back(std::move(entry)); }
    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
    void ClearLog() { log.clear(); }

    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultAnswer) override
    {
        Record("InputBox " + prompt + "|" + title + "|" + defaultAnswer);
        return Next(inputAnswers);
    }
    void ShowInformation(const std::string& text, const std::string& title) override
    {
        Record("Message " + text + "|" + title);
    }
    bool AskYesNo(const std::string& text, const std::string& title) override
    {
        Record("Question " + text + "|" + title);
        return false;
    }
    std::string OpenFile(const std::string& title, const FileFilter& filter,
                         const std::filesystem::path& startFolder) override
    {
        Record("OpenFile " + title + "|" + filter.description + "|" + filter.pattern + "|" + startFolder.string());
        return Next(fileAnswers);
    }

    // The logic returns to the event loop: "Pump", with "Pause n" for a wait of n ms. The clock then
    // moves on at once, after the events scripted for this wait.
    void Schedule(int milliseconds, std::function<void()> next) override
    {
        Record("Pump");
        if (milliseconds > 0) Record("Pause " + std::to_string(milliseconds));
        const auto script = atPump.find(++pumps);
        if (script != atPump.end()) script->second();
        next();
    }
    void Pause(int milliseconds) override { Record("Pause " + std::to_string(milliseconds)); }
    void SetPointer(PointerShape shape) override
    {
        static const char* const names[] = {"Hourglass", "Arrow", "Default"};
        Record(std::string("Pointer ") + names[static_cast<int>(shape)]);
    }

    bool QuitRequested() const override { return quit; }

    // Written down whatever the Sounds field: the Sounds option is PlayWave's own business.
    void PlayWave(const std::filesystem::path& path) override
    {
        Record("PlayWave " + path.filename().string());
        wavePaths.push_back(path);
    }
    int PlayWaveFile(const std::filesystem::path& path, WaveMode mode) override
    {
        Record("Wave " + path.filename().string() + (mode == WaveMode::Sync ? " sync" : " async"));
        wavePaths.push_back(path);
        return mode == WaveMode::Sync ? waveMs : 0;
    }
    void StopMusic() override { Record("StopMusic"); }
    void StartMusic() override { Record("StartMusic"); }
    bool SoundsChecked() const override { return sounds; }
    bool MusicChecked() const override { return music; }

    void SetVisible(GameControl control, bool visible) override
    {
        static const char* const names[] = {"picSplash", "Frame1",    "StatusBar1", "picBlue",   "picRed",
                                            "picGreen",  "picYellow", "picBomb",    "picDisplay"};
        Record(std::string(visible ? "Show " : "Hide ") + names[static_cast<int>(control)]);
    }
    void SetCounterText(const std::string& text) override { Record("Counter " + text); }
    void SetCaption(const std::string& caption) override { Record("Caption " + caption); }
    void SetRestartEnabled(bool enabled) override { Record(enabled ? "Restart on" : "Restart off"); }
    void SetBombTimer(bool on, int intervalMs) override
    {
        Record(std::string(on ? "Timer on " : "Timer off ") + std::to_string(intervalMs));
    }

private:
    static std::string Next(std::deque<std::string>& answers)
    {
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace corridane::gametest
