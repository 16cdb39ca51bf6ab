// Installing a pack in the game window: a dropped or named pack file checked, installed and listed by F2, its
// levels played in turn by Ctrl+N, and a pack with a failing level refused with the level and the reason.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "SettledGame.h"
#include "app/LevelListDialog.h"
#include "app/PackInstaller.h"
#include "records/LevelChecksum.h"
#include "records/RecordsFile.h"
#include "solver/InstalledPacks.h"
#include "solver/PackFile.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

namespace corridane {
namespace {

// A level of the pack: a corridor at (20, 20) whose exit lies length cells right of the entrance.
std::string CorridorLevel(const std::string& title, int length, const std::string& solution)
{
    const std::string floor(static_cast<std::size_t>(length - 1), '.');
    return "Title " + title + "\nfloor #000000\nat 20 20\nwall # 0\nmap\n" + std::string(floor.size() + 4, '#') +
           "\n#@" + floor + ">#\n" + std::string(floor.size() + 4, '#') + "\nSolution " + solution + "\n";
}

std::string PackText(const std::string& secondSolution)
{
    return "Pack Little Walks\nAuthor A. Tester\n\n" + CorridorLevel("First Walk", 2, "RR") +
           CorridorLevel("Second Walk", 3, secondSolution);
}

class PackInstallWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Prepare());
        window = OpenWindow();
    }

    std::filesystem::path Folder() const { return game.Files.ReadFolders().front(); }
    std::filesystem::path Installed() const
    {
        return Folder() / "packs" / "Little Walks" / "Little Walks.corridane-pack";
    }

    std::filesystem::path WritePackFile(const std::string& text, const std::string& name = "walks.corridane-pack")
    {
        const std::filesystem::path path = outside.path().toStdString() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static QMimeData* Files(const std::filesystem::path& file)
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        return data;
    }

    void Drop(const std::filesystem::path& file)
    {
        std::unique_ptr<QMimeData> data(Files(file));
        QDragEnterEvent enter(QPoint(320, 240), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(320, 240), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    }

    // Waits for the check under way and the box it ends with, answered by answer; the check is over and the
    // hourglass gone by the time the box shows.
    template <class Dialog>
    void AnswerAfterTheCheck(const std::function<void(Dialog*)>& answer)
    {
        bool checking = true;
        const QCursor* pointer = nullptr;
        DialogAnswerer<Dialog> box([&](Dialog* shown) {
            checking = window->Packs().Checking();
            pointer = QApplication::overrideCursor();
            answer(shown);
        });
        QTRY_VERIFY_WITH_TIMEOUT(box.Answered(), 20000);
        EXPECT_FALSE(checking);
        EXPECT_EQ(pointer, nullptr);
    }

    QTemporaryDir outside;  // where the player keeps the pack files before installing them
    std::unique_ptr<GameWindow> window;
};

TEST_F(PackInstallWindowTest, ADroppedPackIsInstalledListedByF2AndItsLevelsPlayedInTurnWithTheirRecords)
{
    const std::filesystem::path file = WritePackFile(PackText("RRR"));
    QString heading, selected;
    Drop(file);
    EXPECT_TRUE(window->Packs().Checking());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    AnswerAfterTheCheck<LevelListDialog>([&](LevelListDialog* list) {
        auto* table = list->findChild<QTableWidget*>(QStringLiteral("Levels"));
        heading = table->item(table->currentRow(), 0)->text();
        selected = table->item(table->currentRow() + 2, 1)->text();
        QTest::keyClick(table, Qt::Key_Return);
    });
    EXPECT_EQ(heading, QStringLiteral("Little Walks, by A. Tester: 2 levels, solutions checked"));
    EXPECT_EQ(selected, QStringLiteral("Second Walk"));
    const PackReadResult installed = PackFile::Read(Installed());
    ASSERT_TRUE(installed.Pack);
    EXPECT_EQ(installed.Pack->Levels.size(), 2u);

    // Enter on the heading plays the pack's first level; its win is kept under the pack's name and number.
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_EQ(window->Game().PackInPlay(), (PackPlace{"Little Walks", 1}));
    for (int step = 0; step < 2; ++step) QTest::keyClick(window.get(), Qt::Key_Right);
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_EQ(window->Game().State.blnPlaying, False16);
    const RecordsFile::Records records = RecordsFile::Load(game.Files).records;
    ASSERT_EQ(records.size(), 1u);
    const LevelRecord& record = records.at(RecordKey("Little Walks", 1));
    EXPECT_EQ(record.bestKeys, "RR");
    EXPECT_EQ(record.level,
              LevelChecksum::OfLevel(InstalledPacks::Named(game.Files, "Little Walks")->pack.Levels[0].Level));

    // Ctrl+N goes on to the pack's second level.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(window->Game().PackInPlay(), (PackPlace{"Little Walks", 2}));
    EXPECT_EQ(window->Game().State.header.Header.ExitX, 24);
}

// The command line's way in: the same check, and a pack with a failing level or a broken line installs nothing.
TEST_F(PackInstallWindowTest, APackThatFailsIsRefusedWithTheLevelOrLineAndWhy)
{
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {PackText("RR"), "Cannot install walks.corridane-pack: level 2, \"Second Walk\", is not won by its solution."},
        {"Pack Little Walks\nAuthor A. Tester\nTitle Lost\nSolution RR\n",
         "Cannot install walks.corridane-pack: line "},
    };
    for (const auto& c : cases) {
        window->InstallPack(WritePackFile(c.text));
        QString message;
        AnswerAfterTheCheck<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        EXPECT_TRUE(message.startsWith(QString::fromStdString(c.message))) << message.toStdString();
        EXPECT_FALSE(std::filesystem::exists(Folder() / "packs" / "Little Walks")) << c.message;
    }
}

// A pack of the same name is replaced only once the player says so.
TEST_F(PackInstallWindowTest, InstallingAPackOfTheSameNameAgainAsksBeforeReplacingIt)
{
    std::filesystem::create_directories(Installed().parent_path());
    std::ofstream(Installed(), std::ios::binary) << PackText("RRR");
    std::string newer = PackText("RRR");
    newer.insert(newer.find("\n\n"), "\nVersion 2");
    for (const bool replace : {false, true}) {
        window->InstallPack(WritePackFile(newer));
        QString question;
        // Once replaced, the level list opens on the pack: it is closed at once.
        DialogAnswerer<LevelListDialog> list([](LevelListDialog* shown) { shown->reject(); });
        AnswerAfterTheCheck<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(question, QStringLiteral("A pack called \"Little Walks\" is installed already. Replace it?"));
        if (replace) {
            QTRY_VERIFY_WITH_TIMEOUT(list.Answered(), 20000);
        }
        const PackReadResult installed = PackFile::Read(Installed());
        ASSERT_TRUE(installed.Pack);
        EXPECT_EQ(installed.Pack->Version, replace ? "2" : "");
    }
}

}  // namespace
}  // namespace corridane
