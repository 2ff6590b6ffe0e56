#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/final_rules_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"

namespace {

// Short support: fewer than three cards of our last-bid suit and fewer than four of the suit
// partner bid last.
bool shortSupport() {
    const std::int32_t partners = partnerLastCallStrainIndex();
    return lengthOfSuit(ourLastBidStrainIndex()) < 3 && partners > 0 &&
           lengthOfSuit(partners) < 4;
}

// The fourth suit forcing, decided only when an unbid suit was found; otherwise its marks are
// taken back.
void fourthSuitPreparation(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    prepareFourthSuitForcing(ctx.strainToBid);
    if (isStrainChar(ctx.strainToBid)) {
        ctx.decided = 1;
        return;
    }
    g.auctionCharD = kNoStrain;
    g.callAlertFlags[kAlertFourthSuitForcing] = 0;
}

// C1 to C5: minor agreement after partner's jump, the ace ask in our major, passes at game.
void jumpsAndGames(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerDoubleJumped =
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallLevel == ctx.savedALevel + 2;
    // C1 Our major over partner's minor jump after their three-level bid.
    if (!ctx.decided && isMinorLetter(ctx.highSuit) && g.combinedPoints >= 16 &&
        ctx.lastBidStrain >= kHeartLetter && g.callLevel <= '5' && ctx.lastBidSuitLength >= 3 &&
        partnerDoubleJumped && rhoPassedSinceMyBid() && ctx.theirBidLevel >= '3') {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        ctx.choose('1', ctx.lastBidStrain);
    }
    // C2 The agreed suit at the five level again with a void and two aces.
    if (!ctx.decided && ctx.highSuit != kNoStrain && isGameContract() &&
        g.combinedPoints >= 19 && ctx.lastBidSeat == partnerLetter() &&
        ctx.lastBidLevel == '1' && theirSeatMark() != kUnset && aceCount() >= 2 &&
        ctx.lastCallLevel == '5' && ctx.lastCallStrain == ctx.highSuit &&
        ctx.savedALevel == '3' && ctx.lastCallSuitLength >= 5 && ourSideMadeJumpBid() &&
        hasVoid()) {
        ctx.choose(ctx.highSuit);
    }
    // C3 Partner's double jump to game: pass.
    if (!ctx.decided && isGameContract() && partnerDoubleJumped && rhoPassedSinceMyBid()) {
        ctx.passDecided();
    }
    // C4 The ace ask in our agreed major with a good singleton and the aces.
    const bool slamValues = ourSideMadeJumpBid()
                                ? g.bidderHcp >= 13 && g.combinedPoints >= 16
                                : g.bidderHcp >= 15 && g.combinedPoints >= 18;
    if (!ctx.decided && isMajorLetter(ctx.highSuit) && slamValues &&
        ctx.lastCallStrain == ctx.highSuit &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        ctx.lastCallSuitLength >= 4 && ctx.theirStrain == kUnset && hasSingleton() &&
        !singletonHonourNotAce() && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    }
    // C5 Game three levels above our bid after our saved call D: pass.
    if (!ctx.decided && g.levelAdvanced && ctx.savedDStrain == ctx.lastBidStrain &&
        isGameContract() && ctx.savedDLevel == ctx.lastBidLevel + 3 && rhoPassedSinceMyBid()) {
        ctx.passDecided();
    }
}

// The fourth suit looked up only as a test: looking it up may prepare a two-level spade jump
// shift (a hand short in spades after clubs, diamonds and hearts); the call a test leads to is
// no such jump shift, so its mark and its alert are taken back.
char fourthSuitAsATest(const FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const Flag markedBefore = madeJumpShift();
    const Flag alertBefore = g.callAlertFlags[kAlertJumpShift];
    const char fourth = unbidFourthSuit(ctx.jumpShifted != 0);
    if (madeJumpShift() && !markedBefore) clearJumpShift();
    g.callAlertFlags[kAlertJumpShift] = alertBefore;
    return fourth;
}

// C6 to C12: after a two-over-one with short support, the fourth suit and notrump.
void twoOverOneContinuations(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool noNotrumpYet =
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastBidStrain != kNotrumpLetter;
    const bool shortAfterTwoOverOne =
        g.callLevel <= '3' && noNotrumpYet && ctx.twoOverOne && shortSupport();
    // C6 A two-suiter bids its other five-card suit.
    if (!ctx.decided && ctx.highSuit == kNoStrain && shortAfterTwoOverOne &&
        equalTwoSuiterTopSuit() != '0' && isStrainChar(firstOtherFiveCardSuit()) &&
        firstOtherFiveCardSuit() != ctx.theirStrain) {
        ctx.choose('1', firstOtherFiveCardSuit());
    }
    // C7 The fourth suit in a major above partner's suit, with the fourth suit stopped.
    if (!ctx.decided && shortAfterTwoOverOne && firstUnbidSuitStopped()) {
        const char fourth = unbidFourthSuit(ctx.jumpShifted != 0);
        if (fourth > ctx.lastCallStrain && isMajorLetter(fourth)) fourthSuitPreparation(ctx);
    }
    // C8 Notrump with the fourth suit stopped and no shortness; 3NT with 13 and a long suit.
    if (!ctx.decided && g.levelAdvanced && shortAfterTwoOverOne && !hasVoid() &&
        !hasSingleton() && firstUnbidSuitStopped()) {
        ctx.choose('1', kNotrumpLetter);
        if (ctx.longLength >= 5 && g.bidderPoints >= 13) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
    }
    // C9 The fourth suit forcing without a stopper in it.
    if (!ctx.decided && g.bidderPoints >= 11 && g.levelAdvanced && shortAfterTwoOverOne &&
        !firstUnbidSuitStopped() && !isPassedHand()) {
        fourthSuitPreparation(ctx);
    }
    // C10 Notrump with the fourth suit stopped: 2NT with 11 or 12, 3NT with 13. The lookup
    // of the fourth suit is a test here: it leaves no spade jump shift on the notrump call.
    if (!ctx.decided && g.levelAdvanced && ctx.theirStrain == kUnset &&
        ctx.lastCallSuitLength <= 3 && g.callLevel <= '2' && g.bidderPoints >= 11 &&
        fourthSuitAsATest(ctx) != kNoStrain && firstUnbidSuitStopped()) {
        if (g.bidderPoints <= 12) {
            ctx.choose('2', kNotrumpLetter);
            if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('3', kNotrumpLetter);
        }
    }
    // C11 A jump in a second five-card suit that is the fourth suit.
    if (!ctx.decided && ctx.lastCallStrain != kNotrumpLetter && ctx.highSuit == kNoStrain &&
        ctx.theirStrain == kUnset && g.callLevel <= '2' && g.bidderHcp >= 10) {
        const char second = firstOtherFiveCardSuit();
        if (unbidFourthSuit(ctx.jumpShifted != 0) == second) {
            setJumpShift(second);
            ctx.choose(FinalRulesContext::jumpLevel(second), second);
        }
    }
    // C12 A spade fourth suit or a prepared spade jump shift is withdrawn; four good spades
    // bid them at the one level.
    if (!ctx.decided) {
        const bool spadeFourth = unbidFourthSuit(ctx.jumpShifted != 0) == kSpadeLetter;
        if (spadeFourth ||
            (g.newBidLevel == '2' && madeJumpShift() && isClubDiamondHeartSequence())) {
            // Not while our strong opening forces to game: the artificial 2c (or Benjamin's
            // 2d) named no suit, so spades are no fourth suit there, and a natural strong two
            // forces to game by itself. The force stands.
            if (spadeFourth && !ourStrongOpeningForcesToGame()) setOurSideGameForcing(0);
            clearJumpShift();
            if (!g.levelAdvanced && g.callLevel == '1' && lengthOf(kSpadeLetter) >= 4 &&
                cardOf(kSpadeLetter, 1) >= kQueen) {
                ctx.choose(kSpadeLetter);
            }
        }
    }
}

// C13 to C17: over interference, passes with an agreed suit, a long major, preferences.
void interferenceAndPreferences(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // C13 Notrump with their suit stopped, or the cue bid with 16 short in both our suits.
    if (!ctx.decided && ctx.theirStrain != kUnset && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.lastCallStrain != kNotrumpLetter && g.callLevel <= '3' &&
        ctx.highSuit == kNoStrain && ctx.lastBidStrain != kNotrumpLetter &&
        g.bidderHcp >= 13 && ctx.longLength <= 6 && checkTheirTransferOrBrozel(true) &&
        !hasVoid() && !hasSingleton()) {
        if (g.bidderHcp <= 15 || ctx.lastCallSuitLength >= 3 || ctx.lastBidSuitLength >= 4 ||
            isMajorLetter(ctx.lastBidStrain)) {
            if (g.callLevel == '2') {
                setJumpShift(kNotrumpLetter);
                ctx.choose('3', kNotrumpLetter);
            } else {
                ctx.choose('1', kNotrumpLetter);
            }
        } else {
            setOurSideGameForcing(1);
            setOurSideFlagB();
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            ctx.choose(ctx.theirStrain);
        }
    }
    // C14 Pass in partner's raised suit with our major long; with a void in it, pass after our
    // jump when the long suit is thin.
    const bool partnerRaisedUs = ctx.highSuit == kNoStrain &&
                                 ctx.lastBidStrain == ctx.lastCallStrain &&
                                 ctx.lastCallStrain != kNotrumpLetter &&
                                 (ctx.longSuit == kSpades || ctx.longSuit == kHearts);
    if (!ctx.decided && partnerRaisedUs && ctx.lastCallSuitLength >= 1 &&
        g.combinedPoints >= 13 && g.callLevel <= '4' && ctx.lastBidLevel >= '3' &&
        ctx.longLength <= 7) {
        ctx.passDecided();
    }
    if (!ctx.decided && partnerRaisedUs && ctx.lastCallSuitLength == 0 &&
        g.combinedPoints <= 13 && g.callLevel == '3' && ctx.longLength <= 6 &&
        ourSideMadeJumpBid() && cardOf(ctx.longSuitLetter, 2) <= kTen) {
        ctx.passDecided();
    }
    // C15 Our six-card major: bid it, as a jump after our one-level start; over a lower
    // three-level bid four of it, left open; else nothing.
    if (!ctx.decided && g.combinedPoints >= 13 && ctx.lastCallStrain != kNotrumpLetter &&
        g.callLevel <= '4' && ctx.highSuit == kNoStrain && ctx.lastBidStrain != kNotrumpLetter &&
        (ctx.longSuit == kSpades || ctx.longSuit == kHearts) && ctx.longLength >= 6) {
        const char major = ctx.longSuitLetter;
        g.newBidLevel = '1';
        if (ctx.lastCallStrain < major ||
            (ctx.lastCallStrain == kSpadeLetter && major == kHeartLetter)) {
            if (ctx.theirBidLevel < '2' && ctx.savedALevel == '1' && g.bidderPoints >= 10 &&
                !isGameContract() && !ourSideMadeJumpBid()) {
                setOurJumpBid();
                g.newBidLevel = FinalRulesContext::jumpLevel(major);
            }
            g.bidDecidedFlag = 1;
            ctx.choose(major);
        } else if (g.callLevel == '3' && g.callStrain < major) {
            ctx.strainToBid = major;
            g.newBidLevel = '4';
            setOurJumpBid();
        } else {
            ctx.strainToBid = kNoStrain;
        }
    }
    // C16 A weak hand passes partner's minor bid.
    if (!ctx.decided && ctx.highSuit == kNoStrain && g.callLevel >= '2' &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.lastBidStrain <= kDiamondLetter &&
        !rhoPassedSinceMyBid() && g.combinedPoints <= 9) {
        ctx.passDecided();
    }
    // C17 Preference between our majors with 10 to 12 and the fourth suit open.
    if (!ctx.decided && !g.levelAdvanced && ctx.twoOverOne && ctx.highSuit == kNoStrain &&
        g.bidderPoints >= 10 && g.bidderPoints <= 12 && !firstUnbidSuitStopped() &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastBidStrain >= kHeartLetter) {
        g.newBidLevel = '1';
        if (ctx.lastBidStrain == kSpadeLetter && ctx.lastBidSuitLength >= 2 &&
            lengthOf(kHeartLetter) <= 3) {
            raiseOurHighestSuitBid(kSpadeLetter);
            ctx.choose(kSpadeLetter);
        } else if (ctx.lastBidStrain == kHeartLetter && ctx.lastBidSuitLength >= 2 &&
                   lengthOf(kSpadeLetter) <= 3) {
            raiseOurHighestSuitBid(kHeartLetter);
            ctx.choose(kHeartLetter);
        }
    }
}

// The suit C20 bids: the other five-card suit of a long hand, else the side suit of an equal
// two-suiter or the long suit; 'b' when none.
char newSuitWithSideSuit(const FinalRulesContext& ctx) {
    if (ctx.longLength >= 6 && firstOtherFiveCardSuit() != '0') return firstOtherFiveCardSuit();
    if (equalTwoSuiterTopSuit() != '0') return firstSideSuitWithHonour();
    if (ctx.longLength >= 6) return ctx.longSuitLetter;
    return kNoStrain;
}

// C18 to C22: notrump after the take-out mark or our 1NT, new suits and raises.
void notrumpAndNewSuits(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // C18 Notrump after our strong start with partner's minor raised.
    if (!ctx.decided && ctx.theirStrain == kUnset && ourStrongOpeningMark() &&
        ctx.highSuit == kNoStrain && ctx.lastBidStrain == ctx.lastCallStrain &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.longLength <= 6 &&
        ctx.lastCallSuitLength >= 2 && g.callLevel <= '3' &&
        ctx.savedAStrain != kNotrumpLetter) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', kNotrumpLetter);
    }
    // C19 Notrump with their suit stopped after our 1NT.
    if (!ctx.decided && g.levelAdvanced && g.bidderPoints >= 9 &&
        theirHighestSuitBid() != kNoStrain && ctx.savedAStrain == kNotrumpLetter &&
        ctx.lastCallSuitLength <= 4 && ctx.lastBidStrain != ctx.lastCallStrain &&
        (ctx.lastBidStrain <= kDiamondLetter || ctx.lastCallStrain <= kDiamondLetter) &&
        ctx.lastCallStrain != kNotrumpLetter && checkTheirJacobyTransfer(false) &&
        ctx.highSuit == kNoStrain) {
        g.bidDecidedFlag = 1;
        ctx.choose(g.callLevel <= '2' ? '3' : '1', kNotrumpLetter);
    }
    // C20 A new suit with a side suit, over their bid with 12 or after our strong start.
    const bool newSuitAuction =
        (g.bidderPoints >= 12 && bidderLetterIsOpponent()) ||
        (ctx.theirStrain == kUnset && ctx.savedAStrain != kNotrumpLetter &&
         ourStrongOpeningMark() && ctx.lastCallSuitLength <= 2 &&
         firstOtherFiveCardSuit() != '0');
    if (!ctx.decided && !isGameContract() && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != kNotrumpLetter && newSuitAuction) {
        const char suit = newSuitWithSideSuit(ctx);
        if (isStrainChar(suit)) {
            setOurSideFlagB();
            ctx.choose('1', suit);
        }
    }
    // C21 Four cards of partner's new one-level suit: raise, a jump with 10 over his bid.
    if (!ctx.decided && ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallSuitLength >= 4 && ctx.lastBidStrain != ctx.savedDStrain &&
        g.callLevel == '1' && g.combinedPoints >= 10) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        if (FinalRulesContext::partnerBidLast() && g.bidderPoints >= 10) {
            setOurJumpBid();
            ctx.choose('3', ctx.lastCallStrain);
        } else {
            ctx.choose('1', ctx.lastCallStrain);
        }
    }
    // C22 Our second suit after our jump in a minor, with a two-suiter or a long suit.
    const char otherFive = firstOtherFiveCardSuit();
    if (!ctx.decided && ctx.highSuit == kNoStrain && ourSideMadeJumpBid() &&
        ctx.lastCallSuitLength <= 1 && ctx.lastBidStrain == ctx.savedDStrain &&
        ctx.lastBidStrain <= kDiamondLetter && g.bidderPoints >= 13 &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0' ||
         (ctx.longLength >= 6 && otherFive != '0')) &&
        isStrainChar(otherFive) && otherFive != ctx.theirStrain) {
        ctx.choose('1', otherFive);
    }
}

// C24 step 3's test: the fourth suit is not our long suit (none left counts as not); the long
// suit is then bid at the cheapest level, no jump shift.
bool fourthSuitIsNotOurLongSuit(const FinalRulesContext& ctx) {
    return fourthSuitAsATest(ctx) != ctx.longSuitLetter;
}

// C24 step 3's call with a weak long-suited hand: our long suit, our first suit, or our
// last-bid suit; a pass when none fits.
void weakLongSuitRebid(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.lastCallSuitLength <= 3) {
        const char first = ctx.savedAStrain;
        // The long suit at the cheapest level at the Basic level, or when it is not the
        // fourth suit.
        if (g.levelBasic || fourthSuitIsNotOurLongSuit(ctx)) {
            g.bidDecidedFlag = 1;
            ctx.choose('1', ctx.longSuitLetter);
            return;
        }
        if (ctx.lastCallSuitLength == 0 && ctx.lastBidSuitLength <= 2 &&
            first != kNotrumpLetter && ourSavedCallA(kCallLetter) == g.actingLetter &&
            lengthOf(first) >= 5 && cardOf(first, 4) >= kNine) {
            g.bidDecidedFlag = 1;
            ctx.choose(first);
            return;
        }
        if (ctx.lastCallSuitLength <= ctx.lastBidSuitLength && ctx.lastBidSuitLength >= 1) {
            raiseOurHighestSuitBid(ctx.lastBidStrain);
            g.bidDecidedFlag = 1;
            ctx.choose(ctx.lastBidStrain);
            return;
        }
    }
    ctx.passDecided();
}

// C23 and C24: a passed hand's pass of 3NT, and rebids with a weak or one-suited hand.
void weakAndOneSuitedRebids(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // C23 A passed hand passes partner's 3NT after its jump shift.
    if (!ctx.decided && ctx.highSuit == kNoStrain && ctx.lastCallSuitLength <= 3 &&
        FinalRulesContext::partnerBidLast() && currentCallIs('3', kNotrumpLetter) &&
        madeJumpShift() && isPassedHand() && ctx.theirStrain == kUnset &&
        g.bidderPoints >= 10 && g.bidderPoints <= 12 && ctx.longLength <= 6) {
        g.keepContractMark = 1;
    }
    if (ctx.decided || ctx.highSuit != kNoStrain) return;
    // C24 1. Our six-card suit with 10 to 12 and no fit for our major; five clubs over 3NT.
    const bool clubsOverThreeNotrump = ctx.lastCallStrain == kNotrumpLetter &&
                                       ctx.lastCallLevel == '3' && ctx.longSuit == kClubs;
    const bool thinClubs = clubsOverThreeNotrump && ctx.longLength == 6 &&
                           g.combinedPoints <= 14 && !hasVoid();
    if (ctx.lastCallSuitLength <= 3 && g.callLevel <= '3' && ctx.lastBidSuitLength <= 2 &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastBidStrain != ctx.lastCallStrain &&
        g.bidderPoints >= 10 && g.bidderPoints <= 12 && ctx.longLength >= 6 && !thinClubs) {
        if (clubsOverThreeNotrump && g.callLevel == '3' &&
            (g.combinedPoints >= 15 || hasVoid())) {
            setOurJumpBid();
            ctx.choose('5', ctx.longSuitLetter);
        } else {
            ctx.choose('1', ctx.longSuitLetter);
        }
        return;
    }
    // C24 2. Partner's 4H after our 1NT start: back to our spades.
    if (ctx.lastCallLevel == '4' && ctx.lastCallStrain == kHeartLetter &&
        ctx.lastCallSuitLength <= 3 && ctx.lastBidSuitLength >= 2 &&
        ctx.lastBidStrain > kHeartLetter && ctx.savedALevel == '1' &&
        ctx.savedAStrain == kNotrumpLetter && FinalRulesContext::partnerBidLast()) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        g.bidDecidedFlag = 1;
        ctx.choose('1', ctx.lastBidStrain);
        return;
    }
    // C24 3. A weak hand with a long suit over partner's new suit.
    if (FinalRulesContext::partnerBidLast() && ctx.longLength >= 6 &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
        g.bidderHcp >= 5 && g.bidderHcp <= 8 && !isGameContract()) {
        weakLongSuitRebid(ctx);
    }
}

}  // namespace

void agreedSuitsAndTwoOverOneRules(FinalRulesContext& ctx) {
    jumpsAndGames(ctx);
    twoOverOneContinuations(ctx);
    interferenceAndPreferences(ctx);
    notrumpAndNewSuits(ctx);
    weakAndOneSuitedRebids(ctx);
}
