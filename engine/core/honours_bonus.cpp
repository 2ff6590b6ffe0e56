// Closing a hand: the game-row flags, honours held in one hand by either side, the winning side,
// the scoring of the deal and the vulnerability for the next one.
#include "engine/core/auction_records.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"

namespace {

bool chicagoScoring() {
    return sharedGlobal().scoringMode != 0;
}

bool rowHoldsGame(std::size_t row) {
    return sharedGlobal().scoreRows[row][6] >= 100;
}

// Loads the seat's dealt hand into workHand, with the seat acting; false for no seat.
bool loadSeatHand(Seat seat) {
    if (!inSeatRange(seat)) return false;
    loadHandForPlayOfSeat(seat);
    return true;
}

// The trump honour in slot n of the seat's trumps (slot 1 the highest); kNoCard when short.
Rank trumpCard(std::size_t slot) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    return g.workHand[static_cast<std::size_t>(g.trumpSuit)][slot].rank;
}

bool hasTrumpSuit() {
    const std::int32_t trumps = sharedGlobal().trumpSuit;
    return trumps >= kSpades && trumps <= kDiamonds;
}

// Sets again the flag of a game row that an earlier hand's game cleared, one flag per hand,
// so that the game in play reads correctly.
void refreshGameRowFlags() {
    AGlobal& g = sharedGlobal();
    if ((rowHoldsGame(1) || rowHoldsGame(4)) && !g.gameRowFlags[1])
        g.gameRowFlags[1] = 1;
    else if ((rowHoldsGame(2) || rowHoldsGame(5)) && !g.gameRowFlags[2])
        g.gameRowFlags[2] = 1;
    else if ((rowHoldsGame(3) || rowHoldsGame(6)) && !g.gameRowFlags[3])
        g.gameRowFlags[3] = 1;
}

}  // namespace

bool holdsFiveTrumpHonours(Seat seat) {
    if (!loadSeatHand(seat) || !hasTrumpSuit()) return false;
    // A, K, Q, J and 10: the fifth trump is the ten.
    return trumpCard(5) == kTen;
}

bool holdsFourTrumpHonours(Seat seat) {
    if (!loadSeatHand(seat) || !hasTrumpSuit()) return false;
    // Four of the five honours: the fourth trump is the ten or higher.
    return trumpCard(4) >= kTen;
}

bool holdsFourAces(Seat seat) {
    if (!loadSeatHand(seat)) return false;
    const AGlobal& g = sharedGlobal();
    for (std::size_t suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.workHand[suit][1].rank != kAce) return false;
    }
    return true;
}

// 2. Honours in one hand, scored for the side that holds them: the laws give them to the
// defenders as well as to the declaring side (four trump honours in a defender's hand are
// his side's 100, in rubber and in Chicago alike).
void scoreHonours() {
    AGlobal& g = sharedGlobal();
    // 2.1
    g.honoursScoredMark = 0;
    // Honours score only when a contract was played.
    const bool contractPlayed = inSeatRange(g.contractDeclarer);
    // 2.2 Seat by seat: North, East, South, West.
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        const std::int32_t side = isNorthSouth(seat) ? kNorthSouth : kEastWest;
        // 2.2.1 Five trump honours, or four.
        std::int32_t value = 0;
        if (holdsFiveTrumpHonours(seat))
            value = 150;
        else if (holdsFourTrumpHonours(seat))
            value = 100;
        // 2.2.2 Scored for the holder's side, declaring or defending.
        if (value != 0 && contractPlayed) {
            pushSideScoreEntry(side, value);
            g.honoursScoredMark = 1;
        }
        // 2.2.3 At notrump, four aces in one hand.
        if (!g.trumpContract && holdsFourAces(seat) && contractPlayed) {
            pushSideScoreEntry(side, 150);
            g.honoursScoredMark = 1;
        }
    }
}

// 1. The closing of a hand's scoring.
void closeHandScoring() {
    AGlobal& g = sharedGlobal();
    // What this hand writes is counted from nothing, so that taking its score back removes
    // this hand's entries and no earlier hand's.
    g.rowWrittenMark = 0;
    g.lastHandScoreEntriesNs = 0;
    g.lastHandScoreEntriesEw = 0;
    // The defeat the sheet reports is this hand's: a hand played without scoring defeats
    // nothing on the sheet, so the mark of the hand before must not carry over to it.
    g.bonusTextMark = 0;
    // 1.1 The game-row flags.
    refreshGameRowFlags();
    // 1.2 Honours.
    if (!g.noScoreMode) scoreHonours();
    // 1.3 The side that won the hand.
    const std::int32_t winner = handWinningSide() == 'N' ? kNorthSouth : kEastWest;
    g.handWinnerSide = winner;
    g.bidderSeat = winner;
    // 1.4 The deal's score.
    if (!g.noScoreMode) {
        updateCallTrickValue();
        g.handScoredMark = 1;
        scoreDeal();
        finishDealScoring();
    }
    // 1.5
    g.winTextMark = winner == kNorthSouth ? 1 : 0;
    // 1.6 The next deal's vulnerability, unless the rubber is over or the sheet is being reset;
    // the board just played keeps its own for printing.
    if (!isRubberOver() && (chicagoScoring() || !g.gameWonMark) && !g.scoreResetFlag) {
        g.printBoardVulnerable[1] = g.ewVulnerable;
        g.printBoardVulnerable[2] = g.nsVulnerable;
        updateVulnerabilityFromGames();
    }
    // 1.7
    g.handScoredMark = 0;
}
