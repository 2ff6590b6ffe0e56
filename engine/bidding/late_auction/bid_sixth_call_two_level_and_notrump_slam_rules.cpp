// The first rules of group 9 of the sixth call, without a cue bid of our side: our two-level
// openings (weak twos, strong twos, Benjamin), the minor-suit slam tries after Stayman, and
// the notrump slams after partner's club.
#include "engine/bidding/framework/sixth_call_after_strong.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Nobody of our side has asked with Gerber or 4NT.
bool noAskerLetters() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
}

// Rules 1 to 3: our two-level openings. True when a rule called or handed the turn on.
bool twoLevelOpeningRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!theirSideFlagFBit()) return false;
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    const bool benjamin = ourConvention("myBenjF");
    // 1. The weak-two opener's diamonds over partner's 3NT with a void.
    if (c.stage == 5 && c.askState == kUnset && weakTwos && !isOurStrongTwoBid() &&
        c.lastBid.strain == kDiamondLetter && c.highSuit == kNoStrain &&
        c.lastCall.is('3', kNotrumpLetter) && c.callAStrain != c.callE.strain &&
        c.lastBidSuitLength > 2 && g.combinedPoints >= 19 && hasVoid()) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        sixthCallBidAtHeldLevel(c, c.lastBid.strain);
        setOurSideFlagB();
        return true;
    }
    // 2. Pass after a weak two (not after a club, nor Benjamin's diamonds).
    if (c.askState == kUnset && weakTwos && c.lastBid.strain != kClubLetter &&
        !(benjamin && c.lastBid.strain == kDiamondLetter)) {
        sixthCallPass(c);
        return true;
    }
    // 3. The strong-two continuation.
    if (!weakTwos || !isOurStrongTwoBid() ||
        (c.lastCall.strain != kNoStrain && c.askState != kUnset)) {
        return false;
    }
    const std::int32_t aces = aceCount();
    // 3.1. 4NT after Benjamin's 2C answered in notrump, with the aces.
    if (c.highSuit != kNoStrain && ourConvention("myBlackWoodF") && c.stage == 5 &&
        c.callD.strain != c.lastCall.strain && g.bidderHcp > 10 &&
        c.lastCall.strain != kNotrumpLetter && madeByPartner(c.lastBid) && benjamin &&
        c.callAStrain == kNotrumpLetter && c.lastBid.is('2', kClubLetter) &&
        (aces >= 3 || (aces == 2 && c.lastCall.strain != kClubLetter)) && !slamAskUnsafe()) {
        sixthCallAceAsk(c);
        return true;
    }
    if (c.stage == 5) {
        // 3.2. Pass: our own last bid, partner's 3NT as saved call D, saved call E doubled,
        // partner's contract.
        if (madeByUs(c.lastBid) && c.callD.is('3', kNotrumpLetter) && c.callAStrain == kUnset &&
            c.callE.caller == 'D' && hasDoubled() && g.callBidder == partnerLetter()) {
            sixthCallPass(c);
            return true;
        }
        // 3.3. 4NT with a long suit headed by the ace or king after partner's 2NT.
        const bool openingStrain = (c.lastBid.strain == kClubLetter && !benjamin) ||
                                   (c.lastBid.strain == kDiamondLetter && benjamin);
        if (g.auctionFlagB && g.callLevel < '4' && madeByPartner(c.lastBid) && g.bidderHcp > 3 &&
            g.combinedPoints > 8 && c.longSuitLength > 6 && cardOf(c.longSuitStrain, 1) >= kKing &&
            c.highSuit == c.longSuitStrain && c.callD.is('2', kNotrumpLetter) &&
            g.callBidder == partnerLetter() && theirSideFlagFBit() && !hasVoid() && openingStrain) {
            sixthCallAceAsk(c);
            return true;
        }
        // 3.4. Partner's 5NT grand-slam force: six or seven by our trump honours.
        if (!g.levelBasic && g.grandSlamForceLetter() == partnerLetter() &&
            c.lastCall.is('5', kNotrumpLetter) && c.askState == kUnset) {
            sixLevelSlamBid(c.strain, c.decided);
            // Held back (no suit to answer in): no call, the closing pass follows.
            if (!callRecorded(c)) c.decided = 0;
            return true;
        }
    }
    // 3.5. The strong-two slam rules make the call; with none made the closing pass follows.
    c.decided = 1;
    sixthCallSlamRules();
    if (!callRecorded(c) || g.callBidder != g.actingLetter) c.decided = 0;
    return true;
}

}  // namespace

void sixthCallTwoLevelAndNotrumpSlamRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    // 1 to 3. Our two-level openings.
    if (twoLevelOpeningRules(c)) return;
    // 4. The minor-suit slam try after Stayman: 4NT, or at the Advanced level six of the minor.
    if (isMinorLetter(c.highSuit) && sixthCallSlamStrength() && c.lastCall.level > '3' &&
        isMinorLetter(c.lastCall.strain) && c.staymanUsed && !g.userCallMeaningB) {
        if (g.callLevel <= '4' && !slamAskUnsafe()) return sixthCallAceAsk(c);
        if (!g.levelAdvanced) return sixthCallPass(c);
        return sixthCallBid(c, '6', c.highSuit);
    }
    // 5. Advanced level: partner's 4NT after our Stayman, his minor at the five level.
    if (g.levelAdvanced && g.callLevel == '5' && g.callBidder == partnerLetter() &&
        c.highSuit == kNoStrain && c.callE.is('4', kNotrumpLetter) && !g.userCallMeaningB &&
        isMinorLetter(c.lastCall.strain) && c.stage == 5 && c.staymanUsed && noAskerLetters()) {
        // 5.1. Four of his minor.
        if (c.lastCallSuitLength >= 4 && sixthCallSlamStrength()) {
            raiseOurHighestSuitBid(c.lastCall.strain);
            return sixthCallBidAtHeldLevel(c, c.lastCall.strain);
        }
        // 5.2. The other minor with four of a minor.
        if (c.lastCallSuitLength <= 3 && sixthCallSlamStrength() &&
            (lengthOf(kClubLetter) >= 4 || lengthOf(kDiamondLetter) >= 4)) {
            return sixthCallBidAtHeldLevel(
                c, c.lastCall.strain == kClubLetter ? kDiamondLetter : kClubLetter);
        }
    }
    // 6. Pass after Stayman without an ask.
    const bool minorAfterStayman = isMinorLetter(c.lastCall.strain) && c.staymanUsed;
    if (!g.userCallMeaningB && noAskerLetters() &&
        ((!g.doubleStateMark && minorAfterStayman) ||
         (g.doubleStateMark && (g.doublerLetter == partnerLetter() || minorAfterStayman)))) {
        return sixthCallPass(c);
    }
    // 7. The notrump slams after partner's club.
    if (g.bidderPoints > 15 && g.redoublerLetter != g.actingLetter && c.staymanUsed &&
        c.callE.strain == kClubLetter) {
        // 7.1. 6NT after our 1NT with partner back in our major.
        if (c.lastBid.is('1', kNotrumpLetter) && isMajorLetter(c.highSuit) &&
            c.highSuit == c.lastCall.strain && c.stage == 5 && c.lastCallSuitLength < 5 &&
            !(holdsKingInOurHighestSuit() && holdsAgreedSuitQueen()) && !hasVoid()) {
            c.ended = 1;
            return sixthCallBid(c, '6', kNotrumpLetter);
        }
        // 7.2. Six, or seven with 19 (above 22 with a 12-14 notrump).
        g.newBidLevel =
            g.bidderPoints >= 19 && (!ourConvention("myT12_14") || g.bidderPoints > 22) ? '7' : '6';
        const bool notrumpOnStrength =
            c.lastCall.strain == kNotrumpLetter && g.bidderHcp > 16 &&
            (ourConvention("myT16_18") || (g.bidderHcp >= 18 && ourConvention("myT15_17")) ||
             g.bidderHcp >= 21);
        const Suit current = g.curSuit;
        const bool notrumpOnShape =
            inSuitRange(current) && c.lastCallSuitLength < 5 && workRank(current, 1) < 9 &&
            c.callD.strain != c.lastCall.strain && c.callD.strain != kNotrumpLetter &&
            c.lastCall.strain != kNotrumpLetter && c.longSuitLength < 6 && !hasVoid() &&
            firstUnbidSuitStopped();
        if (notrumpOnStrength || notrumpOnShape) return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
        if (isMajorLetter(c.highSuit)) return sixthCallBidAtHeldLevel(c, c.highSuit);
        if (c.callD.strain != kDiamondLetter && c.callD.strain != c.lastCall.strain &&
            majorOrNotrump(c.lastCall.strain) && c.lastCallSuitLength > 3) {
            if (isSuitLetter(c.lastCall.strain)) raiseOurHighestSuitBid(c.lastCall.strain);
            return sixthCallBidAtHeldLevel(c, c.lastCall.strain);
        }
        return sixthCallBidAtHeldLevel(c, kClubLetter);
    }
    // 8. Spades after partner's Stayman hearts.
    const bool values = g.bidderPoints >= 13 ||
                        (ourConvention("myT15_17") && g.bidderPoints >= 10) ||
                        (ourConvention("myT16_18") && g.bidderPoints >= 9);
    if (!isGameContract() && values && g.redoublerLetter != g.actingLetter &&
        c.lastCall.strain == kSpadeLetter && c.callD.strain == kHeartLetter && c.staymanUsed &&
        c.callE.strain == kNotrumpLetter) {
        return sixthCallBidAtHeldLevel(c, kSpadeLetter);
    }
}
