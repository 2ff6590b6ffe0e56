// Group M of the fifth-call continuation: partner's last call repeats the strain of our first
// bid (saved call A) while our side's last bid is not in saved call D's strain. Game in the
// major with a fit, notrump with their suit held, the minor raised, a new five-card suit, or
// a pass with nothing more to show.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/fifth_call_continuation_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Context = FifthContinuationContext;

// The values the group reads afresh: our last call's suit (curSuit points at it) and the
// hand's length there.
struct RepeatedSuit {
    std::int32_t length = 0;  // lenS
    Rank top = 0;             // S's first card
};

RepeatedSuit readRepeatedSuit() {
    RepeatedSuit r;
    selectOurLastCallSuit(r.length);
    r.top = workRank(sharedGlobal().curSuit, 1);
    return r;
}

// Three cards in S, or two headed by the jack or better.
bool threeOrGoodTwo(const RepeatedSuit& r) {
    return r.length >= 3 || (r.length == 2 && r.top >= kJack);
}
// Two cards in S, or a singleton jack or better.
bool twoOrGoodSingleton(const RepeatedSuit& r) {
    return r.length >= 2 || (r.length == 1 && r.top >= kJack);
}

bool opponentsHaveBid(const Context& c) {
    return isSetLetter(c.theirStrain);
}
bool theirSuitStopped() {
    return checkTheirTransferOrBrozel(true);
}
// 4-4-4-1 with the singleton in partner's suit.
bool singletonInFourFourFourOne(const RepeatedSuit& r) {
    return notFour441() == 0 && r.length == 1;
}

// A bid; when it is in partner's suit, our side's highest suit is raised with it.
void bidAndRaise(Context& c, char level, char strain) {
    c.bid(level, strain);
    if (strain == c.lastStrain) raiseOurHighestSuitBid(strain);
}

// Rules 1 to 3. A fit for partner's major, or notrump with their suit held. True when one
// acted (rules 4 to 12 are then not tried).
bool majorFitOrNotrump(Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    // Rule 1. Sixteen points and a fit for partner's major, partner unpassed: game in it,
    // a pass over a four-level call, or notrump with a strong minor hand and their suit held.
    if (g.bidderPoints >= 16 && isMajorLetter(s) && threeOrGoodTwo(r) && !partnerIsPassedHand()) {
        if (g.callLevel == '4') {
            c.pass();
        } else if (r.length >= 2 && opponentsHaveBid(c) && g.bidderHcp >= 19 &&
                   isMinorLetter(c.longLetter) && c.longLength <= 6 && !hasVoid() &&
                   theirSuitStopped()) {
            c.bid('1', kNotrumpLetter);
        } else {
            bidAndRaise(c, '4', s);
        }
        return true;
    }
    // Rule 2. An advanced auction, four good cards in partner's major: game in it, unless it
    // is our own suit, the values are thin and they have bid (then rule 3).
    if (g.levelAdvanced && g.bidderPoints >= 13 && isMajorLetter(s) && r.length >= 4 &&
        r.top >= kJack && !(s == c.highSuit && g.combinedPoints <= 14 && theirSideBidFlag())) {
        bidAndRaise(c, '4', s);
        return true;
    }
    // Rule 3. Partner's minor at the three level over their bid, a strong hand with no
    // shortness and their suit held: notrump.
    if (g.callLevel == '3' && opponentsHaveBid(c) && isMinorLetter(s) && g.bidderPoints >= 19 &&
        !hasVoid() && !hasSingleton() && !ourSideMadeJumpBid() && theirSuitStopped()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 5 and 6. Notrump at the cheapest level with a minor-suit auction.
bool notrumpOverPartnersMinor(const Context& c) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    // Rule 5. Unopposed, sixteen points, balanced or a strong 5-4-2-2 minor hand.
    if (g.callLevel <= '3' && !opponentsHaveBid(c) && g.bidderPoints >= 16 &&
        (isBalanced() || (g.bidderHcp >= 19 && isMinorLetter(s) && c.stops == 3 &&
                          notFive422() == 0 && isMinorLetter(c.longLetter)))) {
        return true;
    }
    // Rule 6. After our one-level jump auction, a five-card minor, a minimum in high cards
    // and the first unbid suit stopped.
    return g.callLevel <= '3' && g.bidderPoints >= 15 && g.bidderHcp <= 14 && isMinorLetter(s) &&
           c.longLength >= 5 && isMinorLetter(c.longLetter) && c.savedALevel == '1' &&
           c.savedDLevel == '1' && ourSideMadeJumpBid() && !hasVoid() && firstUnbidSuitStopped();
}

// Rule 7's exceptions: a minimum raise of partner's two-level minor outside Acol, or a thin
// four-level club auction.
bool noMinorRaise(const Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    if (r.length <= 3 && g.combinedPoints <= 13 && g.callLevel == '2' &&
        g.callBidder == partnerLetter() && !acol) {
        return true;
    }
    const bool theirSuitOpen = partnerIsPassedHand()
                                   ? c.lastStrain == c.savedAStrain
                                   : theirHighestSuitBid() != kNoStrain && !theirSuitStopped();
    return r.length <= 4 && g.combinedPoints <= 14 && !ourSideMadeJumpBid() &&
           c.highSuit == kClubLetter && !partnerMadeJumpShift() && theirSuitOpen &&
           g.callLevel == '4' && g.callBidder == partnerLetter() && opponentsHaveBid(c) && !acol;
}

// Rule 7. A fit for partner's minor: raise it.
bool raisePartnersMinor(Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.lastStrain) || !threeOrGoodTwo(r)) return false;
    const bool values = g.combinedPoints >= 19 || g.callLevel <= '2' ||
                        (g.callLevel == '3' && notFour333() != 0) || !partnerIsPassedHand();
    if (!values || noMinorRaise(c, r)) return false;
    bidAndRaise(c, '1', c.lastStrain);
    return true;
}

// Rule 11. A new five-card suit with the values for it. True when the situation holds.
bool newFiveCardSuit(Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || c.savedAStrain != c.savedEStrain || c.game ||
        g.combinedPoints < 16 || (equalTwoSuiterTopSuit() == '0' && c.longLength < 6)) {
        return false;
    }
    const char other = firstOtherFiveCardSuit();
    if (!isSuitLetter(other)) return false;
    const bool shortInS = !isMajorLetter(c.lastStrain) || !threeOrGoodTwo(r);
    if (shortInS && other == kHeartLetter && isMinorLetter(c.longLetter) &&
        c.bidStrain == kHeartLetter && r.length <= 1) {
        bidAndRaise(c, '1', c.savedDStrain);
    } else {
        bidAndRaise(c, '1', other);
    }
    return true;
}

// Rule 12, a to d: with no suit of our own named and partner repeating our first strain.
// True when one acted.
bool passOrNotrumpWithNoSuitNamed(Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    if (c.highSuit != kNoStrain || c.savedAStrain != c.savedEStrain) return false;
    // 12a. Partner's major: a pass with a minimum, else his suit.
    if (isMajorLetter(s)) {
        if (c.savedDStrain == kNotrumpLetter && c.longLength <= 5 && c.savedDLevel == '1' &&
            g.callLevel <= '2' && g.combinedPoints <= 14 && threeOrGoodTwo(r)) {
            c.pass();
            return true;
        }
        if (g.callLevel == '2' && g.combinedPoints <= 14 && r.length <= 2) {
            c.pass();
            return true;
        }
        if ((g.callLevel <= '2' || (!c.game && g.combinedPoints >= 16)) && threeOrGoodTwo(r)) {
            bidAndRaise(c, '1', s);
            return true;
        }
    }
    // 12b. A minimum with some support for partner's major: pass.
    if (g.bidderPoints < 16 && g.callLevel <= '2' && isMajorLetter(s) && twoOrGoodSingleton(r)) {
        c.pass();
        return true;
    }
    // 12c. A six-card minor, a void in our first suit and the first unbid suit stopped: 3NT,
    // marked as a jump shift.
    if (c.longLength == 6 && g.bidderPoints >= 15 && isMinorLetter(c.longLetter) &&
        g.callLevel == '2' && firstUnbidSuitStopped() && suitWithLength(0) == c.savedAStrain) {
        c.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // 12d. A minimum with the first unbid suit stopped: 2NT.
    if (g.bidderPoints < 16 && g.callLevel <= '2' && firstUnbidSuitStopped()) {
        c.bid('2', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rule 12, e to h.
void slamTryNotrumpOrPass(Context& c, const RepeatedSuit& r) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    // 12e. A strong 4-4-4-1 with a singleton queen or better in partner's suit, our first
    // suit a major, unopposed: ask for aces.
    if (g.callLevel == '3' && g.bidderPoints >= 19 && singletonInFourFourFourOne(r) &&
        c.highSuit == kNoStrain && isMajorLetter(c.savedEStrain) &&
        c.savedEStrain == c.savedAStrain && !opponentsHaveBid(c) && !hasVoid() && r.top >= kQueen &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s);
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    // 12f. Sixteen points, no void, their suit held or not bid: notrump, a jump to three
    // unless the user's 2NT meaning asks for the cheapest.
    if (g.callLevel <= '3' && g.bidderPoints >= 16 && !hasVoid() &&
        (!opponentsHaveBid(c) || theirSuitStopped() || c.savedEStrain == kNotrumpLetter)) {
        c.bid(g.userCallMeaningA ? '1' : '3', kNotrumpLetter);
        return;
    }
    // 12g. Our seat holds the side's mark and a six-card suit: our last bid's suit again
    // (partner's suit raised when it is his).
    if (ourSeatMark() == g.actingLetter && c.highSuit == kNoStrain && c.longLength >= 6) {
        bidAndRaise(c, '1', c.bidStrain);
        return;
    }
    // 12h. Not game forcing: a pass, which the later rules do not undo.
    if (!c.gameForcing) c.passWanted = 1;
}

}  // namespace

// The group runs while nothing is decided, with no user meaning B, partner's call at the four
// level or below, our last bid outside saved call D's strain and partner's call in our first
// strain.
void partnersRepeatedSuitRules(Context& c) {
    const AGlobal& g = sharedGlobal();
    if (c.decided || g.userCallMeaningB || g.callLevel > '4' || c.savedDStrain == c.bidStrain ||
        c.lastStrain != c.savedAStrain) {
        return;
    }
    const RepeatedSuit r = readRepeatedSuit();
    const char s = c.lastStrain;
    // Rules 1 to 3.
    if (majorFitOrNotrump(c, r)) return;
    // Rule 4. Eighteen points and three cards in partner's minor: five of it.
    if (!ourSideFlagF() && g.bidderPoints >= 18 && isMinorLetter(s) && r.length >= 3) {
        bidAndRaise(c, '5', s);
        return;
    }
    // Rules 5 and 6.
    if (notrumpOverPartnersMinor(c)) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // Rule 7.
    if (raisePartnersMinor(c, r)) return;
    // Rule 8. A strong 4-4-4-1 short in partner's suit, the first unbid suit stopped: notrump.
    if (g.callLevel <= '3' && g.bidderPoints >= 20 && singletonInFourFourFourOne(r) &&
        firstUnbidSuitStopped()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // Rule 9. Sixteen points and no fit for partner's minor: a pass the later rules keep.
    if (isMinorLetter(s) && r.length <= 2 && g.bidderPoints >= 16) {
        c.passWanted = 1;
        return;
    }
    // Rule 10. Combined values for game, partner's major after our minor: his major again.
    if (!g.levelBasic && g.combinedPoints >= 17 && c.highSuit == kNoStrain && isMajorLetter(s) &&
        (isMinorLetter(c.savedDStrain) || !isSetLetter(c.savedDStrain) ||
         c.savedDStrain == kNoStrain) &&
        twoOrGoodSingleton(r)) {
        bidAndRaise(c, '1', s);
        return;
    }
    // Rule 11.
    if (newFiveCardSuit(c, r)) return;
    // Rule 12.
    if (passOrNotrumpWithNoSuitNamed(c, r)) return;
    slamTryNotrumpOrPass(c, r);
}
