#include "engine/bidding/opener_rebid/no_suit_named_strain.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/suit_finders.h"

void noSuitNamedStrainRule(Flag& decided, Flag& noBid, char& strain) {
    const AGlobal& g = sharedGlobal();
    // 0. Our side has named a suit: nothing here.
    if (ourHighestSuitBid() != kNoStrain) return;
    const char recordedStrain = ourSavedCallA(kCallStrain);
    const char recordedCaller = ourSavedCallA(kCallLetter);
    const char levelD = ourSavedCallD(kCallLevel);
    const char strainD = ourSavedCallD(kCallStrain);
    const char callerD = ourSavedCallD(kCallLetter);
    const std::int32_t inRecorded = lengthInOurRecordedStrain();
    std::int32_t scratch = 0;
    const std::int32_t inLastCall = selectOurLastCallSuit(scratch);
    const char their = theirLastBidStrain();
    const Suit longSuit = longestSuit();
    const std::int32_t longLength = longestSuitLength();
    const bool theirSuitIsLongest = strainIndex(their) > 0 && strainIndex(their) == longSuit;
    // 1. Our notrump at the three level by the same seat, a weak hand over their second call:
    // no bid.
    if (inLastCall >= 2 && callerD == recordedCaller && longLength <= 7 &&
        recordedStrain == kNotrumpLetter && levelD == '3' && g.bidderHcp <= 12 &&
        theirStage() >= 2) {
        noBid = 1;
        return;
    }
    // 2. A new three-level strain by the same seat with no support and no values: no bid.
    if (levelD == '3' && inLastCall <= 2 && callerD == recordedCaller && strainD != recordedStrain &&
        recordedStrain != kNotrumpLetter && g.combinedPoints <= 5 && theirStage() >= 2) {
        noBid = 1;
        return;
    }
    // 3. Nothing in our recorded strain, a five- to seven-card suit of our own: the long suit.
    if (inRecorded <= 0 && inLastCall <= 3 && longLength >= 5 && !theirSuitIsLongest &&
        recordedStrain != kNotrumpLetter && longLength <= 7) {
        strain = strainChar(longSuit);
        decided = 1;
        return;
    }
    // 4. At least as long in the recorded strain as in the last call's: the recorded strain.
    if (inRecorded >= inLastCall) {
        strain = recordedStrain;
        decided = 1;
        return;
    }
    // 5. A balanced hand after saved call D in a minor, their suit held or unbid: notrump.
    if (!isMajorLetter(strainD) && strainD != kNotrumpLetter && isBalanced() &&
        (their == kUnset || checkTheirTransferOrBrozel(true))) {
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 6. Over their bid, short in our strains, their suit open and the current bid theirs: no
    // bid.
    if (their != kUnset && inRecorded <= 0 && inLastCall <= 3 && g.callBidder != partnerLetter() &&
        !checkTheirTransferOrBrozel(true)) {
        noBid = 1;
        return;
    }
    // 7. Otherwise the strain of saved call D.
    strain = strainD;
    decided = 1;
}
