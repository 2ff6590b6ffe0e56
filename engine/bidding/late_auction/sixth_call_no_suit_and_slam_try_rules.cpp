// The sixth call's rules after the first ones: the rest of the auctions in which our side has
// named no suit (the passes of the weak hands, notrump over a jump shift, the 2NT rebids, the
// jump auctions and the six-notrump bids after partner's 4NT), then the rules of the sixth call
// proper with a suit agreed or not: the limit raise of a minor, raises of partner's major, cue
// bids, and slam tries after a notrump game, some with the convention switches suspended so
// that the ace ask is 4C.
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strong_opening.h"

namespace {

// Rules 25 to 32: the no-suit auctions of the sixth call proper.
void noSuitPassesAndJumpAuctions(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char last = c.lastCall.strain;

    // Rule 25. A weak hand with partner's suit repeated, not forced or at game: pass. Our
    // side's game-forcing note does not record the force of partner's artificial 2C opening: his
    // suit repeated below game there is bid to the game the force asks for, not passed.
    if (points <= 10 && !c.jumpBid && c.lastCallLen >= 2 && !c.partnerJumpShift &&
        last == c.savedD.strain && last != c.lastBid.strain &&
        (!c.gameForcing || isGameContract())) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            return sixthBidAt(c, forced->level, forced->strain);
        }
        return sixthPass(c);
    }
    // Rule 26. Partner's 3NT after his jump shift over our notrump, an unbalanced strong hand:
    // notrump on.
    if (c.savedD.strain == kNotrumpLetter && !c.jumpBid && points >= 15 && c.partnerJumpShift &&
        c.lastCall.is('3', kNotrumpLetter) && c.savedE.strain == kHeartLetter &&
        (!isBalanced() || (sixthLongMajor(c) && notFive422() == 0))) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 27. Partner's 2NT over our minor, our first suit the top suit of our two-suiter:
    // that suit.
    if (points >= 13 && g.callLevel == '2' && !c.jumpBid && c.lastCall.is('2', kNotrumpLetter) &&
        c.savedD.strain <= kDiamondLetter && c.savedD.strain == c.lastBid.strain &&
        !c.partnerJumpShift &&
        (c.savedA.strain >= kHeartLetter || c.savedA.strain >= c.savedE.strain) &&
        twoSuiterBidSuit() == c.savedA.strain) {
        return sixthBid(c, c.savedA.strain);
    }
    // Rule 28. Partner's 2NT over our minor, three suits stopped: notrump.
    if (points >= 13 && g.callLevel <= '3' && !c.jumpBid && c.lastCall.is('2', kNotrumpLetter) &&
        c.savedD.strain <= kDiamondLetter && c.savedD.strain == c.lastBid.strain &&
        !c.partnerJumpShift && stoppedSuitCount(false) >= 3) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 29. After a jump, partner's first suit repeated and held: raise it.
    if (c.savedD.caller != c.lastBid.caller && c.savedD.strain != c.lastBid.strain &&
        c.savedD.strain == c.savedA.strain && c.savedD.strain == last && c.lastCallLen > 0 &&
        sixthNotGame() && c.jumpBid) {
        return sixthRaiseAndBid(c, last);
    }
    // Rule 30. Partner's 3NT after his 1NT and our jump, a limited hand with the unbid suit
    // stopped: pass.
    if (points <= 15 && g.callLevel == '3' && c.jumpBid && c.savedD.strain != c.lastBid.strain &&
        c.savedD.level == '1' && c.savedD.strain == kNotrumpLetter &&
        c.lastCall.is('3', kNotrumpLetter) && c.longLen <= 6 && currentBidByPartner() &&
        firstUnbidSuitWithStopper() != '0') {
        return sixthPass(c);
    }
    // Rule 31. Partner's 3NT over our jump, a long strong major: the major.
    if (g.combinedPoints >= 12 && g.callLevel <= '4' && c.jumpBid &&
        c.savedD.strain != c.lastBid.strain && c.savedD.strain == kNotrumpLetter &&
        c.lastCall.is('3', kNotrumpLetter) && c.longLen >= 6 && sixthLongMajor(c) &&
        sixthLongSuitTricks(c) >= 10) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 32. Partner's quantitative 4NT after his 2NT in a two-over-one auction, our long minor
    // and two aces: six notrump.
    if (points >= 15 && currentBidIs('4', kNotrumpLetter) && c.savedD.is('2', kNotrumpLetter) &&
        c.jumpBid && c.twoOverOne && last == kNotrumpLetter && blackwoodAsker() == kNoStrain &&
        c.gameForcing && c.longLen >= 5 && sixthLongMinor(c) && aceCount() >= 2 && !hasVoid()) {
        setOurJumpBid();
        return sixthBidAt(c, '6', kNotrumpLetter);
    }
}

// Rule 33, at any stage: partner's quantitative 4NT with no long suit and two aces, raised by a
// level-advancing side: notrump, with the Consult Manual alert.
void notrumpOverQuantitativeFourNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && c.highSuit == kNoStrain && g.bidderPoints >= 15 &&
        currentBidIs('4', kNotrumpLetter) && c.savedD.is('2', kNotrumpLetter) && c.jumpBid &&
        c.twoOverOne && c.lastCall.strain == kNotrumpLetter && blackwoodAsker() == kNoStrain &&
        c.gameForcing && c.longLen <= 6 && aceCount() >= 2 && !hasVoid()) {
        sixthBid(c, kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
}

// Rule 34: partner's 4NT after our 2NT and his major, a long club suit: six clubs.
void sixClubsOverFourNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 13 && currentBidIs('4', kNotrumpLetter) && c.jumpBid &&
        c.savedD.is('2', kNotrumpLetter) && c.lastBid.strain == kDiamondLetter && c.gameForcing &&
        blackwoodAsker() == kNoStrain && c.lastCall.is('4', kNotrumpLetter) &&
        isMajorLetter(c.savedE.strain) && currentBidByPartner() && c.longIdx == kClubs &&
        c.longLen >= 6 && c.twoOverOne && ourConvention("myForcing1NTF")) {
        sixthBidAt(c, '6', c.longSuit);
    }
}

// Rule 35: partner's suit repeated over our minor after a jump, a long strong minor of ours:
// the minor.
void longMinorOverPartnersSuit(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.lastCallLen <= 2 && g.combinedPoints >= 16 && g.callLevel <= '4' && c.jumpBid &&
        c.savedD.strain != c.lastBid.strain && c.lastBidLen <= 2 &&
        c.savedD.strain == c.lastCall.strain && c.savedD.strain != kNotrumpLetter &&
        c.lastBid.strain <= kDiamondLetter && currentBidByPartner() && c.longLen >= 6 &&
        sixthLongMinor(c) && sixthLongSuitTricks(c) >= 10) {
        sixthBid(c, c.longSuit);
    }
}

// Rules 36 to 38: the last no-suit rules before the sixth call's own.
void noSuitReturnsAndAceAsk(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const char last = c.lastCall.strain;
    const char bid = c.lastBid.strain;

    // Rule 36. After a jump, partner repeats his suit and we are as long in ours: our suit,
    // except where partner's notrump or our long major says more.
    const bool partnersNotrumpStands =
        last == kNotrumpLetter &&
        ((currentBidByPartner() && bid == kClubLetter) ||
         (currentBidByPartner() && bid <= kDiamondLetter && c.lastBidLen == 0));
    const bool longStrongMajor =
        c.longLen >= 6 && sixthLongMajor(c) && sixthLongSuitTricks(c) >= 10;
    const bool partnersThreeNotrump = c.lastCall.is('3', kNotrumpLetter) && currentBidByPartner() &&
                                      bid < kHeartLetter && !hasVoid();
    if (g.combinedPoints >= 6 && g.callLevel <= '4' && c.jumpBid && last == c.savedD.strain &&
        last != bid && c.lastBidLen >= c.lastCallLen && !partnersNotrumpStands &&
        !longStrongMajor && !partnersThreeNotrump) {
        return sixthRaiseAndBid(c, bid);
    }
    // Rule 37. Partner's five-level suit after our 3NT, with support: his suit.
    if (c.savedE.is('3', kNotrumpLetter) && c.lastCallLen >= 2 && g.combinedPoints >= 14 &&
        c.longLen <= 6 && g.callLevel == '5' && c.savedD.strain <= kDiamondLetter &&
        bid >= kHeartLetter &&
        (c.lastBidLen + 1 == c.lastCallLen || c.lastBidLen >= c.lastCallLen)) {
        return sixthRaiseAndBid(c, last);
    }
    // Rule 38. Partner's 3NT after his raise, a strong hand: ask for aces with the convention
    // switches suspended.
    if (c.lastCall.is('3', kNotrumpLetter) && g.userCallMeaningA && g.bidderPoints >= 16) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        return sixthAceAsk(c);
    }
}

// Rules 39 to 43: the limit raise of our minor, partner's major raised, the four-level answers
// with no suit named, and the cue bid after partner's jump shift.
void minorLimitRaiseAndMajorRaises(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const char last = c.lastCall.strain;
    const char bid = c.lastBid.strain;

    // Rule 39. Limit raises: our long minor with the queen third, partner elsewhere: five of it.
    if (ourConvention("myLmtRF") && P >= 15 && isMinorLetter(hs) && g.callLevel <= '4' &&
        bid == hs && c.savedA.strain != hs && last != hs && c.lastCallLen <= 2 &&
        c.lastBidLen >= 5 && cardOf(hs, 3) == kQueen) {
        return sixthBidAt(c, '5', hs);
    }
    // Rule 40. Our minor agreed, partner's major after a two-over-one, support for it: the
    // cheapest bid in it.
    if (isMinorLetter(hs) && c.lastCallLen <= 4 && g.callLevel <= '4' && c.twoOverOne &&
        bid >= kHeartLetter && c.savedA.strain != hs && P >= 12 &&
        (c.lastBidLen >= 3 || (c.lastBidLen == 2 && cardOf(bid, 1) >= kJack))) {
        raiseOurHighestSuitBid(bid);
        return sixthCheapestBid(c, bid);
    }
    // Rule 41. Partner's four-level call in a strain we hold nothing of, his earlier major held
    // three deep: that major.
    if (g.callLevel == '4' && currentBidByPartner() && hs == kNoStrain && c.lastCallLen == 0 &&
        c.lastBidLen == 0 && c.longLen <= 6 && c.savedD.strain != last && c.savedD.strain != bid &&
        isMajorLetter(c.savedD.strain) && last == bid && cardOf(c.savedD.strain, 3) != kNoCard) {
        return sixthRaiseAndBid(c, c.savedD.strain);
    }
    // Rule 42. Partner's four-level call in a strain we hold nothing of, our good long suit: the
    // cheapest bid in it.
    if (g.callLevel == '4' && currentBidByPartner() && hs == kNoStrain && c.lastCallLen == 0 &&
        c.lastBidLen == 0 && c.longLen >= 6 && cardOf(c.longSuit, 2) >= kJack &&
        (c.savedD.strain != bid || c.savedD.strain != last || cardOf(c.longSuit, 4) == kJack)) {
        return sixthCheapestBid(c, c.longSuit);
    }
    // Rule 43. Partner's jump shift supported by five trumps, our suit agreed below the
    // majors: cue-bid.
    if (g.callLevel <= '3' && isSuitLetter(hs) && aceCount() >= 1 && bid < kHeartLetter &&
        c.savedD.strain == kNotrumpLetter && c.lastCallLen >= 5 && c.partnerJumpShift &&
        (P >= 13 || (P >= 9 && shortSomewhere()))) {
        return sixthCueBid(c);
    }
}

// Rules 44 to 50: slam tries and passes after partner's notrump game.
void afterPartnersNotrumpGame(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char hs = c.highSuit;
    const char bid = c.lastBid.strain;
    const bool game = isGameContract();
    const bool threeNt = c.lastCall.is('3', kNotrumpLetter);

    // Rule 44. Partner's notrump game over our repeated two-level suit, a void and two aces:
    // ask for aces with the convention switches suspended.
    if (game && noAceAsker() && g.combinedPoints >= 19 && c.lastCall.strain == kNotrumpLetter &&
        c.longLen <= 5 && hs == kNoStrain && c.savedD.strain == bid && c.lastBidLen >= 3 &&
        c.savedD.level == '2' && c.savedA.strain != c.savedE.strain && hasVoid() &&
        aceCount() >= 2) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    // Rule 45. Partner's notrump game, our suit held or stopped, a shortness and two aces:
    // the cheapest bid in our suit.
    const bool ourSuitHeld =
        (c.savedD.strain == bid && c.savedD.level == '2' && c.lastBidLen >= 3) ||
        (c.savedD.is('1', kNotrumpLetter) && bid != kUnset && cardOf(bid, 3) != kNoCard &&
         suitStopper(strainIndex(bid)));
    if (game && points <= 18 && c.lastCall.strain == kNotrumpLetter && c.longLen <= 5 &&
        hs == kNoStrain && ourSuitHeld && shortSomewhere() && aceCount() >= 2 &&
        !(bid == kClubLetter && currentBidIs('3', kNotrumpLetter))) {
        raiseOurHighestSuitBid(bid);
        return sixthCheapestBid(c, bid);
    }
    // Rule 46. Acol: partner's 3NT over our 1NT, a long suit and a void: 4C with the
    // convention switches suspended.
    if (threeNt && points >= 18 && hs == kNoStrain && c.savedD.strain == kNotrumpLetter &&
        c.longLen >= 6 && c.savedD.level == '1' && hasVoid() && ourConvention("myACOLF")) {
        suspendConventionSwitches();
        return sixthBid(c, kClubLetter);
    }
    // Rule 47. Partner's 3NT over our 1NT, a long suit and a void: the long suit.
    if (game && points >= 15 && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) && threeNt &&
        c.longLen >= 6 && hasVoid()) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 48. Acol: partner's 3NT over our 1NT, a good five-card suit, two aces and a small
    // singleton: 4C with the convention switches suspended.
    if (threeNt && points >= 18 && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) &&
        c.longLen >= 5 && cardOf(c.longSuit, 3) == kQueen && aceCount() >= 2 && hasSingleton() &&
        !singletonHonourNotAce() && ourConvention("myACOLF")) {
        suspendConventionSwitches();
        return sixthBid(c, kClubLetter);
    }
    // Rule 49. Partner's 3NT over our 1NT, a strong hand with a singleton and no void: 4C with
    // the convention switches suspended.
    if (threeNt && points >= 18 && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) &&
        c.lastBidLen <= 1 && hasSingleton() && !hasVoid()) {
        suspendConventionSwitches();
        return sixthBid(c, kClubLetter);
    }
    // Rule 50. Partner's notrump game over our 1NT, nothing more to show: pass.
    if (game && points <= 18 && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) &&
        c.lastCall.strain == kNotrumpLetter && c.longLen <= 6) {
        return sixthPass(c);
    }
}

// Rules 51 to 53: partner's spades over our agreed hearts, the pass after a seat mark, and the
// ace ask with a long suit after our jump shift.
void heartsSlamTriesAndJumpShiftAsk(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;

    // Rule 51. Our six hearts after a two-over-one, partner's spades: hearts, or with slam
    // values and shortness the ace ask (a cue bid when the ask is unsafe).
    if (c.twoOverOne && c.savedE.strain != hs && g.callLevel <= '3' && hs == kHeartLetter &&
        c.lastBid.strain == kSpadeLetter && c.savedA.strain == kHeartLetter &&
        c.savedD.strain != kHeartLetter && c.lastCallLen >= 6) {
        if (P <= 21 && (P < 19 || (!hasVoid() && !hasSingleton()))) {
            return sixthBid(c, kHeartLetter);
        }
        if (!slamAskUnsafe()) return sixthAceAsk(c);
        return sixthCueBid(c);
    }
    // Rule 52. A seat mark on our side, partner back in our top suit over his notrump: pass.
    // Below game inside the force of partner's strong opening, which the side's game-forcing
    // note need not record, the game the force asks for is bid instead.
    if (ourSeatMark() != kUnset && c.lastBid.strain != c.savedA.strain && c.lastCall.strain == hs &&
        c.savedD.strain == kNotrumpLetter) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            return sixthBidAt(c, forced->level, forced->strain);
        }
        return sixthPass(c);
    }
    // Rule 53. Our jump shift in a long suit with the queen third, our first suit agreed (or
    // partner's notrump with none): ask for aces.
    const bool askSetting =
        (hs == kNoStrain && c.lastCall.strain == kNotrumpLetter && g.callLevel <= '3') ||
        (c.lastCall.strain == c.savedA.strain && g.callLevel <= '4');
    if (askSetting && c.savedA.strain == c.savedE.strain && c.longLen >= 7 &&
        cardOf(c.longSuit, 3) == kQueen && madeJumpShift()) {
        if (c.lastCall.strain == kNotrumpLetter) {
            suspendConventionSwitches();
        } else {
            raiseOurHighestSuitBid(c.savedE.strain);
        }
        return sixthAceAsk(c);
    }
}

// Rules 54 to 57: the long suits and notrump of the no-suit auctions, and the six-four minor
// after a two-over-one.
void longSuitsAndLastNoSuitRules(SixthCallRuleSetContext& c, bool noSuitBranch) {
    AGlobal& g = sharedGlobal();
    const char last = c.lastCall.strain;
    const char bid = c.lastBid.strain;
    const bool sameThreeStrains = bid == c.savedD.strain && bid == last;

    // Rule 54. After our jump, partner's suit with a takeout mark and no stopper in the unbid
    // suits: our long suit.
    if (noSuitBranch && g.callLevel <= '4' && c.longLen >= 5 &&
        g.auctionCharD == c.lastBid.caller && c.jumpBid && bid == c.savedD.strain &&
        c.lastBidLen <= 1 && !firstUnbidSuitStopped()) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 55. A six-four hand with a long minor after a two-over-one, short in partner's
    // suit: the long minor.
    if (g.combinedPoints >= 17 && c.highSuit == kNoStrain && sixthNotGame() && sameThreeStrains &&
        c.lastCallLen <= 1 && isSixFour() && sixthLongMinor(c) && c.twoOverOne) {
        return sixthBid(c, c.longSuit);
    }
    if (!noSuitBranch) return;
    // Rule 56. Partner's minor three times, the unbid suits stopped and no shortness: notrump.
    if (c.savedA.strain != c.savedE.strain && c.savedA.strain != kNotrumpLetter &&
        c.savedE.strain != kNotrumpLetter && c.theirBid.caller == kUnset && c.gameForcing &&
        g.callLevel <= '3' && sameThreeStrains && last <= kDiamondLetter && c.lastCallLen <= 2 &&
        firstUnbidSuitStopped() && !hasVoid() && !hasSingleton()) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 57. Partner's suit repeated below game: a seven-card suit of ours ranking above it,
    // else partner's suit.
    const bool partnersSuitAgain =
        bid == c.savedD.strain ||
        (ourSeatMark() == partnerLetter() && c.lastBid.level == '2' && bid == c.theirBid.strain);
    if (c.gameForcing && sixthNotGame() && partnersSuitAgain && c.savedD.strain == last &&
        c.lastCallLen > 0) {
        if (c.longLen >= 7 && c.longSuit > last) return sixthBid(c, c.longSuit);
        return sixthRaiseAndBid(c, last);
    }
}

}  // namespace

void sixthCallNoSuitAndSlamTryRules(SixthCallRuleSetContext& c) {
    if (!c.open()) return;
    const bool noSuitBranch = sixthNoSuitBranch(c);
    if (noSuitBranch) noSuitPassesAndJumpAuctions(c);
    if (!c.open()) return;
    notrumpOverQuantitativeFourNotrump(c);
    if (!c.open()) return;
    if (noSuitBranch) sixClubsOverFourNotrump(c);
    if (!c.open()) return;
    if (noSuitBranch) longMinorOverPartnersSuit(c);
    if (!c.open()) return;
    if (noSuitBranch) noSuitReturnsAndAceAsk(c);
    if (!c.open() || c.stage != 5) return;
    minorLimitRaiseAndMajorRaises(c);
    if (!c.open()) return;
    afterPartnersNotrumpGame(c);
    if (!c.open()) return;
    heartsSlamTriesAndJumpShiftAsk(c);
    if (!c.open()) return;
    longSuitsAndLastNoSuitRules(c, noSuitBranch);
}
