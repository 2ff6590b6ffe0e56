#include "engine/bidding/competitive_support/third_call_competitive_rules.h"

#include <cstddef>

#include "engine/bidding/competitive_support/competitive_support_rules.h"
#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/rebid_support/third_call_support_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

void CompetitiveThirdCall::readWorkingValues() {
    read();
    losers = losingTrickCount();
}

void CompetitiveThirdCall::forcingBid(char level, char bidStrain) {
    bid(level, bidStrain);
    setJumpShift(bidStrain);
    setOurSideGameForcing(1);
    specialCall = 1;
}

void CompetitiveThirdCall::askForAces() { askForAcesFourNotrump(decided, strain); }

void CompetitiveThirdCall::cueBidOrGame() {
    cueBidOrFourLevel(decided, cueRefused, specialCall, strain);
}

void CompetitiveThirdCall::passNow() {
    if (bidTheForcedGameInsteadOfPass()) {
        saveCallD();
        finished = 1;
        return;
    }
    recordPass();
    countPassForLho();
    finished = 1;
}

void CompetitiveThirdCall::redoubleNow() {
    AGlobal& g = sharedGlobal();
    const std::size_t before = g.auctionHistory.size();
    g.doubleCallMark = 0;
    g.redoubleCallMark = 1;
    recordDoubleOrRedouble();
    // A redouble the auction does not allow is never recorded: the seat passes instead.
    if (g.auctionHistory.size() == before) {
        passNow();
        return;
    }
    decided = 1;
    finishCallBookkeeping();
    finished = 1;
}

void CompetitiveThirdCall::callNow() {
    AGlobal& g = sharedGlobal();
    const std::size_t before = g.auctionHistory.size();
    applyCallChar(strain);
    // A refused bid, or a strain that names no bid, leaves the seat to pass.
    if (g.keepContractMark || g.auctionHistory.size() == before) {
        passNow();
        return;
    }
    finishCallBookkeeping();
    saveContract();
    saveCallD();
    finished = 1;
}

void thirdCallCompetitiveRules(std::int32_t shown, std::int32_t stoppedSum, Flag& decided,
                               Flag& handled, char& strain) {
    handled = 0;
    CompetitiveThirdCall c(shown, stoppedSum, decided, handled, strain);
    c.readWorkingValues();
    // The support rules for a fit or a strong hand come first: a pass they ask for is recorded
    // here; a call they made ends the routine.
    Flag supportPass = 0;
    thirdCallSupportRules(shown, stoppedSum, c.cueRefused, c.specialCall, decided, handled,
                          supportPass, strain);
    if (supportPass) {
        c.passNow();
        return;
    }
    if (handled) return;

    // The rule groups in order, each only while the call is open.
    if (c.open()) competitiveFirstRules(c);
    if (c.open()) competitiveMinimumAndNotrumpRules(c);
    if (c.open()) competitiveLongSuitAndGameRules(c);
    if (c.open()) competitiveLongSuitMinimumRules(c);
    if (c.open()) competitiveStrongRebidRules(c);
    if (c.open()) competitiveStrongHandRules(c);
    // The long-suit branch, or the answers after partner's notrump or our double.
    if (c.open()) competitiveBranchRules(c);
    if (c.open()) competitiveFitRule(c);
    // Six of partner's major, and the rebid after our game force.
    if (c.open()) competitiveGameForceRules(c);
    // Rule 43: the continuations of a hand of 16 to 18 points.
    if (c.open()) competitiveInvitationalRule(c);
    // Rules 44 to 52: Blackwood over their bid in partner's suit, notrump after partner's
    // notrump, the strong-two jump, game in our major and the long-suit rebids.
    if (c.open()) competitiveLateRules(c);
    // Rule 53: the support and take-out continuations.
    if (c.open()) competitiveSupportContinuationRules(c);
    // Rules 54 to 58: the long suit after partner's notrump, the unbalanced minimum, the last
    // passes and our major at game or cheapest.
    if (c.open()) competitiveLastRules(c);
    // The closing rule with a long fit for partner.
    if (c.open()) competitiveClosingRule(c);
    if (handled) return;

    const std::size_t before = sharedGlobal().auctionHistory.size();
    competitiveSupportRules(shown, stoppedSum, c.specialCall, decided, strain);
    // The routine makes the acting seat's call. A double the support rules left pending that
    // the auction does not allow (their bid doubled already, or partner's bid on top) was never
    // recorded: the seat passes.
    if (sharedGlobal().auctionHistory.size() == before && !bidTheForcedGameInsteadOfPass()) {
        recordPass();
        countPassForLho();
    }
}
