// A new hand: the deal flags, the dealer and the vulnerability, the deck, the shuffle and the
// deal, and the computer's first calls when the dealer is not South.
#include "engine/core/auction_loop.h"
#include "engine/core/chicago.h"
#include "engine/core/conventions.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/valuation.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/main_window/table_controllers.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/cards/hand_view.h"

namespace {

constexpr int kShufflePasses = 7;
constexpr double kPauseWhileBiddingViewSlidesIn = 3.0;

// The next seat clockwise: North, East, South, West, North.
int nextSeatClockwise(int seat) {
    return seat >= kWest || seat < kNorth ? kNorth : seat + 1;
}

// The menu items a new deal turns on and off.
constexpr const char* kOnAtDeal[] = {
    "Hint",           "Replay Saved Hand...", "Partner's Hand", "Opponents' Hands",
    "Reverse Hands",  "Flip Positions",       "Review Bids",    "Print/Review Current Board",
    "Save a Hand...", "New Rubber",           "Score",          "Current Score",
    "Review Tricks",  "Rebid Hand",
};
constexpr const char* kOffAtDeal[] = {
    "Claim...",        "Replay Cards",    "Print Previous Board", "Undo",
    "Current NS Hand", "Current EW Hand", "Last Trick",           "Force Lead Card...",
};

}  // namespace

void MainWindowController::newHandAction() {
    AGlobal& g = sharedGlobal();
    // 1. and 2. A fresh deal: no rebid, no replay, hands neither reversed nor flipped.
    g.menuEnabled["Play Previous Board"] = true;
    g.newDealReady = 0;
    g.freshHandMark = 0;
    g.scoreResetFlag = 0;
    g.flipPositionsOn = 0;
    g.reverseFlipInProgress = 0;
    g.reverseHandsOn = 0;
    g.noScoreMode = 0;
    g.nextSeatUi = 0;
    // 3. No auction yet.
    g.auctionHistory.clear();
    g.redoCount = 0;
    // 4. and 5. The deal follows once the bidding view is in place; one deal is pending at most.
    showBiddingView();
    if (!platform::RunLoop::main().isPending(m_pendingNewHand)) {
        const bool biddingViewShown = m_window && m_window->contentView() == m_biddingView;
        m_pendingNewHand = platform::RunLoop::main().performAfter(
            biddingViewShown ? 0 : kPauseWhileBiddingViewSlidesIn, this, [this] { playNewHand(); });
    }
}

void MainWindowController::playNewHand() {
    AGlobal& g = sharedGlobal();
    // 1. No call entered, no lead forced.
    g.callEntryFlag = 0;
    g.forcedLeadCard.clear();
    // 2. The finished board becomes the previous board.
    if (!g.noScoreMode) {
        savePreviousBoard();
        g.replayBoardVulnerable = g.printBoardVulnerable;
        g.replayBoardDealer = g.dealerSeat;
        g.stashedAuction = g.lastBoardAuction;
    }
    // 3. The copy that the previous board's review and print show.
    if (!g.allowNewHand && !g.reviewWindowFlag && g.dealerSeat != 0) {
        g.printBoardDealer = g.dealerSeat;
        saveDealCopy();
    }
    // 4. A deal that never reached its play keeps its auction as the last board's.
    if (g.penaltyCardState < 0) g.lastBoardAuction = g.auctionHistory;
    // 5. The previous board can be played again.
    if (!g.noScoreMode && !isDealerLho() && !g.allowNewHand) {
        g.menuEnabled["Play Previous Board"] = true;
    }
    // 6. The grid shows the empty auction.
    g.auctionStartedByUser = 0;
    g.auctionHistory.clear();
    if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    // 7. The deal's flags, menus, dealer and deck.
    startGame();
    // 8. A board played again is not scored: the rubber starts clean.
    if (g.noScoreMode) {
        resetRubber();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        clearSeatSuitPlayTable();
        clearCurrentTrick();
        g.trickPosition = 1;
        resetCallEntryState();
        clearHonourPointsPlayed();
    }
    // 9. and 10.
    g.auctionOverByDealer = {};
    if (!g.newDealReady) g.redoCount = 0;
    g.reviewUiFlag = g.noScoreMode;
    // 11. Slam conventions suspended by the last auction are switched back.
    if (g.conventionsSaved) {
        gerberChangeBack();
        restoreConventionSwitches();
    }
    // 12. Seven shuffles, except when the same cards are to be dealt again.
    if (!g.noScoreMode && !g.newDealReady && !g.reverseHandsOn && !g.flipPositionsOn) {
        for (int pass = 0; pass < kShufflePasses; ++pass) shuffleDeck();
    }
    // 13. The per-deal resets.
    g.northDeclarerNoticeShown = 0;
    resetForNewDeal();
    resetAuctionState();
    // 14. The deal.
    if (!g.noScoreMode && !g.newDealReady) {
        dealDeckIntoHands();
        sortAllHands();
    }
    // 15. The dealer mark stands beside South's hand whenever South deals.
    if (m_biddingView) {
        m_biddingView->biddingHandPositionLetterDealer->setVisible(g.dealerSeat == kSouth);
    }
    // 16. The vulnerability marks and the hands' values.
    updateVulnerability();
    evaluateAllHands();
    // 17. South's high-card points.
    if (m_biddingView) {
        HCPCtView* points = m_biddingView->HCPView;
        if (platform::UserDefaults::standard().boolForKey(QStringLiteral("TWShowHCPs"))) {
            points->setStringValue(QString::number(g.seatHcp[kSouth]));
            points->show();
        } else {
            points->hide();
        }
    }
    // 18. The computer seats call from the dealer until South's turn, and the grid shows their
    // calls.
    if (g.dealerSeat != kSouth) {
        runComputerBids();
        if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    }
    // 19. The auction's prompt, and South's new cards.
    playHand();
    if (m_biddingView) m_biddingView->biddingHandView->setNeedsLayout();
    // 20. The deal is set up.
    g.handInProgress = 0;
    if (g.reviewUiFlag) {
        g.newDealReady = 0;
        g.reviewUiFlag = 0;
    }
    // 21. The board as dealt, for the review of the current board.
    saveReviewBoard();
    clearSeatHandBlocks();
    // 22.
    refreshGameBoard();
    g.trickPosition = 1;
}

void MainWindowController::startGame() {
    AGlobal& g = sharedGlobal();
    // 1. Nothing called, no misbid, the play not started, the table not held.
    g.computerCalledMark = 0;
    g.callEntryState = 0;
    g.penaltyCardState = -1;
    g.tableHoldFlags[1] = 0;
    g.tableHoldFlags[2] = 0;
    // 2. The play's memory cleared.
    clearSeatSuitPlayTable();
    clearDeclarerControlledSuits();
    clearPlayedCardsTable();
    resetCallEntryState();
    clearHonourPointsPlayed();
    g.trickPosition = 1;
    g.forcedLeadCard = " ";
    g.auctionOverFlag = 0;
    g.revokeUiFlag = 0;
    g.playingPenaltyCard = 0;
    // 3. The menus of a new deal.
    setStartGameMenus();
    // 4.
    g.auctionStartedByUser = 0;
    g.callEntryFlag = 0;
    // 5. and 6. The dealer, and under Chicago scoring the deal of the set and its vulnerability.
    setDealer();
    if (g.scoringMode) playChicagoDeal();
    // 7. "New Rubber" was chosen: the rubber starts now.
    if (g.rubberStartedMark) {
        resetRubber();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.rubberStartedMark = 0;
        g.noScoreMode = 0;
    }
    // 8. A new deck, unless the same cards are to be dealt again.
    if (!g.reverseHandsOn && !g.flipPositionsOn && !g.freshHandMark) buildOrderedDeck();
    // 9. No call entered.
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
    g.userCallMark = ' ';
    g.doubleMark = 0;
    g.gameStartedMark = 0;
    g.firstDealOfGame = 0;
    g.logicErrorFlag = 0;
    g.misBidMark = 0;
    // 10. A board played again starts its auction clean.
    if (g.noScoreMode) {
        resetForNewDeal();
        resetAuctionState();
        g.auctionOverByDealer = {};
    }
}

void MainWindowController::setStartGameMenus() {
    AGlobal& g = sharedGlobal();
    for (const char* title : kOnAtDeal) g.menuEnabled[title] = true;
    for (const char* title : kOffAtDeal) g.menuEnabled[title] = false;
    // Under Chicago scoring the sets deal themselves: "New Hand" stays as it is.
    if (!g.scoringMode) g.menuEnabled["New Hand"] = true;
    g.menuEnabled["Print/Review Previous Board"] = !g.allowNewHand;
    if (!g.allowNewHand) g.menuEnabled["Print Trick Review"] = true;
}

// The dealer: South for the first deal of a run, then the next seat clockwise, except when
// the same deal is bid again or a passed-out deal is dealt anew.
void MainWindowController::setDealer() {
    AGlobal& g = sharedGlobal();
    if (g.allowNewHand && !g.noScoreMode) {
        g.dealerSeat = kSouth;
        if (g.scoringMode) {
            g.chicagoState[kChicagoDealNumber] = 0;
            g.chicagoState[kChicagoFirstDealer] = kSouth;
            g.chicagoState[kChicagoCarryNs] = 0;
            g.chicagoState[kChicagoCarryEw] = 0;
            clearChicagoChart();
        }
    } else {
        const bool keepDealer = g.newDealReady || (g.scoreShownFlags[1] && !g.handInProgress) ||
                                g.scoreShownFlags[2] || g.noScoreMode;
        if (!keepDealer) {
            if (g.dealerSeat >= 5) {
                g.dealerSeat = kNorth;
            } else if (!g.scoringMode) {
                g.dealerSeat = nextSeatClockwise(g.dealerSeat);
            }
        }
    }
    g.lastBidderSeat = g.dealerSeat;
}

// Chicago scoring: sets of four deals; each new set starts with the seat after the previous
// set's first dealer; the deal number sets the vulnerability.
void MainWindowController::playChicagoDeal() {
    AGlobal& g = sharedGlobal();
    std::int32_t& deal = g.chicagoState[kChicagoDealNumber];
    if (deal <= 5 && !g.scoreShownFlags[2] && !g.newDealReady && !g.noScoreMode) {
        deal += 1;
        if (!g.allowNewHand) {
            g.dealerSeat = nextSeatClockwise(g.dealerSeat);
            g.lastBidderSeat = g.dealerSeat;
        }
    }
    if (deal >= 5) {
        std::int32_t& firstDealer = g.chicagoState[kChicagoFirstDealer];
        deal = 1;
        firstDealer = firstDealer >= kWest ? kNorth : firstDealer + 1;
        g.dealerSeat = firstDealer;
        g.lastBidderSeat = firstDealer;
        g.chicagoState[kChicagoCarryNs] = 0;
        g.chicagoState[kChicagoCarryEw] = 0;
    }
    setChicagoVulnerability();
}

void MainWindowController::gerberChangeBack() {
    if (m_prefsWindowController) {
        QMetaObject::invokeMethod(m_prefsWindowController, "doGerberChangeBackSetPrefEnabled",
                                  Qt::DirectConnection);
    }
}
