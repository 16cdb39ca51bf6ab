// Reading and writing the game's own INI files.
#include "records/IniDocument.h"

#include <algorithm>

namespace corridane {
namespace {

// Whether a name is given twice among names. They are sorted, so a document of n groups or keys costs about
// n log n comparisons, never one for every pair of them, and no crafted names make it slower (as some
// could make a hash table slower).
bool HasTwice(std::vector<std::string_view>& names)
{
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) != names.end();
}

bool HasGroupTwice(const std::vector<IniDocument::Group>& groups)
{
    std::vector<std::string_view> names;
    names.reserve(groups.size());
    for (const IniDocument::Group& group : groups) names.emplace_back(group.name);
    return HasTwice(names);
}

bool HasKeyTwice(const IniDocument::Pairs& pairs)
{
    std::vector<std::string_view> keys;
    keys.reserve(pairs.size());
    for (const auto& pair : pairs) keys.emplace_back(pair.first);
    return HasTwice(keys);
}

}  // namespace

std::optional<IniDocument> IniDocument::Parse(std::string_view text)
{
    IniDocument document;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') return std::nullopt;
            document.groups_.push_back(Group{std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (document.groups_.empty() || equals == 0 || equals == std::string_view::npos) return std::nullopt;
        document.groups_.back().pairs.emplace_back(std::string(line.substr(0, equals)),
                                                   std::string(line.substr(equals + 1)));
    }
    // Names given twice are looked for once everything is read, all of them at once.
    if (HasGroupTwice(document.groups_) ||
        std::ranges::any_of(document.groups_, [](const Group& group) { return HasKeyTwice(group.pairs); }))
        return std::nullopt;
    return document;
}

std::string IniDocument::ToText() const
{
    std::string text;
    for (const Group& group : groups_) {
        if (!text.empty()) text += '\n';
        text += '[' + group.name + "]\n";
        for (const auto& [key, value] : group.pairs) text += key + '=' + value + '\n';
    }
    return text;
}

std::optional<std::string> IniDocument::Value(const Group& group, std::string_view key)
{
    const auto pair = std::ranges::find_if(group.pairs, [key](const auto& p) { return p.first == key; });
    if (pair == group.pairs.end()) return std::nullopt;
    return pair->second;
}

}  // namespace corridane
