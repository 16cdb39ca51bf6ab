// Runs a program as a child process with a deadline, catching what it writes on its two outputs.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace corridane {

// How a child ended and what it wrote.
struct ChildOutcome {
    bool finished = false;        // it ended by itself before the deadline; otherwise it was killed
    int exitCode = -1;            // its exit code when it finished
    std::string output;           // its standard output
    std::size_t stderrLines = 0;  // lines written on standard error, an unfinished last one included
    std::string stderrStart;      // the first few hundred bytes of standard error
};

// Runs the program arguments[0] with the rest as its arguments. A child still running at the deadline is
// killed.
ChildOutcome RunProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds deadline);

}  // namespace corridane
