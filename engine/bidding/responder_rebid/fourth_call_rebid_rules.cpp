#include "engine/bidding/responder_rebid/fourth_call_rebid_rules.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/continuation_after_reverse.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/bidding/responder_rebid/rebid_situation_block.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

FourthCallRecord readOurLastBid() {
    CallChars bid{};
    bid[kCallLevel] = kUnset;
    bid[kCallStrain] = kUnset;
    bid[kCallLetter] = kUnset;
    ourLastBid(bid);
    return FourthCallRecord{bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
}

void loadRebidRulesValues(RebidRulesContext& ctx) {
    ctx.lastBid = readOurLastBid();
    ctx.sevenSuit = sevenCardSuitLetter();
    ctx.theirStrain = theirLastBidStrain();
    ctx.lastCall = readCallRecord(ourLastCall);
    ctx.lastBidLength = lengthInOurLastBidSuit();
    ctx.longLength = longestSuitLength();
    ctx.theirBid = readCallRecord(theirLastBid);
    ctx.ourHigh = ourHighestSuitBid();
    ctx.longSuit = longestSuit();
    ctx.callD = readCallRecord(ourSavedCallD);
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.callA = readCallRecord(ourSavedCallA);
    ctx.lastCallIndex = ourLastCallStrainIndex();
    ctx.losers = losingTrickCount();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.jumpShift = madeJumpShift();
    ctx.longLetter = strainChar(ctx.longSuit);
}

namespace {

// The hand's (first) singleton is not a bare king, queen or jack and lies outside `strain`;
// likewise its void.
bool singletonOutside(char strain) {
    return hasSingleton() && !singletonHonourNotAce() && suitWithLength(1) != strain;
}
bool voidOutside(char strain) {
    return hasVoid() && suitWithLength(0) != strain;
}
// Our side's last call was doubled or redoubled.
bool lastCallDoubled(const RebidRulesContext& ctx) {
    return isDoubledMark(ctx.lastCall.bidder);
}

// R1 to R7: the solid-suit and limit-raise asks, the game raise after a limit raise, the
// continuation after a recorded meaning and the first competitive rebids.
void askRaiseAndCompetitiveRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();

    // R1. Solid suit of seven or more headed by the ace, king and queen, partner's 2NT: with
    // two aces and shortness outside their suit, our suit is agreed and we ask for aces.
    if (ctx.open() && ctx.theyHaveBid() && currentBidByPartner() && ctx.longLength >= 7 &&
        workRank(ctx.longSuit, 3) == kQueen && aces >= 2 && g.callLevel < '4' &&
        ctx.lastCall.level == '2' && ctx.lastCall.strain == kNotrumpLetter &&
        g.combinedPoints >= 19 &&
        (singletonOutside(ctx.theirStrain) || voidOutside(ctx.theirStrain))) {
        raiseOurHighestSuitBid(ctx.callA.strain);
        suspendConventionSwitches();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R2. After a limit raise over their overcall of our suit, the ace or a void in their
    // suit and two aces: ask for aces.
    const char singletonSuit = suitWithLength(1);
    if (ctx.open() && !ctx.twoOverOne && ctx.theyHaveBid() && currentBidByPartner() &&
        isMajorLetter(ctx.ourHigh) && ourConvention("myLmtRF") &&
        ctx.callA.strain == ctx.theirBid.strain && ctx.theirBid.level < ctx.callA.level &&
        aces >= 2 && g.callLevel < '4' && ctx.lastCall.strain == ctx.ourHigh &&
        g.combinedPoints >= 16 &&
        ((singletonSuit == ctx.theirBid.strain && cardOf(singletonSuit, 1) == kAce) ||
         suitWithLength(0) == ctx.theirBid.strain) &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R3. Game in our major after a limit raise: four trumps, or three with shortness over
    // their low overcall when Acol is off.
    const bool belowFourOfOurSuit =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.lastBid.strain);
    if (ctx.open() && !ctx.twoOverOne && belowFourOfOurSuit && ourConvention("myLmtRF") &&
        ctx.lastBid.strain >= kHeartLetter && g.combinedPoints >= 13 &&
        (ctx.lastBidLength >= 4 ||
         (ctx.lastBidLength == 3 && !ctx.quietAuction() && ctx.theirBid.level < '3' &&
          !ourConvention("myACOLF") && (hasSingleton() || hasVoid())))) {
        const char game = ctx.lastBid.strain;
        raiseOurHighestSuitBid(game);
        if (g.callLevel == '3' && g.callStrain < game) setJumpShift(game);
        ctx.chooseFirm('4', game);
        return;
    }
    // R4. Partner's call carried a recorded meaning: the continuation chooses, when it finds
    // a strain (it writes the level itself).
    if (ctx.open() && g.userCallMeaningA) {
        chooseSuitContinuation(ctx.strain);
        if (ctx.strain != kNoStrain) {
            ctx.decided = 1;
            return;
        }
    }
    // R5. A seven-card suit (no longer side suit than a major) over their game after
    // partner's notrump: bid it.
    if (ctx.open() && ctx.sevenSuit != '0' && isStrainChar(ctx.theirStrain) && isGameContract() &&
        ctx.lastCall.strain == kNotrumpLetter && ctx.longSuit <= kHearts) {
        ctx.chooseFirm('1', ctx.sevenSuit);
        return;
    }
    // R6. Partner's new suit above the two level over their bid, with 13 combined, no
    // seven-card suit and our side not vulnerable: the natural rebid choice decides, unless
    // partner's suit is theirs (their saved call A, their seat marked) and we hold another
    // five-card suit.
    const bool partnerBidTheirSuit =
        firstOtherFiveCardSuit() != '0' && ctx.lastCall.strain == ctx.theirBid.strain &&
        theirSeatMark() != kUnset &&
        theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) == ctx.lastCall.strain;
    if (ctx.open() && ctx.lastCall.strain != ctx.lastBid.strain &&
        ctx.lastCall.strain != kNotrumpLetter && ctx.lastCall.level > '2' &&
        !lastCallDoubled(ctx) && g.callLevel < '5' && currentBidByOpponent() &&
        isStrainChar(ctx.theirStrain) && g.combinedPoints >= 13 && ctx.longLength < 7 &&
        !ourSideVulnerable() && !partnerBidTheirSuit) {
        chooseNaturalRebid(ctx.decided, ctx.strain);
        if (ctx.decided) return;
    }

    // R7. A long suit over their game when we are not vulnerable (Advanced), unless our
    // side has named no suit and the suit ranks below theirs after partner repeated his.
    if (ctx.open() && g.levelAdvanced && !lastCallDoubled(ctx) && isGameContract() &&
        currentBidByOpponent() && isStrainChar(ctx.theirStrain) && g.combinedPoints >= 13 &&
        ctx.longLength >= 6 && !ourSideVulnerable() &&
        (ctx.ourHigh == kNoStrain || ctx.lastCall.strain != ctx.ourHigh ||
         theirHighestSuitBid() == kNoStrain)) {
        const char longest = strainChar(longestSuit());
        const bool belowTheirsAfterRepeat =
            ctx.ourHigh == kNoStrain && longest < g.callStrain &&
            ctx.lastCall.strain == ctx.lastBid.strain && theirHighestSuitBid() != kNoStrain;
        if (!belowTheirsAfterRepeat) {
            ctx.choose('1', longest);
            return;
        }
    }
}

// R8 to R12: the sacrifice, the second suit over their notrump, a new suit or raise with no
// suit named, the notrump slam after a jump shift and the minor game in competition.
void sacrificeAndMinorRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();

    // R8. Against their vulnerable game in a minor, a long, good suit of ours sacrifices in
    // our suit (Advanced).
    if (ctx.open() && g.levelAdvanced && g.combinedPoints >= 8 && isGameContract() &&
        g.callLevel < '5' && ctx.lastBid.strain < 'e' && ctx.theirBid.strain < 'e' &&
        currentBidByOpponent() && ctx.ourHigh != kNoStrain && g.callStrain < ctx.ourHigh &&
        theirSideVulnerable() &&
        ((ctx.sevenSuit != '0' && workRank(ctx.longSuit, 3) >= kTen) ||
         (ctx.longLength >= 6 && workRank(ctx.longSuit, 4) >= kTen))) {
        ctx.chooseFirm('1', ctx.ourHigh);
        return;
    }
    // R9. Over their notrump with no suit named and a two-suiter: the other five-card suit.
    const char otherFive = firstOtherFiveCardSuit();
    if (ctx.open() && ctx.ourHigh == kNoStrain && g.combinedPoints >= 11 &&
        ctx.theirBid.strain == kNotrumpLetter && g.callLevel < '3' && g.callStrain < 'i' &&
        !currentBidByPartner() && ctx.lastBid.strain == ctx.callD.strain &&
        ctx.lastCallLength < 3 &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
        otherFive != ctx.theirStrain) {
        ctx.chooseFirm(otherFive);
        return;
    }
    // R10. No suit named yet, a quiet opposition and support for partner's last suit: bid
    // it, to game in a major with 14 or more (Advanced).
    if (ctx.open() && g.levelAdvanced && ctx.ourHigh == kNoStrain && g.combinedPoints >= 11 &&
        g.callLevel <= '3' && !theirSideMadeJumpBid() && !eitherOpponentMadeJumpShift() &&
        g.callStrain <= kHeartLetter && !currentBidByPartner() &&
        ctx.lastBid.strain == ctx.callD.strain && ctx.lastCallLength >= 2 &&
        (g.callLevel <= '2' || (g.callLevel == '3' && ctx.lastCall.strain > g.callStrain))) {
        const char support = ctx.lastCall.strain;
        char level = '1';
        if (g.combinedPoints >= 14 && support > 'g') {
            level = '4';
            if (ctx.lastCall.level == '2') setOurJumpBid();
        }
        raiseOurHighestSuitBid(support);
        ctx.chooseFirm(level, support);
        return;
    }
    // R11. After our jump shift and partner's notrump game: 6NT with 20, 7NT with 23.
    if (ctx.open() && isGameContract() && ctx.callA.strain == kNotrumpLetter && ctx.jumpShift &&
        ctx.lastCall.strain == kNotrumpLetter && g.bidderPoints >= 20) {
        ctx.choose(g.bidderPoints >= 23 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // R12. Partner's three-level minor in competition with support: five of the minor, six
    // with a void in their suit, 20 points and the aces. A hand without a void has no void in
    // their suit, also when they have named no suit (the void search and their suit both give
    // 'b' then).
    if (ctx.open() && theirSeatMark() != kUnset && g.callLevel <= '4' &&
        ctx.ourHigh == kNoStrain && !currentBidByPartner() && ctx.lastCall.strain <= 'd' &&
        ctx.lastCall.strain == ctx.lastBid.strain && g.combinedPoints >= 13 &&
        ctx.lastCallLength >= 3 && ctx.lastCall.level == '3') {
        const char minor = ctx.lastCall.strain;
        const bool slam = g.callBidder != kDoubledMark && hasVoid() &&
                          suitWithLength(0) == theirHighestSuitBid() &&
                          g.combinedPoints >= 20 &&
                          (aces >= 3 || (aces == 2 && currentSuitRank(1) != kAce));
        raiseOurHighestSuitBid(minor);
        ctx.chooseFirm(slam ? '6' : '5', minor);
        return;
    }
}

// R13 to R19: slam moves after partner's major game, our suit at the four level, the repeat
// of the agreed strain or of our long suit, and the pass of partner's 3NT.
void gameLevelRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool quiet = ctx.quietAuction();
    const bool partnersMajorGame = ctx.lastCall.strain >= kHeartLetter &&
                                   ctx.lastCall.level == '4' && isGameContract();

    // R13. A long major of ours and partner's game with 13 and an ace: ask for aces.
    if (ctx.open() && g.bidderHcp >= 13 && ctx.lastBid.strain != ctx.ourHigh &&
        ctx.lastCallLength >= 5 && ctx.ourHigh >= kHeartLetter && quiet && partnersMajorGame &&
        aces >= 1 && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R14. Partner's major game with 11 and an ace: cue-bid a control.
    if (ctx.open() && ctx.lastBid.strain != ctx.ourHigh && g.bidderHcp >= 11 &&
        ctx.ourHigh >= kHeartLetter && quiet && partnersMajorGame && aces >= 1 &&
        chooseCueBid() != '0') {
        ctx.choose('1', chooseCueBid());
        setSideCueBidMade();
        return;
    }
    // R15. (a) Partner's game in our agreed major with 15, the aces (or one with the trump
    // king or queen) and the ace of partner's suit; (b) a jump in our major after a two-level
    // start with 13 and an ace: ask for aces.
    const bool askA =
        ctx.lastBid.strain != ctx.ourHigh && g.bidderHcp >= 15 && isMajorLetter(ctx.ourHigh) &&
        quiet && isGameContract() && isMajorLetter(ctx.lastCall.strain) &&
        ctx.lastCall.strain == ctx.ourHigh && ctx.lastCall.level == '4' &&
        (aces >= 2 ||
         (aces == 1 && (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()))) &&
        ctx.callA.level == '1' && currentSuitRank(1) == kAce;
    const bool askB = aces >= 1 && isGameContract() && ctx.lastBid.strain == ctx.callA.strain &&
                      ctx.callA.level == '2' && isMajorLetter(ctx.ourHigh) &&
                      ourSideMadeJumpBid() && g.combinedPoints >= 13;
    if (ctx.open() && (askA || askB) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R16. Partner's four-level game in our first suit with no ace: our suit at the cheapest
    // level.
    if (ctx.open() && ctx.lastCallLength >= 5 && aces == 0 && isGameContract() && quiet &&
        ctx.lastCall.strain == ctx.callA.strain && g.callLevel == '4' &&
        ctx.ourHigh != kNoStrain && g.combinedPoints >= 13) {
        ctx.choose('1', ctx.ourHigh);
        return;
    }
    // R17. Calls A and D and our last bid are one seat's repeats of one strain: bid it again,
    // unless the game is reached (above four, or in a major when they are not vulnerable) or
    // we hold a bare small card of partner's suit. Records with no strain in them (no bid of
    // ours recorded yet) repeat nothing: there is no strain to bid again.
    const bool gameAlready =
        isGameContract() &&
        (g.callLevel > '4' || (ctx.callD.strain >= 'e' && !theirSideVulnerable()));
    const bool bareSmallCard = currentSuitRank(2) == kNoCard && currentSuitRank(1) < kJack;
    if (ctx.open() && ctx.lastCallIndex >= 1 && !gameAlready && !bareSmallCard &&
        ctx.ourHigh == kNoStrain && ctx.callA.bidder == ctx.callD.bidder &&
        ctx.callA.bidder == ctx.lastBid.bidder && ctx.callA.strain == ctx.callD.strain &&
        ctx.callA.strain == ctx.lastBid.strain && isStrainChar(ctx.callD.strain)) {
        raiseOurHighestSuitBid(ctx.callD.strain);
        ctx.chooseFirm('1', ctx.callD.strain);
        return;
    }
    // R18. After our side's jump, partner's suit is our agreed suit and we hold five of it:
    // bid it again over their call.
    if (ctx.open() && ctx.ourHigh != kNoStrain && ctx.lastCall.strain == ctx.ourHigh &&
        g.callLevel < '6' && ctx.lastCallLength >= 5 && !currentBidByPartner() &&
        ctx.lastBid.strain != ctx.lastCall.strain && g.combinedPoints >= 10 &&
        ourSideMadeJumpBid()) {
        ctx.choose('1', ctx.lastCall.strain);
        return;
    }
    // R19. Partner's 3NT in competition over our minor with 15 or fewer: pass.
    if (ctx.open() && isMinorLetter(ctx.ourHigh) && !ctx.quietAuction() &&
        g.bidderPoints <= 15 && isGameContract() && g.callLevel == '3' &&
        g.callStrain == kNotrumpLetter && currentBidByPartner()) {
        ctx.askForPass();
        return;
    }
}

}  // namespace

void rebidRulesFirstGroup(RebidRulesContext& ctx) {
    askRaiseAndCompetitiveRules(ctx);
    sacrificeAndMinorRules(ctx);
    gameLevelRules(ctx);
}

void fourthCallRebidRules(Flag& callChosen, Flag& passWanted, Flag& callMade, char& strain) {
    RebidRulesContext ctx(callChosen, passWanted, callMade, strain);
    loadRebidRulesValues(ctx);

    // Step 1. Group 1: slam tries, raises and competitive decisions.
    rebidRulesFirstGroup(ctx);
    rebidRulesCompetitiveGroup(ctx);
    // Step 2. Group 2: passed hands, ace asks after a jump or a two-over-one, fourth-suit
    // bids and the strong-hand rules.
    rebidRulesSecondGroup(ctx);
    // Step 3. The situation block, while nothing is decided and call A is a suit (call D,
    // partner's preference, the length in call A's suit, the opponents' bidding).
    rebidSituationBlock(ctx);
    // Step 4. The closing rule, whenever nothing is decided.
    rebidClosingRule(ctx);
}
