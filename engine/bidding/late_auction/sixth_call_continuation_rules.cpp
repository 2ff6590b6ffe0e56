#include "engine/bidding/late_auction/sixth_call_continuation_rules.h"

#include <cstdint>

#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"

namespace {

// The out-flags, the strain and the working values, read once at the start in this order;
// choosing our last call's suit moves the current suit there.
struct Continuation {
    Flag& decided;
    Flag& passWanted;
    char& strain;
    char lastBidStrain = kUnset;
    char lastCallLevel = kUnset, lastCallStrain = kUnset;
    char savedDStrain = kUnset;
    std::int32_t lastCallLen = -1;  // cards in our last call's suit; 0 notrump, -1 none
    char highSuit = kNoStrain;

    Continuation(Flag& made, Flag& pass, char& chosen)
        : decided(made), passWanted(pass), strain(chosen) {}
};

void readValues(Continuation& c) {
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.savedDStrain = ourSavedCallD(kCallStrain);
    selectOurLastCallSuit(c.lastCallLen);
    c.highSuit = ourHighestSuitBid();
}

// ---- Terms.

std::int32_t points() {
    return sharedGlobal().combinedPoints;
}
// Fair values: eleven points, or ten with a 4-3-3-3 hand.
bool fairValues() {
    const std::int32_t bidderPoints = sharedGlobal().bidderPoints;
    return bidderPoints > 10 || (bidderPoints == 10 && notFour333() == 0);
}
bool currentLevelBelow(char level) {
    return sharedGlobal().callLevel < level;
}
bool lastCallIs(const Continuation& c, char level, char strain) {
    return c.lastCallLevel == level && c.lastCallStrain == strain;
}
// The current bid is partner's, at or below `maxLevel`, in a minor.
bool partnersMinorAtOrBelow(char maxLevel) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel <= maxLevel && isMinorLetter(g.callStrain) && currentBidByPartner();
}

// ---- Outcomes.

// Decided: strain X at the level newBidLevel holds. An answer that names no denomination (the
// ace reply that passes or doubles over their bid) leaves the strain at 'b', and the caller
// makes no bid in it.
void chooseCall(Continuation& c, char strain) {
    c.strain = namesStrain(strain) ? strain : kNoStrain;
    c.decided = 1;
}
// Decided: strain X at `level` ('1' the cheapest bid).
void chooseCallAt(Continuation& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    chooseCall(c, strain);
}
void wantPass(Continuation& c) {
    c.passWanted = 1;
}

// ---- Rules that branch, each returning true when it applied.

// Rule 6. Partner's spades repeated at three over our hearts: a pass short in both, hearts
// with four of them, spades with two.
bool partnersSpadesRepeated(Continuation& c) {
    if (c.lastBidStrain != kSpadeLetter || c.lastCallStrain != kSpadeLetter ||
        c.savedDStrain != kHeartLetter || sharedGlobal().callLevel != '3' || points() <= 9) {
        return false;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (spades >= 2) {
        raiseOurHighestSuitBid(kSpadeLetter);
        chooseCall(c, kSpadeLetter);
    } else if (lengthOf(kHeartLetter) >= 4) {
        chooseCall(c, kHeartLetter);
    } else {
        wantPass(c);
        c.decided = 1;
    }
    return true;
}

// Rule 7. Partner's four-level call.
bool partnersFourLevelCall(Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallLevel != '4') return false;
    const char partner = partnerLetter();
    // 7a. Partner's 4NT or 4C ace ask: the reply.
    if ((c.lastCallStrain == kNotrumpLetter && blackwoodAsker() == partner) ||
        (c.lastCallStrain == kClubLetter && gerberAsker() == partner)) {
        char reply = kNoStrain;
        if (blackwoodAsker() == partner) {
            blackwoodReply(reply);
        } else {
            gerberReply(reply);
        }
        chooseCall(c, reply);
        return true;
    }
    // 7b. Partner's four hearts over our spades, read as a slam try in our suit: spades with a
    // heart void or the queen third in spades, else a pass.
    if (g.userCallMeaningA && c.lastCallStrain == kHeartLetter && c.lastBidStrain == kHeartLetter &&
        c.highSuit == kSpadeLetter) {
        if (lengthOf(kHeartLetter) == 0 || cardOf(kSpadeLetter, 3) == kQueen) {
            chooseCall(c, kSpadeLetter);
        } else {
            wantPass(c);
            c.decided = 1;
        }
        return true;
    }
    return false;
}

// Rule 12. Partner's three-level bid, no suit agreed: notrump with a strong balanced hand, or
// with his suit a singleton here and both unbid suits stopped.
bool notrumpOverPartnersThreeLevelBid(Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || g.callLevel != '3' || c.lastCallStrain == kNotrumpLetter ||
        !currentBidByPartner()) {
        return false;
    }
    const char savedEStrain = ourSavedCallE(kCallStrain);
    // 12a. No shortness and fifteen high-card points.
    if (c.lastBidStrain != c.savedDStrain && c.savedDStrain != kNotrumpLetter &&
        savedEStrain != kNotrumpLetter && !hasVoid() && !hasSingleton() && g.bidderHcp > 14) {
        chooseCall(c, kNotrumpLetter);
        return true;
    }
    // 12b. After our notrump, a singleton in partner's suit and both other suits stopped.
    if (c.savedDStrain < c.lastBidStrain && savedEStrain == kNotrumpLetter && !hasVoid() &&
        g.bidderPoints > 9 && suitWithLength(1) == c.lastBidStrain &&
        countStoppedUnbidSuits() == 2) {
        chooseCall(c, kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

void sixthCallContinuationRules(Flag& decided, Flag& passWanted, char& strain) {
    const AGlobal& g = sharedGlobal();
    Continuation c(decided, passWanted, strain);
    readValues(c);
    const bool noSuit = c.highSuit == kNoStrain;
    const bool partnerRepeated = c.lastBidStrain == c.lastCallStrain;

    // Rule 1. Partner's spades and 2NT after our hearts: the cheapest notrump with fair values.
    if (fairValues() && currentLevelBelow('4') && c.lastBidStrain == kSpadeLetter &&
        lastCallIs(c, '2', kNotrumpLetter) && c.savedDStrain == kHeartLetter) {
        chooseCallAt(c, '1', kNotrumpLetter);
        return;
    }
    // Rule 2. Partner back in our suit, a weak hand short in his suit with a void: pass.
    if (noSuit && c.lastBidStrain != c.savedDStrain && c.savedDStrain == c.lastCallStrain &&
        lengthInOurLastBidSuit() < 2 && g.bidderHcp < 9 && c.lastCallLen < 3 &&
        currentLevelBelow('4') && hasVoid()) {
        wantPass(c);
        return;
    }
    // Rule 3. Partner's spades and 3H in our hearts: hearts at the cheapest level with fair
    // values.
    if (fairValues() && currentLevelBelow('4') && c.lastBidStrain == kSpadeLetter &&
        lastCallIs(c, '3', kHeartLetter) && c.savedDStrain == kHeartLetter) {
        chooseCallAt(c, '1', kHeartLetter);
        return;
    }
    // Rule 4. Partner repeated his suit and we are short in it: our five-card suit.
    if (partnerRepeated && c.lastBidStrain != c.savedDStrain && isSuitLetter(c.highSuit) &&
        c.lastCallLen <= 2 && points() > 11 && !isGameContract() && lengthOf(c.highSuit) >= 5) {
        chooseCallAt(c, '1', c.highSuit);
        return;
    }
    // Rule 5. Partner repeated his suit and we hold two: raise it.
    if (partnerRepeated && c.lastCallLen >= 2 && points() > 11 && !isGameContract()) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        chooseCallAt(c, '1', c.lastCallStrain);
        return;
    }
    // Rule 6. Partner's spades repeated at three over our hearts.
    if (partnersSpadesRepeated(c)) return;
    // Rule 7. Partner's four-level call: the ace reply, or spades over his four hearts.
    if (partnersFourLevelCall(c)) return;
    // Rule 8. Partner's three-level major or notrump over our major, short in it: his strain.
    if (c.lastCallLevel == '3' && majorOrNotrump(c.lastCallStrain) && isMajorLetter(c.highSuit) &&
        c.savedDStrain < kHeartLetter && !ourSideMadeJumpBid() && c.lastCallLen <= 2 &&
        points() > 9) {
        chooseCall(c, c.lastCallStrain);
        return;
    }
    // Rule 9. After partner's jump shift, a long strong major of ours short in his suits.
    const std::int32_t longLen = longestSuitLength();
    const char longSuit = longestSuitLetter(longestSuit());
    if (c.lastCallLevel == '3' && isSuitLetter(c.lastCallStrain) && noSuit &&
        partnerMadeJumpShift() && longLen >= 6 && isMajorLetter(longSuit) &&
        longLen + playingTricksLongSuit() > 9 && c.lastCallLen < 3 &&
        lengthInOurLastBidSuit() < 2) {
        chooseCall(c, longSuit);
        return;
    }
    // Rule 10. Partner's new suit after our agreed suit, no longer than his first: our suit.
    if (isSuitLetter(c.highSuit) && c.lastBidStrain == c.highSuit &&
        c.lastCallStrain != c.highSuit && c.lastCallLen <= lengthInOurLastBidSuit()) {
        chooseCall(c, c.highSuit);
        return;
    }
    // Rule 11. Partner's minor below the five level after his jump shift: the longer of his
    // two suits, his last-bid suit our suit from now on.
    if (c.lastCallStrain != kNotrumpLetter && partnersMinorAtOrBelow('4') && noSuit &&
        c.lastCallStrain != c.lastBidStrain && partnerMadeJumpShift()) {
        raiseOurHighestSuitBid(c.lastBidStrain);
        chooseCall(c,
                   c.lastCallLen <= lengthInOurLastBidSuit() ? c.lastBidStrain : c.lastCallStrain);
        return;
    }
    // Rule 12. Notrump over partner's three-level bid.
    if (notrumpOverPartnersThreeLevelBid(c)) return;
    // Rule 13. Partner's four of a minor after his jump shift: our long suit again, our suit
    // from now on.
    if (c.lastCallLen > 5 && majorOrNotrump(c.lastBidStrain) && g.callLevel == '4' &&
        partnersMinorAtOrBelow('4') && c.lastCallStrain != c.highSuit &&
        c.lastCallStrain != c.lastBidStrain && c.savedDStrain != c.highSuit && points() > 8 &&
        partnerMadeJumpShift() && lengthInOurLastBidSuit() < 3) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        chooseCall(c, c.lastCallStrain);
        return;
    }
    // Rule 14. Otherwise pass.
    wantPass(c);
}
