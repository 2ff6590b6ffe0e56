// The contested continuation's answers by value for the middle values: 6 to 12 (steps 109 to
// 111), strong balanced hands (step 112), partner's auction with the right-hand opponent passing
// (step 115), and 6 to 9 with partner's auction at 10 or more (steps 160 to 169).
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
}  // namespace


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
namespace {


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
}  // namespace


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

}  // namespace doubles_answer
