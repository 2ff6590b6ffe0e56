// Groups a, b, c and g of the fifth-call continuation: support for partner's suit after his
// jump shift or our notrump start, a pass with a minimum when partner repeats his suit, game
// in his major or in our long suit, and the last raises and notrump bids before the close.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/fifth_call_continuation_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Context = FifthContinuationContext;

// Partner's last strain: curSuit points at it; the hand's length and first two cards there.
struct PartnersSuit {
    std::int32_t length = 0;  // lenS
    Rank first = 0;
    Rank second = 0;
    std::int32_t lastBidLength = 0;  // lenL: cards in our side's last bid's strain
};

PartnersSuit readPartnersSuit(const Context& c) {
    AGlobal& g = sharedGlobal();
    g.curSuit = partnerLastCallStrainIndex();
    PartnersSuit p;
    p.length = currentSuitLength();
    p.first = workRank(g.curSuit, 1);
    p.second = workRank(g.curSuit, 2);
    p.lastBidLength = lengthOf(c.bidStrain);
    return p;
}

bool opponentsHaveBid(const Context& c) {
    return isSetLetter(c.theirStrain);
}
bool theirSuitStopped() {
    return checkTheirTransferOrBrozel(true);
}
bool noJumpFlags() {
    return !partnerMadeJumpShift() && !madeJumpShift() && !ourSideMadeJumpBid();
}
// Strain letters rank c < d < h < s < t.
bool ranksBelow(char strain, char other) {
    return strain < other;
}
void bidAndRaise(Context& c, char level, char strain) {
    c.bid(level, strain);
    raiseOurHighestSuitBid(strain);
}
// A strain chosen without a level of its own: the cheapest legal level.
void chooseStrain(Context& c, char strain) {
    c.bid('1', strain);
}

// Group a, rules 1 to 3.
void groupA(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    // Rule 1. After our two-over-one, partner back in our first strain, a minimum: pass.
    if (ourSideMadeTwoOverOne() && s == c.savedAStrain && g.bidderPoints <= 15 &&
        (!c.gameForcing || c.game)) {
        c.pass();
        return;
    }
    // Rule 2. A six-card suit in a game-forcing auction, partner back in our first strain
    // and short of five cards in his: our last bid's suit again.
    if (c.highSuit == kNoStrain && c.longLength >= 6 && c.savedDStrain != kNotrumpLetter &&
        s == c.savedAStrain && c.savedDStrain != c.bidStrain && c.gameForcing &&
        (g.callLevel <= '3' || (g.callLevel == '4' && ranksBelow(c.bidStrain, s))) &&
        g.bidderPoints >= 16 && lengthOf(c.savedDStrain) < 5) {
        chooseStrain(c, c.bidStrain);
        return;
    }
    // Rule 3. Partner's jump shift after our 1NT, sixteen points and a fit: his suit.
    if (partnerMadeJumpShift() && c.highSuit == kNoStrain && g.bidderPoints >= 16 &&
        c.savedALevel == '1' && c.savedAStrain == kNotrumpLetter &&
        (p.length >= 3 || (p.length == 2 && isMajorLetter(s)))) {
        c.bid('1', s);
        raiseOurHighestSuitBid(s);
    }
}

// Group b, rules 4 to 7: after partner's jump shift over our 1NT or in an unopposed auction.
// True when the group is done (a rule acted).
bool groupBJumpShift(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool jumpShift = partnerMadeJumpShift() && c.highSuit == kNoStrain;
    // Rule 4. Short in his suit after his jump shift over our 1NT, partner passed: notrump
    // when the take-out answer would be a minor and the hand has no void. The answer writes
    // its suit and the cheapest level whatever follows.
    if (jumpShift && p.length <= 2 && g.bidderPoints >= 16 && g.bidderHcp <= 17 &&
        g.callLevel == '3' && c.savedDStrain != c.bidStrain && g.callStrain != kNotrumpLetter &&
        c.savedALevel == '1' && c.savedAStrain == kNotrumpLetter && partnerIsPassedHand() &&
        takeoutDoubleResponse(c.bidStrain, c.strain) != 0 && isMinorLetter(c.strain) &&
        c.longLength <= 5 && !hasVoid()) {
        chooseStrain(c, kNotrumpLetter);
        return true;
    }
    // Rule 5. Short in his suit after his jump shift, unopposed, our suits not notrump and
    // thirteen high-card points: notrump.
    if (jumpShift && c.savedDStrain != kNotrumpLetter && s != c.savedAStrain &&
        c.savedDStrain != c.bidStrain && c.savedEStrain != kNotrumpLetter &&
        c.savedEStrain != c.savedAStrain && g.callLevel <= '3' && g.callStrain != kNotrumpLetter &&
        g.bidderHcp >= 13 && !opponentsHaveBid(c) && p.length <= 2 && !hasVoid()) {
        chooseStrain(c, kNotrumpLetter);
        return true;
    }
    // Rule 6. His major at the three level after his jump shift, a doubleton queen or better
    // and no more than eighteen points: his major.
    if (jumpShift && !opponentsHaveBid(c) && isMajorLetter(s) && c.savedALevel == '1' &&
        g.bidderPoints <= 18 && s != c.savedAStrain && c.savedAStrain != kNotrumpLetter &&
        g.callLevel == '3' && g.callStrain != kNotrumpLetter && p.length == 2 &&
        p.second >= kQueen) {
        c.bid('1', s);
        raiseOurHighestSuitBid(s);
        return true;
    }
    // Rule 7. Sixteen points after his jump shift: the take-out answer's suit.
    if (jumpShift && g.bidderPoints >= 16 && takeoutDoubleResponse(c.bidStrain, c.strain) != 0) {
        c.decided = 1;
        return true;
    }
    return false;
}

// Group b, rules 8 and 9: partner repeats the suit we raised, no jumps.
void groupBRepeat(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool plain = c.highSuit == kNoStrain && c.savedAStrain == c.savedEStrain &&
                       c.bidStrain == c.savedDStrain;
    // Rule 8. His major at the three level or above after our two-level start, a doubleton
    // and fifteen combined: his major.
    if (plain && p.lastBidLength <= 6 && !ourSideMadeJumpBid() && !partnerMadeJumpShift() &&
        s != kNotrumpLetter && !madeJumpShift() && c.savedALevel >= '2' && c.lastLevel >= '3' &&
        isMajorLetter(s) && p.length >= 2 && g.combinedPoints >= 15) {
        c.bid('1', s);
        raiseOurHighestSuitBid(s);
        return;
    }
    // Rule 9. A minimum: pass, unless a long strong suit and eighteen combined go on.
    if (!c.decided && plain && noJumpFlags() && g.bidderPoints <= 15) {
        const bool longStrongSuit =
            p.lastBidLength >= 7 &&
            (g.callLevel <= '3' ||
             (g.callLevel == '4' && ranksBelow(g.callStrain, c.longLetter))) &&
            playingTricksLongSuit() + c.longLength >= 10 && g.combinedPoints >= 18;
        if (!longStrongSuit) c.pass();
    }
}

// Rule 11b: partner's major with our last bid's suit up to six cards.
void partnersMajorGame(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    if (c.game) {
        c.pass();
        return;
    }
    if (p.length >= 3 || (p.length == 2 && (p.first >= kJack || s == c.savedAStrain))) {
        bidAndRaise(c, '4', s);
        return;
    }
    if (c.highSuit == kNoStrain && ourSideMadeJumpBid()) {
        const bool longMinorOrStops =
            c.longSuit == kNoSuit ? c.stops >= 3 : isMinorLetter(c.longLetter);
        // A void, short in his major, the first unbid suit stopped: game in it all the same.
        if (g.callLevel == '3' && s == c.savedAStrain && c.longLength <= 5 && p.length <= 1 &&
            longMinorOrStops && firstUnbidSuitStopped() && hasVoid()) {
            bidAndRaise(c, '4', s);
            return;
        }
        // Short in his major with the suits stopped: notrump.
        if (g.callLevel <= '3' && c.longLength <= 5 && p.length <= 1 && c.stops >= 3 &&
            firstUnbidSuitStopped()) {
            c.bid('1', kNotrumpLetter);
            return;
        }
        if (g.callLevel <= '3' && c.longLength <= 6 && s == c.savedAStrain &&
            c.bidStrain == c.savedDStrain && p.length <= 1 && c.longSuit != kNoSuit &&
            suitStopper(c.longSuit) && !hasVoid() && bothOtherSuitsStopped()) {
            c.bid('1', kNotrumpLetter);
            return;
        }
        // A minimum with a minor after our major: pass.
        if (g.levelAdvanced && g.bidderHcp <= 13 && g.callLevel == '3' && c.longLength <= 6 &&
            isMajorLetter(c.savedAStrain) && c.savedAStrain == s && c.savedDStrain == c.bidStrain &&
            p.length <= 1 && isMinorLetter(c.longLetter)) {
            c.pass();
            return;
        }
    }
    // Otherwise our last bid's suit: game in a major or notrump, or the cheapest level, and
    // a jump to it marked as a jump shift unless the values ask for slam.
    c.bid('1', c.bidStrain);
    if (c.bidStrain == kHeartLetter || c.bidStrain == kSpadeLetter ||
        c.bidStrain == kNotrumpLetter) {
        setGameLevelForOurSuit(true);
        const bool below = g.callLevel == '3' && ranksBelow(g.callStrain, c.bidStrain);
        const bool slamValues =
            g.combinedPoints >= 19 ||
            (g.combinedPoints >= 16 && (hasVoid() || (hasSingleton() && !singletonHonourNotAce())));
        if (below && c.gameForcing && ourSideMadeTwoOverOne() && slamValues) {
            sharedGlobal().newBidLevel = '1';
        } else if (below) {
            setJumpShift(c.bidStrain);
        }
    }
    if (s == c.bidStrain) raiseOurHighestSuitBid(c.bidStrain);
}

// Group c, rules 10 to 12: partner back in the suit we raised, or in our first strain with
// our values. Nothing decided (rule 11d with game forcing) leaves the turn to group g.
void groupC(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool plain = c.highSuit == kNoStrain && c.savedAStrain == c.savedEStrain &&
                       c.bidStrain == c.savedDStrain && noJumpFlags();
    // Rule 10. Partner passed, short in his suit, sixteen high-card points and their
    // notrump-only auction stopped: notrump.
    if (g.callLevel <= '3' && p.lastBidLength <= 7 && partnerIsPassedHand() && plain &&
        p.length <= 1 && g.bidderHcp >= 16 && theirSeatMark() != kUnset && c.theirLevel <= '2' &&
        !hasVoid() && theirHighestSuitBid() == kNoStrain && theirSuitStopped()) {
        chooseStrain(c, kNotrumpLetter);
        return;
    }
    if (p.lastBidLength <= 7) {
        // 11a. Partner passed and short in his suit, below nineteen: pass.
        if (partnerIsPassedHand() && plain && p.length <= 1 && g.bidderPoints < 19) {
            c.pass();
            return;
        }
        if (p.lastBidLength <= 6) {
            if (isMajorLetter(s)) {
                // 11b.
                partnersMajorGame(c, p);
            } else if (s == kNotrumpLetter) {
                // 11c. Partner's notrump: 3NT.
                c.bid('3', kNotrumpLetter);
            } else if (!opponentsHaveBid(c) && c.highSuit == kNoStrain &&
                       isMinorLetter(c.bidStrain) && g.callLevel == '3' && isMinorLetter(s) &&
                       s == c.savedAStrain && g.bidderHcp >= 13 && !hasVoid() && !hasSingleton() &&
                       bothOtherSuitsStopped() && ourSideMadeJumpBid()) {
                // 11d. A minor auction after our jump with the other suits stopped: notrump.
                chooseStrain(c, kNotrumpLetter);
            } else if (!c.gameForcing) {
                // 11d. Otherwise a pass unless game forcing (group g then follows).
                c.pass();
            }
            return;
        }
    }
    // Rule 12. Seven cards or more in our last bid's suit: the ace ask with two singletons,
    // their suit short and the tricks, else the suit again.
    sharedGlobal().newBidLevel = '1';
    const bool singletonNoHonour = !hasSingleton() || !singletonHonourNotAce();
    if (playingTricksLongSuit() + c.longLength >= 10 && c.savedALevel == '3' &&
        g.combinedPoints >= 18 && theirSeatMark() != kUnset && lengthOf(c.theirStrain) <= 1 &&
        singletonNoHonour && hasTwoOrMoreSingletons() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s);
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    c.strain = c.bidStrain;
    c.decided = 1;
}

// Rule 14d to 14k: partner's call at the three level or below in one of the side's suits.
// True when a rule acted.
bool groupGLowLevel(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool holdsOne = currentSuitLength() > 0;
    const bool ourBid = c.bidBy == g.actingLetter;
    // 14d. At the three level with a card in his suit: notrump with his major singleton
    // after our jump, a minimum and exactly three suits stopped.
    if (g.callLevel == '3' && holdsOne) {
        if (isMajorLetter(s) && p.length == 1 && s == c.savedAStrain && !hasVoid() &&
            ourSideMadeJumpBid() && g.bidderHcp <= 12 && ourBid && theirSuitStopped() &&
            stoppedSuitCount(true) == 3) {
            chooseStrain(c, kNotrumpLetter);
        }
        return true;
    }
    // 14e. Three of his major or notrump.
    if ((isMajorLetter(s) || s == kNotrumpLetter) && g.callLevel <= '3' && holdsOne) {
        c.bid('3', s);
        return true;
    }
    // 14f. Our minor at the three level after their intermediate overcall and their new
    // major, balanced: notrump with their suit stopped.
    const char theirLast = theirLastBidStrain();
    if (isSetLetter(theirLast) && theirLast != c.theirStrain &&
        theirConvention("myint_OvercallF") && c.highSuit == kNoStrain &&
        isMajorLetter(c.theirStrain) && g.callLevel == '3' && g.bidderHcp >= 14 &&
        s == c.bidStrain && isMinorLetter(s) && c.longLength <= 4 &&
        isMinorLetter(c.savedAStrain) && ourBid && c.lastLevel == '3' && isBalanced()) {
        if ((checkTheirJacobyTransfer(true) || checkTheirJacobyTransfer(false)) &&
            theirSuitStopped()) {
            chooseStrain(c, kNotrumpLetter);
        }
        return true;
    }
    // 14g. Their suit named, a minimum, partner back in our last bid's suit: pass.
    if (isSetLetter(theirLast) && g.bidderPoints <= 15 && s == c.bidStrain) {
        c.pass();
        return true;
    }
    // 14h. A minimum short in his minor after our jump: 3NT with their suit stopped, else pass.
    if (g.bidderHcp <= 11 && p.length <= 1 && c.highSuit == kNoStrain && !c.gameForcing &&
        g.callLevel <= '3' && c.savedAStrain == c.savedEStrain && ourBid && ourSideMadeJumpBid() &&
        isMinorLetter(s) && c.longLength <= 5) {
        if (opponentsHaveBid(c) && theirSuitStopped()) {
            c.bid('3', kNotrumpLetter);
        } else {
            c.pass();
        }
        return true;
    }
    // 14i. Void in his suit with a six-card suit of our own: our last bid's suit.
    if (!holdsOne && c.longLength >= 6 && g.callLevel <= '3' && c.savedAStrain != kNotrumpLetter &&
        c.savedAStrain != c.bidStrain && s == c.savedEStrain) {
        chooseStrain(c, c.bidStrain);
        return true;
    }
    // 14j. Partner's two-level repeat of his minor, partner passed and short of game values.
    if (s == c.bidStrain && s == c.savedEStrain && g.combinedPoints < 19 && c.savedAStrain != s &&
        c.savedAStrain != kNotrumpLetter &&
        (c.savedDStrain != kNotrumpLetter || c.savedDLevel != '1') && !opponentsHaveBid(c) &&
        isMinorLetter(c.highSuit) && g.callLevel == '2' && !c.gameForcing &&
        c.savedABy != c.bidBy && partnerIsPassedHand()) {
        c.pass();
        return true;
    }
    // 14k. Four of his suit.
    if (g.callLevel <= '3') {
        c.bid('4', s);
        return true;
    }
    return false;
}

// Group g, rules 13 and 14.
void groupG(Context& c, const PartnersSuit& p) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool ourSideBid = isSetLetter(c.bidLevel);
    // Rule 13. Partner's repeat of our raised suit after our jump, three cards in our first
    // major: that major.
    if (!g.auctionFlagD && ourSideBid && c.highSuit == c.bidStrain && c.highSuit == s &&
        isMajorLetter(c.savedAStrain) && c.savedAStrain != c.highSuit && ourSideMadeJumpBid() &&
        lengthInOurRecordedStrain() >= 3) {
        c.bid('1', c.savedAStrain);
        return;
    }
    if (c.game || g.auctionFlagD || !ourSideBid ||
        (s != c.savedDStrain && s != c.savedAStrain && s != c.bidStrain)) {
        return;
    }
    // 14a. After partner's jump shift, a void and support: six of his suit.
    if (partnerMadeJumpShift() && g.combinedPoints >= 13 && p.length >= 2 && hasVoid()) {
        c.bid('6', s);
    } else if (s == c.bidStrain && g.combinedPoints <= 5 && c.savedABy == c.bidBy) {
        // 14b. Nothing to add to partner's repeat: pass.
        c.pass();
    } else if (isMajorLetter(s) && isMajorLetter(c.highSuit) && !c.gameForcing &&
               g.callLevel <= '3' && c.savedAStrain != c.highSuit && s == c.savedDStrain &&
               partnerIsPassedHand() && c.bidBy == g.actingLetter && g.combinedPoints <= 14 &&
               !partnerMadeJumpShift() && !ourSideMadeJumpBid()) {
        // 14c. Partner passed, our own major raised, a minimum: pass.
        c.pass();
    } else if (!groupGLowLevel(c, p)) {
        return;
    }
    // A bid in partner's suit agrees it, even when an earlier rule's pass stands.
    if (c.decided && c.strain == s && isSuitLetter(s)) raiseOurHighestSuitBid(s);
}

}  // namespace

void partnersSuitSupportRules(Context& c) {
    const AGlobal& g = sharedGlobal();
    const PartnersSuit p = readPartnersSuit(c);
    // Group a.
    if (!c.decided) groupA(c, p);
    // Group b.
    if (!c.decided && !groupBJumpShift(c, p)) groupBRepeat(c, p);
    // Group c.
    const char s = c.lastStrain;
    if (!c.decided && !g.userCallMeaningB && g.callLevel <= '4' &&
        ((s == c.savedDStrain && c.gameForcing) || (s == c.savedAStrain && g.bidderPoints >= 13))) {
        groupC(c, p);
    }
    // Group g.
    if (!c.decided) groupG(c, p);
}
