// Zoom: whole factors that fit the screen, the factor kept in the settings, and the zoomed picture in exact
// blocks of the picture at factor 1.
#include "GameWindowServices.h"
#include "app/WindowZoom.h"
#include "app/ZoomSetting.h"
#include "app/ZoomView.h"
#include "maze/Maze.h"
#include "maze/modMap.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corridane {
namespace {

// In-memory SettingsStore for the zoom tests: a setting lives under the key section + "/" + key,
// so ZoomSetting's entry shows up as "View/Zoom".
class ZoomMemoryStore final : public SettingsStore {
public:
    // Tests assign entries here directly to stand for text already stored; that bypasses Write, so
    // it does not change writes.
    std::map<std::string, std::string> values;
    // Counts every Write call, including one that stores the value already held, so a test can
    // tell whether ZoomSetting skipped an unchanged factor.
    int writes = 0;

    std::string Read(const std::string& section, const std::string& key, const std::string& fallback) const override
    {
        const auto found = values.find(section + "/" + key);
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::string& section, const std::string& key, const std::string& value) override
    {
        values[section + "/" + key] = value;
        ++writes;
    }
};

// Largest gives the biggest whole factor for which picture * factor + extra fits inside available
// on both axes, and never less than 1. Trace of the 4K case: 6 * 640 + 10 = 3850 exceeds 3840, so
// the width allows 5. Then 5 * 480 + 60 = 2460 exceeds 2110, so the height allows 4, and the
// smaller limit, 4, wins. For 1280x1024 with a 2-pixel frame, 2 * 640 + 2 = 1282 already
// overflows, which leaves 1.
TEST(ZoomSettingTest, TheLargestFactorLeavesRoomForWhatDoesNotGrow)
{
    const QSize picture(640, 480);
    struct Case {
        QSize available, extra;
        int largest;
    };
    for (const Case& c : {
             Case{{1280, 1024}, {0, 0}, 2},    // exactly twice as wide
             Case{{1280, 1024}, {2, 50}, 1},   // the frame tips it over
             Case{{1920, 1050}, {2, 50}, 2},   // the height decides
             Case{{3840, 2110}, {10, 60}, 4},  // a 4K desktop under a panel
             Case{{800, 600}, {2, 50}, 1},     // a small screen still shows factor 1
             Case{{500, 300}, {2, 50}, 1},     // even one smaller than the picture
         })
        EXPECT_EQ(ZoomSetting::Largest(c.available, c.extra, picture), c.largest)
            << c.available.width() << "x" << c.available.height();
}

// Stored accepts only plain decimal digits giving at least 1, and it does not limit the factor to
// the screen ("12" reads as 12). Zero, a sign, a suffix, a leading space, words and empty text all
// read as 1.
TEST(ZoomSettingTest, OnlyAWholeFactorOfAtLeastOneIsReadAndAChangeAloneIsWritten)
{
    ZoomMemoryStore store;
    ZoomSetting setting(store);
    EXPECT_EQ(setting.Stored(), 1);
    for (const auto& [text, factor] : std::map<std::string, int>{
             {"3", 3}, {"12", 12}, {"0", 1}, {"-2", 1}, {"2x", 1}, {" 2", 1}, {"two", 1}, {"", 1}}) {
        store.values["View/Zoom"] = text;
        EXPECT_EQ(setting.Stored(), factor) << '"' << text << '"';
    }
    // The stored text already says "2", so Store(2) must not write; Store(3) then makes exactly
    // one write.
    store.values["View/Zoom"] = "2";
    setting.Store(2);
    EXPECT_EQ(store.writes, 0);
    setting.Store(3);
    EXPECT_EQ(store.values["View/Zoom"], "3");
    EXPECT_EQ(store.writes, 1);
}

// A window laid out as the game window is, around an area small enough for several factors to fit the test
// screen.
struct SmallZoomWindow {
    // The fixed-size constraint makes the window follow the view's size, so each factor change
    // also resizes the frame. The zoom controller is made only after the view is the central
    // widget, and the window is shown before the stored factor is applied.
    explicit SmallZoomWindow(SettingsStore& store)
    {
        window.setCentralWidget(view);
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
        zoom = std::make_unique<WindowZoom>(window, *view, store);
        window.show();
        zoom->ApplyStored();
    }
    // Members are built in declaration order, so window exists before view's initializer gives it
    // window as parent. They are destroyed in reverse, so zoom goes first while the window and
    // view it was given still exist.
    QMainWindow window;
    // Owned by window through the Qt parent and deleted with it. 100x75 is the picture at factor
    // 1.
    ZoomView* view = new ZoomView(QSize(100, 75), &window);
    std::unique_ptr<WindowZoom> zoom;
};

TEST(WindowZoomTest, TheKeysStepThroughTheFactorsThatFitAndTheNextStartTakesTheOneLeft)
{
    ZoomMemoryStore store;
    // Declared outside the inner scope so that the later windows can be compared against it.
    int largest = 0;
    {
        // The inner scope closes this window before the next one opens, so the next window learns
        // the factor only from the store.
        SmallZoomWindow shown(store);
        largest = shown.zoom->LargestFitting();
        // At least 3 is needed so that largest - 1 is still above 1 and cannot be mistaken for the
        // default.
        ASSERT_GE(largest, 3) << "the test screen is too small";
        EXPECT_EQ(shown.view->FixedFactor(), 1);
        // Each ZoomIn goes up one factor: at factor 3 the view must be 300x225.
        for (int factor = 2; factor <= largest; ++factor) {
            shown.zoom->ZoomIn();
            EXPECT_EQ(shown.view->size(), QSize(100, 75) * factor);
        }
        // One more ZoomIn at the top leaves the factor where it is.
        shown.zoom->ZoomIn();
        EXPECT_EQ(shown.view->FixedFactor(), largest) << "no factor beyond the screen";
        EXPECT_TRUE(shown.window.screen()->availableGeometry().contains(shown.window.frameGeometry()));
        shown.zoom->ZoomOut();
        // ZoomOut writes its new factor to the store.
        EXPECT_EQ(store.values.at("View/Zoom"), std::to_string(largest - 1));
    }
    SmallZoomWindow next(store);
    EXPECT_EQ(next.view->FixedFactor(), largest - 1);
    next.zoom->Reset();
    EXPECT_EQ(next.view->FixedFactor(), 1);
    EXPECT_EQ(store.values.at("View/Zoom"), "1");

    // Stores a factor one above what fits; the new window must bring it down to largest.
    store.values["View/Zoom"] = std::to_string(largest + 1);
    SmallZoomWindow tooLarge(store);
    EXPECT_EQ(tooLarge.view->FixedFactor(), largest) << "a factor that no longer fits";
}

// Takes Prepare, OpenWindow, Settled, game and store from GameWindowServices; each test opens its
// own window into window.
class ZoomWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        // Nothing is written to the level until Prepare succeeds.
        ASSERT_TRUE(Prepare());
        // A level with a wall beside the entrance and an Explosive below it, so that a step down shows the
        // bomb indicator and its counter in the top bar.
        for (int c = 0; c < CellGrid::Size; ++c)
            for (int r = 0; r < CellGrid::Size; ++r) game.Maze.Set(c, r, CellCode::Floor);
        game.Maze.Set(11, 9, 25);
        game.Maze.Set(10, 11, CellCode::Explosive);
        modMap header(game);
        header.Header.EntranceX = 10;
        header.Header.EntranceY = 10;
        header.Header.ExitX = 100;
        header.Header.ExitY = 100;
        header.Header.lgMazeColor = 0x503C28;
        std::int16_t level = 1;
        // SaveMaze must return 0 for level 1 to be on disk before a test opens a window.
        ASSERT_EQ(header.SaveMaze(level), 0);
        // The grid is emptied only after SaveMaze has written level 1 from it.
        game.Maze.Fill(0);
    }

    // Dereferences the first ZoomView found without a null check, so the window must contain one.
    ZoomView& View() const { return *window->findChild<ZoomView*>(); }
    // grab renders the view at its current size. The RGB32 conversion lets Blocks compare pixel
    // values without format differences.
    QImage Shown() const { return View().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Whether zoomed is picture with every pixel an exact factor by factor block, placed at origin, and
    // black around it.
    static ::testing::AssertionResult Blocks(const QImage& zoomed, const QImage& picture, int factor, QPoint origin)
    {
        for (int y = 0; y < zoomed.height(); ++y) {
            for (int x = 0; x < zoomed.width(); ++x) {
                // Maps a zoomed pixel back to its source: at factor 2 with origin (0, 0), pixel
                // (5, 3) comes from picture pixel (2, 1).
                const int px = (x - origin.x()) / factor, py = (y - origin.y()) / factor;
                // The x and y checks against origin are needed because integer division truncates
                // toward zero: at factor 3, x = origin.x() - 1 gives px 0 and would otherwise
                // count as inside.
                const bool inside = x >= origin.x() && y >= origin.y() && px < picture.width() && py < picture.height();
                const QRgb expected = inside ? picture.pixel(px, py) : qRgb(0, 0, 0);
                // Returns at the first mismatch, so a failure reports one pixel.
                if (zoomed.pixel(x, y) != expected)
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " at factor " << factor << " is " << std::hex
                           << zoomed.pixel(x, y) << ", not " << expected;
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(ZoomWindowTest, APlayedFrameAtFactorsTwoAndThreeIsTheFrameAtOneInExactBlocks)
{
    window = OpenWindow();
    // Ctrl+N starts a game; Settled waits until it has come to rest before the picture is taken.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_TRUE(window->findChild<QWidget*>(QStringLiteral("picBomb"))->isVisible());
    // The reference frame at factor 1, which every zoomed capture in this test is compared
    // against.
    const QImage atOne = Shown();
    ASSERT_EQ(atOne.size(), QSize(640, 480));
    // The black around a zoomed picture is the zoom's own: the status bar keeps the desktop's colours.
    EXPECT_EQ(atOne.pixel(1, 470), QApplication::palette().color(QPalette::Window).rgb());

    for (int factor : {2, 3}) {
        View().SetFactor(factor);
        // An empty origin {} means the zoomed picture starts at (0, 0) with no black border.
        EXPECT_EQ(window->centralWidget()->size(), QSize(640, 480) * factor);
        EXPECT_TRUE(Blocks(Shown(), atOne, factor, {}));
    }
    // A step taken while zoomed is the step taken at factor 1.
    QTest::keyClick(window.get(), Qt::Key_Right);
    ASSERT_TRUE(Settled(window->Game()));
    // Captured at factor 3, the last value of the loop, which is why Blocks uses 3 below.
    const QImage stepped = Shown();
    View().SetFactor(1);
    const QImage steppedAtOne = Shown();
    // Makes sure the step changed the picture, so the comparison is not simply the old frame
    // again.
    EXPECT_NE(steppedAtOne, atOne);
    EXPECT_TRUE(Blocks(stepped, steppedAtOne, 3, {}));
}

TEST_F(ZoomWindowTest, FullScreenCentresTheLargestFactorOnBlackAndLeavingItGivesTheWindowBack)
{
    window = OpenWindow();
    const QImage title = Shown();
    const QSize windowSize = window->size();

    QTest::keyClick(window.get(), Qt::Key_F11);
    // Waits for the switch to full screen and for the view to be resized.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen() && View().size() != QSize(640, 480); }));
    const QSize filled = View().size();
    // The largest whole factor that fits: a 1920x1080 view gives min(3, 2) = 2. The centred origin
    // is then ((1920 - 1280) / 2, (1080 - 960) / 2) = (320, 60).
    const int factor = std::min(filled.width() / 640, filled.height() / 480);
    EXPECT_EQ(View().ShownFactor(), factor);
    const QPoint origin((filled.width() - 640 * factor) / 2, (filled.height() - 480 * factor) / 2);
    EXPECT_TRUE(Blocks(Shown(), title, factor, origin));

    QTest::keyClick(window.get(), Qt::Key_F11);
    // Waits until the window has left full screen and is back at its earlier size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isFullScreen() && window->size() == windowSize; }));
    // Once restored, the view shows the title exactly as it did before full screen.
    EXPECT_EQ(Shown(), title);
}

TEST_F(ZoomWindowTest, TheStoredFactorIsUsedOnlyWhileItFitsAndTheKeysKeepTheirFactorRemembered)
{
    // A stored factor far beyond any screen.
    store->Write(ZoomSetting::Section, ZoomSetting::Key, "40");
    window = OpenWindow();
    const QScreen* screen = window->screen();
    // The extra is whatever the frame adds around the view; the window must open at this clamped
    // factor.
    const int largest = ZoomSetting::Largest(screen->availableGeometry().size(),
                                             window->frameGeometry().size() - View().size(), {640, 480});
    EXPECT_EQ(View().FixedFactor(), largest);
    EXPECT_LE(window->frameGeometry().width(), screen->availableGeometry().width());

    // Ctrl+Plus at the largest factor has no effect.
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(View().FixedFactor(), largest);
    // Ctrl+0 resets to 1 and stores it; a fresh ZoomSetting on the same store reads the 1 back.
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(View().FixedFactor(), 1);
    EXPECT_EQ(ZoomSetting(*store).Stored(), 1);
    // Ctrl+Minus at factor 1 stays at 1.
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(View().FixedFactor(), 1);
}

}  // namespace
}  // namespace corridane
