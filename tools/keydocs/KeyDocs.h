// The key table written as a manual page's section and as AppStream paragraphs, put into a template.
#pragma once

#include <string>

namespace corridane {

class KeyDocs {
public:
    // The line of a template that the keys replace, whole: in the manual page a roff comment, in the
    // metainfo an XML comment, so that each template stays a valid file of its kind.
    static constexpr const char* ManMarker = ".\\\" @KEYS@";
    static constexpr const char* MetainfoMarker = "<!-- @KEYS@ -->";

    // The KEYS section of the manual page: a subsection for each group, a tagged paragraph for each line.
    static std::string ManSection();
    // The description's paragraphs: a paragraph naming each group and a list of its lines, indented by indent.
    static std::string MetainfoParagraphs(const std::string& indent);

    // templateText with the line that is exactly marker replaced by replacement; nothing when no line is.
    static bool Fill(std::string& templateText, const std::string& marker, const std::string& replacement);
};

}  // namespace corridane
