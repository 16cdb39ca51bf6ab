// The pads opened and read through SDL, the watch for pads to come, and their buttons as commands.
#include "app/GamepadInput.h"

#include <SDL.h>

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iostream>

namespace corridane {

namespace {

// When to look for a new pad after the device folder changed: a node appears before its permissions are
// set and before SDL hears of it, so a few looks spread over three seconds.
constexpr std::array<int, 4> SettleLooksMs = {0, 250, 1000, 3000};

struct ButtonPair {
    SDL_GameControllerButton sdl;
    PadButton pad;
};
constexpr std::array<ButtonPair, 10> ButtonPairs = {{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_A, PadA},
    {SDL_CONTROLLER_BUTTON_B, PadB},
    {SDL_CONTROLLER_BUTTON_X, PadX},
    {SDL_CONTROLLER_BUTTON_Y, PadY},
    {SDL_CONTROLLER_BUTTON_START, PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, PadBack},
}};

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// The desktop's pace of a held key's repeats.
std::chrono::milliseconds KeyRepeatInterval()
{
    const int rate = qGuiApp ? QGuiApplication::styleHints()->keyboardAutoRepeatRate() : 0;
    return std::chrono::milliseconds(1000 / std::clamp(rate, 1, 100));
}

SDL_JoystickID InstanceOf(SDL_GameController* pad)
{
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

}  // namespace

GamepadInput::GamepadInput(QObject* parent, Clock clock, const QString& deviceFolder)
    : QObject(parent), clock_(clock ? std::move(clock) : Clock(SteadyNow)), commands_(KeyRepeatInterval()),
      poll_(new QTimer(this)), deviceFolder_(deviceFolder)
{
    poll_->setInterval(PollIntervalMs);
    connect(poll_, &QTimer::timeout, this, &GamepadInput::Poll);
}

GamepadInput::~GamepadInput()
{
    CloseAll();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Start()
{
    if (started_) return true;
    // The program's own handlers end it on a signal, not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "corridane: gamepads cannot be read: " << SDL_GetError() << '\n';
        return false;
    }
    started_ = true;
    // The pads' states are read directly; nothing drains SDL's event queue, so no event may pile up there.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    devices_ = new QFileSystemWatcher(this);
    connect(devices_, &QFileSystemWatcher::directoryChanged, this, &GamepadInput::DevicesChanged);
    WatchDevices();
    Rescan();
    return true;
}

void GamepadInput::WatchDevices()
{
    const QString parent = QFileInfo(deviceFolder_).path();
    if (QFileInfo(deviceFolder_).isDir()) {
        devices_->removePath(parent);
        devices_->addPath(deviceFolder_);
    } else {
        devices_->addPath(parent);
    }
}

void GamepadInput::DevicesChanged()
{
    if (!devices_->directories().contains(deviceFolder_)) WatchDevices();
    for (int delay : SettleLooksMs) QTimer::singleShot(delay, this, &GamepadInput::Rescan);
}

void GamepadInput::Rescan()
{
    if (!started_) return;
    SDL_GameControllerUpdate();  // SDL's own look at the devices added and removed
    std::erase_if(pads_, [](SDL_GameController* pad) {
        if (SDL_GameControllerGetAttached(pad)) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        if (std::ranges::find(pads_, id, InstanceOf) != pads_.end()) continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(device)) pads_.push_back(pad);
    }
    if (pads_.empty()) {
        poll_->stop();
        commands_.Read(0, clock_());  // what the pads held is let go
    } else if (!poll_->isActive()) {
        poll_->start();
    }
}

void GamepadInput::Poll()
{
    SDL_GameControllerUpdate();
    if (std::ranges::any_of(pads_, [](SDL_GameController* pad) { return !SDL_GameControllerGetAttached(pad); })) {
        Rescan();
    }
    // A command may open a modal dialog whose own event loop polls again: the commands are taken first.
    for (const PadCommand& given : commands_.Read(HeldButtons(), clock_())) emit commandGiven(given.command, given.key);
}

bool GamepadInput::Polling() const
{
    return poll_->isActive();
}

unsigned GamepadInput::HeldButtons() const
{
    unsigned held = 0;
    for (SDL_GameController* pad : pads_) {
        for (const ButtonPair& pair : ButtonPairs)
            if (SDL_GameControllerGetButton(pad, pair.sdl)) held |= pair.pad;
        held |= PadCommands::StickDirection(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                            SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    }
    return held;
}

void GamepadInput::CloseAll()
{
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
}

}  // namespace corridane
