// The first rules of the fifth call's fallback rules (rules 1 to 31): our side's takeout-mark
// group after a strong opening, the first general rules, the rules of an auction that is not
// game forcing, the rules of every auction, and those tried while the strong-bid mark is clear.
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The k-th card of the current suit (curSuit), 0 when the hand holds fewer.
Rank currentCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

// Cards held in our last call's strain: at most one, or two with that strain a minor.
bool shortInLastCallStrain(const FifthCallFallbackContext& ctx) {
    return ctx.lastCallLength <= 1 || (ctx.lastCallLength == 2 && ctx.lastCallStrain < kHeartLetter);
}

// Our last call repeats saved call A's strain, which differs from our last bid's, and saved
// call D's strain differs from our last bid's: partner rebid the first suit after our new suit.
bool partnerRebidFirstSuit(const FifthCallFallbackContext& ctx) {
    return ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallStrain != ctx.lastBidStrain &&
           ctx.savedDStrain != ctx.lastBidStrain;
}

// Support for our last call's suit: four cards, or three headed by the jack or better.
bool supportForLastCallSuit(const FifthCallFallbackContext& ctx) {
    return ctx.lastCallLength >= 4 || (ctx.lastCallLength == 3 && currentCard(1) >= kJack);
}

// Rules 1 to 7: our side's takeout mark, entered after a 2NT start, or after a step over our
// own two-level bid with the Herbert negative. Once entered it always makes the call.
bool takeoutMarkGroup(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourStrongOpeningMark()) return false;
    if (!ctx.savedAIs('2', kNotrumpLetter) && !(ourConvention("myHerbF") && isStepAboveOurTwoBid())) {
        return false;
    }
    // 1. Partner went back to our suit at game: pass.
    if (ctx.lastCallStrain == ctx.lastBidStrain && isGameContract()) {
        ctx.passAndMark();
        return true;
    }
    // 2. A six-card major: game in our suit.
    if (ctx.longSuitIsMajor() && ctx.longLength >= 6) {
        ctx.bid('4', ctx.lastBidStrain);
        return true;
    }
    // 3. Slam values with support and a singleton: agree partner's suit and ask for aces.
    if (ourConvention("myACOLF") && g.combinedPoints >= 25 && aceCount() >= 3 && hasSingleton() &&
        supportForLastCallSuit(ctx) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAcesOwnFlag();
        return true;
    }
    // 4. Support for partner's suit: game in it.
    if (supportForLastCallSuit(ctx)) {
        ctx.raiseAndBid(ctx.lastCallStrain < 'e' ? '5' : '4', ctx.lastCallStrain);
        return true;
    }
    // 5. Partner rebid the first suit we are short in: notrump.
    if (g.callLevel <= '3' && ctx.savedAStrain != kNotrumpLetter &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallLength <= 1 && ctx.longLength <= 5 &&
        !hasVoid()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return true;
    }
    // 6. A tolerance for partner's major after the step reply, with game values: raise it.
    if (g.callLevel == '3' && ctx.lastCallStrain >= kHeartLetter && ctx.highSuit == kNoStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain == ctx.lastCallStrain &&
        g.combinedPoints >= 23 &&
        (ctx.lastCallLength >= 2 || (ctx.lastCallLength == 1 && currentCard(1) >= kQueen)) &&
        ctx.longLength <= 5 && !hasVoid() && ourConvention("myHerbF") && isNextStepPair()) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        return true;
    }
    // 7. Otherwise: pass.
    ctx.passAndMark();
    return true;
}

// Rules 8 to 10: the first general rules.
void firstGeneralRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 8. A strong hand after partner's 2NT: three-card support for our first suit.
    if (g.levelAdvanced && g.bidderPoints >= 19 && g.userCallMeaningA &&
        ctx.lastCallIs('2', kNotrumpLetter) && ctx.highSuit == kNoStrain && ctx.longLength <= 6 &&
        ctx.savedALength == 3) {
        ctx.raiseAndBid('1', ctx.savedAStrain);
        return;
    }
    // 9. Partner's jump in a major after our minor and notrump, short in it with 13: notrump.
    if (g.levelAdvanced && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedDStrain == kNotrumpLetter && isMajorLetter(ctx.savedAStrain) &&
        ctx.lastBidStrain <= kDiamondLetter && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallLevel == '3' && ourSideMadeJumpBid() && ctx.lastCallLength <= 2 &&
        g.bidderHcp >= 13) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 10. Partner's notrump above the four level over our notrump with Gerber: pass.
    if (ourConvention("myGerberF") && ctx.lastCallLevel > '4' &&
        ctx.lastBidStrain == kNotrumpLetter && ctx.lastCallStrain == kNotrumpLetter) {
        ctx.passAndMark();
    }
}

// Rules 11 to 15: tried while the auction is not game forcing.
void notGameForcingRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 11. A strong hand over partner's quiet notrump: a new suit outside our bids and shortness.
    if (g.userCallMeaningA && ctx.theirBidStrain == kUnset && g.callLevel < '3' &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && ctx.highSuit == kNoStrain &&
        g.combinedPoints >= 22 && aceCount() >= 3 && (hasVoid() || !singletonHonourNotAce())) {
        if (const char suit = firstSuitNotBidNorShort(); suit != kNoStrain) {
            ctx.bidCheapest(suit);
            return;
        }
    }
    // 12. A five-four minimum short in partner's rebid suit, the unbid suit open: pass.
    if (g.userCallMeaningA && ctx.savedALevel == '1' &&
        g.bidderHcp <= (ourConvention("myACOLF") ? 17 : 18) && g.callLevel == '2' &&
        ctx.theirBidLetter == kUnset && isFiveFour() && ctx.lastCallLength <= 1 &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.savedAStrain == ctx.lastCallStrain &&
        ctx.highSuit == kNoStrain && !firstUnbidSuitStopped()) {
        ctx.passAndMark();
        return;
    }
    // 13. A minimum short in partner's rebid suit, the unbid suit stopped: pass.
    if (g.callLevel == '2' && ctx.savedALevel == '1' && !g.userCallMeaningA &&
        ctx.theirBidStrain == kUnset && firstUnbidSuitStopped() && ctx.lastCallLength <= 1 &&
        ctx.highSuit == kNoStrain && partnerRebidFirstSuit(ctx) && g.bidderHcp <= 14 &&
        ctx.longLength <= 5 && !hasVoid()) {
        ctx.passAndMark();
        return;
    }
    // 14. The same after a strong meaning, with a singleton honour and at most 16: pass.
    if (g.callLevel == '2' && ctx.savedALevel == '1' && g.userCallMeaningA &&
        ctx.theirBidStrain == kUnset && firstUnbidSuitStopped() && ctx.lastCallLength == 1 &&
        ctx.highSuit == kNoStrain && partnerRebidFirstSuit(ctx) && g.bidderHcp <= 16 &&
        !hasVoid() && singletonHonourNotAce()) {
        ctx.passAndMark();
        return;
    }
    // 15. Short in partner's rebid suit with 16 points and the unbid suit stopped: notrump;
    // 3NT after a one-level start with the values for game.
    if (g.callLevel < '3' && ctx.theirBidStrain == kUnset && firstUnbidSuitStopped() &&
        ctx.lastCallLength <= 1 && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.highSuit == kNoStrain && ctx.savedAStrain == ctx.lastCallStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && g.bidderPoints >= 16 && ctx.longLength <= 5 &&
        !hasVoid()) {
        const bool game = ctx.savedALevel == '1' &&
                          ((!g.userCallMeaningA && g.bidderHcp >= 16) ||
                           (g.userCallMeaningA && g.bidderHcp >= 19 && currentCard(2) == kNoCard));
        if (game) {
            setJumpShift(kNotrumpLetter);
            ctx.bid('3', kNotrumpLetter);
        } else {
            ctx.bidCheapest(kNotrumpLetter);
        }
    }
}

// Rules 16 to 22: tried in every auction, game forcing or not.
void everyAuctionRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 16. Two-over-one, 19 points, short in partner's minor: the fourth suit, forcing.
    if (g.callLevel < '4' && ctx.twoOverOne && g.bidderPoints >= 19 &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallLength <= 1 && ctx.lastBidStrain != ctx.savedDStrain &&
        unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain) {
        // Without a jump shift the second look finds the same suit; with one the first has
        // already failed.
        ctx.bidAtHeldLevel(unbidFourthSuit(false));
        setOurSideFlagB();
        g.auctionCharD = g.actingLetter;
        g.callAlertFlags[kAlertFourthSuitForcing] = 1;
        return;
    }
    // 17. Two-over-one, 18 or 19 HCP, partner's minor again at the three level: 4NT when game
    // forcing after partner's 2NT with the unbid suit stopped.
    if (g.callLevel == '3' && ctx.twoOverOne && g.bidderHcp >= 18 && g.bidderHcp <= 19 &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallStrain <= kDiamondLetter) {
        const bool stopped = firstUnbidSuitStopped();
        if (!ctx.notGameForcing() && stopped && ctx.lastCallLength <= 2 &&
            ctx.savedDIs('2', kNotrumpLetter)) {
            ctx.bid('4', kNotrumpLetter);
            setOurJumpBid();
            return;
        }
    }
    // 18. Two-over-one with 16 points, the unbid suit stopped: notrump.
    if (g.callLevel < '4' && ctx.twoOverOne && g.bidderPoints >= 16 &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallStrain <= kDiamondLetter &&
        firstUnbidSuitStopped() && ctx.lastCallLength <= 2) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 19. A balanced hand short in partner's jump-rebid minor, the unbid suit stopped: notrump.
    const bool jumpRebidMinorShort =
        g.callLevel < '4' && ctx.lastCallStrain <= kDiamondLetter && ctx.lastCallLength <= 1 &&
        ctx.savedALevel > '1' && ctx.lastCallStrain == ctx.savedAStrain && ourSideMadeJumpBid() &&
        ctx.highSuit == kNoStrain && isBalanced() && firstUnbidSuitStopped();
    if (jumpRebidMinorShort ||
        (g.callLevel == '3' && ctx.theirStrain == kUnset && g.bidderHcp >= 14 &&
         ctx.lastCallStrain <= kDiamondLetter && ctx.lastCallLength <= 2 && ourSideMadeJumpBid() &&
         ctx.highSuit == kNoStrain && ctx.lastCallStrain == ctx.savedAStrain &&
         ctx.savedALevel == '1' && isBalanced() && firstUnbidSuitStopped())) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 20. The same over their interference, with their suit stopped: notrump.
    if (g.callLevel == '3' && ctx.theirStrain != kUnset && g.bidderHcp >= 14 &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.lastCallLength <= 3 && ourSideMadeJumpBid() &&
        ctx.highSuit == kNoStrain && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.savedALevel == '1' && isBalanced() && firstUnbidSuitStopped() &&
        checkTheirTransferOrBrozel(true) && theirSavedCallA(kCallLetter) == kUnset) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 21. A balanced minimum after partner's jump rebid of the minor: pass.
    if (g.callLevel < '4' && g.bidderHcp <= 14 && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallLength <= 3 && ourSideMadeJumpBid() && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.savedALevel == '1' && isBalanced()) {
        ctx.passAndMark();
        return;
    }
    // 22. Balanced with 15 points, short in partner's rebid suit, a stopper: notrump.
    if (shortInLastCallStrain(ctx) && !isGameContract() &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.highSuit == kNoStrain &&
        ctx.savedAStrain == ctx.lastCallStrain && g.callLevel < '4' &&
        ctx.savedDStrain != ctx.lastBidStrain && g.bidderPoints >= 15 && isBalanced() &&
        (checkTheirTransferOrBrozel(false) || firstUnbidSuitStopped())) {
        ctx.bidCheapest(kNotrumpLetter);
    }
}

// Rules 23 to 31: tried while our side's strong-bid mark is clear (rule 31 also at game in a
// game-forcing auction).
void strongBidMarkClearRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.strongBidMark) {
        // 23. Partner's jump rebid with a top honour, a singleton and the aces: ask for aces.
        if (g.callLevel == '3' && ctx.notGameForcing() && ctx.lastCallLength >= 1 &&
            currentCard(1) >= kQueen && ctx.savedDLevel == '1' &&
            ctx.lastBidStrain != ctx.lastCallStrain && ctx.savedAStrain == ctx.lastCallStrain &&
            ctx.highSuit == kNoStrain && g.combinedPoints >= 22 && ctx.longLength <= 5 &&
            ourSideMadeJumpBid() && hasSingleton() &&
            (aceCount() >= 2 || (g.curSuit != kClubs && aceCount() == 1 &&
                                 (currentCard(1) == kKing || currentCard(2) == kKing))) &&
            !slamAskUnsafe()) {
            raiseOurHighestSuitBid(ctx.savedAStrain);
            ctx.askForAcesOwnFlag();
            return;
        }
        // 24. Short in partner's jump-rebid suit with 15 points: notrump.
        if (g.callLevel < '4' && !currentCallIs('3', kNotrumpLetter) && ctx.notGameForcing() &&
            ctx.lastCallLength <= 1 && ctx.lastBidStrain != ctx.lastCallStrain &&
            ctx.savedAStrain == ctx.lastCallStrain && ctx.highSuit == kNoStrain &&
            g.bidderPoints >= 15 && ctx.longLength <= 5 && ourSideMadeJumpBid()) {
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
        // 25. Short in partner's rebid suit over their interference, their suit held:
        // notrump; over their doubled strong notrump the call stands as decided.
        if (ctx.notGameForcing() && g.callLevel < '4' && shortInLastCallStrain(ctx) &&
            ctx.theirStrain != kUnset && ctx.highSuit == kNoStrain && partnerRebidFirstSuit(ctx) &&
            g.bidderPoints >= 15 && notFive422() == 0 && checkTheirJacobyTransfer(false)) {
            ctx.bidCheapest(kNotrumpLetter);
            if (ctx.theirBidStrain == kNotrumpLetter && g.bidderHcp >= 15 &&
                ctx.lastBidLetter == kDoubledMark && theirConvention("myT12_14")) {
                ctx.decided = 1;
            }
            return;
        }
        // 26. A doubleton honour in partner's rebid suit over their interference: raise it.
        if (ctx.notGameForcing() && !isGameContract() && ctx.lastCallLength == 2 &&
            currentCard(1) >= kQueen && ctx.highSuit == kNoStrain && partnerRebidFirstSuit(ctx) &&
            g.combinedPoints >= 15 && ctx.theirStrain != kUnset && ourSideMadeJumpBid()) {
            const std::int32_t inTheirSuit = lengthOfSuit(theirLastBidStrainIndex());
            if (inTheirSuit <= 1 || (inTheirSuit >= 4 && theirHighestSuitBid() != kNoStrain &&
                                     checkTheirTransferOrBrozel(true))) {
                ctx.raiseAndBid('1', ctx.lastCallStrain);
                return;
            }
        }
        // 27. A balanced 16 without shortness after partner's two-level rebid: notrump.
        if (ctx.lastCallLevel == '2' && g.callLevel == '2' && shortInLastCallStrain(ctx) &&
            ctx.highSuit == kNoStrain && partnerRebidFirstSuit(ctx) && g.bidderHcp >= 16 &&
            ctx.longLength <= 5 && ctx.theirStrain == kUnset && !hasVoid() && !hasSingleton() &&
            firstUnbidSuitStopped()) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
        // 28. Two equal suits after clubs and spades, a minimum without the forcing 1NT:
        // spades.
        if (g.levelAdvanced && ctx.notGameForcing() && shortInLastCallStrain(ctx) &&
            ctx.lastBidStrain == kClubLetter && ctx.lastBidStrain != ctx.lastCallStrain &&
            ctx.savedAStrain == ctx.lastCallStrain && ctx.savedDStrain == kSpadeLetter &&
            ctx.highSuit == kNoStrain && g.bidderHcp <= 15 && g.callLevel < '3' &&
            equalTwoSuiterTopSuit() != '0' && !ourConvention("myForcing1NTF")) {
            ctx.bidAtHeldLevel(kSpadeLetter);
            return;
        }
        // 29. Partner's minor rebid, 15 points, an unbid suit stopped with Q second: notrump.
        // Over his four-level rebid the notrump would be 4NT, beyond game, which partner reads
        // as an ace ask and passes (1c 1d 1h 4d): game in his long minor instead.
        if (ctx.notGameForcing() && ctx.lastCallLength <= 2 && ctx.lastCallStrain < kHeartLetter &&
            ctx.theirStrain == kUnset && ctx.savedAStrain == ctx.lastCallStrain &&
            ctx.savedDStrain != ctx.lastBidStrain && ctx.highSuit == kNoStrain &&
            g.bidderPoints >= 15 && ctx.longLength <= 5) {
            const char stopped = firstUnbidSuitWithStopper();
            if (stopped != '0' && cardOf(stopped, 2) >= kQueen &&
                !FifthCallFallbackContext::fourNotrumpException()) {
                if (g.callLevel == '4' && g.callStrain == ctx.lastCallStrain &&
                    FifthCallFallbackContext::partnersCurrentBid()) {
                    ctx.raiseAndBid('5', ctx.lastCallStrain);
                    return;
                }
                ctx.bidAtHeldLevel(kNotrumpLetter);
                return;
            }
        }
        // 30. After our jump shift and partner's three-level suit, 16 HCP: notrump.
        if (ctx.notGameForcing() && g.callLevel == '3' && g.callStrain < kNotrumpLetter &&
            ctx.lastCallLength <= 2 && ctx.jumpShift && ctx.lastBidStrain < kHeartLetter &&
            ctx.theirStrain == kUnset && ctx.savedAStrain == ctx.lastCallStrain &&
            ctx.savedDStrain != ctx.lastBidStrain && ctx.highSuit == kNoStrain &&
            g.bidderHcp >= 16 && ctx.longLength <= 5 && ctx.longSuit != 0 &&
            firstUnbidSuitWithStopper() != '0' && !FifthCallFallbackContext::fourNotrumpException() &&
            !hasVoid()) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
    }
    // 31. Short in partner's rebid suit with at most 18 points: pass, unless a two-over-one
    // jump auction with a king-headed doubleton goes on to the strong-bid rules.
    const bool tried = (ctx.notGameForcing() && !ctx.strongBidMark) ||
                       (!ctx.notGameForcing() && isGameContract());
    if (tried && shortInLastCallStrain(ctx) && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.highSuit == kNoStrain && ctx.savedAStrain == ctx.lastCallStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && g.bidderPoints <= 18 && ctx.longLength <= 5 &&
        !FifthCallFallbackContext::fourNotrumpException()) {
        const bool goesOn = ourSideMadeJumpBid() && ctx.twoOverOne && ourConvention("myACOLF") &&
                            ctx.lastCallLength >= 2 && g.combinedPoints >= 17 &&
                            currentCard(1) >= kKing;
        if (!goesOn) ctx.passAndMark();
    }
}

}  // namespace

void fallbackTakeoutMarkAndFirstRules(FifthCallFallbackContext& ctx) {
    if (takeoutMarkGroup(ctx)) return;
    firstGeneralRules(ctx);
    if (ctx.ended) return;
    if (ctx.notGameForcing()) notGameForcingRules(ctx);
    if (ctx.ended) return;
    everyAuctionRules(ctx);
    if (ctx.ended) return;
    strongBidMarkClearRules(ctx);
}
