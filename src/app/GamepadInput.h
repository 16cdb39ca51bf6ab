// Gamepads read through SDL's game controller support, their buttons given as the key table's commands.
#pragma once

#include "game/PadCommands.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

class QFileSystemWatcher;
class QTimer;

struct _SDL_GameController;

namespace corridane {

// Reads every gamepad attached and gives its buttons' commands (PadCommands) through commandGiven. It
// polls the pads only while one is open: with none it does nothing at all until the system's input devices
// change (an inotify watch on the folder of device nodes, which costs nothing while nothing changes), and
// then looks for a new pad a few times while the device settles. A pad unplugged is closed at the next poll, and the
// polling stops with the last one.
class GamepadInput : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    // How often the open pads are read: about once a frame, finer than any press a hand makes.
    static constexpr int PollIntervalMs = 16;

    // Where the system makes a node for each input device; a new pad shows up there first.
    static constexpr const char* DeviceFolder = "/dev/input";

    // clock gives the time the repeat of a held direction is measured on, by default the steady clock;
    // deviceFolder is the folder watched for new devices. Nothing is read until Start.
    explicit GamepadInput(QObject* parent = nullptr, Clock clock = {},
                          const QString& deviceFolder = QString::fromLatin1(DeviceFolder));
    ~GamepadInput() override;

    // Starts SDL's game controller support, opens the pads attached and watches for pads to come. Returns
    // false, with SDL's reason on standard error, when SDL cannot read pads; the game then plays without.
    bool Start();
    // Opens the pads attached now and closes those gone; polls while any is open. The watch calls it; so can
    // a test that has just attached a virtual pad.
    void Rescan();
    // Reads the open pads once and gives their commands. The poll timer calls it.
    void Poll();

    // The pads open now.
    int PadCount() const { return static_cast<int>(pads_.size()); }
    // Whether the pads are being polled.
    bool Polling() const;

signals:
    // A button of a pad was pressed, or a held direction repeats: run command as a press of key would.
    void commandGiven(corridane::KeyCommand command, corridane::BoundKey key);

private:
    // The buttons held on every open pad together, as PadButton bits.
    unsigned HeldButtons() const;
    void CloseAll();
    // Watches the device folder, or its parent while the folder is missing, until it is made.
    void WatchDevices();
    // After the device folder (or its parent) changed: looks again now and a few times while a new device
    // settles.
    void DevicesChanged();

    Clock clock_;
    PadCommands commands_;
    std::vector<_SDL_GameController*> pads_;
    QTimer* poll_ = nullptr;
    QString deviceFolder_;
    QFileSystemWatcher* devices_ = nullptr;
    bool started_ = false;
};

}  // namespace corridane
