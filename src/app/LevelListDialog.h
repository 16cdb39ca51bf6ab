// The level list (F2): a modal window titled "Corridane - Levels" that lists the numbered levels found.
#pragma once

#include "records/LevelList.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace corridane {

// One row a level: number, title, par, the player's best (marked when it equals the par) and wins, under a
// notice about the records file when there is one. Enter, a double click or "Play" closes it choosing to play
// the selected level; "Watch best" (for a level with a best run) closes it choosing to watch that run; Escape
// or "Close" closes it choosing nothing.
class LevelListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Title = "Corridane - Levels";
    enum class Choice { Nothing, Play, Watch, Continue };

    // rows as LevelList gives them; the row of selected (when there is one) starts selected, else the first.
    // notice (RecordsNotice) is shown above the table unless it is empty.
    LevelListDialog(std::vector<LevelRow> rows, const std::string& notice, std::optional<std::int16_t> selected,
                    QWidget* owner);

    Choice Chosen() const { return chosen_; }
    // Puts a button reading text at the top of the list, above the notice, which closes it choosing Continue.
    void OfferContinue(const std::string& text);
    // The row chosen: its level and best run.
    const LevelRow& ChosenRow() const;

private:
    void Choose(Choice choice);
    int CurrentRow() const;
    void FollowSelection();

    std::vector<LevelRow> rows_;
    QTableWidget* table_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* watch_ = nullptr;
    Choice chosen_ = Choice::Nothing;
    int chosenRow_ = 0;
};

}  // namespace corridane
