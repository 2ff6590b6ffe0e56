#include "engine/bidding/framework/double_decisions.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

void decideLeadDirectingDouble(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char strain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    decided = 1;
    // Their contract doubled already (our own lead-directing double, redoubled): the seat
    // passes, and the lead the first double asked for stands.
    if (!recordPenaltyDoubleOrPass()) return;
    if (g.alertLeadDirBid) g.callAlertFlags[kAlertLeadDirectingDouble] = 1;
    g.auctionFlagG = 1;
    g.partnerContractStrain = strainIndex(strain);
    g.partnerContractLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel)) - '0';
}

namespace {

// The double, or the pass when the contract is doubled already (partner's double stands).
void penaltyDouble(Flag& decided) {
    decided = 1;
    recordPenaltyDoubleOrPass();
}

}  // namespace

bool takeoutDoubleIsSound() {
    const AGlobal& g = sharedGlobal();
    // 1. The left-hand opponent has passed since our last call.
    if (lhoPassCountPositive()) return false;
    // 2. No values to act over their suit (a flat hand may be valued at 12 here).
    if (!valuesToActOverTheirSuit()) return false;
    const std::int32_t shapePoints = hcpPlusShape();
    const std::int32_t points = g.bidderPoints;
    const bool support = hasSupportForUnbidSuits();
    // 3. Strength, or the shape for the unbid suits.
    if ((shapePoints > 15 || (shapePoints >= 13 && shapePoints <= 15 && support) ||
         (points >= 12 && support)) &&
        hasRaiseValues()) {
        return true;
    }
    // 4. A 4-4-4-1 hand short in their suit.
    const Suit theirs = theirLastBidStrainIndex();
    if (shapePoints >= 12 && shapePoints <= 15 && notFour441() == 0 && theirs > 0 &&
        workRank(theirs, 2) == kNoCard) {
        return true;
    }
    // 5. A passed hand after the other side's reopening.
    const char reopener = g.auctionCharC;
    if (isPassedHand() && reopener != partnerLetter() && reopener != g.actingLetter &&
        reopener != '0' &&
        (shapePoints > 15 || (shapePoints >= 10 && shapePoints <= 15 && support) ||
         (shapePoints == 9 && notFour441() == 0 && support)) &&
        hasRaiseValues()) {
        return true;
    }
    // 6. A passed hand with 9 to 11 and the shape.
    if (isPassedHand() && g.bidderHcp >= 9 && g.bidderHcp <= 11 && support) {
        return hasRaiseValues();
    }
    return false;
}

bool defenceBeatsContract(std::int32_t kind) {
    AGlobal& g = sharedGlobal();
    bidderHonourTricks(g.bidderExtraPoints);
    const std::int32_t level = g.callLevel - '0';
    const std::int32_t tricks = g.bidderExtraPoints / 2;
    if (kind == 2) return tricks + 1 >= 7 - level;
    if (kind == 3) return tricks + 3 >= 7 - level;
    return false;
}

void doubleWhenDefenceSuffices(std::int32_t kind, Flag& decided) {
    if (defenceBeatsContract(kind) && !decided) penaltyDouble(decided);
}

void decidePenaltyDoubleByTricks(std::int32_t& kind, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    decided = 0;
    if (g.redoubleCallMark) return;
    CallChars ourBid{};
    ourLastBid(ourBid);
    const bool partners = partnerMadeOurLastBid();
    // 2. Partner's weak notrump-range one-level bid and a flat hand: double. The double goes
    // through the same recorder as every penalty double, which marks the doubler and never
    // doubles partner's own bid: should partner's bid still be the current call, the seat
    // passes instead.
    if (partners && ourBid[kCallLevel] == '1' && notFour333() == 0 && ourConvention("myT12_14")) {
        penaltyDouble(decided);
        return;
    }
    // 3. The kind of test, by who bid last for our side.
    if (partners && (ourBid[kCallLevel] == '1' || ourBid[kCallLevel] == '2')) {
        kind = 3;
    } else if (ourLastBidIsMine() && ourSideCalledTwice()) {
        kind = 2;
    } else if (!ourLastBidIsMine() && theirStage() < 2) {
        return;
    } else {
        kind = 0;
    }
    // 4.
    doubleWhenDefenceSuffices(kind, decided);
}

void competitiveLongSuitCall() {
    AGlobal& g = sharedGlobal();
    const char theirFirst = theirSavedCallA(kCallStrain);
    const Suit longSuit = longestSuit();
    const char ours = ourLastCall(kCallStrain);
    std::int32_t length = 0;
    const std::int32_t support = selectOurLastCallSuit(length);
    // 1. Nothing of theirs saved: no call.
    if (theirFirst == kUnset) return;
    // 2. Four of their suit, the second card the ten or better: double.
    const Suit theirSuit = strainIndex(theirFirst);
    if (isSuitLetter(theirFirst) && workRank(theirSuit, 4) != kNoCard &&
        workRank(theirSuit, 2) >= kTen) {
        Flag decided = 0;
        return penaltyDouble(decided);
    }
    // 3. Partner's right-hand opponent passed: pass.
    if (rhoPassCountPositive()) {
        recordPass();
        countPassForLho();
        return;
    }
    // 4. Two equal long suits: notrump.
    if (equalTwoSuiterTopSuit() != '0') {
        g.newBidLevel = '1';
        return makeCall(kNotrumpLetter);
    }
    // 5. Support for our suit: raise.
    if (support >= 4 || (support == 3 && workRank(partnerLastCallStrainIndex(), 1) >= kJack)) {
        raiseOurHighestSuitBid(ours);
        g.newBidLevel = '1';
        return makeCall(ours);
    }
    // 6. The longest suit.
    if (longSuit != kNoSuit) {
        setOurSideFlagB();
        g.newBidLevel = '1';
        return makeCall(strainChar(longSuit));
    }
    // 7.
    recordPass();
    countPassForLho();
}
