// Dialogs opened by a command of the game or editor window belong to that window and open over it, also when
// they follow straight on an input box.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/EditorWindow.h"

#include <QAction>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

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
    static constexpr int CentreTolerance = 20;   // pixels: the window's title and menu bars shift it a little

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
    window.move(20, 20);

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
    editor->move(20, 20);

    InputThenMessage answers(QStringLiteral("3"), QMessageBox::No);
    Choose(*editor, QStringLiteral("Save"));

    ASSERT_TRUE(answers.Answered());
    EXPECT_EQ(answers.Seen().text, QStringLiteral("Are you sure that you want to save level3?"));
    ExpectOwnedBy(answers.Seen(), *editor);
    delete editor;
}

}  // namespace
}  // namespace corridane
