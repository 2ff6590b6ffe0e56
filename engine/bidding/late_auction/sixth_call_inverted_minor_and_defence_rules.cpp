// The sixth call's rules 86 to 102, all of the sixth call proper: the continuations of an
// inverted minor raise, cue bids and slams in an agreed minor, the rebids of a weak hand after
// partner's notrump preference, slam tries after a two-over-one with a fit, the raises of our
// major after our jump, and our suit bid on with a void after the opponents' defence to our
// notrump opening.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Rules 86 to 88: the agreed minor after an inverted raise, and slams in it.
void invertedMinorRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool invertedMinors = ourConvention("myZelInvMinorR");
    // Partner's two later calls were in one minor other than our first suit, the opponents
    // silent.
    const bool hisMinorTwice = c.savedE.strain == c.savedD.strain &&
                               c.savedE.strain != c.savedA.strain &&
                               c.savedE.strain <= kDiamondLetter && c.theirBid.caller == kUnset;
    // Rule 86. Our inverted-raise minor, no jump, 16 or more: five of it.
    if (invertedMinors && isSuitLetter(c.highSuit) && c.savedA.strain == c.lastBid.strain &&
        c.savedA.strain <= kDiamondLetter && !c.jumpBid && g.callLevel <= '4' &&
        c.lastCall.strain == c.highSuit && points >= 16) {
        return sixthBidAt(c, '5', c.highSuit);
    }
    // Rule 87. Our minor again after partner's minor twice: six with a singleton or void in the
    // other major from the one partner named last, else five.
    if (isMinorLetter(c.highSuit) && !c.jumpBid && invertedMinors &&
        c.lastBid.strain <= kDiamondLetter && c.lastBid.strain == c.savedA.strain &&
        hisMinorTwice && points >= 15 && c.lastCall.strain != kNotrumpLetter &&
        g.callLevel <= '4') {
        const bool shortInOtherMajor =
            (c.lastCall.strain == kSpadeLetter && lengthOf(kHeartLetter) <= 1) ||
            (c.lastCall.strain == kHeartLetter && lengthOf(kSpadeLetter) <= 1);
        return sixthBidAt(c, shortInOtherMajor ? '6' : '5', c.highSuit);
    }
    // Rule 88. Partner's minor agreed, three aces or more: with four aces a grand slam holding
    // every king and the trump queen, else six; with three the ace ask, or a cue bid when an ask
    // is not safe.
    if (isMinorLetter(c.highSuit) && !c.jumpBid && c.lastBid.strain <= kDiamondLetter &&
        c.lastBid.strain != c.savedA.strain && hisMinorTwice && c.lastCall.strain == c.highSuit &&
        (points >= 19 || (points >= 16 && g.callLevel <= '4')) && aceCount() >= 3) {
        if (aceCount() == 4) {
            const bool grand = kingCount() == 4 && holdsAgreedSuitQueen();
            return sixthBidAt(c, grand ? '7' : '6', c.highSuit);
        }
        if (!slamAskUnsafe()) return sixthAceAsk(c);
        return sixthCueBid(c);
    }
}

// Rules 89 to 94: fit bids and the rebids of a weak hand.
void fitBidsAndWeakRebids(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    // Rule 89. Partner's jump shift and his minor again, two of it: cue-bid an ace, without one
    // bid the suit of our singleton.
    if (c.lastBid.strain < kHeartLetter && c.lastBid.strain == c.lastCall.strain && points >= 9 &&
        c.theirBid.caller == kUnset && c.partnerJumpShift && c.gameForcing && g.callLevel <= '4' &&
        c.lastCallLen >= 2) {
        const char cue = chooseCueBid();
        if (cue == '0') return sixthBid(c, suitWithLength(1));
        setSideCueBidMade();
        return sixthBid(c, cue);
    }
    // Rule 90. Our jump in a lower suit, partner's three-level call, our two-suiter with an ace
    // or a void: our side's fourth-call suit.
    if (c.theirBid.strain == kUnset && c.savedD.level == '3' && c.jumpBid &&
        c.highSuit == c.savedA.strain &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        c.savedE.strain != c.savedA.strain && c.lastBid.strain < c.highSuit && g.callLevel <= '3' &&
        !(c.lastBid.strain == kClubLetter && c.highSuit == kDiamondLetter) && points >= 13 &&
        sixthTwoSuiter() && (aceCount() >= 1 || hasVoid())) {
        return sixthBid(c, c.savedE.strain);
    }
    // Rule 91. Partner's minor three times after our 2NT, a weak hand short in it: pass.
    if (c.theirBid.caller == kUnset && g.callLevel == '3' && sixthNotGame() && g.bidderHcp <= 12 &&
        c.highSuit == kNoStrain && c.savedD.strain == c.lastBid.strain &&
        c.lastBid.strain == c.lastCall.strain && c.lastCall.strain < kHeartLetter &&
        c.savedE.is('2', kNotrumpLetter) && c.lastCallLen <= 1) {
        return sixthPass(c);
    }
    // Rule 92. A weak hand after our notrump and partner's suits: preference to his first suit
    // when it is no shorter, his major with a fit of two and 13 combined, else pass or notrump.
    if (sixthNotGame() && g.bidderHcp <= 12 && c.highSuit == kNoStrain &&
        c.savedD.strain == c.lastCall.strain && c.lastCallLen <= 2 &&
        c.savedE.strain == kNotrumpLetter && c.lastBidLen <= 2) {
        if (c.lastBidLen >= c.lastCallLen) return sixthRaiseAndBid(c, c.lastBid.strain);
        if (c.lastCallLen >= 2 && c.lastBid.strain < kHeartLetter &&
            c.lastCall.strain >= kHeartLetter && points >= 13) {
            return sixthRaiseAndBid(c, c.lastCall.strain);
        }
        if (!c.gameForcing || g.callLevel > '3' || hasVoid()) return sixthPass(c);
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 93. Partner's major again, below the four level, two of it: raise.
    if (!c.partnerJumpShift && c.theirBid.caller == kUnset &&
        c.savedD.strain != c.lastCall.strain && c.lastBid.strain != kNotrumpLetter &&
        c.highSuit == kNoStrain && c.lastCall.strain == c.lastBid.strain &&
        isMajorLetter(c.lastCall.strain) && c.lastCallLen >= 2 && points >= 6 &&
        c.lastCall.level != '4') {
        return sixthRaiseAndBid(c, c.lastCall.strain);
    }
    // Rule 94. Two-over-one in clubs, partner's notrump, our major, no slam values: pass.
    if (c.twoOverOne && c.savedA.strain == kClubLetter && c.savedD.strain == kNotrumpLetter &&
        isMajorLetter(c.highSuit) && points <= 19 && aceCount() <= 2) {
        return sixthPass(c);
    }
}

// Rule 95: slam tries after a two-over-one with a fit.
void twoOverOneSlamTries(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool values =
        points >= 19 ||
        (points >= 17 && (hasVoid() || (hasSingleton() && !singletonHonourNotAce())));
    if (!c.twoOverOne || !isSuitLetter(c.highSuit) || c.highSuit == c.savedA.strain ||
        c.highSuit == c.lastBid.strain || !values ||
        !(aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        return;
    }
    // 95.1. A minor with two aces or fewer: five of it, or pass above the four level.
    if (isMinorLetter(c.highSuit) && aces <= 2) {
        if (g.callLevel > '4') return sixthPass(c);
        return sixthBidAt(c, '5', c.highSuit);
    }
    // 95.2. A major, or a minor with three aces or more: pass a minimum after our jump in a long
    // suit of our own that partner has now raised.
    if (c.longLen >= 6 && points <= 18 && c.lastCall.strain == c.highSuit && c.jumpBid &&
        c.lastBid.strain != c.highSuit && c.savedD.strain != c.highSuit) {
        return sixthPass(c);
    }
    // The ace ask when it is safe, or over partner's 4C in clubs with three aces, 22 and a
    // singleton without a void.
    const bool clubAsk = g.callLevel <= '4' && c.lastCall.is('4', kClubLetter) &&
                         c.highSuit == kClubLetter && aces >= 3 && points >= 22 && hasSingleton() &&
                         !hasVoid();
    if (!slamAskUnsafe() || clubAsk) return sixthAceAsk(c);
    // Otherwise pass above the five level, else a cue bid.
    if (g.callLevel > '5') return sixthPass(c);
    sixthCueBid(c);
}

// Rules 96 to 101: partner's one-level bid, raises of our major after our jump, and notrump.
void oneLevelAndJumpRaiseRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const std::int32_t aces = aceCount();
    // Rule 96. Our suit agreed after partner's one-level bid, no jumps, 22 or more: ask.
    if (isSuitLetter(c.highSuit) && c.lastBid.caller == partnerLetter() && c.lastBid.level == '1' &&
        points >= 22 && sixthNoJumps(c) && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 97. Partner's jump shift and his 2NT, our major: bid it with enough for game (less
    // with a strong notrump range).
    const bool t15 = ourConvention("myT15_17");
    const bool t16 = ourConvention("myT16_18");
    if (c.savedD.is('2', kNotrumpLetter) && c.lastBid.level == '1' &&
        c.lastBid.strain < kHeartLetter && c.savedE.strain != c.savedA.strain &&
        isMajorLetter(c.highSuit) && c.highSuit == c.savedA.strain && c.partnerJumpShift &&
        (points >= 8 || (points >= 7 && (t15 || t16)) || (points >= 6 && t16)) && sixthNotGame()) {
        return sixthBid(c, c.highSuit);
    }
    // Rule 98. Three suits named, then notrump, our first suit the highest: our suit with length
    // or values, notrump with a strong balanced hand, else pass.
    if (c.savedA.strain == c.highSuit && threeSuitsThenNotrump()) {
        const bool raised = c.lastCall.strain == c.highSuit && sixthNotGame();
        const bool majorThreeWithJack = c.lastCall.level == '3' &&
                                        isMajorLetter(c.lastCall.strain) && raised &&
                                        c.lastCallLen >= 4 && cardOf(c.lastCall.strain, 3) >= kJack;
        if ((points >= 14 && raised && c.lastCallLen >= 5) ||
            (majorThreeWithJack && points >= 12)) {
            return sixthBid(c, c.highSuit);
        }
        if (g.bidderHcp >= 14 && sixthNotGame() && isBalanced()) {
            return sixthBid(c, kNotrumpLetter);
        }
        if (majorThreeWithJack && c.savedD.strain < c.lastBid.strain && points >= 9) {
            return sixthBid(c, c.highSuit);
        }
        return sixthPass(c);
    }
    // Rule 99. Partner's minor again after our 1NT and a jump, the first unbid suit stopped, a
    // balanced hand (or 5-4-2-2): notrump.
    if (sixthNoSuitBranch(c) && c.savedE.strain != c.savedA.strain &&
        c.lastBid.strain == c.lastCall.strain && c.lastBid.strain < kHeartLetter &&
        c.lastCallLen <= 2 && g.callLevel == '3' && c.savedE.is('1', kNotrumpLetter) &&
        (c.jumpBid || c.partnerJumpShift) && firstUnbidSuitStopped() &&
        (isBalanced() || notFive422() == 0)) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 100. Partner raised our jump-rebid suit, 16 or more and aces: the ace ask when safe,
    // else a cue bid (our suit without an ace to cue).
    if (isSuitLetter(c.highSuit) && c.lastBid.strain != c.highSuit &&
        c.lastBid.strain == c.savedD.strain && points >= 16 && sixthNotGame() &&
        c.savedE.strain != c.highSuit && c.lastCall.strain == c.highSuit &&
        c.savedA.strain == c.highSuit && c.jumpBid &&
        (aces >= 2 || (aces == 1 && c.highSuit != kClubLetter && holdsKingInOurHighestSuit()))) {
        if (!slamAskUnsafe()) return sixthAceAsk(c);
        return sixthCueBid(c);
    }
    // Rule 101. Partner raised our jumped major: our major with five of it or over his minor,
    // else notrump.
    const bool fitOrValues = (points >= 9 && c.lastCallLen >= 5) ||
                             (g.bidderHcp >= 10 && !hasVoid() && g.callLevel == '3' &&
                              c.lastBid.strain < kHeartLetter && c.lastCallLen <= 4);
    if (isMajorLetter(c.highSuit) && fitOrValues && c.lastCall.strain == c.highSuit &&
        c.savedE.strain != c.highSuit && sixthNotGame() && c.savedA.strain == c.highSuit &&
        c.jumpBid) {
        if (c.lastCallLen >= 5 || c.lastBid.strain != c.highSuit) {
            return sixthBid(c, c.highSuit);
        }
        return sixthBid(c, kNotrumpLetter);
    }
}

// Rule 102. The opponents showed a suit against our notrump opening; a void, shortness or a
// long suit and 17 combined bid our suit on.
void overTheirNotrumpDefence(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirSuit = c.theirBid.strain;
    const bool theirMajor = isMajorLetter(theirSuit);
    const bool theyDefended =
        g.auctionFlagB ||
        ((theirConvention("myBeckerF") || theirConvention("myRpstraF") ||
          theirConvention("myAstroF")) &&
         theirMajor) ||
        (theirConvention("myTransf_overF") && theirSuit > kClubLetter) ||
        (theirConvention("myD_O_N_TF") && c.theirBid.caller == 'D') ||
        (theirConvention("myLandyF") && (theirSuit == kDiamondLetter || theirMajor));
    if (c.lastBid.strain == kNotrumpLetter && theyDefended && isSuitLetter(c.highSuit) &&
        g.callLevel <= '5' && c.lastCall.strain == c.highSuit && hasVoid() &&
        (hasSingleton() || c.longLen >= 7) && g.combinedPoints >= 17 &&
        (c.longLen >= 7 || equalTwoSuiterTopSuit() != '0')) {
        return sixthBid(c, c.highSuit);
    }
}

}  // namespace

void sixthCallInvertedMinorAndDefenceRules(SixthCallRuleSetContext& c) {
    if (c.stage != 5) return;
    using Run = void (*)(SixthCallRuleSetContext&);
    static constexpr Run kRuns[] = {
        invertedMinorRules,         // rules 86 to 88
        fitBidsAndWeakRebids,       // rules 89 to 94
        twoOverOneSlamTries,        // rule 95
        oneLevelAndJumpRaiseRules,  // rules 96 to 101
        overTheirNotrumpDefence,    // rule 102
    };
    for (Run run : kRuns) {
        if (!c.open()) return;
        run(c);
    }
}
