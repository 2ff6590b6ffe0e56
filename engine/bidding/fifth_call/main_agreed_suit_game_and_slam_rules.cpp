// The fifth call's main rules, the end of the agreed-suit block: the bidder has bid our highest
// suit again with four cards or more, in an unhurried auction with 19 combined points. The
// rules choose between notrump, a slam ask, game in the suit, a jump to five, a raise of our
// recorded major, and a pass; the last of them always bids game, so one of them makes the call.

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The hand holds the ace of the opponents' last-bid suit.
bool holdsAceOfTheirSuit(const FifthCallMainContext& ctx) {
    return isSuitLetter(ctx.theirBidStrain) && cardOf(ctx.theirBidStrain, 1) == kAce;
}

bool savedAIsOneNotrump(const FifthCallMainContext& ctx) {
    return ctx.savedALevel == '1' && ctx.savedAStrain == kNotrumpLetter;
}

// Nobody of our side jumped and partner made no jump shift.
bool noJumpByUsNorPartner() {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift();
}

}  // namespace

void mainAgreedSuitGameAndSlamRules(FifthCallMainContext& ctx) {
    if (ctx.ended) return;
    const AGlobal& g = sharedGlobal();
    const bool notGame = !isGameContract();
    // The block: an unhurried auction with our highest suit bid again, four cards in it.
    if (!notGame || ourSideMadeJumpBid() || partnerMadeJumpShift() || ctx.jumpShift ||
        ourStrongOpeningMark() || g.combinedPoints < 19 || ctx.highSuit == kNoStrain ||
        ctx.lastCallStrain != ctx.highSuit || ctx.lastCallLength < 4) {
        return;
    }
    const char high = ctx.highSuit;
    const bool minor = isMinorLetter(high);
    const bool major = isMajorLetter(high);
    const bool silent = ctx.theirBidSeat == kUnset;
    const std::int32_t length = ctx.lastCallLength;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();
    const bool meaningA = g.userCallMeaningA != 0;
    const bool oneNotrumpA = savedAIsOneNotrump(ctx);
    const bool passedPartner = partnerIsPassedHand();
    const bool aceOfTheirs = holdsAceOfTheirSuit(ctx);
    const char last = ctx.lastCallStrain;

    // 89 A flat 16 in a quiet auction, or a 4-4-4-1 minor after the forcing new suit: 1NT.
    if ((hcp >= 16 && silent && g.callLevel <= '3' && ctx.savedAStrain != high && length <= 7 &&
         cp <= 21 && ctx.lastBidStrain == high && !hasVoid() && !hasSingleton()) ||
        (meaningA && g.callLevel <= '3' && minor && cp <= 21 && notFour441() == 0)) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 90 Our minor raised below game, a balanced 15 with the unbid suit stopped: 1NT.
    if (ctx.savedAStrain != high && minor && silent && g.callLevel < '4' &&
        ctx.lastBidStrain != high && length <= 4 && hcp >= 15 && ctx.longLength <= 5 &&
        !hasVoid() && equalTwoSuiterTopSuit() == '0' && firstUnbidSuitStopped()) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    const bool minorRaisedAtTwo = minor && ctx.lastBidStrain == ctx.savedAStrain &&
                                  ctx.savedAStrain == high && ctx.savedALevel == '2';
    // 91 Our minor raised at the two level, five or six cards, over their interference at the
    // four level, inverted minors not played: the cheapest bid in our minor.
    if (minorRaisedAtTwo && g.callLevel == '4' && length <= 6 && length > 4 && cp >= 19 &&
        !ourConvention("myZelInvMinorR") && theirHighestSuitBid() != kNoStrain) {
        ctx.bid('1', high, true);
        return;
    }
    // 92 The same raise with at most 21 combined, once they have bid at the four level: pass.
    if (minorRaisedAtTwo && g.callLevel >= '4' && !silent && length <= 6 && cp <= 21 &&
        !ourConvention("myZelInvMinorR")) {
        ctx.pass();
        return;
    }
    // 93 Six good trumps over partner's 1NT, a void and the aces: six of our suit.
    if (silent && meaningA && length > 5 && cp >= 23 && oneNotrumpA && cardOf(last, 2) >= kQueen &&
        cardOf(last, 3) >= kTen && hasVoid() &&
        (aces >= 3 || (aces == 2 && holdsKingInOurHighestSuit()))) {
        ctx.bid('6', high, true);
        return;
    }
    // 94 Our minor and partner's one-level major with three cards to the queen: raise the major.
    if (!meaningA && minor && g.callLevel < '5' && ctx.lastBidStrain < 'e' &&
        ctx.savedDStrain < kHeartLetter && length <= 5 && ctx.savedALevel == '1' &&
        isMajorLetter(ctx.savedAStrain) && ctx.savedALength >= 3 &&
        cardOf(ctx.savedAStrain, 1) >= kQueen && cp >= 16 && cp <= 21 && noJumpByUsNorPartner()) {
        ctx.raiseAndBid('1', ctx.savedAStrain, true);
        return;
    }
    // 95 Seven good trumps after our doubled two-level minor, three aces, negative doubles
    // against their Michaels: 4NT ask.
    if (minor && length > 6 && cp >= 21 && ctx.savedALevel == '2' && ctx.savedAStrain == high &&
        ctx.savedASeat == kDoubledMark && cardOf(last, 1) >= kQueen && cardOf(last, 2) >= kTen &&
        noJumpByUsNorPartner() && aces >= 3 && ourConvention("myNegDblF") &&
        theirConvention("myMichaelsCueBF")) {
        ctx.askForAces(false);
        ctx.decided = 1;
        return;
    }
    // 96 Good trumps after a jump or a strong start: five of our minor.
    if (minor && (length > 4 || (cp >= 19 && oneNotrumpA)) && cardOf(last, 1) >= kQueen &&
        cardOf(last, 2) >= kTen &&
        (ourSideMadeJumpBid() || partnerMadeJumpShift() || ctx.savedALevel != '1' ||
         ctx.savedAStrain == high)) {
        ctx.bid('5', high, true);
        return;
    }
    // 97 Their transfer or Brozel over our minor, a strong balanced hand: 3NT (a jump shift)
    // with 19 at the two level, else 1NT.
    if (!silent && minor && ctx.lastBidStrain != ctx.savedDStrain && ctx.savedAStrain != high &&
        length <= 6 &&
        ((hcp >= 19 && (g.callLevel == '2' || g.callLevel == '3')) ||
         (hcp >= 16 && hcp <= 18 && g.callLevel == '2')) &&
        !hasVoid() &&
        (theirHighestSuitBid() != kNoStrain ? checkTheirJacobyTransfer(false)
                                            : checkTheirTransferOrBrozel(true))) {
        if (hcp >= 19 && g.callLevel == '2') {
            ctx.bid('3', kNotrumpLetter, true);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.bid('1', kNotrumpLetter, true);
        }
        return;
    }
    // 98 Our major agreed at the three level, help-suit tries played, a void and three aces:
    // six of our major.
    if (major && (cp == 25 || cp == 26) && ctx.lastCallLevel == '3' && ctx.savedAStrain == high &&
        ctx.lastBidStrain == high && ctx.savedDStrain != high && ourConvention("myHelpSuitGF") &&
        hasVoid() && aces == 3) {
        ctx.bid('6', high, true);
        return;
    }
    // 99 Our suit repeated in competition, the ace of theirs and a side singleton, few kings:
    // our suit at the held level.
    if (!silent && ctx.savedDStrain == high && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.savedDStrain != ctx.savedAStrain && aceOfTheirs && cp <= 19 && hasSingleton() &&
        !singletonHonourNotAce() && ctx.savedALevel == '1' && ctx.savedAStrain != kNotrumpLetter &&
        aces <= 3 && kingCount() <= 1) {
        ctx.bidAtHeldLevel(high, true);
        return;
    }
    // 100 Partner's 2H over our 1S, hearts agreed, a minimum: pass.
    if (high == kHeartLetter && !ctx.gameForcing && silent && !meaningA &&
        ctx.lastCallLevel == '2' && ctx.lastBidStrain == kHeartLetter && ctx.savedALevel == '1' &&
        ctx.savedAStrain == kSpadeLetter && ctx.savedDLevel == '2' &&
        ctx.savedDStrain != kNotrumpLetter && ctx.savedDStrain != kHeartLetter && length <= 5 &&
        ourSeatMark() == kUnset && cp < 20) {
        ctx.pass();
        return;
    }
    // 101 Their first bid unrecorded, the ace and a singleton in their suit, a minimum:
    // notrump at the held level.
    if (g.callLevel < '4' && theirSeatMark() != kUnset && theirSavedCallA(kCallLetter) == kUnset &&
        aceOfTheirs && suitWithLength(1) == ctx.theirBidStrain && hcp <= 16 &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain != high && aces <= 3 && !hasVoid()) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // 102 Slam values with the aces, their suit controlled: 4NT ask.
    {
        const bool shortValues = cp >= 19 && cp <= 21 && hasSingleton() &&
                                 !singletonHonourNotAce() && (cp >= 20 || hcp >= 16) &&
                                 !oneNotrumpA && !(ctx.savedALevel == '1' && passedPartner);
        if ((silent || aceOfTheirs) && (cp >= 22 || shortValues) &&
            (aces >= 3 || (aces >= 2 && high != kClubLetter)) &&
            !(cp < 23 && oneNotrumpA && passedPartner) &&
            (ctx.savedAStrain == high || cp >= 22 || ctx.savedALevel != '1' ||
             ctx.lastBidStrain != high || ourSideMadeJumpBid() || hcp >= 17) &&
            !(cp < 24 && ctx.savedALevel == '1' && singletonHonourNotAce() && passedPartner) &&
            !(cp < 22 && hcp <= 17 && ctx.savedALevel == '1' && ourConvention("myACOLF")) &&
            !slamAskUnsafe()) {
            ctx.askForAces(true);
            return;
        }
    }
    // 103 Both minors four or more over partner's major, short in his first suit: notrump at the
    // held level.
    if (minor && silent && ctx.lastBidStrain < kHeartLetter && ctx.savedDStrain >= kHeartLetter &&
        lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4 && hcp >= 16 &&
        suitWithLength(1) == ctx.savedAStrain) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    const bool ourLastBidHigh = ctx.lastBidStrain == high;
    const bool newSuitFirst = ctx.savedALevel == '1' && ctx.savedAStrain != high;
    // 104 Five of our minor opposite a passed partner, with shortness: jump to five.
    if (length > 4 && meaningA && minor && cp >= 21 && noJumpByUsNorPartner() && newSuitFirst &&
        ourLastBidHigh && silent && shortSomewhere() && passedPartner) {
        ctx.bid('5', high, true);
        if (ctx.lastCallLevel == '3') setOurJumpBid();
        return;
    }
    // 105 Our minor with five cards at most and no extras: our minor at the held level.
    if (minor && length <= 5 && cp <= 21 && noJumpByUsNorPartner() && newSuitFirst &&
        ourLastBidHigh) {
        ctx.bidAtHeldLevel(high, true);
        return;
    }
    // 106 Our major raised at the three level after partner's forcing 1NT, slam values: 4NT ask.
    if (meaningA && ourLastBidHigh && major && ctx.lastCallLevel == '3' && cp >= 22 && notGame &&
        oneNotrumpA && length > 4 && hasSingleton() && (!singletonHonourNotAce() || cp >= 24) &&
        ourConvention("myForcing1NTF") && passedPartner && aces >= 2 && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // 107 The same raise with no more than 22 combined and five trumps at most: pass.
    if (meaningA && ourLastBidHigh && ctx.lastCallLevel == '3' && cp <= 22 && notGame &&
        oneNotrumpA && length <= 5) {
        ctx.pass();
        return;
    }
    // 108 Partner's major before our minor, three cards in it opposite a passed partner: the
    // major at the held level.
    if (minor && high != ctx.lastBidStrain && length <= 4 && cp <= 22 && ctx.lastCallLevel == '4' &&
        isMajorLetter(ctx.savedAStrain) && ctx.savedALength >= 3 && passedPartner) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain, true);
        return;
    }
    // 109 Our suit raised at the two level, a doubleton at most in partner's one-level major:
    // pass.
    if (length <= 5 && cp <= 21 && ctx.savedALevel == '1' && isMajorLetter(ctx.savedAStrain) &&
        ctx.savedAStrain != high && ourLastBidHigh && ctx.lastCallLevel == '2' &&
        ctx.savedALength <= 2) {
        ctx.pass();
        return;
    }
    // 110 An opponent's bid over partner's two-level return to our suit: our suit at the held
    // level.
    if (currentCallByOpponent() && length <= 5 && ctx.savedDStrain == high && cp <= 21 &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain != high && !ourLastBidHigh &&
        ctx.lastCallLevel == '2' && theirHighestSuitBid() != kNoStrain) {
        ctx.bidAtHeldLevel(high, true);
        return;
    }
    const bool raisedAfterOtherFirst = ctx.savedAStrain != high && ourLastBidHigh;
    // 111 Our suit raised at the two level over partner's 1NT, a five-four minimum: pass.
    if (length <= 5 && cp <= 19 && raisedAfterOtherFirst && oneNotrumpA &&
        ctx.lastCallLevel == '2' && isFiveFour()) {
        ctx.pass();
        return;
    }
    // 112 The same over a one-level suit of a passed partner with up to 21: our suit again.
    if (length <= 5 && cp <= 21 && raisedAfterOtherFirst && ctx.savedALevel == '1' &&
        ctx.lastCallLevel == '2' && isFiveFour() && passedPartner) {
        ctx.bidAtHeldLevel(high, true);
        return;
    }
    // 113 Partner's three-level return to our minor after his 1NT as a passed hand: jump to
    // five.
    if (minor && length >= 5 && cp <= 19 && ctx.lastCallLevel == '3' && !ourLastBidHigh &&
        oneNotrumpA && passedPartner) {
        ctx.bid('5', high, true);
        setOurJumpBid();
        return;
    }
    // 114 Our suit raised after partner's 1NT, a minimum, no forcing notrump: pass.
    if (length <= 5 && cp <= 19 && ourLastBidHigh && oneNotrumpA && hcp <= 14 &&
        !ourConvention("myForcing1NTF")) {
        ctx.pass();
        return;
    }
    // 115 Their suit above partner's, at most a singleton in it, 22 combined: five of our minor.
    if (minor && length <= 5 && cp >= 22 && ctx.savedAStrain < ctx.theirBidStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain != high && ctx.savedALevel == '1' &&
        ourLastBidHigh && ctx.lastBidStrain != ctx.theirBidStrain &&
        lengthOf(ctx.theirBidStrain) <= 1) {
        ctx.bid('5', high, true);
        if (ctx.lastCallLevel == '3') setOurJumpBid();
        return;
    }
    // 116 A void and 22 combined in a quiet auction: five of our minor.
    if (minor && cp >= 22 && newSuitFirst && ctx.savedAStrain != kNotrumpLetter && ourLastBidHigh &&
        silent && noJumpByUsNorPartner() && hasVoid()) {
        ctx.bid('5', high, true);
        if (ctx.lastCallLevel == '3') setOurJumpBid();
        return;
    }
    // 117 Partner's minor raise, a singleton honour in his first suit and a modest hand: 1NT.
    if (g.callLevel < '4' && silent && minor && ctx.savedAStrain != high && !ourLastBidHigh &&
        length <= 4 && hcp <= 17 && ctx.longLength <= 5 && !hasVoid() &&
        equalTwoSuiterTopSuit() == '0' && hasSingleton() && suitWithLength(1) == ctx.savedAStrain &&
        cardOf(ctx.savedAStrain, 1) >= kQueen) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 118 Our spades raised at the two level after partner's 1NT and our 2C, a minimum: pass.
    if (!ctx.gameForcing && !ourConvention("myForcing1NTF") && high == kSpadeLetter &&
        ctx.lastBidStrain == kSpadeLetter && oneNotrumpA && ctx.lastCallLevel == '2' &&
        ctx.savedDLevel == '2' && ctx.savedDStrain == kClubLetter && hcp <= 14 && silent) {
        ctx.pass();
        return;
    }
    // 119 Partner's major over their overcall, the ace of their suit, a long trump suit and
    // the aces: 4NT ask.
    if (major && cp >= 19 && ctx.lastCallLevel <= '4' && ctx.theirBidLevel < ctx.savedALevel &&
        theirSeatMark() != kUnset && ctx.theirBidStrain != kNotrumpLetter &&
        ctx.theirBidStrain != ctx.savedAStrain && aceOfTheirs &&
        lengthOf(ctx.theirBidStrain) <= 2 && ctx.longLength >= 5 && ctx.longSuitLetter == high &&
        g.callBidder == partnerLetter() &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // 120 Six trumps headed by the ace and a bare honour singleton: jump to five of our minor.
    if (minor && meaningA && ctx.lastCallLevel == '3' && silent && length > 5 &&
        ctx.savedALevel == '1' && ctx.savedAStrain != kNotrumpLetter && cp >= 21 &&
        cardOf(last, 1) == kAce && cardOf(last, 2) >= kTen && hasSingleton() &&
        singletonHonourNotAce()) {
        ctx.bid('5', high, true);
        setOurJumpBid();
        return;
    }
    // 121 Otherwise game in our suit (a jump after a two-level call).
    ctx.bid('4', high, true);
    if (ctx.lastCallLevel == '2') setOurJumpBid();
}
