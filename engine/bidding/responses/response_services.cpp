#include "engine/bidding/responses/response_services.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The bid just made stands as our side's bid and as the contract.
void keepAsSideBid() {
    recordContractAsSideBid();
    saveContract();
}

}  // namespace

bool theirSuitAJxOrKJx() {
    const char theirs = theirLastBidStrain();
    if (!isSuitLetter(theirs) || lengthOf(theirs) != 3) return false;
    return cardOf(theirs, 1) >= kKing && cardOf(theirs, 2) == kJack;
}

void bidNotrumpOrOurSuit() {
    const char ourSuit = ourHighestSuitBid();
    // Our side's suit with five cards in it, or with a seven-card suit in the hand; notrump
    // otherwise, and always when our side has named no suit.
    const bool suitCall = isSuitLetter(ourSuit) &&
                          (workRank(ourHighestSuitBidIndex(), 5) != kNoCard ||
                           longestSuitLength() >= 7);
    makeCall(suitCall ? ourSuit : kNotrumpLetter);
}

void cueRaiseOrDouble(std::int32_t supportLength) {
    AGlobal& g = sharedGlobal();
    const char ours = ourLastCall(kCallStrain);
    const char theirs = theirLastBidStrain();
    // 1. The cue bid of their suit: a strong fit, a good top trump or more values, and at
    //    most one card in their suit.
    if (g.combinedPoints >= 16 && supportLength >= 4 &&
        (cardOf(ours, 1) >= kJack || g.combinedPoints >= 19) && isSuitLetter(theirs) &&
        lengthOf(theirs) <= 1) {
        g.newBidLevel = '1';
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        raiseOurHighestSuitBid(ours);
        makeCall(theirs);
    } else if (supportLength >= 4 &&
               g.combinedPoints >= (ours == kSpadeLetter || ours > theirs ? 12 : 15)) {
        // 2. The raise with four trumps: 12 in spades or a suit above theirs, else 15.
        g.newBidLevel = '1';
        raiseOurHighestSuitBid(ours);
        makeCall(ours);
    } else if (currentCallByOpponent() && doubleIsLegalNow()) {
        // Without the raise, the penalty double of their bid.
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
    } else {
        // No opposing bid stands to be doubled: pass.
        recordPass();
        countPassForLho();
        return;
    }
    // 3. The call stands as our side's bid.
    keepAsSideBid();
}

void limitRaiseOrTwoNotrump() {
    AGlobal& g = sharedGlobal();
    const char ours = ourLastCall(kCallStrain);
    char strain = kNoStrain;
    if (!theirSideBidFlag()) {
        // 1. The jump to three of our suit; four at once over their two-level bid in a higher
        //    suit, without the jump mark or the alert.
        strain = ours;
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(ours);
        if (g.callBidder != partnerLetter() && ours < g.callStrain && g.callLevel == '2') {
            g.newBidLevel = '4';
            makeCall(strain);
            keepAsSideBid();
            return;
        }
        setOurJumpBid();
    } else if (g.callLevel == '1' || g.callLevel == '2') {
        // 2. Over their conventional call: 2NT, a jump shift over a one-level bid.
        strain = kNotrumpLetter;
        g.newBidLevel = '2';
        raiseOurHighestSuitBid(ours);
        if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
    } else {
        // Their conventional call at the three level leaves no limit raise: pass.
        recordPass();
        countPassForLho();
        return;
    }
    // 3. The alert, the call and the side's bid.
    raiseAlert(g.alertLimitR, kAlertLimitRaise);
    makeCall(strain);
    keepAsSideBid();
}
