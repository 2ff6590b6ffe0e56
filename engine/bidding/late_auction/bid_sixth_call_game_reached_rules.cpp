// Group 8 of the sixth call with our suit named and game reached: the slam moves in our major
// after a two-over-one with shortness (a bid of the suit, the 4NT ask or a cue bid), the 4NT
// ask with a singleton or the ace of trumps after a jump, and otherwise the pass in game.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/strain_letters.h"

namespace {

// Our major agreed in partner's last call after a two-over-one, five or more of it, more than
// 15 combined and a void or a singleton that is no bare king, queen or jack.
bool shapelyMajorAfterTwoOverOne(const SixthCallContext& c) {
    return c.lastCall.strain == c.highSuit && isMajorLetter(c.highSuit) && c.twoOverOne &&
           lengthOf(c.highSuit) >= 5 && sharedGlobal().combinedPoints > 15 &&
           (hasVoid() || usefulSingleton());
}

// D.1.3's ask: a balanced 17 after partner's jump shift, our suit his last call, the aces.
bool balancedAskAfterJumpShift(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool aces = aceCount() >= 3 || (aceCount() == 2 && c.highSuit > kClubLetter);
    return !g.userCallMeaningA && c.twoOverOne && c.lastCall.strain == c.highSuit &&
           g.bidderPoints >= 17 && c.partnerJumpShift && aces && isBalanced() &&
           !slamAskUnsafe();
}

// D.1.4's ask: after a jump, a singleton with two aces (in a major below 21 combined no bare
// king, queen or jack; in a minor only from 21), or the ace on top of our suit with fewer aces.
bool askAfterJump(const SixthCallContext& c) {
    const std::int32_t points = sharedGlobal().combinedPoints;
    if (!c.jumpBid && !c.partnerJumpShift) return false;
    const bool singleton = isMajorLetter(c.highSuit)
                               ? hasSingleton() && (points >= 21 || !singletonHonourNotAce())
                               : hasSingleton() && points >= 21;
    return (singleton && aceCount() >= 2) ||
           (aceCount() < 2 && cardOf(c.highSuit, 1) == kAce);
}

void askForAces(SixthCallContext& c) {
    askForAcesFourNotrump(c.decided, c.strain);
    sixthCallBidAtHeldLevel(c, c.strain);
}

}  // namespace

void sixthCallGameReachedRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // D.1.1. Five of our major after our jump, with the aces: our suit at the cheapest level.
    if (shapelyMajorAfterTwoOverOne(c) && c.jumpBid && c.lastCall.level == '5' &&
        aceCount() > 1) {
        return sixthCallBid(c, '1', c.highSuit);
    }
    // D.1.2. Below the five level: the 4NT ask without a void; with a void, the cue bid of a
    // control (none to show: the seat stands in game).
    if (shapelyMajorAfterTwoOverOne(c) && g.callLevel < '5' &&
        (aceCount() > 1 || (aceCount() == 1 && holdsKingInOurHighestSuit()))) {
        if (!hasVoid()) return askForAces(c);
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) setSideCueBidMade();
        return sixthCallBidAtHeldLevel(c, cue);
    }
    // D.1.4. With 19 or more combined, the ask after a jump.
    if (g.combinedPoints >= 19 && askAfterJump(c)) return askForAces(c);
    // D.1.3 (and the rest of D.1.4). The balanced ask after partner's jump shift; else pass.
    if (balancedAskAfterJumpShift(c)) return askForAces(c);
    sixthCallPass(c);
}
