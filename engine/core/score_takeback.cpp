// Taking back the last hand's score (for a rebid or a replay of the same deal), and clearing
// the score sheet for a new rubber.
#include "engine/core/chicago.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"

namespace {

bool rowHoldsGame(std::size_t row) {
    return sharedGlobal().scoreRows[row][6] >= 100;
}

// Removes the last `count` items of a side's list above the line from the list and the total.
void takeBackItems(std::int32_t count, std::vector<std::int32_t>& entries, std::int32_t& total) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (total == 0 || entries.empty()) continue;
        total -= entries.back();
        entries.pop_back();
    }
}

// The rows still hold the rubber's deciding game: two games for one side, or a third game.
bool rowsHoldDecidingGame() {
    return (rowHoldsGame(1) && rowHoldsGame(2)) || (rowHoldsGame(4) && rowHoldsGame(5)) ||
           rowHoldsGame(3) || rowHoldsGame(6);
}

// Rubber scoring: the game in play is the one after the games the rows hold. F1 stays set,
// F2 joins it once a side has won the first game and F3 once a side has won the second.
void setRubberGameRowFlagsFromRows() {
    AGlobal& g = sharedGlobal();
    const bool gameOneWon = rowHoldsGame(1) || rowHoldsGame(4);
    const bool gameTwoWon = gameOneWon && (rowHoldsGame(2) || rowHoldsGame(5));
    g.gameRowFlags[1] = 1;
    g.gameRowFlags[2] = gameOneWon ? 1 : 0;
    g.gameRowFlags[3] = gameTwoWon ? 1 : 0;
}

// After the hand that won the rubber is taken back, the rubber goes on: the game in play is
// the one after the games the rows still hold, and the grand totals are not yet due.
void reopenRubberIfUndecided() {
    AGlobal& g = sharedGlobal();
    if (g.scoringMode != 0 || !g.gameWonMark || rowsHoldDecidingGame()) return;
    g.gameWonMark = 0;
    setRubberGameRowFlagsFromRows();
    g.rubberScoreUi[1] = 0;
    g.rubberScoreUi[2] = 0;
}

}  // namespace

// 2. One entry of the row taken back, and the game in play stepped back when the row empties.
void takeBackRowEntry(bool& done) {
    AGlobal& g = sharedGlobal();
    const std::int32_t row = g.gameRowIndex;
    if (row < 1 || row > 6) return;
    auto& cells = g.scoreRows[static_cast<std::size_t>(row)];
    // 2.1 The row's last entry goes, once per hand.
    if (!done) {
        for (std::size_t column = 5; column >= 1; --column) {
            if (cells[column] != 0) {
                cells[column] = 0;
                done = true;
                break;
            }
        }
    }
    // 2.2 The row's total.
    cells[6] = cells[1] + cells[2] + cells[3] + cells[4] + cells[5];
    // 2.3 A row still holding points keeps the game in play.
    if (cells[6] != 0) return;
    // 2.4 The row is empty: step the game in play back.
    if (g.gameRowFlags[3] && !g.gameRowFlags[2]) {
        g.gameRowFlags[2] = 1;
        g.gameRowFlags[3] = 0;
        return;
    }
    // 2.5
    if (g.gameRowFlags[2] && !g.gameRowFlags[1]) {
        g.gameRowFlags[1] = 1;
        g.gameRowFlags[2] = 0;
        return;
    }
    // 2.6
    if (g.gameWonMark) {
        g.gameRowFlags[2] = 0;
        g.gameRowFlags[3] = 1;
    }
}

// 1. The last hand's score taken back.
void undoLastDealScore() {
    AGlobal& g = sharedGlobal();
    const bool handWasScored =
        g.rowWrittenMark || g.lastHandScoreEntriesNs > 0 || g.lastHandScoreEntriesEw > 0;
    // 1.1
    bool done = false;
    // 1.2 Below the line: the winning side's rows from the highest; only one entry is removed.
    const std::int32_t firstRow = g.handWinnerSide == kNorthSouth ? 1 : 4;
    for (std::int32_t row = firstRow + 2; row >= firstRow; --row) {
        g.gameRowIndex = row;
        if (g.rowWrittenMark) takeBackRowEntry(done);
    }
    // 1.3 and 1.4 Above the line: the items the hand pushed, last first.
    takeBackItems(g.lastHandScoreEntriesNs, g.scoreEntriesNs, g.nsScoreTotal);
    takeBackItems(g.lastHandScoreEntriesEw, g.scoreEntriesEw, g.ewScoreTotal);
    // 1.5 Nothing of the hand is left to take back.
    g.rowWrittenMark = 0;
    g.lastHandScoreEntriesNs = 0;
    g.lastHandScoreEntriesEw = 0;
    reopenRubberIfUndecided();
    // The hand is played or bid again at the vulnerability it was dealt with: the games
    // the sheet still holds, or under Chicago scoring the deal's number in the set.
    if (handWasScored) {
        if (g.scoringMode != 0) {
            setChicagoVulnerability();
        } else {
            updateVulnerabilityFromGames();
        }
    }
}

// 4. The game in play read from the rows of a sheet written as a whole.
void setGameRowStateFromRows() {
    AGlobal& g = sharedGlobal();
    if (g.scoringMode == 0) {
        setRubberGameRowFlagsFromRows();
        g.gameWonMark = rowsHoldDecidingGame() ? 1 : 0;
        return;
    }
    // Chicago scoring: the set's game (F3) once a deal of the set has been scored, which every
    // deal after the first follows (a deal passed out is dealt again with its number); won
    // once a side's deal columns add up to game.
    g.gameRowFlags[1] = 1;
    g.gameRowFlags[2] = 0;
    g.gameRowFlags[3] = g.chicagoState[kChicagoDealNumber] > 1 ? 1 : 0;
    g.gameWonMark = rowHoldsGame(3) || rowHoldsGame(6) ? 1 : 0;
}

void clearScoreRows() {
    AGlobal& g = sharedGlobal();
    for (auto& row : g.scoreRows) row.fill(0);
}

// 3. A new rubber: the sheet, the games and the dealers' marks cleared.
void resetRubber() {
    AGlobal& g = sharedGlobal();
    g.rubberStartedMark = 0;
    for (std::size_t dealer = 1; dealer <= 4; ++dealer) g.auctionOverByDealer[dealer] = 0;
    g.gameRowFlags[1] = 1;
    g.gameRowFlags[2] = 0;
    g.gameRowFlags[3] = 0;
    g.ewScoreTotal = 0;
    g.nsScoreTotal = 0;
    clearScoreRows();
    g.gameWonMark = 0;
}
