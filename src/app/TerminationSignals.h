// The signals that ask the program to end (a session's end, a hang-up, an interrupt) as a Qt signal.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace corridane {

// While one exists, the first SIGTERM, SIGHUP or SIGINT does not end the process at once: it emits
// endRequested() on the thread that made the object, so the program can end as File > Quit ends it. A second
// such signal ends the process at once, as it would have without this object. One at a time.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Gives the signals back their default meaning.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void endRequested();

private:
    static void OnSignal(int number);
    void Drain();

    int pipe_[2] = {-1, -1};  // the handler writes to [1]; the notifier watches [0]
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace corridane
