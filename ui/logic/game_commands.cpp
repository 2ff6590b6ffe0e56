#include "ui/logic/game_commands.h"

#include <algorithm>
#include <utility>

#include "engine/core/chicago.h"
#include "engine/core/claims.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "engine/game/start_of_play.h"
#include "ui/logic/kept_rubber.h"

namespace ui_logic {

namespace {

constexpr int kTricksInDeal = 13;
constexpr std::size_t kTotalColumn = 6;

// The flags every way out of a finished deal sets for the next one.
void readyNextDealFlags() {
    AGlobal& g = sharedGlobal();
    g.curSuit = 0;
    g.curCardIndex = 1;
    g.auctionOverMark = 1;
    g.handInProgress = 1;
    g.reviewUiFlag = g.noScoreMode;
    g.newDealReady = 0;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.allowNewHand = 0;
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
}

}  // namespace

// A replayed board was not scored: the rubber it interrupted goes on as it stood. With no
// rubber kept aside the sheet starts clean, with nothing above or below the line and neither
// side vulnerable (the replayed board's vulnerability was its own).
void clearUnscoredBoard() {
    AGlobal& g = sharedGlobal();
    if (!putKeptRubberBack()) {
        resetRubber();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.nsVulnerable = 0;
        g.ewVulnerable = 0;
    }
    clearSeatSuitPlayTable();
    clearCurrentTrick();
    g.trickPosition = 1;
    resetCallEntryState();
}

// ---- Claim ----------------------------------------------------------------------------------

std::optional<ClaimRefusal> claimRefusal(const std::string& text) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionOverFlag && g.penaltyCardState < 0) return ClaimRefusal::NoPlay;
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return ClaimRefusal::NotANumber;
    }
    // North-South keep the tricks they have won and can add at most the tricks still to play.
    const int tricks = std::stoi(text);
    const int won = std::clamp(g.nsTricksWon, 0, kTricksInDeal);
    const int toPlay = std::clamp(kTricksInDeal - g.tricksPlayed, 0, kTricksInDeal);
    if (tricks < won || tricks > won + toPlay) return ClaimRefusal::OutOfRange;
    return std::nullopt;
}

void acceptClaim(int tricks) {
    AGlobal& g = sharedGlobal();
    g.nsTricksWon = tricks;
    claimRemainingTricks();
    g.nextSeatUi = 0;
}

// ---- Hint -----------------------------------------------------------------------------------

bool requestHintInPlay() {
    AGlobal& g = sharedGlobal();
    g.hintRequested = 1;
    g.hintRequestedB = 1;
    const bool firstTrickComplete = g.trickHistory[1][4].rank != kNoCard;
    if (firstTrickComplete && g.trickPosition == 1) {
        // The leader is the winner of the last trick: only South, or North as declarer's side.
        const Seat leader = g.lastTrickWinner.seat;
        const bool northSouthDeclare = g.dummyLetter == 'N' || g.dummyLetter == 'S';
        if (leader != kSouth && !(leader == kNorth && northSouthDeclare)) {
            g.hintRequested = 0;
            g.hintRequestedB = 0;
            return false;
        }
    }
    if (g.penaltyCard.rank != kNoCard && firstTrickComplete) g.hintShownFlag = 1;
    return true;
}

AuctionHint runHintInAuction() {
    AGlobal& g = sharedGlobal();
    g.hintRequested = 1;
    g.hintRequestedB = 1;
    runComputerBids();
    const bool allPassed = g.westPassCount > 0 && g.eastPassCount > 0 && g.southPassCount > 0 &&
                           g.northPassCount > 0;
    const bool dropLastCall = (!g.optQuickBid && g.actingLetter == 'N' && g.auctionOverFlag &&
                               allPassed) ||
                              (g.actingLetter == 'W' && allPassed);
    if (dropLastCall && !g.auctionHistory.empty()) g.auctionHistory.pop_back();
    g.hintRequestedB = 0;
    g.callEntryState = 0;
    if (g.logicErrorFlag) return AuctionHint::LogicError;
    if (g.penaltyCardState < 0 && g.callBidder == ' ' && allPassed) return AuctionHint::PassedOut;
    if (g.penaltyCardState == 0 && g.auctionOverFlag) return AuctionHint::AuctionOver;
    return AuctionHint::GoesOn;
}

// ---- Menu items of one command -----------------------------------------------------------

void enablePlayPreviousBoard(bool enabled) {
    setMenuItemEnabled(menu_title::kPlayPreviousBoard, enabled);
    setMenuItemEnabled(menu_title::kPlayReviewPreviousBoard, enabled);
}

void enablePrintPreviousBoard(bool enabled) {
    setMenuItemEnabled(menu_title::kPrintReviewPreviousBoard, enabled);
    setMenuItemEnabled(menu_title::kPrintPreviousBoard, enabled);
}

// ---- Deal-level commands --------------------------------------------------------------------

void clearForNewRubber() {
    AGlobal& g = sharedGlobal();
    forgetKeptRubber();
    resetRubber();
    clearSeatSuitPlayTable();
    clearCurrentTrick();
    clearHonourPointsPlayed();
    g.trickPosition = 1;
    resetCallEntryState();
    g.rubberStartedMark = 1;
    g.scoreResetFlag = 0;
    clearScoreRows();
    g.scoreEntriesNs.clear();
    g.scoreEntriesEw.clear();
    g.rubberScoreUi[1] = 0;
    g.rubberScoreUi[2] = 0;
    g.redoCount = 0;
    enablePlayPreviousBoard(true);
    enablePrintPreviousBoard(true);
    g.nsVulnerable = 0;
    g.ewVulnerable = 0;
}

bool startReplayOfCards() {
    AGlobal& g = sharedGlobal();
    clearPlayedCardsTable();
    clearCurrentTrick();
    resetForReplay();
    clearPendingCard();
    g.trickPosition = 1;
    clearTrickHistory();
    g.allowNewHand = 0;
    g.lastTrickWinner.seat = 0;
    resetTrickCounters();
    g.hintRequested = 0;
    // The same declarer, dummy and leader. The auction may be off the table by now (closing the
    // score sheet clears it), and the side's records miss the user's calls, so the declarer found
    // when the auction ended stands rather than being found again.
    const bool declarerFound = g.callBidder != kUnset && inSeatRange(g.contractDeclarer);
    if (declarerFound) g.replayMode = 1;
    startPlayPhase();
    // North's contract: the user plays both hands and has no hint, as at the first play.
    if (declarerFound && g.contractDeclarer == kNorth) {
        setMenuItemEnabled(menu_title::kHint, false);
    }
    const bool logicError = g.logicErrorFlag != 0;
    g.replayMode = 1;
    g.logicErrorFlag = 0;
    setMenuItemEnabled(menu_title::kUndo, false);
    setMenuItemEnabled(menu_title::kLastTrick, false);
    setMenuItemEnabled(menu_title::kRebidHand, true);
    // The table starts from the opening leader that the start of play made the cursor seat,
    // not from the seat that played the last card before, and no trick waits to be cleared.
    g.nextSeatUi = 0;
    g.cardViewFlag = 0;
    return logicError;
}

void endReplayOfCards() {
    sharedGlobal().replayMode = 0;
}

bool restorePreviousBoardForPlay() {
    AGlobal& g = sharedGlobal();
    if (g.reviewUiFlag) {
        enablePlayPreviousBoard(false);
        return false;
    }
    // The rubber in progress waits while the previous board is played without scoring.
    keepRubberAside();
    g.dealerSeat = g.replayBoardDealer;
    g.ewVulnerable = g.replayBoardVulnerable[1];
    g.nsVulnerable = g.replayBoardVulnerable[2];
    g.reviewUiFlag = 1;
    g.noScoreMode = 1;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.handInProgress = 1;
    g.auctionStartedByUser = 0;
    g.newDealReady = 1;
    restorePreviousBoard();
    return true;
}

void exchangeSidesForReverse() {
    AGlobal& g = sharedGlobal();
    if ((g.nsVulnerable != 0) == (g.ewVulnerable != 0)) return;
    std::swap(g.nsVulnerable, g.ewVulnerable);
    std::swap(g.scoreRows[1][kTotalColumn], g.scoreRows[4][kTotalColumn]);
}

void setSavedPartScores(bool exchanged) {
    AGlobal& g = sharedGlobal();
    const std::size_t slot = static_cast<std::size_t>(std::clamp(g.savedHandFocus, 1, 6));
    const std::int32_t ns = g.savedPartScoreNs[slot];
    const std::int32_t ew = g.savedPartScoreEw[slot];
    g.scoreRows[1][kTotalColumn] = exchanged ? ew : ns;
    g.scoreRows[4][kTotalColumn] = exchanged ? ns : ew;
}

void redealForArrangement() {
    dealDeckIntoHands();
    sortAllHands();
    evaluateAllHands();
}

// ---- Windows that end a deal ----------------------------------------------------------------

void countRubberWon() {
    AGlobal& g = sharedGlobal();
    const std::int32_t ns = g.rubberScoreUi[1];
    const std::int32_t ew = g.rubberScoreUi[2];
    if (ns > 0 && ns > ew) {
        g.rubbersWonNs += 1;
    } else if (ew > 0 && ew > ns) {
        g.rubbersWonEw += 1;
    }
}

bool readyDealAfterScore() {
    AGlobal& g = sharedGlobal();
    if (g.noScoreMode) clearUnscoredBoard();
    readyNextDealFlags();
    g.scoreResetFlag = 0;
    g.scoreWindowFlag = 0;
    g.redoCount = 0;
    const bool rubberOver = g.rubberScoreUi[1] > 0 || g.rubberScoreUi[2] > 0;
    if (rubberOver) {
        g.auctionHistory.clear();
        setMenuItemEnabled(menu_title::kClaim, false);
        clearChicagoChart();
    }
    return rubberOver;
}

void closeScoreSheet() {
    AGlobal& g = sharedGlobal();
    g.auctionHistory.clear();
    clearChicagoChart();
    setMenuItemEnabled(menu_title::kUndo, false);
}

void readyDealAfterLogicError() {
    AGlobal& g = sharedGlobal();
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.handInProgress = 1;
    g.auctionStartedByUser = 0;
    // Under Chicago scoring the same deal of the set is dealt again.
    if (g.scoringMode) {
        g.chicagoState[kChicagoDealNumber] -= 1;
        g.chicagoState[kChicagoFirstDealer] = g.lastBidderSeat;
    }
}

void readyDealAfterPenaltyPile() {
    AGlobal& g = sharedGlobal();
    if (g.noScoreMode) clearUnscoredBoard();
    readyNextDealFlags();
    if (g.redoCount > 0) g.redoCount = 0;
}

void closePenaltyPileWindow() {
    AGlobal& g = sharedGlobal();
    g.auctionHistory.clear();
    setMenuItemEnabled(menu_title::kClaim, false);
    clearChicagoChart();
}

}  // namespace ui_logic
