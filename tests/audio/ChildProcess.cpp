// Runs a program as a child process with a deadline, catching what it writes on its two outputs.
#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

extern char** environ;

namespace corridane {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes of standard error kept for the report; lines past them are still counted.
constexpr std::size_t kStderrKept = 400;

// Reads what is ready on fd into kept (up to keep bytes), counting line ends; returns false at its end.
bool Drain(int fd, std::string& kept, std::size_t keep, std::size_t& lines, bool& endsMidLine)
{
    std::array<char, 65536> buffer{};
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    // A count of 0 means the writer closed its end, a negative one a read error; either ends the
    // pipe, and buffer[size - 1] below is reached only after a read of at least one byte.
    if (count <= 0) return false;
    const auto size = static_cast<std::size_t>(count);
    // Appends only what still fits under keep; the output passes std::string::npos, so all of it
    // is kept.
    if (kept.size() < keep) kept.append(buffer.data(), std::min(size, keep - kept.size()));
    lines += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + size, '\n'));
    endsMidLine = buffer[size - 1] != '\n';
    return true;
}

}  // namespace

ChildOutcome RunProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds deadline)
{
    ChildOutcome outcome;
    int outputPipe[2];
    int errorPipe[2];
    if (::pipe(outputPipe) != 0) return outcome;
    if (::pipe(errorPipe) != 0) return outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order: the write ends are copied onto the child's standard output and
    // error first, then all four pipe descriptors are closed in the child.
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    for (int fd : {outputPipe[0], outputPipe[1], errorPipe[0], errorPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // argv[0] is taken as a path, since posix_spawn does not search PATH.
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write ends are closed right after spawning, so each read end reaches end of
    // file once the child closes its copies.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outputPipe[1]);
    ::close(errorPipe[1]);
    if (spawned != 0) {
        ::close(outputPipe[0]);
        ::close(errorPipe[0]);
        return outcome;
    }

    // Both pipes are read as they fill, so a child that floods standard error never blocks on it.
    std::vector<pollfd> open{{outputPipe[0], POLLIN, 0}, {errorPipe[0], POLLIN, 0}};
    std::size_t outputLines = 0;
    bool outputEndsMidLine = false;
    bool errorEndsMidLine = false;
    const auto end = Clock::now() + deadline;
    while (!open.empty() && Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        // The remaining time is floored at 1 ms so poll keeps waiting; a timeout or a poll error
        // only re-checks the deadline.
        if (::poll(open.data(), open.size(), static_cast<int>(std::max<long>(1, left.count()))) <= 0) continue;
        for (auto it = open.begin(); it != open.end();) {
            bool more = true;
            // POLLHUP counts too, so a pipe whose writer is gone is read to its end and then
            // dropped.
            if ((it->revents & (POLLIN | POLLHUP)) != 0) {
                more = it->fd == errorPipe[0]
                           ? Drain(it->fd, outcome.stderrStart, kStderrKept, outcome.stderrLines, errorEndsMidLine)
                           : Drain(it->fd, outcome.output, std::string::npos, outputLines, outputEndsMidLine);
            }
            it = more ? it + 1 : open.erase(it);
        }
    }
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < end) ::usleep(1000);
    // The child was still running when the deadline passed, during reading or waiting, so it is
    // killed and reaped, and finished stays false.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else {
        outcome.finished = ended == child && WIFEXITED(status);
        if (outcome.finished) outcome.exitCode = WEXITSTATUS(status);
    }
    // A last line without a line end still counts, so "a\nb" makes two lines.
    if (errorEndsMidLine) ++outcome.stderrLines;
    ::close(outputPipe[0]);
    ::close(errorPipe[0]);
    return outcome;
}

}  // namespace corridane
