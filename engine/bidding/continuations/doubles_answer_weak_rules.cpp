// The contested continuation's answers by value for weak hands (steps 104 to 108): the long
// suit, a raise or the answer suit, 2NT, or a pass.
#include "engine/bidding/continuations/doubles_answer_terms.h"

#include <cstdint>

#include "engine/bidding/continuations/takeout_answer_suit.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace doubles_answer {

namespace {

// ---- Weak hands (steps 104 to 108).

// Step 104 applies unless the opponents bid two suits over our passed hand after the right-hand
// opponent passed with a suit of ours other than notrump (step 108).
bool opponentsTwoSuitsOverPassedHand(const DoublesContext& ctx) {
    return isStrainChar(ctx.theirCallA.strain) && ctx.ourBid.strain != kNotrumpLetter &&
           isPassedHand() && theirSeatMark() != kUnset && rhoPassedSinceMyBid();
}

// Step 104.1. After partner's take-out double, their side with no conventional bid: the first
// unbid suit the hand holds when it is short in the majors they did not bid (a pass with two or
// three cards in it); otherwise a major.
bool weakTakeoutAnswer(DoublesContext& ctx) {
    const char unbid = firstUnbidHeldSuit(ctx);
    if (sharedGlobal().auctionFlagA == 0 || theirSideBidFlag() || unbid == kNoStrain) return false;
    const char x = ctx.theirStrain;
    const bool heartsShort = x == kHeartLetter || x == kNotrumpLetter || lengthOf(kHeartLetter) < 3;
    const bool spadesShort = x == kSpadeLetter || x == kNotrumpLetter || lengthOf(kSpadeLetter) < 3;
    if (heartsShort && spadesShort) {
        const std::int32_t n = lengthOf(unbid);
        if (n == 2 || n == 3) {
            passAndMarkContinuation();
        } else {
            bidChoice(ctx, unbid);
        }
        return true;
    }
    if (x == kHeartLetter) {
        bidChoice(ctx, kSpadeLetter);
    } else {
        bidChoice(ctx, lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter);
    }
    return true;
}

// Step 104.2. Trumps for their contract at the three level or higher: pass.
bool weakPassOverHighContract(const DoublesContext& ctx) {
    return sharedGlobal().bidderHcp >= 4 && ctx.theirBid.level >= '3' &&
           enoughTricksInContractSuit() && lengthCoversCallLevel();
}

// Step 104.3. Partner's minor over their minor with every other seat passed.
bool allOtherSeatsPassed(const DoublesContext& ctx) {
    return isStrainChar(ctx.ourBid.strain) && isMinorLetter(ctx.theirBid.strain) &&
           isPassedHand() && rhoIsPassedHand() && lhoIsPassedHand() &&
           isMinorLetter(ctx.ourBid.strain) && partnerBidLast(ctx);
}

// Step 106. A choice in their suit, or none, gives way to a raise of partner's or a three-card
// suit (hearts before spades of equal length over their minor); then the decided choice is bid,
// else the seat passes.
void checkAndBidWeakChoice(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.strain == ctx.theirBid.strain || ctx.strain == ctx.theirStrain ||
        !isChosen(ctx.strain)) {
        if (!takeSupportStrain(ctx)) {
            passAndMarkContinuation();
            return;
        }
        if (isMajorLetter(ctx.strain) && isMinorLetter(ctx.theirBid.strain) &&
            lengthOf(kSpadeLetter) == lengthOf(kHeartLetter)) {
            ctx.strain = kHeartLetter;
        } else if (ctx.strain == g.callStrain && ctx.theirStrain == ctx.ourCall.strain &&
                   ctx.longLength < 6 && g.callLevel > '1' && g.callBidder == kDoubledMark) {
            ctx.decided = 0;
            passAndMarkContinuation();
            return;
        }
    }
    if (ctx.decided) {
        doublesBid(ctx, ctx.strain);
    } else {
        passAndMarkContinuation();
    }
}

// Step 105. A raise of partner's suit with three cards, else the answer suit, else the long
// suit or a three-card suit; then the checks of step 106.
void weakRaiseOrAnswerSuit(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 105.1 Three cards in partner's suit: partner's suit is the choice, bid only when a rule
    // before has decided.
    if (isStrainChar(ctx.ourBid.strain) && partnerBidLast(ctx) && lengthOf(ctx.ourBid.strain) >= 3) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        ctx.strain = ctx.ourBid.strain;
    } else {
        // 105.2 The answer suit; a suit below the current strain at the three level without a
        // five-card suit is passed after partner's double, else not taken.
        bool found = takeAnswerSuit(ctx);
        if (found && ctx.strain < g.callStrain && ctx.longLength < 5 && g.callLevel >= '3') {
            if (ourSideFlagF()) {
                passAndMarkContinuation();
                return;
            }
            ctx.decided = 0;
            found = false;
        }
        // 105.3 Nothing found: a raise or three-card suit with no single long suit, else the long
        // suit as the choice.
        if (!found && ctx.longLetter != ctx.theirStrain) {
            g.newBidLevel = '1';
            const std::int32_t pts = g.bidderPoints;
            const bool weakForLevel = pts < 6 || (pts < 9 && g.callLevel > '1') ||
                                      (pts >= 9 && pts <= 12 && g.callLevel > '2');
            if (ctx.longLetter == kNotrumpLetter && weakForLevel) {
                takeSupportStrain(ctx);
            } else if (ctx.strain != ctx.theirBid.strain) {
                ctx.strain = ctx.longLetter;
            }
        }
    }
    // Step 106. The checks.
    checkAndBidWeakChoice(ctx);
}

// Step 107. Every other seat passed: with four of partner's suit, or no mark of theirs, step
// 105; else three cards in a major they did not bid, or the first unbid suit held.
void weakAllOthersPassed(DoublesContext& ctx) {
    if (lengthOf(ctx.ourBid.strain) >= 4 || theirSeatMark() == kUnset) {
        weakRaiseOrAnswerSuit(ctx);
        return;
    }
    const char x = ctx.theirStrain;
    const std::int32_t h = lengthOf(kHeartLetter);
    const std::int32_t s = lengthOf(kSpadeLetter);
    const bool heartsOver = h >= 3 && (isMinorLetter(x) || x == kSpadeLetter);
    const bool spadesOver = s >= 3 && (x == kHeartLetter || isMinorLetter(x));
    if (heartsOver || spadesOver) {
        if (isMinorLetter(x) && h == s) {
            AGlobal& g = sharedGlobal();
            g.curSuit = kSpades;
            const std::int32_t spadeHcp = suitHcp();
            g.curSuit = kHearts;
            const std::int32_t heartHcp = suitHcp();
            ctx.strain = spadeHcp < heartHcp ? kHeartLetter : kSpadeLetter;
        } else {
            ctx.strain = h >= 4 && (isMinorLetter(x) || x == kSpadeLetter) ? kHeartLetter
                                                                            : kSpadeLetter;
        }
    } else {
        ctx.strain = firstUnbidHeldSuit(ctx);
        const std::int32_t n = isChosen(ctx.strain) ? lengthOf(ctx.strain) : 0;
        if (n == 2 || n == 3) {
            passAndMarkContinuation();
            return;
        }
    }
    if (ctx.strain == ctx.theirBid.strain || ctx.strain == ctx.theirStrain ||
        !isChosen(ctx.strain)) {
        checkAndBidWeakChoice(ctx);
        return;
    }
    bidChoice(ctx, ctx.strain);
}

// Step 108. Our passed hand after their two suits: a raise of partner's major or notrump with
// three cards, the answer suit (or a three-card suit, or notrump) when our long suit is theirs
// or shared, else the long suit; all at the cheapest level.
void weakAfterTheirTwoSuits(DoublesContext& ctx) {
    sharedGlobal().newBidLevel = '1';
    const char ours = ctx.ourBid.strain;
    // 108.1 A raise of our major or notrump.
    if ((ours == kHeartLetter || ours == kSpadeLetter || ours == kNotrumpLetter) &&
        lengthInOurLastBidSuit() >= 3) {
        raiseOurHighestSuitBid(ours);
        bidChoice(ctx, ours);
        return;
    }
    // 108.2 No single long suit, or it is theirs.
    if (ctx.longLetter == kNotrumpLetter || ctx.longLetter == ctx.theirStrain ||
        ctx.longLetter == ctx.theirBid.strain) {
        takeAnswerSuit(ctx);
        if (ctx.strain == ctx.theirStrain || ctx.strain == ctx.theirBid.strain ||
            !isChosen(ctx.strain)) {
            takeSupportStrain(ctx);
        }
        if (ctx.strain == ctx.theirStrain || ctx.strain == ctx.theirBid.strain) {
            bidChoice(ctx, kNotrumpLetter);
        } else if (isChosen(ctx.strain)) {
            bidChoice(ctx, ctx.strain);
        } else {
            // No suit to name at all: the seat passes rather than bid a blank strain.
            passAndMarkContinuation();
        }
        return;
    }
    // 108.3 The long suit.
    bidChoice(ctx, ctx.longLetter);
}
}  // namespace


// Step 104. Weak hands.
void weakHands(DoublesContext& ctx) {
    if (opponentsTwoSuitsOverPassedHand(ctx)) {
        weakAfterTheirTwoSuits(ctx);
        return;
    }
    // 104.1 The weak answer to partner's take-out double.
    if (weakTakeoutAnswer(ctx)) return;
    // 104.2 Trumps for their high contract: pass.
    if (weakPassOverHighContract(ctx)) {
        passAndMarkContinuation();
        return;
    }
    // 104.3 Every other seat passed: step 107; otherwise step 105.
    if (allOtherSeatsPassed(ctx)) {
        weakAllOthersPassed(ctx);
        return;
    }
    weakRaiseOrAnswerSuit(ctx);
}

}  // namespace doubles_answer
