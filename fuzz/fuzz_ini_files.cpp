// Fuzz target: the readers of the game's INI files (records.ini, levels.ini, in-play.ini) on any text, and what
// the game writes of what they read, read back.
#include "FuzzTarget.h"

#include "records/InPlayFile.h"
#include "records/IniDocument.h"
#include "records/LevelIndex.h"
#include "records/RecordsFile.h"

#include <algorithm>
#include <string_view>

namespace corridane {
namespace {

bool SameGroups(const IniDocument& a, const IniDocument& b)
{
    return std::ranges::equal(a.Groups(), b.Groups(), [](const IniDocument::Group& x, const IniDocument::Group& y) {
        return x.name == y.name && x.pairs == y.pairs;
    });
}

}  // namespace
}  // namespace corridane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corridane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // levels.ini: whatever it holds, the index is read (an entry or nothing per group), never refused.
    LevelIndex::Parse(text);

    const std::optional<IniDocument> document = IniDocument::Parse(text);
    if (document) {
        const std::optional<IniDocument> again = IniDocument::Parse(document->ToText());
        Require(again && SameGroups(*document, *again), "a document read is written so that it reads back alike");
    }

    const std::optional<RecordsFile::Records> records = RecordsFile::Parse(text);
    if (records) {
        Require(document.has_value(), "records are read only from a well-formed document");
        Require(RecordsFile::Parse(RecordsFile::ToText(*records)) == records,
                "records read are written so that they read back alike");
        Require(std::ranges::all_of(*records, [](const auto& entry) { return entry.second.wins >= 1; }),
                "every record read counts a win");
    }

    const std::optional<InPlayRun> inPlay = InPlayFile::Parse(text);
    if (inPlay) {
        Require(document.has_value(), "a level in play is read only from a well-formed document");
        const std::optional<std::string> written = InPlayFile::ToText(*inPlay);
        Require(written && InPlayFile::Parse(*written) == inPlay,
                "a level in play read is written so that it reads back alike");
        Require(inPlay->RunLength() >= static_cast<int>(inPlay->steps.size()), "every kept step counts in the run");
    }
    return 0;
}
