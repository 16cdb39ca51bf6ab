// The level list (F2): a modal window titled "Corridane - Levels" that lists the numbered levels and the packs.
#pragma once

#include "records/LevelList.h"
#include "solver/PackList.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace corridane {

// One row a level: number, title, par, the player's best (marked when it equals the par) and wins, under a
// notice about the records file when there is one. The numbered levels come first, then each installed pack:
// a heading row with its name, author and whether its solutions were checked, then a row for each of its
// levels (a heading chosen plays the pack's first level). Enter, a double click or "Play" closes it choosing to play
// the selected level; "Watch best" (for a level with a best run) closes it choosing to watch that run; Escape
// or "Close" closes it choosing nothing.
class LevelListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Title = "Corridane - Levels";
    enum class Choice { Nothing, Play, Watch, Continue };

    // rows as LevelList gives them and packs as PackList does; the row of selected (of the pack called
    // selectedPack when one is named) starts selected, else the first. notice (RecordsNotice) is shown above
    // the table unless it is empty.
    LevelListDialog(std::vector<LevelRow> rows, const std::string& notice, std::optional<std::int16_t> selected,
                    QWidget* owner, const std::vector<PackListing>& packs = {}, const std::string& selectedPack = {});

    Choice Chosen() const { return chosen_; }
    // Puts a button reading text at the top of the list, above the notice, which closes it choosing Continue.
    void OfferContinue(const std::string& text);
    // The row chosen: its level (and pack) and best run.
    const LevelRow& ChosenRow() const;

private:
    void Choose(Choice choice);
    int CurrentRow() const;
    void FollowSelection();

    std::vector<LevelRow> rows_;  // a row of the table each; a pack's heading holds its first level's row
    QTableWidget* table_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* watch_ = nullptr;
    Choice chosen_ = Choice::Nothing;
    int chosenRow_ = 0;
};

}  // namespace corridane
