#include "engine/bidding/slam/slam_hand_tests.h"

#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/work_hand_cards.h"

bool hasUsefulSingleton() {
    if (!hasSingleton()) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workLength(suit) != 1) continue;
        const Rank card = workRank(suit, 1);
        return card == kAce || card <= kTen;
    }
    return false;
}
