// The Keys window: the key table's text in a fixed-pitch view, with a Close button.
#include "app/KeysWindow.h"

#include "app/QtKeys.h"
#include "app/editor/ReportBox.h"
#include "game/KeyTable.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace corridane {

namespace {

constexpr int Margin = 24;  // pixels around the text beside the view's own frame

}  // namespace

KeysWindow::KeysWindow(const std::filesystem::path& filesFolder, QWidget* owner)
    : QDialog(owner), text_(QString::fromStdString(KeyTable::HelpText()) +
                            QStringLiteral("  Both are kept in %1\n").arg(QString::fromStdString(filesFolder.string())))
{
    setObjectName(QStringLiteral("KeysWindow"));
    setWindowTitle(
        QString::fromUtf8(KeyTable::WindowTitle.data(), static_cast<qsizetype>(KeyTable::WindowTitle.size())));
    auto* view = new QPlainTextEdit(text_, this);
    view->setObjectName(QStringLiteral("KeysText"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The keys stay with the window, so that Ctrl+C always copies the whole text, not a selection.
    view->setFocusPolicy(Qt::NoFocus);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);

    // Large enough for the whole text where the screen allows; the view scrolls otherwise.
    const QFontMetrics metrics(view->font());
    QSize wanted(0, metrics.lineSpacing() * (static_cast<int>(text_.count(QLatin1Char('\n'))) + 1));
    for (const QString& line : text_.split(QLatin1Char('\n')))
        wanted.setWidth(std::max(wanted.width(), metrics.horizontalAdvance(line)));
    wanted += QSize(Margin, Margin);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 8 / 10);
    view->setMinimumSize(wanted);
}

void KeysWindow::keyPressEvent(QKeyEvent* event)
{
    switch (QtKeys::CommandOf(KeysWindowPlace, *event).value_or(KeyCommand::None)) {
    case KeyCommand::CopyText: ReportBox::CopyWholeText(text_); break;
    case KeyCommand::CloseWindow: reject(); break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace corridane
