#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/bidding/responder_rebid/shared_rules_branches.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The common gate of the fourth-suit rules: Basic level off, partner's call D neither notrump
// nor our suit, no suit of ours agreed.
bool fourthSuitGate(const SharedRulesContext& ctx) {
    return !sharedGlobal().levelBasic && ctx.callDStrain != kNotrumpLetter &&
           ctx.callDStrain != ctx.lastBid.strain && ctx.ourHigh == kNoStrain;
}

// The end of B21 and B22 with short support: a recorded meaning above the one level keeps
// the suggestion; otherwise fourth suit forcing (Advanced) or the suggestion as a strong bid.
// With no fourth suit to name the suggestion stands as the strong bid, so that a suit is
// always bid.
void shortSupportForOurSuit(SharedRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.userCallMeaningA && ctx.callALevel > '1') return;
    if (g.levelAdvanced && sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        bidFourthSuitForcing(ctx.strain, ctx.decided);
    } else {
        setOurSideFlagB();
    }
}

// B22. The preference to our suit: a jump with values, five or six of it with a big fit.
void preferenceToOurSuit(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const char suit = ctx.lastBid.strain;
    raiseOurHighestSuitBid(suit);
    ctx.choose(suit);
    if (suit != g.callStrain) {
        const bool jump =
            (g.callLevel == '1' && hcp >= 10) ||
            (g.callLevel == '2' && (combined >= 16 || (hcp >= 13 && ctx.twoOverOne))) ||
            (ctx.callALevel == '1' && hcp >= 10 && suit > g.callStrain);
        if (jump) {
            g.newBidLevel = '3';
            setOurJumpBid();
            setOurSideFlagB();
            if (!ctx.jumpShift) clearJumpShift();
            return;
        }
    }
    if (ctx.lastBidLength >= 5 && suit <= 'g' && suit != g.callStrain && g.callLevel == '1' &&
        combined >= 16) {
        g.newBidLevel = '5';
        if (aceCount() >= 3 && cardOf(suit, 2) >= kJack &&
            (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
            g.newBidLevel = '6';
        }
    }
}

// B19 at the one level: 3NT with no singleton, or with four of partner's major a splinter
// (when agreed) or a jump raise; else the suggestion stands.
void openingValuesAtOneLevel(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char suggestion = ctx.strain;
    const bool newStrain = suggestion != ctx.lastBid.strain && suggestion != ctx.lastCallStrain &&
                           suggestion != ctx.callAStrain;
    if (!hasSingleton() && newStrain) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    if (ctx.lastCallLength >= 4 && ctx.lastCallStrain >= kHeartLetter && newStrain) {
        if (hasSingleton() && ourConvention("mySplinterF")) {
            const char shortSuit = suitWithLength(1);
            ctx.choose(g.callStrain > shortSuit ? '4' : '3', shortSuit);
            setJumpShift(shortSuit);
            g.auctionLetters[3] = g.actingLetter;
            g.auctionLetters[4] = shortSuit;
            raiseAlert(g.alertSplintB, kAlertSplinterBid);
            setOurSideGameForcing(1);
        } else {
            ctx.choose('3', ctx.lastCallStrain);
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(ctx.lastCallStrain);
    }
}

// B1 to B8: the raise, the seven-card suit, fourth suit forcing with support for our minor,
// the jumps in our suits and the jump shift with shortness.
bool firstQuietRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const char suggestion = ctx.strain;
    const bool seven = ctx.sevenSuit != '0';

    // B1. The suggestion is partner's suit with five of it, or four of his major: game with
    // 13 combined points, a jump with 10 to 12 over a one-level bid.
    if (suggestion == ctx.lastCallStrain &&
        (ctx.lastCallLength >= 5 || (ctx.lastCallLength == 4 && suggestion >= kHeartLetter))) {
        if (combined >= 13) {
            g.newBidLevel = '4';
        } else if (combined >= 10 && g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(suggestion);
        return true;
    }
    // B2. A seven-card suit with 11 or 12: bid it, a jump low in the auction.
    if (seven && hcp >= 11 && hcp <= 12 && equalTwoSuiterTopSuit() == '0') {
        ctx.choose(ctx.sevenSuit);
        if (g.callLevel <= '2' && ctx.callALevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return true;
    }
    if (!seven) {
        // B3. Fourth suit forcing with four of our own minor suggested.
        if (fourthSuitGate(ctx) && g.callLevel == '2' && hcp >= 13 && ctx.lastCallStrain <= 'g' &&
            ctx.lastBid.strain <= 'g' && ctx.lastBidLength == 4 &&
            suggestion == ctx.lastBid.strain && sharedRulesFourthSuitPick(ctx) != kNoStrain) {
            bidFourthSuitForcing(ctx.strain, ctx.decided);
            return true;
        }
        // B4. 3NT with partner's minor suggested, three of ours at most and no shortness.
        if (g.callLevel == '2' && hcp >= 13 && hcp <= 15 && ctx.callDStrain != kNotrumpLetter &&
            ctx.callDStrain != ctx.lastBid.strain && ctx.ourHigh == kNoStrain &&
            ctx.lastCallStrain <= 'g' && ctx.lastBidLength <= 3 &&
            suggestion == ctx.lastCallStrain && ctx.lastBid.strain <= 'g' && !hasVoid() &&
            !hasSingleton()) {
            ctx.choose('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
            return true;
        }
        // B5. Fourth suit forcing: (a) 15 combined over partner's minor suggested, (b) 13 with
        // a doubleton of our major, (c) 13 with four of our minor suggested at the one level.
        const bool formA = g.callLevel == '2' && combined >= 15 && ctx.lastCallStrain <= 'g' &&
                           ctx.lastBidLength <= 3 && suggestion == ctx.lastCallStrain;
        const bool formB = g.callLevel == '2' && hcp >= 13 && ctx.lastCallStrain <= 'g' &&
                           isMajorLetter(ctx.lastBid.strain) && ctx.lastBidLength <= 2 &&
                           suggestion != ctx.lastBid.strain && ctx.lastCallLength <= 4;
        const bool formC = g.callLevel == '1' && hcp >= 13 &&
                           ctx.lastCallStrain != kNotrumpLetter && ctx.lastBid.strain <= 'g' &&
                           ctx.lastBidLength == 4 && suggestion == ctx.lastBid.strain;
        if (fourthSuitGate(ctx) && (formA || formB || formC) &&
            sharedRulesFourthSuitPick(ctx) != kNoStrain) {
            bidFourthSuitForcing(ctx.strain, ctx.decided);
            return true;
        }
        // B6. A jump in our four-card minor over partner's lower suit (clubs only with Acol).
        if (g.callLevel == '2' && combined >= 13 && ctx.lastCallStrain != kNotrumpLetter &&
            ctx.lastCallStrain < ctx.lastBid.strain && ctx.lastBidLength == 4 &&
            suggestion == ctx.lastBid.strain &&
            (ctx.lastBid.strain != kClubLetter || ourConvention("myACOLF"))) {
            g.newBidLevel = '3';
            raiseOurHighestSuitBid(suggestion);
            setOurJumpBid();
            return true;
        }
        // B7. A jump in a six-card suit headed by the ten third or better, with 11 or 12.
        if (ctx.lastCallStrain < ctx.longLetter && ctx.lastCallStrain != kNotrumpLetter &&
            ctx.lastCallStrain != ctx.lastBid.strain && hcp >= 11 && hcp <= 12 &&
            equalTwoSuiterTopSuit() == '0' && ctx.longLength >= 6 &&
            workRank(ctx.longSuit, 3) >= kTen) {
            if (g.callLevel == '2') setOurJumpBid();
            ctx.choose('3', ctx.longLetter);
            return true;
        }
    }
    // B8. A jump shift into an unbid five-card suit with shortness and 16 combined points.
    const char fiveCardSuit = unbidFiveCardSuit();
    if (combined >= 16 && g.callLevel == '1' && (combined < 23 || !hasVoid() || aceCount() != 3) &&
        sharedRulesShortness(19) && sharedRulesFourthSuitPick(ctx) == suggestion &&
        ctx.callALevel == '1' && fiveCardSuit != kNoStrain) {
        ctx.choose('3', fiveCardSuit);
        if (ctx.lastCallStrain > fiveCardSuit) setJumpShift(fiveCardSuit);
        return true;
    }
    return false;
}

// B9 to B14 (no seven-card suit): the jump shifts and game bids of a strong hand.
bool strongHandQuietRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char suggestion = ctx.strain;

    // B9. A jump shift into the suggested five-card suit headed by the jack second, with a
    // six-card suit beside it and little for either of our suits.
    if (g.callLevel == '2' && ctx.longLength >= 6 && suggestion != kNotrumpLetter &&
        suggestion != ctx.longLetter && suggestion == unbidFiveCardSuit() &&
        cardOf(suggestion, 2) >= kJack && points >= 16 && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallStrain < ctx.lastBid.strain && ctx.lastBidLength <= 2 &&
        ctx.lastCallLength <= 2) {
        g.newBidLevel = '3';
        setJumpShift(suggestion);
        return true;
    }
    // B10. A game-forcing jump shift into the fourth suit with 19 and shortness.
    if (g.callLevel == '2' && points >= 19 && g.callStrain < suggestion &&
        sharedRulesShortness(19) && sharedRulesFourthSuitPick(ctx) == suggestion) {
        g.newBidLevel = '3';
        setJumpShift(suggestion);
        setOurSideGameForcing(1);
        return true;
    }
    // B11. 3NT after two-over-one when both our suits are majors and the fourth suit a minor.
    if (ctx.twoOverOne && ctx.ourHigh == kNoStrain && g.callLevel == '2' &&
        suggestion < g.callStrain && suggestion < kHeartLetter && hcp >= 13 && hcp <= 18 &&
        sharedRulesFourthSuitPick(ctx) == suggestion && !hasVoid() &&
        isMajorLetter(ctx.lastCallStrain) && isMajorLetter(ctx.lastBid.strain) &&
        ctx.lastCallStrain != ctx.lastBid.strain) {
        ctx.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // B12. A game-forcing double jump in the fourth suit with a five-four or a two-suiter.
    if (g.callLevel == '2' && suggestion < g.callStrain && hcp >= 13 &&
        sharedRulesFourthSuitPick(ctx) == suggestion &&
        (isFiveFour() != 0 || twoSuiterBidSuit() != '0')) {
        g.newBidLevel = '4';
        setJumpShift(suggestion);
        setOurSideGameForcing(1);
        return true;
    }
    // B13. Notrump over partner's three-level bid after two-over-one.
    if (g.callLevel == '3' && currentBidByPartner() && g.callStrain != kNotrumpLetter &&
        ctx.twoOverOne && hcp >= 13 && hcp <= 18 && ctx.lastCallLength <= 3 &&
        ctx.lastCallStrain <= 'g' && !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // B14. Shortness and 16 combined with the fourth suit suggested: fourth suit forcing
    // (Advanced), else the suggestion as a strong bid.
    if (g.combinedPoints >= 16 && sharedRulesShortness(19) &&
        sharedRulesFourthSuitPick(ctx) == suggestion) {
        if (g.levelAdvanced) {
            bidFourthSuitForcing(ctx.strain, ctx.decided);
        } else {
            setOurSideFlagB();
        }
        return true;
    }
    return false;
}

// B15 to B20: fourth suit at the one level, the preference to our major, the notrump bids
// and the splinter.
bool middleQuietRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const char suggestion = ctx.strain;
    const bool seven = ctx.sevenSuit != '0';
    const bool cdh = isClubDiamondHeartSequence();
    const bool acol = ourConvention("myACOLF");

    // B15. Fourth suit forcing at the one level with 10 and three of our suit at most.
    if (fourthSuitGate(ctx) && !seven && g.callLevel == '1' && hcp >= 10 &&
        ctx.lastCallStrain < suggestion && ctx.lastBidLength <= 3 && ctx.lastBid.strain <= 'g' &&
        suggestion != ctx.lastBid.strain && sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        bidFourthSuitForcing(ctx.strain, ctx.decided);
        return true;
    }
    // B16. A preference to our major over partner's lower suit after two-over-one.
    if (ctx.ourHigh == kNoStrain && !seven && g.combinedPoints >= 13 &&
        equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0' &&
        isMajorLetter(ctx.lastBid.strain) && ctx.lastBid.strain > ctx.lastCallStrain &&
        currentBidByPartner() && g.callStrain != kNotrumpLetter && ctx.lastBidLength >= 3 &&
        ctx.twoOverOne && ctx.lastCallLength < ctx.lastBidLength) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        ctx.choose(ctx.lastBid.strain);
        return true;
    }
    if (seven) return false;
    // B17. Notrump with a minimum and the unbid suit stopped: 2NT over a one-level bid.
    if (hcp >= 11 && hcp <= 12 && firstUnbidSuitStopped() && !hasVoid() &&
        equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0') {
        if (g.callLevel == '1') {
            ctx.choose('2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose(kNotrumpLetter);
        }
        return true;
    }
    // B18. Shortness without a fit (not with Acol): fourth suit forcing, or 2NT at Basic;
    // with no fourth suit to name the suggestion stands.
    if (ctx.ourHigh == kNoStrain && ctx.lastBid.strain != ctx.lastCallStrain &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.callAStrain != kNotrumpLetter && hcp >= 11 &&
        hcp <= 15 && g.callLevel == '1' && shortSomewhere() && ctx.lastCallLength <= 3 && !cdh &&
        ctx.longLength <= 5 && !acol) {
        if (!g.levelBasic) {
            if (sharedRulesFourthSuitPick(ctx) != kNoStrain) {
                bidFourthSuitForcing(ctx.strain, ctx.decided);
            }
        } else {
            ctx.choose('2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        }
        return true;
    }
    // B19. Opening values with the unbid suit stopped, unless the suggestion is a second
    // five-card suit headed by the ten third.
    const bool secondFiveCardSuit =
        firstOtherFiveCardSuit() == suggestion && cardOf(suggestion, 3) >= kTen;
    if (hcp >= 13 && hcp <= 15 && !hasVoid() && firstUnbidSuitStopped() && !cdh &&
        (ctx.lastBid.strain < kHeartLetter || ctx.lastBidLength <= 2 || acol) &&
        !secondFiveCardSuit) {
        if (g.callLevel == '1') {
            openingValuesAtOneLevel(ctx);
        } else if (g.callLevel == '2' && fourthSuitGate(ctx) && ctx.lastCallStrain <= 'g' &&
                   ctx.lastBid.strain <= 'g' && ctx.lastBidLength <= 4 &&
                   suggestion != ctx.lastBid.strain && suggestion != ctx.callAStrain &&
                   sharedRulesFourthSuitPick(ctx) != kNoStrain) {
            bidFourthSuitForcing(ctx.strain, ctx.decided);
        }
        return true;
    }
    // B20. Fourth suit forcing with four of our minor suggested below partner's suit, at
    // every level of play (no Basic test here).
    if (ctx.callDStrain != kNotrumpLetter && ctx.callDStrain != ctx.lastBid.strain &&
        ctx.ourHigh == kNoStrain && g.callLevel <= '2' && hcp >= 13 && ctx.twoOverOne &&
        suggestion < ctx.lastCallStrain && suggestion == ctx.lastBid.strain &&
        ctx.lastBid.strain <= 'g' && ctx.lastBidLength <= 4 &&
        sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        bidFourthSuitForcing(ctx.strain, ctx.decided);
        return true;
    }
    return false;
}

}  // namespace

SharedRulesEnd sharedRulesQuietSuggestion(SharedRulesContext& ctx) {
    if (firstQuietRules(ctx)) return SharedRulesEnd::Return;
    if (ctx.sevenSuit == '0' && strongHandQuietRules(ctx)) return SharedRulesEnd::Return;
    if (middleQuietRules(ctx)) return SharedRulesEnd::Return;
    // B21. Three of our suit at most (three of our major goes on to B22 without Acol).
    const bool threeOfOurMajor =
        isMajorLetter(ctx.lastBid.strain) && ctx.lastBidLength == 3 && !ourConvention("myACOLF");
    if (ctx.lastBidLength <= 3 && !threeOfOurMajor) {
        shortSupportForOurSuit(ctx);
        return SharedRulesEnd::Return;
    }
    // B22. Four of our suit: with 13 and a balanced hand fourth suit forcing as in B21,
    // otherwise the preference to it.
    if (sharedGlobal().bidderHcp >= 13 && ctx.strain <= 'g' && ctx.strain == ctx.lastBid.strain &&
        ctx.lastBidLength == 4 && (isBalanced() || notFive422() == 0) &&
        sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        shortSupportForOurSuit(ctx);
        return SharedRulesEnd::Return;
    }
    preferenceToOurSuit(ctx);
    return SharedRulesEnd::Return;
}
