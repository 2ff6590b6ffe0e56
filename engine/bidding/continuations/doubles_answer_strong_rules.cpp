// The contested continuation's answers by value for ten points or more: 10 to 12 outside
// partner's auction (steps 131 and 132) and the strong answers (steps 150 to 152).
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
}  // namespace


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
namespace {


// Two or more singletons, or a void and a singleton, or two voids.
bool twoShortSuits() {
    return hasTwoVoids() || (hasVoid() && hasSingleton()) ||
           (hasSingleton() && secondSingletonSuit() != 0);
}
}  // namespace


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
namespace {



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
            // Above the three level the rule names no level: the level held, which the call
            // lifts to the cheapest legal bid of the suit.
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
        // Without the seventh card and the tricks the rule names no level: the cheapest bid.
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
}  // namespace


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

}  // namespace doubles_answer

using namespace doubles_answer;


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
