// The commands of the level tool corridane-maze, callable without a process for tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corridane {

class MazeTool {
public:
    // Exit statuses shared by every command.
    static constexpr int Success = 0;
    static constexpr int Findings = 1;      // the command ran and found faults, or no solution
    static constexpr int BadArguments = 2;  // bad arguments, or a file that cannot be opened or used

    // Runs the command named by args[0] with the arguments after it, writing its results to out and its
    // complaints to err. Returns the program's exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace corridane
