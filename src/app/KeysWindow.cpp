// The Keys window: the key table's text in a fixed-pitch view, with a Close button.
#include "app/KeysWindow.h"

#include "app/KeyBindings.h"
#include "app/KeyCaptureDialog.h"
#include "app/QtKeys.h"
#include "app/editor/ReportBox.h"
#include "game/KeyTable.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace corridane {

namespace {

// The extra room added to the measured text size, in both width and height.
constexpr int Margin = 24;  // pixels around the text beside the view's own frame

}  // namespace

// text_ is the help text plus a line naming the files folder. Copying uses text_, so the copied
// text includes that line.
KeysWindow::KeysWindow(const std::filesystem::path& filesFolder, QWidget* owner)
    : QDialog(owner), text_(QString::fromStdString(KeyTable::HelpText()) +
                            QStringLiteral("  Both are kept in %1\n").arg(QString::fromStdString(filesFolder.string())))
{
    setObjectName(QStringLiteral("KeysWindow"));
    setWindowTitle(
        QString::fromUtf8(KeyTable::WindowTitle.data(), static_cast<qsizetype>(KeyTable::WindowTitle.size())));
    auto* view = new QPlainTextEdit(text_, this);
    view_ = view;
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
    // The height is one line spacing per newline plus one. The width is the widest line. Both get
    // Margin and are then capped at 80% of the primary screen's available size. For example, 40
    // lines at 17 pixels come to 680 + 24 = 704 pixels.
    QSize wanted(0, metrics.lineSpacing() * (static_cast<int>(text_.count(QLatin1Char('\n'))) + 1));
    for (const QString& line : text_.split(QLatin1Char('\n')))
        wanted.setWidth(std::max(wanted.width(), metrics.horizontalAdvance(line)));
    wanted += QSize(Margin, Margin);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 8 / 10);
    view->setMinimumSize(wanted);
}

// bindings and store must outlive the window: the button handlers keep a pointer to one and a
// reference to the other. The 14 commands fill seven rows per group, each with three grid columns
// (caption, keys, button). For example, i = 9 lands at row 2, column 3.
void KeysWindow::OfferChanges(KeyBindings& bindings, SettingsStore& store)
{
    bindings_ = &bindings;
    auto* box = new QGroupBox(QStringLiteral("Your keys of play"), this);
    auto* grid = new QGridLayout(box);
    const auto commands = KeyBindings::Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const QString name =
            QString::fromUtf8(commands[i].name.data(), static_cast<qsizetype>(commands[i].name.size()));
        const int row = static_cast<int>(i % 7), column = static_cast<int>(i / 7) * 3;
        grid->addWidget(
            new QLabel(
                QString::fromUtf8(commands[i].caption.data(), static_cast<qsizetype>(commands[i].caption.size())), box),
            row, column);
        auto* keys = new QLabel(box);
        keys->setObjectName(QStringLiteral("Keys") + name);
        keyLabels_.push_back(keys);
        grid->addWidget(keys, row, column + 1);
        auto* change = new QPushButton(QStringLiteral("Change..."), box);
        change->setObjectName(QStringLiteral("Change") + name);
        change->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(change, row, column + 2);
        connect(change, &QPushButton::clicked, this, [this, i, &store] {
            // The capture box has already changed bindings through Set when it returns Accepted,
            // so the only work left here is to save and redraw.
            if (KeyCaptureDialog(*bindings_, i, this).exec() != QDialog::Accepted) return;
            bindings_->Write(store);
            ShowBindings();
        });
    }
    auto* presets = new QHBoxLayout;
    // Each preset button applies its change, writes every entry at once, and refreshes the labels.
    const auto addPreset = [&](const char* caption, auto apply) {
        auto* button = new QPushButton(QString::fromLatin1(caption), box);
        button->setObjectName(QStringLiteral("Preset") + QString::fromLatin1(caption));
        button->setFocusPolicy(Qt::NoFocus);
        presets->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, apply, &store] {
            apply(*bindings_);
            bindings_->Write(store);
            ShowBindings();
        });
    };
    addPreset("Arrows", [](KeyBindings& b) { b.ApplyPreset(KeyBindings::Preset::Arrows); });
    addPreset("WASD", [](KeyBindings& b) { b.ApplyPreset(KeyBindings::Preset::Wasd); });
    addPreset("IJKL", [](KeyBindings& b) { b.ApplyPreset(KeyBindings::Preset::Ijkl); });
    addPreset("Default", [](KeyBindings& b) { b.Reset(); });
    presets->addStretch();
    // Row 7 lies just below the two groups of seven, and spans all six grid columns.
    grid->addLayout(presets, 7, 0, 1, 6);
    // layout() is the QVBoxLayout made by the constructor, so position 1 puts the box between the
    // text view and the Close button.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, box);
    ShowBindings();
    // The window keeps to the height it had: the text gives up the room, and scrolls.
    const int lines = QFontMetrics(view_->font()).lineSpacing() * 6;
    // The view gives up the box's height but never shrinks below six text lines.
    view_->setMinimumHeight(std::max(lines, view_->minimumHeight() - box->sizeHint().height()));
}

void KeysWindow::ShowBindings()
{
    // keyLabels_[i] was made for Commands()[i], so the indexes line up with KeysOf. The labels use
    // native text, while [Keys] is written in portable text.
    for (std::size_t i = 0; i < keyLabels_.size(); ++i) {
        QStringList texts;
        for (QKeyCombination key : bindings_->KeysOf(i))
            texts.push_back(QKeySequence(key).toString(QKeySequence::NativeText));
        keyLabels_[i]->setText(texts.join(QStringLiteral(" or ")));
    }
}

void KeysWindow::keyPressEvent(QKeyEvent* event)
{
    // Copy and Close come from the key table's Keys-window place. Any other key goes to QDialog's
    // own handling, and only the handled keys are accepted here.
    switch (QtKeys::CommandOf(KeysWindowPlace, *event).value_or(KeyCommand::None)) {
    case KeyCommand::CopyText: ReportBox::CopyWholeText(text_); break;
    case KeyCommand::CloseWindow: reject(); break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace corridane
