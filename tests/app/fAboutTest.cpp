// The about box offscreen: which key, typed where, closes it.
#include "app/fAbout.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace corridane {
namespace {

// The control a key is typed into, found by the text it shows.
QWidget* ControlShowing(const fAbout& box, const QString& text)
{
    // Buttons are searched before line edits, and the first match is returned.
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    for (QLineEdit* address : box.findChildren<QLineEdit*>())
        if (address->text() == text) return address;
    // Null when no control shows the text; the test asserts against that.
    return nullptr;
}

TEST(fAboutTest, OnlyTheFocusedCloseButtonAnswersEnterAndSpace)
{
    struct Case {
        const char* control;
        Qt::Key key;
        bool closes;
    };
    const Case cases[] = {
        {"Close", Qt::Key_Return, true},
        {"Close", Qt::Key_Enter, true},
        {"Close", Qt::Key_Space, true},
        {"Close", Qt::Key_Escape, false},
        {fAbout::Homepage, Qt::Key_Return, false},
        {fAbout::Homepage, Qt::Key_Enter, false},
        {fAbout::EMail, Qt::Key_Return, false},
        {fAbout::EMail, Qt::Key_Space, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.control);
        SCOPED_TRACE((name + QStringLiteral(" key ") + QKeySequence(c.key).toString()).toStdString());
        // A fresh box for each case, so a case that closes the box cannot affect the next one.
        fAbout box;
        box.show();
        QWidget* control = ControlShowing(box, name);
        ASSERT_NE(control, nullptr);
        control->setFocus();
        // Confirms that the control really took focus; the keyClick goes straight to the control.
        ASSERT_EQ(box.focusWidget(), control);

        QTest::keyClick(control, c.key);

        // The box counts as closed exactly when it is no longer visible.
        EXPECT_EQ(!box.isVisible(), c.closes);
    }
}

}  // namespace
}  // namespace corridane
