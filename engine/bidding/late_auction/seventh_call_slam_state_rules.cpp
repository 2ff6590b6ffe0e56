// The seventh call's slam-state and strong-opening rules, after the entry rules: the
// minor-suit Blackwood rule, the ace and king counts after our strong two-bid while a slam
// conversation runs, a few slam-state rules, and the strong two-bid rules with no slam
// conversation running.
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/resets.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

bool strongTwoOpening() {
    return theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && isOurStrongTwoBid();
}

// A slam in notrump with a void in partner's first suit: his suit can never be reached, so a
// six-card suit of our own plays the slam instead.
bool voidInPartnersSuit(const LateCallContext& c, char level) {
    return level >= '6' && c.savedA.caller == partnerLetter() && isSuitLetter(c.savedA.strain) &&
           lengthOf(c.savedA.strain) == 0 && c.longLen >= 6;
}

// Rule 6: our long suit when partner's notrump left room and the suit is long enough, else
// notrump; the call at the level chosen.
void strainChoice(LateCallContext& c, char level) {
    const bool longSuitPlays =
        (c.savedE.strain == kNotrumpLetter && c.savedE.level <= '3' &&
         (c.longLen >= 8 || (c.longLen >= 7 && workRank(c.longIdx, 5) == kTen))) ||
        voidInPartnersSuit(c, level);
    lateCallBid(c, level, longSuitPlays ? c.longSuit : kNotrumpLetter);
}

// Rule 4: the partnership holds all four aces.
void allFourAces(LateCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const bool gerber = ourConvention("myGerberF");
    // a. Every king in our hand too: seven.
    if (countTopHonoursOfRank(kKing) == 4) {
        resetSlamAskStates();
        return strainChoice(c, '7');
    }
    // b. Shortness in a suit auction: six, or seven with a long suit headed down to the queen.
    if (c.savedA.strain != kNotrumpLetter && (hasSingleton() || hasVoid())) {
        setSlamAskStep3();
        const bool grand = c.longLen >= 8 && !partnerBidMeaning() && P >= 24 && hasVoid() &&
                           ((hasSingleton() && !singletonHonourNotAce()) || hasTwoVoids()) &&
                           aceCount() >= 2 && workRank(c.longIdx, 3) == kQueen;
        const std::int32_t length = lengthOf(c.savedA.strain);
        const bool partnersSuit =
            partnerBidMeaning() ||
            (length < 4 && (length < 3 || cardOf(c.savedA.strain, 1) < kJack));
        lateCallBid(c, grand ? '7' : '6', partnersSuit ? c.savedD.strain : c.savedA.strain);
        c.ended = 1;
        return;
    }
    // c. Notrump throughout with Gerber: ask for kings with clubs.
    if (gerber && c.savedA.strain == kNotrumpLetter && c.savedE.strain == kNotrumpLetter &&
        g.callLevel < '5') {
        lateCallBidAtHeldLevel(c, kClubLetter);
        setSlamAskStep1();
        c.ended = 1;
        return;
    }
    // d. Our notrump with Gerber: 7NT with every king and a queen, else 6NT.
    if (gerber && c.savedA.strain == kNotrumpLetter && g.callLevel < '6') {
        const bool grand = countTopHonoursOfRank(kKing) + c.kingsShown == 4 && holdsAnyQueen();
        lateCallBid(c, grand ? '7' : '6', kNotrumpLetter);
        setSlamAskStep3();
        c.ended = 1;
        return;
    }
    // e. No singleton: the cheapest bid in partner's second strain.
    if (!hasSingleton() &&
        (majorOrNotrump(c.savedD.strain) ||
         (c.savedD.strain < kHeartLetter && c.longLen >= 8 && P < 27))) {
        setSlamAskStep3();
        lateCallBid(c, '1', c.savedD.strain);
        c.ended = 1;
        return;
    }
    // f. A seven-card suit: seven with its queen; without it pass over partner's bid of it,
    // else bid it.
    if (c.longLen >= 7) {
        if (longestSuitHasQueen()) {
            lateCallBid(c, '7', c.longSuit);
            setSlamAskStep3();
        } else if (c.longSuit == c.lastCall.strain) {
            lateCallPass(c);
            resetSlamAskStates();
        } else {
            lateCallBidAtHeldLevel(c, c.longSuit);
            setSlamAskStep3();
        }
        c.ended = 1;
        return;
    }
    // g. Otherwise the king ask at the five level.
    setSlamAskStep1();
    strainChoice(c, '5');
}

}  // namespace

void seventhCallMinorBlackwoodRule(LateCallContext& c) {
    // Rule 1. Blackwood in partner's diamonds, few losers: seven in his second suit when he
    // bid diamonds again, else six in his first rebid suit.
    if (!ourConvention("myBlackWoodF") || c.savedA.strain != kDiamondLetter ||
        ourConvention("myRKCF") || c.ltc >= 3 || c.lastCall.strain == kNotrumpLetter) {
        return;
    }
    if (!c.callMade()) {
        if (c.lastCall.strain == kDiamondLetter) {
            lateCallBid(c, '7', c.savedE.strain);
        } else if (sharedGlobal().callLevel >= '6' && c.savedD.strain == c.highSuit) {
            lateCallPass(c);
        } else {
            lateCallBid(c, '6', c.savedD.strain);
        }
    }
    c.decided = 1;
    resetSlamAskStates();
}

void seventhCallSlamStateRules(LateCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char me = bidderLetter();
    const char hs = c.highSuit;
    const bool slamRunning = ourSlamAskState() != kUnset;

    // Strong-opening ace and king counts.
    if (slamRunning && hs == kNoStrain && c.ltc >= 3 && strongTwoOpening()) {
        const std::int32_t AT = countTopHonoursOfRank(kAce) + c.acesShown;
        // Rule 2. Aces missing, a strong side suit after partner's notrump: bid it.
        if (AT != 4 && c.savedD.strain < kHeartLetter && majorOrNotrump(c.honourSuit) &&
            c.savedE.strain == kNotrumpLetter && ourConvention("myGerberF") && aceCount() < 2 &&
            sideCueBidMade() == 0 &&
            (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
            (!partnerBidMeaning() || g.bidderHcp >= 28)) {
            lateCallBidAtHeldLevel(c, c.honourSuit);
            c.ended = 1;
            return;
        }
        // Rule 3. Our Gerber ask, three aces between us and two short suits: six of our suit.
        if (c.longLen >= 7 && c.longIdx <= 2 && gerberAsker() == me &&
            (c.savedA.strain < kHeartLetter ||
             (c.savedA.strain == kNotrumpLetter && c.savedE.strain == kNotrumpLetter)) &&
            c.savedE.level == '3' && AT == 3 && (hasTwoVoids() || (hasVoid() && hasSingleton()))) {
            lateCallBid(c, '6', c.longSuit);
            c.ended = 1;
            return;
        }
        // Rule 4. All four aces between us.
        if (AT == 4) return allFourAces(c);
        // Rule 5. Otherwise six.
        resetSlamAskStates();
        return strainChoice(c, '6');
    }
    // Rule 7. Partner's six-level suit over our 1NT: pass.
    if (slamRunning && g.callLevel >= '6' && g.callStrain != kNotrumpLetter &&
        c.lastBid.is('1', kNotrumpLetter) && c.lastBid.caller == me && !ourConvention("myJTBF")) {
        return lateCallPass(c);
    }
    // Rule 8. Both jump shifts, all four aces and the values: seven.
    if (isSuitLetter(hs) && slamRunning && c.jumpShiftMade && partnerMadeJumpShift() &&
        P >= 25 && countTopHonoursOfRank(kAce) + c.acesShown == 4) {
        return lateCallBid(c, '7', hs);
    }
    // Rule 9. Our 4NT after our strong notrump two: the slam in the suit our pattern chooses.
    if (blackwoodAsker() == me && P >= 25 && isSuitLetter(hs) && hs != c.savedD.strain &&
        theirSideFlagFBit() && isOurStrongTwoBid() && c.savedE.strain != c.savedD.strain &&
        c.savedA.strain == kNotrumpLetter) {
        const char s = chooseSuitByPattern();
        if (s != kNoStrain && s != c.savedE.strain && cardOf(s, 4) >= kTen) {
            const bool twoAcesOverClubs = c.lastCall.strain == kClubLetter && aceCount() == 2;
            if (twoAcesOverClubs && s == kClubLetter) {
                lateCallPass(c);
            } else if (!ourConvention("myRKCF")) {
                if (aceCount() == 2 && c.lastCall.strain < kHeartLetter) {
                    lateCallBidAtHeldLevel(c, s);
                } else {
                    lateCallBid(c, '6', s);
                }
            } else if (twoAcesOverClubs) {
                lateCallBid(c, '1', s);
            } else {
                const bool grand = isMajorLetter(c.lastCall.strain) && kingCount() == 4 &&
                                   (c.lastCall.strain == kSpadeLetter || P >= 28);
                lateCallBid(c, grand ? '7' : '6', s);
            }
            c.decided = 1;
            setSlamAskStep1();
            return;
        }
    }
    // Rule 10. A slam conversation still running belongs to the slam-ask dispatch, which the
    // entry runs next: the rules below read a side with no conversation running.
    if (slamRunning) return;
    // Strong two-bid rules with no slam conversation.
    // Rule 11. A six-card suit, the values and no two short suits: the cheapest bid in ours.
    if (c.longLen >= 6 && P >= 22 && isSuitLetter(hs) && c.savedA.strain != kDiamondLetter &&
        g.callLevel <= '5' && strongTwoOpening() && c.savedA.strain != c.lastCall.strain &&
        c.savedD.strain != hs && !(hasVoid() && hasSingleton()) && !twoOrMoreSingletons() &&
        !twoOrMoreVoids()) {
        return lateCallBid(c, '1', hs);
    }
    // Rule 12. Partner's second suit supported after his 3NT, no ace ask: pass.
    if (hs == kNoStrain && strongTwoOpening() && c.longLen < 7 &&
        c.lastCall.strain == c.savedE.strain && c.lastCallLen >= 2 &&
        c.savedF.is('3', kNotrumpLetter) && noAceAsker()) {
        return lateCallPass(c);
    }
    // Rule 13. Partner's suit below our rebid strain, a six-card suit: pass a game he bid
    // three times with a minimum, else our rebid strain (or a new suit of ours).
    if (hs == kNoStrain && strongTwoOpening() && c.lastCall.strain < c.savedD.strain &&
        c.longLen >= 6) {
        if (c.lastCallLen >= 1 && c.savedA.strain == c.savedE.strain &&
            c.savedE.strain == c.lastCall.strain && g.callBidder == c.lastCall.caller &&
            g.bidderHcp < 18 && isGameContract()) {
            return lateCallPass(c);
        }
        const bool newSuit =
            c.savedF.strain != c.savedD.strain && chooseNewSuitToBid() == c.savedF.strain;
        return lateCallBid(c, '1', newSuit ? c.savedF.strain : c.savedD.strain);
    }
    // Rule 14. After our 2C and cue bids, partner back in our rebid suit with the values: six.
    // Where six of that suit would no longer be sufficient (partner's own six, or their six in
    // a higher strain) the seat passes: the bid would go up to seven, a grand slam nobody asked
    // for aces for. Over their six in a lower suit the small slam still stands.
    if (c.cueBidMade && c.lastBid.is('2', kClubLetter) && c.savedD.strain == c.lastCall.strain &&
        g.bidderPoints >= 23 && theirSideFlagFBit() && isOurStrongTwoBid() &&
        !partnerBidMeaning()) {
        if (g.callLevel > '6' || (g.callLevel == '6' && g.callStrain >= c.lastCall.strain)) {
            return lateCallPass(c);
        }
        return lateCallBid(c, '6', c.lastCall.strain);
    }
}
