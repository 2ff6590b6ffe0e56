#include "engine/bidding/opener_rebid/shared_hand_tests.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

constexpr std::array<Suit, 4> kSuitOrder{kSpades, kHearts, kClubs, kDiamonds};

// The hand's points lie below the cap of the side's 1NT range: the first range switch that is
// on decides.
bool pointsBelowRangeCap() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    if (ourConvention("myT12_14")) return points < 20;
    if (ourConvention("myT15_17")) return points < 17;
    if (ourConvention("myT16_18")) return points < 18;
    return false;
}

}  // namespace

bool doubletonAgainstNotrump() {
    for (const Suit suit : kSuitOrder) {
        if (workRank(suit, 2) == kNoCard || workRank(suit, 3) != kNoCard) continue;
        const Rank top = workRank(suit, 1);
        const Rank second = workRank(suit, 2);
        // 1. A weak doubleton is no holding for notrump.
        if (top <= kJack) return true;
        // 2. A-Q, A-J, K-Q, K-J, Q-J: only near the top of the range does it argue for a suit.
        // 3. Any other doubleton decides nothing: the next suit.
        const bool honourPair = (top == kAce && (second == kQueen || second == kJack)) ||
                                ((top == kKing || top == kQueen) && second >= kJack);
        if (honourPair && pointsBelowRangeCap()) return true;
    }
    return false;
}

char queenHeadedSuitTest() {
    for (const Suit suit : kSuitOrder) {
        if (workRank(suit, 3) == kQueen && workRank(suit, 4) >= kTen) return strainChar(suit);
    }
    return kNoStrain;
}

bool longestSuitIsStrong() {
    const Suit suit = longestSuit();
    if (suit == kNoSuit) return false;
    const std::int32_t length = longestSuitLength();
    // 1. Six cards or more with the jack or better second.
    if (length >= 6) return workRank(suit, 2) >= kJack;
    // 3. Fewer than five cards: not strong.
    if (length != 5) return false;
    // 2. Five cards with the jack or better third, or A-K at the head while the hand has no
    // major two-suiter beside it.
    if (workRank(suit, 3) >= kJack) return true;
    if (workRank(suit, 2) != kKing) return false;
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    return (hearts < 4 && spades < 5) || (hearts < 5 && spades < 4);
}

bool shortInOurLastBidSuit() {
    const char strain = ourLastBidCopy()[kCallStrain];
    if (isMinorLetter(strain)) return lengthOf(strain) < 4;
    if (isMajorLetter(strain)) {
        const std::int32_t length = lengthOf(strain);
        return length < 3 || (length == 3 && cardOf(strain, 1) <= kTen);
    }
    return true;
}

char sevenCardSuitLetter() {
    for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
        if (lengthOf(suit) >= 7) return suit;
    }
    return '0';
}

std::int32_t lengthInOurSavedCallDStrain() {
    const std::int32_t suit = strainIndex(ourSavedCallD(kCallStrain));
    sharedGlobal().curSuit = suit;
    return lengthOfSuit(suit);
}

bool topHonourSuitTest(std::int32_t suit) {
    if (workRank(suit, 1) == kAce && workRank(suit, 2) == kJack && workRank(suit, 3) == kTen) {
        return true;
    }
    const Suit current = sharedGlobal().curSuit;
    return inSuitRange(current) && workRank(current, 2) >= kJack && lengthOfSuit(current) >= 4;
}

bool probeTopHonourSuits() {
    // A suit headed by the queen or better with no second honour is where partner's help counts;
    // any one of them that passes the test will do.
    bool fits = false;
    for (const Suit suit : {kClubs, kDiamonds, kHearts}) {
        if (workRank(suit, 1) >= kQueen && workRank(suit, 2) <= kJack && topHonourSuitTest(suit)) {
            fits = true;
        }
    }
    return fits;
}

std::int32_t helpSuitShortnessValue() {
    const std::int32_t suit = sharedGlobal().playMemoSuitB;
    if (!inSuitRange(suit)) return 0;
    const std::int32_t length = lengthOfSuit(suit);
    const Rank top = workRank(suit, 1);
    const Rank second = workRank(suit, 2);
    if (length == 0) return 5;
    if (length == 1) return top >= kJack && top <= kKing ? 2 : 3;
    if (length == 2) {
        if (top <= kTen) return 1;
        if (top == kAce && second != kQueen && second != kJack) return 1;
        return 0;
    }
    return 0;
}

bool helpSuitTryFits() {
    const std::int32_t total = sharedGlobal().bidderPoints + helpSuitShortnessValue();
    return total >= 16 && total <= 18;
}
