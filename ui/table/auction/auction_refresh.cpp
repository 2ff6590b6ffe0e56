// The auction's refresh after every call (the three grids, "Claim..." and "Force Lead Card..."),
// and the end of a deal that all four seats passed.
#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "ui/logic/deal_commands.h"
#include "ui/platform/application.h"
#include "ui/platform/modal.h"
#include "ui/platform/sound.h"
#include "ui/shell/app/window_utilities.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

AGlobal& rec() {
    return sharedGlobal();
}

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
    // Four passes end the deal; one sheet asks what next.
    if (allPositionsPassed() && !m_passOutSheetUp) {
        platform::beep();
        allPositionsPassedAlert();
    }
}

void BidButtonsController::refreshLargeBidViews() {
    rec().menuEnabled["Force Lead Card..."] = false;
    refill(m_bidStatusView, BiddingViewFormatter::kLargeGrid,
           BiddingViewFormatter::formattBiddingVectorForViewSize(BiddingViewFormatter::kLargeGrid));
}

void BidButtonsController::refreshSmallBidViews() {
    const QList<StyledString> cells =
        BiddingViewFormatter::formattBiddingVectorForViewSize(BiddingViewFormatter::kSmallGrid);
    refill(m_reviewBoardBidStatusView, BiddingViewFormatter::kSmallGrid, cells);
    refill(m_reviewBidsBidStatusView, BiddingViewFormatter::kSmallGrid, cells);
}

// "Claim..." is possible once a bid has been made or four calls stand.
void BidButtonsController::enableClaimMenu(const QList<StyledString>& cells) {
    const std::vector<CallString>& auction = rec().auctionHistory;
    const bool anyBid = std::any_of(auction.begin(), auction.end(),
                                    [](const CallString& call) { return call != "P"; });
    const bool enabled = !cells.isEmpty() && (anyBid || auction.size() >= 4);
    rec().menuEnabled["Claim..."] = enabled;
}

bool BidButtonsController::allPositionsPassed() const {
    const std::vector<CallString>& auction = rec().auctionHistory;
    return auction.size() >= 4 && std::all_of(auction.begin(), auction.begin() + 4,
                                              [](const CallString& call) { return call == "P"; });
}

void BidButtonsController::allPositionsPassedAlert() {
    if (m_passOutSheetUp) return;
    m_passOutSheetUp = true;
    std::unique_ptr<platform::Alert> alert = alertWithText(
        QStringLiteral("All positions have passed."), QStringLiteral("Continue"),
        QStringLiteral("Rebid"), QStringLiteral("Quit"),
        QStringLiteral("If you wish to proceed with a new game, please click 'Continue'."));
    alert->setAlertStyle(platform::Alert::Style::Warning);
    compatibleBeginSheetModalForWindow(std::move(alert), alertWindow(),
                                       [this](int returnCode) { alertDidEnd(returnCode); });
}

void BidButtonsController::alertDidEnd(int returnCode) {
    AGlobal& g = rec();
    m_passOutSheetUp = false;
    g.auctionHistory.clear();

    if (returnCode == kQuit) {
        platform::Application::shared().terminate();
        return;
    }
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
    const bool replayedBoard = g.noScoreMode != 0;
    if (replayedBoard) {
        resetRubber();
        clearSeatSuitPlayTable();
        clearCurrentTrick();
        resetCallEntryState();
        clearHonourPointsPlayed();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
    }
    ui_logic::readyDealAfterPassOut();
    emit newHandRequested();
}

void BidButtonsController::invisibleGameViewButtonAction() {
    emit reverseFlipRequested();
}
