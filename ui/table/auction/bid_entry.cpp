// Bid entry: one press of a bidding-box button builds the call, and "Enter" (or the button
// that completes a call under Quick Bid) checks it and records it for South.
#include <QAbstractButton>

#include <utility>

#include "engine/core/auction_loop.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/start_of_play.h"
#include "engine/core/user_bid.h"
#include "engine/core/user_double.h"
#include "engine/core/valuation.h"
#include "ui/platform/sound.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

AGlobal& rec() {
    return sharedGlobal();
}

// The strain letter of a suit button's symbol, or 0 for any other title.
char suitLetterForTitle(const QString& title) {
    if (title.size() != 1) return 0;
    switch (title.at(0).unicode()) {
        case 0x2660:
            return 's';
        case 0x2665:
            return 'h';
        case 0x2663:
            return 'c';
        case 0x2666:
            return 'd';
        default:
            return 0;
    }
}

bool isSuitLetter(char strain) {
    return strain == 'c' || strain == 'd' || strain == 'h' || strain == 's';
}

// The bid a new bid must outrank: the last bid of the auction (the record's contract so far
// does not yet follow the user's own bids), else the contract so far.
std::pair<char, char> contractSoFar() {
    const AGlobal& g = rec();
    for (auto call = g.auctionHistory.rbegin(); call != g.auctionHistory.rend(); ++call) {
        if (call->size() == 2 && isLevelChar((*call)[0])) return {(*call)[0], (*call)[1]};
    }
    return {g.contractCall[kCallLevel], g.contractCall[kCallStrain]};
}

}  // namespace

void BidButtonsController::runComputerCalls() {
    if (m_computerBids) {
        m_computerBids();
    } else {
        runComputerBids();
    }
}

bool BidButtonsController::isSouthsTurn() const {
    const AGlobal& g = rec();
    if (g.optFastPlay) return true;
    return g.nextBidderLetter == ' ' || g.nextBidderLetter == 'S' ||
           (g.nextBidderLetter == 'E' && g.eastIsActing);
}

void BidButtonsController::bidButtonAction(QAbstractButton* sender) {
    if (!sender) return;
    AGlobal& g = rec();
    const QString title = sender->text();
    const bool enter = title == kEnterTitle;

    // 1. Chicago scoring was just chosen: this press deals the first hand of the set.
    if (g.newHandOnNextBidClick) {
        g.newHandOnNextBidClick = 0;
        emit newHandRequested();
        return;
    }

    // 2. No undo during the auction; a logic error is reported before anything else.
    g.menuEnabled["Undo"] = false;
    if (g.logicErrorFlag) {
        emit logicErrorWindowRequested();
        g.logicErrorFlag = 0;
        return;
    }

    // 3. The hint is offered when the computer bids on, or at South's turn.
    g.menuEnabled["Hint"] = g.optFastPlay || g.actingLetter == 'S';

    // Once the auction is over no call is taken: the table view follows.
    if (g.auctionOverFlag) {
        resetBidButtonController();
        showGameViewLater();
        g.newDealReady = 0;
        return;
    }

    // 4. A press after a finished entry starts a new call.
    const bool levelAwaitingStrain = isLevelChar(g.userCallLevel) && g.userCallStrain == ' ';
    bool newCallStarted = false;
    if (!g.hintRequested && !g.optFastPlay && g.dealerSeat != kEast && !levelAwaitingStrain &&
        !enter && g.nextBidderLetter != 'E' && g.userCallLevel == ' ' && title != kDoubleTitle) {
        clearCall();
        newCallStarted = true;
    }

    // 5. A hint has made South's call after West: the prompt says what to press.
    if (!newCallStarted && !g.optFastPlay && !enter && g.nextBidderLetter == 'W' &&
        g.hintRequested && !isLevelChar(g.userCallLevel) && !isStrainChar(g.userCallStrain)) {
        emit enterBidMessageRequested();
        return;
    }

    // 6. Every press: South's mark on the call; South acts when the call can be South's.
    m_refused = false;
    g.userCallMark = 'S';
    m_pendingMisbidAlert = false;
    g.computerCalledMark = 0;
    if (g.optFastPlay || g.nextBidderLetter == 'S' || g.dealerSeat == kEast) {
        actAsSouth();
        loadHandForEvaluation();
    } else {
        g.lastPasserLetter = ' ';
    }
    // A conventional call still unexplained is explained first.
    if (!g.optStopConvAlerts && isBidPromptBlocked()) PlayBidAlert();

    // 7. By the button.
    const char suit = suitLetterForTitle(title);
    if (title == kClearTitle) {
        resetBidButtonController();
        return;
    }
    if (suit != 0) {
        // A suit names the strain of the level typed.
        if (g.userCallLevel == ' ') {
            doErr();
            return;
        }
        g.userCallStrain = suit;
        m_bidAccumulator += QChar::fromLatin1(static_cast<char>(suit - 'a' + 'A'));
    } else if (title == kDoubleTitle) {
        pressDouble();
        return;
    } else if (title == kPassTitle) {
        // A pass, at most once, and not after a level under Fast Play.
        if ((g.optFastPlay && g.userCallLevel != ' ') || g.userCallStrain == 'p') {
            doErr();
            return;
        }
        g.userCallStrain = 'p';
        g.bidButtonsUsedMark = 1;
        if (g.bidderSeat == kSouth && ourStage() == 0) markPassedHand();
        if (g.userCallPending) {
            g.callLevel = g.contractCall[kCallLevel];
            g.callStrain = g.contractCall[kCallStrain];
            g.callBidder = g.contractCall[kCallLetter];
        }
        m_bidAccumulator += QStringLiteral("P");
        if (g.optQuickBid) {
            recordPass();
            countPassForLho();
            executeGameBid();
            if (m_refused) return;
            showTextFieldLater();
        }
    } else if (title == kNotrumpTitle) {
        g.userCallStrain = 't';
        if (g.userCallLevel == ' ') {
            doErr();
            return;
        }
        m_bidAccumulator += QStringLiteral("NT");
    } else {
        // A level, or "Enter". A second level only while the computer is calling, step by step.
        if (!enter && g.userCallLevel != ' ' && (g.optFastPlay || g.actingLetter == 'S')) {
            doErr();
            return;
        }
        m_bidAccumulator += title;
        // A call entered out of turn: refused, and the press lets the computer call instead.
        const bool callTyped =
            (g.userCallStrain != ' ' && g.userCallLevel != ' ') || g.userCallStrain == 'p';
        bool outOfTurn = false;
        if (!g.optFastPlay && enter && callTyped && g.nextBidderLetter != ' ' &&
            g.nextBidderLetter != 'S' && !(g.nextBidderLetter == 'E' && g.eastIsActing)) {
            doErr2();
            outOfTurn = true;
        }
        if (!outOfTurn) {
            // South's turn (or South's deal, before any call) needs a call.
            const bool southToCall = g.nextBidderLetter == 'S' || g.nextBidderLetter == ' ';
            if (!g.optFastPlay && enter && southToCall && !isLevelChar(g.userCallLevel) &&
                g.userCallStrain == ' ') {
                doErr();
                return;
            }
            if (g.hintRequested && !g.optFastPlay && g.nextBidderLetter != 'N' &&
                g.nextBidderLetter != 'S') {
                emit enterBidMessageRequested();
            }
            g.userCallLevel = m_bidAccumulator.at(0).toLatin1();
        }
    }

    // 8. A call is at most two characters, three for a notrump bid.
    if (!enter && m_bidAccumulator.size() >= 3 &&
        !(title == kNotrumpTitle && m_bidAccumulator.size() == 3)) {
        doErr();
        return;
    }

    // 9. to 13. The call is entered, or the computer calls, or the entry is shown.
    if (g.optQuickBid) {
        if (!quickBidStep()) return;
        showEntry(title);
        return;
    }
    if (!enter) {
        showEntry(title);
        return;
    }
    if (g.optFastPlay || g.userCallStrain == 'p' || isLevelChar(g.userCallLevel) ||
        isStrainChar(g.userCallStrain) || g.nextBidderLetter == 'S') {
        pressEnterWithCall(title);
        return;
    }
    pressEnterForComputer();
}

void BidButtonsController::pressDouble() {
    AGlobal& g = rec();
    // A double needs an opponent's bid (or their double, to redouble), South's turn, and no
    // level typed.
    const char bidder = g.callBidder;
    const bool opponentsCall =
        bidder == 'E' || bidder == 'W' || bidder == 'N' || bidder == 'S' || bidder == kDoubledMark;
    if (g.userCallLevel != ' ' || g.auctionOverFlag || !opponentsCall) {
        doErr();
        return;
    }
    if (!isSouthsTurn()) {
        doErr2();
        return;
    }
    actAsSouth();
    loadHandForEvaluation();
    if (bidder == partnerLetter() || bidder == g.actingLetter) {
        doErr();
        return;
    }

    // The double is read and recorded; a double the rules cannot stand is refused.
    const std::size_t callsBefore = g.auctionHistory.size();
    interpretUserDouble();
    if (g.auctionHistory.size() == callsBefore) {
        doErr();
        return;
    }
    if (g.callBidder == kRedoubledMark) {
        g.doubleStateMark = 1;
    } else if (g.callBidder == kDoubledMark) {
        g.doubleCallMark = 1;
    }
    markLastBidder();
    if (!g.optStopConvAlerts && isBidPromptBlocked()) PlayBidAlert();

    // The computer seats answer.
    g.auctionStartedByUser = 1;
    g.hintRequested = 0;
    g.userCallAccepted = 0;
    runComputerCalls();
    recordFinalContract();
    g.userCallPending = 0;
    m_bidAccumulator.clear();
    showAccumulator();
    if (g.optQuickBid) showTextFieldLater();
    g.auctionStartedByUser = 0;
    populateBidStatusViewDataSource(false);
    g.allowNewHand = 0;
    if (g.auctionOverFlag) {
        showGameViewLater();
        g.newDealReady = 0;
    }
}

void BidButtonsController::executeGameBid() {
    AGlobal& g = rec();
    const char level = g.userCallLevel;
    const char strain = g.userCallStrain;
    const bool pass = strain == 'p';
    const bool hasLevel = isLevelChar(level);

    // 1. South's hand is the one evaluated.
    g.workHandSeat = kSouth;

    // A level without a strain is not yet a bid.
    if (hasLevel && !isStrainChar(strain)) {
        doErr();
        return;
    }

    // 2. After a misbid only a pass, or the misbid strain at a sufficient level, is allowed.
    if (g.callEntryState > 0 && !pass &&
        (strain != g.userCallCheckDigits[2] || level <= g.userCallCheckDigits[1])) {
        MisBidAlert();
        return;
    }

    // 3. A bid must outrank the contract so far (levels, then strains c < d < h < s < t).
    if (!pass && hasLevel) {
        const auto [contractLevel, contractStrain] = contractSoFar();
        if (level < contractLevel || (level == contractLevel && strain <= contractStrain)) {
            commitUserCall();
            if (g.optQuickBid) {
                MisBidAlert();
            } else {
                m_pendingMisbidAlert = true;
            }
            return;
        }
    }

    // 4. Nothing typed: refused under Fast Play; otherwise ignored during the computer's turns.
    if (!pass && !hasLevel) {
        if (g.optFastPlay) {
            doErr();
            return;
        }
        if (!g.auctionOverFlag && g.nextBidderLetter != 'S') return;
    }

    // 5. The user's own call ends any hint.
    g.hintRequested = 0;

    // 6. With nothing typed the entry goes on only over North-South's pass.
    if (!pass && !hasLevel) {
        const bool nsPassed =
            g.nsLastCall[kCallLevel] == kNoLevel && g.nsLastCall[kCallStrain] == kNoStrain;
        if (!nsPassed || g.auctionHistory.empty() || g.auctionHistory.back() != "P") return;
    }

    // 7. South calls.
    actAsSouth();
    if (!g.optQuickBid) m_bidAccumulator.clear();
    g.userCallPending = 0;

    // 8. The call is recorded by its strain.
    bool bid = false;
    if (strain == 't') {
        g.doubleMark = 0;
        recordUserBid();
        g.auctionStartedByUser = 1;
        bid = true;
    } else if (isSuitLetter(strain)) {
        g.doubleMark = 0;
        recordUserSuitBid();
        g.auctionStartedByUser = 1;
        bid = true;
    } else if (pass && (level == 'P' || !g.optFastPlay)) {
        // A pass typed with "Pass" under Quick Bid was recorded by the button.
        recordPass();
        if (!g.optFastPlay) {
            if (ourStage() == 0) markPassedHand();
            g.nextBidderLetter = 'S';
        }
        countPassForLho();
        if (g.optQuickBid && allPositionsPassed()) {
            platform::beep();
            allPositionsPassedAlert();
            return;
        }
        g.callEntryFlag = 1;
    }

    // 9. The recorder found the bid insufficient.
    if (g.misBidMark) {
        MisBidAlert();
        return;
    }

    // 10. The call stands: the computer seats call on.
    g.callEntryState = 0;
    if (bid) markLastBidder();
    if (g.optQuickBid) recordFinalContract();
    if (!g.optStopConvAlerts && isBidPromptBlocked()) PlayBidAlert();
    if (!g.optFastPlay && !g.callEntryFlag) g.nextBidderLetter = 'S';
    g.userCallAccepted = 0;
    runComputerCalls();

    // 11. The entry is done.
    if (g.optQuickBid) {
        g.allowNewHand = 0;
        return;
    }
    if (g.auctionOverFlag) {
        if (g.westPassCount > 0 && g.eastPassCount > 0 && g.northPassCount > 0 &&
            g.southPassCount > 0) {
            g.auctionHistory.pop_back();
        } else {
            g.westPassCount = 0;
        }
    }
    g.allowNewHand = 0;
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
}
