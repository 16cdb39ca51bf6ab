// The small INI files of the game's own: groups of key=value lines, read strictly and written in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corridane {

// A document of named groups, each a list of key=value pairs, kept in the order they were read or added.
class IniDocument {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Group {
        std::string name;
        Pairs pairs;
    };

    // Reads text of blank lines, ';' comments, "[name]" lines and "key=value" lines inside a group (CR LF
    // line ends accepted). Nothing (a damaged document) on any other line, a pair before the first group,
    // an empty key, or a group or a key within one group given twice. Takes time in proportion to the
    // text's length (times its logarithm), however many groups or keys it holds.
    static std::optional<IniDocument> Parse(std::string_view text);

    // The document as text with LF line ends, a blank line between groups; Parse reads it back alike.
    std::string ToText() const;

    // Appends a group; its name and keys must be new and free of line ends, '=' in keys and ']' in names.
    void Add(Group group) { groups_.push_back(std::move(group)); }

    const std::vector<Group>& Groups() const { return groups_; }

    // The value of key in group, or nothing when either is missing.
    static std::optional<std::string> Value(const Group& group, std::string_view key);

private:
    std::vector<Group> groups_;
};

}  // namespace corridane
