// corridane-maze: builds, checks, solves, plays and draws Corridane levels from the command line.
#include "MazeTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return corridane::MazeTool::Run(args, std::cout, std::cerr);
}
