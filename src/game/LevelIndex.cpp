// Reading the level index of titles and pars.
#include "game/LevelIndex.h"

#include "game/FileText.h"
#include "game/IniDocument.h"

#include <charconv>

namespace corridane {
namespace {

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a", "", overflow and negatives all give nothing.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

LevelIndex LevelIndex::Parse(std::string_view text)
{
    LevelIndex index;
    const std::optional<IniDocument> document = IniDocument::Parse(text);
    // Text that IniDocument cannot parse gives an index with no entries.
    if (!document) return index;
    for (const IniDocument::Group& group : document->Groups()) {
        constexpr std::string_view Prefix = "Level";
        if (!std::string_view(group.name).starts_with(Prefix)) continue;
        // "Level7" gives 7; a bare "Level" leaves an empty number, which is refused.
        const std::optional<int> level = Number(std::string_view(group.name).substr(Prefix.size()));
        // Keeping to 1..INT16_MAX lets the cast below never wrap; "Level0" is passed over.
        if (!level || *level < 1 || *level > INT16_MAX) continue;
        // A group without Title still makes an entry, titled "-", with no par yet.
        Entry entry{IniDocument::Value(group, "Title").value_or("-"), {}};
        // A Par that is not a non-negative whole number leaves par empty but keeps the entry.
        if (const auto par = IniDocument::Value(group, "Par")) entry.par = Number(*par);
        // A second group for the same number replaces the entry made before it.
        index.entries_[static_cast<std::int16_t>(*level)] = std::move(entry);
    }
    return index;
}

LevelIndex LevelIndex::Load(const ProgramFiles& files)
{
    const std::filesystem::path path = files.ReadPath(FileName);
    const FileText file = FileText::Read(path);
    // A file that could not be read gives an empty index whose folder is empty too.
    if (file.status != FileText::Status::Read) return {};
    LevelIndex index = Parse(file.bytes);
    // The folder is kept so that Find answers only for level files beside this index.
    index.folder_ = path.parent_path();
    return index;
}

std::optional<LevelIndex::Entry> LevelIndex::Find(std::int16_t level, const std::filesystem::path& levelFile) const
{
    const auto entry = entries_.find(level);
    if (entry == entries_.end() || levelFile.parent_path() != folder_) return std::nullopt;
    return entry->second;
}

}  // namespace corridane
