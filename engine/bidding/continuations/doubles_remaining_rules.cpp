// The contested continuation's last rules of the main path, below game and with the
// right-hand opponent not passed since our bid: a direct slam, the answers to partner's
// take-out double of their notrump, then by value the weak hands, the ace ask and raise of
// partner's major, new suits, the responsive double and the three-level rules.
#include "engine/bidding/continuations/doubles_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"

namespace {

// Step 50. Eight cards in the other major, 16 points, a void, their suit held with its ace and
// two more, and two aces (or one with the king heading our suit): six at once.
bool directSlam(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    const bool aces = aceCount() >= 2 || (aceCount() == 1 && cardOf(ctx.longLetter, 1) == kKing);
    if (ctx.longLength < 8 || ctx.longLetter != ctx.otherMajor || g.bidderPoints < 16 ||
        !hasVoid() || theirHighestSuitBid() == kNoStrain || cardOf(x, 1) != kAce ||
        lengthOf(x) < 3 || !aces) {
        return false;
    }
    doublesBidAt(ctx, '6', ctx.longLetter);
    return true;
}

// Steps 51 and 52. Modern take-out answers over their notrump at the two level: our long suit
// with at most eight losers (or nine with six cards), at game with seven; a pass with more.
bool modernTakeoutAnswer(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myModernTkOutResponseF") || ctx.longSuit == 0 ||
        ctx.theirCallA.strain != kNotrumpLetter || g.callLevel != '2') {
        return false;
    }
    // Step 51. The long suit.
    if (ctx.losers <= 16 || (ctx.losers <= 18 && ctx.longLength >= 6)) {
        doublesBidAt(ctx, ctx.losers <= 14 ? '4' : '1', ctx.longLetter);
        return true;
    }
    // Step 52. Too many losers: pass.
    passAndMarkContinuation();
    return true;
}

}  // namespace

bool remainingRules(DoublesContext& ctx) {
    // Step 50. A direct slam.
    if (directSlam(ctx)) return true;
    // Steps 51 and 52. Modern answers over their notrump.
    if (modernTakeoutAnswer(ctx)) return true;
    // Step 53. Weak hands (value under 6).
    if (ctx.value < 6) {
        doublesWeakHand(ctx);
        return true;
    }
    // Step 54. The ace ask with support: the fallback bids it.
    if (doublesAceAskWithSupport(ctx)) return false;
    // Step 55. Support for partner's major.
    if (doublesMajorSupport(ctx)) return true;
    // Steps 56 to 64. New suits, the responsive double, the three-level rules.
    newSuitAndThreeLevelRules(ctx);
    return true;
}
