// The table's two phases: the bidding view with the auction's prompt, and the play's table
// view.
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "ui/logic/call_entry.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/table_controllers.h"

namespace {

constexpr double kFirstPromptPause = 5.0;  // the bidding view is still fading in
constexpr double kPromptRetry = 1.0;       // the window is not key yet

}  // namespace

void MainWindowController::playHand() {
    AGlobal& g = sharedGlobal();
    // 1. The bidding view, and the prompt once it is in place.
    showBiddingView();
    const bool biddingViewShown = m_window && m_window->contentView() == m_biddingView;
    platform::RunLoop::main().cancel(m_pendingPrompt);
    m_pendingPrompt = platform::RunLoop::main().performAfter(
        biddingViewShown ? 0 : kFirstPromptPause, this, [this] { showEnterBidMessage(); });
    // 3. South deals: the auction starts empty.
    if (!g.auctionHistory.empty() && g.dealerSeat == kSouth) {
        g.auctionHistory.clear();
        if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    }
}

void MainWindowController::showEnterBidMessage() {
    AGlobal& g = sharedGlobal();
    // Four passes have ended the deal: no call is asked for, so the line is emptied (the
    // pass-out sheet says what comes next).
    if (ui_logic::allPositionsPassed()) {
        platform::RunLoop::main().cancel(m_pendingPrompt);
        setBiddingMessage(QString());
        return;
    }
    // 1. The prompt waits for the window to be the key window.
    if (!m_window || !m_window->isActiveWindow()) {
        m_pendingPrompt = platform::RunLoop::main().performAfter(kPromptRetry, this,
                                                                 [this] { showEnterBidMessage(); });
        return;
    }
    // 2. Step by step, a computer seat calls next when the user presses Enter.
    if (!g.optFastPlay && g.nextBidderLetter != ' ' && g.nextBidderLetter != 'E') {
        setBiddingMessage(QStringLiteral("Select Enter or Return to Continue."));
        return;
    }
    // 3. The user's turn.
    setBiddingMessage(QStringLiteral("Enter your bid - - - - - You are %1.")
                          .arg(m_biddingHandController->positionAsWord()));
    // 4. A conventional call of the computer's is explained before the user bids; passes
    // from the dealer round to South explain nothing.
    const bool onlyPasses = !g.auctionHistory.empty() && ui_logic::onlyPassesFrom(0);
    if (g.dealerSeat != kSouth && m_bidButtonsController &&
        ui_logic::isCallAlertDueAfter(onlyPasses)) {
        m_bidButtonsController->PlayBidAlert();
    }
}

void MainWindowController::showBiddingView() {
    if (!m_window || !m_biddingView) return;
    if (!m_isFirstFullScreenDone) {
        // The first time the bidding view fades in over the start-up view, once.
        if (!m_firstSwapStarted) {
            m_firstSwapStarted = true;
            setContentView(m_window, m_biddingView, true);
        }
        if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    }
    if (m_isFirstFullScreenDone) setContentView(m_window, m_biddingView, false);
    platform::takeKeyboardFocus(m_window);
}

void MainWindowController::showGameView() {
    AGlobal& g = sharedGlobal();
    clearTrickHistory();
    if (m_gameViewController) {
        m_gameViewController->viewWillAppear(true);
        setContentView(m_window, m_gameViewController->tableView(), false);
    }
    platform::takeKeyboardFocus(m_window);
    g.menuEnabled["Claim..."] = true;
    if (m_gameViewController) m_gameViewController->flashGameMsg(true);
}

void MainWindowController::contentViewDidFinishAnimating() {
    m_isFirstFullScreenDone = true;
    // The table has appeared: the keys go to it.
    platform::takeKeyboardFocus(m_window);
    // The start-up view has served its turn.
    if (m_startupView && !m_startupView->parent()) m_startupView->deleteLater();
}
