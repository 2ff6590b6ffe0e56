// The fifth call's main rules, rules 19 to 39: a strong two-bid hand over notrump, the jump
// shifter who now rebids our last call's suit (slam asks, notrump, raises), the two-suited
// hands, and the weak hands choosing between our suits after partner's strong sequence.
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/fifth_call/fifth_call_main_terms.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The hand-over of rules 36 and 39: the minor-suit rebid rules choose, and a strain they
// decide is bid at the level they leave. A refusal ends the rule set without a call (the
// closing check passes). With nothing chosen and nothing refused the rule set ends too when
// the closing steps then pass (after our notrump bid); otherwise they would leave the seat
// without a call, and the rule set goes on.
void handOverToMinorSuitRebidRules(FifthCallMainContext& ctx) {
    switch (chooseMinorSuitRebid(ctx.decided, ctx.strain)) {
        case MinorSuitRebid::Chosen:
            ctx.bidAtHeldLevel(ctx.strain, true);
            return;
        case MinorSuitRebid::Refused:
            ctx.handedOver();
            return;
        case MinorSuitRebid::Nothing:
            if (closingPassesWhenNothingCalled(ctx.lastBidStrain, ctx.cueBidMade != 0,
                                               ctx.stayman != 0)) {
                ctx.handedOver();
            }
            return;
    }
}

// The hand's strictly longest suit is a minor.
bool longestIsMinor(const FifthCallMainContext& ctx) {
    return isMinorLetter(ctx.longSuitLetter);
}

// The hand bids as a two-suiter.
bool twoSuiter() {
    return equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
}

// The suit a two-suiter names: the higher of two equal suits, else the one it bids first.
char twoSuiterSuit() {
    const char equal = equalTwoSuiterTopSuit();
    return equal != '0' ? equal : twoSuiterBidSuit();
}

// Rule 19: strong twos, partner's minor again over our minor: 1NT with a stopper.
void strongTwoOverNotrump(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myTwoStrongBidF") && ctx.highSuit == kNoStrain && g.callLevel < '4' &&
        g.bidderHcp >= 19 && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.longLength <= 6 &&
        (ctx.theirBidLevel == kUnset || firstUnbidSuitStopped())) {
        ctx.bid('1', kNotrumpLetter, true);
    }
}

// Rules 20 to 22: the jump shifter, partner rebidding the suit of saved call A.
void partnersSuitAgainAfterJumpShift(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.jumpShift || ctx.savedAStrain != ctx.lastCallStrain) return;
    const bool partnerPassed = partnerIsPassedHand();
    const std::int32_t aces = aceCount();
    // Rule 20 Partner's major with a doubleton or better, slam values and a singleton: agreed,
    // then the ace ask.
    if (isMajorLetter(ctx.lastCallStrain) && g.callLevel <= '4' && g.combinedPoints >= 22 &&
        ctx.highSuit == kNoStrain && !partnerPassed && ctx.lastCallLength >= 2 && hasSingleton()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces(true);
        return;
    }
    // Rule 21 Partner's minor after his 2NT, a fit and the aces: agreed, then the ace ask.
    if (g.callLevel == '3' && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.lastBidStrain != ctx.savedDStrain && savedDIsTwoNotrump(ctx) &&
        ctx.savedALevel == '1' && ctx.highSuit == kNoStrain && !partnerPassed &&
        (ctx.lastCallLength >= 4 ||
         (ctx.lastCallLength == 3 && cardOf(ctx.lastCallStrain, 1) >= kKing)) &&
        ctx.lastCallStrain < kHeartLetter &&
        (aces >= 3 || (aces >= 2 && ctx.lastCallStrain != kClubLetter)) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces(true);
        return;
    }
    // Rule 22 No fit for partner's minor, no long suit, the first unbid suit stopped: 1NT.
    if (g.callLevel <= '3' && ctx.lastBidStrain != ctx.savedDStrain && g.bidderPoints <= 21 &&
        ctx.longLength <= 5 && ctx.highSuit == kNoStrain && !hasVoid() && ctx.lastCallLength <= 3 &&
        !partnerPassed && ctx.lastCallStrain < kHeartLetter && firstUnbidSuitStopped()) {
        ctx.bid('1', kNotrumpLetter, true);
    }
}

// Rule 23: uncontested and balanced after partner's notrump, short in his suit again: a
// doubleton major to the jack raised, a pass below 19 points, else 1NT.
void balancedShortInPartnersSuit(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.theirBidSeat != kUnset || !ctx.jumpShift || ctx.savedAStrain != ctx.lastCallStrain ||
        g.callLevel >= '4' || ctx.savedDStrain != kNotrumpLetter || g.bidderHcp > 25 ||
        ctx.savedALevel != '1' || !isBalanced() || ctx.highSuit != kNoStrain ||
        ctx.lastCallLength > 2 || partnerIsPassedHand() || !firstUnbidSuitStopped()) {
        return;
    }
    if (g.combinedPoints >= 16 && ctx.lastCallLength == 2 &&
        cardOf(ctx.lastCallStrain, 2) >= kJack && isMajorLetter(ctx.lastCallStrain) &&
        countStoppedUnbidSuits() <= 1) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain, true);
        return;
    }
    if (g.bidderPoints < 19) {
        ctx.pass();
        return;
    }
    ctx.bid('1', kNotrumpLetter, true);
}

// Rule 29's raise: the one unbid suit held as at most a doubleton headed by the king or ace.
bool onlyUnbidSuitGuarded() {
    const std::int32_t suit = onlyUnbidSuitIndex();
    if (!inSuitRange(suit)) return false;
    return lengthOfSuit(suit) <= 2 && workRank(suit, 1) >= kKing;
}

// Rules 24 to 29: notrump, raises and passes of the jump shifter, and the Advanced game raise
// with a void.
void jumpShifterRebids(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerPassed = partnerIsPassedHand();
    const bool noSuitOfOurs = ctx.highSuit == kNoStrain;
    const bool partnersSuitAgain = ctx.savedAStrain == ctx.lastCallStrain;
    // Rule 24 A long minor, no shortness and three suits stopped: notrump at the held level.
    if (savedDIsTwoNotrump(ctx) && ctx.jumpShift && ctx.longLength <= 6 && longestIsMinor(ctx) &&
        partnersSuitAgain && ctx.theirBidLevel == kUnset && g.bidderHcp >= 16 &&
        g.bidderPoints <= 20 && noSuitOfOurs && ctx.lastCallLength <= 2 && !partnerPassed &&
        g.callLevel < '4' && !hasVoid() && !hasSingleton() && stoppedSuitCount(true) >= 3) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // Rule 25 A fit for partner's suit: raised at the cheapest level, the call not settled.
    const std::int32_t fit = ctx.lastCallLength;
    if (ctx.jumpShift && partnersSuitAgain && g.bidderPoints <= 20 && noSuitOfOurs &&
        !partnerPassed && !isGameContract() &&
        (fit >= 4 || (!ourConvention("myACOLF") && fit == 3) ||
         (fit == 2 &&
          (isMajorLetter(ctx.lastCallStrain) || cardOf(ctx.lastCallStrain, 1) >= kJack)))) {
        ctx.raiseAndBid('1', ctx.lastCallStrain, false);
        return;
    }
    // Rule 26 No single longest suit, partner's 3NT, a fourth suit to name: pass.
    if (ctx.longSuit == 0 && ctx.jumpShift && ctx.lastCallLevel == '3' &&
        ctx.lastCallStrain == kNotrumpLetter && noSuitOfOurs &&
        unbidFourthSuit(true) != kNoStrain) {
        ctx.pass();
        return;
    }
    // Rule 27 A two-suiter: pass partner's five-level bid above our suits, or his own jump
    // shift in the suit of saved call A.
    if (ctx.jumpShift && twoSuiter() && g.bidderPoints <= 20 && noSuitOfOurs) {
        const bool overPartnersFiveLevel = g.callBidder == partnerLetter() &&
                                           ctx.lastCallLength >= 1 && partnersSuitAgain &&
                                           ctx.lastBidStrain < ctx.lastCallStrain &&
                                           g.callLevel == '5' && twoSuiterSuit() < g.callStrain;
        const bool partnersJumpShift =
            ctx.savedALevel == '1' && !partnerPassed && partnersSuitAgain && partnerMadeJumpShift();
        if (overPartnersFiveLevel || partnersJumpShift) {
            ctx.pass();
            return;
        }
    }
    // Rule 28 Five-five in the minors under partner's 3NT, their major bid: pass.
    if (ctx.jumpShift && lengthOf(kClubLetter) >= 5 && lengthOf(kDiamondLetter) >= 5 &&
        ctx.longLength <= 6 && g.bidderPoints <= 20 && noSuitOfOurs &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel <= '3' && !partnerPassed &&
        isMajorLetter(ctx.savedAStrain) && theirHighestSuitBid() >= kHeartLetter) {
        ctx.pass();
        return;
    }
    // Rule 29 Advanced: partner's five-level suit with our long suit and a void: raised when
    // the one unbid suit is guarded by a doubleton honour, else pass.
    if (g.levelAdvanced && ctx.theirBidLevel == kUnset && ctx.savedDLevel <= '3' && noSuitOfOurs &&
        ctx.lastCallLevel == '5' && ctx.lastCallStrain != kNotrumpLetter && ctx.longLength >= 6 &&
        partnersSuitAgain && !lastCallRepeatsRecordedSuit() && hasVoid() &&
        firstSideSuitWithHonour() < kHeartLetter) {
        if (onlyUnbidSuitGuarded()) {
            ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain, false);
        } else {
            ctx.pass();
        }
    }
}

// Rules 30 to 36: the jump shifter after partner's notrump or his other suit.
void jumpShifterOverPartnersNotrump(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.jumpShift) return;
    const bool noSuitOfOurs = ctx.highSuit == kNoStrain;
    const bool twoSuited = twoSuiter() && g.bidderPoints <= 20 && noSuitOfOurs &&
                           !partnerIsPassedHand() &&
                           !(ctx.savedDStrain == kClubLetter &&
                             ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel < '4');
    // Rule 30 Two-suited: the cheapest bid in saved call D's strain. A blank saved call D names
    // nothing to bid, and the rule then does not settle the call.
    if (twoSuited && namesStrain(ctx.savedDStrain)) {
        ctx.bid('1', ctx.savedDStrain, true);
        return;
    }
    // Rule 31 A minimum with a long minor under partner's 3NT: pass.
    if (!twoSuited && g.combinedPoints <= 21 && noSuitOfOurs && ctx.lastCallLevel == '3' &&
        ctx.lastCallStrain == kNotrumpLetter && longestIsMinor(ctx) && ctx.longLength <= 6 &&
        ctx.savedALevel == '1') {
        ctx.pass();
        return;
    }
    const bool afterNotrump = ctx.savedDStrain == kNotrumpLetter;
    const bool savedAOtherMajor =
        isMajorLetter(ctx.savedAStrain) && ctx.savedAStrain != ctx.lastCallStrain;
    // Rule 32 Balanced with three cards to the jack in partner's other major: raised, to game
    // over a low current bid.
    if (isBalanced() && ctx.lastCallLength <= 3 && !isGameContract() && g.bidderPoints <= 20 &&
        noSuitOfOurs && afterNotrump && savedAOtherMajor && ctx.savedALength == 3 &&
        cardOf(ctx.savedAStrain, 3) == kJack) {
        const bool toGame =
            ctx.savedALevel == '1' && g.bidderHcp <= 18 &&
            (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < ctx.savedAStrain));
        if (toGame) {
            ctx.raiseAndBid('4', ctx.savedAStrain, true);
        } else {
            ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain, true);
        }
        return;
    }
    // Rule 33 Balanced, uncontested, partner's spades after our hearts: spades.
    if (isBalanced() && g.callLevel == '3' && noSuitOfOurs && afterNotrump &&
        ctx.savedAStrain == kSpadeLetter && ctx.theirBidLevel == kUnset &&
        ctx.lastBidStrain == kHeartLetter && lengthOf(kHeartLetter) <= 5 &&
        (lengthOf(kSpadeLetter) >= 3 ||
         (lengthOf(kSpadeLetter) == 2 && cardOf(kSpadeLetter, 2) >= kQueen))) {
        ctx.raiseAndBidAtHeldLevel(kSpadeLetter, true);
        return;
    }
    // Rule 34 Acol, balanced with 17 points and the first unbid suit stopped: 1NT.
    if (isBalanced() && ctx.lastCallLength <= 3 && g.callLevel < '4' &&
        ctx.savedAStrain != ctx.lastCallStrain && g.bidderPoints >= 17 && noSuitOfOurs &&
        afterNotrump && firstUnbidSuitStopped() && ourConvention("myACOLF")) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 35 Partner's 4NT after his 2NT and our jump, no shortness: 6NT.
    if (g.bidderPoints >= 19 && noSuitOfOurs && savedDIsTwoNotrump(ctx) &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.savedASeat != ctx.lastBidSeat && ctx.savedAStrain != ctx.lastCallStrain &&
        ourSideMadeJumpBid() && !hasVoid() && !hasSingleton()) {
        ctx.bid('6', kNotrumpLetter, true);
        return;
    }
    // Rule 36 Our notrump after partner's new suit, a fit either way: the minor-suit rebid
    // rules choose.
    if (g.bidderPoints <= 20 && noSuitOfOurs && ctx.savedDStrain == kNotrumpLetter &&
        ctx.savedASeat != ctx.lastBidSeat && ctx.savedAStrain != ctx.lastCallStrain &&
        (ctx.lastCallLength >= 2 || ctx.savedALength >= 2)) {
        handOverToMinorSuitRebidRules(ctx);
    }
}

// Rule 39's notrump: ten points over their transfer with a stopper, little of partner's suits.
bool notrumpOverTheirTransfer(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel <= '2' && g.bidderHcp >= 10 && ctx.lastCallLength <= 2 &&
           theirSeatMark() != kUnset && checkTheirJacobyTransfer(true) &&
           lengthInOurRecordedStrain() <= 2;
}

// Rule 39's long suit: seven cards or more with the playing tricks for the level.
bool longSuitOverPartnersCall(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.longLength < 7 || g.callBidder != partnerLetter() || ctx.lastCallLength > 2) {
        return false;
    }
    const std::int32_t tricks = ctx.longLength + playingTricksLongSuit();
    const bool belowOurSuit = g.callStrain < ctx.longSuitLetter;
    return (tricks >= 10 && (g.callLevel < '3' || (g.callLevel == '3' && belowOurSuit)) &&
            ctx.savedALength <= 2) ||
           (tricks >= 11 && g.callLevel == '4' && belowOurSuit && ctx.savedALength <= 3);
}

// Rules 37 to 39: with or without a jump shift.
void weakHandsChoosingOurSuit(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool noSuitOfOurs = ctx.highSuit == kNoStrain;
    // Rule 37 Partner's 3NT over our weak 2D, or a weak hand whose side bid on: pass.
    const bool overOurWeakTwoDiamonds =
        g.callLevel == '3' && g.callStrain == kNotrumpLetter && g.callBidder == partnerLetter() &&
        ctx.lastBidStrain == kDiamondLetter && ctx.savedALength <= 2 && theirSideFlagFBit() &&
        !isOurStrongTwoBid();
    const bool weakAfterOurOwnBid =
        ctx.lastCallStrain != kNoStrain && !ctx.jumpShift && ctx.lastBidSeat == ctx.lastCallSeat &&
        g.callBidder != kDoubledMark && g.bidderHcp <= 11 && noSuitOfOurs &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.savedASeat != kUnset &&
        ctx.savedASeat != ctx.lastCallSeat && ctx.savedAStrain != ctx.lastCallStrain;
    if (overOurWeakTwoDiamonds || weakAfterOurOwnBid) {
        // Partner's bid below game in the auction our strong opening forces to game: a game
        // instead of the pass.
        if (const auto forced = gameTheStrongOpeningForces()) {
            ctx.bid(forced->level, forced->strain, true);
            return;
        }
        ctx.pass();
        return;
    }
    // Rule 38 Three cards of partner's major above saved call A: raised, settled.
    if (ctx.jumpShift && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallStrain > ctx.savedAStrain && g.bidderPoints <= 20 && noSuitOfOurs &&
        ctx.lastCallLength >= 3) {
        ctx.bid('1', ctx.lastCallStrain, true);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return;
    }
    // Rule 39 A weak hand short in partner's suit: notrump over their transfer, or our long
    // suit; else the minor-suit rebid rules.
    const bool doubledByUs = ctx.lastCallSeat == kDoubledMark;
    if (!ctx.jumpShift && isSuitLetter(ctx.lastCallStrain) && ctx.lastCallLength <= 3 &&
        !(doubledByUs && g.callBidder == kDoubledMark && partnerHasDoubled()) &&
        g.bidderHcp <= 11 && noSuitOfOurs && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.savedASeat != kUnset && ctx.savedASeat != ctx.lastBidSeat &&
        ctx.savedAStrain != ctx.lastCallStrain &&
        !(doubledByUs && g.callBidder != kDoubledMark && g.callStrain != ctx.lastCallStrain &&
          partnerHasDoubled())) {
        if (notrumpOverTheirTransfer(ctx)) {
            ctx.decided = 1;
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
            return;
        }
        if (longSuitOverPartnersCall(ctx)) {
            ctx.decided = 1;
            ctx.bidAtHeldLevel(ctx.longSuitLetter, true);
            return;
        }
        handOverToMinorSuitRebidRules(ctx);
    }
}

}  // namespace

void mainStrongHandAndOwnSuitRules(FifthCallMainContext& ctx) {
    strongTwoOverNotrump(ctx);
    if (ctx.ended) return;
    partnersSuitAgainAfterJumpShift(ctx);
    if (ctx.ended) return;
    balancedShortInPartnersSuit(ctx);
    if (ctx.ended) return;
    jumpShifterRebids(ctx);
    if (ctx.ended) return;
    jumpShifterOverPartnersNotrump(ctx);
    if (ctx.ended) return;
    weakHandsChoosingOurSuit(ctx);
}
