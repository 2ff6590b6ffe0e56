// The fifth call in auctions where our side has a fit, mostly after a two-over-one response:
// the fit rules (slam asks, cue bids, raises to game, penalty doubles and passes), then the
// continuation rules (3NT with stoppers, slam asks over partner's raise, our minor-suit
// auctions and the hands with no suit agreed).
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fit_auction_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool savedDIsTwoNotrump(const FifthCallContext& ctx) {
    return isNotrumpAt(ctx.savedD, '2');
}

// The cue try: a cue bid of a first-round control (or four of our highest suit when there is
// none) chosen into the chosen strain, the side's cue-bid flag set unless the cue is refused
// over their bid; the call is not made yet.
void cueTry(FifthCallContext& ctx) {
    Flag refused = 0;
    Flag made = 0;
    cueBidOrFourLevel(ctx.decided, refused, made, ctx.strain);
}

// The call the cue try chose, made now, then the closing steps.
void cueTryAndClose(FifthCallContext& ctx) {
    cueTry(ctx);
    makeCall(ctx.strain);
    ctx.close();
}

// Clearing the cue: the hand goes on past the cue bid it chose, which is no longer shown.
void clearTheCue() {
    sharedGlobal().callAlertFlags[kAlertCueBidding] = 0;
    clearSideCueBidMade();
}

// Rules 6 and 7 share their auction: partner's four-level raise of our suit after a jump by
// our side, the opponents silent, no Gerber and no cue bid yet.
bool fourLevelRaiseAfterJump(const FifthCallContext& ctx) {
    const char top = ctx.ourTopSuit;
    return ctx.twoOverOne && topSuitNamed(ctx) && partnerInOurLastBid(ctx) &&
           (ourSideMadeJumpBid() || partnerMadeJumpShift()) && ctx.ourCall.level == '4' &&
           theyHaveNotBid(ctx) && !ourConvention("myGerberF") && !ctx.cueBidMade &&
           ((top == kClubLetter && aceCount() > 2) || (isMajorLetter(top) && aceControl()));
}

// Rules 1 to 5: slam asks over partner's raise of our two-over-one suit.
void raiseSlamAsks(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    // Rule 1. Acol: partner's jump shift raised to four of our diamonds opposite our 2NT.
    if (ctx.ourTopSuit == kDiamondLetter && ctx.twoOverOne && savedDIsTwoNotrump(ctx) &&
        g.callLevel == '4' && partnerInOurLastBid(ctx) && combined > 18 &&
        ourConvention("myACOLF") && partnerMadeJumpShift() && aceCount() >= 2 &&
        !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 2. Partner's jump raise of our minor with 18 to 21: five of the minor.
    if (isMinorLetter(ctx.ourTopSuit) && ctx.twoOverOne && g.callLevel <= '4' &&
        partnerJumpRaised(ctx) && combined >= 18 && combined <= 21) {
        ctx.bidAndClose('5', ctx.ourTopSuit);
        return;
    }
    // Rule 3. Advanced: our jump after a notrump rebid, or any jump with more than 21.
    if (ctx.twoOverOne && g.levelAdvanced && partnerInOurLastBid(ctx) && topSuitNamed(ctx) &&
        !slamAskUnsafe() &&
        ((ctx.savedD.strain == kNotrumpLetter && ctx.jumpShift && combined > 18) ||
         ((ourSideMadeJumpBid() || ctx.jumpShift) && combined > 21))) {
        askForAcesAndClose(ctx);
        return;
    }
    if (!ctx.twoOverOne) return;
    // Rule 4. Partner's jump raise, the opponents silent, a long suit and two singletons.
    if (partnerInOurLastBid(ctx) && theyHaveNotBid(ctx) && combined > 15 &&
        twoOrMoreSingletons() && partnerJumpRaised(ctx) && ctx.longLength > 6 &&
        !ctx.cueBidMade && !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 5. Our jump after our 2NT, raised by partner, with more than 18.
    if (g.callLevel <= '4' && partnerInOurLastBid(ctx) && ourSideMadeJumpBid() &&
        savedDIsTwoNotrump(ctx) && !ctx.cueBidMade && combined > 18 && !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
    }
}

// Rules 6 to 14: slam moves over partner's four-level or jump raise.
void raiseSlamMoves(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    if (!ctx.twoOverOne) return;
    // Rule 6. A singleton and a second five-card suit: ask.
    if (fourLevelRaiseAfterJump(ctx) && hasSingleton() &&
        combined >= (singletonHonourNotAce() ? 18 : 15) && firstOtherFiveCardSuit() != '0') {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 7. A void instead, more than 18 and no forcing 1NT: cue-bid a first-round control.
    // The cue suit is looked for before forcing 1NT is read: the aces it finds count as shown
    // either way.
    if (fourLevelRaiseAfterJump(ctx) && hasVoid() && combined > 18 &&
        firstOtherFiveCardSuit() != '0') {
        const char cue = chooseCueBid();
        if (cue != '0' && !ourConvention("myForcing1NTF")) {
            ctx.bidAndClose(cue);
            setSideCueBidMade();
            return;
        }
    }
    // Rules 8 and 9: a user-call meaning on record, partner in our last bid's strain, with
    // ace control and no cue bid yet.
    if (g.userCallMeaningA && partnerInOurLastBid(ctx) && !ctx.cueBidMade && aceControl() &&
        !slamAskUnsafe()) {
        // Rule 8. More than 21, or a jump raise and more than 18.
        // Rule 9. Partner's three-level raise of our suit with forcing 1NT and 19 or more.
        if (combined > 21 || (partnerJumpRaised(ctx) && combined > 18) ||
            (ctx.ourCall.level == '3' && ctx.ourCall.strain == ctx.ourTopSuit &&
             ourConvention("myForcing1NTF") && combined >= 19)) {
            askForAcesAndClose(ctx);
            return;
        }
    }
    // Rule 10. Our jump, partner's jump raise of our highest suit, a singleton and controls.
    if (topSuitNamed(ctx) && partnerInOurLastBid(ctx) && ctx.ourCall.strain == ctx.ourTopSuit &&
        ourSideMadeJumpBid() && theyHaveNotBid(ctx) && partnerJumpRaised(ctx) &&
        !ctx.cueBidMade && combined > 18 && hasSingleton() &&
        (!singletonHonourNotAce() || combined > 21) && aceControl() &&
        (g.auctionCharC != g.actingLetter || combined > 21 || ctx.longLength > 6) &&
        !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rules 11 and 12: partner's jump raise of our long highest suit.
    if (ctx.longLength > 5 && partnerInOurLastBid(ctx) && topSuitNamed(ctx) &&
        ctx.ourTopSuit == ctx.longLetter && partnerJumpRaised(ctx) && !ctx.cueBidMade) {
        // Rule 11. A useful singleton and the aces.
        const bool rule11 =
            combined > 17 && hasSingleton() && (combined > 19 || !singletonHonourNotAce()) &&
            (aceCount() >= 2 || (aceCount() == 1 && ctx.ourTopSuit >= kDiamondLetter &&
                                 holdsKingInOurHighestSuit())) &&
            (combined > 21 || !partnerIsPassedHand()) && !slamAskUnsafe();
        // Rule 12. Three aces and the trump king with more than 20.
        const bool rule12 = combined > 20 && aceCount() > 2 && holdsKingInOurHighestSuit() &&
                            !slamAskUnsafe();
        if (rule11 || rule12) {
            askForAcesAndClose(ctx);
            return;
        }
    }
    // Rules 13 and 14: partner's jump raise below the five level, the king second in the
    // cursor suit.
    if (g.callLevel < '5' && partnerJumpRaised(ctx) && !ctx.cueBidMade && topSuitNamed(ctx) &&
        cursorCard(2) == kKing) {
        // Rule 13. Two aces and a useful singleton, no void.
        const bool rule13 = combined > 17 && aceCount() >= 2 && hasSingleton() &&
                            (!singletonHonourNotAce() || combined > 20) && !hasVoid() &&
                            (combined > 21 || !partnerIsPassedHand());
        // Rule 14. Three aces, no shortness, and our saved suit short without its ace.
        const bool rule14 = combined > 19 && aceCount() == 3 && !hasSingleton() && !hasVoid() &&
                            cardOf(ctx.savedA.strain, 1) != kAce &&
                            lengthOf(ctx.savedA.strain) <= 3;
        if (rule13 || rule14) askForAcesAndClose(ctx);
    }
}

// Rule 17: partner back in our last bid's strain with a stopper in an unbid suit: our highest
// suit, notrump's stopper suit, or a penalty double of their four- or five-level overcall.
void stopperShowingRebid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    if (!partnerInOurLastBid(ctx) || ctx.savedA.strain != ctx.savedD.strain ||
        g.bidderPoints <= 12) {
        return;
    }
    const char stopped = firstUnbidSuitWithStopper();
    if (stopped == '0') return;
    const bool enough = combined > 14 || (partnersSuit(ctx) != stopped &&
                                          (savedDRebid(ctx) || ctx.ourBid.strain < kHeartLetter));
    if (!enough) {
        ctx.pass();
        return;
    }
    const bool majorsNamed = ctx.ourTopSuit >= kHeartLetter && ctx.ourBid.strain >= kHeartLetter;
    // A minimum unbalanced hand in our majors: pass.
    if (g.bidderHcp <= 13 && !ourConvention("myForcing1NTF") && !isBalanced() &&
        g.callLevel <= '3' && majorsNamed && !savedDRebid(ctx)) {
        ctx.pass();
        return;
    }
    // Game values in our majors: our highest suit.
    if (combined >= 15 && g.callLevel <= '3' && !savedDRebid(ctx) && majorsNamed) {
        ctx.bidAndClose('1', ctx.ourTopSuit);
        return;
    }
    // Their four- or five-level overcall: double it.
    if ((g.callLevel == '4' || g.callLevel == '5') && currentCallByOpponent() &&
        doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        ctx.decided = 1;
        finishCallBookkeeping();
        ctx.close();
        return;
    }
    ctx.bidAndClose('1', stopped);
}

// Rule 21: a six-card major raised by partner, their overcall in our short suit: compete in
// our suit. The one fit rule tried without two-over-one (after a forcing 1NT).
void competeInOurMajor(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const bool partnerInTop = partnersSuit(ctx) == top;
    if (savedDRebid(ctx) && isMajorLetter(top) && partnerInTop &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < top)) &&
        currentCallByOpponent() && (g.combinedPoints == 16 || g.combinedPoints == 17) &&
        lengthOf(partnersSuit(ctx)) >= 6 &&
        (g.callStrain == suitWithLength(1) || g.callStrain == suitWithLength(0))) {
        ctx.bidAndClose(top);
    }
}

// Rule 26's cue step: with saved call D's suit a side suit headed by its ace and a control
// still to cue, that ace counts as shown and the next control is cue-bid; otherwise the cue
// try.
void cueStepOverRaise(FifthCallContext& ctx) {
    const char rebid = ctx.savedD.strain;
    if (rebid == ctx.ourBid.strain || rebid == kNotrumpLetter || cardOf(rebid, 1) != kAce ||
        chooseBidSuit(0, false) == '0') {
        cueTryAndClose(ctx);
        return;
    }
    clearSuitControlFlag(rebid);
    const char cue = chooseBidSuit(1, true);
    // Every control already counted as shown: nothing left to cue. Partner's raise below game
    // is not dropped with slam values: the cue try bids four of our suit.
    if (!isSuitLetter(cue)) {
        cueTryAndClose(ctx);
        return;
    }
    ctx.strain = cue;
    ctx.decided = 1;
    setSideCueBidMade();
    makeCall(ctx.strain);
    ctx.close();
}

// Rule 26, partner back in our last bid's strain below game: with the values for slam and
// shortness, the 4NT ask; below the four level with at most 16 HCP, or when the ask is
// unsafe, a cue bid unless the shape and the aces make the ask right.
void slamMoveOverRaise(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const bool strongShortMajor = partner >= kHeartLetter && combined >= 23 &&
                                  lengthOf(partner) <= 5 && cursorCard(3) == kQueen;
    const bool noUsefulShortness =
        !hasVoid() && (!hasSingleton() || singletonHonourNotAce());
    if (!strongShortMajor && (!topSuitNamed(ctx) || combined < 19 || noUsefulShortness)) return;
    if (aceCount() < 2) return;
    if ((g.bidderHcp <= 16 && g.callLevel < '4') || slamAskUnsafe()) {
        if (!topSuitNamed(ctx)) {
            cueStepOverRaise(ctx);
        } else if (combined >= 22 && hasTwoOrMoreSingletons() && !twoSingletonHonours() &&
                   !slamAskUnsafe()) {
            askForAcesAndClose(ctx);
        } else if (ctx.ourTopSuit >= kDiamondLetter && combined >= 19 && hasSingleton() &&
                   !singletonHonourNotAce() && aceCount() >= 3 && !slamAskUnsafe() &&
                   !partnerIsPassedHand()) {
            askForAcesAndClose(ctx);
        } else {
            cueStepOverRaise(ctx);
        }
        return;
    }
    askForAcesAndClose(ctx);
}

// Rules 15 to 31 with two-over-one: passes of minimum hands, games in our suit and notrump.
void fitRulesWithTwoOverOne(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const char top = ctx.ourTopSuit;
    // Rule 15. Partner's jump raise with no cue bid: pass a minimum.
    if (partnerJumpRaised(ctx) && !ctx.cueBidMade) {
        const bool extras = (combined >= 22 && topSuitNamed(ctx)) ||
                            (combined >= 18 && aceCount() >= 2 && singletonHonourNotAce() &&
                             suitWithLength(1) == ctx.savedA.strain && !hasVoid());
        if (!extras) {
            ctx.pass();
            return;
        }
    }
    // Rule 16. Partner back in our rebid suit, not our first, with a minimum: pass.
    if (combined < (isMajorLetter(top) ? 15 : 16) && partner != ctx.savedA.strain &&
        partnerInOurLastBid(ctx) && savedDRebid(ctx) &&
        (!ctx.gameForcing || isGameContract())) {
        ctx.pass();
        return;
    }
    // Rule 17. A stopper to show, or their overcall to double.
    stopperShowingRebid(ctx);
    if (ctx.ended()) return;
    // Rule 18. Our major raised after a major opening, an ace and more than 21: the cue try.
    if (topSuitNamed(ctx) && aceCount() > 0 && isMajorLetter(ctx.ourBid.strain) &&
        isMajorLetter(ctx.savedA.strain) && partnerInOurLastBid(ctx) && combined > 21) {
        cueTryAndClose(ctx);
        return;
    }
    // Rule 19. Partner's diamonds raised, three at most and balanced: 3NT.
    if (g.callLevel <= '3' && partner == kDiamondLetter && ctx.ourBid.strain == kDiamondLetter &&
        top == kDiamondLetter && lengthOf(kDiamondLetter) <= 3 && isBalanced()) {
        ctx.bidAndClose('3', kNotrumpLetter);
        return;
    }
    // Rule 20. Partner has bid our suit above the five level: pass.
    if (partnerInOurLastBid(ctx) && ctx.ourCall.level > '5') {
        ctx.pass();
        return;
    }
    // Rule 21. Compete in our six-card major over their overcall in our short suit.
    competeInOurMajor(ctx);
    if (ctx.ended()) return;
    // Rule 22. Partner's three-level raise in competition, 15 or more: our highest major.
    if (ctx.ourBid.strain == partner && savedDRebid(ctx) && ctx.ourCall.level == '3' &&
        isMajorLetter(top) && combined >= 15 &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < top)) && !ctx.flagB &&
        isStrainChar(ctx.theirBid.strain) && !ourConvention("myForcing1NTF")) {
        ctx.bidAndClose(top);
        return;
    }
    // Rule 23. In competition with 15 points or fewer, our suit agreed: pass.
    if (partnerInOurLastBid(ctx) && topSuitNamed(ctx) && g.bidderPoints <= 15 && !ctx.flagB &&
        isStrainChar(ctx.theirBid.strain) && (!ctx.gameForcing || isGameContract())) {
        ctx.pass();
        return;
    }
    // Rule 24. A passed partner back in saved call D's strain, a singleton: game in our suit.
    if (!isGameContract() && topSuitNamed(ctx) && partnerIsPassedHand() && combined <= 20 &&
        partner == ctx.savedD.strain && hasSingleton()) {
        ctx.bidAndClose('4', top);
        return;
    }
    // Rule 25. Partner back in saved call D's strain, strong with a singleton: ask.
    if (topSuitNamed(ctx) && g.bidderHcp > 16 &&
        (combined > 21 || (combined > 18 && isMajorLetter(top))) && partner == ctx.savedD.strain &&
        hasSingleton() && !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 26. Partner's raise below game with slam values and shortness: ask, or cue-bid.
    if (partnerInOurLastBid(ctx) && !isGameContract()) {
        slamMoveOverRaise(ctx);
        if (ctx.ended()) return;
    }
    const bool partnerInOurMajor = partnerInOurLastBid(ctx) && ctx.ourBid.strain >= kHeartLetter;
    // Rule 27. Advanced: our major agreed after partner's jump shift, two aces: cue-bid a
    // second-round control.
    if (g.levelAdvanced && isMajorLetter(top) && !isGameContract() && partnerInOurMajor &&
        combined > 15 && partnerMadeJumpShift() && lengthOf(partner) <= 5 && aceCount() == 2) {
        const char control = secondRoundCueAfterLastCall();
        if (control != kNoStrain) {
            ctx.bidAndClose('1', control);
            setSideCueBidMade();
            return;
        }
    }
    // Rule 28. Our major agreed, partner's jump shift and two aces: ask.
    if (isMajorLetter(top) && !isGameContract() && partnerInOurLastBid(ctx) &&
        ctx.ourBid.strain == top && !ctx.gameForcing && combined > 17 && partnerMadeJumpShift() &&
        aceCount() > 1) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 29. Our major agreed without slam interest: game.
    if (isMajorLetter(top) && !isGameContract() && partnerInOurMajor) {
        const bool weakOrNewSuit =
            combined < 15 ||
            (ctx.savedD.strain != ctx.savedA.strain && ctx.savedA.strain != kNotrumpLetter);
        const bool fits = weakOrNewSuit ? partnerMadeJumpShift() && lengthOf(partner) < 6
                                        : lengthOf(partner) <= 5;
        if (fits) {
            ctx.bidAndClose('4', top);
            return;
        }
    }
    const bool noJumpTwoOverOne = !ctx.gameForcing && !ourSideMadeJumpBid() && partnerInOurMajor;
    // Rule 30. Acol: balanced after our notrump rebid, four cards at most in partner's major:
    // notrump.
    if (noJumpTwoOverOne && ctx.savedD.strain >= kHeartLetter && combined <= 15 &&
        ctx.savedD.strain == kNotrumpLetter && partner != kNotrumpLetter &&
        lengthOf(partner) <= 4 && g.bidderHcp > 14 && isBalanced() && g.callLevel <= '3' &&
        firstUnbidSuitStopped() && ourConvention("myACOLF")) {
        ctx.bidAndClose(kNotrumpLetter);
        return;
    }
    // Rule 31. A minimum with fewer than six cards in partner's major after a new suit: pass.
    if (noJumpTwoOverOne && ctx.savedD.strain >= kHeartLetter && ctx.savedD.strain != partner &&
        combined <= 15 && lengthOf(partner) < 6) {
        ctx.pass();
    }
}

// Rule 32, after the cue try: the ask with a useful singleton after our jump (or with a
// five-four game-forcing hand and the trump king); four of our suit when the hand is not
// worth more; otherwise the cue bid the try chose.
void cueTryOrAskOverMajorRaise(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool majorTop = isMajorLetter(ctx.ourTopSuit);
    cueTry(ctx);
    const bool usefulSingleton = hasSingleton() && !singletonHonourNotAce() && !slamAskUnsafe();
    const bool askAfterJump = ourSideMadeJumpBid() && usefulSingleton &&
                              (combined > 17 || (majorTop && !ourConvention("myJacoby2NT")));
    const bool askWithFiveFour = ctx.gameForcing && g.bidderHcp > 12 && majorTop &&
                                 combined > 16 && aceCount() >= 1 &&
                                 holdsKingInOurHighestSuit() && isFiveFour() != 0 &&
                                 usefulSingleton;
    if (askAfterJump || askWithFiveFour) {
        clearTheCue();
        askForAcesAndClose(ctx);
        return;
    }
    // (a) With more than 14 HCP only when the cue would repeat our rebid suit (or is
    // notrump); with 14 or fewer, unless it is 14 HCP with three aces and five-four shape.
    const bool cueOnRebid = ctx.strain == ctx.savedD.strain || ctx.strain == kNotrumpLetter;
    const bool notWorthCue =
        g.bidderHcp > 14 ? cueOnRebid
                         : !(g.bidderHcp == 14 && combined >= 17 && aceCount() == 3 &&
                             isFiveFour() != 0);
    // (b) Short of slam values, or no two-suiter.
    const bool twoSuiter = equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
    const bool shortOfSlam =
        g.bidderHcp < 12 || combined < 17 || aceCount() < 2 || !twoSuiter;
    const bool balancedAcolMinimum = savedDIsTwoNotrump(ctx) && ctx.ourCall.level == '3' &&
                                     combined <= 17 && isBalanced() && ourConvention("myACOLF");
    if ((notWorthCue && shortOfSlam) || balancedAcolMinimum) {
        // The four-level bid: no cue bid, no ace ask under way.
        clearTheCue();
        g.callAlertFlags[kAlertBlackwood] = 0;
        g.callAlertFlags[kAlertGerber] = 0;
        ctx.bidAndClose('4', ctx.ourTopSuit);
        return;
    }
    makeCall(ctx.strain);
    ctx.close();
}

// Rule 37, partner back in our last bid's strain below game: a cue bid, a void shown or the
// grand slam with a strong hand; otherwise our suit, at game with 15 or more.
void agreedSuitBelowGame(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const char agreed = ctx.ourBid.strain;
    ctx.strain = agreed;
    ctx.decided = 1;
    if (topSuitNamed(ctx)) {
        const bool partnerInLongTop = partner == ctx.ourTopSuit && partner == ctx.longLetter;
        // A long suit of ours raised, three cards in our first suit and two aces: the cue try.
        if (combined > (ctx.gameForcing ? 13 : 18) && partnerInLongTop && ctx.longLength <= 6 &&
            ctx.savedA.strain != partner && lengthOf(ctx.savedA.strain) > 2 &&
            g.callLevel <= '4' && cardOf(ctx.longLetter, 3) <= kJack && aceCount() >= 2 &&
            chooseCueBid() != '0') {
            cueTryAndClose(ctx);
            return;
        }
        // A strong two-suiter after our jump, a void outside our first suit: cue-bid the void.
        const char voidSuit = suitWithLength(0);
        if (combined > 18 && ctx.flagB && ourSideMadeJumpBid() && partner == ctx.ourTopSuit &&
            twoSuiterBidSuit() != '0' && hasVoid() && voidSuit != ctx.savedA.strain &&
            partner != ctx.savedA.strain && lengthOf(ctx.savedA.strain) < 3) {
            clearSuitControlFlag(voidSuit);
            setSideCueBidMade();
            ctx.bidAndClose(voidSuit);
            return;
        }
        // Two voids, a long suit with its top honours and a good side suit: the grand slam.
        const char sideSuit = unbidSuitFiveOrGoodFourExcept();
        if (combined > 25 && ctx.gameForcing && partnerInLongTop && ctx.longLength > 6 &&
            ctx.savedA.strain != partner && g.callLevel == '4' && aceCount() >= 1 &&
            hasTwoVoids() && holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() &&
            sideSuit != kNoStrain && cardOf(sideSuit, 3) > kTen) {
            ctx.bidAndClose('7', agreed);
            return;
        }
    }
    if (combined < 15) {
        ctx.bidAndClose('1', agreed);
        return;
    }
    if (g.callLevel <= '2') setOurJumpBid();
    ctx.bidAndClose('4', agreed);
}

// Rules 32 to 39: continuations after two-over-one.
void continuationsWithTwoOverOne(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    // Rule 32. Our major raised below game with 16 to 18 and ace control: the cue try, then
    // the ask, four of our suit or the cue bid.
    if (!g.userCallMeaningA && g.callLevel <= '3' && topSuitNamed(ctx) && aceControl() &&
        partnerInOurLastBid(ctx) && isMajorLetter(ctx.ourBid.strain) &&
        ctx.savedA.strain != kNotrumpLetter && combined >= 16 && combined <= 18 &&
        !theirSideBidFlag()) {
        cueTryOrAskOverMajorRaise(ctx);
        return;
    }
    // Rule 33. Our minor raised, every suit stopped, balanced: 3NT.
    if (g.callLevel <= '3' && isMinorLetter(ctx.ourTopSuit) && partnerInOurLastBid(ctx) &&
        stoppedSuitCount(true) == 4 && g.bidderPoints > 14 && isBalanced()) {
        ctx.bidAndClose('3', kNotrumpLetter);
        return;
    }
    // Rule 34. Game forcing after our jump, partner raising, more than 18 and the aces: ask.
    if (topSuitNamed(ctx) && combined > 18 &&
        (aceCount() > 2 || (aceCount() == 2 && ctx.ourBid.strain >= kDiamondLetter)) &&
        ctx.gameForcing && ctx.ourBid.strain != kNotrumpLetter &&
        ctx.savedA.strain != kNotrumpLetter && partnerInOurLastBid(ctx) && ourSideMadeJumpBid() &&
        !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 35. Our major raised below game, game forcing, an ace to cue below our suit: the
    // cue try.
    if (topSuitNamed(ctx) && aceCount() >= 1 && partnerInOurLastBid(ctx) &&
        isMajorLetter(ctx.ourBid.strain) && ctx.savedA.strain != kNotrumpLetter &&
        g.callLevel <= '3' && ctx.gameForcing && (!savedDIsTwoNotrump(ctx) || combined > 14)) {
        const char cue = chooseCueBid();
        if (cue != '0' && cue < ctx.ourTopSuit) {
            cueTryAndClose(ctx);
            return;
        }
    }
    if (ctx.cueBidMade || !partnerInOurLastBid(ctx)) return;
    // Rule 36. Partner raising our suit, 19 or more and two aces: ask.
    if (!(isGameContract() || !topSuitNamed(ctx) || combined < 19 ||
          (combined == 19 && singletonHonourNotAce()) || aceCount() < 2 || slamAskUnsafe())) {
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 37. Below game: a cue bid or a void with a strong hand, else our suit.
    if (!isGameContract()) {
        agreedSuitBelowGame(ctx);
        return;
    }
    // Rule 38. Partner's 4NT over our 2NT with forcing 1NT: 6NT with 18 or more, else pass.
    if (isNotrumpAt(ctx.ourCall, '4') && isNotrumpAt(ctx.savedD, '2') &&
        ourConvention("myForcing1NTF")) {
        if (g.bidderHcp < 18) {
            ctx.pass();
            return;
        }
        setOurJumpBid();
        ctx.bidAndClose('6', kNotrumpLetter);
        return;
    }
    // Rule 39. Partner's three-level bid in our first suit over our 2NT, 18 to 20 without a
    // void: 4NT.
    if (ctx.ourCall.level == '3' && isNotrumpAt(ctx.savedD, '2') && savedAFit(ctx) &&
        g.bidderHcp >= 18 && g.bidderPoints <= 20 && !hasVoid() &&
        ourConvention("myForcing1NTF")) {
        setOurJumpBid();
        ctx.bidAndClose('4', kNotrumpLetter);
    }
}

// Rules 40 to 45: our minor-suit auctions and a long suit of our own.
void minorSuitContinuations(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const char top = ctx.ourTopSuit;
    // Rules 40 and 41, with or without two-over-one: our minor with the strong-bid mark, no
    // long suit, the suit between our minor and partner's suit covered and the first unbid
    // suit stopped.
    const bool minorNotrumpBase = isMinorLetter(top) && ctx.flagB && !ctx.cueBidMade &&
                                  ctx.longLength <= 5 && suitBetweenOursAndPartnersStopped() &&
                                  firstUnbidSuitStopped();
    // Rule 40. Inverted minors: after our two-level raise of the minor (saved call A), our last
    // bid in it, at most 13 HCP below the three level: notrump at the standing level.
    const bool invertedRaise = ourConvention("myZelInvMinorR") && ctx.savedA.level == '2' &&
                               ctx.savedA.strain == top && ctx.ourBid.strain == top;
    if (minorNotrumpBase && g.callLevel <= '2' && g.bidderHcp <= 13 && invertedRaise) {
        ctx.bidAndClose(kNotrumpLetter);
        return;
    }
    // Rule 41. At the Advanced level, up to the three level and without a void: 3NT.
    if (minorNotrumpBase && g.levelAdvanced && g.callLevel <= '3' && !hasVoid()) {
        ctx.bidAndClose('3', kNotrumpLetter);
        return;
    }
    if (!ctx.twoOverOne) return;
    // Rule 42. Our clubs and diamonds, partner's major: notrump with the unbid suit stopped.
    if (top == kClubLetter && !ctx.cueBidMade && ctx.ourBid.strain == kDiamondLetter &&
        g.callLevel <= '3' && partner >= kHeartLetter && !isNotrumpAt(ctx.ourCall, '3') &&
        lengthOf(partner) <= 3 && g.bidderPoints > 12 && firstUnbidSuitStopped()) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Rule 43. Our minor, short in partner's suit, 17 at most: notrump when stopped, else our
    // minor; not when their double of our minor stands.
    if (isMinorLetter(top) && !ctx.cueBidMade && partner != kNotrumpLetter &&
        lengthOf(partner) <= 2 && g.combinedPoints <= 17 &&
        !(g.callStrain == top && g.callBidder == kDoubledMark && anOpponentHasDoubled())) {
        const bool notrump = g.callLevel <= '3' && firstUnbidSuitStopped() && !hasVoid();
        ctx.bidAndClose('1', notrump ? kNotrumpLetter : top);
        return;
    }
    // Rule 44. Our minor, below 16 and no strong mark, no Blackwood asked: pass.
    if (isMinorLetter(top) && g.combinedPoints < 16 && !ctx.flagB &&
        g.auctionLetterPair[2] == kNoStrain && !ctx.cueBidMade) {
        ctx.pass();
        return;
    }
    // Rule 45. No suit agreed, a long suit and a user-call meaning, partner short in his
    // suit: back to saved call D's strain.
    if (top == kNoStrain && ctx.longLength > 5 && g.userCallMeaningA && lengthOf(partner) <= 1 &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < ctx.savedD.strain)) &&
        isStrainChar(ctx.savedD.strain)) {
        ctx.bidAndClose('1', ctx.savedD.strain);
    }
}

// Rules 46 to 52: two-over-one with no suit agreed.
void noSuitAgreedContinuations(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    if (!ctx.twoOverOne || topSuitNamed(ctx)) return;
    const std::int32_t savedALength = lengthOf(ctx.savedA.strain);
    // Rule 46. Four cards in partner's new suit after our jump shift, 19 and two aces: ask.
    if (!g.userCallMeaningA && !savedAFit(ctx) && partner != kNotrumpLetter &&
        lengthOf(partner) >= 4 && combined >= 19 && aceCount() >= 2 && ctx.jumpShift &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(partner);
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 47. Four cards in partner's minor, a minimum without forcing 1NT: pass.
    if (!savedAFit(ctx) && (isMinorLetter(partner) || partner == kNoStrain) &&
        lengthOf(partner) == 4 && savedALength <= 3 && ctx.longLength <= 6 && combined <= 17 &&
        !ourConvention("myForcing1NTF")) {
        ctx.pass();
        return;
    }
    // Rule 48. Our suit rebid, partner's minor, the unbid suit stopped at the three level:
    // notrump.
    if (!savedAFit(ctx) && savedDRebid(ctx) && partner <= 'g' && lengthOf(partner) <= 4 &&
        savedALength <= 3 && ctx.longLength <= 6 && g.callLevel == '3' && !hasVoid() &&
        firstUnbidSuitStopped()) {
        ctx.bidAndClose(kNotrumpLetter);
        return;
    }
    // Rule 49. Four cards in partner's new suit: raise it, to game in a major over a two-level
    // bid with more than 15.
    if (ctx.savedA.strain != partner && lengthOf(partner) > 3 && ctx.longLength <= 6) {
        raiseOurHighestSuitBid(partner);
        if (g.callLevel == '2' && g.callStrain >= partner && partner >= kHeartLetter &&
            combined > 15) {
            setOurJumpBid();
            ctx.bidAndClose('4', partner);
        } else {
            ctx.bidAndClose('1', partner);
        }
        return;
    }
    // Rule 50. Partner's 3NT, a minimum two-suiter with a major and a bare honour: the major.
    const char twoSuiter = twoSuiterBidSuit();
    if (currentCallIs('3', kNotrumpLetter) && twoSuiter >= kHeartLetter && g.bidderHcp <= 14 &&
        aceCount() <= 2 && singletonHonourNotAce()) {
        ctx.bidAndClose(twoSuiter);
        return;
    }
    // Rule 51. Short in partner's suit, a two-suiter: the unbid five-card suit.
    if (g.callLevel <= '3' && lengthOf(partner) <= 2 && twoSuiter != '0') {
        const char unbid = chooseUnbidSuit();
        if (unbid != kNoStrain) {
            ctx.bidAndClose(unbid);
            return;
        }
    }
    // Rule 52. In competition, their suit stopped, no long minor and no void: notrump.
    if (theyHaveNotBid(ctx)) return;
    const bool levelFits = g.callLevel == '3'
                               ? g.callStrain != kNotrumpLetter && !savedAFit(ctx)
                               : g.callLevel < '3' && !savedAFit(ctx);
    if (levelFits && ctx.longLength <= 6 && (ctx.longSuit == 0 || isMajorLetter(ctx.longLetter)) &&
        !theirSideBidFlag() && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        ctx.bidAndClose(kNotrumpLetter);
    }
}

}  // namespace

void fitAuctionRules(FifthCallContext& ctx) {
    // Rules 1 to 14: slam asks and moves over partner's raise.
    raiseSlamAsks(ctx);
    if (ctx.ended()) return;
    raiseSlamMoves(ctx);
    if (ctx.ended()) return;
    // Rules 15 to 31; without two-over-one only rule 21, after a forcing 1NT.
    if (ctx.twoOverOne) {
        fitRulesWithTwoOverOne(ctx);
    } else if (isNotrumpAt(ctx.savedA, '1') && ourConvention("myForcing1NTF")) {
        competeInOurMajor(ctx);
    }
    if (ctx.ended()) return;
    // Rules 32 to 52: the continuations; rules 40 and 41 with or without two-over-one.
    if (ctx.twoOverOne) {
        continuationsWithTwoOverOne(ctx);
        if (ctx.ended()) return;
    }
    minorSuitContinuations(ctx);
    if (ctx.ended()) return;
    noSuitAgreedContinuations(ctx);
}
