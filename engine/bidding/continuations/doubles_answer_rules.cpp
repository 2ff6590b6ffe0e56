// The contested continuation's answers by value (steps 100 to 115): a weak hand bids its long
// suit or 2NT; otherwise the hand answers by its value with a suit for partner's take-out
// double, notrump with a stopper, a jump, a raise of partner's suit, a cue bid of theirs or a
// penalty pass.
#include <cstdint>

#include "engine/bidding/continuations/doubles_context.h"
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

namespace {

// ---- Terms.

// A stopper in their suit: A, K-x, Q-x-x or J-x-x-x.
bool stopper() {
    return checkTheirTransferOrBrozel(true);
}
// A double guard in their suit (A-K, A-Q-x, K-Q-x ...).
bool doubleGuard(bool showSuit) {
    return checkTheirJacobyTransfer(showSuit);
}
bool is4333() {
    return notFour333() == 0;
}
// 4-3-3-3 or 4-4-3-2.
bool flat() {
    return notFour333() == 0 || notFour432() == 0;
}
bool partnerBidLast(const DoublesContext& ctx) {
    return ctx.ourBid.letter == partnerLetter();
}
bool afterPartnersDouble(const DoublesContext& ctx) {
    return ctx.ourCall.letter == kDoubledMark;
}
void consultAlert() {
    raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
}
bool isChosen(char strain) {
    return strain != kUnset && strain != kNoStrain;
}
// Choose `strain` and decide on it at the level newBidLevel holds.
void decide(DoublesContext& ctx, char strain) {
    ctx.strain = strain;
    ctx.decided = 1;
}
// A bid at the level newBidLevel holds.
void bidChoice(DoublesContext& ctx, char strain) {
    decide(ctx, strain);
    doublesBid(ctx, strain);
}
// The major they did not bid is short: fewer than `hold` hearts over their spades, spades over
// their hearts; over a minor fewer than `minorHold` in either major.
bool shortInTheirOtherMajor(const DoublesContext& ctx, std::int32_t hold,
                            std::int32_t minorHold) {
    const char x = ctx.theirStrain;
    if (x == kSpadeLetter) return lengthOf(kHeartLetter) < hold;
    if (x == kHeartLetter) return lengthOf(kSpadeLetter) < hold;
    if (isMinorLetter(x)) {
        return lengthOf(kSpadeLetter) < minorHold || lengthOf(kHeartLetter) < minorHold;
    }
    return false;
}

// Both suits other than their strain and its partner major (or both majors over a minor).
bool holdsBothOtherSuits(const DoublesContext& ctx) {
    const bool bothMinors = lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4;
    switch (ctx.theirStrain) {
        case kSpadeLetter:
            return lengthOf(kHeartLetter) < 4 && bothMinors;
        case kHeartLetter:
            return lengthOf(kSpadeLetter) < 4 && bothMinors;
        case kClubLetter:
        case kDiamondLetter:
        case kUnset:
            return lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
        default:
            return false;
    }
}

// The answer suit: a four-card suit with both other suits held and a weak hand, else the suit
// for a take-out answer. It becomes the choice, decided when found; true when found.
bool takeAnswerSuit(DoublesContext& ctx) {
    Flag found = 0;
    if (holdsBothOtherSuits(ctx) && ctx.value <= 5) {
        ctx.strain = chooseFourCardSuit(true, found);
    } else {
        ctx.strain = chooseTakeoutAnswerSuit(found);
    }
    ctx.decided = found;
    return found != 0;
}

// The suit for a raise of partner's or a three-card suit; the choice, decided when found.
bool takeSupportStrain(DoublesContext& ctx) {
    Flag found = 0;
    ctx.strain = threeCardSuitChoice(found);
    ctx.decided = found;
    return found != 0;
}

// The cheapest four-card suit headed by the ten or better above our last bid's strain, the
// current strain and the longest suit, not their last bid's suit; 'b' none.
char findHigherFourCardSuit(const DoublesContext& ctx) {
    const char longest = strainChar(longestSuit());
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (suit > ctx.ourBid.strain && suit > sharedGlobal().callStrain &&
            suit != ctx.theirBid.strain && suit > longest && lengthOf(suit) >= 4 &&
            cardOf(suit, 1) >= kTen) {
            return suit;
        }
    }
    return kNoStrain;
}

// Notrump, decided: a jump over their one-level bid with 10 of value, unless partner doubled a
// raise of theirs to the two level in hearts with fewer than 15 high-card points of ours.
void bidNotrumpAnswer(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.strain = kNotrumpLetter;
    const bool heldBackOverHearts = g.callLevel > '1' && g.auctionCharB == partnerLetter() &&
                                    ctx.theirBid.strain == kHeartLetter && g.bidderHcp < 15;
    if (ctx.theirBid.level < '2' && ctx.value >= 10 && !heldBackOverHearts) {
        g.newBidLevel = levelAboveCall(1);
        setJumpShift(kNotrumpLetter);
    } else {
        g.newBidLevel = '1';
    }
    ctx.decided = 1;
}

// ---- The entry (step 100).

// Step 100.1. A seven-card suit of theirs with the ten or better third sits.
bool longTrumpsOfTheirs(const DoublesContext& ctx) {
    return ctx.longLetter == ctx.theirStrain && ctx.longLength >= 7 &&
           cardOf(ctx.longLetter, 3) >= kTen;
}

// Step 100.2. Lebensohl 2NT with a six-card minor below the three level, not over their clubs.
bool lebensohlWithSixCardMinor(const DoublesContext& ctx) {
    return ourConvention("myLebensohlF") && isMinorLetter(ctx.longLetter) &&
           ctx.longLength >= 6 && sharedGlobal().callLevel < '3' &&
           ctx.theirBid.strain != kClubLetter && ourSideFlagF();
}

// Step 100.3. A long suit nobody else has bid: four of a seven-card suit over a one-level
// call, a jump with six cards, else the cheapest bid.
bool weakLongSuit(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    if (s == ctx.theirStrain || s == ctx.theirBid.strain || s == kNotrumpLetter ||
        s == ctx.theirCallA.strain) {
        return false;
    }
    if (ctx.longLength >= 7 && g.callLevel == '1') {
        doublesBidAt(ctx, '4', s);
    } else if (ctx.longLength == 6 && g.callLevel == '1') {
        setJumpShift(s);
        doublesBidAt(ctx, s > g.callStrain ? '2' : '3', s);
    } else {
        doublesBidAt(ctx, '1', s);
    }
    return true;
}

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

// ---- Values 6 to 12 (steps 109 to 111).

// Step 109. The choice for 6 to 12: notrump with a stopper after partner's double of their
// two-level raise, or over their one-level bid in our long suit; notrump with middle values at
// the two level after our side's double; else the answer suit.
void middleValueChoice(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 109.1 Our passed hand after partner's double of their two-level bid.
    if (g.bidderHcp >= 6 && g.callLevel == '2' && ctx.theirCallA.letter == kUnset &&
        g.callBidder == kDoubledMark && isStrainChar(ctx.ourBid.strain) &&
        theirSeatMark() != kUnset && isPassedHand() && isBalanced() && stopper()) {
        if (g.bidderHcp < 9) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        decide(ctx, kNotrumpLetter);
        return;
    }
    // 109.2 Over their one-level bid in our long suit, with a stopper.
    if (g.callLevel == '1' && stopper() && ctx.longSuit != 0 &&
        ctx.longLetter == ctx.theirBid.strain) {
        g.newBidLevel = '1';
        decide(ctx, kNotrumpLetter);
        return;
    }
    // 109.3 Middle values at the two level after our side's double, not over their clubs.
    if (g.bidderHcp >= 7 && g.bidderHcp <= 10 && g.callLevel == '2' && ourSideFlagF() &&
        ctx.theirBid.strain != kClubLetter) {
        const bool benjaminDiamonds =
            ctx.theirBid.strain == kDiamondLetter && theirConvention("myBenjF");
        if (isBalanced() && stopper() && !benjaminDiamonds) ctx.strain = kNotrumpLetter;
        return;
    }
    // 109.4 The answer suit.
    takeAnswerSuit(ctx);
}

// Step 110. After the choice: a three-card suit instead of theirs, a seven-card major over
// their minor jump, or a pass with fewer than 10 while the right-hand opponent has bid (not
// over their weak notrump). True when the seat passed.
bool afterMiddleChoice(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 110.1 Their suit chosen after the right-hand opponent passed: a raise or three-card suit.
    if (ctx.value < 10 && ctx.strain == ctx.theirStrain && rhoPassedSinceMyBid()) {
        takeSupportStrain(ctx);
        return false;
    }
    // 110.2 A seven-card major, short in their minor, over their jump at the three level.
    const std::int32_t s = lengthOf(kSpadeLetter);
    if (g.callBidder != kRedoubledMark && g.callLevel == '3' && afterPartnersDouble(ctx) &&
        isMinorLetter(ctx.theirStrain) && lengthOf(ctx.theirStrain) <= 1 &&
        (s >= 7 || lengthOf(kHeartLetter) >= 7) && theirSideMadeJumpBid()) {
        g.newBidLevel = '1';
        decide(ctx, s >= 7 ? kSpadeLetter : kHeartLetter);
        return false;
    }
    // 110.3 Fewer than 10 while the right-hand opponent bid: pass, but over their weak 1NT at
    // the two level or lower with 6 or more the seat competes.
    if (ctx.value < 10 && !rhoPassedSinceMyBid() && g.callBidder != kRedoubledMark) {
        const bool overWeakNotrump = ctx.theirBid.level == '1' &&
                                     ctx.theirBid.strain == kNotrumpLetter && g.callLevel <= '2' &&
                                     ctx.value >= 6 && theirConvention("myT12_14");
        if (!overWeakNotrump) {
            passAndMarkContinuation();
            return true;
        }
    }
    return false;
}

// Step 111. With 10 or more and nothing decided, notrump on a flat hand with a stopper (a pass
// with four of theirs and a double guard at the three level); a jump with a decided suit or
// notrump on flat hands; then, with still nothing decided, notrump or a three-card suit, the
// jump with 9 or more over their one-level bid, another suit instead of a short one over their
// major, or their minor as a cue bid with both majors. True when the seat passed.
bool tenOrMoreOrUndecided(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    bool levelOne = false;
    // 111.1 Nothing decided with 10 or more.
    if (!ctx.decided && ctx.value >= 10) {
        if (!holdsTheirMajorOrBothMajors() && stopper() && flat()) {
            if (ctx.theirBid.level >= '3' && lengthOf(ctx.theirStrain) >= 4 && doubleGuard(false)) {
                passAndMarkContinuation();
                return true;
            }
            bidNotrumpAnswer(ctx);
        } else if (!isMinorLetter(ctx.strain) || !stopper() || !flat()) {
            g.newBidLevel = '1';
            levelOne = true;
        } else {
            bidNotrumpAnswer(ctx);
        }
    }
    // 111.2 Something decided, or fewer than 10.
    if (!levelOne && (ctx.decided || ctx.value < 10)) {
        const bool minorOrNone = ctx.strain != kHeartLetter && ctx.strain != kSpadeLetter &&
                                 ctx.strain != kNotrumpLetter;
        if ((!ourSideFlagF() || ctx.value >= 11) && g.callLevel == '1' && minorOrNone && flat() &&
            stopper()) {
            if (g.bidderHcp >= 10) {
                g.newBidLevel = '2';
                setJumpShift(kNotrumpLetter);
            } else {
                g.newBidLevel = '1';
            }
            decide(ctx, kNotrumpLetter);
        } else if (ctx.decided && ctx.value >= 9 && isSuitLetter(ctx.strain) &&
                   g.callLevel < '4' && ctx.theirBid.level < '3') {
            g.newBidLevel = levelAboveCall(1);
            setJumpShift(ctx.strain);
        } else if (!ctx.decided && ctx.value >= 9 && g.auctionCharC != partnerLetter() &&
                   !holdsTheirMajorOrBothMajors() && stopper() && flat()) {
            bidNotrumpAnswer(ctx);
        }
    }
    // 111.3 Still nothing decided.
    if (!ctx.decided) {
        if (!holdsTheirMajorOrBothMajors() &&
            checkTheirTransferOrBrozel(ctx.theirBid.strain != kNotrumpLetter) && isBalanced()) {
            decide(ctx, kNotrumpLetter);
        } else {
            takeSupportStrain(ctx);
        }
        if (ctx.decided && ctx.theirBid.level < '2' && ctx.value >= 9) {
            g.newBidLevel = levelAboveCall(ctx.strain <= ctx.theirStrain ? 2 : 1);
            setJumpShift(ctx.strain);
        }
        const char b = ctx.theirBid.strain;
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (isSuitLetter(ctx.strain) && lengthOf(ctx.strain) < 4 && ourSideFlagF() &&
            isMajorLetter(b) && lengthOf(b) >= 4 && isSuitLetter(other)) {
            ctx.strain = other;
        } else if (ctx.theirBid.level < '3' && ctx.value >= 9 && ctx.decided &&
                   isMinorLetter(b) && lengthOf(kSpadeLetter) >= 4 &&
                   lengthOf(kHeartLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kJack &&
                   cardOf(kHeartLetter, 1) >= kJack) {
            ctx.strain = b;
            setOurSideFlagB();
            consultAlert();
        }
    }
    return false;
}

// ---- Strong balanced hands (step 112).

// Step 112. 3NT after partner's double with a double guard and short in their other major, or
// with 13 and a 4-3-3-3 hand, or with 13 and a guard in the suit last examined; otherwise their
// suit as a game-forcing cue bid.
void strongBalanced(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool afterDouble = partnerBidLast(ctx) && afterPartnersDouble(ctx) && g.callLevel <= '2';
    // 112.1 Balanced, a double guard, short in their other major.
    const bool shortMajor = isBalanced() && doubleGuard(true) &&
                            shortInTheirOtherMajor(ctx, 3, 3) && afterDouble;
    // 112.2 13 and 4-3-3-3 after our side's double, the right-hand opponent passed.
    const bool flatThirteen =
        g.bidderHcp >= 13 && is4333() && ourSideFlagF() && !isTheirStrongTwoBid() &&
        (doubleGuard(true) || (workRank(g.curSuit, 1) == kAce && lengthOfSuit(g.curSuit) < 4)) &&
        afterDouble && rhoPassedSinceMyBid();
    // 112.3 13 with a guard, the right-hand opponent passed, a suit of theirs bid.
    const bool guardedThirteen =
        g.bidderHcp >= 13 &&
        (doubleGuard(true) || (lengthOfSuit(g.curSuit) == 3 && workRank(g.curSuit, 2) >= kJack)) &&
        afterDouble && rhoPassedSinceMyBid() && theirHighestSuitBid() != kNoStrain;
    if (shortMajor || flatThirteen || guardedThirteen) {
        doublesBidAt(ctx, '3', kNotrumpLetter);
        return;
    }
    if (!isChosen(ctx.theirStrain)) {
        // No strain of theirs to cue: the seat passes rather than bid a blank strain.
        passAndMarkContinuation();
        return;
    }
    consultAlert();
    setOurSideFlagB();
    setOurSideGameForcing(1);
    doublesBidAt(ctx, '1', ctx.theirStrain);
}

// ---- Partner's auction, the right-hand opponent passing (step 115).

// Step 115 opening. With 13 or more: four of the other major over their major, or their minor
// as a cue bid without a stopper and with a four-card major. True when the call is made.
bool strongOverPartnersAuction(DoublesContext& ctx) {
    if (ctx.value < 13) return false;
    const char x = ctx.theirStrain;
    if (x == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
        doublesBidAt(ctx, '4', kSpadeLetter);
        return true;
    }
    if (x == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
        doublesBidAt(ctx, '4', kHeartLetter);
        return true;
    }
    if (isMinorLetter(x) && !stopper() && holdsFourCardMajor()) {
        consultAlert();
        setOurSideFlagB();
        doublesBidAt(ctx, '1', x);
        return true;
    }
    return false;
}

// Step 115.1. Notrump at the one level with a stopper, a jump with 13 (12 on a 4-3-3-3 hand, or
// with a double guard 12, 11 on a 4-3-3-3 hand).
bool notrumpOverPartnersAuction(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || ctx.value < 6 || holdsTheirMajorOrBothMajors() || !stopper() ||
        ctx.theirBid.strain == kNotrumpLetter) {
        return false;
    }
    if (!(g.bidderHcp < 10 || g.auctionCharB != kUnset || isMajorLetter(ctx.theirBid.strain) ||
          (lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4))) {
        return false;
    }
    const bool jump = ctx.value >= 13 || (ctx.value >= 12 && is4333()) ||
                      (doubleGuard(true) && (ctx.value >= 12 || (ctx.value >= 11 && is4333())));
    if (jump) {
        setJumpShift(kNotrumpLetter);
        doublesBidAt(ctx, g.callStrain == kSpadeLetter ? '3' : '2', kNotrumpLetter);
    } else {
        doublesBidAt(ctx, '1', kNotrumpLetter);
    }
    return true;
}

// Step 115.2. A short minor as the long suit: three cards in the major they did not bid.
bool threeCardOtherMajor(DoublesContext& ctx) {
    if (!isMinorLetter(ctx.longLetter) || ctx.longLength >= 5) return false;
    if (ctx.theirBid.strain == kSpadeLetter && lengthOf(kHeartLetter) >= 3) {
        bidChoice(ctx, kHeartLetter);
        return true;
    }
    if (ctx.theirBid.strain == kHeartLetter && lengthOf(kSpadeLetter) >= 3) {
        bidChoice(ctx, kSpadeLetter);
        return true;
    }
    return false;
}

// Partner made our side's last bid and then doubled (the auction's third call is partner's).
bool partnerBidThenDoubled(const DoublesContext& ctx) {
    return sharedGlobal().auctionCharC == ctx.ourBid.letter;
}

// Step 115.3. Our passed hand after partner's one-level double: a higher four-card suit.
bool higherFourCardSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnerBidThenDoubled(ctx) || ctx.longSuit == 0 || ctx.theirBid.level != '1' ||
        ctx.longLetter == ctx.theirStrain || ctx.longLetter == ctx.theirBid.strain ||
        g.auctionCharC != partnerLetter() || g.callLevel >= '3' || !afterPartnersDouble(ctx) ||
        ctx.value < 6 || !isPassedHand()) {
        return false;
    }
    const char suit = findHigherFourCardSuit(ctx);
    if (suit == kNoStrain) return false;
    bidChoice(ctx, suit);
    return true;
}

// Step 115.5. Partner's suit doubled at the three level or higher: raise it from a passed hand
// with four cards, three to the jack, or three in a major when not playing Acol. True when
// the raise is bid.
bool raisePartnersSuitHigh(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char p = ctx.ourBid.strain;
    if (!partnerBidThenDoubled(ctx) || g.auctionCharC != partnerLetter() ||
        ctx.theirBid.level < '3' || ctx.ourCall.strain == kNotrumpLetter ||
        !afterPartnersDouble(ctx) || g.callLevel > '4' || !isStrainChar(p) || !isPassedHand()) {
        return false;
    }
    const std::int32_t n = lengthOf(p);
    if (n >= 4 || (n == 3 && cardOf(p, 2) >= kJack) ||
        (n == 3 && isMajorLetter(p) && !ourConvention("myACOLF"))) {
        raiseOurHighestSuitBid(p);
        doublesBidAt(ctx, '1', p);
        return true;
    }
    return false;
}

// Step 115.6. Their two-level bid over partner's double after our side's double, from a passed
// hand: pass with trumps for it, or five of the current strain with the queen or better top in
// theirs (not when they play Acol without Benjamin).
bool passTheirTwoLevelBid(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnerBidThenDoubled(ctx) || ctx.theirBid.level != '2' || !ourSideFlagF() ||
        isOurStrongTwoBid()) {
        return false;
    }
    const bool trumps = (enoughTricksInContractSuit() && lengthCoversCallLevel()) ||
                        (lengthInContractStrain() >= 5 && cardOf(ctx.theirBid.strain, 1) >= kQueen);
    return ctx.ourCall.strain != kNotrumpLetter && g.callLevel == '2' &&
           afterPartnersDouble(ctx) && isPassedHand() && trumps &&
           (!theirConvention("myACOLF") || theirConvention("myBenjF"));
}

// Step 115.7. Our passed hand with 12 after partner's one-level double, no double of ours
// before: notrump with a stopper on a balanced hand (3NT with 15 and a double guard), else
// their suit as a cue bid. True when the call is made.
bool strongPassedHandAfterPartnersDouble(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnerBidThenDoubled(ctx) || ctx.theirBid.level != '1' || ourSideFlagF() ||
        ctx.ourCall.strain == kNotrumpLetter || g.callLevel != '1' || !afterPartnersDouble(ctx) ||
        !isPassedHand() || g.bidderHcp < 12) {
        return false;
    }
    if (stopper() && isBalanced()) {
        doublesBidAt(ctx, ctx.value >= 15 && doubleGuard(true) ? '3' : '1', kNotrumpLetter);
        return true;
    }
    setOurSideFlagB();
    consultAlert();
    doublesBidAt(ctx, '1', ctx.theirBid.strain);
    return true;
}

// The top card of their suit is the queen or better.
bool topHonourInTheirSuit(const DoublesContext& ctx) {
    return cardOf(ctx.theirStrain, 1) >= kQueen;
}

// The penalty-pass frame of steps 115.8 and 115.9: partner's double of their unopposed
// two-level bid after partner's own bid, our passed hand with trumps for the level.
bool penaltyPassFrame(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return partnerBidThenDoubled(ctx) && ctx.theirBid.level == '2' &&
           ctx.theirCallA.letter == kUnset && ctx.ourCall.strain != kNotrumpLetter &&
           afterPartnersDouble(ctx) && g.callLevel == '2' && partnerBidLast(ctx) &&
           isPassedHand() && lengthCoversCallLevel() && topHonourInTheirSuit(ctx);
}

// Step 115.8. 9 or more, favourable vulnerability, after our side's double of a bid without a
// strain of ours: pass (over their clubs only with Benjamin, over diamonds only without).
bool penaltyPassFavourable(const DoublesContext& ctx) {
    if (ctx.value < 9 || ourSideVulnerable() || !theirSideVulnerable() ||
        isStrainChar(ctx.ourBid.strain) || theirConvention("myACOLF") || !ourSideFlagF() ||
        !penaltyPassFrame(ctx)) {
        return false;
    }
    const bool benjamin = theirConvention("myBenjF");
    if (ctx.theirBid.strain == kClubLetter) return benjamin;
    if (ctx.theirBid.strain == kDiamondLetter) return !benjamin;
    return true;
}

// Step 115.9. 9 or 10 high-card points, both sides vulnerable: pass.
bool penaltyPassBothVulnerable(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.bidderHcp >= 9 && g.bidderHcp <= 10 && ourSideVulnerable() &&
           theirSideVulnerable() && penaltyPassFrame(ctx);
}

// Step 115.10. The answer suit, a jump with 10 high-card points at the one level; a three-card
// major instead of a minor over their minor; a raise or three-card suit when nothing fits (the
// other major when at least as long, over their major rebid).
void answerSuitOverPartnersAuction(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool found = takeAnswerSuit(ctx);
    if (found && g.bidderHcp >= 10 && g.auctionCharB == kUnset && g.callLevel == '1') {
        g.newBidLevel = ctx.strain > g.callStrain ? '2' : '3';
        setJumpShift(ctx.strain);
    }
    if (found && partnerBidThenDoubled(ctx) && isMinorLetter(ctx.strain) &&
        isMinorLetter(ctx.theirBid.strain)) {
        if (lengthOf(kSpadeLetter) >= 3) {
            ctx.strain = kSpadeLetter;
        } else if (lengthOf(kHeartLetter) >= 3) {
            ctx.strain = kHeartLetter;
        }
    }
    if (!found || ctx.strain == ctx.theirStrain || ctx.strain == ctx.theirBid.strain ||
        !isChosen(ctx.strain)) {
        takeSupportStrain(ctx);
        const char b = ctx.theirBid.strain;
        if (isMinorLetter(ctx.strain) && partnerBidThenDoubled(ctx) && isMajorLetter(b) &&
            ctx.theirCallA.letter == kUnset && ctx.longLetter == b) {
            const char other = otherMajorOf(b);
            if (lengthOf(other) >= lengthOf(ctx.strain)) ctx.strain = other;
        }
    }
}

// Step 115. True when the call is made; otherwise step 102 follows.
bool partnersAuctionRhoPassing(DoublesContext& ctx) {
    sharedGlobal().newBidLevel = '1';
    if (strongOverPartnersAuction(ctx)) return true;
    // 115.1 Notrump with a stopper.
    if (notrumpOverPartnersAuction(ctx)) return true;
    // 115.2 Three cards in the major they did not bid.
    if (threeCardOtherMajor(ctx)) return true;
    // 115.3 A higher four-card suit.
    if (higherFourCardSuit(ctx)) return true;
    // 115.4 Our long suit.
    if (ctx.longSuit != 0 && ctx.longLetter != ctx.theirStrain &&
        ctx.longLetter != ctx.theirBid.strain) {
        bidChoice(ctx, ctx.longLetter);
        return true;
    }
    // 115.5 A raise of partner's suit.
    if (raisePartnersSuitHigh(ctx)) return true;
    // 115.6 Pass their two-level bid.
    if (passTheirTwoLevelBid(ctx)) {
        passAndMarkContinuation();
        return true;
    }
    // 115.7 A passed hand with 12.
    if (strongPassedHandAfterPartnersDouble(ctx)) return true;
    // 115.8 and 115.9 Penalty passes.
    if (penaltyPassFavourable(ctx) || penaltyPassBothVulnerable(ctx)) {
        passAndMarkContinuation();
        return true;
    }
    // 115.10 The answer suit.
    answerSuitOverPartnersAuction(ctx);
    return false;
}

// Steps 102 and 103. The decided choice is bid; 3NT with 12 on a 4-3-3-3 hand with a double
// guard after partner's bid; 13 and more, and 13 high-card points on a 4-3-3-3 hand, to the
// strong balanced rules; weak hands and the middle values by their own rules.
void answerByStrength(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Step 102.
    if (ctx.decided) {
        doublesBid(ctx, ctx.strain);
        return;
    }
    g.newBidLevel = '1';
    if (ctx.value >= 12) {
        if (is4333() && doubleGuard(true) && shortInTheirOtherMajor(ctx, 3, 4) &&
            partnerBidLast(ctx) && g.callLevel < '3') {
            doublesBidAt(ctx, '3', kNotrumpLetter);
            return;
        }
        if (ctx.value >= 13) {
            strongBalanced(ctx);
            return;
        }
    }
    // Step 103. 13 high-card points on a 4-3-3-3 hand after partner's bid.
    if (g.bidderHcp >= 13 && is4333() && partnerBidLast(ctx) && g.callLevel <= '2') {
        strongBalanced(ctx);
        return;
    }
    if (ctx.value < 6) {
        // Steps 104 to 108.
        weakHands(ctx);
        return;
    }
    // Step 109.
    middleValueChoice(ctx);
    // Step 110.
    if (afterMiddleChoice(ctx)) return;
    // Step 111.
    if (tenOrMoreOrUndecided(ctx)) return;
    // 111.4 The fallback.
    doublesFallback(ctx);
}

// ---- Values 6 to 9, and partner's auction with 10 or more (steps 160 to 169).

// Step 161. Notrump after partner's double of their bid over partner's suit: 8 on a 4-3-3-3
// hand, 9 on 5-3-3-2 or 4-4-3-2, with a stopper.
bool notrumpAfterPartnersDoubleOfTheirBid(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool shape = is4333() || (ctx.value >= 9 && isBalanced());
    return g.callLevel < '4' && isLevelChar(ctx.ourBid.level) && partnerBidLast(ctx) &&
           afterPartnersDouble(ctx) && ctx.value >= 8 && shape &&
           g.callBidder != partnerLetter() && stopper();
}

// Step 162. Below 7 with a short minor over their major or notrump bid twice: pass (not over
// their redouble when they play the modern take-out answers).
bool passShortMinorOverTheirRepeat(const DoublesContext& ctx) {
    const char b = ctx.theirBid.strain;
    if (ctx.value >= 7 || !isMinorLetter(ctx.longLetter) || ctx.longLength >= 6 ||
        b != ctx.theirCallA.strain ||
        (b != kHeartLetter && b != kSpadeLetter && b != kNotrumpLetter)) {
        return false;
    }
    return !(sharedGlobal().callBidder == kRedoubledMark &&
             theirConvention("myModernTkOutResponseF"));
}

// Step 164. Five of our long minor after partner's double above the two level, with 9 and our
// side's double.
bool fiveOfOurMinor(const DoublesContext& ctx) {
    const char s = ctx.longLetter;
    return ctx.longSuit != 0 && ctx.ourCall.level > '2' && s != ctx.theirCallA.strain &&
           afterPartnersDouble(ctx) && !isGameContract() && isMinorLetter(s) &&
           s != ctx.theirStrain && s != ctx.theirBid.strain && ctx.value >= 9 &&
           ourSideFlagF() && !isTheirStrongTwoBid() && theirHighestSuitBid() != kNoStrain;
}

// Step 165. Our long suit with 10 or more: a jump in a major, the cheapest bid in a minor.
bool longSuitWithTen(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    if (ctx.longSuit == 0 || ctx.value < 10 || s == ctx.theirCallA.strain ||
        s == ctx.theirStrain || s == ctx.theirBid.strain) {
        return false;
    }
    setJumpShift(s);
    char level = '1';
    if (isMajorLetter(s) && s > g.callStrain) level = levelAboveCall(1);
    if (isMajorLetter(s) && s < g.callStrain) level = levelAboveCall(2);
    doublesBidAt(ctx, level, s);
    return true;
}

// Step 166. Lebensohl 2NT with a six-card minor and fewer than 7 high-card points; four of a
// six-card major when their first call has no caller; a five-card suit other than clubs when it
// has no strain. True when the call is made.
bool longSuitBySixToNine(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    // 166.1 Lebensohl 2NT.
    if (ourConvention("myLebensohlF") && isMinorLetter(s) && ctx.longLength >= 6 &&
        g.bidderHcp < 7 && g.callLevel == '2' && ctx.theirBid.strain != kClubLetter &&
        ourSideFlagF()) {
        sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
        doublesBidAt(ctx, '2', kNotrumpLetter);
        return true;
    }
    // 166.2 Four of a six-card major.
    if (isMajorLetter(s) && ctx.longLength >= 6 && s != ctx.theirStrain && ctx.value >= 6 &&
        ctx.theirCallA.letter == kUnset) {
        doublesBidAt(ctx, '4', s);
        return true;
    }
    // 166.3 A five-card suit other than clubs.
    if ((isMajorLetter(s) || s == kDiamondLetter) && ctx.longLength >= 5 &&
        s != ctx.theirStrain && s != ctx.theirBid.strain && ctx.value >= 6 &&
        ctx.theirCallA.strain == kUnset) {
        doublesBidAt(ctx, '1', s);
        return true;
    }
    return false;
}

// Step 167. Four of the other major over their major after partner's double; notrump at the
// one level with a stopper. True when the call is made.
bool otherMajorOrNotrump(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char b = ctx.theirBid.strain;
    const bool noCallAStrain = ctx.theirCallA.strain == kUnset;
    // 167.1 The other major (over their hearts the long suit).
    if (ctx.value >= 6 && noCallAStrain &&
        ((b == kSpadeLetter && lengthOf(kHeartLetter) >= 4) ||
         (b == kHeartLetter && lengthOf(kSpadeLetter) >= 4)) &&
        afterPartnersDouble(ctx) && g.auctionCharC == partnerLetter()) {
        const char strain =
            b == kSpadeLetter && lengthOf(kHeartLetter) >= 4 ? kHeartLetter : ctx.longLetter;
        doublesBidAt(ctx, '1', strain);
        return true;
    }
    // 167.2 Notrump with a stopper.
    if ((noCallAStrain || g.bidderHcp >= 6) && g.callLevel == '1' &&
        g.callStrain != kNotrumpLetter && !holdsTheirMajorOrBothMajors() && stopper()) {
        doublesBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Step 168. The penalty double of their new suit: four of it to the jack second, no jump of
// theirs, not after their redouble, and not when partner's double of our own call stands.
bool penaltyDoubleOfTheirNewSuit(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    if (!isStrainChar(ctx.theirCallA.strain) || x == ctx.theirBid.strain ||
        eitherOpponentMadeJumpShift() || ctx.theirBid.strain == kNotrumpLetter ||
        lengthOf(x) < 4 || cardOf(x, 2) < kJack || g.callBidder == kRedoubledMark) {
        return false;
    }
    const CallChars& d = g.doubledContract;
    const char doubledBy = d[kCallLetter];
    const bool ourCallDoubled = g.callBidder == kDoubledMark && d[kCallLevel] == ctx.ourCall.level &&
                                d[kCallStrain] == ctx.ourCall.strain &&
                                doubledBy != partnerLetter() && doubledBy != g.actingLetter;
    return !ourCallDoubled;
}

// Steps 160 to 169. True when the call is made; otherwise step 101 follows.
bool sixToNine(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Step 160. A short long minor at the one level with a stopper: 1NT.
    if (g.callLevel == '1' && isMinorLetter(ctx.longLetter) && stopper() && ctx.longLength <= 4) {
        doublesBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Step 161. Notrump after partner's double of their bid.
    if (notrumpAfterPartnersDoubleOfTheirBid(ctx)) {
        doublesBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Step 162. A weak short minor over their repeated bid: pass.
    if (passShortMinorOverTheirRepeat(ctx)) {
        passAndMarkContinuation();
        return true;
    }
    // Step 163. Their minor bid twice, no four-card major: double with 8 and trumps, else pass.
    if (isMinorLetter(ctx.theirBid.strain) && ctx.theirBid.strain == ctx.theirCallA.strain &&
        lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4) {
        if (g.bidderHcp >= 8 && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            doublesDouble();
        } else {
            passAndMarkContinuation();
        }
        return true;
    }
    // Step 164. Five of our long minor.
    if (fiveOfOurMinor(ctx)) {
        doublesBidAt(ctx, '5', ctx.longLetter);
        return true;
    }
    // Step 165. Our long suit with 10 or more.
    if (longSuitWithTen(ctx)) return true;
    // Step 166. Long suits with 6 to 9.
    if (longSuitBySixToNine(ctx)) return true;
    // Step 167. The other major, or 1NT.
    if (otherMajorOrNotrump(ctx)) return true;
    // Step 168. The penalty double.
    if (penaltyDoubleOfTheirNewSuit(ctx)) {
        doublesDouble();
        return true;
    }
    // Step 169. Five of their suit with tricks: pass.
    if (isSuitLetter(ctx.theirStrain) && lengthOf(ctx.theirStrain) >= 5 &&
        enoughTricksInContractSuit()) {
        passAndMarkContinuation();
        return true;
    }
    return false;
}


// ---- Values 10 to 12 outside partner's auction (steps 131 and 132).

// The suit outside their two suits the hand holds four of (the higher-ranking first where two
// remain); '0' for any other pair of theirs, or when it is the strain of their first call. The
// suit last examined is left in curSuit.
char otherSuitOfTheirTwo(const DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    const char b = ctx.theirBid.strain;
    const auto pairIs = [x, b](char one, char two) {
        return (x == one && b == two) || (x == two && b == one);
    };
    char first = '0';
    char second = '0';
    if (pairIs(kSpadeLetter, kHeartLetter)) {
        first = kDiamondLetter;
        second = kClubLetter;
    } else if (pairIs(kSpadeLetter, kDiamondLetter)) {
        first = kHeartLetter;
        second = kClubLetter;
    } else if (pairIs(kSpadeLetter, kClubLetter)) {
        first = kHeartLetter;
        second = kDiamondLetter;
    } else if (pairIs(kHeartLetter, kClubLetter)) {
        first = kSpadeLetter;
        second = kDiamondLetter;
    } else if (pairIs(kHeartLetter, kDiamondLetter)) {
        first = kSpadeLetter;
        second = kClubLetter;
    } else {
        return '0';
    }
    char found = '0';
    g.curSuit = strainIndex(first);
    if (lengthOf(first) >= 4) {
        found = first;
    } else {
        g.curSuit = strainIndex(second);
        if (lengthOf(second) >= 4) found = second;
    }
    return found == ctx.theirCallA.strain ? '0' : found;
}

// Hearts with four, else spades with four, else diamonds, else clubs; a suit that is their
// last bid's or the strain of their first call is passed over when `skipTheirs` is set.
char fourCardSuitByRank(const DoublesContext& ctx, bool skipTheirs) {
    const auto free = [&ctx, skipTheirs](char suit) {
        return !skipTheirs || (suit != ctx.theirBid.strain && suit != ctx.theirCallA.strain);
    };
    if (lengthOf(kHeartLetter) >= 4 && free(kHeartLetter)) return kHeartLetter;
    if (lengthOf(kSpadeLetter) >= 4 && free(kSpadeLetter)) return kSpadeLetter;
    if (lengthOf(kDiamondLetter) >= 4 && free(kDiamondLetter)) return kDiamondLetter;
    return kClubLetter;
}

// Step 131.3. Our long minor, or notrump, with a stopper. True when the call is made.
bool longMinorOrNotrumpWithStopper(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    if (!isMinorLetter(s) || s == ctx.theirBid.strain || s == ctx.theirStrain || !stopper() ||
        !(g.callLevel < '3' || isBalanced())) {
        return false;
    }
    const bool keepMinor =
        shortSomewhere() || (theirHighestSuitBid() != kNoStrain && !doubleGuard(false));
    const char choice = keepMinor ? s : kNotrumpLetter;
    if (!doubleGuard(false) && g.callLevel == '3') {
        passAndMarkContinuation();
        return true;
    }
    if (g.bidderPoints < 10 && !holdsTheirMajorOrBothMajors() && stopper() && isBalanced()) {
        doublesBidAt(ctx, '1', choice);
        return true;
    }
    char level = g.callLevel < '3' && (choice != kNotrumpLetter || g.bidderHcp >= 10) ? '2' : '1';
    if (g.callLevel != '1' || g.callStrain == kNotrumpLetter) {
        doublesBidAt(ctx, level, choice);
        return true;
    }
    if (choice < g.callStrain) level = '3';
    setJumpShift(choice);
    doublesBidAt(ctx, level, choice);
    return true;
}

// Step 131.5. At the three level: 3NT with a double guard on a balanced hand; with no single
// long suit over their minor, a four-card suit (the top of an equal two-suiter, else an unbid
// suit, else the cheapest-ranked of hearts, spades, diamonds, clubs); else a pass with a stopper
// or without a double guard. True when the call is made.
bool threeLevelTenToTwelve(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (stopper() && doubleGuard(false) && isBalanced()) {
        doublesBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    const char b = ctx.theirBid.strain;
    const bool fourCardSuit = holdsFourCardMajor() ||
                              (b != kClubLetter && lengthOf(kClubLetter) >= 4) ||
                              (b != kDiamondLetter && lengthOf(kDiamondLetter) >= 4);
    if (isMinorLetter(b) && ctx.longSuit == 0 && fourCardSuit) {
        const char top = equalTwoSuiterTopSuit();
        char choice = kNoStrain;
        if (top != '0' && top != b) {
            choice = top;
        } else if (top == b) {
            choice = unbidSuitFiveOrGoodFourExcept();
        }
        // No unbid suit to name: the suit by rank rather than a bid with no strain.
        if (!isSuitLetter(choice)) choice = fourCardSuitByRank(ctx, false);
        char level = '1';
        if (ctx.value >= 11 && !isMinorLetter(choice)) {
            if (choice < g.callStrain) level = levelAboveCall(2);
            if (choice > g.callStrain) level = levelAboveCall(1);
        }
        if (ctx.value >= 11) setJumpShift(choice);
        doublesBidAt(ctx, level, choice);
        return true;
    }
    if (stopper() || !doubleGuard(false)) {
        passAndMarkContinuation();
        return true;
    }
    return false;
}

// Step 131.9. No single long suit, a four-card suit outside their last bid, their suit unbid or
// doubly guarded: 1NT with their two suits stopped and no equal two-suiter to show, else a
// four-card suit, with a jump when the values or the level allow. True when the call is made.
bool fourCardSuitTenToTwelve(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char b = ctx.theirBid.strain;
    bool fourOutside = false;
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (suit != b && lengthOf(suit) >= 4) fourOutside = true;
    }
    if (g.callLevel >= '4' || ctx.longSuit != 0 || !fourOutside ||
        !(theirHighestSuitBid() == kNoStrain || doubleGuard(true))) {
        return false;
    }
    const char top = equalTwoSuiterTopSuit();
    if ((top == '0' || top == b) && isStrainChar(ctx.theirCallA.strain) &&
        checkTheirTransferOrBrozel(true) && checkTheirTransferOrBrozel(false)) {
        // The notrump call is made and kept as our side's bid only.
        g.newBidLevel = '1';
        makeCall(kNotrumpLetter);
        recordContractAsSideBid();
        return true;
    }
    const char choice = top != '0' && top != b ? top : fourCardSuitByRank(ctx, true);
    const bool strong = g.bidderPoints >= 11 && majorOrNotrump(choice);
    char level = '1';
    if (choice < g.callStrain && (g.callLevel < '3' || strong)) {
        level = levelAboveCall(2);
    } else if (choice > g.callStrain && (g.callLevel <= '2' || strong)) {
        level = levelAboveCall(1);
    }
    if (level != '1') setJumpShift(choice);
    doublesBidAt(ctx, level, choice);
    return true;
}

// Step 131.10. Our long suit is theirs and poor or short: an unbid suit with a jump, else a
// four-card suit or a raise of partner's. True when the call is made.
bool longSuitIsTheirs(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    if (g.callLevel >= '4' || ctx.longSuit == 0 || ctx.theirStrain != s ||
        !(cardOf(s, 3) < kTen || ctx.longLength < 5)) {
        return false;
    }
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (unbid == kNoStrain) {
        Flag found = 0;
        char choice = chooseFourCardSuit(true, found);
        if (!found) {
            takeSupportStrain(ctx);
            choice = ctx.strain;
            found = ctx.decided;
        }
        if (!found || !isChosen(choice)) {
            // No suit to name: the seat passes rather than bid a blank strain.
            passAndMarkContinuation();
            return true;
        }
        // The cheapest bid of the suit.
        doublesBidAt(ctx, '1', choice);
        return true;
    }
    setJumpShift(unbid);
    doublesBidAt(ctx, unbid < g.callStrain ? '3' : '2', unbid);
    return true;
}

// The major to show: hearts when at least as long as spades, else spades.
char longerMajor() {
    return lengthOf(kHeartLetter) >= lengthOf(kSpadeLetter) ? kHeartLetter : kSpadeLetter;
}

// A singleton that is not a king, queen or jack.
bool plainSingleton() {
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        const Rank top = cardOf(suit, 1);
        if (lengthOf(suit) == 1 && top != kKing && top != kQueen && top != kJack) return true;
    }
    return false;
}

// Step 132. A long suit of ours with 10 to 12: their minor as a game-forcing cue bid with a
// double guard and a poor suit; else game in the long suit at the Advanced level (or with a
// plain singleton opposite a passed partner), else the suit with a jump unless the auction
// holds it to the cheapest bid.
void longSuitTenToTwelve(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    const char x = ctx.theirStrain;
    if (g.combinedPoints >= 14 && isMinorLetter(x) && doubleGuard(false) && ctx.longSuit != 0 &&
        cardOf(s, 1) <= kJack) {
        consultAlert();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        doublesBidAt(ctx, '1', x);
        return;
    }
    ctx.strain = s;
    const bool advanced = g.levelAdvanced != 0;
    const bool afterDouble = afterPartnersDouble(ctx);
    const bool goodFive = ctx.longLength >= 5 && cardOf(s, 2) >= kJack;
    // 132.1 A long minor with a void below the current strain.
    if (advanced && isMinorLetter(s) && ctx.longLength >= 7 && s < g.callStrain &&
        cardOf(s, 3) >= kJack && hasVoid() && afterDouble &&
        theirHighestSuitBid() == ctx.ourCall.strain && lengthOf(ctx.theirBid.strain) < 4 &&
        !isPassedHand()) {
        if (g.callLevel == '2') setJumpShift(s);
        doublesBidAt(ctx, '4', s);
        return;
    }
    // 132.2 A good major from a passed hand after partner's two-level double of our suit.
    if (advanced && isMajorLetter(s) && goodFive && !hasSingleton() && isPassedHand() &&
        ctx.ourCall.level == '2' && afterDouble && theirHighestSuitBid() == ctx.ourCall.strain &&
        !rhoIsPassedHand()) {
        doublesBidAt(ctx, '4', s);
        return;
    }
    // 132.3 A good major with a plain singleton over their minor, partner's one-level double.
    if (isMajorLetter(s) && goodFive && isMinorLetter(x) && g.combinedPoints >= 14 &&
        plainSingleton() && isPassedHand() && ctx.ourCall.level == '1' && afterDouble &&
        theirHighestSuitBid() == kNoStrain && rhoIsPassedHand()) {
        doublesBidAt(ctx, '4', s);
        return;
    }
    // 132.4 A six-card major with 12 over their major or notrump.
    if (advanced && (isMajorLetter(x) || x == kNotrumpLetter) && ctx.value >= 12 &&
        isMajorLetter(s) && ctx.longLength >= 6 && !hasSingleton() && afterDouble &&
        rhoIsPassedHand()) {
        doublesBidAt(ctx, '4', s);
        return;
    }
    // 132.5 A good major with 12 over their major, partner's two-level double.
    if (advanced && isMajorLetter(x) && isMajorLetter(s) && goodFive && ctx.value >= 12 &&
        ctx.ourCall.level == '2' && afterDouble && theirHighestSuitBid() == kNoStrain &&
        rhoIsPassedHand() && ourSideFlagF()) {
        doublesBidAt(ctx, '4', s);
        return;
    }
    // 132.6 The jump level.
    char level = levelAboveCall(1);
    if (s < g.callStrain && !(g.callLevel > '1' && !ourSideFlagF())) level = levelAboveCall(2);
    // 132.7 The cheapest bid instead.
    const bool cheapest =
        (isPassedHand() && partnerIsPassedHand()) || (s < g.callStrain && g.callLevel >= '3') ||
        (isMajorLetter(s) && g.callLevel > '3') ||
        (afterDouble && ctx.ourCall.level == '2' && s < ctx.ourCall.strain && !ourSideFlagF()) ||
        s < ctx.theirCallA.strain ||
        (afterDouble && ctx.ourCall.level == '1' && g.callLevel == '3' &&
         g.callBidder != partnerLetter() && ctx.ourCall.strain < s && !ourSideFlagF()) ||
        (s < g.callStrain && g.callLevel == '1' && g.callBidder != kDoubledMark && afterDouble &&
         level == levelAboveCall(2) && ourSavedCallA(kCallLetter) == g.actingLetter &&
         ourSavedCallA(kCallStrain) == s && g.bidderHcp < 10);
    if (cheapest) {
        doublesBidAt(ctx, '1', s);
        return;
    }
    setJumpShift(s);
    doublesBidAt(ctx, level, s);
}

// Step 131. 10 to 12 outside partner's auction: always a call.
void tenToTwelveOutsidePartnersAuction(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    const char b = ctx.theirBid.strain;
    // 131.1 Five of their suit with tricks: pass.
    if (isSuitLetter(x) && lengthOf(x) >= 5 && enoughTricksInContractSuit()) {
        passAndMarkContinuation();
        return;
    }
    // 131.2 Partner passed: the suit outside their two.
    if (partnerIsPassedHand()) {
        const char other = otherSuitOfTheirTwo(ctx);
        if (other != '0') {
            doublesBidAt(ctx, g.callLevel < '3' ? '2' : '1', other);
            return;
        }
    }
    // 131.3 Our long minor or notrump with a stopper.
    if (longMinorOrNotrumpWithStopper(ctx)) return;
    // 131.4 A long suit nobody else has bid: step 132.
    if (ctx.longSuit != 0 && ctx.longLetter != ctx.theirCallA.strain && ctx.longLetter != x &&
        ctx.longLetter != b && g.callLevel <= '4') {
        longSuitTenToTwelve(ctx);
        return;
    }
    // 131.5 At the three level.
    if (g.callLevel == '3' && threeLevelTenToTwelve(ctx)) return;
    // 131.6 A four-card major over their minor, at the three level.
    if (g.callLevel < '3' && isMinorLetter(b) &&
        ((lengthOf(kSpadeLetter) >= 4 && ctx.theirCallA.strain != kSpadeLetter) ||
         (lengthOf(kHeartLetter) >= 4 && ctx.theirCallA.strain != kHeartLetter))) {
        const char choice = lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter;
        if (g.callLevel == '1' || (g.callLevel == '2' && choice > g.callStrain)) {
            setJumpShift(choice);
        }
        doublesBidAt(ctx, '3', choice);
        return;
    }
    // 131.7 Our long suit is their minor: an unbid major or good suit.
    if (g.callLevel < '3' && ctx.longLetter == b && isMinorLetter(b)) {
        const char suit = unbidMajorOrGoodSuit();
        if (suit != kNoStrain) {
            doublesBidAt(ctx, '1', suit);
            return;
        }
    }
    // 131.8 Notrump with a stopper.
    if (g.callLevel < '3') {
        if (g.bidderHcp >= 11 && g.bidderHcp <= 12 && stopper()) {
            if (g.callLevel == '1' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
            doublesBidAt(ctx, '2', kNotrumpLetter);
            return;
        }
        if (g.callLevel == '1' && g.bidderHcp >= 6 && g.bidderHcp <= 10 && stopper() &&
            !shortSomewhere()) {
            doublesBidAt(ctx, '1', kNotrumpLetter);
            return;
        }
    }
    // 131.9 A four-card suit with no single long suit.
    if (fourCardSuitTenToTwelve(ctx)) return;
    // 131.10 Our long suit is theirs.
    if (longSuitIsTheirs(ctx)) return;
    // 131.11 Their minor at the five level over ours: a major, at the cheapest level.
    if (g.callLevel == '5' && ctx.theirBid.level == '5' && isMinorLetter(g.callStrain) &&
        isMinorLetter(b)) {
        doublesBidAt(ctx, '1', longerMajor());
        return;
    }
    // 131.12 A pass, unless 11 with a four-card major over their repeated minor up to the four
    // level: the major at the cheapest level.
    if (ctx.value < 11 || isMajorLetter(b) || b == kNotrumpLetter || b != ctx.theirCallA.strain ||
        ctx.theirCallA.level > '4' || !holdsFourCardMajor()) {
        passAndMarkContinuation();
        return;
    }
    doublesBidAt(ctx, '1', longerMajor());
}


// ---- Strong hands (steps 150 and 151).

// The cue bid of their strain, game forcing. No strain of theirs to cue: the seat passes
// rather than bid a blank strain.
void strongCueBid(DoublesContext& ctx) {
    if (!isChosen(ctx.theirStrain)) {
        passAndMarkContinuation();
        return;
    }
    consultAlert();
    setOurSideGameForcing(1);
    setOurSideFlagB();
    doublesBidAt(ctx, '1', ctx.theirStrain);
}

// Step 150. 15 or more with shortness and the other major (or both majors over their minor),
// or a six-card other major with a singleton or void of theirs and 16 (K-x or K-x-x of theirs
// and 19): the cue bid of their strain.
bool strongCueBidWithMajors(const DoublesContext& ctx) {
    const char b = ctx.theirBid.strain;
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    const std::int32_t s = lengthOf(kSpadeLetter);
    const std::int32_t h = lengthOf(kHeartLetter);
    // 150.1 15 with shortness.
    if (ctx.value >= 15 && shortSomewhere()) {
        const bool otherMajorOverMajor = ((b == kHeartLetter && s >= 4) ||
                                          (b == kSpadeLetter && h >= 4)) &&
                                         (unbid == kNoStrain || unbid == otherMajorOf(b));
        if (otherMajorOverMajor || (isMinorLetter(b) && s >= 4 && h >= 4)) return true;
    }
    // 150.2 A six-card other major.
    const bool sixOther = (b == kHeartLetter && s >= 6) || (b == kSpadeLetter && h >= 6);
    const bool unbidFits = unbid == kNoStrain || (isMajorLetter(b) && unbid == otherMajorOf(b));
    const char x = ctx.theirStrain;
    const bool shortInTheirs = isSuitLetter(x) && lengthOf(x) <= 1 && ctx.value >= 16;
    const bool kingSecond = isSuitLetter(x) && cardOf(x, 2) == kKing && lengthOf(x) < 4 &&
                            ctx.value >= 19;
    return sixOther && unbidFits && (shortInTheirs || kingSecond);
}

// Two or more singletons, or a void and a singleton, or two voids.
bool twoShortSuits() {
    return hasTwoVoids() || (hasVoid() && hasSingleton()) ||
           (hasSingleton() && secondSingletonSuit() != 0);
}

// Step 151. The top of an equal two-suiter in a major at game; six with a long suit, controls
// and shortness over partner's raised bid; a good major at game; a penalty pass with quick
// tricks at equal vulnerability; 3NT with a double guard. True when the call is made.
bool strongGameAndSlamBids(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char b = ctx.theirBid.strain;
    const char s = ctx.longLetter;
    // 151.1 An equal two-suiter headed by a major.
    const char top = equalTwoSuiterTopSuit();
    if ((top == kHeartLetter || top == kSpadeLetter) && top != b) {
        doublesBidAt(ctx, '4', top);
        return true;
    }
    // 151.2 Slam in the long suit over partner's raised bid.
    if (isStrainChar(ctx.theirCallA.strain) && theirHighBidUnmarked() && afterPartnersDouble(ctx) &&
        ctx.longSuit != 0 && s == b && g.combinedPoints >= 22 && ctx.longLength >= 8 &&
        cardOf(s, 2) == kKing && aceCount() >= 2 &&
        (suitWithLength(0) == ctx.theirStrain || suitWithLength(1) == ctx.theirStrain) &&
        twoShortSuits()) {
        doublesBidAt(ctx, '6', s);
        return true;
    }
    // 151.3 A good five-card major at game.
    if (g.callLevel < '5' && isMajorLetter(s) && ctx.longLength >= 5 &&
        (cardOf(s, 2) >= kJack || (cardOf(s, 1) >= kQueen && cardOf(s, 4) == kEight)) &&
        s != ctx.theirCallA.strain && s != b) {
        doublesBidAt(ctx, '4', s);
        return true;
    }
    // 151.4 Their one-level bid in our long suit, quick tricks, both sides vulnerable: pass.
    if (g.callLevel == '1' && ctx.theirStrain != kNotrumpLetter && g.auctionCharB == kUnset &&
        ctx.longSuit != 0 && s == b && enoughTricksInContractSuit() && lengthCoversCallLevel() &&
        g.bidderExtraPoints >= 3 && ourSideVulnerable() && theirSideVulnerable()) {
        passAndMarkContinuation();
        return true;
    }
    // 151.5 3NT with a double guard on a balanced hand.
    if (stopper() && ctx.theirStrain != kNotrumpLetter && doubleGuard(false) && isBalanced()) {
        doublesBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    return false;
}


// ---- The remaining strong rules (step 152).

// A bid at the cheapest level: the rules that name no level of their own.
void bidCheapest(DoublesContext& ctx, char strain) {
    doublesBidAt(ctx, '1', strain);
}

// Playing tricks in the long suit plus its length.
std::int32_t longSuitTricks(const DoublesContext& ctx) {
    return playingTricksLongSuit() + ctx.longLength;
}

// Step 152.2. A six-card suit nobody has bid below the three level: a jump; at the two level
// 3NT with a long minor and their major or notrump stopped, or the cheapest bid with partner's
// call or a poor suit. True when the call is made.
bool strongSixCardSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    const char b = ctx.theirBid.strain;
    if (ctx.longSuit == 0 || ctx.longLength < 6 || s == b || s == ctx.theirStrain ||
        g.callLevel >= '3') {
        return false;
    }
    if (g.callLevel == '1') {
        setJumpShift(s);
        doublesBidAt(ctx, s > g.callStrain ? '2' : '3', s);
        return true;
    }
    if (isMinorLetter(s) && ctx.longLength < 8 && majorOrNotrump(b) &&
        g.callBidder != partnerLetter() && ourSideFlagF() && !isTheirStrongTwoBid() && stopper() &&
        !hasVoid()) {
        setJumpShift(kNotrumpLetter);
        doublesBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    if (g.callBidder == partnerLetter() || (cardOf(s, 1) < kKing && cardOf(s, 2) < kTen) ||
        g.auctionCharB == partnerLetter()) {
        bidCheapest(ctx, s);
        return true;
    }
    setJumpShift(s);
    doublesBidAt(ctx, s < g.callStrain ? '4' : '3', s);
    return true;
}

// Step 152.7. Their first call without a strain: game or five with a long suit over partner's
// raised bid, five of our minor over their four-level minor, a penalty pass in our long suit
// over their one-level major or notrump, the long suit, else the cue bid.
void strongWithoutTheirFirstStrain(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    const bool hasLong = ctx.longSuit != 0;
    const bool noCallABidder = ctx.theirCallA.letter == kUnset;
    const bool raisedFrame = theirHighBidUnmarked() && noCallABidder && afterPartnersDouble(ctx);
    const bool theirThreeDiamonds = ctx.theirBid.level == '3' && ctx.theirBid.strain == kDiamondLetter;
    // 152.7 A long suit at five or at game.
    const bool levelFits = g.callLevel <= '4' || (g.callLevel == '5' && s > g.callStrain);
    const bool sevenGood = ctx.longLength >= 7 && cardOf(s, 2) >= kTen && cardOf(s, 1) >= kKing;
    const bool clubsOverDiamonds = s == kClubLetter && ctx.longLength >= 6 && theirThreeDiamonds &&
                                   g.combinedPoints >= 13 && lengthOf(kDiamondLetter) <= 2 &&
                                   cardOf(kClubLetter, 1) >= kKing;
    if (hasLong && raisedFrame && levelFits && (sevenGood || clubsOverDiamonds)) {
        if (isMinorLetter(s) && g.callLevel < '5') {
            doublesBidAt(ctx, '5', s);
        } else if (g.callLevel == '3') {
            doublesBidAt(ctx, '4', s);
        } else {
            doublesBidAt(ctx, g.newBidLevel, s);
        }
        return;
    }
    if (hasLong && raisedFrame && s == kClubLetter && ctx.longLength >= 6 && theirThreeDiamonds &&
        lengthOf(kDiamondLetter) < 3 && g.callLevel < '5' && cardOf(kClubLetter, 3) == kQueen) {
        doublesBidAt(ctx, '5', s);
        return;
    }
    // Five of our minor over their four-level minor after an overcall of theirs.
    const char overcaller = g.overcallMark;
    const bool theirOvercall = isSeatLetter(overcaller) && overcaller != g.actingLetter &&
                               overcaller != partnerLetter();
    const char ours = ctx.ourBid.strain;
    if (theirOvercall && noCallABidder && ctx.theirBid.level == '4' &&
        isMinorLetter(ctx.theirBid.strain) && hasLong && isMinorLetter(s) && ctx.longLength >= 6 &&
        longSuitTricks(ctx) >= 10 && isSuitLetter(ours)) {
        if (g.callLevel == '4' && ours > g.callStrain) setJumpShift(ours);
        doublesBidAt(ctx, ctx.longLength >= 7 && longSuitTricks(ctx) > 10 ? '5' : '1', ours);
        return;
    }
    // Our long suit is their one-level major or notrump, with trumps: pass.
    const char b = ctx.theirBid.strain;
    if (hasLong && s == b && ctx.longLength >= 6 && ctx.theirBid.level == '1' && majorOrNotrump(b) &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() &&
        lengthOf(otherMajorOf(b)) < 3) {
        passAndMarkContinuation();
        return;
    }
    if (ctx.theirStrain == kUnset) {
        bidCheapest(ctx, s);
        return;
    }
    strongCueBid(ctx);
}

// Step 152.9. The long suit, at five with a long minor and tricks.
void strongLongSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    const bool eightMinor = ctx.longLength >= 8 && isMinorLetter(s) && longSuitTricks(ctx) >= 12;
    const bool sixMinorWithFit = g.combinedPoints >= 17 && ourSideFlagF() && isMinorLetter(s) &&
                                 ctx.longLength >= 6 && cardOf(s, 2) == kKing &&
                                 !isOurStrongTwoBid() && longSuitTricks(ctx) >= 9;
    if (eightMinor || sixMinorWithFit) {
        if (g.callLevel == '3' && s < g.callStrain) setJumpShift(s);
        doublesBidAt(ctx, '5', s);
        return;
    }
    bidCheapest(ctx, s);
}

// Step 152.10. No single long suit: a four-card major over partner's raised bid, else a
// four-card suit, else a pass (a passed hand after their two calls) or the cue bid.
void strongNoLongSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const std::int32_t h = lengthOf(kHeartLetter);
    const std::int32_t sp = lengthOf(kSpadeLetter);
    if (theirHighBidUnmarked() && (isMinorLetter(a) || a == kUnset) && g.callLevel < '5' &&
        ctx.value >= 13 &&
        (ctx.theirBid.strain == a || ctx.theirCallA.letter == kUnset) && (sp >= 4 || h >= 4)) {
        char major = kSpadeLetter;
        if (h == 4) {
            major = kHeartLetter;
        } else if (h >= 5) {
            major = h >= sp ? kHeartLetter : kSpadeLetter;
        }
        bidCheapest(ctx, major);
        return;
    }
    Flag found = 0;
    const char suit = chooseFourCardSuit(true, found);
    if (found && isChosen(suit)) {
        bidCheapest(ctx, suit);
        return;
    }
    const char caller = g.callBidder;
    if (isPassedHand() && caller != partnerLetter() && caller != kDoubledMark &&
        caller != kRedoubledMark && ctx.theirBid.letter == ctx.theirCallA.letter) {
        passAndMarkContinuation();
        return;
    }
    strongCueBid(ctx);
}

// Step 152.11. No single long suit after partner's double of their repeated suit: the other
// major with 15 over their major, either major with 15 and no bid of theirs, else a pass.
void strongAfterTheirRepeatedSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char b = ctx.theirBid.strain;
    const std::int32_t h = lengthOf(kHeartLetter);
    const std::int32_t sp = lengthOf(kSpadeLetter);
    if (isMajorLetter(b) && g.callLevel <= '4' && ctx.value >= 15) {
        if (b == kHeartLetter && sp >= 4) {
            bidCheapest(ctx, kSpadeLetter);
        } else if (b == kSpadeLetter && h >= 4) {
            bidCheapest(ctx, kHeartLetter);
        } else {
            passAndMarkContinuation();
        }
        return;
    }
    if (b != kUnset || g.callLevel > '4' || ctx.value < 15 || (sp < 4 && h < 4)) {
        passAndMarkContinuation();
        return;
    }
    if (h != sp) {
        bidCheapest(ctx, h > sp ? kHeartLetter : kSpadeLetter);
        return;
    }
    AGlobal& work = sharedGlobal();
    work.curSuit = kSpades;
    const std::int32_t spadeHcp = suitHcp();
    work.curSuit = kHearts;
    const std::int32_t heartHcp = suitHcp();
    // Equal majors with the weaker spades: the hearts.
    bidCheapest(ctx, spadeHcp >= heartHcp ? kSpadeLetter : kHeartLetter);
}

// Step 152. The remaining strong rules: always a call.
void remainingStrongRules(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    const char b = ctx.theirBid.strain;
    const char a = ctx.theirCallA.strain;
    const char x = ctx.theirStrain;
    // 152.1 Three of the other major headed by the queen after partner's double of our minor.
    if (g.callLevel < '3' && ctx.ourBid.letter == g.actingLetter && isMinorLetter(s) &&
        ctx.longLength < 8 && cardOf(s, 1) <= kQueen && g.auctionCharB == partnerLetter() &&
        s != b && s != x) {
        if (b == kSpadeLetter && x != kSpadeLetter && lengthOf(kHeartLetter) >= 3 &&
            cardOf(kHeartLetter, 1) >= kQueen) {
            bidCheapest(ctx, kHeartLetter);
            return;
        }
        if (b == kHeartLetter && x != kHeartLetter && lengthOf(kSpadeLetter) >= 3 &&
            cardOf(kSpadeLetter, 1) >= kQueen) {
            bidCheapest(ctx, kSpadeLetter);
            return;
        }
    }
    // 152.2 A six-card suit with a jump.
    if (strongSixCardSuit(ctx)) return;
    // 152.3 Game in the other major over their first call in a major.
    if (g.levelAdvanced && g.callLevel < '4' && ctx.longLength >= 5 &&
        (cardOf(kSpadeLetter, 2) >= kJack || cardOf(kHeartLetter, 2) >= kJack)) {
        const bool spadesOverHearts = a == kHeartLetter && lengthOf(kSpadeLetter) >= 5;
        const bool heartsOverSpades = a == kSpadeLetter && lengthOf(kHeartLetter) >= 5;
        if (spadesOverHearts || heartsOverSpades) {
            if ((a == kHeartLetter && b == kSpadeLetter) || (a == kSpadeLetter && b == kHeartLetter)) {
                strongCueBid(ctx);
                return;
            }
            const char major = spadesOverHearts ? kSpadeLetter : kHeartLetter;
            raiseOurHighestSuitBid(major);
            doublesBidAt(ctx, '4', major);
            return;
        }
    }
    // 152.4 Their repeated major is our long suit: an unbid major (the cue bid with 13).
    if (g.callLevel < '5' && isMajorLetter(s) && ctx.longLength >= 5 && b == a && b == s) {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if ((unbid == kHeartLetter || unbid == kSpadeLetter) && unbid != b) {
            if (g.bidderHcp >= 13) {
                strongCueBid(ctx);
            } else {
                bidCheapest(ctx, unbid);
            }
            return;
        }
    }
    // 152.5 Both partners passed, no double of theirs: pass.
    if (isPassedHand() && partnerIsPassedHand() && g.callBidder != kDoubledMark) {
        passAndMarkContinuation();
        return;
    }
    // 152.6 Our long-suit letter is their last bid's after their first call in a suit: pass (not
    // with clubs without Acol; at five or higher a pass after our bid above two). With no single
    // long suit the letter is notrump, so their notrump is passed too.
    if (s == b && isStrainChar(a)) {
        if (!(s == kClubLetter && !ourConvention("myACOLF"))) {
            passAndMarkContinuation();
            return;
        }
        if (g.callLevel >= '5' && isLevelChar(ctx.ourBid.level) && ctx.ourBid.level > '2') {
            passAndMarkContinuation();
            return;
        }
    }
    // 152.7 Their first call without a strain.
    if (!isStrainChar(a)) {
        strongWithoutTheirFirstStrain(ctx);
        return;
    }
    // 152.8 Four of a major over their diamonds with our clubs after our side's double.
    sharedGlobal().newBidLevel = '1';
    if (ourSideFlagF() && b == kDiamondLetter && s == kClubLetter && ctx.longSuit != 0 &&
        holdsFourCardMajor()) {
        const char major = lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter;
        doublesBidAt(ctx, g.callLevel < '4' ? '4' : '1', major);
        return;
    }
    // 152.9 The long suit.
    if (ctx.longSuit != 0) {
        strongLongSuit(ctx);
        return;
    }
    // 152.10 and 152.11 No single long suit.
    if (g.auctionCharB != kUnset || b != a || ctx.theirCallA.level > '3' ||
        isStrainChar(ctx.ourBid.strain) || !afterPartnersDouble(ctx)) {
        strongNoLongSuit(ctx);
        return;
    }
    strongAfterTheirRepeatedSuit(ctx);
}

}  // namespace

void answerByValue(DoublesContext& ctx) {
    // Step 100. 6 or more: step 130. Outside partner's auction, 10 to 12 by steps 131 and
    // 132, 13 or more by the strong answers (step 150). Otherwise steps 160 to 169, then step
    // 101.
    if (ctx.value >= 6) {
        // 130 Outside partner's auction, 10 or more: step 131 below 13, else step 150; any
        // other hand goes on at step 160.
        if (ctx.value >= 10 && sharedGlobal().auctionCharC != partnerLetter()) {
            if (ctx.value < 13) {
                tenToTwelveOutsidePartnersAuction(ctx);
            } else {
                strongAnswers(ctx);
            }
            return;
        }
        if (sixToNine(ctx)) return;
        answerByValuePastEntry(ctx);
        return;
    }
    // 100.1 Long trumps of theirs: pass.
    if (longTrumpsOfTheirs(ctx)) {
        passAndMarkContinuation();
        return;
    }
    // 100.2 Lebensohl 2NT.
    if (lebensohlWithSixCardMinor(ctx)) {
        sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
        doublesBidAt(ctx, '2', kNotrumpLetter);
        return;
    }
    // 100.3 A long suit nobody else has bid.
    if (weakLongSuit(ctx)) return;
    answerByValuePastEntry(ctx);
}

void answerByValuePastEntry(DoublesContext& ctx) {
    // Step 101. A decided choice is bid.
    if (ctx.decided) {
        doublesBid(ctx, ctx.strain);
        return;
    }
    // Partner doubled after the right-hand opponent passed: step 115, then step 102.
    if (sharedGlobal().auctionCharC == partnerLetter() && rhoPassedSinceMyBid() &&
        partnersAuctionRhoPassing(ctx)) {
        return;
    }
    answerByStrength(ctx);
}

void strongAnswers(DoublesContext& ctx) {
    // Step 150. The cue bid with the majors.
    if (strongCueBidWithMajors(ctx)) {
        strongCueBid(ctx);
        return;
    }
    // Step 151. Game and slam bids, a penalty pass, 3NT.
    if (strongGameAndSlamBids(ctx)) return;
    // Step 152. The remaining strong rules.
    remainingStrongRules(ctx);
}
