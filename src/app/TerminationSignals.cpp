// The signals that ask the program to end (a session's end, a hang-up, an interrupt) as a Qt signal.
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <csignal>

namespace corridane {
namespace {

constexpr std::array<int, 3> EndingSignals{SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a pipe: the one of the object that exists.
volatile std::sig_atomic_t handlerPipe = -1;

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignals) ::sigaction(number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // no pipe: the signals keep ending the process
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    handlerPipe = pipe_[1];
    SetHandler(&TerminationSignals::OnSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (pipe_[0] < 0) return;
    SetHandler(SIG_DFL);
    handlerPipe = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::OnSignal(int /*number*/)
{
    // A second signal ends the process at once, should the first not end it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : EndingSignals) ::sigaction(number, &action, nullptr);
    const char byte = 1;
    if (handlerPipe >= 0) {
        const ssize_t written = ::write(handlerPipe, &byte, 1);
        static_cast<void>(written);  // a full pipe already holds a request
    }
}

void TerminationSignals::Drain()
{
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    emit endRequested();
}

}  // namespace corridane
