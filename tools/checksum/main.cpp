// level-checksum FILE: prints the checksum by which the game knows a level file (LevelChecksum), for the build.
#include "records/LevelChecksum.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: level-checksum FILE\n";
        return 2;
    }
    const std::optional<std::string> checksum = corridane::LevelChecksum::OfFile(argv[1]);
    if (!checksum) {
        std::cerr << "level-checksum: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::cout << *checksum << "\n";
    return 0;
}
