// The contested continuation's rules once the right-hand opponent has passed since our side's
// bid (their suit held, notrump, a cue bid with both majors, two-suiters), and once the current
// call is already a game (a slam jump, penalty doubles, the last competitive bids).
#include <cstdint>

#include "engine/bidding/continuations/doubles_answer_terms.h"
#include "engine/bidding/continuations/doubles_context.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using doubles_answer::consultAlert;
using doubles_answer::doubleGuard;

// ---- Terms.

std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
bool advanced() {
    return sharedGlobal().levelAdvanced != 0;
}
// Partner's bid above the two level stands unopposed by a mark of theirs.
bool partnersRaisedBid() {
    return theirHighBidUnmarked();
}
// After partner's double of our suit bid (our last call doubled, not in notrump).
bool partnerDoubledOurSuit(const DoublesContext& ctx) {
    return ctx.ourCall.strain != kNotrumpLetter && ctx.ourCall.letter == kDoubledMark;
}
std::int32_t honourCount() {
    return aceCount() + kingCount() + queenCount();
}
// A stopper in their suit: A, K-x, Q-x-x or J-x-x-x.
bool stopper(bool brozel) {
    return checkTheirTransferOrBrozel(brozel);
}
// The major other than the one of their last bid: spades over hearts, else hearts.
char majorOverTheirs(const DoublesContext& ctx) {
    return ctx.theirBid.strain == kHeartLetter ? kSpadeLetter : kHeartLetter;
}

// ---- Right-hand opponent passed since our bid (steps 31 to 42).

// Step 31 (value below 13). Five cards of their major to the ten: the other major with a
// fit-seeking hand and their suit guarded twice; a pass with a weak hand or a void. The pass
// covers five cards of any suit of theirs.
bool lengthInTheirSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.value >= 13) return false;
    const char x = ctx.theirStrain;
    const bool fiveToTheTen = lengthOf(x) >= 5 && cardOf(x, 3) >= kTen;
    const bool weakOrVoid = g.bidderHcp < 6 || hasVoid();
    if (g.callLevel <= '2' && isMajorLetter(x) && fiveToTheTen) {
        const bool seekFit =
            (combined() >= 14 && lengthOf(ctx.otherMajor) >= 5) ||
            (g.callLevel == '1' && combined() >= 12 && unbidSuitFiveOrGoodFour() == ctx.otherMajor);
        if (seekFit && doubleGuard(true)) {
            doublesBidAt(ctx, '1', ctx.otherMajor);
            return true;
        }
        if (weakOrVoid) {
            passAndMarkContinuation();
            return true;
        }
        return false;
    }
    if (isSuitLetter(x) && fiveToTheTen && weakOrVoid) {
        passAndMarkContinuation();
        return true;
    }
    return false;
}

// Step 32. Over their three-level bid after partner's double of our suit: notrump with 9 high-
// card points, their suit stopped, no major to show, no long suit and no shortness; not with a
// poor hand (more than nine losers and fewer than three honours).
bool notrumpOverTheirThreeLevelBid(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool noMajor = (lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4) ||
                         (notFour333() == 0 && cardOf(ctx.longLetter, 1) < kJack);
    if (!partnersRaisedBid() || ctx.theirBid.level != '3' || !noMajor || g.callLevel != '3' ||
        !partnerDoubledOurSuit(ctx) || ctx.longLength >= 5 || hasVoid() || g.bidderHcp < 9 ||
        !stopper(true) || hasSingleton()) {
        return false;
    }
    if (ctx.losers > 18 && honourCount() < 3) return false;
    doublesBidAt(ctx, '1', kNotrumpLetter);
    return true;
}

// Step 33. A poor hand (more than eight and a half losers) under 10 points over their three-level
// bid: our long suit.
bool longSuitWithAPoorHand(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnersRaisedBid() || ctx.losers <= 17 || ctx.theirBid.level != '3' ||
        ctx.longSuit == 0 || g.bidderPoints >= 10 || ctx.longLetter == ctx.theirBid.strain) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.longLetter);
    return true;
}

// The bid of their strain, forcing to game, with our side's strong-bid mark. Without a strain
// of theirs noted, the minor of their last bid (a bid must name a strain).
void cueBidTheirSuit(DoublesContext& ctx) {
    const bool noted = namesStrain(ctx.theirStrain);
    const char strain = noted ? ctx.theirStrain : ctx.theirBid.strain;
    setOurSideFlagB();
    setOurSideGameForcing(1);
    consultAlert();
    doublesBidAt(ctx, '1', strain);
}

// Step 34. Both majors of four, at most seven and a half losers and 13 combined over their
// three-level minor after partner's double of our suit: the cue bid of step 38.
bool cueBidWithBothMajors(DoublesContext& ctx) {
    if (!partnersRaisedBid() || ctx.theirBid.level != '3' || !partnerDoubledOurSuit(ctx) ||
        !isMinorLetter(ctx.theirBid.strain) || ctx.losers > 15 || combined() < 13 ||
        lengthOf(kSpadeLetter) < 4 || lengthOf(kHeartLetter) < 4) {
        return false;
    }
    cueBidTheirSuit(ctx);
    return true;
}

// Step 35. Passes: over their four-level bid unless our hearts meet their spades with three
// spades and 10 of value; and with six or more of their suit headed by the king or ace.
bool passOverTheirFourLevelOrWithTheirSuit(const DoublesContext& ctx) {
    const char ours = ctx.ourCall.strain;
    if (partnersRaisedBid() && ctx.theirBid.level == '4' &&
        (ours != kNotrumpLetter || ctx.theirBid.strain != kSpadeLetter) &&
        ours != ctx.theirStrain &&
        (lengthOf(kSpadeLetter) < 3 || ctx.value < 10 || ours != kHeartLetter)) {
        passAndMarkContinuation();
        return true;
    }
    if (partnersRaisedBid() && partnerDoubledOurSuit(ctx) && ctx.longLetter == ctx.theirStrain &&
        ctx.longLength >= 6 && cardOf(ctx.longLetter, 1) >= kKing) {
        passAndMarkContinuation();
        return true;
    }
    return false;
}

// Step 36. A poor hand of 9 or 10 high-card points at the three level: a long major, or notrump
// with their suit stopped.
bool poorHandAtTheThreeLevel(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char longLetter = ctx.longLetter;
    const bool noLongMajor = isMinorLetter(longLetter) ||
                             (ctx.longSuit == 0 && lengthOf(kSpadeLetter) < 5 &&
                              lengthOf(kHeartLetter) < 5);
    if (g.callLevel != '3' || !partnersRaisedBid() || ctx.losers <= 17 ||
        ctx.theirBid.level != '3' || g.bidderHcp < 9 || g.bidderHcp > 10 ||
        ctx.ourCall.strain == kNotrumpLetter || longLetter == ctx.theirBid.strain ||
        !(isMajorLetter(longLetter) || (noLongMajor && stopper(true)))) {
        return false;
    }
    doublesBidAt(ctx, '1', isMajorLetter(longLetter) ? longLetter : kNotrumpLetter);
    return true;
}

// Step 37. A flat hand (4-3-3-3 or 4-4-3-2) with four of their suit guarded twice and 10 of
// value after partner's double: pass for penalties.
bool passWithFourOfTheirSuit(const DoublesContext& ctx) {
    const bool flat = notFour333() == 0 || notFour432() == 0;
    if (!partnersRaisedBid() || ctx.ourCall.letter != kDoubledMark || ctx.value < 10 ||
        holdsTheirMajorOrBothMajors() || lengthOf(ctx.theirStrain) < 4 || !doubleGuard(false) ||
        !flat) {
        return false;
    }
    passAndMarkContinuation();
    return true;
}

// Step 38. The cue bid of their three-level minor with 17 of value, at most seven and a half
// losers and both majors (four and three, or four and four) headed by the queen or better.
bool cueBidWithStrength(DoublesContext& ctx) {
    const std::int32_t s = lengthOf(kSpadeLetter);
    const std::int32_t h = lengthOf(kHeartLetter);
    const bool majors = s >= 3 && h >= 3 && (s >= 4 || h >= 4);
    if (!partnersRaisedBid() || ctx.value < 17 || ctx.theirBid.level != '3' ||
        !partnerDoubledOurSuit(ctx) || !isMinorLetter(ctx.theirBid.strain) || ctx.losers >= 16 ||
        !majors || cardOf(kSpadeLetter, 1) < kQueen || cardOf(kHeartLetter, 1) < kQueen) {
        return false;
    }
    cueBidTheirSuit(ctx);
    return true;
}

// Step 39. Notrump at the three level with 9 high-card points, no long suit, no void and their
// suit guarded twice.
bool notrumpWithADoubleGuard(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnersRaisedBid() || ctx.theirBid.level != '3' || ctx.ourCall.letter != kDoubledMark ||
        ctx.longLength >= 5 || g.callLevel != '3' || ctx.ourCall.strain == kNotrumpLetter ||
        hasVoid() || g.bidderHcp < 9 || !doubleGuard(false)) {
        return false;
    }
    doublesBidAt(ctx, '1', kNotrumpLetter);
    return true;
}

// Step 40. Over their four hearts after partner's double: a six-card suit of our own with the
// nine or better fourth.
bool sixCardSuitOverFourHearts(DoublesContext& ctx) {
    if (!partnersRaisedBid() || ctx.theirBid.level != '4' || ctx.theirBid.strain != kHeartLetter ||
        !partnerDoubledOurSuit(ctx) || ctx.longSuit == 0 || ctx.longLetter == kHeartLetter ||
        ctx.longLength < 6 || cardOf(ctx.longLetter, 4) < kNine) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.longLetter);
    return true;
}

// Step 41. Over their three-level major or notrump after partner's double: four cards in the
// other major with an unbalanced hand.
bool otherMajorUnbalanced(DoublesContext& ctx) {
    const char b = ctx.theirBid.strain;
    if (!partnersRaisedBid() || ctx.theirBid.level != '3' ||
        !(isMajorLetter(b) || b == kNotrumpLetter) || ctx.ourCall.letter != kDoubledMark ||
        lengthOf(ctx.otherMajor) < 4 || isBalanced()) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.otherMajor);
    return true;
}

// Step 42. An equal two-suiter: its higher suit; when that is their suit, another good suit
// instead, or notrump with their suit guarded, each with its jump. Without a suit to bid the
// rule does not apply.
bool equalTwoSuiter(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = equalTwoSuiterTopSuit();
    if (!isSuitLetter(top)) return false;
    const char x = ctx.theirStrain;
    const bool twoLevelOpening = ourSideFlagF() != 0;
    char choice = top;
    char level = '1';
    if (top == x) {
        choice = unbidSuitFiveOrGoodFourExcept();
        if (ctx.value >= 13 && x != kClubLetter && twoLevelOpening && doubleGuard(true) &&
            !hasVoid()) {
            // 1. Notrump with their suit guarded twice.
            choice = kNotrumpLetter;
            level = '3';
            if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        } else if (ourConvention("myLebensohlF") && x != kClubLetter && twoLevelOpening) {
            // 2. Lebensohl: the game jump with 11 of value at the two level.
            if (ctx.value >= 11 && g.callLevel == '2' && isSuitLetter(choice)) {
                level = '4';
                setJumpShift(choice);
            }
        } else {
            // 3. A minor over their major or notrump: notrump with their suit stopped.
            if ((isMajorLetter(x) || x == kNotrumpLetter) && isMinorLetter(choice) &&
                lengthOf(x) < 6 && g.bidderHcp >= 6 && stopper(true)) {
                choice = kNotrumpLetter;
            }
            // 4. The jump at the one level with 10 of value.
            if (ctx.value >= 10 && g.callLevel == '1' &&
                namesStrain(choice)) {
                level = '2';
                setJumpShift(choice);
            }
        }
    }
    if (!isSuitLetter(choice) && choice != kNotrumpLetter) return false;
    // The jump over their opening two in a suit below ours.
    if (g.bidderHcp >= 10 && g.callLevel == '2' && choice > g.callStrain &&
        ctx.theirBid.strain != kClubLetter && twoLevelOpening) {
        level = '3';
        setJumpShift(choice);
    }
    doublesBidAt(ctx, level, choice);
    return true;
}

bool rhoPassedRules(DoublesContext& ctx) {
    // Step 31. Length in their suit.
    if (lengthInTheirSuit(ctx)) return true;
    // Step 32. Notrump over their three-level bid.
    if (notrumpOverTheirThreeLevelBid(ctx)) return true;
    // Step 33. Our long suit with a poor hand.
    if (longSuitWithAPoorHand(ctx)) return true;
    // Step 34. The cue bid with both majors.
    if (cueBidWithBothMajors(ctx)) return true;
    // Step 35. Passes over their four-level bid or with their suit.
    if (passOverTheirFourLevelOrWithTheirSuit(ctx)) return true;
    // Step 36. A poor hand at the three level.
    if (poorHandAtTheThreeLevel(ctx)) return true;
    // Step 37. The penalty pass with four of their suit.
    if (passWithFourOfTheirSuit(ctx)) return true;
    // Step 38. The cue bid with strength.
    if (cueBidWithStrength(ctx)) return true;
    // Step 39. Notrump with a double guard.
    if (notrumpWithADoubleGuard(ctx)) return true;
    // Step 40. A six-card suit over their four hearts.
    if (sixCardSuitOverFourHearts(ctx)) return true;
    // Step 41. The other major with an unbalanced hand.
    if (otherMajorUnbalanced(ctx)) return true;
    // Step 42. An equal two-suiter.
    if (equalTwoSuiter(ctx)) return true;
    // Step 43. No rule of this group has called: the hand belongs to the answers by value, not
    // to the fallback; a major or a good five-card minor from their entry, any other hand past
    // the weak long-suit bids.
    const bool goodLongSuit = ctx.longLetter == kSpadeLetter || ctx.longLetter == kHeartLetter ||
                              (isMinorLetter(ctx.longLetter) && ctx.longLength >= 5 &&
                               cardOf(ctx.longLetter, 1) >= kJack);
    ctx.answerStep = goodLongSuit ? 100 : 101;
    return true;
}

// ---- The current call is a game (steps 44 to 49).

// Step 44. At the Advanced level: six of a seven-card suit headed by the ace and king or queen
// with a void in theirs, two aces and 20 of value; our six-card suit headed by the queen and ten
// over their minor at the three level or higher with at most a singleton in it.
bool slamJumpOrLongSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!advanced()) return false;
    const char longLetter = ctx.longLetter;
    // 44.1 A void needs a suit of theirs to be void in: over their notrump there is none.
    if (isSuitLetter(ctx.theirStrain) && lengthOf(ctx.theirStrain) == 0 &&
        longLetter != ctx.theirStrain && ctx.longLength >= 7 &&
        cardOf(longLetter, 1) == kAce && cardOf(longLetter, 2) >= kQueen && aceCount() >= 2 &&
        ctx.value >= 20) {
        doublesBidAt(ctx, '6', longLetter);
        return true;
    }
    const char b = ctx.theirBid.strain;
    if (ctx.theirBid.level >= '3' && (isMinorLetter(b) || b == kUnset) &&
        (g.callLevel <= '4' || (g.callLevel == '5' && longLetter > g.callStrain)) &&
        lengthOf(ctx.theirStrain) <= 1 && ctx.longLength >= 6 && cardOf(longLetter, 1) >= kQueen &&
        cardOf(longLetter, 2) >= kTen) {
        doublesBidAt(ctx, '1', longLetter);
        return true;
    }
    return false;
}

// Their game in a suit they bid twice, with a bidder of theirs.
bool theirGameInTheirOwnSuit(const DoublesContext& ctx) {
    return ctx.theirBid.letter != kUnset && ctx.theirBid.strain == ctx.theirCallA.strain;
}

// Step 45. Both sides vulnerable, a balanced hand with 9 of value: double their major game
// without five cards in the other major.
bool doubleWhenBothVulnerable(const DoublesContext& ctx) {
    const char x = ctx.theirStrain;
    const bool shortInOtherMajor = (x == kHeartLetter && lengthOf(kSpadeLetter) < 5) ||
                                   (x == kSpadeLetter && lengthOf(kHeartLetter) < 5);
    if (ctx.value < 9 || !theirGameInTheirOwnSuit(ctx) || !isBalanced() || !ourSideVulnerable() ||
        !theirSideVulnerable() || !shortInOtherMajor) {
        return false;
    }
    doublesDouble();
    return true;
}

// Step 46. At the Advanced level, their three-level bid after their four-level first call with
// 8 of value: the four-card major they have not bid.
bool fourCardMajorOverTheirPreempt(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!advanced() || ctx.theirBid.level != '3' || ctx.theirCallA.level != '4' || ctx.value < 8) {
        return false;
    }
    char choice = kUnset;
    if (ctx.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) choice = kSpadeLetter;
    if (ctx.theirStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) choice = kHeartLetter;
    if (choice == kUnset) return false;
    g.bidDecidedFlag = 1;
    doublesBidAt(ctx, '1', choice);
    return true;
}

// Step 47. Not vulnerable, 9 to 12 high-card points: double their spade game without five
// hearts.
bool doubleTheirSpadesNotVulnerable(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 9 || g.bidderHcp > 12 || !theirGameInTheirOwnSuit(ctx) ||
        ctx.theirBid.strain != kSpadeLetter || ourSideVulnerable() ||
        lengthOf(kHeartLetter) >= 5) {
        return false;
    }
    doublesDouble();
    return true;
}

// Step 48. At the Advanced level, four cards in the major they have not bid: bid it with 12 of
// value, or 10 with six spades, or 11 with five.
bool majorSupport(DoublesContext& ctx) {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (!advanced() || !otherMajorFourCards() ||
        !(ctx.value >= 12 || (ctx.value >= 10 && spades >= 6) || (ctx.value >= 11 && spades >= 5))) {
        return false;
    }
    doublesBidAt(ctx, '1', majorOverTheirs(ctx));
    return true;
}

// Step 49. The last game-level rules.
void lastGameRules(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char b = ctx.theirBid.strain;
    const char longLetter = ctx.longLetter;
    // 1. Over their clubs, or with no two-level opening of theirs: our six-card suit to the jack
    // over their suit bid twice at the three level by the same bidder; else a pass.
    if (b == kClubLetter || !ourSideFlagF()) {
        if (b == ctx.theirCallA.strain && ctx.theirBid.level == '3' && partnersRaisedBid() &&
            ctx.longLength >= 6 && cardOf(longLetter, 2) >= kJack && longLetter != b &&
            isGameContract() && longLetter > g.callStrain && g.callBidder == ctx.theirCallA.letter) {
            doublesBidAt(ctx, '1', longLetter);
            return;
        }
        passAndMarkContinuation();
        return;
    }
    // 2. At the Advanced level, the other major with four cards (13 over hearts, else 16) or
    // three (16 over hearts, else 19).
    const bool overHearts = b == kHeartLetter;
    if (advanced() && ((otherMajorFourCards() && ctx.value >= (overHearts ? 13 : 16)) ||
                       (hasThreeCardOtherMajor() && ctx.value >= (overHearts ? 16 : 19)))) {
        doublesBidAt(ctx, '1', majorOverTheirs(ctx));
        return;
    }
    // 3. At the Advanced level, our five-card suit with 17 of value.
    if (longLetter != b && advanced() && ctx.value >= 17 && ctx.longLength >= 5 &&
        longLetter != ctx.theirCallA.strain) {
        doublesBidAt(ctx, '1', longLetter);
        return;
    }
    // 4. Over their minor bid twice, with 10 of value: a five-card major to the jack, at the
    // level the last bid rule left.
    if (ctx.value >= 10 && b == ctx.theirCallA.strain && isMinorLetter(b) && isGameContract()) {
        char major = kUnset;
        if (lengthOf(kSpadeLetter) >= 5 && cardOf(kSpadeLetter, 2) >= kJack) {
            major = kSpadeLetter;
        } else if (lengthOf(kHeartLetter) >= 5 && cardOf(kHeartLetter, 2) >= kJack) {
            major = kHeartLetter;
        }
        if (major != kUnset) {
            ctx.strain = major;
            ctx.decided = 1;
            doublesBid(ctx, major);
            return;
        }
    }
    // 5. Double with 10 of value, else pass.
    if (ctx.value >= 10) {
        doublesDouble();
        return;
    }
    passAndMarkContinuation();
}

bool gameReachedRules(DoublesContext& ctx) {
    // Step 44. Game reached; below game the last rules of the main path follow.
    if (!isGameContract()) return remainingRules(ctx);
    if (slamJumpOrLongSuit(ctx)) return true;
    // Step 45. The penalty double when both sides are vulnerable.
    if (doubleWhenBothVulnerable(ctx)) return true;
    // Step 46. The four-card major over their pre-empt.
    if (fourCardMajorOverTheirPreempt(ctx)) return true;
    // Step 47. The penalty double of their spades, not vulnerable.
    if (doubleTheirSpadesNotVulnerable(ctx)) return true;
    // Step 48. Major support.
    if (majorSupport(ctx)) return true;
    // Step 49. The last game-level rules.
    lastGameRules(ctx);
    return true;
}

}  // namespace

bool rhoPassedAndGameRules(DoublesContext& ctx) {
    // Step 30. The right-hand opponent passed since our bid; otherwise the game-level rules.
    if (rhoPassedSinceMyBid()) return rhoPassedRules(ctx);
    return gameReachedRules(ctx);
}
