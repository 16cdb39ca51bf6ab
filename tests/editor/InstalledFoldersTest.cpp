// The editor's custom level dialogs of an installed game: saving starts in the player's own custom folder,
// loading in the shipped samples until the player has custom levels.
#include "EditorFixture.h"

#include <fstream>

namespace corridane::editortest {
namespace {

namespace fs = std::filesystem;

TEST(InstalledFoldersTest, SaveCustomStartsInThePlayersCustomFolderAndLoadCustomInTheSamplesUntilThen)
{
    const fs::path root = fs::temp_directory_path() / "corridane-editor-installed-folders";
    fs::remove_all(root);
    const fs::path player = root / "data" / "corridane";
    const fs::path shipped = root / "share" / "corridane";
    fs::create_directories(shipped / "custom");
    std::ofstream(shipped / "custom" / "Sampler.mze") << "sample";
    modGame game{ProgramFiles(player, shipped)};
    ScriptedEditorDialogs dialogs;
    EditorHistory history;
    fEditMaze editor(game, SyntheticSheets(), dialogs, dialogs, history);

    const std::string filter = "|Maze *.mze* |*.mze*|";
    editor.mmSaveCustom_Click();
    EXPECT_EQ(dialogs.log.back(), "SaveFile Save Custom Level..." + filter + (player / "custom").string() + "|");
    EXPECT_TRUE(fs::is_directory(player / "custom")) << "the player's custom folder is made for the dialog";
    editor.mmLoadCustom_Click();
    EXPECT_EQ(dialogs.log.back(), "OpenFile Load Custom Level..." + filter + (shipped / "custom").string())
        << "an empty custom folder of the player's hides no sample";

    std::ofstream(player / "custom" / "Mine.mze") << "mine";
    editor.mmLoadCustom_Click();
    EXPECT_EQ(dialogs.log.back(), "OpenFile Load Custom Level..." + filter + (player / "custom").string());
    fs::remove_all(root);
}

}  // namespace
}  // namespace corridane::editortest
