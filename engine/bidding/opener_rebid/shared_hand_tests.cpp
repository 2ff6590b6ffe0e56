#include "engine/bidding/opener_rebid/shared_hand_tests.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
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
        // A weak doubleton is no holding for notrump.
        if (top <= kJack) return true;
        // A-Q, A-J, K-Q, K-J, Q-J: only near the top of the range does it argue for a suit.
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
