#include "engine/bidding/opener_rebid/forcing_one_notrump_rule.h"

#include <cstdint>

#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The strong-side marks of the call chosen: game forcing except for a reverse or a jump the
// side has already made at the one level.
void markStrongSide() {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '1') {
        if (g.userCallMeaningA) {
            setOurSideFlagB();
        } else if (!ourSideMadeJumpBid()) {
            setOurSideFlagB();
            setOurSideGameForcing(1);
        }
        return;
    }
    setOurSideFlagB();
    setOurSideGameForcing(1);
}

}  // namespace

bool forcingOneNotrumpRule(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    if (ourHighestSuitBid() != kNoStrain) return false;
    const std::int32_t ourBidSuit = ourLastBidStrainIndex();
    const std::int32_t partnerSuit = partnerLastCallStrainIndex();
    const char ourBidStrain = ourLastBidCopy()[kCallStrain];
    const char lastLevel = ourLastCall(kCallLevel);
    const char lastStrain = ourLastCall(kCallStrain);
    std::int32_t lastLength = 0;
    selectOurLastCallSuit(lastLength);
    const bool longEnough = lastLength >= 4 || (lastLength >= 3 && lastStrain >= kHeartLetter);
    for (std::int32_t suit = kSpades; suit <= kDiamonds; ++suit) {
        const char x = strainChar(suit);
        if (suit == ourBidSuit || suit == partnerSuit || lengthOf(x) < 3) continue;
        strain = x;
        // Their suit: the cue bid, game forcing, at the level the caller left.
        if (x == theirLastBidStrain()) {
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            setOurSideGameForcing(1);
            markStrongSide();
            return true;
        }
        // A higher suit at the one level: the reverse.
        if (g.callLevel == '1' && longEnough && x > ourBidStrain) {
            if (x > g.callStrain) g.newBidLevel = '2';
            g.userCallMeaningA = 1;
            raiseAlert(g.alertReverse, kAlertReverseBid);
            markStrongSide();
            return true;
        }
        // A lower suit: the jump shift (a minor after our forcing 1NT too).
        const bool forcingNotrumpMinor = ourConvention("myForcing1NTF") &&
                                         lastStrain == kNotrumpLetter && lastLevel == '1' &&
                                         isMinorLetter(x);
        if (x < ourBidStrain && (longEnough || forcingNotrumpMinor)) {
            bidAtLevelOrRaise(x);
            markStrongSide();
            return true;
        }
        // Partner's jump shift over our 2NT: a four-card suit or a major.
        if (lastLevel == '2' && lastStrain == kNotrumpLetter && partnerMadeJumpShift() &&
            (lengthOf(x) >= 4 || isMajorLetter(x))) {
            bidAtLevelOrRaise(x);
            markStrongSide();
            return true;
        }
        // Their one-level bid in this suit with a six-card suit of ours: the jump in our suit.
        if (x == g.callStrain && g.callLevel == '1' && g.callBidder != partnerLetter() &&
            longestSuitLength() >= 6) {
            setOurJumpBid();
            g.newBidLevel = '3';
            strain = ourBidStrain;
            markStrongSide();
            return true;
        }
        // A higher suit they have not bid: the jump shift.
        if (x > ourBidStrain && x != theirLastBid(kCallStrain)) {
            bidAtLevelOrRaise(x);
            markStrongSide();
            return true;
        }
    }
    return false;
}
