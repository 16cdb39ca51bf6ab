// Reading and writing pack files: the header's keywords, each level's source and its solution.
#include "solver/PackFile.h"

#include "maze/AtomicFile.h"
#include "rules/RunLetters.h"
#include "solver/LevelSource.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace corridane {
namespace {

// The UTF-8 byte order mark, which Run drops from the start of the text so that the first keyword
// still matches.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Whether text is well-formed UTF-8: no stray continuation byte, no cut sequence, no overlong form, no
// surrogate and nothing above U+10FFFF.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        char32_t code = 0;
        // The lead byte sets how many continuation bytes follow and keeps its payload bits: 0xC3
        // gives more 1 and code 3.
        if (lead < 0x80) more = 0, code = lead;
        else if ((lead & 0xE0) == 0xC0) more = 1, code = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) more = 2, code = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) more = 3, code = lead & 0x07;
        else return false;
        // The last continuation byte sits at i + more, so a sequence cut off by the end of the
        // line fails before any byte past the end is read.
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Least holds the smallest code point each length may carry, so the two-byte form C0 80
        // decodes to 0 and fails against 0x80.
        constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (code < Least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

bool HasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab counts too, being below 0x20, so a header value with a tab is refused; bytes of 0x80
        // and up, which make up UTF-8 sequences, pass.
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

bool IsBlankOrComment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == ';';
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Cuts blanks and tabs from both ends; a text of only those gives an empty view.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A line split into its keyword (up to the first blank) and its value (the rest, trimmed).
struct KeywordLine {
    std::string_view Keyword;
    std::string_view Value;

    explicit KeywordLine(std::string_view line)
    {
        // Only a space ends the keyword, so a tab after it stays inside Keyword, which then
        // matches no keyword.
        const std::size_t blank = line.find(' ');
        Keyword = line.substr(0, blank);
        Value = blank == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(blank + 1));
    }
};

// Why a pack's name cannot name its folder, or nothing when it can.
std::optional<std::string> NameFault(std::string_view name)
{
    if (name.size() > PackFile::MostNameBytes)
        return "the pack's name is longer than " + std::to_string(PackFile::MostNameBytes) + " bytes";
    if (name.find_first_of("/\\") != std::string_view::npos) return "the pack's name holds '/' or '\\'";
    // front is read without a size check; HeaderLine calls this only after CheckValue has refused
    // an empty value.
    if (name.front() == '.') return "the pack's name starts with '.'";
    return std::nullopt;
}

class PackParser {
public:
    // Splits text at each '\n' and drops one '\r' before it, so LF and CRLF files read alike;
    // lines count from 1, and reading stops at the first error.
    PackReadResult Run(std::string_view text)
    {
        if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
        std::size_t pos = 0;
        while (pos < text.size() && error_.empty()) {
            // find gives npos when no newline follows, and min turns that into the end of text; a
            // final newline therefore ends the loop with no empty extra line.
            const std::size_t end = std::min(text.find('\n', pos), text.size());
            std::string_view line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber_;
            Line(line);
            pos = end + 1;
        }
        if (error_.empty()) Finish();
        PackReadResult result;
        if (error_.empty()) {
            result.Pack = std::move(pack_);
        } else {
            result.ErrorLine = errorLine_;
            result.Error = std::move(error_);
        }
        return result;
    }

private:
    // BeforePack lasts until the Pack line, Header follows any header line, Level runs from a
    // Title to its Solution, and AfterLevel runs from a Solution to the next Title.
    enum class Part { BeforePack, Header, Level, AfterLevel };

    void Fail(std::string message, std::int64_t line)
    {
        // Only the first failure is kept; later calls change nothing.
        if (!error_.empty()) return;
        error_ = std::move(message);
        errorLine_ = line;
    }
    void Fail(std::string message) { Fail(std::move(message), lineNumber_); }

    void Line(std::string_view line)
    {
        // UTF-8 is checked on every line, including the lines of a level's source, before they
        // reach LevelSource.
        if (!IsUtf8(line)) return Fail("the line is not UTF-8 text");
        // Inside a level, blank and comment lines go to LevelLine as well, so they stay part of
        // the level's source.
        if (part_ == Part::Level) return LevelLine(line);
        if (IsBlankOrComment(line)) return;
        const KeywordLine words(line);
        // Title is handled before the part is checked, so StartLevel itself refuses one that comes
        // before the Pack line.
        if (words.Keyword == "Title") return StartLevel(words.Value);
        if (part_ == Part::BeforePack && words.Keyword != "Pack") return Fail("a pack starts with its 'Pack' line");
        if (part_ == Part::AfterLevel) return Fail("expected 'Title' or the end of the pack");
        HeaderLine(words);
    }

    void HeaderLine(const KeywordLine& words)
    {
        // field points at the pack member the keyword fills, so the checks below serve all five
        // keywords alike.
        std::string* field = nullptr;
        if (words.Keyword == "Pack") field = &pack_.Name;
        else if (words.Keyword == "Author") field = &pack_.Author;
        else if (words.Keyword == "Licence") field = &pack_.Licence;
        else if (words.Keyword == "Version") field = &pack_.Version;
        else if (words.Keyword == "Description") field = &pack_.Description;
        else return Fail("unknown keyword '" + std::string(words.Keyword.substr(0, 40)) + "'");
        const std::string keyword(words.Keyword);
        // A filled field marks the keyword as seen, which holds because CheckValue refuses an
        // empty value: a second Author line fails.
        if (!field->empty()) return Fail("a second '" + keyword + "' line");
        if (!CheckValue(keyword, words.Value)) return;
        if (field == &pack_.Name) {
            if (const auto fault = NameFault(words.Value)) return Fail(*fault);
        }
        *field = words.Value;
        // Any accepted header line, the Pack line first, moves parsing to Header.
        part_ = Part::Header;
    }

    bool CheckValue(const std::string& keyword, std::string_view value)
    {
        if (value.empty()) Fail("'" + keyword + "' needs a value after it");
        else if (HasControlCharacter(value)) Fail("'" + keyword + "' holds a control character");
        // True while no error is recorded; callers use it to stop before storing the value.
        return error_.empty();
    }

    void StartLevel(std::string_view title)
    {
        if (part_ == Part::BeforePack) return Fail("a pack starts with its 'Pack' line");
        // Licence, Version and Description may be left out, but an Author line must come before
        // the first level.
        if (pack_.Author.empty()) return Fail("the header has no 'Author' line");
        // Checked before the title, so the level one past MostLevels fails on its own Title line.
        if (pack_.Levels.size() == PackFile::MostLevels)
            return Fail("a pack holds at most " + std::to_string(PackFile::MostLevels) + " levels");
        if (!CheckValue("Title", title)) return;
        level_ = PackLevel{};
        level_.Title = title;
        level_.Line = lineNumber_;
        part_ = Part::Level;
    }

    void LevelLine(std::string_view line)
    {
        const KeywordLine words(line);
        if (words.Keyword == "Title")
            return Fail("the level of line " + std::to_string(level_.Line) + " has no 'Solution' line");
        if (words.Keyword != "Solution") {
            // Every other line, blank ones included, is kept with its '\n', so the source's line
            // numbers match the file's.
            level_.Source.append(line).append("\n");
            return;
        }
        if (!CheckValue("Solution", words.Value)) return;
        if (!RunLetters::IsRun(words.Value)) return Fail("a solution holds only the letters U D L R B T");
        level_.Solution = words.Value;
        // The source is parsed only after its Solution line has passed its checks, so a bad
        // solution is reported before any source error.
        auto built = LevelSource::Parse(level_.Source);
        if (!built.Level) return Fail(built.Error, level_.Line + built.ErrorLine);
        level_.Level = std::move(*built.Level);
        pack_.Levels.push_back(std::move(level_));
        part_ = Part::AfterLevel;
    }

    void Finish()
    {
        const std::int64_t last = std::max<std::int64_t>(lineNumber_, 1);
        if (part_ == Part::BeforePack) return Fail("a pack starts with its 'Pack' line", last);
        if (part_ == Part::Level)
            return Fail("the level of line " + std::to_string(level_.Line) + " has no 'Solution' line", level_.Line);
        // A header with no Title line ends here.
        if (pack_.Levels.empty()) Fail("the pack holds no level", last);
    }

    LevelPack pack_;
    PackLevel level_;
    Part part_ = Part::BeforePack;
    std::int64_t lineNumber_ = 0;
    std::int64_t errorLine_ = 0;
    std::string error_;
};

// Checks the path before it is opened, so a folder or an oversized file is refused unread; the
// error code form keeps status and file_size from throwing.
std::optional<std::string> ReadFault(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return "no such file";
    if (std::filesystem::is_directory(status)) return "it is a folder";
    if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
    if (std::filesystem::file_size(path, error) > PackFile::MostBytes)
        return "it is larger than " + std::to_string(PackFile::MostBytes >> 20) + " MiB";
    return std::nullopt;
}

void AddLine(std::string& text, std::string_view keyword, std::string_view value)
{
    // An empty value writes no line, so fields left empty are omitted; Parse would refuse a
    // keyword with no value.
    if (!value.empty()) text.append(keyword).append(" ").append(value).append("\n");
}

}  // namespace

PackReadResult PackFile::Parse(std::string_view text)
{
    // A fresh parser on each call, as all parsing state lives in its members.
    return PackParser().Run(text);
}

PackReadResult PackFile::Read(const std::filesystem::path& path)
{
    PackReadResult result;
    std::optional<std::string> fault = ReadFault(path);
    std::string text;
    if (!fault) {
        std::ifstream file(path, std::ios::binary);
        // The file is read whole, and its size is checked again below, as it may have changed
        // since ReadFault looked.
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.is_open() || file.bad()) fault = "it cannot be opened";
        else if (text.size() > MostBytes) fault = "it is larger than " + std::to_string(MostBytes >> 20) + " MiB";
    }
    if (fault) {
        // ErrorLine stays 0 for a failure to read, unlike a parse failure.
        result.Error = "cannot read " + path.string() + ": " + *fault;
        return result;
    }
    return Parse(text);
}

std::string PackFile::Text(const LevelPack& pack)
{
    std::string text;
    AddLine(text, "Pack", pack.Name);
    AddLine(text, "Author", pack.Author);
    AddLine(text, "Licence", pack.Licence);
    AddLine(text, "Version", pack.Version);
    AddLine(text, "Description", pack.Description);
    for (const PackLevel& level : pack.Levels) {
        // A blank line before each Title; Parse skips it in the Header and AfterLevel parts.
        text.append("\n");
        AddLine(text, "Title", level.Title);
        text.append(level.Source);
        // A '\n' is added when the source lacks one; otherwise the Solution line would join the
        // source's last line.
        if (!level.Source.empty() && level.Source.back() != '\n') text.append("\n");
        AddLine(text, "Solution", level.Solution);
    }
    return text;
}

std::optional<std::string> PackFile::Write(const LevelPack& pack, const std::filesystem::path& path)
{
    const std::string text = Text(pack);
    // The text is parsed back before writing, so a pack that Parse refuses, such as one with no
    // levels or no name, is never written.
    const PackReadResult check = Parse(text);
    if (!check.Pack) return "the pack's text fails on its line " + std::to_string(check.ErrorLine) + ": " + check.Error;
    if (!AtomicFile::Write(path, text)) return "cannot write " + path.string();
    return std::nullopt;
}

}  // namespace corridane
