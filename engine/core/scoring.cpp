// Rubber scoring of a finished deal: the winning side, trick scores below the line, overtricks,
// undertrick penalties, the insult, slam and rubber bonuses, games and vulnerability.
#include "engine/core/scoring.h"

#include <cstdlib>

#include "engine/core/chicago.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

namespace {

constexpr std::int32_t kGame = 100;   // a row total that makes a game
constexpr std::size_t kRowTotal = 6;  // the column holding a row's total

bool chicagoScoring() {
    return sharedGlobal().scoringMode != 0;
}

std::int32_t rowTotal(std::int32_t row) {
    return sharedGlobal().scoreRows[row][kRowTotal];
}
bool rowHoldsGame(std::int32_t row) {
    return rowTotal(row) >= kGame;
}

// The contract's level as a number ('1'..'7' give 1..7).
std::int32_t contractLevel() {
    return sharedGlobal().callLevel - '0';
}

// First row of a side's three game rows: 1 for North-South, 4 for East-West.
std::int32_t firstRowOfSide(bool northSouth) {
    return northSouth ? 1 : 4;
}

// Game 1 in play: the side completes it unless the opponents already hold game 1.
bool gameOneTest(bool northSouth, std::int32_t value) {
    AGlobal& g = sharedGlobal();
    const std::int32_t own = firstRowOfSide(northSouth);
    const std::int32_t other = firstRowOfSide(!northSouth);
    if (rowHoldsGame(other) || rowTotal(own) + value < kGame) return false;
    if (g.gameContractMark) {
        g.gameRowFlags[1] = 0;
        g.gameRowFlags[2] = 1;
    }
    return true;
}

// Game 2 in play; the winner of game 2 is remembered.
bool gameTwoTest(bool northSouth, std::int32_t value) {
    AGlobal& g = sharedGlobal();
    if (rowTotal(firstRowOfSide(northSouth) + 1) + value < kGame) return false;
    if (g.gameContractMark) {
        g.scoreStepMark = northSouth ? 'N' : 'E';
        g.gameRowFlags[2] = 0;
        g.gameRowFlags[3] = 1;
    }
    return true;
}

// Game 3 in play (or, under Chicago scoring, the set's game): no longer once it is won.
bool gameThreeTest(bool northSouth, std::int32_t value) {
    AGlobal& g = sharedGlobal();
    if (g.gameWonMark) return false;
    if (rowTotal(firstRowOfSide(northSouth) + 2) + value < kGame) return false;
    if (g.gameContractMark) {
        g.gameRowFlags[3] = 0;
        g.gameRowFlags[2] = 0;
        g.gameWonMark = 1;
    }
    return true;
}

// The rubber row (of the winning side) that a made contract's trick score goes into; 0 when
// none. Rows are read after the game test has moved the game-row state on, so a score that
// completed a game goes into that game's row.
std::int32_t rubberRowForTrickScore(bool gameMade) {
    AGlobal& g = sharedGlobal();
    const bool northSouth = g.handWinnerSide == kNorthSouth;
    const std::int32_t base = northSouth ? 0 : 3;
    const bool f1 = g.gameRowFlags[1] != 0;
    const bool f2 = g.gameRowFlags[2] != 0;
    const bool f3 = g.gameRowFlags[3] != 0;
    // A part score while game 1 is in play.
    if (f1 && !f2 && !gameMade) return base + 1;
    // The score that has just completed game 1.
    if (f2 && gameMade && (northSouth || !f3)) return base + 1;
    // The rubber's deciding game has been won: the score belongs to game 3.
    if (g.gameWonMark) {
        g.gameRowFlags[3] = 1;
        return base + 3;
    }
    // A part score while game 3 is in play.
    if (f3 && !gameMade) {
        g.gameRowFlags[3] = 1;
        return base + 3;
    }
    // A part score while game 2 is in play.
    if (f2 && !gameMade) return base + 2;
    // The score that has just completed game 2.
    if (f3 && gameMade) return base + 2;
    return 0;
}

}  // namespace

char handWinningSide() {
    AGlobal& g = sharedGlobal();
    if (g.contractDeclarer == kNoSeat) {
        char letter = g.callBidder;
        if (letter == kDoubledMark || letter == kRedoubledMark)
            letter = g.contractCall[kCallLetter];
        g.contractDeclarer = seatNumber(letter);
    }
    const std::int32_t need = contractLevel() + 6;
    if (isNorthSouth(g.contractDeclarer)) return g.nsTricksWon >= need ? 'N' : 'E';
    return 13 - g.nsTricksWon < need ? 'N' : 'E';
}

std::int32_t declarerTricksOverContract() {
    const AGlobal& g = sharedGlobal();
    const bool doubled = g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark;
    const bool northSouth = isNorthSouthLetter(g.callBidder) ||
                            (doubled && isNorthSouthLetter(g.doubledContract[kCallLetter]));
    const std::int32_t tricks = northSouth ? g.nsTricksWon : 13 - g.nsTricksWon;
    return tricks - (contractLevel() + 6);
}

std::int32_t overtrickPoints(std::int32_t n) {
    const AGlobal& g = sharedGlobal();
    if (g.doubleFactor >= 2) return doubledOvertrickPoints(n);
    const bool minor = g.trumpSuit == kClubs || g.trumpSuit == kDiamonds;
    return std::abs(n) * (minor ? 20 : 30);
}

std::int32_t doubledOvertrickPoints(std::int32_t n) {
    const bool vulnerable = ourSideVulnerable();
    switch (sharedGlobal().doubleFactor) {
        case 2:
            return n * (vulnerable ? 200 : 100);
        case 4:
            return n * (vulnerable ? 400 : 200);
        default:
            return 0;
    }
}

void baseUndertrickPenalty(std::int32_t& out, std::int32_t n) {
    const std::int32_t u = std::abs(n);
    const bool vulnerable = theirSideVulnerable();  // the declaring side: the defenders won
    const std::int32_t factor = sharedGlobal().doubleFactor;
    if (factor == 1) {
        out = u * (vulnerable ? 100 : 50);
        return;
    }
    if (factor != 2 && factor != 4) return;
    if (vulnerable) {
        // Doubled vulnerable: 200 for the first, 300 for each after.
        if (u == 1)
            out = 200;
        else if (u >= 2 && u <= 13)
            out = 300 * u - 100;
        return;
    }
    // Doubled not vulnerable: 100, 200 for the second and third, then 300 each.
    if (u == 1)
        out = 100;
    else if (u == 2)
        out = 300;
    else if (u == 3)
        out = 500;
    else if (u >= 4)
        out = 300 * u - 400;
}

std::int32_t undertrickPenalty(std::int32_t& out, std::int32_t n) {
    if (n >= 0) return 0;
    baseUndertrickPenalty(out, n);
    return sharedGlobal().doubleFactor == 4 ? out * 2 : out;
}

void pushSideScoreEntry(std::int32_t side, std::int32_t points) {
    AGlobal& g = sharedGlobal();
    if (side == kNorthSouth) {
        g.scoreEntriesNs.push_back(points);
        g.nsScoreTotal += points;
        ++g.lastHandScoreEntriesNs;
    } else {
        g.scoreEntriesEw.push_back(points);
        g.ewScoreTotal += points;
        ++g.lastHandScoreEntriesEw;
    }
}

void pushScoreEntry(std::int32_t points) {
    pushSideScoreEntry(sharedGlobal().handWinnerSide, points);
}

void scoreInsultBonus() {
    const std::int32_t factor = sharedGlobal().doubleFactor;
    if (factor == 2)
        pushScoreEntry(50);
    else if (factor >= 3)
        pushScoreEntry(100);
}

void scoreSlamBonus() {
    const char level = sharedGlobal().callLevel;
    const bool vulnerable = ourSideVulnerable();
    if (level == '6')
        pushScoreEntry(vulnerable ? 750 : 500);
    else if (level == '7')
        pushScoreEntry(vulnerable ? 1500 : 1000);
}

bool trickScoreMakesGame() {
    const AGlobal& g = sharedGlobal();
    const bool northSouth = isNorthSouth(g.bidderSeat);
    const std::int32_t value = g.callTrickValue;
    if (g.noScoreMode) return false;
    const bool f1 = g.gameRowFlags[1] != 0;
    const bool f2 = g.gameRowFlags[2] != 0;
    const bool f3 = g.gameRowFlags[3] != 0;
    // F1 without F2: game 1 in play, unless F3 is set beside it. Under Chicago scoring that is
    // the set's game, tested as game 3. In rubber scoring it is the first deal after game 2 was
    // won: the hand that won it cleared F2, which the closing of this deal sets again, but game
    // 3 is in play from the deal's first call; read as game 1, the side that won the first game
    // would count that game's points as a part-score still to complete.
    if (f1 && !f2) {
        if (f3) return gameThreeTest(northSouth, value);
        return !chicagoScoring() && gameOneTest(northSouth, value);
    }
    // Game 2 in play (Chicago has no game 2).
    if (f2 && !f3) return !chicagoScoring() && gameTwoTest(northSouth, value);
    // Game 3 in play.
    if (f3) return gameThreeTest(northSouth, value);
    return false;
}

void appendToScoreRow(std::int32_t row, std::int32_t points) {
    AGlobal& g = sharedGlobal();
    if (row < 1 || row > 6) return;
    g.rowWrittenMark = 1;
    auto& cells = g.scoreRows[row];
    for (std::size_t column = 1; column <= 5; ++column) {
        if (cells[column] == 0) {
            cells[column] = points;
            break;
        }
    }
    cells[kRowTotal] = cells[1] + cells[2] + cells[3] + cells[4] + cells[5];
}

void enterTrickScore(std::int32_t points) {
    AGlobal& g = sharedGlobal();
    g.gameContractMark = 1;
    // 1.2 Under Chicago scoring the set's game is in play, and the trick score goes to the
    // deal's column of the winning side.
    if (chicagoScoring()) g.gameRowFlags[3] = 1;
    const bool gameMade = trickScoreMakesGame();
    if (chicagoScoring()) {
        writeChicagoColumn(g.handWinnerSide == kNorthSouth ? 3 : 6, points);
    } else {
        const std::int32_t row = rubberRowForTrickScore(gameMade);
        if (row != 0) appendToScoreRow(row, points);
    }
    // The rubber's deciding game: two games for one side, or a game in the third row.
    if ((rowHoldsGame(1) && rowHoldsGame(2)) || (rowHoldsGame(4) && rowHoldsGame(5)) ||
        rowHoldsGame(3) || rowHoldsGame(6)) {
        g.gameWonMark = 1;
    }
}

void scoreContractMade(std::int32_t c, std::int32_t o) {
    // Every doubled or redoubled contract that makes earns the insult.
    if (sharedGlobal().doubleFactor >= 2) scoreInsultBonus();
    scoreSlamBonus();
    enterTrickScore(c);
    if (o > 0) pushScoreEntry(o);
}

void scoreDeal() {
    AGlobal& g = sharedGlobal();
    g.bonusTextMark = 0;
    const std::int32_t d = declarerTricksOverContract();
    const std::int32_t o = overtrickPoints(d);
    if (chicagoScoring()) {
        // 1.1 Under Chicago scoring a defeated contract scores nothing below the line for
        // anyone; the carried part scores follow.
        const std::int32_t declaringSide =
            isNorthSouth(g.contractDeclarer) ? kNorthSouth : kEastWest;
        if (g.handWinnerSide != declaringSide) g.callTrickValue = 0;
        carryChicagoPartScores();
    }
    const std::int32_t c = g.callTrickValue;
    std::int32_t base = 0;
    const std::int32_t penalty = undertrickPenalty(base, d);
    if (d == 0) {
        scoreContractMade(c, 0);
    } else if (d < 0) {
        // Defeated: the defenders, who won the hand, score the penalty.
        g.bonusTextMark = 1;
        pushScoreEntry(penalty);
    } else {
        scoreContractMade(c, o);
    }
}

void scoreRubberBonus() {
    AGlobal& g = sharedGlobal();
    g.bidderSeat = g.handWinnerSide;
    const bool nsWithoutGame = !rowHoldsGame(1) && !rowHoldsGame(2) && !rowHoldsGame(3);
    const bool ewWithoutGame = !rowHoldsGame(4) && !rowHoldsGame(5) && !rowHoldsGame(6);
    pushScoreEntry(nsWithoutGame || ewWithoutGame ? 700 : 500);
}

void finishDealScoring() {
    AGlobal& g = sharedGlobal();
    if (g.noScoreMode) return;
    // 1.3 Under Chicago scoring: the set's bonuses, and the totals when the set is over.
    if (chicagoScoring()) {
        g.gameRowFlags[3] = 1;
        scoreChicagoBonuses();
        if (isRubberOver()) computeGrandTotals();
    } else if (isRubberOver()) {
        scoreRubberBonus();
        computeGrandTotals();
    }
    g.bidderSeat = g.handWinnerSide;
}

bool isRubberOver() {
    const AGlobal& g = sharedGlobal();
    if (chicagoScoring()) {
        return g.chicagoState[kChicagoDealNumber] == 4 &&
               (rowHoldsGame(3) || rowHoldsGame(6) || sideTotalScore() >= kGame);
    }
    const int nsGames = rowHoldsGame(1) + rowHoldsGame(2) + rowHoldsGame(3);
    const int ewGames = rowHoldsGame(4) + rowHoldsGame(5) + rowHoldsGame(6);
    return nsGames >= 2 || ewGames >= 2;
}

void computeGrandTotals() {
    AGlobal& g = sharedGlobal();
    g.bidderSeat = kNorthSouth;
    g.rubberScoreUi[1] = sideTotalScore() + rowTotal(1) + rowTotal(2) + rowTotal(3);
    g.bidderSeat = kEastWest;
    g.rubberScoreUi[2] = sideTotalScore() + rowTotal(4) + rowTotal(5) + rowTotal(6);
}

std::int32_t sideTotalScore() {
    const AGlobal& g = sharedGlobal();
    return isNorthSouth(g.bidderSeat) ? g.nsScoreTotal : g.ewScoreTotal;
}

void updateVulnerabilityFromGames() {
    AGlobal& g = sharedGlobal();
    // 1.4 Under Chicago scoring rows 1, 2, 4 and 5 stay empty: both sides lose their
    // vulnerability here (outside a replay), and the next deal's number sets it again.
    if (rowHoldsGame(1) || rowHoldsGame(2))
        g.nsVulnerable = 1;
    else if (!g.noScoreMode)
        g.nsVulnerable = 0;
    if (rowHoldsGame(4) || rowHoldsGame(5))
        g.ewVulnerable = 1;
    else if (!g.noScoreMode)
        g.ewVulnerable = 0;
}
