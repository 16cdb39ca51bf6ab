// A box for a report of several lines, wrapped to its owner's width, whose Ctrl+C copies a fuller text.
#include "app/editor/ReportBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace corridane {

namespace {

constexpr int WidestWithoutOwner = 640;  // the game's and the editor's client width
constexpr int IconSide = 32;

}  // namespace

ReportBox::ReportBox(const QString& title, const QString& text, const QString& copied, QWidget* owner)
    : QDialog(owner), label_(new QLabel(text)), buttons_(new QHBoxLayout), copied_(copied)
{
    setWindowTitle(title);
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSide, IconSide));
    icon->setAlignment(Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(label_, 1);
    buttons_->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons_);
    // Never wider than the window it belongs to: the long lines wrap instead of being cut.
    setMaximumWidth(owner != nullptr ? owner->width() : WidestWithoutOwner);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* ReportBox::AddButton(const QString& text, int result, bool isDefault)
{
    auto* button = new QPushButton(text, this);
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    buttons_->addWidget(button);
    return button;
}

QString ReportBox::Text() const
{
    return label_->text();
}

void ReportBox::CopyWholeText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void ReportBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyWholeText(copied_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace corridane
