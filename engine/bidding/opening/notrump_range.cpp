/*
 * Picks a side's 1NT range and answers yes-or-no questions about the shape and honours of the hand
 * being bid. Everything works on the shared global state, so the working suit lengths, ranks and
 * point count must already describe one and the same hand. The range function stores its answer in
 * the flags of the bidder's side, while the hand tests hand theirs back as a return value.
 */
#include "engine/bidding/opening/notrump_range.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/seat_order.h"
#include "engine/core/stoppers.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t lengthIn(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// The third card of the suit is the queen: the suit is headed by A-K-Q.
bool queenThird(Suit suit) {
    return workRank(suit, 3) == kQueen;
}

}  // namespace

void acolNotrumpRangeByVulnerability(bool vulnerable) {
    AGlobal& g = sharedGlobal();
    // With a seat out of range the flags keep their earlier values.
    if (!inSeatRange(g.bidderSeat)) return;
    const bool northSouth = isNorthSouth(g.bidderSeat);
    // References to the side's own flags: each path below writes all three, leaving exactly one
    // set.
    Flag& weak = northSouth ? g.nsT12To14 : g.ewNtRange12to14;
    Flag& middle = northSouth ? g.nsT15To17 : g.ewNtRange15to17;
    Flag& strong = northSouth ? g.nsT16To18 : g.ewNtRange16to18;
    const std::string& strongRange = northSouth ? g.nsStrongNtRange : g.ewStrongNtRange;
    if (!vulnerable) {
        weak = 1;
        middle = 0;
        strong = 0;
        return;
    }
    weak = 0;
    // Any text other than T16_18 selects 15-17.
    const bool sixteenToEighteen = strongRange == "T16_18";
    strong = sixteenToEighteen ? 1 : 0;
    middle = sixteenToEighteen ? 0 : 1;
}

bool weakNotrumpSuitCheck() {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    // Zero from notFive422 means the shape matches.
    if (notFive422() != 0 || (longest != kClubs && longest != kDiamonds)) return false;
    // suitHcp works on curSuit, so the caller's value is put back after the loop.
    const std::int32_t keptSuit = g.curSuit;
    std::int32_t shortHonourPoints = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthIn(suit) > 2 || workRank(suit, 1) < kJack) continue;
        g.curSuit = suit;
        shortHonourPoints += suitHcp();
    }
    g.curSuit = keptSuit;
    // Integer division rounds the limit down: with 13 points, 6 in the doubletons pass and 7 fail.
    return shortHonourPoints <= g.bidderHcp / 2;
}

bool weakNotrumpShapeCheck() {
    if (notFour432() != 0) return false;
    const bool bothMajors = lengthIn(kSpades) == 4 && lengthIn(kHearts) == 4;
    // Both minors must lack an honour above the ten; a jack in either one lets the hand through.
    const bool weakMinors = workRank(kClubs, 1) <= kTen && workRank(kDiamonds, 1) <= kTen;
    return !(bothMajors && weakMinors);
}

bool kingsAndAcesCheck() {
    if (aceCount() >= 3) return true;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Reached with at most two aces: A-K and A-x in two suits pass, but A-x, A-x and K-x in
        // three suits fail.
        if (workRank(suit, 1) != kAce || workRank(suit, 2) != kKing) continue;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && workRank(other, 1) == kAce) return true;
        }
    }
    return false;
}

bool spadeUnusualShape() {
    const std::int32_t length = longestSuitLength();
    const std::int32_t longest = longestSuit();
    // Only a 6-6 hand can succeed in this branch. Hearts and a minor then take twelve cards, so a
    // hand with spades longest ends false.
    if (length < 6 || longest == 0 || longest == kSpades) {
        if (equalTwoSuiterTopSuit() == '0') return false;
        if (lengthIn(kClubs) >= 6 && lengthIn(kHearts) >= 6 &&
            (queenThird(kHearts) || queenThird(kClubs))) {
            return true;
        }
        return lengthIn(kDiamonds) >= 6 && lengthIn(kHearts) >= 6 &&
               (queenThird(kHearts) || queenThird(kDiamonds));
    }
    if (longest == kDiamonds) {
        return lengthIn(kHearts) >= 5 && (queenThird(kDiamonds) || queenThird(kHearts));
    }
    if (longest == kClubs) {
        return lengthIn(kHearts) >= 5 && (queenThird(kClubs) || queenThird(kHearts));
    }
    // Hearts as the single longest suit are refused, even beside a five-card minor.
    return false;
}

bool heartUnusualShape() {
    const std::int32_t length = longestSuitLength();
    const std::int32_t longest = longestSuit();
    if (length >= 6 && longest == kDiamonds) {
        return lengthIn(kClubs) >= 5 && (queenThird(kDiamonds) || queenThird(kClubs));
    }
    if (length >= 6 && longest == kClubs) {
        return lengthIn(kDiamonds) >= 5 && (queenThird(kClubs) || queenThird(kDiamonds));
    }
    // Six cards in each minor, where neither is the single longest suit handled above.
    return equalTwoSuiterTopSuit() != '0' && lengthIn(kClubs) >= 6 && lengthIn(kDiamonds) >= 6 &&
           (queenThird(kDiamonds) || queenThird(kClubs));
}

bool majorHasJackStopper() {
    // Hearts are tested only when spades have no stopper.
    return suitStopperWithJack(kSpades) || suitStopperWithJack(kHearts);
}
