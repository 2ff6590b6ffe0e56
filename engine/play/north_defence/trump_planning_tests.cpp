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

bool trumpTenFellLastTrick() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t) || partnershipTrumpCount() < 8) return false;
    const Rank partnerTop = partnerRankIn(t, 1);
    const Rank ownThird = own(t, 3);
    if (partnerTop > kNine) return false;
    if (!(ownThird == kNine || (partnerTop == kNine && ownThird >= kSeven))) return false;
    if (playedRank(t, 1) != kAce || playedRank(t, 2) != kTen || playedRank(t, 3) > kEight) {
        return false;
    }
    if (isRankAccountedForIn(t, kKing) || !isRankAccountedForIn(t, kQueen) ||
        !isRankAccountedForIn(t, kJack)) {
        return false;
    }
    // The ten came second or fourth to the last trick. It is the ten of trumps that counts,
    // not any ten: the test reads where the trump ten fell, the ten just named as the second
    // trump played, and a side-suit ten in the last trick says nothing of the trumps (with it,
    // a trump ten fallen earlier would pass whenever a side ten followed).
    return (g.lastTrick[2].rank == kTen && g.lastTrick[2].suit == t) ||
           (g.lastTrick[4].rank == kTen && g.lastTrick[4].suit == t);
}

bool pickRuffSuitPartnerHonourBeaten() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || ownLength(g.trumpSuit) < 2) return false;
    return pickFirstSuitDirect([](Suit s) {
        const Rank partnerTop = partnerRankIn(s, 1);
        return isSideSuit(s) && ownLength(s) == 0 && partnerTop >= kJack &&
               partnerTop < playedRank(s, 1) && playedRank(s, 2) != partnerTop + 1;
    });
}

bool partnerQueenSecondOrVoidEverywhere() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) == 0) continue;
        if (partnerRankIn(s, 2) != kQueen || isRankAccountedForIn(s, kKing)) return false;
    }
    return true;
}
