// Dialogs opened by a command of the game or editor window belong to that window and open over it, also when
// they follow straight on an input box.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/KeysWindow.h"
#include "app/editor/EditorWindow.h"
#include "app/editor/ReportBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace corridane {
namespace {

// Where a message box stood when it was answered, and whom it belonged to.
struct SeenBox {
    QString text;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    QRect frame;
};

// Answers the next input box with answer and then the message box that follows it, noting what it saw.
class InputThenMessage {
public:
    InputThenMessage(const QString& answer, QMessageBox::StandardButton button)
        : input_([answer](QInputDialog* box) {
              box->setTextValue(answer);
              box->accept();
          }),
          message_([this, button](QMessageBox* box) {
              seen_ = {box->text(), box->parentWidget(), box->windowHandle()->transientParent(), box->frameGeometry()};
              box->done(button);
          })
    {
    }

    bool Answered() const { return input_.Answered() && message_.Answered(); }
    const SeenBox& Seen() const { return seen_; }

private:
    SeenBox seen_;
    DialogAnswerer<QInputDialog> input_;
    DialogAnswerer<QMessageBox> message_;
};

class DialogOwnerTest : public ::testing::Test {
protected:
    static constexpr int CentreTolerance = 20;  // pixels: the window's title and menu bars shift it a little

    void SetUp() override { ASSERT_TRUE(services.Prepare()); }

    // Runs the menu item captioned caption of window's menu bar.
    static void Choose(QMainWindow& window, const QString& caption)
    {
        for (QAction* menu : window.menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == caption) {
                    item->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }

    // Where the window system shows window's client area, as the X server sees it; nothing off X.
    static std::optional<QPoint> PlacedOnScreen(const QWidget& window)
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) return std::nullopt;
        xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(
                connection,
                xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0), nullptr),
            &std::free);
        if (!reply) return std::nullopt;
        return QPoint(reply->dst_x, reply->dst_y);
    }

    // Moves window near the screen's top left corner. On X, waits until it stands there: a window manager
    // moves a window when it gets to the request, and a dialog opened before that would centre on the old place.
    static void MoveToCorner(QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const std::optional<QPoint> before = PlacedOnScreen(window);
        window.move(20, 20);
        if (before) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return PlacedOnScreen(window) != before; }, 5000));
        }
    }

    // The box belonged to window for Qt and for the window system, and opened over it.
    static void ExpectOwnedBy(const SeenBox& box, QWidget& window)
    {
        EXPECT_EQ(box.parent, &window) << box.text.toStdString();
        EXPECT_EQ(box.transientParent, window.windowHandle()) << box.text.toStdString();
        const QPoint offset = box.frame.center() - window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), CentreTolerance)
            << box.text.toStdString() << ": centred " << offset.x() << "," << offset.y() << " off the window's centre";
    }

    GameWindowServices services;
};

TEST_F(DialogOwnerTest, OopsAfterSelectLevelBelongsToTheGameWindowMovedToACorner)
{
    const std::unique_ptr<GameWindow> opened = services.OpenWindow();
    GameWindow& window = *opened;
    MoveToCorner(window);

    InputThenMessage answers(QStringLiteral("77"), QMessageBox::Ok);
    Choose(window, QStringLiteral("Select Level"));

    ASSERT_TRUE(answers.Answered());
    EXPECT_EQ(answers.Seen().text, QStringLiteral("Cannot find level 77."));
    ExpectOwnedBy(answers.Seen(), window);
}

TEST_F(DialogOwnerTest, TheSaveQuestionBelongsToTheEditorWindow)
{
    auto* editor = services.NewEditor();
    editor->show();
    MoveToCorner(*editor);

    InputThenMessage answers(QStringLiteral("3"), QMessageBox::No);
    Choose(*editor, QStringLiteral("Save"));

    ASSERT_TRUE(answers.Answered());
    EXPECT_EQ(answers.Seen().text, QStringLiteral("Are you sure that you want to save level3?"));
    ExpectOwnedBy(answers.Seen(), *editor);
    delete editor;
}

// F1 opens the Keys window over the game window at its title picture and over the editor: it belongs to the
// window it was asked from, stands wholly on the screen (it is taller than either window), and Escape closes it.
TEST_F(DialogOwnerTest, TheKeysWindowBelongsToTheWindowOfItsF1AndStandsOnTheScreen)
{
    const std::unique_ptr<GameWindow> game = services.OpenWindow();
    auto* editor = services.NewEditor();
    for (QWidget* window : {static_cast<QWidget*>(game.get()), static_cast<QWidget*>(editor)}) {
        window->show();
        MoveToCorner(*window);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        SeenBox seen;
        bool closedByEscape = false;
        DialogAnswerer<KeysWindow> answer([&](KeysWindow* keys) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(keys));
            seen = {keys->windowTitle(), keys->parentWidget(), keys->windowHandle()->transientParent(),
                    keys->frameGeometry()};
            QTest::keyClick(keys, Qt::Key_Escape);
            closedByEscape = !keys->isVisible();
            if (!closedByEscape) keys->reject();
        });
        QTest::keyClick(window == game.get() ? game->findChild<QWidget*>(QStringLiteral("picSplash")) : window,
                        Qt::Key_F1);
        ASSERT_TRUE(answer.Answered());
        EXPECT_EQ(seen.text, QStringLiteral("Corridane - Keys"));
        EXPECT_EQ(seen.parent, window);
        EXPECT_EQ(seen.transientParent, window->windowHandle());
        EXPECT_TRUE(window->screen()->geometry().contains(seen.frame))
            << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x" << seen.frame.height();
        EXPECT_TRUE(closedByEscape);
    }
    delete editor;
}

// The level check's report opens over the editor, under its own title, and Ctrl+C copies its whole text.
// The box is no wider than the editor; Ctrl+C copies its words, then the level tool's whole text.
TEST_F(DialogOwnerTest, TheLevelCheckReportBelongsToTheEditorWindowAndCtrlCCopiesItsText)
{
    auto* editor = services.NewEditor();
    editor->show();
    MoveToCorner(*editor);
    QGuiApplication::clipboard()->clear();

    SeenBox seen;
    QString title;
    QString copied;
    DialogAnswerer<ReportBox> answer([&](ReportBox* box) {
        seen = {box->Text(), box->parentWidget(), box->windowHandle()->transientParent(), box->frameGeometry()};
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        box->done(0);
    });
    editor->StartLevelCheck();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Answered(); }, 60000));

    EXPECT_EQ(title, QStringLiteral("Corridane - Level Check"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Level1: "))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("\nCan it be won? "))) << seen.text.toStdString();
    EXPECT_LE(seen.frame.width(), editor->frameGeometry().width());
    EXPECT_TRUE(copied.startsWith(seen.text)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\nunwinnable: "))) << copied.toStdString();
    ExpectOwnedBy(seen, *editor);
    delete editor;
}

}  // namespace
}  // namespace corridane
