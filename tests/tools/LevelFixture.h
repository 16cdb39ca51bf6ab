// Small level sources written to a temporary folder, for the level tool's tests.
#pragma once

#include "LevelFile.h"
#include "solver/LevelSource.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corridane {

// The source of a small room drawn in a test: a black floor, the map's top left corner at (20, 20), plain
// walls, then map, rows of the source's letters.
inline std::string RoomSource(const std::string& map)
{
    return "floor #000000\nat 20 20\nwall # 0\nmap\n" + map;
}

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corridane-tool-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Parses source, which must be good.
    static LevelData Parse(const std::string& source)
    {
        LevelSourceResult result = LevelSource::Parse(source);
        EXPECT_TRUE(result.Level) << "line " << result.ErrorLine << ": " << result.Error;
        return result.Level ? std::move(*result.Level) : LevelData{};
    }

    // A level file in the temporary folder built from source.
    std::filesystem::path LevelFile(const std::string& source, const std::string& name = "level.mze")
    {
        const auto path = folder / name;
        EXPECT_TRUE(corridane::LevelFile::Write(Parse(source), path));
        return path;
    }

    std::filesystem::path TextFile(const std::string& text, const std::string& name)
    {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

}  // namespace corridane
