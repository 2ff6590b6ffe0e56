// Group 9 of the sixth call, without a cue bid of our side, after the two-over-one slam rules
// (rules 24 to 28): the passes and notrump of the seventh and eighth calls, spades with all four
// suits bid, six of our major with a void, the minor-suit continuations
// and the answers to partner's 3NT with our suit named.
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// No void and no singleton.
bool noShortSuit() {
    return !hasVoid() && !hasSingleton();
}

// Every suit is marked bid in the auction.
bool allSuitsMarkedBid() {
    const AGlobal& g = sharedGlobal();
    for (std::size_t suit = 1; suit <= 4; ++suit) {
        if (g.suitBidInAuction[suit] == 0) return false;
    }
    return true;
}

// Rule 24: the seventh and eighth calls in our major after partner's notrump. True when a call
// was made.
bool laterStageRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.highSuit) && !(c.stage == 6 && isSuitLetter(c.highSuit))) return false;
    // At the seventh call: pass in our suit repeated, unless a forcing 1NT in a two-over-one
    // auction keeps it going.
    if (c.stage == 6 && c.callE.strain == kNotrumpLetter && g.callLevel < '4' &&
        c.lastCall.strain == c.highSuit && c.lastBid.strain == c.highSuit &&
        c.highSuit != c.callD.strain && (!c.twoOverOne || !ourConvention("myForcing1NTF"))) {
        sixthCallPass(c);
        return true;
    }
    const bool outsideOurSuit = c.lastBid.strain != c.highSuit && c.callAStrain != c.highSuit;
    // At the seventh call after partner's 2NT: notrump with a strong flat hand short in our
    // major.
    if (c.stage == 6 && c.twoOverOne && c.callE.is('2', kNotrumpLetter) &&
        isMajorLetter(c.highSuit) && g.bidderHcp > 14 && g.callLevel < '4' &&
        lengthOf(c.highSuit) < 5 && outsideOurSuit && noShortSuit()) {
        sixthCallBid(c, '1', kNotrumpLetter);
        return true;
    }
    // At the eighth call: our 3NT stands with fewer than four cards of our major.
    const bool ourThreeNotrump =
        g.callLevel == '3' && g.callStrain == kNotrumpLetter &&
        (g.callBidder == g.actingLetter || g.callBidder == partnerLetter());
    if (c.stage == 7 && c.twoOverOne && c.callE.strain == kNotrumpLetter &&
        isMajorLetter(c.highSuit) && ourThreeNotrump && lengthOf(c.highSuit) < 4 &&
        outsideOurSuit && noShortSuit()) {
        sixthCallPass(c);
        return true;
    }
    return false;
}

// Rule 28.1's ace ask instead of the game bid: partner's suit not clubs, the values and aces,
// and a short suit, or a good long suit of ours in Acol.
bool askOverPartnersThreeNotrump(const SixthCallContext& c) {
    const std::int32_t aces = aceCount();
    const bool plainSingleton = hasSingleton() && !singletonHonourNotAce();
    return c.lastBid.strain != c.callD.strain && c.lastBid.strain != kClubLetter &&
           sharedGlobal().combinedPoints >= 19 &&
           (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && !slamAskUnsafe() &&
           (plainSingleton || (c.lastBidSuitLength >= 5 && cardOf(c.highSuit, 2) >= kTen &&
                               ourConvention("myACOLF")));
}

// Rule 28.4: the passes after partner's 3NT over a one-level bid of his, then our suit.
void afterPartnersThreeNotrump(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = lengthOf(c.highSuit);
    const bool supportDoubles = ourConvention("mySupportDbF");
    const bool partnersOneBid =
        ourSeatMark() == kUnset && c.lastBid.level == '1' && madeByPartner(c.lastBid);
    // 28.4.1. Our major short opposite partner's one of a minor, support doubles played.
    if (isMajorLetter(c.highSuit) && length < 5 && supportDoubles && c.callD.strain == kUnset &&
        partnersOneBid && isMinorLetter(c.lastBid.strain)) {
        return sixthCallPass(c);
    }
    // 28.4.2. Fewer than five cards of our suit after the doubled call D.
    if (length < 5 && supportDoubles && c.callD.caller == kDoubledMark && partnersOneBid) {
        return sixthCallPass(c);
    }
    // 28.4.3. Partner's 2NT over their bid, our first suit short and weak.
    if (c.callE.is('2', kNotrumpLetter) && c.theirStrain != kUnset && length < 5 &&
        g.combinedPoints <= 12 && c.callAStrain == c.highSuit && !supportDoubles &&
        c.callAStrain != c.lastBid.strain && partnersOneBid) {
        return sixthCallPass(c);
    }
    // 28.4.4. A minor, or a short major with modest values: five of our long inverted minor,
    // else the pass.
    if (isMinorLetter(c.highSuit) || (length < 4 && g.combinedPoints <= 15)) {
        if (ourConvention("myZelInvMinorR") &&
            theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset &&
            c.lastBid.strain == c.callAStrain && isMinorLetter(c.lastBid.strain) &&
            ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' &&
            g.callBidder == partnerLetter() && length >= 7) {
            return sixthCallBid(c, '5', c.highSuit);
        }
        return sixthCallPass(c);
    }
    // 28.4.5. Our suit.
    sixthCallBid(c, '1', c.highSuit);
}

// Rule 28: partner's 3NT with our suit named. True when a call was made.
bool partnersThreeNotrump(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || !isSuitLetter(c.highSuit) || !c.lastCall.is('3', kNotrumpLetter) ||
        g.callLevel > '3') {
        return false;
    }
    const std::int32_t length = lengthOf(c.highSuit);
    // 28.1. Game in our long suit partner bid last, or the ace ask instead.
    if (c.lastBid.strain == c.highSuit && length >= (c.highSuit == kClubLetter ? 6 : 5) &&
        g.combinedPoints >= 13) {
        if (askOverPartnersThreeNotrump(c)) {
            sixthCallAceAsk(c);
        } else {
            sixthCallBid(c, isMajorLetter(c.highSuit) ? '1' : '5', c.highSuit);
        }
        c.decided = 1;
        return true;
    }
    // 28.2. Partner's notrump as call D, his minor last: pass without six of our suit.
    if (c.callD.strain == kNotrumpLetter && isMinorLetter(c.lastBid.strain) && length < 6) {
        sixthCallPass(c);
        return true;
    }
    // 28.3. Partner's major with four cards of it after a two-over-one in our minor.
    if (c.twoOverOne && isMinorLetter(c.highSuit) && isMajorLetter(c.lastBid.strain) &&
        lengthOf(c.lastBid.strain) >= 4) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        sixthCallBid(c, '1', c.lastBid.strain);
        return true;
    }
    // 28.4.
    afterPartnersThreeNotrump(c);
    return true;
}

}  // namespace

void sixthCallLaterStageRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    // 24. The seventh and eighth calls in our major.
    if (laterStageRules(c)) return;
    // 25. Spades after partner's one spade over our hearts, with all four suits bid.
    if (c.callE.is('1', kSpadeLetter) && c.callD.strain == kHeartLetter && c.stage == 5 &&
        c.jumpBid && c.highSuit == kSpadeLetter && g.combinedPoints > 9 && allSuitsMarkedBid()) {
        return sixthCallBid(c, '1', kSpadeLetter);
    }
    // 26. Six of our major with a long suit and a void after our jump shift.
    if (c.longSuitLength > 5 && c.stage == 5 && isMajorLetter(c.highSuit) &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) != '1' && madeJumpShift() &&
        c.lastCall.is('4', c.highSuit) && aceCount() > 1 && hasVoid()) {
        return sixthCallBid(c, '6', c.lastCall.strain);
    }
    // 27. Our minor after partner's notrump and our major: the longer of our last two suits, or
    // notrump with the unbid suit stopped and a flat hand, or our minor.
    if (ourSideFlagB() && c.stage == 5 && c.askState == kUnset && isMinorLetter(c.highSuit) &&
        c.highSuit == c.callE.strain && isMajorLetter(c.lastCall.strain) &&
        c.callAStrain == kNotrumpLetter) {
        char strain = kNoStrain;
        chooseLongerOfLastTwoSuits(strain);
        if (strain == kNoStrain) {
            strain = firstUnbidSuitStopped() && isBalanced() ? kNotrumpLetter : c.highSuit;
        }
        if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
        return sixthCallBid(c, '1', strain);
    }
    // 28. Partner's 3NT with our suit named.
    partnersThreeNotrump(c);
}
