// The fourth call's rebid rules, group 1 continued (R20 to R44): our suit when the opponents
// compete, ace asks and cue bids with a control in their suit, sacrifices and repeats of a long
// suit over their game, doubles of high contracts and the pass once game is reached.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/final_rules_endings.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool byPartner(char seat) {
    return seat == partnerLetter();
}
// The current bid was made by an opponent and stands undoubled (a doubled or redoubled bid is
// excluded by its mark).
bool currentBidByOpponentUndoubled() {
    return currentBidByOpponent() && !isDoubledMark(sharedGlobal().callBidder);
}
// The seat that made the last weak jump overcall is an opponent.
bool theirWeakJumpOvercall() {
    const AGlobal& g = sharedGlobal();
    const char overcaller = g.weakJumpOvercallLetter();
    return isSetLetter(overcaller) && overcaller != partnerLetter() &&
           overcaller != g.actingLetter;
}
bool noWeakJumpOvercall() {
    return !isSetLetter(sharedGlobal().weakJumpOvercallLetter());
}
bool theirSeatMarked() {
    return theirSeatMark() != kUnset;
}
// Playing tricks of the long suit with its length: ten or more.
bool longSuitMakesTenTricks(const RebidRulesContext& ctx) {
    return playingTricksLongSuit() + ctx.longLength >= 10;
}
// The ace of partner's agreed suit, two aces, or one with the king (or the king with the queen).
bool acesOrOneWithTrumpKing(std::int32_t aces) {
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}
// Our suit at the level newBidLevel holds, our highest suit raised to it.
void raiseAndChooseOurSuit(RebidRulesContext& ctx, char suit) {
    raiseOurHighestSuitBid(suit);
    ctx.choose(suit);
}
// A penalty double made by the block itself: the driver makes no further call.
void doubleTheirContract(RebidRulesContext& ctx) {
    finalRulesDouble();
    ctx.callMade = 1;
}

// R20 to R27: our suit when they compete, and the asks and cue bids over their bids.
void ourSuitInCompetitionRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const char otherFive = firstOtherFiveCardSuit();
    const bool twoSuiter = equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';

    // R20. Game reached in competition (Advanced): our suit again at the cheapest level; firm
    // only with six cards, a void in their suit and 12 to 15 over their four-level bid.
    if (ctx.open() && g.levelAdvanced && !ctx.quietAuction() && ctx.ourHigh != kNoStrain &&
        g.combinedPoints >= 11 && isGameContract() &&
        ((g.callLevel < '4' && (g.callLevel > '2' || !isPassedHand() || !lhoIsPassedHand())) ||
         (g.callLevel == '4' && g.callStrain < ctx.ourHigh))) {
        const bool firm = ctx.lastBid.strain != ctx.lastCall.strain && g.combinedPoints >= 12 &&
                          g.combinedPoints <= 15 && g.callLevel == '4' && ctx.longLength >= 6 &&
                          hasVoid() && suitWithLength(0) == ctx.theirStrain;
        if (firm) {
            ctx.chooseFirm('1', ctx.ourHigh);
        } else {
            ctx.choose('1', ctx.ourHigh);
        }
        return;
    }
    // R21. Partner's notrump below game over their bid and a two-suiter: the other suit (over
    // 3NT only a major).
    if (ctx.open() && g.combinedPoints >= 12 && byPartner(ctx.lastBid.bidder) &&
        ctx.lastCall.strain == kNotrumpLetter && ctx.lastCall.level < '4' &&
        ctx.ourHigh == kNoStrain && !ctx.quietAuction() && ctx.lastBid.strain < 'e' && twoSuiter &&
        isSuitLetter(otherFive) && otherFive != ctx.theirStrain &&
        (!currentCallIs('3', kNotrumpLetter) || isMajorLetter(otherFive))) {
        ctx.choose('1', otherFive);
        return;
    }
    // R22. Their weak jump overcall over partner's bid: our suit with 16, or with six of our
    // first suit.
    if (ctx.open() && currentBidByOpponent() && ctx.ourHigh != kNoStrain &&
        byPartner(ctx.lastBid.bidder) &&
        (g.combinedPoints >= 16 ||
         (ctx.lastBid.strain != ctx.ourHigh && ctx.callA.strain == ctx.ourHigh &&
          lengthOf(ctx.ourHigh) >= 6)) &&
        (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < ctx.ourHigh)) &&
        theirWeakJumpOvercall()) {
        ctx.choose('1', ctx.ourHigh);
        return;
    }
    // R23. Five of partner's suit and shortness in theirs: our suit, or an ace-headed second
    // five-card suit when our suit is the longest.
    if (ctx.open() && g.combinedPoints >= 13 && ctx.ourHigh != kNoStrain &&
        currentBidByOpponent() &&
        (g.callLevel <= '4' || (g.callLevel == '5' && ctx.ourHigh > g.callStrain)) &&
        byPartner(ctx.lastBid.bidder) && ctx.lastCallLength >= 5 &&
        (suitWithLength(1) == ctx.theirStrain || suitWithLength(0) == ctx.theirStrain)) {
        const bool showSecondSuit =
            (ctx.longLetter == ctx.ourHigh || equalTwoSuiterTopSuit() == ctx.ourHigh) &&
            isSuitLetter(otherFive) && otherFive != ctx.theirStrain && cardOf(otherFive, 1) == kAce;
        ctx.choose('1', showSecondSuit ? otherFive : ctx.ourHigh);
        return;
    }
    // R24. Their three-level bid, our major game at the three-level call A, 15 combined, the
    // aces and shortness: ask for aces.
    if (ctx.open() && theirSeatMarked() && ctx.ourHigh != kNoStrain &&
        ctx.theirBid.level == '3' && acesOrOneWithTrumpKing(aces) && isGameContract() &&
        ctx.callA.level == '3' && isMajorLetter(ctx.ourHigh) && g.combinedPoints >= 15 &&
        (hasSingleton() || hasVoid()) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R25. Partner's four-level raise in competition with 17 (13 with a singleton) and the
    // aces (three for clubs, two for diamonds): ask for aces.
    const bool trumpKing = holdsKingInOurHighestSuit();
    const bool acesForStrain = ctx.lastCall.strain == kClubLetter      ? aces >= 3
                               : ctx.lastCall.strain == kDiamondLetter ? aces >= 2
                                                                       : true;
    if (ctx.open() && ctx.lastCall.level == '4' && !ctx.quietAuction() && ctx.callA.level <= '2' &&
        ctx.ourHigh == ctx.lastCall.strain &&
        (g.combinedPoints >= 17 || (g.combinedPoints >= 13 && hasSingleton())) &&
        (aces >= 2 || (aces == 1 && trumpKing) || (trumpKing && holdsAgreedSuitQueen())) &&
        !(singletonHonourNotAce() && g.bidderHcp < 18) && acesForStrain && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R26. Their game over our bidding: our last bid's major, above our other suits and
    // theirs, with three of it. Their 3NT alone names no suit to rank ours above.
    if (ctx.open() && isGameContract() && g.callLevel <= '5' && theirSeatMarked() &&
        g.combinedPoints >= 13 && !currentBidByPartner() && g.callBidder != kDoubledMark &&
        ctx.ourHigh != kNoStrain && ctx.lastBid.strain > ctx.ourHigh &&
        ctx.lastBid.strain >= kHeartLetter && isSuitLetter(ctx.theirStrain) &&
        ctx.lastBid.strain > ctx.theirStrain && ctx.lastBidLength >= 3) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        ctx.choose('1', ctx.lastBid.strain);
        return;
    }
    // R27. A seven-card suit, their three-level bid below our call A, 16 combined, two aces
    // and shortness: ask for aces when safe, else cue-bid a control (or bid our suit).
    if (ctx.open() && ctx.theirBid.level == '3' && ctx.ourHigh != kNoStrain &&
        ctx.sevenSuit != '0' && ctx.callA.level == '3' &&
        ctx.theirBid.strain < ctx.callA.strain && g.combinedPoints >= 16 && aces >= 2 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) && theirSeatMarked()) {
        if (!slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            return;
        }
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            ctx.choose(cue);
        } else {
            ctx.choose(ctx.ourHigh);
        }
        return;
    }
}

// R28 to R36: partner's suit over their game or four-level bid, our long suit, the ace ask
// with many honours, the ACOL notrump slam and the raise with a void in their suit.
void overTheirGameRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();

    // R28. Their game, no suit agreed, four of partner's suit above theirs and at most one of
    // theirs, not vulnerable: partner's suit.
    if (ctx.open() && ctx.ourHigh == kNoStrain && isGameContract() &&
        currentBidByOpponentUndoubled() && ctx.lastCallLength >= 4 && g.combinedPoints >= 13 &&
        g.callStrain < ctx.lastCall.strain && g.callLevel < '5' && !ourSideVulnerable() &&
        theirHighestSuitBid() != kNoStrain && atMostOneCardInTheirBidSuit()) {
        raiseAndChooseOurSuit(ctx, ctx.lastCall.strain);
        return;
    }
    // R29. Partner repeated his major at the three level, their four-level bid below it,
    // three-card support: partner's major.
    if (ctx.open() && ctx.ourHigh == kNoStrain && ctx.lastBid.strain == ctx.lastCall.strain &&
        ctx.lastCall.level == '3' && isMajorLetter(ctx.lastCall.strain) &&
        ctx.lastCallLength >= 3 && g.combinedPoints >= 13 &&
        g.callStrain < ctx.lastCall.strain && currentBidByOpponentUndoubled() &&
        g.callLevel == '4') {
        raiseAndChooseOurSuit(ctx, ctx.lastCall.strain);
        return;
    }
    // R30. Their four-level bid below our agreed suit, five of it with the jack second, not
    // vulnerable: the suit again.
    if (ctx.open() && g.callLevel == '4' && !currentBidByPartner() && theirSeatMarked() &&
        g.callStrain < ctx.ourHigh && ctx.ourHigh == ctx.lastCall.strain &&
        ctx.lastCall.strain == ctx.lastBid.strain && ctx.lastCallLength >= 5 &&
        currentSuitRank(2) >= kJack && !ourSideVulnerable()) {
        ctx.choose(ctx.lastCall.strain);
        return;
    }
    // R31. Their four-level bid in their cue-bid suit (our call A): a long, good suit of ours
    // again, with 16 when vulnerable. A blank call A is no cue bid: they must have bid a suit.
    const bool theirSuitRepeated =
        theirHighestSuitBid() == ctx.theirStrain ||
        theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) == ctx.theirBid.strain;
    if (ctx.open() && g.combinedPoints >= 13 && g.callLevel == '4' &&
        ctx.lastBid.strain == ctx.lastCall.strain && isSuitLetter(ctx.theirStrain) &&
        ctx.callA.strain == ctx.theirStrain && !currentBidByPartner() && theirSeatMarked() &&
        (ctx.lastCallLength >= 6 || (ctx.lastCallLength == 5 && (ctx.lastBid.strain > kClubLetter ||
                                                                 ourConvention("myACOLF")))) &&
        currentSuitRank(2) >= kTen && !(g.combinedPoints < 16 && ourSideVulnerable()) &&
        theirSuitRepeated) {
        raiseAndChooseOurSuit(ctx, ctx.lastCall.strain);
        return;
    }
    // R32. Their four-level game opened at the four level, four of partner's repeated suit (or
    // three to the queen), 14 combined (16 vulnerable): partner's suit.
    if (ctx.open() && isGameContract() && currentBidByOpponentUndoubled() &&
        g.callLevel == '4' && g.combinedPoints >= 14 &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '4' &&
        (ctx.lastCallLength >= 4 || (ctx.lastCallLength == 3 && currentSuitRank(1) >= kQueen)) &&
        ctx.lastCall.strain == ctx.lastBid.strain &&
        (g.combinedPoints >= 16 || !ourSideVulnerable()) && g.callStrain < ctx.lastCall.strain) {
        raiseAndChooseOurSuit(ctx, ctx.lastCall.strain);
        return;
    }
    // R33. Partner's four-level game in his suit, void in it, and a long suit of ours above it
    // that makes ten tricks: our suit.
    if (ctx.open() && isGameContract() && ctx.longSuit != 0 && ctx.lastCallLength == 0 &&
        ctx.lastCall.strain == ctx.lastBid.strain && ctx.lastCall.strain < ctx.longLetter &&
        g.callLevel == '4' && g.combinedPoints >= 13 && currentBidByPartner() &&
        longSuitMakesTenTricks(ctx)) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // R34. Partner's four-level bid in an uncontested major auction, three kings and two
    // queens, no splinters: ask for aces.
    if (ctx.open() && g.callLevel == '4' && ctx.theirBid.bidder == kUnset &&
        currentBidByPartner() && g.combinedPoints >= 13 && ctx.callA.level == '1' &&
        isMajorLetter(ctx.ourHigh) && kingCount() >= 3 && queenCount() >= 2 &&
        !ourConvention("mySplinterF") && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R35. Partner's 3NT, uncontested, a balanced 13 (ACOL): 6NT, 7NT with 16.
    if (ctx.open() && ctx.theirBid.bidder == kUnset && ctx.lastCall.level == '3' &&
        ctx.lastCall.strain == kNotrumpLetter && ctx.callA.level == '1' && g.bidderHcp >= 13 &&
        currentBidByPartner() && isBalanced() && ourConvention("myACOLF")) {
        ctx.choose(g.bidderHcp >= 16 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // R36. Partner's four-level raise of our opening, their four-level bid and a void in
    // their suit: our suit again.
    const char theirHighest = theirHighestSuitBid();
    if (ctx.open() && g.callLevel == '4' && currentBidByOpponent() &&
        g.callBidder != kDoubledMark && ourSeatMark() == partnerLetter() &&
        ctx.lastBid.level == '2' && noWeakJumpOvercall() && ctx.lastCallLength >= 3 &&
        ctx.lastCall.level == '4' && ctx.ourHigh == ctx.lastCall.strain &&
        theirHighest != kNoStrain && hasVoid() && suitWithLength(0) == theirHighest &&
        g.combinedPoints >= 12) {
        ctx.choose(ctx.lastCall.strain);
        return;
    }
}

// The game-reached rules are skipped (i) after partner's new suit at the four level over our
// minor against their four-level opening, and (ii) with a long suit of ours worth ten tricks
// over their three-level bid.
bool gameReachedRulesApply(const RebidRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!isGameContract()) return false;
    const bool newSuitOverOurMinor =
        ctx.lastCall.strain != ctx.lastBid.strain && isMinorLetter(ctx.lastBid.strain) &&
        g.callLevel == '4' && g.combinedPoints >= 13 &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '4' && currentBidByPartner();
    const bool longSuitOverTheirs =
        ctx.lastBid.level == '1' && ctx.longLength >= 6 && longSuitMakesTenTricks(ctx) &&
        ctx.theirBid.level >= '3' && ctx.callD.level >= '3' &&
        (g.callLevel <= '3' || (g.callLevel == '4' && ctx.longLetter > g.callStrain));
    return !newSuitOverOurMinor && !longSuitOverTheirs;
}

// R37 to R44: once game is reached, a stop with a control in their suit or after a doubled
// call D, the doubles of their high contracts, our suit over their four-level bid, the ace ask
// after their one-level bid, our major over their 2NT, and otherwise a pass.
void gameReachedRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open() || !gameReachedRulesApply(ctx)) return;
    const std::int32_t aces = aceCount();

    // R37. Their three-level bid, 18 combined, four of partner's suit and a control in
    // theirs: the rules stop here and group 2 goes on.
    if (ctx.theirBid.level == '3' && g.combinedPoints >= 18 && ctx.ourHigh != kNoStrain &&
        ctx.lastCallLength >= 4 && theirSeatMarked() && ctx.longLength < 7 &&
        g.callLevel < '6' && ctx.lastBid.bidder != g.actingLetter && noWeakJumpOvercall() &&
        g.bidderHcp >= 13 && !ourConvention("myACOLF") && atMostOneCardInTheirBidSuit() &&
        aces >= 2 && theirHighestSuitBid() == kNoStrain) {
        return;
    }
    // R38. Our call D doubled, partner passed at the four level and five of our minor: the
    // rules stop here and group 2 goes on.
    const bool clubsWithoutAcol = ctx.lastBid.strain == kClubLetter && !ourConvention("myACOLF");
    if (ctx.callD.bidder == kDoubledMark && ctx.lastBid.bidder != g.actingLetter &&
        ctx.ourHigh != kNoStrain && ctx.ourHigh != ctx.lastBid.strain &&
        ctx.lastCall.strain == kNoStrain && g.callLevel == '4' &&
        lengthInOurLastBidSuit() >= 5 && isMinorLetter(ctx.lastBid.strain) &&
        (clubsWithoutAcol ||
         (g.combinedPoints >= 16 && theirSeatMarked() && atMostOneCardInTheirBidSuit() &&
          !ourConvention("mySupportDbF")))) {
        return;
    }
    // R39. Their six-level bid over partner's: double with 10 HCP. A double the auction does
    // not allow is no call, and the rule does not fire.
    if (!currentBidByPartner() && g.callLevel == '6' && g.callBidder != kDoubledMark &&
        ctx.lastCall.level == '6' && g.bidderHcp >= 10 && doubleIsLegalNow()) {
        doubleTheirContract(ctx);
        return;
    }
    // R40. Their four- or five-level bid over partner's, 13 HCP and trumps for the level:
    // double for penalty.
    if (!currentBidByPartner() && byPartner(ctx.lastBid.bidder) &&
        (g.callLevel == '4' || g.callLevel == '5') && g.bidderHcp >= 13 &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() && doubleIsLegalNow()) {
        doubleTheirContract(ctx);
        return;
    }
    // R41. Their four-level bid over partner's four-level repeat, three-card support: partner's
    // suit again.
    if (g.callLevel == '4' && g.combinedPoints >= 11 && ctx.longLetter != g.callStrain &&
        currentBidByOpponent() && g.callBidder != kDoubledMark && ctx.lastCallLength >= 3 &&
        ctx.lastBid.strain == ctx.lastCall.strain && ctx.lastCall.level == '4' &&
        theirSeatMarked() && theirHighestSuitBid() != kNoStrain) {
        raiseAndChooseOurSuit(ctx, ctx.lastCall.strain);
        return;
    }
    // R42. Their one-level bid, partner's four-level raise, 13 HCP and the ace of their suit:
    // agree partner's suit and ask for aces.
    if (ctx.theirBid.level == '1' && g.callLevel == '4' && g.bidderHcp >= 13 &&
        currentBidByPartner() && ctx.lastCallLength >= 3 && ctx.lastCall.level == '4' &&
        ourSeatMark() != kUnset && cardOf(ctx.theirBid.strain, 1) == kAce &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R43. Their 2NT for the minors, seven of our major, short in both minors with a stopper
    // in one: our major.
    if (isMajorLetter(ctx.ourHigh) && ctx.theirBid.level == '2' &&
        ctx.theirBid.strain == kNotrumpLetter &&
        (g.callLevel == '4' || (g.callLevel == '5' && g.callStrain < ctx.ourHigh)) &&
        g.combinedPoints >= 14 && currentBidByOpponent() && g.callBidder != kDoubledMark &&
        ctx.lastCallLength >= 7 && ctx.lastBid.strain != ctx.lastCall.strain &&
        theirSeatMarked() && lengthOfSuit(kClubs) < 3 && lengthOfSuit(kDiamonds) < 3 &&
        (suitStopper(kDiamonds) || suitStopper(kClubs))) {
        ctx.choose(ctx.ourHigh);
        return;
    }
    // R44. Game is reached and nothing above applies: pass.
    ctx.askForPass();
}

}  // namespace

void rebidRulesCompetitiveGroup(RebidRulesContext& ctx) {
    ourSuitInCompetitionRules(ctx);
    overTheirGameRules(ctx);
    gameReachedRules(ctx);
}
