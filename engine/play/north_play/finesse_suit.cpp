#include "engine/play/north_play/finesse_suit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"

bool splitAceKingFinesseTest(std::int32_t suit, bool& found, bool& stop) {
    stop = false;
    if (!inSuitRange(suit)) return false;
    const Rank s1 = seatRankIn(suit, 1);
    const Rank s2 = seatRankIn(suit, 2);
    const Rank p1 = partnerRankIn(suit, 1);
    const Rank p2 = partnerRankIn(suit, 2);
    if (seatRankIn(suit, 3) == kNoCard || partnerRankIn(suit, 3) == kNoCard) return false;
    if (s1 < kKing || p1 < kKing) return false;
    const bool jackSecond = (s2 == kJack && p2 != kQueen) || (p2 == kJack && s2 != kQueen);
    if (!jackSecond || highestPlayed(suit) == kQueen) return false;
    found = true;
    stop = true;
    sharedGlobal().curSuit = suit;
    return true;
}

bool findFinesseSuit() {
    AGlobal& g = sharedGlobal();
    // 1. Whether the trumps are all located; the run of played cards is each suit's own.
    const bool trumpsDrawn = trumpsAccountedFor();
    // 2. The suits in order, each under the cursor.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // Each suit is judged by its own run of played cards from the ace.
        const Rank run = playedRunBelowAce();
        const Rank s1 = seatRank(1);
        const Rank s2 = seatRank(2);
        const Rank p1 = partnerRank(1);
        // 2.1 The ace with a second card over partner's queen, the king not yet shown.
        const bool aceOverQueen = s1 == kAce && s2 != kNoCard && s2 != kKing && p1 == kQueen &&
                                  highestPlayed(suit) != kKing;
        // 2.2 A one-card gap below the seat's top card, that card the master.
        const bool gapBelowMaster = s1 == s2 + 2 && ((run != 0 && run == s1 + 1) ||
                                                     (s2 != kNoCard && p1 != s1 - 1 && s1 == kAce));
        // 2.3 Either pattern: the suit when partner's card reaches it, not drawn trumps; the
        //     split honours are not tried.
        if (aceOverQueen || gapBelowMaster) {
            const bool reaches = p1 != kNoCard && (s2 == p1 + 1 || s1 == kAce);
            const bool drawnTrumps = g.trumpContract && suit == g.trumpSuit && trumpsDrawn;
            if (reaches && !drawnTrumps) return true;
            continue;
        }
        // 2.4 Neither: the ace and king split with the jack second.
        bool found = false;
        bool stop = false;
        // 3. The first suit that qualifies, left under the cursor.
        if (splitAceKingFinesseTest(suit, found, stop)) return true;
    }
    // 4. No suit qualifies.
    g.curSuit = kDiamonds;
    return false;
}
