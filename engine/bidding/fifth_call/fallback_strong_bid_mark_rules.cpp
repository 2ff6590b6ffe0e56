// The fallback rules that need our side's strong-bid mark (rules 32 to 55): a long suit after
// partner's notrump, a cue bid of their suit, the rules with no suit of ours agreed, those over
// their interference with a long suit, and the two-over-one jump auction, which always calls.
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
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
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The k-th card of the current suit (curSuit), 0 when the hand holds fewer.
Rank currentCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

// Saved call D repeats our last bid's strain.
bool savedDRepeatsLastBid(const FifthCallFallbackContext& ctx) {
    return ctx.savedDStrain == ctx.lastBidStrain;
}

// Rules 32 and 33: a long suit after partner's notrump, and a cue bid of their suit.
void longSuitAndCueBidRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 32. Our rebid suit again after partner's notrump, with support for partner's major:
    // game in it, or the cheapest bid with a minor or fewer than 15 points.
    if (ctx.highSuit == kNoStrain && ctx.strongBidMark && !isGameContract() &&
        ctx.savedAStrain >= kHeartLetter && ctx.savedALength >= 3 && ctx.longLength >= 6 &&
        savedDRepeatsLastBid(ctx) && ctx.lastCallStrain == kNotrumpLetter) {
        const bool cheapest = ctx.savedDStrain < kHeartLetter || g.combinedPoints < 15;
        ctx.bid(cheapest ? '1' : '4', ctx.lastBidStrain);
        return;
    }
    // 33. Support for partner's rebid major over their bid: cue-bid their suit.
    if (ctx.theirBidLetter != kDoubledMark && ctx.strongBidMark && isStrainChar(ctx.theirBidStrain) &&
        (g.combinedPoints >= 19 ||
         (g.combinedPoints >= 15 && ctx.theirBidStrain != kNotrumpLetter &&
          lengthOfSuit(theirLastBidStrainIndex()) <= 1)) &&
        ctx.highSuit == kNoStrain && ctx.savedAStrain == ctx.lastCallStrain &&
        savedDRepeatsLastBid(ctx) && ctx.savedDLevel + 1 == ctx.lastBidLevel &&
        ctx.longLength <= 6 && ctx.savedALength >= 3 && ctx.savedAStrain >= kHeartLetter &&
        ourSideMadeJumpBid()) {
        ctx.bidCheapest(ctx.theirBidStrain);
        setOurSideFlagB();
        raiseOurHighestSuitBid(ctx.savedAStrain);
    }
}

// Rules 34 to 40: our highest suit 'b' with the strong-bid mark set. Rules 35 to 38 only while
// the opponents have bid nothing.
void noSuitAgreedRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.highSuit != kNoStrain || !ctx.strongBidMark) return;
    // 34. A minimum after partner's 3NT, our suit rebid: pass.
    if (g.bidderHcp <= 12 && savedDRepeatsLastBid(ctx) && ctx.longLength <= 6 &&
        ctx.savedALength <= 3 && ctx.savedAStrain >= kHeartLetter && !ourSideMadeJumpBid() &&
        ctx.lastCallIs('3', kNotrumpLetter) && FifthCallFallbackContext::partnersCurrentBid()) {
        ctx.passAndMark();
        return;
    }
    if (ctx.theirStrain == kUnset) {
        // 35. Our minor rebid, partner's new major, at most three of it, the unbid suit
        // stopped: notrump.
        if (savedDRepeatsLastBid(ctx) && ctx.savedDStrain < 'e' &&
            ctx.savedAStrain != ctx.lastCallStrain && ctx.longLength <= 6 &&
            ctx.savedAStrain >= kHeartLetter && ctx.lastCallStrain >= kHeartLetter &&
            ctx.lastCallLength <= 3 && !ourSideMadeJumpBid() && !hasVoid() &&
            (!ctx.lastCallIs('3', kNotrumpLetter) || g.bidderHcp >= 16) &&
            firstUnbidSuitStopped()) {
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
        // 36. Three cards of partner's first major and a void: that major, a jump with 16.
        if (savedDRepeatsLastBid(ctx) && ctx.savedDStrain < 'e' && isMajorLetter(ctx.savedAStrain) &&
            ctx.savedAStrain != ctx.lastCallStrain && ctx.savedALength >= 3 &&
            ctx.longLength <= 6 && ctx.lastCallStrain != kNotrumpLetter &&
            ctx.lastCallLength <= 3 && !ourSideMadeJumpBid() && hasVoid()) {
            raiseOurHighestSuitBid(ctx.savedAStrain);
            if (g.combinedPoints >= 16 && g.callLevel == '2' && ctx.savedALevel == '1') {
                ctx.bid('3', ctx.savedAStrain);
                setOurJumpBid();
            } else {
                ctx.bidAtHeldLevel(ctx.savedAStrain);
            }
            return;
        }
        // 37. A void in partner's first major over their bidding, 16 to 18 HCP and the unbid
        // suit stopped: notrump.
        if (savedDRepeatsLastBid(ctx) && ctx.savedDStrain <= kDiamondLetter &&
            isMajorLetter(ctx.savedAStrain) && ctx.savedAStrain != ctx.lastCallStrain &&
            ctx.longSuit != 0 && ctx.longLength <= 6 && ctx.lastCallLength <= 3 &&
            !ourSideMadeJumpBid() && firstSideSuitWithHonour() != kNoStrain && hasVoid() &&
            ctx.lastCallLevel == '3' && ctx.lastCallStrain != kNotrumpLetter &&
            g.bidderHcp >= 16 && g.bidderHcp <= 18 && suitWithLength(0) == ctx.savedAStrain &&
            theirSideBidFlag() && firstUnbidSuitStopped()) {
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
        // 38. A good four-card side suit: bid it, unless a minimum without a void after
        // partner's 3NT.
        if (savedDRepeatsLastBid(ctx) && ctx.savedDStrain <= kDiamondLetter &&
            ctx.longLength <= 6 && ctx.savedALength <= 3 && ctx.savedAStrain >= kHeartLetter &&
            ctx.lastCallLength <= 3 && !ourSideMadeJumpBid()) {
            const char sideSuit = firstSideSuitWithHonour();
            if (sideSuit != kNoStrain &&
                !(ctx.lastCallIs('3', kNotrumpLetter) && !hasVoid() && g.bidderHcp < 16)) {
                ctx.bidCheapest(sideSuit);
                return;
            }
        }
    }
    // 39. Four cards of partner's three-level suit: raise it; a splinter in a void ranking
    // above the current bid with 19 points.
    if (savedDRepeatsLastBid(ctx) && ctx.longLength <= 6 && ctx.savedAStrain >= kHeartLetter &&
        ctx.theirBidLetter == kUnset && !ourSideMadeJumpBid() && ctx.lastCallLevel == '3' &&
        ctx.lastCallLength >= 4 && ctx.savedALength <= 3) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        const char voidSuit = suitWithLength(0);
        if (ourConvention("mySplinterF") && g.combinedPoints >= 19 && voidSuit > g.callStrain &&
            hasVoid()) {
            ctx.bid('4', voidSuit);
            g.auctionLetters[3] = g.actingLetter;
            g.auctionLetters[4] = voidSuit;
            setJumpShift(voidSuit);
            if (g.alertSplintB) g.callAlertFlags[kAlertSplinterBid] = 1;
            setOurSideGameForcing(1);
        } else {
            ctx.bidAtHeldLevel(ctx.lastCallStrain);
        }
        return;
    }
    // 40. Three cards of partner's first major: that major, a jump with the values.
    if (savedDRepeatsLastBid(ctx) && ctx.longLength <= 6 && ctx.savedALength >= 3 &&
        ctx.savedAStrain >= kHeartLetter &&
        !(ctx.savedAStrain == ctx.theirBidStrain && ctx.theirBidLevel < ctx.savedALevel) &&
        !ourSideMadeJumpBid() &&
        !(ctx.lastCallIs('3', kNotrumpLetter) && ctx.savedALength <= 3 && !hasVoid())) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        const bool jump =
            (ctx.lastCallStrain < ctx.savedAStrain && g.callLevel == '2' &&
             (g.combinedPoints >= 16 || (g.bidderPoints >= 15 && ourConvention("myACOLF")))) ||
            (g.combinedPoints >= 15 && cardOf(ctx.savedAStrain, 1) >= kKing);
        if (jump) {
            ctx.bid('3', ctx.savedAStrain);
            setOurJumpBid();
        } else {
            ctx.bidCheapest(ctx.savedAStrain);
        }
    }
}

// Rules 41 to 46: a long suit of our own with the strong-bid mark set.
void ownLongSuitRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.strongBidMark) return;
    const bool ownSuitRebid = ctx.highSuit == kNoStrain && savedDRepeatsLastBid(ctx);
    // 41. Partner cue-bid their suit in a forcing auction, a minimum with their suit held:
    // notrump.
    if (g.callLevel < '3' && ctx.lastCallStrain == ctx.theirStrain && !ctx.notGameForcing() &&
        ownSuitRebid && g.bidderPoints <= 15 && ctx.longLength >= 6 && ctx.lastCallLength <= 3 &&
        checkTheirTransferOrBrozel(false)) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 42. A seven-card major after partner's notrump: game in it over a two-level bid.
    if (ctx.longSuitIsMajor() && ctx.longLength >= 7 && g.callLevel < '3' &&
        ctx.lastCallStrain == kNotrumpLetter && g.combinedPoints >= 15 && ownSuitRebid &&
        ctx.lastCallLength <= 3) {
        if (g.callLevel == '2') {
            ctx.bid('4', ctx.longLetter);
            setOurJumpBid();
        } else {
            ctx.bidCheapest(ctx.longLetter);
        }
        return;
    }
    // 43. Two-over-one with a long suit and 18: a good four-card side suit.
    if (ctx.twoOverOne && ctx.lastCallLength <= 3 && g.callLevel < '3' &&
        ctx.theirStrain == kUnset && g.combinedPoints >= 18 && ownSuitRebid &&
        ctx.longLength >= 6) {
        if (const char sideSuit = firstSideSuitWithHonour(); sideSuit != kNoStrain) {
            ctx.bidAtHeldLevel(sideSuit);
            return;
        }
    }
    // 44. Over their bid in another suit, a minimum long suit with their suit held: notrump.
    if (g.callLevel < '3' && ctx.theirStrain != kUnset && ctx.theirStrain != ctx.lastCallStrain &&
        g.bidderPoints <= 15 && ownSuitRebid && ctx.longLength >= 6 && ctx.lastCallLength <= 3 &&
        checkTheirTransferOrBrozel(false)) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    if (g.callLevel > '3') return;
    // 45. Partner cue-bid their suit, our minor long without a side suit, their suit held
    // once: our long suit.
    if (g.combinedPoints < 18 && ctx.savedALength <= 2 && ctx.lastBidStrain < 'e' &&
        ownSuitRebid && ctx.longLength >= 6 && ctx.lastCallLength <= 3 &&
        ctx.lastCallStrain == ctx.theirStrain && checkTheirTransferOrBrozel(false) &&
        theirHighestSuitBid() != kNoStrain && !checkTheirJacobyTransfer(false) &&
        firstSideSuitWithHonour() == kNoStrain) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 46. The same with a six-card minor and their suit well held: notrump.
    if (ctx.lastBidStrain <= kDiamondLetter && ownSuitRebid && ctx.longLength == 6 &&
        ctx.lastCallLength <= 3 && ctx.lastCallStrain == ctx.theirStrain &&
        checkTheirTransferOrBrozel(false) &&
        (theirHighestSuitBid() == kNoStrain || checkTheirJacobyTransfer(false))) {
        ctx.bidCheapest(kNotrumpLetter);
    }
}

// Rules 47 to 55: the two-over-one jump auction. Once its entry test passes, one of them always
// makes the call.
void twoOverOneJumpRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.highSuit != kNoStrain || !ctx.strongBidMark || !ctx.twoOverOne ||
        !ourSideMadeJumpBid() || isGameContract()) {
        return;
    }
    g.newBidLevel = '1';
    const bool diamondsWithClubKing = ctx.lastBidStrain == kDiamondLetter &&
                                      ctx.savedDStrain == kDiamondLetter &&
                                      ctx.lastCallStrain != ctx.savedAStrain &&
                                      cardOf(kClubLetter, 2) == kKing;
    const bool goodSixCardSuit = ctx.longLength >= 6 && workRank(ctx.longSuit, 3) >= kTen &&
                                 g.bidderHcp >= 18;
    // 47. Our diamonds rebid, a club king second and a long good suit with a singleton:
    // ask for aces.
    if (diamondsWithClubKing && (ctx.longLength >= 8 || (goodSixCardSuit && hasSingleton()))) {
        ctx.askForAces();
        return;
    }
    // 48. Our diamonds rebid without a void or a long suit: notrump.
    if (ctx.lastBidStrain == kDiamondLetter && ctx.lastBidStrain == ctx.savedDStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.longLength <= 6 && !hasVoid()) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 49. Rule 47's auction with a void: the long suit.
    if (diamondsWithClubKing &&
        (ctx.longLength >= 8 || (goodSixCardSuit && (hasVoid() || hasSingleton())))) {
        ctx.bidCheapest(ctx.longLetter);
        return;
    }
    // 50. Support for partner's suit with the aces: agree it and ask for aces.
    if (ctx.lastCallLength >= 2 && g.combinedPoints >= 20 &&
        (aceCount() >= 3 ||
         (aceCount() == 2 && (ctx.lastCallStrain > kClubLetter || currentCard(1) == kKing))) &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces();
        return;
    }
    // 51. A tolerance for partner's suit: raise it.
    if (ctx.lastCallLength >= 2 || (ctx.lastCallLength == 1 && currentCard(1) >= kJack)) {
        ctx.raiseAndBid('1', ctx.lastCallStrain);
        return;
    }
    // 52. Partner rebid the first suit, an equal two-suiter: saved call D's strain (our second
    // suit, or notrump).
    if (ctx.savedDStrain != ctx.lastBidStrain && ctx.lastCallStrain == ctx.savedAStrain &&
        namesStrain(ctx.savedDStrain) &&
        equalTwoSuiterTopSuit() != '0') {
        ctx.bidCheapest(ctx.savedDStrain);
        return;
    }
    // 53. Three cards of partner's first suit headed by a second-card jack: back to it.
    if (ctx.lastCallStrain != ctx.savedAStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedALength >= 3 && cardOf(ctx.savedAStrain, 2) >= kJack &&
        ctx.lastCallLength <= 1 &&
        (ctx.longLength < 7 || playingTricksLongSuit() + ctx.longLength <= 9)) {
        ctx.raiseAndBid('1', ctx.savedAStrain);
        return;
    }
    // 54. Partner's minor rebid at the four level, five-four: saved call D's strain.
    if (ctx.lastCallStrain < kHeartLetter && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastCallLength <= 1 && ctx.savedDStrain != ctx.lastBidStrain &&
        namesStrain(ctx.savedDStrain) && g.callLevel == '4' &&
        ctx.theirStrain == kUnset && isFiveFour()) {
        ctx.bidCheapest(ctx.savedDStrain);
        return;
    }
    // 55. Our longest suit; pass without one.
    if (ctx.longSuit == 0) {
        ctx.passAndMark();
    } else {
        ctx.bidCheapest(ctx.longLetter);
    }
}

}  // namespace

void fallbackStrongBidMarkRules(FifthCallFallbackContext& ctx) {
    longSuitAndCueBidRules(ctx);
    if (ctx.ended) return;
    noSuitAgreedRules(ctx);
    if (ctx.ended) return;
    ownLongSuitRules(ctx);
    if (ctx.ended) return;
    twoOverOneJumpRules(ctx);
}
