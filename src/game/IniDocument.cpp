// Reading and writing the game's own INI files.
#include "game/IniDocument.h"

#include <algorithm>

namespace corridane {
namespace {

// Exact, case-sensitive match on the key; Parse uses it to refuse a key repeated within one group.
bool HasKey(const IniDocument::Pairs& pairs, std::string_view key)
{
    return std::ranges::any_of(pairs, [key](const auto& pair) { return pair.first == key; });
}

}  // namespace

// Splits on '\n' and drops one trailing '\r'; blank lines and lines starting with ';' are skipped.
// Any malformed line yields nothing rather than a partial document: a header shorter than "[x]" or
// without its closing bracket, a repeated group name, a pair before the first group, or a key
// repeated in its group.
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
            const std::string name(line.substr(1, line.size() - 2));
            if (std::ranges::any_of(document.groups_, [&name](const Group& group) { return group.name == name; }))
                return std::nullopt;
            document.groups_.push_back(Group{name, {}});
            continue;
        }
        // The value is everything after the first '=', so "a=b=c" gives key "a" and value "b=c". A
        // line of spaces alone has no '=' and fails.
        const std::size_t equals = line.find('=');
        if (document.groups_.empty() || equals == 0 || equals == std::string_view::npos) return std::nullopt;
        Pairs& pairs = document.groups_.back().pairs;
        const std::string_view key = line.substr(0, equals);
        if (HasKey(pairs, key)) return std::nullopt;
        pairs.emplace_back(std::string(key), std::string(line.substr(equals + 1)));
    }
    return document;
}

// Groups come out in the order they were read, with one blank line between them. Comments and
// blank lines read by Parse are gone, so a round trip normalises the text.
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

// The first pair with key. Nothing when the key is absent, which differs from a key present with
// an empty value.
std::optional<std::string> IniDocument::Value(const Group& group, std::string_view key)
{
    const auto pair = std::ranges::find_if(group.pairs, [key](const auto& p) { return p.first == key; });
    if (pair == group.pairs.end()) return std::nullopt;
    return pair->second;
}

}  // namespace corridane
