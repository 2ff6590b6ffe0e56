#include "ui/logic/score_sheet.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "engine/core/types.h"

namespace ui_logic {

namespace {

constexpr int kItemsPerColumn = 12;
constexpr int kMaxItems = 36;
constexpr std::size_t kTotalColumn = 6;

std::int32_t rowTotal(std::size_t row) {
    return sharedGlobal().scoreRows[row][kTotalColumn];
}

// The side whose rows begin at `firstRow` (1 North-South, 4 East-West) has just made its
// first game: game 1 with nothing yet in games 2 and 3, or game 2 after losing game 1.
bool firstGameJustMade(std::size_t firstRow) {
    const std::int32_t game1 = rowTotal(firstRow);
    const std::int32_t game2 = rowTotal(firstRow + 1);
    const std::int32_t game3 = rowTotal(firstRow + 2);
    return (game1 >= 100 && game2 == 0 && game3 == 0) ||
           (game2 >= 100 && game1 < 100 && game3 == 0);
}

bool sideWonRubber(int side) {
    const AGlobal& g = sharedGlobal();
    const int other = side == kNorthSouth ? kEastWest : kNorthSouth;
    return g.rubberScoreUi[side] > 0 && g.rubberScoreUi[side] > g.rubberScoreUi[other];
}

bool rubberTied() {
    const AGlobal& g = sharedGlobal();
    return g.rubberScoreUi[1] > 0 && g.rubberScoreUi[1] == g.rubberScoreUi[2];
}

// The rubber's lines: false when no side has won it.
bool rubberLines(WinText& text) {
    if (sideWonRubber(kNorthSouth)) {
        text.lines[0] = "WE have won the rubber.";
        text.lines[1] = "    Congratulations!";
        text.sounds.push_back("YouWin");
        return true;
    }
    if (sideWonRubber(kEastWest)) {
        text.lines[0] = "THEY have won the rubber.";
        text.lines[1] = "  We'll do better next rubber.";
        text.sounds.push_back("YouLose");
        return true;
    }
    return false;
}

void northSouthWonLines(WinText& text) {
    const AGlobal& g = sharedGlobal();
    // We beat their contract.
    if (g.bonusTextMark && g.handWinnerSide == kNorthSouth) {
        text.lines[0] = "WE have defended well.";
        text.lines[1] = "  Congratulations!!";
        return;
    }
    // Our first game of the rubber.
    if (firstGameJustMade(1)) {
        text.lines[0] = "WE have won our first game.";
        text.lines[1] = "  Nice playing partner!";
        return;
    }
    // The rubber goes on.
    if (!sideWonRubber(kNorthSouth) && !sideWonRubber(kEastWest) && !rubberTied()) {
        text.lines[0] = "WE have won.";
        text.lines[1] = "  Congratulations!!";
        return;
    }
    rubberLines(text);
}

void eastWestWonLines(WinText& text) {
    const AGlobal& g = sharedGlobal();
    // They beat our contract.
    if (g.bonusTextMark && g.handWinnerSide == kEastWest) {
        text.lines[0] = "THEY have defended well and beat us!";
        text.lines[1] = "  Too bad!!";
        return;
    }
    // Their first game of the rubber.
    if (firstGameJustMade(4)) {
        text.lines[0] = "THEY have won their first game.";
        text.lines[1] = "  Too bad!!";
        return;
    }
    if (rubberLines(text) || rubberTied()) return;
    text.lines[0] = "Uh-oh! THEY have won.";
    text.lines[1] = "  Too bad!!";
}

// North-South declared (dummy North or South) and made a slam.
std::string slamLine(WinText& text) {
    const AGlobal& g = sharedGlobal();
    const bool ourContract = g.dummyLetter == 'N' || g.dummyLetter == 'S';
    if (!ourContract || (g.callLevel != '6' && g.callLevel != '7')) return {};
    if (handWinningSide() != 'N') return {};
    text.sounds.push_back("AllRight");
    return g.callLevel == '6' ? "- and it's a small Slam!" : "- and it's a Grand Slam!";
}

// Deal d's points placed on line d of the column, after `linesWritten` lines.
void placeDealPoints(std::string& column, int& linesWritten, int deal, std::int32_t points) {
    if (points <= 0) return;
    column.append(static_cast<std::size_t>(deal - 1 - linesWritten), '\n');
    column += std::to_string(points) + "\n";
    linesWritten = deal;
}

std::string rowLines(std::size_t row) {
    const AGlobal& g = sharedGlobal();
    std::string text;
    for (std::size_t column = 1; column <= 5; ++column) text += checkScoreForZeroValue(g.scoreRows[row][column]);
    return text;
}

}  // namespace

std::string checkScoreForZeroValue(std::int32_t value) {
    return value > 0 ? std::to_string(value) + "\n" : std::string();
}

WinText composeWinText() {
    AGlobal& g = sharedGlobal();
    WinText text;
    // A board played for no score (a previous board or a saved hand replayed) has no winner:
    // its sheet is empty, and nothing is said or sounded about who won.
    if (g.noScoreMode) {
        g.rubberTotalsEqual = 0;
        return text;
    }
    if (g.winTextMark) {
        northSouthWonLines(text);
    } else {
        eastWestWonLines(text);
    }
    // Equal final totals: nobody wins the rubber.
    if (rubberTied()) {
        text.lines[0] = "Would ya' believe! It's a TIE!";
        text.lines[1] = "Nobody wins.  Now that's as close as it can get.";
        text.lines[2] = "Let's play again?";
    } else {
        text.lines[2] = g.honoursScoredMark ? "* Honors have been scored.*" : "";
    }
    if (g.winTextMark) text.lines[3] = slamLine(text);
    g.rubberTotalsEqual = 0;
    return text;
}

SideFigures sideFigures(int side) {
    const AGlobal& g = sharedGlobal();
    const bool northSouth = side == kNorthSouth;
    const std::vector<std::int32_t>& entries = northSouth ? g.scoreEntriesNs : g.scoreEntriesEw;
    const std::size_t firstRow = northSouth ? 1 : 4;
    SideFigures figures;
    figures.entryCount = static_cast<int>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::size_t column = std::min<std::size_t>(k / kItemsPerColumn, 2);
        figures.above[column] += checkScoreForZeroValue(entries[k]);
    }
    if (!g.scoringMode) {
        for (std::size_t game = 0; game < 3; ++game) {
            figures.belowRubber[game] = rowLines(firstRow + game);
        }
        figures.belowChicago = figures.belowRubber[2];
    } else {
        // Under Chicago scoring the third row holds the set's four deals.
        int linesWritten = 0;
        for (int deal = 1; deal <= 4; ++deal) {
            placeDealPoints(figures.belowChicago, linesWritten, deal,
                            g.scoreRows[firstRow + 2][static_cast<std::size_t>(deal)]);
        }
        figures.belowRubber[2] = figures.belowChicago;
    }
    figures.total = checkScoreForZeroValue(g.rubberScoreUi[northSouth ? 1 : 2]);
    return figures;
}

AboveColumns aboveColumns(int side, int entries, bool chicagoSheet) {
    const double shift = side == kNorthSouth ? 0 : 174;
    AboveColumns columns;
    if (entries <= kItemsPerColumn) {
        columns.count = 1;
        columns.left = {69 + shift, 0, 0};
    } else if (entries <= 2 * kItemsPerColumn) {
        columns.count = 2;
        columns.left = {21 + shift, 114 + shift, 0};
    } else if (entries <= kMaxItems) {
        columns.count = 3;
        columns.left = {(chicagoSheet ? 26 : 21) + shift, 69 + shift, 114 + shift};
    }
    return columns;
}

}  // namespace ui_logic
