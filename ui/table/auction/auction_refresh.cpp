// The auction's refresh after every call (the three grids, "Claim...", "Hint" and "Force Lead
// Card..."), and the end of a deal that all four seats passed.
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "ui/logic/call_entry.h"
#include "ui/logic/deal_commands.h"
#include "ui/logic/game_commands.h"
#include "ui/platform/application.h"
#include "ui/platform/modal.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

constexpr int kContinue = platform::kAlertFirstButton;
constexpr int kRebid = platform::kAlertSecondButton;
constexpr int kQuit = platform::kAlertThirdButton;

void refill(BidStatusView* view, int size, const QList<StyledString>& cells) {
    if (!view) return;
    view->setBidViewSize(size);
    view->setDataSource(cells);
    view->setNeedsDisplay();
}

}  // namespace

void BidButtonsController::populateBidStatusViewDataSource(bool animate) {
    (void)animate;
    refreshLargeBidViews();
    refreshSmallBidViews();
    enableClaimMenu(
        BiddingViewFormatter::formattBiddingVectorForViewSize(BiddingViewFormatter::kLargeGrid));
    ui_logic::refreshHintInAuction();
    // Four passes end the deal; one sheet asks what next.
    if (allPositionsPassed()) showPassOutSheet();
}

void BidButtonsController::refreshLargeBidViews() {
    sharedGlobal().menuEnabled["Force Lead Card..."] = false;
    refill(m_bidStatusView, BiddingViewFormatter::kLargeGrid,
           BiddingViewFormatter::formattBiddingVectorForViewSize(BiddingViewFormatter::kLargeGrid));
}

void BidButtonsController::refreshSmallBidViews() {
    const QList<StyledString> cells =
        BiddingViewFormatter::formattBiddingVectorForViewSize(BiddingViewFormatter::kSmallGrid);
    refill(m_reviewBoardBidStatusView, BiddingViewFormatter::kSmallGrid, cells);
    refill(m_reviewBidsBidStatusView, BiddingViewFormatter::kSmallGrid, cells);
}

// "Claim..." is possible once the auction has ended in a contract.
void BidButtonsController::enableClaimMenu(const QList<StyledString>& cells) {
    sharedGlobal().menuEnabled["Claim..."] = !cells.isEmpty() && ui_logic::claimPossibleInAuction();
}

bool BidButtonsController::allPositionsPassed() const {
    return ui_logic::allPositionsPassed();
}

// Four passes: a beep and the sheet, unless the sheet is up already.
void BidButtonsController::showPassOutSheet() {
    if (m_passOutSheetUp) return;
    platform::beep();
    allPositionsPassedAlert();
}

void BidButtonsController::allPositionsPassedAlert() {
    if (m_passOutSheetUp) return;
    m_passOutSheetUp = true;
    // The prompt under the table no longer applies: the main window empties it.
    emit enterBidMessageRequested();
    // The sheet stands over the whole auction: the field and the grids show every call.
    showAccumulator();
    refreshLargeBidViews();
    refreshSmallBidViews();
    std::unique_ptr<platform::Alert> alert = alertWithText(
        QStringLiteral("All positions have passed."), QStringLiteral("Continue"),
        QStringLiteral("Rebid"), QStringLiteral("Quit"),
        QStringLiteral("If you wish to proceed with a new game, please click 'Continue'."));
    alert->setAlertStyle(platform::Alert::Style::Warning);
    compatibleBeginSheetModalForWindow(std::move(alert), alertWindow(),
                                       [this](int returnCode) { alertDidEnd(returnCode); });
}

void BidButtonsController::alertDidEnd(int returnCode) {
    AGlobal& g = sharedGlobal();
    m_passOutSheetUp = false;

    // "Quit" leaves the deal as it stands: if the user cancels the exit window, the sheet
    // comes back over the same passed-out auction.
    if (returnCode == kQuit) {
        m_quitFromPassOut = true;
        platform::Application& application = platform::Application::shared();
        application.terminate();
        if (!application.isTerminationPending() && !application.hasTerminated()) {
            offerPassOutSheetAgain();
        }
        return;
    }
    g.auctionHistory.clear();

    if (returnCode == kRebid) {
        // The same deal is bid again.
        emit reDoRequested();
        g.auctionOverByDealer = {};
        g.scoreShownFlags[1] = 1;
        emit rebidHandRequested();
        return;
    }
    if (returnCode != kContinue) return;

    // A new deal. A board played again leaves no score behind.
    if (g.noScoreMode) {
        ui_logic::clearUnscoredBoard();
        clearHonourPointsPlayed();
    }
    ui_logic::readyDealAfterPassOut();
    emit newHandRequested();
}

// The exit window was cancelled after "Quit" on the pass-out sheet: once the modal windows
// are down, the sheet asks again.
void BidButtonsController::offerPassOutSheetAgain() {
    if (!m_quitFromPassOut) return;
    m_quitFromPassOut = false;
    platform::RunLoop::main().performAfter(0, this, [this] {
        if (allPositionsPassed()) allPositionsPassedAlert();
    });
}

void BidButtonsController::invisibleGameViewButtonAction() {
    emit reverseFlipRequested();
}
