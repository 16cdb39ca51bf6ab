// key-docs man|metainfo TEMPLATE OUT: writes the key table into a copy of the manual page or the metainfo.
#include "KeyDocs.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    using corridane::KeyDocs;
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "man" && mode != "metainfo") {
        std::cerr << "usage: key-docs man|metainfo TEMPLATE OUT\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    if (!in) {
        std::cerr << "key-docs: cannot read " << argv[2] << "\n";
        return 1;
    }
    const bool man = mode == "man";
    // The metainfo's lines sit in its description, four blanks in.
    const std::string keys = man ? KeyDocs::ManSection() : KeyDocs::MetainfoParagraphs("    ");
    if (!KeyDocs::Fill(text, man ? KeyDocs::ManMarker : KeyDocs::MetainfoMarker, keys)) {
        std::cerr << "key-docs: " << argv[2] << " has no line " << (man ? KeyDocs::ManMarker : KeyDocs::MetainfoMarker)
                  << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "key-docs: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
