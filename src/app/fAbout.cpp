// The about box's controls at their fixed places, and the keys it answers.
#include "app/fAbout.h"

#include "app/WindowDecorations.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace corridane {

namespace {

const QColor AddressBackground(0xE0, 0xE0, 0xE0);  // light grey
const QColor AddressText(0x00, 0x00, 0x40);        // dark blue

void AddLabel(QWidget* parent, const char* text, int x, int y, int width)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(x, y, width, 17);
}

}  // namespace

fAbout::fAbout(QWidget* owner) : QDialog(owner, WindowDecorations::TitleOnlyDialog)
{
    setWindowTitle(QStringLiteral("About"));
    // An icon of its own, and an empty one, so that neither the owner's nor the program's reaches the box.
    setWindowIcon(QIcon());
    setFixedSize(Width, Height);
    // The controls have fixed places sized for a small dialog font; the desktop's larger default would
    // cut "Homepage: " and "E-Mail: " short.
    QFont small = font();
    small.setPixelSize(SmallFontPixels);
    setFont(small);

    // Created first so that it is first in the tab order and takes the focus when the box opens.
    OKButton = new QPushButton(QStringLiteral("Close"), this);
    OKButton->setGeometry(232, 8, 81, 25);
    // Not the box's default button, so that Enter typed in an address box does not close it.
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    AddLabel(this, "Corridane version 2.0", 8, 8, 217);
    AddLabel(this, "Written by The Corridane team", 8, 32, 217);
    // The two address labels reach up to their boxes, so that the text is never cut in a wider font.
    AddLabel(this, "Homepage: ", 8, 64, 72 - 8);
    AddAddressBox(Homepage, 72, 63);
    AddLabel(this, "E-Mail: ", 8, 88, 48 - 8);
    AddAddressBox(EMail, 48, 87);

    OKButton->setFocus();
}

void fAbout::AddAddressBox(const char* text, int x, int y)
{
    auto* box = new QLineEdit(QString::fromUtf8(text), this);
    box->setReadOnly(true);  // selectable and copyable, not editable
    box->setGeometry(x, y, 201, 19);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, AddressBackground);
    palette.setColor(QPalette::Text, AddressText);
    box->setPalette(palette);
    box->setCursorPosition(0);
}

void fAbout::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape must not close the box as QDialog would.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // A button that is not a default one passes Enter on: Close answers it only while it has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == OKButton) {
        OKButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void fAbout::showEvent(QShowEvent* event)
{
    // Sent after the box's window is made and before it is mapped, when the window manager reads its hints.
    QDialog::showEvent(event);
    WindowDecorations::StateTitleOnly(*this);
}

}  // namespace corridane
