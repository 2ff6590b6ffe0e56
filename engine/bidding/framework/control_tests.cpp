#include "engine/bidding/framework/control_tests.h"

#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The suits in the control flags' own order, spades, hearts, diamonds, clubs.
constexpr Suit kControlOrder[] = {kSpades, kHearts, kDiamonds, kClubs};

Flag& firstRoundFlag(Suit suit) {
    return sharedGlobal().firstRoundControls[suitIndexSHDC(suit)];
}

bool isVoid(Suit suit) {
    return workRank(suit, 1) == kNoCard;
}

}  // namespace

std::int32_t singleSuitNeedingControl() {
    std::int32_t missing = 0;
    Suit found = 0;
    for (const Suit suit : kControlOrder) {
        if (firstRoundFlag(suit) == 0) continue;
        ++missing;
        found = suit;
    }
    // 1. Exactly one suit open: its number. 2. None, or several: 0.
    return missing == 1 ? found : 0;
}

bool allSuitsControlled() {
    bool allClear = true;
    for (const Suit suit : kControlOrder) {
        Flag& flag = firstRoundFlag(suit);
        if (flag == 0) continue;
        // 1. The ace or a void here accounts for the suit's first-round control.
        if (workRank(suit, 1) == kAce || isVoid(suit)) {
            flag = 0;
        } else {
            allClear = false;
        }
    }
    // 2. Every flag clear now.
    return allClear;
}

bool aceOrVoidInEveryOpenSuit() {
    for (const Suit suit : kControlOrder) {
        if (firstRoundFlag(suit) == 0) continue;
        if (workRank(suit, 1) != kAce && !isVoid(suit)) return false;
    }
    return true;
}

bool kingOrVoidInEverySuit() {
    // 1. Each suit holds the king or is void; 2. all four count.
    for (const Suit suit : kControlOrder) {
        if (!kingFirstOrSecond(suit) && !isVoid(suit)) return false;
    }
    return true;
}

bool queenOrVoidInThreeSuits() {
    std::int32_t counting = 0;
    for (const Suit suit : kControlOrder) {
        // 1. A bare-topped queen does not count: only one under the ace or the king does.
        if (workRank(suit, 2) == kQueen || workRank(suit, 3) == kQueen || isVoid(suit)) {
            ++counting;
        }
    }
    // 2. Exactly three suits.
    if (counting != 3) return false;
    // 3. Holding the top three honours of our agreed suit, the queens elsewhere add nothing.
    return !agreedSuitCardIsHigh(3);
}
