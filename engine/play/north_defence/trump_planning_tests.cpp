#include "engine/play/north_defence/trump_planning_tests.h"

#include "engine/core/global.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

using namespace defence;

bool voidInBothOtherSuits() {
    const AGlobal& g = sharedGlobal();
    int voids = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == g.trumpSuit || s == g.chosenSuit) continue;
        if (ownLength(s) == 0) ++voids;
    }
    return voids == 2;
}

bool partnerQueenSecondOrVoidEverywhere() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) == 0) continue;
        if (partnerRankIn(s, 2) != kQueen || isRankAccountedForIn(s, kKing)) return false;
    }
    return true;
}
