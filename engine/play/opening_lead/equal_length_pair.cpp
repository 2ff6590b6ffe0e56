#include "engine/play/opening_lead/equal_length_pair.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/play/opening_lead/lead_reads.h"

namespace {

struct PairInfo {
    const char* name;
    Suit a;
    Suit b;
};

constexpr std::array<PairInfo, 6> kPairs = {{{"sh", kSpades, kHearts},
                                             {"sc", kSpades, kClubs},
                                             {"sd", kSpades, kDiamonds},
                                             {"hc", kHearts, kClubs},
                                             {"hd", kHearts, kDiamonds},
                                             {"cd", kClubs, kDiamonds}}};

int heldCount(Suit suit) {
    return sharedGlobal().actingHeldCounts[suit];
}

bool isOpen(Suit suit) {
    return !isListedSuit(suit);
}

// The top three cards are in sequence.
bool inSequence(Suit suit) {
    return seatRankIn(suit, 3) == seatRankIn(suit, 1) - 2;
}

// A run from the ten in z over w: z when its top three are in sequence from the ten or better
// and w's are not.
Suit runFromTen(Suit z, Suit w) {
    return seatRankIn(z, 1) >= kTen && inSequence(z) && !inSequence(w) ? z : 0;
}

// A run from the jack (K-Q-J or A-K-Q) in an open suit.
Suit runFromJack(Suit z) {
    return inSequence(z) && seatRankIn(z, 3) >= kJack && isOpen(z) ? z : 0;
}

// Not away from an ace without the king; lead an ace-headed suit only beside strength.
Suit aceTest1(Suit a, Suit b) {
    if (seatRankIn(a, 1) == kAce) {
        return seatRankIn(a, 2) != kKing && seatRankIn(b, 1) != kAce && isOpen(b) ? b : 0;
    }
    if (seatRankIn(b, 1) == kAce && isOpen(a) &&
        (seatRankIn(b, 2) <= kNine || seatRankIn(a, 1) >= kJack)) {
        return a;
    }
    return 0;
}

Suit aceTest2(Suit a, Suit b) {
    if (seatRankIn(a, 1) == kAce) {
        const Rank a2 = seatRankIn(a, 2);
        const Rank b1 = seatRankIn(b, 1);
        if (a2 >= kJack && b1 != kAce && isOpen(b)) return a;
        if (a2 != kKing && b1 <= kTen && isOpen(a)) return a;
        if (a2 != kKing && b1 != kAce && isOpen(b)) return b;
        return 0;
    }
    if (seatRankIn(b, 1) == kAce && isOpen(a) &&
        (seatRankIn(b, 2) <= kNine || seatRankIn(a, 1) >= kJack)) {
        return a;
    }
    return 0;
}

// The suit with the ten or better second against one without; ownOpen asks the answer's own
// suit to be open, otherwise the other suit.
Suit secondCardTest1(Suit a, Suit b, bool ownOpen) {
    const Rank a2 = seatRankIn(a, 2);
    const Rank b2 = seatRankIn(b, 2);
    if (a2 >= kTen && b2 <= kNine && isOpen(ownOpen ? a : b)) return a;
    if (a2 <= kNine && b2 >= kTen && isOpen(ownOpen ? b : a)) return b;
    return 0;
}

// Always answers: a with the ten or better second, else b when it has one and both are open,
// else a.
Suit secondCardTest2(Suit a, Suit b) {
    const Rank a2 = seatRankIn(a, 2);
    if (a2 >= kTen) return a;
    if (seatRankIn(b, 2) >= kTen && isOpen(a) && isOpen(b)) return b;
    return a;
}

// Exactly one of spades and hearts has touching top cards from the ten, and it is open.
Suit touchingTops() {
    const auto touching = [](Suit suit) {
        return seatRankIn(suit, 1) >= kTen && seatRankIn(suit, 2) == seatRankIn(suit, 1) - 1;
    };
    const bool spades = touching(kSpades);
    const bool hearts = touching(kHearts);
    if (spades && !hearts && isOpen(kSpades)) return kSpades;
    if (hearts && !spades && isOpen(kHearts)) return kHearts;
    return 0;
}

// The suit with more high-card points, first asked before second; equal points give the
// first, or nothing when curSuit held no suit on entry.
Suit morePoints(Suit first, Suit second, Suit entrySuit) {
    const std::int32_t pointsFirst = suitHighCardPoints(first);
    const std::int32_t pointsSecond = suitHighCardPoints(second);
    if (pointsFirst != pointsSecond) return pointsFirst > pointsSecond ? first : second;
    return entrySuit > 0 ? first : 0;
}

}  // namespace

std::string equalLengthSuitPair() {
    for (const PairInfo& pair : kPairs) {
        const int length = heldCount(pair.a);
        if (length >= 4 && length <= 6 && length == heldCount(pair.b)) return pair.name;
    }
    return "xx";
}

bool hasEqualFiveOrSixCardPair() {
    for (int length : {5, 6}) {
        int suits = 0;
        for (Suit suit = 1; suit <= 4; ++suit) suits += heldCount(suit) == length ? 1 : 0;
        if (suits >= 2) return true;
    }
    return false;
}

std::int32_t chooseSuitOfEqualPair() {
    // 1. The cursor suit kept, the pair, and whether they used Stayman.
    // 5. The guard puts the cursor suit back at every answer.
    CurSuitGuard keep;
    const std::string pair = equalLengthSuitPair();
    const bool stayman = theirSideBidStayman() != 0;
    Suit a = 0;
    Suit b = 0;
    for (const PairInfo& info : kPairs) {
        if (pair == info.name) {
            a = info.a;
            b = info.b;
        }
    }
    if (a == 0) return 0;
    const bool minorPair = pair == "cd";

    // 2. After their Stayman the minor, or no suit from the majors.
    if (stayman && !minorPair) return pair == "sh" ? 0 : b;
    // 3. One suit listed: the other.
    if (!(stayman && minorPair) && isOpen(a) != isOpen(b)) return isOpen(a) ? a : b;

    // 4. The pair's own tests, its last entry when none answers.
    if (pair == "sh") {
        if (const Suit s = runFromTen(kHearts, kSpades)) return s;
        if (const Suit s = runFromJack(kSpades)) return s;
        if (const Suit s = runFromJack(kHearts)) return s;
        if (const Suit s = aceTest1(a, b)) return s;
        if (const Suit s = secondCardTest1(a, b, true)) return s;
        if (const Suit s = touchingTops()) return s;
        return morePoints(kSpades, kHearts, keep.saved());
    }
    if (minorPair) {
        if (const Suit s = runFromTen(kClubs, kDiamonds)) return s;
        if (const Suit s = runFromJack(kClubs)) return s;
        if (const Suit s = runFromJack(kDiamonds)) return s;
        if (const Suit s = aceTest1(a, b)) return s;
        if (const Suit s = secondCardTest1(a, b, false)) return s;
        return morePoints(kDiamonds, kClubs, keep.saved());
    }
    // Spades or hearts beside a minor, or spades beside a minor.
    if (const Suit s = runFromTen(b, a)) return s;
    if (const Suit s = runFromJack(a == kSpades && b != kHearts ? a : b)) return s;
    if (const Suit s = runFromJack(a == kSpades && b != kHearts ? b : a)) return s;
    if (const Suit s = aceTest2(a, b)) return s;
    return secondCardTest2(a, b);
}
