// After partner's jump shift, the hand without a long suit of six or more (or with a call
// already chosen): notrump slams and raises, our equal long suits, preferences and new suits,
// notrump with the stoppers, the fourth suit forcing, and the weak hands' own rules.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_groups.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

void mark() {
    sharedGlobal().bidDecidedFlag = 1;
}

bool acol() {
    return ourConvention("myACOLF");
}

// The current call is below three, or three of a suit.
bool belowThreeNotrump() {
    const AGlobal& g = sharedGlobal();
    return g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter);
}

bool currentSuitIsASuit() {
    return inSuitRange(sharedGlobal().curSuit);
}

// 15 high-card points, or 14 outside Acol.
bool fifteenOrFourteenOutsideAcol() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= 15 || (hcp == 14 && !acol());
}

// Partner's 3NT with a flat weak hand: the weak-hand rules leave it alone.
bool weakUnderPartnersThreeNotrump() {
    return currentCallIs('3', kNotrumpLetter) && sharedGlobal().bidderHcp <= 5 && isBalanced();
}

// S6: raise our side's suit, keeping the level in a game force, jumping with the values, or
// asking with the fourth suit at the Advanced level. Settled.
void raiseOurSidesSuit(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char strain = ourSideBidFlag() ? ctx.savedDStrain : ctx.lastBidStrain;
    ctx.raiseAndChoose('1', strain);
    const bool oneLevelStart = ctx.savedALevel == '1';
    if (ctx.theirBidSeat == kUnset && oneLevelStart && g.combinedPoints >= 14 && ctx.gameForcing &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < strain))) {
        // 1. Game forcing already: the cheapest raise stands.
    } else if ((isMajorLetter(strain) || g.bidderHcp >= 13) && g.callLevel <= '3' &&
               oneLevelStart && g.combinedPoints >= 13 && !ourSideBidFlag()) {
        // 2. A jump raise, shown as a jump shift.
        setJumpShift(strain);
        g.newBidLevel = levelAboveCall(g.callStrain < strain ? 1 : 2);
    } else if (g.levelAdvanced && strain <= 'g' && ctx.longLength <= 6 && g.callLevel <= '3' &&
               oneLevelStart && (g.bidderPoints >= 11 || g.combinedPoints >= 13) &&
               !ourSideBidFlag() && ctx.theirStrain == kUnset &&
               unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        // 3. A minor at the Advanced level: the fourth suit forcing instead.
        prepareFourthSuitForcing(ctx.strainToBid);
    }
    mark();
}

// S29: the weak hands (8 points at most).
void weakHandRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool flat = (notFive332() == 0 && (!g.levelAdvanced || longMinor(ctx))) ||
                      notFour333() == 0 || notFour432() == 0;
    // 1. A flat hand below the four level: notrump, settled.
    if (g.callLevel <= '3' && !weakUnderPartnersThreeNotrump() && flat) {
        ctx.choose(kNotrumpLetter);
        mark();
        return;
    }
    const bool ownFirstSuit =
        ctx.longLength >= 5 && ctx.longSuitLetter == ctx.savedAStrain && ctx.highSuit == kNoStrain;
    // 2. A very weak five-card first suit without a void over partner's 2NT: pass.
    if (ownFirstSuit && ctx.longLength == 5 && g.bidderHcp <= 5 &&
        currentCallIs('2', kNotrumpLetter) && g.callBidder == partnerLetter() && !hasVoid()) {
        decidePass(ctx.decided);
        return;
    }
    // 3. Our first suit again, settled.
    if (ownFirstSuit && !isGameContract()) {
        ctx.choose('1', ctx.savedAStrain);
        mark();
        return;
    }
    // 4. A long minor of our own over partner's 2NT after his minor: notrump, settled.
    if (ctx.longLength >= 5 && g.callLevel <= '3' && ctx.longSuitLetter != ctx.savedAStrain &&
        ctx.longSuitLetter <= 'g' && ctx.lastBidStrain < kHeartLetter && lastCallTwoNotrump(ctx) &&
        ctx.highSuit == kNoStrain && g.bidderHcp >= 6 && !isGameContract()) {
        ctx.choose('1', kNotrumpLetter);
        mark();
        return;
    }
    // 5. Partner's game in our own suit with 9 at most: raise it once in a quiet auction with
    // support and 8 points, not vulnerable; otherwise pass.
    if (isGameContract() && ctx.lastBidStrain == ctx.lastCallStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.savedASeat == ctx.lastBidSeat &&
        g.combinedPoints <= 9) {
        const char bidder = g.callBidder;
        if (ctx.lastCallSuitLength >= 2 && g.combinedPoints >= 8 && g.callLevel <= '4' &&
            bidder != partnerLetter() && bidder != g.actingLetter && bidder != kDoubledMark &&
            ourSeatMark() == kUnset && !ourSideVulnerable()) {
            ctx.raiseAndChoose(ctx.lastCallStrain);
            mark();
        } else {
            decidePass(ctx.decided);
        }
        return;
    }
    // 6. A very weak hand short in partner's new suit at the three level: the natural rebid,
    // a major of ours (or the top of an equal two-suiter) in place of a minor.
    if (!isGameContract() && g.callLevel >= '3' && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.highSuit == kNoStrain && ctx.savedASeat != ctx.lastBidSeat &&
        ctx.lastCallSuitLength <= 3 && g.bidderHcp <= 5) {
        chooseNaturalRebid(ctx.decided, ctx.strainToBid);
        if (g.callLevel == '3' && isSuitLetter(ctx.strainToBid)) {
            const char twoSuiterTop = equalTwoSuiterTopSuit();
            if (ctx.longLength >= 5 && longMajor(ctx)) {
                if (ctx.strainToBid <= 'g') {
                    ctx.strainToBid =
                        isMajorLetter(twoSuiterTop) ? twoSuiterTop : ctx.longSuitLetter;
                }
            } else if (ctx.strainToBid < kHeartLetter && isMajorLetter(twoSuiterTop)) {
                ctx.strainToBid = twoSuiterTop;
            }
        }
        return;
    }
    // 7. The best other suit at the cheapest level, settled; not over partner's 3NT with a
    // flat, very weak hand.
    if (g.callLevel <= '5' && ctx.highSuit == kNoStrain &&
        takeoutDoubleResponse(ctx.savedAStrain, ctx.strainToBid)) {
        if (weakUnderPartnersThreeNotrump()) {
            ctx.strainToBid = kNoStrain;
        } else {
            ctx.choose('1', ctx.strainToBid);
            mark();
            return;
        }
    }
    // 8. Our side at the six level, no ace ask: pass.
    if (ctx.lastCallLevel >= '6' && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain) {
        decidePass(ctx.decided);
    }
}

}  // namespace

void partnerJumpShiftShorterSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided) return;
    const char partner = partnerLetter();
    const bool quiet = ctx.theirStrain == kUnset;
    const bool noSuitOfOurs = ctx.highSuit == kNoStrain;
    const Rank partnersTop = cardOf(ctx.lastBidStrain, 1);
    // S1 Partner's 3NT after our two-over-one, balanced with everything stopped and three of
    // his major: 6NT, 7NT with 18 (17 outside Acol).
    if (fifteenOrFourteenOutsideAcol() && ctx.twoOverOne && g.callLevel <= '3' && !g.levelBasic &&
        ctx.savedAStrain != kNotrumpLetter && partnerMadeJumpShift() && lastCallThreeNotrump(ctx) &&
        noSuitOfOurs && !isPassedHand() && isMajorLetter(ctx.lastBidStrain) &&
        ctx.lastBidSuitLength >= 3 && isBalanced() && stoppedSuitCount(true) == 4) {
        const bool grand = g.bidderHcp >= 18 || (g.bidderHcp == 17 && !acol());
        ctx.choose(grand ? '7' : '6', kNotrumpLetter);
        return;
    }
    // S2 Partner's notrump below three, three of his major and 13 points: raise it.
    if (g.callLevel <= '3' && !g.levelBasic && g.bidderPoints >= 13 &&
        ctx.savedAStrain != kNotrumpLetter && partnerMadeJumpShift() &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel <= '2' && noSuitOfOurs &&
        !isPassedHand() && isMajorLetter(ctx.lastBidStrain) && ctx.lastBidSuitLength >= 3) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // S3 Equal long suits and 9 at most over our side's 2NT: the higher of them.
    if (!g.keepContractMark && g.callBidder != partner && g.bidderPoints <= 9 &&
        equalTwoSuiterTopSuit() != '0' && lastCallTwoNotrump(ctx)) {
        bidHigherOfEqualLongSuits(ctx.decided, ctx.strainToBid);
        return;
    }
    // S4 Partner's 2NT with a minor to work in, undisturbed, balanced 15 (14 outside Acol):
    // 4NT.
    if (lastCallTwoNotrump(ctx) && (g.curSuit == kClubs || g.curSuit == kDiamonds) &&
        partnerMadeJumpShift() && ctx.theirBidSeat == kUnset && fifteenOrFourteenOutsideAcol() &&
        isBalanced()) {
        ctx.choose('4', kNotrumpLetter);
        return;
    }
    // S5 Partner's game with three of our working suit, outside Acol: pass.
    if (g.callBidder == partner && ctx.lastCallSuitLength == 3 && currentSuitIsASuit() &&
        isGameContract() && !acol() && ourSeatMark() == partner) {
        decidePass(ctx.decided);
        return;
    }
    // S6 Support in our working suit: raise it.
    const std::int32_t working = currentSuitIsASuit() ? workLength(g.curSuit) : 0;
    if (noSuitOfOurs && g.callLevel <= '4' && currentSuitIsASuit() &&
        (working >= 5 || (working == 4 && g.curSuit != kClubs) ||
         (working == 3 && (g.curSuit == kSpades || g.curSuit == kHearts) && !acol()))) {
        raiseOurSidesSuit(ctx);
        return;
    }
    // The fourth suit is open to name (asked where a rule reaches it: it can set a jump level).
    const auto fourthSuitOpen = [&ctx] { return unbidFourthSuit(ctx.jumpShifted) != kNoStrain; };
    // S7 Balanced with 15 below three, the fourth suit stopped: ask for aces.
    if (isBalanced() && !ctx.twoOverOne && g.callLevel <= '2' && noSuitOfOurs && fourthSuitOpen() &&
        firstUnbidSuitStopped() && g.bidderPoints >= 15 && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        return;
    }
    // S8 No void and the fourth suit stopped below 3NT: 3NT, settled, not shown as a jump
    // shift.
    if (ctx.longLength <= 6 && !ctx.twoOverOne && belowThreeNotrump() && noSuitOfOurs &&
        !hasVoid() && fourthSuitOpen() && firstUnbidSuitStopped() && ctx.lastCallSuitLength <= 4) {
        ctx.choose('3', kNotrumpLetter);
        g.callAlertFlags[kAlertJumpShift] = 0;
        mark();
        return;
    }
    // S9 Partner's new suit at three, unbalanced: a new suit of ours above it.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (g.callLevel == '3' && ctx.lastBidStrain != ctx.lastCallStrain &&
        g.callStrain != kNotrumpLetter && noSuitOfOurs && ctx.lastCallSuitLength <= 3 &&
        !isBalanced() && newSuit != kNoStrain && newSuit > g.callStrain) {
        ctx.choose(newSuit);
        return;
    }
    // S10 Partner's undisturbed 2NT, an equal two-suiter with shortness and 10: the other
    // five-card suit.
    const char otherFive = firstOtherFiveCardSuit();
    if (currentCallIs('2', kNotrumpLetter) && quiet && noSuitOfOurs &&
        ctx.lastCallSuitLength <= 3 && g.bidderHcp >= 10 && shortSomewhere() &&
        equalTwoSuiterTopSuit() != '0' && isSuitLetter(otherFive)) {
        ctx.choose(otherFive);
        return;
    }
    // S11 Partner's new suit at three and three good cards of his first: raise it, a jump
    // shift to four when it ranks above his new suit.
    if (g.callLevel == '3' && g.combinedPoints >= 13 && noSuitOfOurs && quiet &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedALevel == '1' && ctx.lastBidSuitLength == 3 && partnersTop >= kQueen) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        if (ctx.lastBidStrain > ctx.lastCallStrain) {
            ctx.choose('4', ctx.lastBidStrain);
            setJumpShift(ctx.lastBidStrain);
        } else {
            ctx.choose(ctx.lastBidStrain);
        }
        return;
    }
    // S12, S13 A good five-card suit of ours short in partner's suits, 11 points: a new suit
    // (our side's strong mark), or our own.
    const bool fiveCardSuitToShow =
        g.combinedPoints >= 11 && ctx.longLength == 5 && longCard(ctx, 1) >= kJack &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.longSuitLetter)) && quiet &&
        noSuitOfOurs && ctx.lastCallSuitLength <= 3 && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.lastBidStrain <= 'g' && ctx.lastBidSuitLength <= 2;
    if (fiveCardSuitToShow && newSuit != kNoStrain) {
        ctx.choose(newSuit);
        setOurSideFlagB();
        return;
    }
    if (fiveCardSuitToShow) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // S14 A game force at three, four of partner's first suit and no shortness: raise it.
    if (g.callLevel == '3' && g.callStrain != kNotrumpLetter && quiet && firstUnbidSuitStopped() &&
        noSuitOfOurs && ctx.lastCallSuitLength <= 3 && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.gameForcing && ctx.lastBidSuitLength >= 4 && g.combinedPoints >= 13 && !hasVoid() &&
        !hasSingleton()) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // S15 A game force, partner's notrump over his minor, a good five-card major of ours and
    // a balanced hand: the major again.
    if (g.callLevel <= '2' && quiet && noSuitOfOurs && g.callStrain == kNotrumpLetter &&
        ctx.gameForcing && isMajorLetter(ctx.savedAStrain) && ctx.lastBidStrain <= kDiamondLetter &&
        lengthOf(ctx.savedAStrain) >= 5 && cardOf(ctx.savedAStrain, 4) >= kTen && isBalanced()) {
        ctx.choose(ctx.savedAStrain);
        return;
    }
    // S16 A game force at three with three of partner's first suit and the unbid suit
    // stopped: raise it, to four with 10.
    if (g.callLevel == '3' && quiet && g.callStrain != kNotrumpLetter && ctx.gameForcing &&
        firstUnbidSuitStopped() && partnerMadeJumpShift() && noSuitOfOurs &&
        ctx.lastCallSuitLength <= 3 && ctx.savedALevel == '1' &&
        ctx.savedAStrain != kNotrumpLetter && ctx.lastBidSuitLength >= 3 &&
        ctx.lastBidStrain != ctx.lastCallStrain) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        if (g.bidderHcp >= 10) {
            ctx.choose('4', ctx.lastBidStrain);
        } else {
            ctx.choose(ctx.lastBidStrain);
        }
        return;
    }
    // S17 One heart, one spade, partner's 2NT and an equal two-suiter with 12: the new
    // five-card suit is kept in hand, settled, while the later rules may still choose.
    if (currentCallIs('2', kNotrumpLetter) && ctx.lastBidStrain == kHeartLetter &&
        ctx.savedAStrain == kSpadeLetter && quiet && noSuitOfOurs && ctx.lastCallSuitLength <= 3 &&
        equalTwoSuiterTopSuit() != '0' && g.combinedPoints >= 12) {
        ctx.strainToBid = unbidFiveCardSuit();
        mark();
        setOurSideFlagB();
    }
    // S18 Support for partner's minor with 14: raise it, a jump to four below the three
    // level.
    if (belowThreeNotrump() && quiet && noSuitOfOurs && ctx.lastCallSuitLength <= 3 &&
        g.combinedPoints >= 14 && ctx.lastBidStrain <= 'g' &&
        (ctx.lastBidSuitLength >= 4 || (ctx.lastBidSuitLength == 3 && partnersTop >= kQueen))) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        if (g.callLevel <= '2') {
            ctx.choose('4', ctx.lastBidStrain);
            setOurJumpBid();
        } else {
            ctx.choose(ctx.lastBidStrain);
        }
        return;
    }
    // S19 Advanced, a game force, void in partner's new suit, a long first suit of ours with
    // a middling second suit: five of our first suit.
    const char newFive = unbidFiveCardSuit();
    if (g.levelAdvanced && ctx.lastBidStrain != ctx.savedDStrain && ctx.gameForcing &&
        ourSavedCallD(kCallLevel) <= '3' && ctx.theirBidSeat == kUnset &&
        ctx.lastCallSeat == ctx.lastBidSeat && ctx.lastCallStrain != kNotrumpLetter &&
        currentSuitIsASuit() && inSuitRange(ctx.lastCallStrainIndex) &&
        workLength(ctx.lastCallStrainIndex) == 0 && noSuitOfOurs &&
        g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain &&
        !sideCueBidMade() && lengthOf(ctx.savedAStrain) >= 6 &&
        cardOf(ctx.savedAStrain, 5) == kTen && newFive != kNoStrain &&
        newFive != ctx.savedAStrain && cardOf(newFive, 1) <= kQueen &&
        cardOf(newFive, 5) >= kEight) {
        ctx.choose('5', ctx.savedAStrain);
        return;
    }
    // S20 Forcing 1NT played, an equal two-suiter: the new five-card suit, alerted as the
    // fourth suit when it is.
    if (ourConvention("myForcing1NTF") && quiet && belowThreeNotrump() && noSuitOfOurs &&
        ctx.lastCallSuitLength <= 3 && equalTwoSuiterTopSuit() != '0' && newFive != kNoStrain) {
        ctx.choose(newFive);
        if (newFive == unbidFourthSuit(ctx.jumpShifted)) {
            g.callAlertFlags[kAlertFourthSuitForcing] = 1;
        }
        setOurSideFlagB();
        return;
    }
    // S21 A weak preference for partner's first minor at the two level: give it.
    if (g.callLevel == '2' && quiet && ctx.lastCallSuitLength <= 3 && ctx.longSuit <= 2 &&
        g.callStrain != kNotrumpLetter && ctx.lastBidStrain <= 'g' &&
        ctx.lastBidStrain != ctx.lastCallStrain && g.combinedPoints <= 11 &&
        ctx.lastBidSuitLength >= ctx.lastCallSuitLength && partnersTop >= kJack) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // S22 The unbid suit (or their suit) stopped, no void: notrump; 3NT as a jump shift over
    // a two-level call; over three, the cheapest, settled with 9.
    const bool stopped = quiet ? firstUnbidSuitStopped() : checkTheirTransferOrBrozel(true);
    if (belowThreeNotrump() && stopped && noSuitOfOurs && ctx.lastCallSuitLength <= 3 &&
        !hasVoid()) {
        if (g.callLevel == '3') {
            ctx.choose('1', kNotrumpLetter);
            if (g.bidderHcp >= 9) mark();
        } else if (g.callLevel == '2') {
            ctx.choose('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('3', kNotrumpLetter);
        }
        return;
    }
    // S23 No stopper, a minimum: our five-card suit, or partner's first suit, settled.
    if (ctx.longLength <= 5 && !isGameContract() && noSuitOfOurs && ctx.lastCallSuitLength <= 3 &&
        quiet && !firstUnbidSuitStopped() &&
        ((ctx.savedALevel == '2' && g.bidderHcp <= 12) ||
         (ctx.savedALevel == '1' && g.bidderHcp <= 9)) &&
        !lastCallTwoNotrump(ctx)) {
        if (ctx.longLength == 5) {
            ctx.choose('1', ctx.longSuitLetter);
        } else {
            ctx.raiseAndChoose('1', ctx.lastBidStrain);
        }
        mark();
        return;
    }
    // S24 One club, one diamond, partner's clubs again: notrump with the unbid suit
    // stopped, unless four good clubs and the values raise them.
    const bool clubRaise = ctx.lastCallSuitLength == 4 && cardOf(kClubLetter, 1) >= kJack &&
                           g.combinedPoints >= 8 && ctx.lastBidSuitLength >= 3;
    if (!isGameContract() && noSuitOfOurs && ctx.lastCallSuitLength <= 4 &&
        ctx.lastCallStrain == kClubLetter && ctx.lastBidStrain == kDiamondLetter && quiet &&
        firstUnbidSuitStopped() && !clubRaise) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // S25 Partner's two minors, balanced with 7 and the unbid suit stopped: notrump,
    // settled.
    if (g.callLevel <= '3' && noSuitOfOurs && ctx.lastCallSuitLength <= 4 && quiet &&
        ctx.lastCallStrain <= 'g' && ctx.lastBidStrain <= 'g' &&
        ctx.lastCallStrain != ctx.lastBidStrain && currentSuitIsASuit() && isBalanced() &&
        g.bidderHcp >= 7 && ctx.savedAStrain != kNotrumpLetter && firstUnbidSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        mark();
        return;
    }
    // S26 Partner's two suits below three with 12: preference for the longer or better.
    if (ctx.longLength <= 5 && ctx.lastCallStrain != kNotrumpLetter && g.callLevel <= '2' &&
        ctx.lastCallSuitLength <= 3 && ctx.longSuit <= 2 &&
        ctx.lastCallStrain != ctx.lastBidStrain && ctx.lastBidStrain <= 'g' && quiet &&
        g.combinedPoints >= 12) {
        const bool lastSuit = ctx.lastBidSuitLength < ctx.lastCallSuitLength || partnersTop <= kTen;
        ctx.raiseAndChoose(lastSuit ? ctx.lastCallStrain : ctx.lastBidStrain);
        return;
    }
    // S27 Support for partner's last suit: four cards, or three with an honour (a major
    // needs it only in Acol).
    const Rank workingTop = workRank(g.curSuit, 1);
    if (noSuitOfOurs && !isGameContract() &&
        (ctx.lastCallSuitLength >= 4 ||
         (ctx.lastCallSuitLength == 3 && isMajorLetter(ctx.lastCallStrain) &&
          (!acol() || workingTop >= kJack)) ||
         (ctx.lastCallSuitLength == 3 && isMinorLetter(ctx.lastCallStrain) &&
          workingTop >= kJack))) {
        ctx.raiseAndChoose('1', ctx.lastCallStrain);
        return;
    }
    // S28 Advanced: the fourth suit forcing.
    if (g.levelAdvanced && noSuitOfOurs && !isGameContract() && fourthSuitOpen()) {
        prepareFourthSuitForcing(ctx.strainToBid);
        ctx.decided = 1;
        return;
    }
    // S29 The weak hands.
    if (g.bidderPoints <= 8) weakHandRules(ctx);
}
