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

bool topCardsTouchWithPlayed() {
    const Rank own1 = seatRank(1);
    const Rank partner1 = partnerRank(1);
    if (own1 == kNoCard || partner1 == kNoCard) return false;
    if (partner1 == own1 + 1 || own1 == partner1 + 1) return true;
    // One card apart, the card between them already played.
    const Rank high = own1 > partner1 ? own1 : partner1;
    const Rank low = own1 > partner1 ? partner1 : own1;
    return high == low + 2 && highCardPlayedInSuit(low + 1);
}

bool pickLongSuitPartnerVoidLongTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || partnerLengthIn(g.trumpSuit) < 5) return false;
    return pickFirstSuit([](Suit s) {
        const Rank top = own(s, 1);
        const Rank second = own(s, 2);
        const bool honours = top >= kKing && (second >= kJack || (second == kTen && own(s, 3) == kNine));
        return lengthWithDummy() >= 7 && partnerLengthIn(s) == 0 && ownLength(s) >= 5 && honours &&
               !sidePlannedCurrentSuit();
    });
}

bool planRuffSuitNearlyCounted() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    const bool found = pickFirstSuit([entry](Suit s) {
        return isSideSuit(s) && s != entry && partnerLengthIn(s) == 0 && ownLength(s) >= 2 &&
               !holdsMasterCard() && ownLength(s) + partnerLengthIn(s) + playedCount(s) >= 12;
    });
    if (!found) return false;
    g.chosenSuitMemo = g.chosenSuit;
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    return true;
}

bool partnerQueenSecondOrVoidEverywhere() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) == 0) continue;
        if (partnerRankIn(s, 2) != kQueen || isRankAccountedForIn(s, kKing)) return false;
    }
    return true;
}

bool twoTrumpHonoursBetweenHands() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t)) return false;
    int honours = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (own(t, slot) >= kJack) ++honours;
        if (partnerRankIn(t, slot) >= kJack) ++honours;
    }
    return honours == 2;
}
