// The key table as roff and as AppStream markup.
#include "KeyDocs.h"

#include "game/KeyTable.h"

namespace corridane {

namespace {

// A line of the table as a sentence: capitalised, with a full stop.
std::string Sentence(std::string_view effect)
{
    std::string text(effect);
    // Only an ASCII lowercase first letter is raised, so "open a door" becomes "Open a door.".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

// Text safe in roff: backslashes and dashes escaped, and no line starting with a control character.
std::string Roff(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // In roff, "\e" prints a backslash and "\-" prints a minus sign rather than a hyphen.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // A line starting with '.' or '\'' would be read as a request; the zero-width "\&" pushes that
    // character off the start of the line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Xml(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Quotes are left as they are, since this text goes only into element content.
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

std::string KeyDocs::ManSection()
{
    // .BR sets its first argument in bold and the full stop in roman, with no space between them.
    std::string text =
        ".SH KEYS\n"
        "F1 at the title picture or in the maze editor lists the same keys in a window titled\n"
        ".BR \"" +
        Roff(KeyTable::WindowTitle) + "\" .\n";
    for (const KeyGroup& group : KeyTable::Groups()) {
        text += ".SS " + Roff(group.heading) + "\n";
        // The keys are quoted so that their spaces keep them one argument of .B, the tag of the
        // .TP paragraph.
        for (const KeyAction* action : group.actions)
            text += ".TP\n.B \"" + Roff(KeyTable::KeysText(*action)) + "\"\n" + Roff(Sentence(action->effect)) + "\n";
    }
    return text;
}

std::string KeyDocs::MetainfoParagraphs(const std::string& indent)
{
    std::string text = indent + "<p>The keys, as F1 lists them at the title picture or in the maze editor:</p>\n";
    for (const KeyGroup& group : KeyTable::Groups()) {
        // The indent is put before every line written, headings, list tags and items alike.
        text += indent + "<p>" + Xml(group.heading) + ":</p>\n" + indent + "<ul>\n";
        for (const KeyAction* action : group.actions)
            text += indent + "  <li>" + Xml(KeyTable::KeysText(*action)) + ": " + Xml(action->effect) + "</li>\n";
        text += indent + "</ul>\n";
    }
    return text;
}

bool KeyDocs::Fill(std::string& templateText, const std::string& marker, const std::string& replacement)
{
    std::size_t at = 0;
    // Leading blanks and tabs are skipped, but the rest of the line must equal the marker exactly,
    // so a trailing space or carriage return keeps the line from matching.
    while (at < templateText.size()) {
        const std::size_t end = templateText.find('\n', at);
        const std::size_t lineEnd = end == std::string::npos ? templateText.size() : end;
        std::string_view line(templateText.data() + at, lineEnd - at);
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line.substr(first) == marker) {
            // The line is removed together with its newline, since both generated texts end in a
            // newline; on a last line with no newline, only the line goes. Only the first matching
            // line is replaced.
            templateText.replace(at, lineEnd == templateText.size() ? lineEnd - at : lineEnd - at + 1, replacement);
            return true;
        }
        // On a last line without a newline, lineEnd is the size, so at passes the end and the loop
        // stops.
        at = lineEnd + 1;
    }
    return false;
}

}  // namespace corridane
