// Fuzz target: the game's level file reader on any bytes, checked against a careful value-by-value read.
#include "FuzzTarget.h"

#include "maze/LevelData.h"
#include "maze/LevelFileReader.h"
#include "maze/modMap.h"

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace corridane {
namespace {

// One regular file in memory that holds the current input; the reader opens it by name like any level.
class InputFile {
public:
    InputFile() : fd_(::memfd_create("level.mze", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_))
    {
        Require(fd_ >= 0, "an in-memory file can be made");
    }

    // Makes the file hold exactly size bytes of data; returns its path.
    std::string Hold(const std::uint8_t* data, std::size_t size) const
    {
        Require(::ftruncate(fd_, 0) == 0, "the in-memory file can be emptied");
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            Require(wrote > 0, "the in-memory file can be written");
            done += static_cast<std::size_t>(wrote);
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

constexpr std::int64_t Min16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Max16 = std::numeric_limits<std::int16_t>::max();

}  // namespace
}  // namespace corridane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corridane;
    static const InputFile file;
    std::string path = file.Hold(data, size);

    // The game's own read: a fast path for the plain lines of the cells, the careful one for the rest.
    const auto level = std::make_unique<LevelData>();
    const modMap::FileRead read = modMap::ReadLevelFile(path, level->Cells, level->Header);
    const auto& cells = level->Cells.Cells();
    const LevelHeader& header = level->Header;
    const std::int64_t fields[] = {header.EntranceX, header.EntranceY, header.ExitX, header.ExitY, header.lgMazeColor};

    // The same bytes read one value at a time: the game's read must store exactly these values and fail
    // exactly where this read fails.
    LevelFileReader careful(path);
    Require(careful.IsOpen(), "a regular file opens");
    int index = 0;
    for (; index < modMap::ValueCount; ++index) {
        const bool colour = index == modMap::ValueCount - 1;
        const auto value =
            colour ? careful.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
                   : careful.Next(Min16, Max16);
        if (!value) break;
        const std::int64_t stored =
            index < CellGrid::CellCount ? cells[static_cast<std::size_t>(index)] : fields[index - CellGrid::CellCount];
        Require(stored == *value, "the game's read stores every value as read");
    }
    Require(read.Opened, "the game's read opens a regular file");
    Require(read.ValuesRead == index, "the game's read fails exactly where a careful read fails");
    Require(read.Line == careful.Line(), "the game's read tells the line where it stopped");
    const auto lineFeeds = std::count(data, data + size, '\n');
    Require(careful.Line() >= 1 && careful.Line() <= lineFeeds + 1, "the line of the reader lies within the file");
    return 0;
}
