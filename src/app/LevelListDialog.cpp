// The level list's table and buttons, and the choice they make.
#include "app/LevelListDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corridane {
namespace {

// The title column keeps the default alignment and stretches to fill the table's width; every
// other column is right-aligned.
constexpr int TitleColumn = 1;

}  // namespace

LevelListDialog::LevelListDialog(std::vector<LevelRow> rows, const std::string& notice,
                                 std::optional<std::int16_t> selected, QWidget* owner,
                                 const std::vector<PackListing>& packs, const std::string& selectedPack)
    : QDialog(owner), rows_(std::move(rows))
{
    // Each pack that has levels adds a heading row, which holds a copy of its first level's row,
    // and then one row for each of its levels. Packs with no rows are skipped. For example, 10
    // numbered rows and a pack of 3 levels give a heading at row 10, levels at rows 11 to 13, and
    // 14 rows in all.
    std::vector<std::pair<int, std::string>> packHeadings;  // the table row of each pack's heading, and its text
    for (const PackListing& pack : packs) {
        if (pack.rows.empty()) continue;
        packHeadings.emplace_back(static_cast<int>(rows_.size()), pack.Heading());
        rows_.push_back(pack.rows.front());
        rows_.insert(rows_.end(), pack.rows.begin(), pack.rows.end());
    }
    setObjectName(QStringLiteral("LevelList"));
    setWindowTitle(QString::fromLatin1(Title));
    setModal(true);

    table_ = new QTableWidget(static_cast<int>(rows_.size()), static_cast<int>(LevelList::Headings.size()), this);
    table_->setObjectName(QStringLiteral("Levels"));
    QStringList headings;
    for (const char* heading : LevelList::Headings) headings << QString::fromLatin1(heading);
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // A heading spans every column, and its bold item sits in column 0. That item is what marks
    // the row as a heading for the filling loop below.
    for (const auto& [row, text] : packHeadings) {
        table_->setSpan(row, 0, 1, static_cast<int>(LevelList::Headings.size()));
        auto* item = new QTableWidgetItem(QString::fromStdString(text));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        table_->setItem(row, 0, item);
    }
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        // This relies on the heading loop running first. Without it, the level texts would
        // overwrite the heading's span.
        if (table_->item(row, 0) != nullptr) continue;  // a pack's heading
        const auto texts = rows_[row].Texts();
        for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(texts[column]));
            if (column != TitleColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    // Columns are first sized to their contents; only the title column then stretches, so it takes
    // up the window's extra width.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    table_->setMinimumSize(480, 360);

    auto* buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(QStringLiteral("Play"), QDialogButtonBox::AcceptRole);
    play_->setObjectName(QStringLiteral("Play"));
    play_->setDefault(true);
    watch_ = buttons->addButton(QStringLiteral("Watch best"), QDialogButtonBox::ActionRole);
    watch_->setObjectName(QStringLiteral("WatchBest"));
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    connect(play_, &QPushButton::clicked, this, [this] { Choose(Choice::Play); });
    connect(watch_, &QPushButton::clicked, this, [this] { Choose(Choice::Watch); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Enter, a double click and "Play" all go through Choose. Choose does nothing when no row is
    // current, so none of them can close the window with a bad row.
    connect(table_, &QTableWidget::activated, this, [this] { Choose(Choice::Play); });
    connect(table_, &QTableWidget::doubleClicked, this, [this] { Choose(Choice::Play); });
    connect(table_, &QTableWidget::currentCellChanged, this, &LevelListDialog::FollowSelection);

    auto* layout = new QVBoxLayout(this);
    if (!notice.empty()) {
        auto* label = new QLabel(QString::fromStdString(notice), this);
        label->setObjectName(QStringLiteral("RecordsNotice"));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    layout->addWidget(table_);
    layout->addWidget(buttons);

    // Because a pack's heading holds a copy of its first level's row, a selected first pack level
    // matches the heading row first, and that heading row is the one that starts selected.
    const auto start = std::ranges::find_if(
        rows_, [&](const LevelRow& row) { return row.pack == selectedPack && std::optional(row.level) == selected; });
    // With no rows, nothing is selected, the current row stays -1, and FollowSelection then
    // disables both buttons.
    if (!rows_.empty()) table_->selectRow(start != rows_.end() ? static_cast<int>(start - rows_.begin()) : 0);
    table_->setFocus();
    // This sets the buttons for the starting row even when selecting it emitted no
    // currentCellChanged, as with an empty list.
    FollowSelection();
}

const LevelRow& LevelListDialog::ChosenRow() const
{
    // This only has meaning after a Play or Watch choice has set chosenRow_. A Continue choice
    // leaves it at 0, and at() throws std::out_of_range if rows_ is empty.
    return rows_.at(static_cast<std::size_t>(chosenRow_));
}

int LevelListDialog::CurrentRow() const
{
    return table_->currentRow();
}

void LevelListDialog::FollowSelection()
{
    const int row = CurrentRow();
    // The && stops rows_ from being indexed when there is no current row (-1). "Watch best" needs
    // a recorded best run as well as a row.
    const bool any = row >= 0 && row < static_cast<int>(rows_.size());
    play_->setEnabled(any);
    watch_->setEnabled(any && !rows_[static_cast<std::size_t>(row)].bestKeys.empty());
}

void LevelListDialog::OfferContinue(const std::string& text)
{
    // Continue closes the window without setting chosenRow_, so ChosenRow() tells nothing about
    // this choice.
    auto* button = new QPushButton(QString::fromStdString(text), this);
    button->setObjectName(QStringLiteral("Continue"));
    connect(button, &QPushButton::clicked, this, [this] {
        chosen_ = Choice::Continue;
        accept();
    });
    // Inserting at index 0 puts the button above the notice and the table. The cast depends on the
    // layout being the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, button);
}

void LevelListDialog::Choose(Choice choice)
{
    const int row = CurrentRow();
    // These are the same tests FollowSelection uses to enable the buttons, repeated here because
    // Enter and a double click bypass the buttons.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    if (choice == Choice::Watch && rows_[static_cast<std::size_t>(row)].bestKeys.empty()) return;
    chosen_ = choice;
    chosenRow_ = row;
    accept();
}

}  // namespace corridane
