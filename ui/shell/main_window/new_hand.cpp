// A new hand: the deal flags, the dealer and the vulnerability, the deck, the shuffle and the
// deal, and the computer's first calls when the dealer is not South.
#include <QAction>

#include "ui/logic/new_hand.h"
#include "engine/game/auction_loop.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/valuation.h"
#include "ui/logic/deal_rotation.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/table_controllers.h"

namespace {

constexpr double kPauseWhileBiddingViewSlidesIn = 3.0;

}  // namespace

void MainWindowController::newHandAction() {
    // 1. to 3. A fresh deal: no rebid, no replay, hands neither reversed nor flipped; no auction.
    ui_logic::clearNewHandFlags();
    if (m_reversePositionsMenuItem) m_reversePositionsMenuItem->setChecked(false);
    if (m_flipPositionsMenuItem) m_flipPositionsMenuItem->setChecked(false);
    m_revFlipF = false;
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
    // The last deal's trick review goes with it.
    closeReviewTricksWindow();
    // 1. to 6. The finished board becomes the previous board; the grid shows the empty auction.
    ui_logic::setAsidePreviousBoard();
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
    if (conventionSwitchesSuspended()) {
        gerberChangeBack();
        restoreConventionSwitches();
    }
    // 12. to 14. The shuffle (unless the same cards are dealt again), the resets, the deal.
    ui_logic::shuffleAndDeal();
    // 15. The dealer mark stands beside South's hand whenever South deals.
    showSouthDealerMark();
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
    // 20. and 21. The deal is set up; the board as dealt is kept for its review.
    ui_logic::finishDealSetUp();
    // 22.
    refreshGameBoard();
    g.trickPosition = 1;
}

// South's seat letter is underlined and the Dealer label shown exactly when South deals: both
// follow each deal, so a saved hand dealt by South leaves no mark on the deals after it.
void MainWindowController::showSouthDealerMark() {
    if (!m_biddingView) return;
    const bool southDeals = sharedGlobal().dealerSeat == kSouth;
    setUnderlined(m_biddingView->biddingHandPositionLetterView, southDeals);
    m_biddingView->biddingHandPositionLetterDealer->setVisible(southDeals);
}

void MainWindowController::startGame() {
    ui_logic::startGame();
}

void MainWindowController::setStartGameMenus() {
    ui_logic::setStartGameMenus();
}

void MainWindowController::setDealer() {
    ui_logic::setDealer();
}

void MainWindowController::playChicagoDeal() {
    ui_logic::playChicagoDeal();
}

void MainWindowController::gerberChangeBack() {
    if (m_prefsWindowController) {
        QMetaObject::invokeMethod(m_prefsWindowController, "doGerberChangeBackSetPrefEnabled",
                                  Qt::DirectConnection);
    }
}
