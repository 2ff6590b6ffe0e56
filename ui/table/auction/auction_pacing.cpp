// The auction's pacing: what follows "Enter" with a call, "Enter" while the computer seats
// are calling step by step, a complete call under Quick Bid, and the showing of the entry.
#include "engine/core/auction_loop.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/start_of_play.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

AGlobal& rec() {
    return sharedGlobal();
}

// The complete call stays in the field this long under Quick Bid.
constexpr double kQuickBidShowSeconds = 0.5;
// The table view follows the end of the auction after this pause.
constexpr double kGameViewPause = 0.2;

bool alertDue() {
    return !rec().optStopConvAlerts && isBidPromptBlocked();
}

}  // namespace

void BidButtonsController::showTextFieldLater() {
    platform::RunLoop::main().performAfter(kQuickBidShowSeconds, this,
                                           [this] { showAccumulator(); });
}

void BidButtonsController::showGameViewLater() {
    // One table view is enough, however many presses follow the end of the auction.
    if (platform::RunLoop::main().isPending(m_pendingGameView)) return;
    m_pendingGameView = platform::RunLoop::main().performAfter(
        kGameViewPause, this, [this] { emit gameViewRequested(); });
}

// "Enter" with a call typed, or at South's turn: the call is executed.
void BidButtonsController::pressEnterWithCall(const QString& title) {
    AGlobal& g = rec();
    executeGameBid();
    if (m_refused) return;
    if (m_pendingMisbidAlert) {
        MisBidAlert();
        return;
    }
    // Four passes end the deal.
    if (allPositionsPassed()) {
        platform::beep();
        allPositionsPassedAlert();
        return;
    }
    if (g.callBidder == 'S' && alertDue()) PlayBidAlert();
    recordFinalContract();
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;

    // Step by step: the prompt for the next press.
    if (!g.optFastPlay) {
        if (g.nextBidderLetter != 'S' && g.nextBidderLetter != 'N' && !g.eastIsActing) {
            emit enterBidMessageRequested();
        }
        if ((g.nextBidderLetter == 'S' && g.eastIsActing) ||
            (g.dealerSeat == kNorth && g.nextBidderLetter == 'N')) {
            g.nextBidderLetter = 'W';
            emit enterBidMessageRequested();
            g.westCallMade = 1;
            g.eastIsActing = 0;
        }
    }
    showEntry(title);
}

// "Enter" with nothing typed while the computer seats call step by step: one of them calls.
void BidButtonsController::pressEnterForComputer() {
    AGlobal& g = rec();
    // Right after East's call it is South's turn (unless East dealt).
    if (g.eastIsActing && !g.auctionOverFlag && g.dealerSeat != kEast) {
        doErr();
        return;
    }

    runComputerCalls();
    populateBidStatusViewDataSource(false);

    // The prompt for the next press.
    const bool overAfterNorth = g.auctionOverFlag && g.nextBidderLetter == 'N';
    if (!g.hintRequested && g.nextBidderLetter != 'S' && g.eastIsActing && !overAfterNorth) {
        emit enterBidMessageRequested();
    } else if (g.nextBidderLetter == 'S' && g.eastIsActing && !g.auctionOverFlag &&
               g.dealerSeat == kWest) {
        g.nextBidderLetter = 'S';
        emit enterBidMessageRequested();
        g.nextBidderLetter = 'W';
    } else if (!g.hintRequested && g.nextBidderLetter != 'S' && !overAfterNorth) {
        emit enterBidMessageRequested();
    }

    m_bidAccumulator.clear();
    if (g.auctionOverFlag) {
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
        if (g.westPassCount > 0 && g.eastPassCount > 0 && g.southPassCount > 0 &&
            g.northPassCount == 0 && g.callBidder == 'W') {
            g.auctionHistory.pop_back();
            populateBidStatusViewDataSource(false);
            g.hintRequested = 1;
        } else if (g.westPassCount == 0 && g.eastPassCount > 0 && g.southPassCount > 0 &&
                   g.northPassCount > 0 && g.eastIsActing) {
            populateBidStatusViewDataSource(false);
        }
        showGameViewLater();
        g.newDealReady = 0;
    }
    if (g.hintRequested && g.nextBidderLetter == 'E') emit enterBidMessageRequested();
}

// Quick Bid: a complete call is executed at once. False when the press was refused.
bool BidButtonsController::quickBidStep() {
    AGlobal& g = rec();
    if (isLevelChar(g.userCallLevel) && isStrainChar(g.userCallStrain)) {
        executeGameBid();
        if (m_refused) return false;
        if (alertDue()) PlayBidAlert();
    } else if (isLevelChar(g.userCallLevel)) {
        g.userCallStrain = ' ';
    } else if (g.userCallStrain != 'p') {
        doErr();
        return false;
    }
    return true;
}

// The call as it stands in the field; under Quick Bid a complete call is cleared 0.5 s later.
void BidButtonsController::showEntry(const QString& title) {
    AGlobal& g = rec();
    showAccumulator();
    if (g.optQuickBid && ((isLevelChar(g.userCallLevel) && isStrainChar(g.userCallStrain)) ||
                          g.userCallStrain == 'p')) {
        m_bidAccumulator.clear();
        showTextFieldLater();
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
    }
    if (g.optQuickBid || title == kEnterTitle) {
        populateBidStatusViewDataSource(false);
        if (g.callBidder != 'S' && alertDue()) PlayBidAlert();
    }
    if (g.auctionOverFlag) {
        showGameViewLater();
        g.newDealReady = 0;
    }
}
