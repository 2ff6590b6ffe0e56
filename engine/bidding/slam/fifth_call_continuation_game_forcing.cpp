// Groups U and V of the fifth-call continuation, before its close: in a game-forcing auction
// our suit or notrump; partner's first suit again after our two-over-one; a raise or game in
// our side's suit; then notrump after partner's 2NT and the strong-bid mark, and the last
// choices of a long suit.
#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/fifth_call_continuation_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Context = FifthContinuationContext;

bool opponentsHaveBid(const Context& c) {
    return isSetLetter(c.theirStrain);
}
bool theirSuitStopped() {
    return checkTheirTransferOrBrozel(true);
}
bool isMajorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}
void bidAndRaise(Context& c, char level, char strain) {
    c.bid(level, strain);
    raiseOurHighestSuitBid(strain);
}
// The hand's cards in partner's last strain.
std::int32_t partnersLength() {
    return lengthOfSuit(partnerLastCallStrainIndex());
}

// Rules 4 to 7, with nothing decided.
void undecidedRules(Context& c) {
    AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    // Rule 4. After our two-over-one, partner's first suit raised by us: game in it.
    if (c.bidStrain != c.savedDStrain && ourSideMadeTwoOverOne() &&
        c.savedDStrain == c.savedAStrain && s != c.savedDStrain) {
        char level = '1';
        if (g.bidderPoints >= 13 && isMajorOrNotrump(s)) {
            level = '4';
        } else if (g.bidderPoints >= 16) {
            level = '5';
        }
        c.bid(level, c.savedDStrain);
        return;
    }
    // Rule 5. A minimum, or our 1NT, or no suit of our side: raise partner's suit with four,
    // or notrump after our two-over-one with a 5-4-2-2 hand or a singleton in our first suit.
    if (g.bidderPoints <= 15 || c.savedAStrain == kNotrumpLetter || t == kNoStrain) {
        if (!c.game && t == kNoStrain && partnersLength() >= 4) {
            bidAndRaise(c, '1', s);
        } else if (!c.game && t == kNoStrain && s == kNotrumpLetter && ourSideMadeTwoOverOne() &&
                   (notFive422() == 0 ||
                    (c.longLength == 5 && suitWithLength(1) == c.savedAStrain))) {
            c.bid('1', kNotrumpLetter);
        }
        return;
    }
    // Rule 6. Sixteen points at the four level: our minor again after our jump, else pass.
    if (g.callLevel >= '4') {
        if (isMinorLetter(t) && g.callLevel == '4' && g.callBidder == partnerLetter() &&
            c.bidStrain == t && ourSideMadeJumpBid() && g.combinedPoints >= 19) {
            c.bid('1', t);
        } else {
            c.pass();
        }
        return;
    }
    // Rule 7. Below: notrump at once with twenty high-card points over partner's 2NT and
    // their interference, else game in our suit (or the cheapest level under Acol).
    if (g.bidderHcp >= 20 && s == kNotrumpLetter && c.lastLevel == '2' && c.longLength <= 5 &&
        isMinorLetter(t) && !hasVoid() && firstUnbidSuitStopped() && theirSeatMark() != kUnset) {
        c.bid('1', kNotrumpLetter);
        makeCall(c.strain);
        c.finished = 1;
        return;
    }
    const bool acolCheapest = s == kNotrumpLetter && g.combinedPoints <= 18 && c.lastLevel == '2' &&
                              isMinorLetter(c.bidStrain) && c.bidStrain == c.savedAStrain &&
                              !ourSideMadeJumpBid() && ourConvention("myACOLF");
    c.bid(acolCheapest ? '1' : '4', t);
}

// Group U, rules 1 to 7.
void groupU(Context& c) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    if (!c.decided && c.gameForcing) {
        // Rule 1. After our jump, partner back in our last bid's major or notrump: again.
        if (ourSideMadeJumpBid() && s == c.bidStrain && isMajorOrNotrump(s)) {
            c.bid('1', c.bidStrain);
            return;
        }
        // Rule 2. Below game with their suit held or unbid: notrump.
        if (!c.game && g.callLevel <= '3' && (!isSetLetter(c.theirStrain) || theirSuitStopped())) {
            c.bid('1', kNotrumpLetter);
            return;
        }
    }
    // Rule 3. Decided by now: group V.
    if (!c.decided) undecidedRules(c);
}

// Rule 9: the strong-bid mark set and no suit of our side: notrump or a long suit, at the
// cheapest level.
void strongMarkRules(Context& c) {
    AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool notrumpTwo = s == kNotrumpLetter && c.lastLevel == '2';
    const bool minorTwoOverOne = isMinorLetter(c.bidStrain) && c.bidStrain != c.savedDStrain &&
                                 c.longLength >= 5 && c.longLength <= 6 &&
                                 isMinorLetter(c.longLetter) && g.bidderHcp >= 14 &&
                                 !opponentsHaveBid(c) && !hasVoid() && ourSideMadeTwoOverOne();
    const std::int32_t savedALength = lengthInOurRecordedStrain();
    if (notrumpTwo && isSetLetter(theirLastBidStrain()) && c.longLength <= 6 &&
        g.callLevel <= '3') {
        // 9a. Partner's 2NT over their bid.
        c.strain = kNotrumpLetter;
        c.decided = 1;
    } else if (notrumpTwo && c.longLength >= 5 && c.savedDStrain == c.bidStrain &&
               g.bidderHcp >= 15 && !opponentsHaveBid(c) &&
               playingTricksLongSuit() + c.longLength <= 9 && !hasVoid()) {
        // 9b. A five-card suit without the tricks for it.
        c.strain = kNotrumpLetter;
        c.decided = 1;
    } else if (notrumpTwo && minorTwoOverOne) {
        // 9c. A minor two-over-one.
        c.strain = kNotrumpLetter;
        c.decided = 1;
    } else if (c.longLength <= 5 && g.callLevel <= '3') {
        // 9d. No long suit to show.
        c.strain = kNotrumpLetter;
        c.decided = 1;
    } else if (c.longLength <= 5 && g.callLevel == '4' && g.callBidder == partnerLetter() &&
               c.savedAStrain > g.callStrain && s != kNotrumpLetter &&
               c.savedAStrain != kNotrumpLetter && c.savedAStrain != s && savedALength >= 4 &&
               savedALength >= partnersLength()) {
        // 9e. Four cards in our first suit above partner's four-level call: that suit.
        c.strain = c.savedAStrain;
        c.decided = 1;
        raiseOurHighestSuitBid(c.savedAStrain);
    } else if (c.longLength >= 6) {
        // 9f. A six-card suit: our last bid's suit.
        c.strain = c.bidStrain;
        c.decided = 1;
    }
    g.newBidLevel = '1';
}

// Group V, rules 8 to 14.
void groupV(Context& c) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool noSuit = c.highSuit == kNoStrain;
    const bool afterNotrump = s == kNotrumpLetter && !opponentsHaveBid(c) && noSuit;
    // Rule 8. Partner's 2NT after his new suit, three cards in it: our first major.
    if (!c.decided && s == kNotrumpLetter && noSuit && c.bidStrain != c.savedDStrain &&
        c.lastLevel == '2' && isMajorLetter(c.savedAStrain) &&
        lengthOfSuit(ourLastBidStrainIfNotMine()) >= 3) {
        bidAndRaise(c, '1', c.savedAStrain);
    }
    // Rule 9.
    if (!c.decided && noSuit && ourSideFlagB() && !c.game) strongMarkRules(c);
    // Rule 10. Partner's 2NT unopposed: 3NT with a five-card minor, a flat strong hand, or
    // after his jump shift with some shape.
    if (!c.decided && afterNotrump && c.lastLevel == '2' &&
        ((g.bidderPoints >= 15 && c.longLength >= 5 && !hasVoid() && isMinorLetter(c.longLetter)) ||
         (g.bidderHcp >= 16 && c.longLength == 0 && !hasVoid()) ||
         (g.bidderHcp >= 14 && notFour333() != 0 && partnerMadeJumpShift()))) {
        c.bid('1', kNotrumpLetter);
    }
    // Rule 11. Partner's 1NT unopposed, an equal two-suiter with a void and six cards in our
    // last bid's suit: that suit.
    if (!c.decided && afterNotrump && c.lastLevel == '1' && equalTwoSuiterTopSuit() != '0' &&
        c.bidStrain != kNotrumpLetter && hasVoid() && lengthOfSuit(ourLastBidStrainIndex()) >= 6) {
        c.bid('1', c.bidStrain);
    }
    // Rule 12. Partner's 2NT unopposed below the three level, a six-card suit with the tricks
    // and a void: the long suit.
    if (!c.decided && afterNotrump && c.savedDStrain == c.bidStrain && c.lastLevel == '2' &&
        hasVoid() && equalTwoSuiterTopSuit() == '0' && c.bidStrain != kNotrumpLetter &&
        c.longLength >= 6 && playingTricksLongSuit() + c.longLength >= 9 && g.callLevel <= '2' &&
        !partnerMadeJumpShift()) {
        c.bid('1', c.longLetter);
    }
    // Rule 13. Partner's three of our minor after their bid, their suit held: notrump.
    if (!c.decided && theirSideBidFlag() && noSuit && s == c.savedAStrain && c.lastLevel == '3' &&
        g.bidderHcp >= 10 && c.longLength <= 6 && !hasVoid() && isMinorLetter(s) &&
        isMinorLetter(c.longLetter) && theirSavedCallA(kCallLetter) != kUnset &&
        theirSuitStopped()) {
        c.bid('1', kNotrumpLetter);
    }
    // Rule 14. Partner's four of our minor after his jump shift, short in it: a side suit
    // of four headed by an honour below it.
    if (!c.decided && (!g.levelAdvanced || !ourConvention("myForcing1NTF")) &&
        !opponentsHaveBid(c) && partnersLength() <= 2 && noSuit && s == c.savedAStrain &&
        c.lastLevel == '4' && g.bidderHcp >= 10 && c.longLength <= 6 && !hasVoid() &&
        isMinorLetter(s) && c.bidBy == g.actingLetter && c.savedABy == partnerLetter() &&
        partnerMadeJumpShift() && !c.game) {
        const char side = firstSideSuitWithHonour();
        if (isSuitLetter(side) && side < s) c.bid('1', side);
    }
}

}  // namespace

void gameForcingAndRaiseRules(Context& c) {
    // Group U.
    groupU(c);
    if (c.finished) return;
    // Group V.
    groupV(c);
    // Rule 15. The routine's close follows (its penalty double only while nothing is decided).
}
