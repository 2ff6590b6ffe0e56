// The rest of group 9 of the sixth call, without a cue bid of our side: the rules for an auction
// that began with partner's notrump (the fits found after Stayman, the asks and invitations in
// our long suit, the passes after partner's notrump), the later notrump-auction rules, the weak
// notrump rescue and the pass once the left-hand opponent has passed (rules 1 to 13).
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/responder_rebid/later_notrump_auction_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Q: no slam ask of ours pending, our side asked with Stayman, and the seat has not redoubled.
bool quietStayman(const SixthCallContext& c) {
    return c.askState == kUnset && c.staymanUsed &&
           sharedGlobal().redoublerLetter != sharedGlobal().actingLetter;
}

// A void, or a singleton that is not a bare king, queen or jack.
bool voidOrPlainSingleton() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// The major of a five-card two-suiter beside the long suit ('0' when there is none).
char otherFiveCardMajor() {
    if (equalTwoSuiterTopSuit() == '0') return '0';
    const char other = firstOtherFiveCardSuit();
    return isMajorLetter(other) ? other : '0';
}

bool rangeOn(const char* name) {
    return ourConvention(name);
}

// Rule 4: spades after partner's Stayman hearts, with four spades. True when a call was made.
bool spadesAfterStaymanHearts(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' || c.theirStrain != kUnset || !c.staymanUsed ||
        c.lastCall.strain != kSpadeLetter || c.callD.strain != kHeartLetter ||
        lengthOf(kSpadeLetter) < 4) {
        return false;
    }
    g.newBidLevel = '1';
    const std::int32_t points = g.combinedPoints;
    const Rank topSpade = cardOf(kSpadeLetter, 1);
    // 4.1. The ace ask with a good spade fit.
    if (c.highSuit == kSpadeLetter && topSpade >= kJack && ourRangeAtLeast(points, 24, 21, 20)) {
        sixthCallAceAsk(c);
        return true;
    }
    // 4.2. Spades with a weak top, or below 13 points; the weak notrump passes, and with
    // below 10 points and no four-four fit the seat goes back to notrump.
    if ((points >= 13 && topSpade < kJack) || points < 13) {
        if (points < 13 && rangeOn("myT12_14")) {
            sixthCallPass(c);
            return true;
        }
        if (points < 10 && (lengthOf(kSpadeLetter) < 4 || lengthOf(kHeartLetter) < 4 ||
                            ourRangeBelow(points, 11, 8, 7))) {
            sixthCallBidAtHeldLevel(c, kNotrumpLetter);
            return true;
        }
        sixthCallBidAtHeldLevel(c, kSpadeLetter);
        return true;
    }
    // 4.3. 13 to 20 points and a top spade of the jack or better: six spades on the range's
    // values, else spades at the cheapest level.
    if (points <= 20) {
        if (ourRangeAtLeast(points, 21, 18, 17)) {
            sixthCallBid(c, '6', kSpadeLetter);
        } else {
            sixthCallBidAtHeldLevel(c, kSpadeLetter);
        }
        return true;
    }
    return false;
}

// Rule 6.4: the 4NT ask over partner's notrump with our long suit, by the range of the
// notrump partner showed.
bool longSuitAskValues(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    if (c.lastBid.level == '1') {
        if (rangeOn("myT16_18")) return g.bidderHcp >= 15;
        if (rangeOn("myT15_17")) return points >= 16;
        return points >= 19;
    }
    if (c.lastBid.level == '2') {
        if (rangeOn("myTwoStrongBidF") && points >= 11) return true;
        if (!rangeOn("myTwoWeakBidF")) return false;
        return (points >= 10 && (rangeOn("myBenjF") || rangeOn("myT16_18"))) ||
               (points >= 11 && (rangeOn("myT12_14") || rangeOn("myT15_17")));
    }
    return false;
}

// Rule 6.5: the values for the invitation in our long suit, tried in their order.
bool longSuitInvitationValues(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool t15 = rangeOn("myT15_17");
    const bool t16 = rangeOn("myT16_18");
    // 6.5.1.
    if (points >= 8 || (t15 && points >= 5) || (t16 && points >= 4 && c.lastBid.level == '2')) {
        return true;
    }
    // 6.5.2. After 1NT.
    if (c.lastBid.level == '1') {
        if (t16) return g.bidderHcp >= 8;
        return t15 ? points >= 9 : points >= 12;
    }
    // 6.5.3. After 2NT, by the two-level opening style.
    if (c.lastBid.level == '2') {
        if (rangeOn("myTwoStrongBidF")) return points >= 3;
        if (!rangeOn("myTwoWeakBidF")) return false;
        if (rangeOn("myBenjF")) return points >= 4;
        if (t16) return points >= 4;
        return (rangeOn("myT12_14") || t15) && points >= 5;
    }
    return false;
}

// Rule 6: after Stayman without a fit. True when a call was made.
bool afterStaymanWithoutFit(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool quiet = quietStayman(c);
    // 6.1. Notrump when partner's spades meet our hearts and we are short in spades.
    if ((g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter)) && quiet &&
        c.callE.strain == kNotrumpLetter && c.lastCall.strain == kSpadeLetter &&
        c.callD.strain == kHeartLetter && c.lastCallSuitLength < 4) {
        sixthCallBid(c, '1', kNotrumpLetter);
        return true;
    }
    // 6.2. Spades over partner's four hearts after his spades, with no more hearts than spades.
    if (quiet && c.lastCall.is('4', kHeartLetter) && g.callBidder == partnerLetter() &&
        c.callD.strain == kSpadeLetter && madeByPartner(c.callD) &&
        lengthOf(kHeartLetter) <= lengthOf(kSpadeLetter)) {
        raiseOurHighestSuitBid(kSpadeLetter);
        sixthCallBid(c, '1', kSpadeLetter);
        return true;
    }
    const bool ourLongSuit = isSuitLetter(c.highSuit) && c.highSuit == c.lastCall.strain;
    // 6.3. Six of our long major after partner's 2NT.
    if (!rangeOn("myJTBF") && g.callLevel == '4' && isMajorLetter(c.highSuit) && ourLongSuit &&
        c.lastCallSuitLength > 4 && g.redoublerLetter == kUnset && quiet &&
        c.lastBid.is('2', kNotrumpLetter) && c.theirStrain == kUnset) {
        sixthCallBid(c, '6', c.lastCall.strain);
        return true;
    }
    // 6.4. 4NT over partner's notrump with our long suit.
    if (!c.callD.is('2', kDiamondLetter) && g.callLevel < '5' && ourLongSuit &&
        c.lastCallSuitLength > 4 && quiet && longSuitAskValues(c)) {
        sixthCallAceAsk(c);
        clearOurSideFlagC();
        return true;
    }
    // 6.5. The invitation in our long suit (none after our own jump shift).
    if (g.callLevel <= '3' && g.redoublerLetter != g.actingLetter && ourLongSuit &&
        c.lastCallSuitLength >= 5 && quiet && !madeJumpShift() && longSuitInvitationValues(c)) {
        sixthCallBid(c, '1', c.lastCall.strain);
        return true;
    }
    return false;
}

// Rule 7: the notrump slam tries after partner's 1NT, our two majors shown. True when a call
// was made.
bool notrumpSlamTryAfterOneNotrump(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.callE.strain == kNotrumpLetter || !quietStayman(c) ||
        c.lastCall.strain != kNotrumpLetter || !isMajorLetter(c.callD.strain) ||
        !isMajorLetter(c.callE.strain) || c.callD.strain == c.callE.strain ||
        c.lastBid.level != '1') {
        return false;
    }
    const std::int32_t hcp = g.bidderHcp;
    const bool values = hcp >= 15 || (hcp >= 12 && hcp <= 14 && rangeOn("myT15_17")) ||
                        (hcp >= 11 && hcp <= 14 && rangeOn("myT16_18"));
    if (values && voidOrPlainSingleton()) {
        suspendConventionSwitches();
        sixthCallAceAsk(c);
        return true;
    }
    if (isGameContract() && !hasVoid()) {
        sixthCallPass(c);
        return true;
    }
    sixthCallBidAtHeldLevel(c, c.callD.strain);
    return true;
}

}  // namespace

void sixthCallNotrumpStartRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    const bool quiet = quietStayman(c);
    // 1. Our long minor after a slam ask, partner's diamonds saved as call D: six with every
    // control shown; else pass in the suit already named, or bid the long minor.
    if (c.staymanUsed && c.askState != kUnset && isMinorLetter(c.longSuitStrain) &&
        c.callD.strain == kDiamondLetter) {
        const bool controls = allControlFlagsClear();
        g.newBidLevel = controls ? '6' : '1';
        if (!controls && c.longSuitStrain == c.lastCall.strain) return sixthCallPass(c);
        return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    }
    // 2. Five of our second major over partner's notrump, with slam strength.
    const char otherMajor = otherFiveCardMajor();
    if (c.lastCall.strain == kNotrumpLetter && sixthCallSlamStrength() && quiet &&
        otherMajor != '0') {
        if (g.callLevel < '4') setJumpShift(otherMajor);
        return sixthCallBid(c, '5', otherMajor);
    }
    // 3. The same major at the cheapest level, with values but without slam strength.
    const std::int32_t points = g.bidderPoints;
    if (!rangeOn("myJTBF") && c.lastCall.strain == kNotrumpLetter &&
        (points >= 14 || (rangeOn("myT15_17") && g.combinedPoints > 10) ||
         (rangeOn("myT16_18") && points > 9)) &&
        quiet && otherMajor != '0') {
        return sixthCallBid(c, '1', otherMajor);
    }
    // 4. Spades after partner's Stayman hearts.
    if (spadesAfterStaymanHearts(c)) return;
    // 5. Six in our suit over partner's game after his jump shift.
    if (g.redoublerLetter != g.actingLetter && c.partnerJumpShift &&
        c.callE.strain != c.callD.strain && c.staymanUsed && c.askState == kUnset &&
        isGameContract() && g.callStrain == c.callD.strain &&
        ourRangeAtLeast(g.combinedPoints, 18, 15, 14)) {
        return sixthCallBid(c, '6', c.callD.strain);
    }
    // 6. After Stayman without a fit.
    if (afterStaymanWithoutFit(c)) return;
    // 7. Notrump slam tries after partner's 1NT.
    if (notrumpSlamTryAfterOneNotrump(c)) return;
    // 8. The Lebensohl-style raise of our major after partner's notrump over their bid.
    if (rangeOn("myLebensohlF") && g.redoublerLetter != g.actingLetter && quiet &&
        isMajorLetter(c.lastCall.strain) && c.lastCallSuitLength > 3 &&
        c.callAStrain == kNotrumpLetter && c.theirStrain != kUnset && c.stage == 5 &&
        g.callLevel <= '3' && c.lastBid.strain == kNotrumpLetter && madeByPartner(c.lastBid) &&
        c.highSuit == kNoStrain && ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // 9. 4NT in partner's four of a major after his two-level notrump, with a fit.
    if (isMajorLetter(c.lastCall.strain) && c.lastCall.strain != c.callD.strain &&
        c.lastCall.level == '4' && c.theirStrain == kUnset && quiet && g.combinedPoints > 13 &&
        c.lastBid.level == '2' && lengthOf(otherMajorThanTheirStrain()) >= 4 &&
        workRank(g.curSuit, 2) >= kJack && !hasVoid()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // 10. Passes after partner's notrump: below 13 points after 1NT or 2NT, 13 to 16 after 1NT.
    if (quiet && c.theirStrain != c.lastCall.strain && c.lastBid.strain == kNotrumpLetter) {
        if (points < 13 && (c.lastBid.level == '1' || c.lastBid.level == '2')) {
            return sixthCallPass(c);
        }
        if (points >= 13 && points <= 16 && c.lastBid.level == '1') return sixthCallPass(c);
    }
    // 11. The later notrump-auction rules decide the call, or ask for the pass.
    if (c.askState == kUnset && c.staymanUsed) {
        laterNotrumpAuctionRules(c.subPass);
        if (c.subPass) return sixthCallPass(c);
        if (c.callMade()) {
            if (g.callBidder == g.actingLetter) c.decided = 1;
            return;
        }
    }
    // 12. The weak notrump rescue after partner's double: the penalty double by our tricks.
    if (g.doubleStateMark && g.doubleCallMark && g.doublerLetter == partnerLetter() &&
        doubleIsLegalNow()) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, c.decided);
        if (c.decided) return finishCallBookkeeping();
    }
    // 13. Pass once the left-hand opponent has passed, or after our own last call.
    if (lhoPassCountPositive() || c.lastCall.caller == g.actingLetter) return sixthCallPass(c);
}
