#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"

#include <array>

#include "engine/bidding/fifth_call/second_round_support_rules.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

using FirstRulesGroup = bool (*)(FirstRulesContext&);

// The groups in the order the rules are tried; a group that ends the routine stops the list.
constexpr std::array<FirstRulesGroup, 10> kFirstRulesGroups = {
    firstRulesOverTheirNotrump,         highLevelRebidRules,
    druryAndJacobyContinuations,        limitRaiseAndSupportDoubleRules,
    forcingNotrumpAndOvercallFollowUps, aceAskAndMichaelsRules,
    splinterAndCompetingRules,          passedHandJumpRules,
    afterPartnersBidInCompetition,      preferenceAndNotrumpRebidRules,
};

}  // namespace

void loadFirstRulesValues(FirstRulesContext& ctx) {
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallCaller = ourLastCall(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    ctx.ourBidLevel = ourBid[kCallLevel];
    ctx.ourBidStrain = ourBid[kCallStrain];
    ctx.ourBidCaller = ourBid[kCallLetter];
    ctx.theirLevel = theirLastBid(kCallLevel);
    ctx.theirStrain = theirLastBid(kCallStrain);
    ctx.theirBidder = theirLastBid(kCallLetter);
    ctx.theirSavedLevel = theirSavedCallA(kCallLevel);
    ctx.theirSavedStrain = theirSavedCallA(kCallStrain);
    ctx.theirSavedCaller = theirSavedCallA(kCallLetter);
    ctx.ourSavedCaller = ourSavedCallA(kCallLetter);
    ctx.longestLength = longestSuitLength();
    ctx.longestSuit = longestSuit();
    ctx.longestStrain = strainChar(ctx.longestSuit);
    // The cursor now names our last call's suit. Rules that test that suit's cards read them
    // by its strain (cardOf with lastCallStrain), not through the cursor, so they read that
    // suit whatever an earlier rule's tests did with the cursor: the notrump rebid over their
    // suits, with at most three cards of our last call's suit, moves it to the first unbid suit
    // with a stopper (to diamonds when there is none) even when it then does not bid. Rules
    // that name the cursor itself, and the second-round support rules this block hands on to,
    // read it as it stands.
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.theirLastStrain = theirLastBidStrain();
    ctx.lastBidLength = lengthInOurLastBidSuit();
    ctx.ourHighestSuit = ourHighestSuitBid();
    ctx.losers = losingTrickCount();
    ctx.callMade = 0;
    ourSideGameForcing(ctx.forcing);
}

void thirdCallFirstRules(std::int32_t kind, std::int32_t stoppedCount, Flag& decided,
                         Flag& callMade, Flag& passFlag, char& strain) {
    FirstRulesContext ctx;
    ctx.kind = kind;
    ctx.stoppedCount = stoppedCount;
    ctx.decided = decided;
    ctx.passWanted = passFlag;
    ctx.strain = strain;
    loadFirstRulesValues(ctx);

    for (const FirstRulesGroup group : kFirstRulesGroups) {
        if (group(ctx)) break;
    }
    // A call made here is the seat's one call: a pass asked for by an earlier rule that let
    // the rules go on is dropped with it.
    if (ctx.callMade) ctx.passWanted = 0;
    // The end of the first rules: nothing settled, the second-round support rules have the
    // last word before the driver's own rules.
    if (!ctx.passWanted && !ctx.decided && !ctx.callMade) {
        secondRoundSupportRules(ctx.stoppedCount, ctx.kind, ctx.decided, ctx.callMade,
                                ctx.passWanted, ctx.strain);
    }

    decided = ctx.decided;
    callMade = ctx.callMade;
    passFlag = ctx.passWanted;
    strain = ctx.strain;
}
