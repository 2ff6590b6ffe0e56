#include "ui/logic/new_hand.h"

#include "engine/core/chicago.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/game/auction_loop.h"
#include "ui/logic/deal_rotation.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/kept_rubber.h"

namespace ui_logic {

namespace {

constexpr int kShufflePasses = 7;

constexpr const char* kOnAtDeal[] = {
    "Hint",           "Replay Saved Hand...", "Partner's Hand", "Opponents' Hands",
    "Reverse Hands",  "Flip Positions",       "Review Bids",    "Print/Review Current Board",
    "Save a Hand...", "New Rubber",           "Score",          "Current Score",
    "Review Tricks",  "Rebid Hand",
};
constexpr const char* kOffAtDeal[] = {
    "Claim...",        "Replay Cards", "Undo",
    "Current NS Hand", "Current EW Hand", "Last Trick", "Force Lead Card...",
};

}  // namespace

void clearNewHandFlags() {
    AGlobal& g = sharedGlobal();
    // A board played without scoring is left: the rubber it interrupted goes on.
    putKeptRubberBack();
    enablePlayPreviousBoard(true);
    g.newDealReady = 0;
    g.freshHandMark = 0;
    g.scoreResetFlag = 0;
    g.flipPositionsOn = 0;
    g.reverseFlipInProgress = 0;
    g.reverseHandsOn = 0;
    g.noScoreMode = 0;
    g.nextSeatUi = 0;
    g.auctionHistory.clear();
    g.redoCount = 0;
}

void setAsidePreviousBoard() {
    AGlobal& g = sharedGlobal();
    // No call entered, no lead forced.
    g.callEntryFlag = 0;
    g.forcedLeadCard.clear();
    // The finished board becomes the previous board.
    if (!g.noScoreMode) {
        savePreviousBoard();
        g.replayBoardVulnerable = g.printBoardVulnerable;
        g.replayBoardDealer = g.dealerSeat;
        g.stashedAuction = g.lastBoardAuction;
    }
    // The copy that the previous board's review and print show.
    if (!g.allowNewHand && !g.reviewWindowFlag && g.dealerSeat != 0) {
        g.printBoardDealer = g.dealerSeat;
        saveDealCopy();
    }
    // A deal that never reached its play keeps its auction as the last board's.
    if (g.penaltyCardState < 0) g.lastBoardAuction = g.auctionHistory;
    // The previous board can be played again.
    if (!g.noScoreMode && !isDealerLho() && !g.allowNewHand) {
        enablePlayPreviousBoard(true);
    }
    // The auction starts empty.
    g.auctionStartedByUser = 0;
    g.auctionHistory.clear();
}

void startGame() {
    AGlobal& g = sharedGlobal();
    // Nothing called, no misbid, the play not started, the table not held.
    g.computerCalledMark = 0;
    g.callEntryState = 0;
    g.penaltyCardState = -1;
    g.tableHoldFlags[1] = 0;
    g.tableHoldFlags[2] = 0;
    // The play's memory cleared.
    clearSeatSuitPlayTable();
    clearDeclarerControlledSuits();
    clearPlayedCardsTable();
    resetCallEntryState();
    clearHonourPointsPlayed();
    // A new deal has no trick yet: the last deal's tricks leave the trick review, which the
    // user may open during the auction.
    clearTrickHistory();
    g.trickPosition = 1;
    g.forcedLeadCard.assign(1, ' ');
    g.auctionOverFlag = 0;
    g.revokeUiFlag = 0;
    g.playingPenaltyCard = 0;
    setStartGameMenus();
    g.auctionStartedByUser = 0;
    g.callEntryFlag = 0;
    // The dealer, and under Chicago scoring the deal of the set and its vulnerability.
    setDealer();
    if (g.scoringMode) playChicagoDeal();
    // "New Rubber" was chosen: the rubber starts now.
    if (g.rubberStartedMark) {
        resetRubber();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.rubberStartedMark = 0;
        g.noScoreMode = 0;
    }
    // A new deck, unless the same cards are to be dealt again.
    if (!g.reverseHandsOn && !g.flipPositionsOn && !g.freshHandMark) buildOrderedDeck();
    // No call entered.
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
    g.userCallMark = ' ';
    g.doubleMark = 0;
    g.gameStartedMark = 0;
    g.firstDealOfGame = 0;
    g.logicErrorFlag = 0;
    g.misBidMark = 0;
    // A board played again starts its auction clean.
    if (g.noScoreMode) {
        resetForNewDeal();
        resetAuctionState();
        g.auctionOverByDealer = {};
    }
}

void setStartGameMenus() {
    AGlobal& g = sharedGlobal();
    for (const char* title : kOnAtDeal) g.menuEnabled[title] = true;
    for (const char* title : kOffAtDeal) g.menuEnabled[title] = false;
    // Under Chicago scoring the sets deal themselves: "New Hand" stays as it is.
    if (!g.scoringMode) g.menuEnabled["New Hand"] = true;
    enablePrintPreviousBoard(!g.allowNewHand);
    if (!g.allowNewHand) g.menuEnabled["Print Trick Review"] = true;
}

void shuffleAndDeal() {
    AGlobal& g = sharedGlobal();
    // Seven shuffles, except when the same cards are to be dealt again.
    if (!g.noScoreMode && !g.newDealReady && !g.reverseHandsOn && !g.flipPositionsOn) {
        for (int pass = 0; pass < kShufflePasses; ++pass) shuffleDeck();
    }
    // The per-deal resets.
    g.northDeclarerNoticeShown = 0;
    resetForNewDeal();
    resetAuctionState();
    // The deal.
    if (!g.noScoreMode && !g.newDealReady) {
        dealDeckIntoHands();
        sortAllHands();
    }
}

void finishDealSetUp() {
    AGlobal& g = sharedGlobal();
    g.handInProgress = 0;
    if (g.reviewUiFlag) {
        g.newDealReady = 0;
        g.reviewUiFlag = 0;
    }
    saveReviewBoard();
    clearSeatHandBlocks();
}

}  // namespace ui_logic
