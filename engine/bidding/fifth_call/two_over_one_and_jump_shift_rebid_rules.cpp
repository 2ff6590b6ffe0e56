// The fifth call's last group, first half: two-suiter and jump-shift continuations after a
// two-over-one response, notrump rebids, the Advanced-level raises and rebids, cue-bid steps
// and the first slam decisions; then, when the jump-shift chain does not apply, the strong
// jump-shift rebids and the answers to partner's Blackwood and Gerber (section D).
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fit_auction_terms.h"
#include "engine/bidding/fifth_call/jump_shift_chain.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_entry.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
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
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"

namespace {

// Our last bid is in none of partner's suit and saved calls A and D: a new suit.
bool lastBidNewSuit(const FifthCallContext& ctx) {
    const char bid = ctx.ourBid.strain;
    return bid != partnersSuit(ctx) && bid != ctx.savedA.strain && bid != ctx.savedD.strain;
}

// Three or more cards in saved call A's strain headed by the jack or better.
bool savedASupportWithHonour(const FifthCallContext& ctx) {
    return lengthOf(ctx.savedA.strain) > 2 && cardOf(ctx.savedA.strain, 1) >= kJack;
}

bool partnersThreeNotrump(const FifthCallContext& ctx) {
    return isNotrumpAt(ctx.ourCall, '3');
}

bool acolOrWeakNotrump() {
    return ourConvention("myACOLF") || ourConvention("myT12_14");
}

void raiseAndBid(FifthCallContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(level, strain);
}
void raiseAndBid(FifthCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(strain);
}

// Rules 1 to 3: our jump shift with a two-suiter or shortness.
void jumpShiftOpeningRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const bool twoSuiter = equalTwoSuiterTopSuit() != '0';
    // Rule 1. A two-suiter with a void and support for partner's four-level bid: 5NT.
    if (ctx.jumpShift && !topSuitNamed(ctx) && twoSuiter && hasVoid() &&
        ctx.ourCall.level == '4' && lengthOf(partner) >= 3 && aceCount() >= 2 &&
        ((ctx.twoOverOne && savedAFit(ctx) && !ourConvention("myForcing1NTF")) ||
         (isNotrumpAt(ctx.savedA, '1') && ourConvention("myForcing1NTF")))) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        ctx.bidAndClose('5', kNotrumpLetter);
        return;
    }
    if (!ctx.twoOverOne || topSuitNamed(ctx) || !ctx.jumpShift) return;
    // Rule 2. A two-suiter: its other four-card suit.
    if (twoSuiter) {
        ctx.bidAndClose('1', otherFourCardSuitOfTwoSuiter());
        return;
    }
    // Rule 3. Shortness: a suit outside our bids and the short suits.
    const bool shortness =
        hasVoid() ||
        (hasSingleton() && !(partner == kNotrumpLetter && ctx.ourCall.level == '3' &&
                             ctx.longLength < 6));
    const char suit = firstSuitNotBidNorShort();
    if (g.callLevel <= '5' && shortness && isSuitLetter(suit)) {
        if (suit == ctx.savedA.strain || suit == partner) raiseOurHighestSuitBid(suit);
        ctx.bidAndClose('1', suit);
    }
}

// Rules 4 to 12: two-over-one without a suit agreed.
void twoOverOneRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    if (!ctx.twoOverOne || topSuitNamed(ctx)) return;
    // Rule 4. Sixteen, balanced, our suit rebid without partner's support: notrump.
    if (!ctx.jumpShift && g.bidderPoints >= 16 && savedDRebid(ctx) && !savedAFit(ctx) &&
        isBalanced() && firstUnbidSuitStopped()) {
        if (g.callLevel < '3') {
            ctx.bidAndClose('3', kNotrumpLetter);
        } else if (g.callLevel == '3') {
            ctx.bidAndClose('1', kNotrumpLetter);
        } else {
            ctx.bidAndClose(kNotrumpLetter);
        }
        return;
    }
    // Rule 5. Their overcall in partner's suit, support for our first suit and the aces: ask.
    if (combined > 18 && ctx.theirBid.level > '2' && theirLastBidStrain() == partner &&
        lastBidNewSuit(ctx) && savedASupportWithHonour(ctx) && aceCount() >= 2 &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.savedA.strain);
        askForAcesAndClose(ctx);
        return;
    }
    if (ctx.jumpShift) return;
    // Rule 6. Partner back in our first suit after our new suit, slam values: ask.
    if (combined > 18 && lastBidNewSuit(ctx) && savedAFit(ctx) &&
        (lengthOf(partner) > 2 || savedASupportWithHonour(ctx)) && aceCount() >= 2 &&
        !(partnerIsPassedHand() && g.bidderHcp < 18) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.savedA.strain);
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 7. Partner's jump shift to 3NT, balanced with 20 or more: 6NT.
    if (g.bidderHcp > 19 && partnersThreeNotrump(ctx) && lastBidNewSuit(ctx) &&
        partnerMadeJumpShift() && !hasVoid() && !hasSingleton()) {
        ctx.bidAndClose('6', kNotrumpLetter);
        return;
    }
    // Rule 8. A long minor, clubs support and 19 to 21 opposite 3NT, balanced: pass.
    if ((ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) && combined >= 19 &&
        combined <= 21 && lastBidNewSuit(ctx) && ctx.savedA.strain == kClubLetter &&
        savedASupportWithHonour(ctx) && partnersThreeNotrump(ctx) && !hasVoid() &&
        !hasSingleton()) {
        ctx.pass();
        return;
    }
    // Rule 9. Partner's 3NT in competition, 18 and no long suit, LHO passed: pass.
    if (ctx.longLength <= 5 && g.bidderHcp >= 18 && !savedDRebid(ctx) &&
        partnersThreeNotrump(ctx) && ctx.theirBid.bidder != kUnset &&
        lengthOf(ctx.savedA.strain) <= 3 && ctx.savedA.strain <= 'g' && lhoIsPassedHand() &&
        !hasVoid()) {
        ctx.pass();
        return;
    }
    // Rule 10. Support for our first suit with 19 or more: four of it, game forcing.
    if (combined >= 19 && lastBidNewSuit(ctx) && savedASupportWithHonour(ctx) &&
        !(ctx.savedA.strain == kClubLetter && partner == kNotrumpLetter &&
          ctx.ourCall.level < '3') &&
        (!(partnersThreeNotrump(ctx) && isMinorLetter(ctx.savedA.strain)) ||
         g.bidderHcp > 18) &&
        ctx.savedD.strain != kNotrumpLetter &&
        (g.callLevel < '5' || ctx.ourBid.bidder == g.actingLetter)) {
        raiseOurHighestSuitBid(ctx.savedA.strain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        if (g.callLevel <= '2') setOurJumpBid();
        ctx.bidAndClose('4', ctx.savedA.strain);
        return;
    }
    const bool twoSuiterFit = combined >= 19 && savedAFit(ctx) &&
                              equalTwoSuiterTopSuit() != '0' && !isGameContract();
    // Rule 11. Game forcing, a two-suiter short in partner's suit: the other five-card suit.
    const char otherFive = firstOtherFiveCardSuit();
    if (ctx.gameForcing && twoSuiterFit && lengthOf(partner) <= 2 && otherFive != '0') {
        ctx.bidAndClose(otherFive);
        return;
    }
    // Rule 12. Advanced raise: game in partner's major, five of his minor.
    if (g.levelAdvanced && twoSuiterFit && lengthOf(partner) >= 1) {
        const bool major = isMajorLetter(partner);
        const bool gameReached = major ? g.callLevel > '3' : g.callLevel > '4';
        raiseAndBid(ctx, gameReached ? '1' : (major ? '4' : '5'), partner);
    }
}

// Rules 13 to 19, section A: notrump rebids, the weak rebid and the minor-suit rebid rules.
void sectionA(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    if (!ctx.twoOverOne || topSuitNamed(ctx) || ctx.jumpShift || isGameContract()) return;
    const bool ourMajorRebidOverNotrump = savedDRebid(ctx) &&
                                          ctx.ourBid.strain >= kHeartLetter &&
                                          partner == kNotrumpLetter;
    // Rule 13. Partner's notrump over our rebid major: a four-card side suit with an honour,
    // or pass a balanced minimum with Acol.
    if (!savedAFit(ctx) && ourMajorRebidOverNotrump) {
        const char side = firstSideSuitWithHonour();
        if (g.bidderPoints <= 15 && cardOf(ctx.ourBid.strain, 2) >= kJack && side != kNoStrain) {
            ctx.bidAndClose('1', side);
            return;
        }
        if (g.bidderHcp < 15 && cardOf(ctx.ourBid.strain, 2) <= kTen && isBalanced() &&
            ourConvention("myACOLF")) {
            ctx.pass();
            return;
        }
    }
    // Rule 14. No fit, no long suit, the unbid suit stopped: notrump.
    if (firstUnbidSuitStopped() && !savedAFit(ctx) && !savedDRebid(ctx) &&
        g.bidderPoints < 16 && ctx.longLength == 0) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Rule 15. The weak rebid: a long suit of our own, 11 HCP at most.
    if (lengthOf(ctx.savedA.strain) <= 2 && savedDRebid(ctx) && !savedAFit(ctx) &&
        ctx.savedA.strain != kNotrumpLetter && partner != kNotrumpLetter && g.bidderHcp <= 11 &&
        lengthOf(partner) < 4 && ctx.longLength >= 6) {
        ctx.bidAndClose(ctx.longLetter);
        return;
    }
    // Rule 16. Our suit rebid with 11 HCP at most: the minor-suit rebid rules choose.
    if (savedDRebid(ctx) && !savedAFit(ctx) && g.bidderHcp <= 11) {
        minorSuitRebidRules(false, ctx.decided, ctx.strain);
        if (isStrainChar(ctx.strain)) {
            ctx.bidAndClose(ctx.strain);
        } else if (g.keepContractMark) {
            // A refusal: the closing steps pass.
            ctx.close();
        } else {
            // No strain chosen: pass rather than leave the seat without a call.
            ctx.pass();
        }
        return;
    }
    // Balanced, short in partner's major after our notrump: notrump.
    if (!savedAFit(ctx) && partner >= kHeartLetter && lengthOf(partner) <= 3 &&
        ctx.savedD.strain == kNotrumpLetter && g.callLevel <= '3' && g.bidderPoints <= 15 &&
        isBalanced()) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Our 2NT, partner's major with three cards at most, our first suit supported: show it.
    if (isNotrumpAt(ctx.savedD, '2') && !savedAFit(ctx) && ctx.ourBid.strain < partner &&
        combined > 12 && partner >= kHeartLetter && lengthOf(partner) <= 3 &&
        lengthOf(ctx.savedA.strain) > 2 && acolOrWeakNotrump()) {
        raiseAndBid(ctx, ctx.savedA.strain);
        return;
    }
    const bool partnersMajorNoFit = !savedAFit(ctx) && partner >= kHeartLetter &&
                                    lengthOf(partner) > 2;
    // Rule 17. Advanced, not game forcing, a minimum with partner's major: pass.
    if (!ctx.gameForcing && g.levelAdvanced && partnersMajorNoFit && !savedDRebid(ctx) &&
        combined < 16 && g.bidderHcp <= 11 && acolOrWeakNotrump()) {
        ctx.pass();
        return;
    }
    // Rule 18. Acol after our 2NT: our first suit with more cards in it than in his major.
    if (isNotrumpAt(ctx.savedD, '2') && partnersMajorNoFit && combined > 16 &&
        aceCount() >= 2 && lengthOf(ctx.savedA.strain) >= lengthOf(partner) &&
        ourConvention("myACOLF")) {
        raiseAndBid(ctx, ctx.savedA.strain);
        return;
    }
    // Rule 19. Advanced rebid: partner's major with support; ask with slam values, notrump
    // when balanced, else game in it.
    if (g.levelAdvanced && !savedDRebid(ctx) && !savedAFit(ctx) && combined >= 13 &&
        partner >= kHeartLetter && lengthOf(partner) >= 3) {
        ctx.strain = partner;
        ctx.decided = 1;
        if (combined > 16 && (partnerMadeJumpShift() || combined > 18) && !slamAskUnsafe()) {
            raiseOurHighestSuitBid(partner);
            askForAcesAndClose(ctx);
        } else if (lengthOf(partner) <= 3 && ctx.savedD.strain == kNotrumpLetter &&
                   g.callLevel <= '3' && isBalanced()) {
            ctx.bidAndClose(kNotrumpLetter);
        } else {
            if (ctx.ourCall.level == '2' && g.callLevel == '2') setOurJumpBid();
            raiseAndBid(ctx, '4', partner);
        }
    }
}

// The cue choice: the strain chooseBidSuit gives, our highest suit when it gives none.
void bidCueChoice(FifthCallContext& ctx, std::int32_t mode, bool clearFirst) {
    const char cue = chooseBidSuit(mode, clearFirst);
    ctx.bidAndClose(cue == '0' ? ctx.ourTopSuit : cue);
}

// Rules 20 to 24, section B: the cue-bid steps.
void sectionB(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    if (!ctx.twoOverOne) return;
    const bool cue = ctx.cueBidMade;
    const bool topAce = cardOf(top, 1) == kAce;
    // Rule 20. Our major rebid after our jump, three kings and a top honour in our first suit:
    // ask, the cue bid done with.
    if (cue && ctx.ourBid.strain == top && isMajorLetter(top) && ourSideMadeJumpBid() &&
        combined > 18 && kingCount() > 2 && cardOf(ctx.savedA.strain, 1) >= kKing &&
        ourConvention("myForcing1NTF") && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        makeCall(ctx.strain);
        clearSideCueBidMade();
        ctx.close();
        return;
    }
    // Rule 21. The ace of our major, controls still to show: the next cue bid.
    if (cue && isMajorLetter(top) && topAce && !allControlFlagsClear()) {
        clearSuitControlFlag(top);
        bidCueChoice(ctx, 0, true);
        return;
    }
    // Rule 22. Partner's jump shift to 3NT standing, 19 or more with two aces: ask.
    if (!topSuitNamed(ctx) && g.bidderHcp > 18 && partnersThreeNotrump(ctx) &&
        currentCallIs('3', kNotrumpLetter) && !savedDRebid(ctx) &&
        ctx.savedD.strain != kNotrumpLetter && partnerMadeJumpShift() && aceCount() >= 2) {
        suspendConventionSwitches();
        askForAcesAndClose(ctx);
        return;
    }
    if (!cue) return;
    // Rule 23. Partner below our suit, its ace missing, two aces and no cue below it: ask.
    if (partnersSuit(ctx) < top && !topAce && aceCount() >= 2 && top < chooseBidSuit(1, false)) {
        askForAcesAndClose(ctx);
        return;
    }
    if (!isMajorLetter(top)) return;
    // Rule 24. Our major without its ace, controls still open: the next cue bid, or our major.
    if (topAce || allControlFlagsClear()) return;
    const bool spadeAce = ctx.ourBid.strain == kSpadeLetter && cardOf(kSpadeLetter, 1) == kAce;
    const bool partnerBelow = g.callBidder == partnerLetter() && g.callStrain < top &&
                              combined >= 18 && chooseBidSuit(1, false) < top;
    if (spadeAce || partnerBelow) {
        bidCueChoice(ctx, 1, true);
        return;
    }
    ctx.bidAndClose(top);
}

// Rule 26: after our strong opening and 2NT, by losing tricks, our minor's slam values, or
// partner's suit.
void strongOpeningRule(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const char top = ctx.ourTopSuit;
    if (ctx.losers <= 2) {
        const char strain = equalTwoSuiterTopSuit() != '0' ? top : ctx.ourBid.strain;
        ctx.bidAndClose(ctx.losers == 0 ? '7' : '6', strain);
        return;
    }
    if (top <= kDiamondLetter && !savedDRebid(ctx) && !isGameContract()) {
        if (combined >= 28) {
            ctx.bidAndClose('5', top);
            return;
        }
        if (ctx.ourBid.strain >= kHeartLetter && ctx.longLength > 5 &&
            playingTricksLongSuit() + ctx.longLength > 8 && lengthOf(partner) <= 4 &&
            theyHaveNotBid(ctx)) {
            ctx.bidAndClose(ctx.longLetter);
            return;
        }
        if (combined < 25 || top == kClubLetter || aceCount() < 2 || !hasSingleton() ||
            singletonHonourNotAce() || slamAskUnsafe()) {
            // No slam: pass; but after our strong opening that forces to game, partner's bid
            // below game is no place to stop, so our highest suit goes on to game.
            if (g.callBidder == partnerLetter() && ourStrongOpeningForcesToGame()) {
                ctx.bidAndClose('5', top);
            } else {
                ctx.pass();
            }
        } else {
            askForAcesAndClose(ctx);
        }
        return;
    }
    if (isGameContract()) {
        ctx.pass();
        return;
    }
    const std::int32_t held = lengthOf(partner);
    const bool shortInPartners = held < 3 || (held == 3 && cursorCard(1) <= kTen);
    ctx.bidAndClose('1', shortInPartners ? top : partner);
}

// Rule 27: the splinter raise after our strong two and partner's jump.
void splinterRaise(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    const char aces = static_cast<char>(aceCount());
    if (g.bidderHcp >= 20 && combined > 24 && (aces == 4 || (aces == 3 && hasVoid()))) {
        const bool grand = g.bidderHcp > 21 && combined > 28 && holdsKingInOurHighestSuit() &&
                           holdsAgreedSuitQueen();
        ctx.bidAndClose(grand ? '7' : '6', top);
        return;
    }
    if (g.bidderHcp >= 20 && hasSingleton() && (!singletonHonourNotAce() || combined >= 25) &&
        (aces >= 2 || (aces == 1 && top >= kDiamondLetter &&
                       (cardOf(top, 1) == kKing || cardOf(top, 2) == kKing)))) {
        askForAcesAndClose(ctx);
        return;
    }
    const char voidSuit = suitWithLength(0);
    if (combined > 19 && hasVoid() && voidSuit != partnersSuit(ctx) && aces >= 2) {
        ctx.bidAndClose(voidSuit);
        setSideCueBidMade();
        return;
    }
    ctx.bidAndClose('1', top);
}

// Rules 25 to 28, section C.
void sectionC(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    // Rule 25. Acol: partner's 4NT over our 2NT: pass, 6NT or 7NT by strength.
    if (ctx.twoOverOne && isNotrumpAt(ctx.ourCall, '4') && isNotrumpAt(ctx.savedD, '2') &&
        ourConvention("myACOLF")) {
        if (g.bidderHcp < 17) {
            ctx.pass();
        } else {
            ctx.bidAndClose(g.bidderHcp < 21 ? '6' : '7', kNotrumpLetter);
        }
        return;
    }
    // Rule 26. Our strong opening, our suit named, 2NT recorded.
    if (ourStrongOpeningMark() && topSuitNamed(ctx) && isNotrumpAt(ctx.savedA, '2')) {
        strongOpeningRule(ctx);
        return;
    }
    // Rule 27. The splinter raise of our strong two.
    const char recorded = g.auctionLetters[3];
    if (topSuitNamed(ctx) && (recorded == partnerLetter()) && !ctx.cueBidMade &&
        !isGameContract() &&
        ((partnerMadeJumpShift() && ctx.ourTopSuit != ctx.savedA.strain) ||
         (ourSideMadeJumpBid() && ctx.savedA.strain == g.auctionLetters[4])) &&
        ourConvention("mySplinterF") && theirSideFlagFBit() && isOurStrongTwoBid()) {
        splinterRaise(ctx);
        return;
    }
    // Rule 28. Partner's jump shift to six of his minor, saved call D at most at the four
    // level in their suit, our three aces: pass. Their suit must be one they bid: with no bid of
    // theirs and no saved call D the two blank records would match.
    const char theirStrain = theirLastBidStrain();
    if (!ctx.cueBidMade && !topSuitNamed(ctx) && partnerMadeJumpShift() &&
        lengthOf(partner) > 2 && partner <= kDiamondLetter && aceCount() > 2 &&
        namesStrain(theirStrain) && ctx.savedD.level <= '4' && ctx.savedD.strain == theirStrain &&
        ctx.ourCall.level == '6' && g.auctionLetterPair[2] == kNoStrain) {
        ctx.pass();
    }
}

// Rule 29's six-level decisions after our jump shift with 21 or more.
void jumpShiftSlamChoice(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const std::int32_t held = lengthOf(partner);
    const std::int32_t inSavedA = lengthOf(ctx.savedA.strain);
    const bool strictLong = ctx.longLength > 0;
    const bool quietStart = ctx.savedA.level == '1' && !ourSideMadeJumpBid();
    // Our strong two: its continuation rules make the call.
    if (theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && isOurStrongTwoBid()) {
        strongTwoContinuationRules();
        ctx.close();
        return;
    }
    g.newBidLevel = '6';
    if (partnersThreeNotrump(ctx) && g.bidderPoints < 26) {
        ctx.pass();
        return;
    }
    // Partner back in saved call D's suit, four aces: ask.
    if (partner == ctx.savedD.strain && topSuitNamed(ctx) && quietStart && combined > 21 &&
        aceCount() == 4 && (hasSingleton() || combined > 25) && !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // A strictly longest suit, partner back in saved call D's, short in our first: our long
    // suit, cheaply.
    if (strictLong && partner == ctx.savedD.strain && inSavedA < 4 && quietStart &&
        combined <= 25) {
        ctx.bidAndClose('1', ctx.longLetter);
        return;
    }
    const bool fitTests = inSavedA > 2 && ctx.longLength < 7 && savedAFit(ctx) && quietStart;
    // Partner back in our first suit with the aces and slam values: ask.
    if (fitTests && (aceCount() > 2 || (aceCount() == 2 && partner > kClubLetter)) &&
        (combined > 25 || (combined > 21 && hasSingleton() && !singletonHonourNotAce())) &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(partner);
        askForAcesAndClose(ctx);
        return;
    }
    // The same with a jack third in the cursor suit and a singleton: six of it.
    if (fitTests && cursorCard(3) >= kJack && combined > 18 && hasSingleton()) {
        raiseAndBid(ctx, '6', partner);
        return;
    }
    // A long suit of ours with a void, the opponents silent: the long suit.
    if (theyHaveNotBid(ctx) && held < 4 && savedAFit(ctx) && strictLong && ctx.longLength > 6 &&
        g.bidderPoints <= 26 && hasVoid() && firstSideSuitWithHonour() == kNoStrain &&
        aceCount() <= 2 && !ourSideMadeJumpBid()) {
        ctx.bidAndClose('1', ctx.longLetter);
        return;
    }
    if (!topSuitNamed(ctx)) {
        // Partner's minor at the four level below saved call D: our long suit.
        if (g.callLevel == '4' && partner <= 'g' && !savedDRebid(ctx) && ctx.longLength > 5 &&
            partner < ctx.savedD.strain && strictLong && inSavedA <= 3 && quietStart &&
            combined <= 25) {
            ctx.bidAndClose('1', ctx.longLetter);
            return;
        }
        // Partner back in our first suit above saved call D's: raise it.
        if (g.callLevel <= '4' && !savedDRebid(ctx) && ctx.longLength <= 6 &&
            ctx.savedD.strain < partner && strictLong && inSavedA < 4 && savedAFit(ctx) &&
            quietStart && combined <= 27) {
            raiseAndBid(ctx, '1', partner);
            return;
        }
    }
    // Five of our minor after our jump, without a fit, short of slam values: pass.
    if (ctx.ourTopSuit <= 'g' && currentCallIs('5', ctx.ourTopSuit) && !savedDRebid(ctx) &&
        ctx.longLength < 7 && ctx.savedA.level == '1' && !savedAFit(ctx) &&
        ourSideMadeJumpBid() && combined < 22) {
        ctx.pass();
        return;
    }
    // Otherwise six of the long suit, or of partner's suit with a fit.
    if (strictLong) {
        ctx.bidAndClose('6', ctx.longLetter);
        return;
    }
    if (held > 2 && savedAFit(ctx) && combined > 25) {
        raiseAndBid(ctx, '6', partner);
        return;
    }
    if (held > 1 && savedAFit(ctx) && isSuitLetter(partner)) {
        raiseAndBid(ctx, isMinorLetter(partner) ? '5' : '4', partner);
        return;
    }
    // The strain already chosen, at the six level; with none, a pass. But partner's bid below
    // game in the auction our strong opening forces to game (his suit over our jump after the
    // strong 2C and the waiting 2D) is not passed: game is bid instead.
    if (isStrainChar(ctx.strain)) {
        ctx.bidAndClose('6', ctx.strain);
    } else if (const auto forced = gameTheStrongOpeningForces()) {
        ctx.bidAndClose(forced->level, forced->strain);
    } else if (!isGameContract() && theyHaveNotBid(ctx) && isMajorLetter(partner) &&
               partner == ctx.savedD.strain) {
        // Partner's raise of our jump-shift major below game: game in it, the fit he has
        // shown, not his first major.
        raiseAndBid(ctx, '1', partner);
    } else if (!isGameContract() && theyHaveNotBid(ctx) && isMajorLetter(ctx.savedA.strain) &&
               lengthOf(ctx.savedA.strain) >= 3) {
        // Our jump shift forces to game: partner's new suit below game (the fourth suit) is
        // not passed. With three cards of his first-bid major, that major at the cheapest
        // level (game over his four-level bid).
        raiseAndBid(ctx, '1', ctx.savedA.strain);
    } else {
        ctx.pass();
    }
}

// Rule 29: our jump shift with 21 or more, the bid-rule mark clear.
void jumpShiftStrongRebid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    if (g.auctionFlagD) return;
    const bool recordedStrong = !weakHoldingInSavedCallSuit();
    const char otherFive = firstOtherFiveCardSuit();
    if (equalTwoSuiterTopSuit() != '0' && ctx.jumpShift && g.bidderPoints >= 21 &&
        !(lengthOf(partner) > 1 && g.combinedPoints > 25) && ctx.longLength == 0 &&
        partner != ctx.ourBid.strain && recordedStrong && otherFive != '0') {
        ctx.bidAndClose('1', otherFive);
        return;
    }
    if (g.callLevel < '6' && ctx.savedD.strain != kNotrumpLetter && ctx.jumpShift &&
        g.bidderPoints > 20 && lengthOf(partner) <= 4 &&
        (lengthOf(partner) > 1 || ctx.longLength > 0) && partner != ctx.ourBid.strain &&
        recordedStrong) {
        jumpShiftSlamChoice(ctx);
    }
}

// Rules 30 to 33, section D after rule 29.
void jumpShiftAnswersAndRebids(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const bool named = topSuitNamed(ctx);
    // Rule 30. Six notrump with Acol and a weak notrump after our jump shift and 2NT.
    if (ourConvention("myACOLF") && ourConvention("myT12_14") && !named &&
        isNotrumpAt(ctx.savedD, '2') && ctx.ourBid.strain != kNotrumpLetter && ctx.jumpShift &&
        isNotrumpAt(ctx.ourCall, '4') && ourSideMadeJumpBid()) {
        if (g.bidderHcp < 16 || hasVoid()) {
            ctx.pass();
        } else {
            ctx.bidAndClose('6', kNotrumpLetter);
        }
        return;
    }
    // Rule 31. Partner's Blackwood or Gerber ask after our jump: the answer. His 4C is the
    // Gerber ask only when he is on record as an ace asker: his raise of the clubs of our jump
    // shift asks for nothing, and an ace answer to it would leave our side with no suit. His
    // 4NT is the Blackwood ask only when he himself is the asker on record: with our own 4C
    // noted there (the user's Gerber ask under Blackwood) his 4NT is the three-ace answer to
    // it, and another step answer would show aces nobody asked for.
    const bool ourJumpShiftAuction =
        (ctx.savedD.strain != kNotrumpLetter && ctx.jumpShift && !named) || ourSideMadeJumpBid();
    const bool blackwoodAsked =
        (ourJumpShiftAuction ||
         (ctx.ourBid.strain == kNotrumpLetter && partnerMadeJumpShift() && named)) &&
        ourConvention("myBlackWoodF") && isNotrumpAt(ctx.ourCall, '4') &&
        blackwoodAsker() == partnerLetter();
    const bool gerberAsked = ourJumpShiftAuction && ourConvention("myGerberF") &&
                             ctx.savedA.strain != kClubLetter && ctx.ourCall.level == '4' &&
                             ctx.ourCall.strain == kClubLetter && partnerIsAceAsker();
    if (blackwoodAsked || gerberAsked) {
        answerAceAsk();
        ctx.decided = 1;
        ctx.close();
        return;
    }
    const bool strongTwoNotrump =
        theirSideFlagFBit() &&
        (partner == kNotrumpLetter || (isNotrumpAt(ctx.savedD, '3') && isSuitLetter(partner)));
    // Rule 32. Partner's jump shift to 3NT, our four-card first suit, 21 and three aces: ask.
    if (currentCallIs('3', kNotrumpLetter) && lengthOf(ctx.savedA.strain) > 3 &&
        ctx.jumpShift && partnerMadeJumpShift() && !named && g.bidderPoints > 20 &&
        !weakHoldingInSavedCallSuit() && aceCount() > 2 && !strongTwoNotrump) {
        suspendConventionSwitches();
        askForAcesAndClose(ctx);
        return;
    }
    // Rule 33. Our jump shift with 21: back to our first suit, a level up or cheaply.
    if (g.callLevel < '6' && ctx.jumpShift && g.bidderPoints > 20 &&
        ctx.savedA.strain != ctx.ourTopSuit && lengthOf(partner) <= 4 &&
        partner != ctx.ourBid.strain && !weakHoldingInSavedCallSuit() &&
        ourSlamAskState() == kUnset && !strongTwoNotrump && isStrainChar(ctx.savedA.strain)) {
        const char first = ctx.savedA.strain;
        if ((g.callLevel <= '4' && ctx.ourCall.level < '3') ||
            (ctx.ourCall.level == '3' && partner < first)) {
            raiseOneLevel();
        } else {
            g.newBidLevel = '1';
        }
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < first)) setOurJumpBid();
        ctx.bidAndClose(first);
    }
}

// Section D: the strong jump-shift rebids and the answers to partner's ace asks.
void strongJumpShiftRebids(FifthCallContext& ctx) {
    jumpShiftStrongRebid(ctx);
    if (ctx.ended()) return;
    jumpShiftAnswersAndRebids(ctx);
}

}  // namespace

// The jump-shift chain takes the turn: partner's jump shift with support or a long suit of
// ours, no cue bid yet, and Benjamin twos read the right way round.
bool jumpShiftChainApplies(const FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const std::int32_t held = lengthOf(partner);
    if (ctx.cueBidMade || !partnerMadeJumpShift()) return false;
    const bool cursorOnSuit = g.curSuit >= kSpades && g.curSuit <= kDiamonds;
    const bool fits =
        ctx.longLength > 6 ||
        (cursorOnSuit &&
         (held >= 4 || (held == 3 && partner >= kHeartLetter && !ourConvention("myACOLF")) ||
          (held == 3 && isMinorLetter(partner) && cursorCard(1) >= kJack)));
    if (!fits) return false;
    if (ctx.savedA.level == '3' && isOurStrongTwoBid()) {
        if (ctx.savedA.strain == kDiamondLetter) return ourConvention("myBenjF");
        if (ctx.savedA.strain == kHeartLetter) return !ourConvention("myBenjF");
    }
    return true;
}

void twoOverOneAndJumpShiftRebidRules(FifthCallContext& ctx) {
    // Rules 1 to 3: our jump shift with a two-suiter or shortness.
    jumpShiftOpeningRules(ctx);
    if (ctx.ended()) return;
    // Rules 4 to 12: two-over-one without a suit agreed.
    twoOverOneRules(ctx);
    if (ctx.ended()) return;
    // Rules 13 to 19, section A.
    sectionA(ctx);
    if (ctx.ended()) return;
    // Rules 20 to 24, section B.
    sectionB(ctx);
    if (ctx.ended()) return;
    // Rules 25 to 28, section C.
    sectionC(ctx);
    if (ctx.ended()) return;
    // The jump-shift chain, when it applies, takes the turn; otherwise section D.
    if (jumpShiftChainApplies(ctx)) return;
    strongJumpShiftRebids(ctx);
}
