// The sixth call's rules 103 to 122: passes and slam moves after the opponents have bid a suit,
// judged by our holding in their suit; the choice between partner's suits when our side has
// named no suit (preference by length, then by strain); a notrump slam after partner's strong
// bid over their three-level intervention; the raises of partner's minor at the four level;
// and a few rules of the seventh call.
#include <optional>

#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Our cards in the suit of the opponents' last bid; 0 when they have bid no suit.
std::int32_t lengthInTheirSuit() {
    return lengthOfSuit(theirLastBidStrainIndex());
}
// The n-th card of their suit in our hand.
Rank theirSuitCard(std::int32_t n) {
    return workRank(theirLastBidStrainIndex(), n);
}

// Rules 103 to 105: the seventh call after our jump shift, notrump over partner's
// second-round preference, and a pass of partner's game when we are short in their suit.
void firstInterferenceRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    // Rule 103. The seventh call: our minor twice after our jump shift, partner's notrump and
    // no more than 21: pass.
    if (c.stage == 6 && c.lastBid.strain < kHeartLetter && c.savedA.strain < kHeartLetter &&
        c.savedE.strain == c.savedA.strain && c.lastCall.strain == c.savedA.strain &&
        ourSavedCallF(static_cast<std::int32_t>(kCallStrain)) == c.savedD.strain &&
        c.savedD.strain == kNotrumpLetter && g.combinedPoints <= 21 && madeJumpShift()) {
        return sixthPass(c);
    }
    if (c.stage != 5) return;
    // Rule 104. Partner's notrump at the two level, a balanced nine with at most two of our
    // suit: notrump.
    if (isSuitLetter(c.highSuit) && g.callLevel <= '2' && c.lastBid.strain == c.savedE.strain &&
        c.lastCall.strain == kNotrumpLetter && g.bidderHcp >= 9 && !hasVoid() && !hasSingleton() &&
        lengthOf(c.highSuit) <= 2) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 105. Partner bid game in our suit; we opened in their suit and hold at most one card
    // of it, no slam values: pass.
    const char theirSuit = c.theirBid.strain;
    if (c.gameForcing && isGameContract() && isSuitLetter(c.highSuit) &&
        c.highSuit == c.lastCall.strain && g.combinedPoints <= 19 && theirSuit != kNotrumpLetter &&
        c.lastBid.strain < kHeartLetter && c.savedA.strain == theirSuit && c.longLen <= 5 &&
        lengthInTheirSuit() <= 1 && c.savedD.strain != c.highSuit) {
        return sixthPass(c);
    }
}

// Rules 106 to 108: after the opponents' suit, and the no-suit branch's raise of partner's
// suit.
void overTheirSuitRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const char theirSuit = c.theirBid.strain;
    const std::int32_t theirLength = lengthInTheirSuit();
    const bool theyBidASuit = c.theirBid.caller != kUnset && theirSuit != kNotrumpLetter;
    // Rule 106. Partner raised our suit at the three level over their bid; short in partner's
    // suit and in theirs, no more than 21: our suit.
    if (isSuitLetter(c.highSuit) && c.lastBidLen <= 1 && c.longLen <= 6 &&
        c.lastCall.strain == c.highSuit && c.lastBid.strain != c.highSuit &&
        c.savedA.strain == c.highSuit && g.callLevel == '3' && g.combinedPoints <= 21 &&
        theyBidASuit && theirLastBidStrainIndex() > 0 && theirLength <= 2 &&
        c.lastBid.strain == c.savedD.strain) {
        return sixthBid(c, c.highSuit);
    }
    // Rule 107. Our suit agreed over their suit, two aces, 16 or more, at most two of their
    // suit (not a weak doubleton under 18), and not a minimum after our jump: the ace ask when
    // safe, else a cue bid, else pass.
    const bool weakDoubleton =
        theirLength == 2 && g.combinedPoints < 18 && theirSuitCard(1) < kJack;
    const bool minimumAfterOurJump = c.lastBid.strain != c.savedD.strain &&
                                     c.savedE.strain == c.savedA.strain && g.combinedPoints <= 18 &&
                                     c.lastBid.strain != c.highSuit &&
                                     c.savedD.strain != c.highSuit && c.jumpBid;
    if (c.lastCall.strain == c.highSuit && g.callLevel <= '4' && isSuitLetter(c.highSuit) &&
        aceCount() >= 2 && g.combinedPoints >= 16 && theyBidASuit && !theirSideBidFlag() &&
        theirLength <= 2 && !weakDoubleton && !minimumAfterOurJump) {
        if (!slamAskUnsafe()) return sixthAceAsk(c);
        const char cue = chooseCueBid();
        if (!isSuitLetter(cue)) return sixthPass(c);
        setSideCueBidMade();
        return sixthBid(c, cue);
    }
    // Rule 108. No suit named, partner's jump and his new suit by two over one, two or more of
    // his first suit and no long suit that plays: back to his first suit.
    if (sixthNoSuitBranch(c) && g.callLevel < '6' && c.twoOverOne && currentBidByPartner() &&
        c.lastBid.strain != c.savedD.strain && c.savedE.strain == c.savedA.strain &&
        c.lastCall.strain == c.savedD.strain && c.lastCall.strain != kNotrumpLetter &&
        c.lastCallLen <= 1 && c.lastBidLen >= 2 && c.jumpBid && noAceAsker() &&
        (c.longLen <= 5 || sixthLongSuitTricks(c) <= 10)) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
}

// Rule 109 (the seventh call) and rules 110 to 114 (the sixth call).
void notrumpAndMinorRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    // Rule 109. The seventh call, no suit named, partner's suit at the three level, a long minor
    // and no shortness: notrump.
    if (c.stage == 6 && c.highSuit == kNoStrain && g.callLevel == '3' &&
        c.lastBid.strain == c.savedD.strain && c.savedE.strain != c.savedA.strain &&
        c.savedA.strain != kNotrumpLetter && c.lastCall.strain != kNotrumpLetter &&
        c.savedD.strain != kNotrumpLetter && noAceAsker() && c.longLen <= 6 && sixthLongMinor(c) &&
        !hasVoid() && !hasSingleton()) {
        return sixthBid(c, kNotrumpLetter);
    }
    if (c.stage != 5) return;
    // Rule 110. Partner's mark and his four of our minor below game: our minor.
    if (g.userCallMeaningA && isMinorLetter(c.highSuit) && c.gameForcing &&
        c.lastCall.strain == c.highSuit && sixthNotGame() && c.lastCall.level == '4') {
        return sixthBid(c, c.highSuit);
    }
    // Rule 111. Partner's four of our suit after his 1NT and our three-level rebid, a good
    // singleton, three aces (two outside clubs) and 17: ask.
    if (isSuitLetter(c.highSuit) && c.theirBid.caller == kUnset && c.savedD.level == '1' &&
        c.savedE.level == '3' && c.savedA.strain != c.highSuit && c.lastCall.strain == c.highSuit &&
        c.lastCall.level == '4' && c.lastBid.strain == c.highSuit && g.combinedPoints >= 17 &&
        hasSingleton() && !singletonHonourNotAce() &&
        (aceCount() >= 3 || (aceCount() == 2 && c.highSuit != kClubLetter)) && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 112. Two over one, partner raised our second suit, a weak equal two-suiter: pass.
    if (c.twoOverOne && isSuitLetter(c.highSuit) && c.lastBid.strain != c.highSuit &&
        c.lastBid.strain == c.savedD.strain && c.lastCall.strain == c.highSuit &&
        g.bidderHcp <= 9 && equalTwoSuiterTopSuit() != '0') {
        return sixthPass(c);
    }
    // Rule 113. No suit named, partner's suit three times and none of it in our hand, 15 or
    // more: bid the first unbid suit we hold stopped.
    if (g.bidderHcp >= 15 && c.twoOverOne && c.highSuit == kNoStrain &&
        c.lastBid.strain == c.savedD.strain && c.savedD.strain == c.lastCall.strain &&
        c.lastCallLen == 0 && c.savedE.strain != c.savedA.strain &&
        c.savedA.strain != kNotrumpLetter && c.savedE.strain != kNotrumpLetter) {
        const char stopped = firstUnbidSuitWithStopper();
        if (stopped != '0') return sixthBid(c, stopped);
    }
    // Rule 114. Partner's strong bid after their three-level minor in our suit, a balanced hand
    // with 17 counting shortness and their transfer suit held: 6NT.
    if (c.highSuit == kNoStrain && c.gameForcing && ourSideBidFlag() && c.lastCallLen <= 3 &&
        theirHighBidUnmarked() && c.theirBid.level == '3' && c.theirBid.strain <= kDiamondLetter &&
        c.theirBid.strain == c.savedE.strain && c.savedE.strain == c.savedA.strain &&
        g.bidderPoints + shortnessPointsAgainstTheirSuits() >= 17 &&
        c.lastCall.strain != kNotrumpLetter && isBalanced() && checkTheirJacobyTransfer(true)) {
        return sixthBidAt(c, '6', kNotrumpLetter);
    }
}

// Rule 115: the choice between partner's suits when our side has named no suit. Returns the
// strain to bid, 'b' for a pass; nothing when the rule has made its call itself (a new suit
// with an ace over their game) or leaves the hand to the rules after it.
std::optional<char> preferenceStrain(SixthCallRuleSetContext& c) {
    const std::int32_t hisFirst = recordedStrainLength();
    const std::int32_t bidLen = c.lastBidLen;
    const std::int32_t callLen = c.lastCallLen;
    // 115.1. His earlier suit when we hold at least as many of it as of each other suit.
    if (bidLen >= hisFirst && bidLen >= callLen) return c.lastBid.strain;
    // 115.2. The earlier suit a major even one card shorter than his first suit.
    if (c.lastBid.strain >= kHeartLetter && hisFirst <= bidLen + 1 && callLen <= bidLen) {
        return c.lastBid.strain;
    }
    // 115.3. His first suit when it is our longer one.
    if (bidLen < hisFirst && callLen <= hisFirst) return c.savedD.strain;
    // 115.4. His last suit below game.
    if (sixthNotGame()) return c.lastCall.strain;
    // 115.5. Over a game in their suit: our long suit that plays, else a cue bid with an ace,
    // else preference.
    if (c.lastCall.strain == c.theirBid.strain) {
        if (c.longLen >= 7 && sixthLongSuitTricks(c) >= 10) return c.longSuit;
        if (aceCount() >= 1) {
            const char cue = chooseCueBid();
            if (cue != '0' && cue != c.longSuit) {
                sixthBid(c, cue);
                return std::nullopt;
            }
        }
        // Else the longer of his last suit and his first suit (then the stronger).
        char strain = kNoStrain;
        chooseLongerOfLastTwoSuits(strain);
        return strain;
    }
    // 115.6. Over a game not in their suit: pass.
    return kNoStrain;
}

void preferenceRule(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.highSuit != kNoStrain || !c.gameForcing ||
        c.savedE.strain != c.savedA.strain || c.savedD.strain == c.lastBid.strain ||
        c.savedD.strain == c.lastCall.strain || c.savedD.strain == kNotrumpLetter ||
        c.lastCall.strain == c.lastBid.strain || c.lastCall.strain == kNotrumpLetter ||
        c.savedA.strain == kNotrumpLetter || c.longLen > 7) {
        return;
    }
    // Rule 115. Partner has bid three different suits: choose among them.
    const std::optional<char> chosen = preferenceStrain(c);
    if (!chosen || !c.open()) return;
    const char strain = *chosen;
    if (strain == kNoStrain) return sixthPass(c);
    // With partner's mark, a void, two aces and 16 combined, go straight to six.
    if (g.userCallMeaningA && hasVoid() && aceCount() >= 2 && g.combinedPoints >= 16) {
        sharedGlobal().newBidLevel = '6';
    }
    sixthBid(c, strain);
    // Our highest suit follows the bid once it is made.
    if (c.decided) raiseOurHighestSuitBid(strain);
}

// Rule 116 (the seventh call) and rules 117 to 122 (the sixth call).
void longSuitAndMinorRaiseRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    // Rule 116. The seventh call: partner's five of our jumped major, a good six-card suit, two
    // aces and no cue bid yet: our major.
    if (c.stage == 6 && isMajorLetter(c.highSuit) && c.highSuit == c.lastCall.strain &&
        c.highSuit == c.savedA.strain && c.lastCall.level == '5' && c.jumpBid &&
        g.bidderHcp >= 13 && c.lastBid.strain != c.highSuit && c.savedD.strain != c.highSuit &&
        c.savedD.level == '3' && c.longLen >= 6 && workRank(c.longIdx, 1) >= kQueen &&
        workRank(c.longIdx, 2) >= kTen && aceCount() >= 2 && !sideCueBidMade()) {
        return sixthBid(c, c.highSuit);
    }
    if (c.stage != 5) return;
    // Rule 117. No suit named, partner's suit again at the four level, a long higher suit of our
    // own with the tricks: bid it.
    if (g.callLevel >= '4' && c.highSuit == kNoStrain && c.lastCallLen <= 1 &&
        c.lastBid.strain == c.lastCall.strain && c.savedD.strain != c.lastCall.strain &&
        noAceAsker() && c.longLen >= 7 && c.longSuit > c.lastCall.strain &&
        sixthLongSuitTricks(c) >= 10 && sixthNotGame()) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 118. Partner's first minor again at the four level, support and 16: agree it; the
    // ace ask with slam values after our jump shift, else bid it.
    if (sixthNoSuitBranch(c) && c.lastCall.strain < kHeartLetter && c.lastCall.level == '4' &&
        c.lastCall.strain == c.savedD.strain && points >= 16 &&
        c.lastBid.strain != c.lastCall.strain && c.longLen <= 6 &&
        (c.lastCallLen >= 4 || (c.lastCallLen == 3 && cardOf(c.lastCall.strain, 2) >= kQueen))) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        const bool slam = points >= 19 &&
                          (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
                          madeJumpShift() && !slamAskUnsafe();
        if (slam) return sixthAceAsk(c);
        return sixthBid(c, c.lastCall.strain);
    }
    // Rule 119. Partner's 3NT after his clubs, 20 or more with a good five-card suit: ask with
    // the conventions suspended.
    if (c.savedE.strain == kClubLetter && c.savedE.strain != c.savedA.strain &&
        c.lastBid.caller == partnerLetter() && c.highSuit == kNoStrain &&
        c.theirBid.caller == kUnset && c.savedA.strain != kNotrumpLetter &&
        c.lastCall.is('3', kNotrumpLetter) && g.bidderHcp >= 20 && c.longLen == 5 &&
        workRank(c.longIdx, 5) >= kNine) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    const bool fourOfOurMinor =
        c.lastCall.level == '4' && isMinorLetter(c.highSuit) && c.highSuit == c.lastCall.strain;
    // Rule 120. Our notrump, their intervention, partner's four of our minor: with a strong
    // long suit and a good singleton, no void or weak doubleton in an unbid suit, ask.
    if (c.lastBid.caller == partnerLetter() && theirSeatMark() != kUnset &&
        c.savedD.strain == c.theirBid.strain && fourOfOurMinor && c.gameForcing &&
        c.savedA.strain == kNotrumpLetter && !c.partnerJumpShift && points >= 10 &&
        c.longLen >= 5 && workRank(c.longIdx, 1) == kAce && workRank(c.longIdx, 2) >= kQueen &&
        hasSingleton() && !singletonHonourNotAce() && !voidInUnbidSuit() &&
        !hasUnsafeDoubletonInUnbidSuit()) {
        return sixthAceAsk(c);
    }
    // Rule 121. Our notrump and partner's four of our minor, 12 to 15, without forcing 1NT:
    // five of it.
    if (fourOfOurMinor && c.savedA.strain == kNotrumpLetter && !c.partnerJumpShift &&
        points >= 12 && points <= 15 && !ourConvention("myForcing1NTF")) {
        return sixthBid(c, c.highSuit);
    }
    // Rule 122. Partner's minor raised to four in a minor we both bid, 12 to 15: five of it.
    if (c.lastCall.level == '4' && isMinorLetter(c.highSuit) && g.callLevel == '4' &&
        c.savedA.strain != c.highSuit && points >= 12 && points <= 15 &&
        c.lastCall.strain == c.highSuit && c.lastBid.strain == c.highSuit &&
        c.savedD.strain == c.highSuit) {
        return sixthBid(c, c.highSuit);
    }
}

}  // namespace

void sixthCallInterferenceAndPreferenceRules(SixthCallRuleSetContext& c) {
    using Run = void (*)(SixthCallRuleSetContext&);
    static constexpr Run kRuns[] = {
        firstInterferenceRules,      // rules 103 to 105
        overTheirSuitRules,          // rules 106 to 108
        notrumpAndMinorRules,        // rules 109 to 114
        preferenceRule,              // rule 115
        longSuitAndMinorRaiseRules,  // rules 116 to 122
    };
    for (Run run : kRuns) {
        if (!c.open()) return;
        run(c);
    }
}
