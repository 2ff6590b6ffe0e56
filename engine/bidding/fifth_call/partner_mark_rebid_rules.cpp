// Rebids when partner holds the auction's D mark: the bidder rebids a suit of the side, shows a
// new suit, bids notrump or raises, jumping when strong. The rules choose a strain (and at
// times a level); a common jump step, strength step and final step make the call.
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fifth_call_terms.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// Where the rules hand on once they have chosen (or not).
enum class Next {
    JumpStep,      // the jump step, then the strength step and the final step
    StrengthStep,  // the strength step, then the final step
    FinalStep,     // the final step
    Passed,        // the rule passed: the turn is over
};

// Chosen strain := X, decided; the final step makes the call.
void decide(FifthCallContext& ctx, char strain) {
    ctx.strain = strain;
    ctx.decided = 1;
}
void decide(FifthCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    decide(ctx, strain);
}
void raiseAndDecide(FifthCallContext& ctx, char strain) {
    decide(ctx, strain);
    raiseOurHighestSuitBid(strain);
}

// One level above the cheapest legal bid in the strain.
char jumpLevel(char strain) {
    const AGlobal& g = sharedGlobal();
    return static_cast<char>(g.callLevel + (strain <= g.callStrain ? 2 : 1));
}

// A 4-3-3-3 hand.
bool flatFourThreeThreeThree() {
    std::int32_t fours = 0;
    std::int32_t threes = 0;
    for (char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (lengthOf(suit) == 4) ++fours;
        if (lengthOf(suit) == 3) ++threes;
    }
    return fours == 1 && threes == 3;
}

// A 4-3-3-3 or 4-4-3-2 hand: balanced without a five-card suit.
bool balancedWithoutFiveCardSuit() {
    for (char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (lengthOf(suit) >= 5) return false;
    }
    return isBalanced();
}

// The current bid was made by one of the opponents.
bool opponentMadeCurrentBid() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder == g.opponentLettersNoted[1] || g.callBidder == g.opponentLettersNoted[2];
}

bool theirBidEmpty(const FifthCallContext& ctx) {
    return ctx.theirBid.bidder == kUnset;
}

// Rule 1. A one-level auction with our clubs, diamonds and hearts and partner's spades, a
// singleton spade and 15 points or fewer: back to our first suit with J-x-x or better, else
// the longest suit with its second card above the jack, else notrump.
bool singletonInPartnersSpades(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!(g.bidderPoints <= 15 && g.callLevel == '1' && ctx.longLength == 5 &&
          ctx.ourCall.strain == kSpadeLetter && isClubDiamondHeartSequence() &&
          lengthOf(kSpadeLetter) == 1)) {
        return false;
    }
    if (cardOf(ctx.savedA.strain, 3) >= kJack) {
        raiseAndDecide(ctx, ctx.savedA.strain);
    } else if (cardOf(ctx.longLetter, 2) > kJack) {
        decide(ctx, ctx.longLetter);
    } else {
        decide(ctx, kNotrumpLetter);
    }
    return true;
}

// Rules 2 to 6; true when one of them has chosen, with the step that follows in `next`.
bool longSuitOrMajorSupport(FifthCallContext& ctx, Next& next) {
    const AGlobal& g = sharedGlobal();
    const bool stopper = partnerLastCallSuitStopped();
    next = Next::FinalStep;
    // Rule 2. A conventional meaning of our call, six cards in the longest suit and four in
    // our rebid suit: the long suit.
    if (g.userCallMeaningA && ctx.longLength >= 6 && lengthOf(ctx.savedD.strain) == 4) {
        decide(ctx, ctx.longLetter);
        return true;
    }
    // Rule 3. The same with five or more in our rebid suit: the rebid suit.
    if (g.userCallMeaningA && ctx.longLength >= 6 && lengthOf(ctx.savedD.strain) >= 5) {
        decide(ctx, ctx.savedD.strain);
        return true;
    }
    // Rule 4. Partner's suit unstopped, a weak three-card major of ours, a long suit worth
    // nine tricks, 21 combined points and a void: our last bid's strain at the three level.
    if (!stopper && !ctx.twoOverOne && isMajorLetter(ctx.savedA.strain) &&
        lengthOf(ctx.savedA.strain) == 3 && topCardOf(ctx.savedA.strain) < kJack &&
        ctx.longLength >= 6 && playingTricksLongSuit() + ctx.longLength >= 9 &&
        g.combinedPoints >= 21 && hasVoid()) {
        decide(ctx, '3', ctx.ourBid.strain);
        if (g.callStrain < ctx.ourBid.strain) setOurJumpBid();
        return true;
    }
    // Rule 5. Three or more cards in our first major: raise it, jumping with 16 points.
    if (isMajorLetter(ctx.savedA.strain) && lengthOf(ctx.savedA.strain) >= 3) {
        raiseAndDecide(ctx, ctx.savedA.strain);
        if (g.bidderPoints >= 16 && !ctx.jumpShift) {
            sharedGlobal().newBidLevel = jumpLevel(ctx.savedA.strain);
            if (ctx.savedA.level == '1') {
                setJumpShift(ctx.savedA.strain);
            } else if (ctx.savedA.level == '2') {
                setOurJumpBid();
            }
            next = Next::StrengthStep;
        }
        return true;
    }
    // Rule 6. After a two-over-one, partner's major or notrump unstopped by us, three cards
    // in it and an equal two-suiter: our rebid suit.
    if (!stopper && ctx.twoOverOne && equalTwoSuiterTopSuit() != '0' && g.callLevel <= '3' &&
        (g.callStrain == kClubLetter || g.callStrain == kDiamondLetter ||
         g.callStrain == kHeartLetter) &&
        majorOrNotrump(ctx.ourCall.strain) && ctx.ourCallLength >= 3) {
        decide(ctx, ctx.savedD.strain);
        return true;
    }
    return false;
}

// Rules 19 to 25: partner's suit stopped and the current bid low: notrump, or a fit.
void notrumpOrFit(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const bool noneOfTheirs = theirBidEmpty(ctx);
    // Rule 19. 17 combined points, short somewhere, a two-suiter: our rebid suit.
    if (g.combinedPoints >= 17 && shortSomewhere() && noneOfTheirs && twoSuiterBidSuit() != '0') {
        decide(ctx, ctx.savedD.strain);
        return;
    }
    // Rule 20. 16 combined points with a void or a singleton that is no bare king, queen or
    // jack (any singleton with 19), an equal two-suiter: our rebid suit.
    const bool goodShortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce()) ||
                               (hasSingleton() && g.combinedPoints >= 19);
    if (g.combinedPoints >= 16 && goodShortness && noneOfTheirs &&
        equalTwoSuiterTopSuit() != '0') {
        decide(ctx, ctx.savedD.strain);
        return;
    }
    // Rule 21. A six-four hand worth eleven tricks with 20 combined points: our last bid's
    // strain.
    if (g.combinedPoints >= 20 && ctx.longLength >= 6 &&
        playingTricksLongSuit() + ctx.longLength >= 11 && isSixFour()) {
        decide(ctx, ctx.ourBid.strain);
        return;
    }
    // Rule 22. After a two-over-one, 17 points, a five-four hand with the singleton in our
    // first suit: our rebid suit.
    if (g.bidderPoints >= 17 && noneOfTheirs && ctx.ourCallLength < 4 && ctx.twoOverOne &&
        g.callLevel <= '2' && g.callStrain != kNotrumpLetter && hasSingleton() && isFiveFour() &&
        suitWithLength(1) == ctx.savedA.strain) {
        decide(ctx, ctx.savedD.strain);
        return;
    }
    // Rule 23. 15 points (14 with a 4-3-3-3 hand), no long suit and three cards or fewer in
    // partner's suit: notrump, jumping with 16 HCP or a good holding in our first suit.
    if ((g.bidderPoints >= 15 || (g.bidderPoints == 14 && flatFourThreeThreeThree())) &&
        g.callLevel <= '2' && g.callStrain != kNotrumpLetter && ctx.longLength <= 5 &&
        ctx.ourCallLength <= 3) {
        if (g.bidderHcp >= 16 || lengthOf(ctx.savedA.strain) >= 3 ||
            cardOf(ctx.savedA.strain, 2) > kJack) {
            decide(ctx, static_cast<char>(g.callLevel + 1), kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            decide(ctx, '1', kNotrumpLetter);
        }
        return;
    }
    // Rule 24. A conventional meaning of our call and a six-card suit, after a two-over-one
    // or with 18 points: the long suit.
    if (g.userCallMeaningA && ctx.longLength >= 6 && (ctx.twoOverOne || g.bidderPoints >= 18)) {
        decide(ctx, ctx.longLetter);
        return;
    }
    // Rule 25. Partner's suit supported for slam, a two-suiter, a long major, notrump, or a
    // plain raise.
    const bool slamFit =
        ctx.ourCall.strain >= kDiamondLetter && !ourConvention("myACOLF") &&
        g.combinedPoints >= 19 && ctx.ourCallLength >= 4 && ctx.longLength <= 5 &&
        (ctx.ourCall.strain >= kHeartLetter || ctx.ourCallLength > 4 ||
         isMajorLetter(ctx.longLetter) || ctx.longSuit == 0 || !g.userCallMeaningA ||
         !noneOfTheirs);
    if (slamFit) {
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        if (hasVoid()) {
            decide(ctx, ctx.ourCall.strain);
        } else {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
        }
        return;
    }
    if (g.combinedPoints >= 17 && ctx.ourTopSuit == kNoStrain && ctx.ourCallLength <= 2 &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0')) {
        decide(ctx, ctx.savedD.strain);
        return;
    }
    if (g.bidderPoints >= 16 && g.callLevel <= '2' && g.callStrain != kNotrumpLetter &&
        ctx.longLength >= 6 && isMajorLetter(ctx.longLetter)) {
        decide(ctx, ctx.longLetter);
        return;
    }
    const bool shortInPartnersSuit =
        ctx.ourCallLength <= 3 || (!ctx.twoOverOne && ctx.ourCallLength < 5 &&
                                   g.callLevel == '3' && ctx.ourCall.level == '3');
    if (shortInPartnersSuit) {
        const bool belowLongSuit =
            g.callStrain < ctx.longLetter && g.callStrain != kNotrumpLetter;
        if (ctx.ourTopSuit == kNoStrain && ctx.longLength >= 5 && !ctx.twoOverOne &&
            !g.userCallMeaningA && belowLongSuit && g.callLevel <= '2' && noneOfTheirs) {
            decide(ctx, ctx.longLetter);
        } else if (ctx.longLength >= 5 && ctx.twoOverOne && ctx.ourTopSuit == kNoStrain &&
                   g.bidderHcp >= 16 && g.combinedPoints >= 19 && !g.userCallMeaningA &&
                   ctx.ourCallLength <= 4 && belowLongSuit && g.callLevel <= '3' &&
                   noneOfTheirs && hasVoid() &&
                   firstSideSuitWithHonour() == ctx.savedD.strain) {
            decide(ctx, ctx.savedD.strain);
        } else if (g.bidderHcp >= 16 && g.callLevel <= '2') {
            decide(ctx, '3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            decide(ctx, kNotrumpLetter);
        }
        return;
    }
    raiseAndDecide(ctx, ctx.ourCall.strain);
}

// Rule 7. Our clubs, diamonds and hearts and partner's spades at the two level or higher:
// notrump with spades stopped, spades with three, diamonds, or our clubs with six.
bool clubDiamondHeartAndPartnersSpades(FifthCallContext& ctx) {
    if (!(ctx.ourCall.level >= '2' && ctx.ourCall.strain == kSpadeLetter &&
          ctx.ourBid.strain == kClubLetter && ctx.savedA.strain == kDiamondLetter &&
          ctx.savedD.strain == kHeartLetter)) {
        return false;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (ctx.ourCall.level == '2' && spades <= 3) {
        if (suitStopper(kSpades)) {
            decide(ctx, kNotrumpLetter);
        } else if (partnerMadeJumpShift() && isFiveFour()) {
            decide(ctx, kHeartLetter);
        }
    } else if (ctx.ourCall.level == '3') {
        if (spades >= 3) {
            decide(ctx, kSpadeLetter);
        } else {
            decide(ctx, lengthOf(kDiamondLetter) >= 3 ? kDiamondLetter : kNotrumpLetter);
        }
    }
    if (!ctx.decided && ctx.ourCall.level == '2' && !ctx.jumpShift &&
        !partnerLastCallSuitStopped() && ctx.longLength >= 6) {
        decide(ctx, ctx.ourBid.strain);
    }
    return true;
}

// Rules 8 to 11: game reached, our first minor, partner's suit, partner's suit over a short
// first suit. True when one of them has ended the choice.
bool fitWithPartner(FifthCallContext& ctx, Next& next) {
    const AGlobal& g = sharedGlobal();
    next = Next::FinalStep;
    // Rule 8. Partner's bid reached game over our side's own suit: pass.
    if (partnerMadeCurrentBid() && ctx.savedA.bidder == ctx.ourBid.bidder && isGameContract()) {
        ctx.pass();
        next = Next::Passed;
        return true;
    }
    // Rule 9. Three or more cards in our first minor: notrump with a 4-3-3-3 or 4-4-3-2 hand,
    // else the minor.
    if (isMinorLetter(ctx.savedA.strain) && lengthOf(ctx.savedA.strain) >= 3) {
        if (balancedWithoutFiveCardSuit()) {
            decide(ctx, '1', kNotrumpLetter);
        } else {
            raiseAndDecide(ctx, ctx.savedA.strain);
        }
        return true;
    }
    // Rule 10. Four cards in partner's suit at the two level: raise, to the three level with
    // 16 combined points over a one-level bid.
    if (ctx.ourCallLength >= 4 && g.callLevel <= '2') {
        if (g.callLevel == '1' && g.combinedPoints >= 16) {
            sharedGlobal().newBidLevel = '3';
            setOurJumpBid();
        }
        raiseAndDecide(ctx, ctx.ourCall.strain);
        return true;
    }
    // Rule 11. Partner's higher suit stopped, 15 points, short in our first suit: raise
    // partner.
    if (ctx.savedA.strain < ctx.ourCall.strain && g.bidderPoints >= 15 && g.callLevel <= '2' &&
        partnerLastCallSuitStopped() && ctx.savedALength < 3) {
        raiseAndDecide(ctx, ctx.ourCall.strain);
        return true;
    }
    return false;
}

// Rules 12 to 17, on our rebid suit (saved call D's); every one goes on to the jump step.
void rebidSuitRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.curSuit = strainIndex(ctx.savedD.strain);
    const bool stopper = partnerLastCallSuitStopped();
    const std::int32_t rebidLength = lengthOf(ctx.savedD.strain);
    // Rule 12. An opponent's three-level bid and 14 HCP or fewer: no bid, and the strong-bid
    // mark cleared.
    if (opponentMadeCurrentBid() && g.callLevel >= '3' && g.bidderHcp <= 14) {
        g.keepContractMark = 1;
        clearOurSideFlagB();
        return;
    }
    // Rule 13. Five in our rebid suit and a strong long suit above partner's, headed by the
    // ace with the ten third: the long suit.
    if (rebidLength >= 5 && g.callLevel <= '3' && ctx.longLength >= 6 &&
        ctx.longLetter > ctx.ourCall.strain && cardOf(ctx.longLetter, 3) >= kTen &&
        topCardOf(ctx.longLetter) == kAce &&
        !(lengthOf(kSpadeLetter) == 5 && lengthOf(kHeartLetter) == 5)) {
        decide(ctx, ctx.longLetter);
        return;
    }
    // Rule 14. Our diamonds, hearts and clubs and partner's two-level spades unstopped, 15
    // HCP: hearts with three or a good doubleton, else spades.
    if (ctx.ourBid.strain == kDiamondLetter && ctx.savedA.strain == kHeartLetter &&
        ctx.savedD.strain == kClubLetter && equalTwoSuiterTopSuit() == '0' &&
        ctx.ourCall.strain == kSpadeLetter && g.bidderHcp >= 15 && !stopper &&
        g.callLevel == '2') {
        if (lengthOf(kHeartLetter) > 2 || cardOf(kHeartLetter, 2) >= kJack) {
            raiseAndDecide(ctx, kHeartLetter);
        } else {
            decide(ctx, kSpadeLetter);
        }
        return;
    }
    // Rule 15. Five in our rebid suit with partner's bid, a low level or 15 HCP: our last
    // bid's long suit, or the rebid suit.
    if (rebidLength >= 5 && (partnerMadeCurrentBid() || g.callLevel <= '2' || g.bidderHcp >= 15)) {
        // Both lengths are the dealt hand's: the play's held-card counters are not kept
        // during the auction.
        const std::int32_t lastBidLength = lengthInOurLastBidSuit();
        if (ctx.ourBid.strain != ctx.savedD.strain && lastBidLength > 6 &&
            lastBidLength - rebidLength > 1) {
            decide(ctx, ctx.ourBid.strain);
        } else if (ctx.ourBid.strain == ctx.savedD.strain ||
                   ctx.ourCall.strain == ctx.savedA.strain || lastBidLength < 6 ||
                   ctx.savedD.strain >= ctx.ourCall.strain ||
                   (ctx.savedD.strain > 'g' && ctx.ourBid.strain <= 'g' &&
                    ctx.savedD.strain != kNotrumpLetter)) {
            decide(ctx, ctx.savedD.strain);
        } else {
            decide(ctx, ctx.ourBid.strain);
        }
        return;
    }
    // Rule 16. Five cards in our minor, no suit agreed, a three-level bid, 15 HCP or fewer and
    // no void: notrump.
    if (ctx.ourBid.strain <= 'g' && ctx.ourBid.strain != kUnset && lengthInOurLastBidSuit() >= 5 &&
        ctx.ourTopSuit == kNoStrain && g.bidderHcp <= 15 && g.callLevel == '3' && !hasVoid()) {
        decide(ctx, kNotrumpLetter);
        return;
    }
    // Rule 17. At the Advanced level, a conventional meaning, two aces and 18 combined points,
    // short in both partner's suits: 5NT. Otherwise our last bid's five-card suit, or our
    // rebid major after a two-over-one.
    const bool ourBidRecorded = ctx.ourBid.level != kUnset;
    if (g.levelAdvanced && ourBidRecorded && lengthInOurLastBidSuit() <= 5 &&
        g.userCallMeaningA && aceCount() >= 2 && g.combinedPoints >= 18 &&
        ctx.ourCallLength <= 2 && lengthOf(ctx.savedA.strain) <= 2 && !slamAskUnsafe()) {
        decide(ctx, '5', kNotrumpLetter);
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        return;
    }
    if (ourBidRecorded && lengthInOurLastBidSuit() >= 5) {
        decide(ctx, ctx.ourBid.strain);
    } else if (ctx.twoOverOne && !stopper && g.bidderPoints <= 15 &&
               isMajorLetter(ctx.savedD.strain) && topCardOf(ctx.savedD.strain) > kJack &&
               rebidLength >= 4 && ctx.ourBid.strain != ctx.savedD.strain &&
               ctx.ourBid.strain <= 'g' && g.callLevel <= '3') {
        decide(ctx, ctx.savedD.strain);
    }
}

// Rule 18. The jump step: facing partner's bid with 16 points, jump in our rebid suit, or in
// our last bid's suit (a jump shift when it is a new strain and no game force stands).
void jumpStep(const FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!partnerMadeCurrentBid() || g.bidderPoints < 16) return;
    const char strain = ctx.strain;
    if (g.callLevel <= '2' && strain == ctx.savedD.strain) {
        g.newBidLevel = static_cast<char>(g.callLevel + 2);
        setOurJumpBid();
    } else if (g.callLevel <= '2' && strain == ctx.ourBid.strain && ctx.ourCall.strain < strain) {
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        setOurJumpBid();
    } else if (strain == ctx.ourBid.strain && !ctx.gameForcing) {
        if (g.callLevel <= '2' && strain < g.callStrain) {
            g.newBidLevel = static_cast<char>(g.callLevel + 2);
            setJumpShift(strain);
        } else if (g.callLevel <= '3' && g.callStrain < strain) {
            g.newBidLevel = static_cast<char>(g.callLevel + 1);
            setJumpShift(strain);
        }
    }
}

// The strength step: a strain chosen but not decided is jumped in with 16 points; a balanced
// hand with partner's suit stopped bids notrump.
void strengthStep(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.decided) return;
    if (g.bidderPoints >= 16 && !ctx.jumpShift && ctx.strain != kNoStrain) {
        sharedGlobal().newBidLevel = jumpLevel(ctx.strain);
        setOurJumpBid();
        ctx.decided = 1;
    } else if (!ctx.jumpShift && partnerLastCallSuitStopped() && isBalanced()) {
        decide(ctx, '1', kNotrumpLetter);
    }
}

// The final step: a minimum balanced hand without a long suit bids notrump; a decided call is
// made and the closing steps follow; an undecided hand goes on to the next group.
void finalStep(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // A strain read from a record of ours that is still empty names no bid: nothing is chosen,
    // and the next group decides.
    if (ctx.decided && !isSuitLetter(ctx.strain) && ctx.strain != kNotrumpLetter) {
        ctx.decided = 0;
        ctx.strain = kNoStrain;
    }
    if (!ctx.decided && g.callLevel < '3' && !ctx.jumpShift &&
        ctx.ourCall.strain < ctx.savedD.strain && g.bidderHcp <= 13 && ctx.ourBid.strain <= 'g' &&
        ctx.longLength == 0 && !partnerLastCallSuitStopped() && isBalanced()) {
        decide(ctx, '1', kNotrumpLetter);
    }
    if (!ctx.decided) return;
    makeCall(ctx.strain);
    ctx.close();
}

// The rules once partner holds the D mark, up to the step that follows them.
Next chooseRebid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (singletonInPartnersSpades(ctx)) return Next::FinalStep;
    if (partnerMadeJumpShift() && !isClubDiamondHeartSequence()) {
        // After partner's jump shift the minor-suit rebid rules choose the strain.
        minorSuitRebidRules(false, ctx.decided, ctx.strain);
        return Next::StrengthStep;
    }
    Next next = Next::FinalStep;
    if (longSuitOrMajorSupport(ctx, next)) return next;
    const bool lowBid = g.callLevel < '3' || (g.callLevel == '3' && isSuitLetter(g.callStrain));
    if (partnerLastCallSuitStopped() && lowBid) {
        notrumpOrFit(ctx);
        return Next::FinalStep;
    }
    if (clubDiamondHeartAndPartnersSpades(ctx)) return Next::StrengthStep;
    if (fitWithPartner(ctx, next)) return next;
    rebidSuitRules(ctx);
    return Next::JumpStep;
}

}  // namespace

void partnerMarkRebidRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Our side's double marks on our own first bid: no bid unless a rule below bids.
    if (g.auctionFlagD && ctx.savedA.bidder == g.actingLetter && ourSideBidFlag()) {
        g.keepContractMark = 1;
    }
    if (g.auctionCharD != partnerLetter()) return;
    g.curSuit = ctx.savedASuit;
    switch (chooseRebid(ctx)) {
        case Next::Passed:
            return;
        case Next::JumpStep:
            jumpStep(ctx);
            strengthStep(ctx);
            break;
        case Next::StrengthStep:
            strengthStep(ctx);
            break;
        case Next::FinalStep:
            break;
    }
    finalStep(ctx);
}
