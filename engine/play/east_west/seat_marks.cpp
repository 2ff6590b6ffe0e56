#include "engine/play/east_west/seat_marks.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_memory.h"

bool lhoTrumpMark() {
    const AGlobal& g = sharedGlobal();
    const int row = seatIndexNSEW(lhoOf(g.curSeat));
    if (row == 0 || !inSuitRange(g.trumpSuit)) return false;
    return g.trickShownOut[row][g.trumpSuit] != 0;
}

bool lhoMarkInSuitLed() {
    const Suit led = suitLed();
    return inSuitRange(led) && lhoSuitMarkIn(led);
}

bool declarerShownOutOfSuitLed() {
    const AGlobal& g = sharedGlobal();
    const int row = seatIndexESWN(partnerOf(dummySeat()));
    const Suit led = suitLed();
    if (row == 0 || !inSuitRange(led)) return false;
    return g.seatShownOut[row][led] != 0;
}

bool clearNorthPlanForPartner() {
    const AGlobal& g = sharedGlobal();
    const NorthPlanRecord& plan = g.northPlanRecord;
    // The plan is kept when it names the trump suit; only a plan that names a suit can name
    // trumps, so a plan with no suit (0) does not match notrump's "no trump suit" (also 0).
    const bool namesTrumps = inSuitRange(plan.suit) && plan.suit == g.trumpSuit;
    if (plan.seat != partnerSeat() || namesTrumps || plan.count != 1 || plan.firstMark != 'b') {
        return false;
    }
    resetNorthPlanRecord();
    return true;
}

// The defender's early rules word the holding as the king and one other card, or the queen and
// two others; this note's own rule, two cards headed by the king or three headed by the queen,
// holds: A-K or A-Q-x is no short honour to note.
void markShortHonourInLongest() {
    AGlobal& g = sharedGlobal();
    const Suit longest = strictlyLongestSuitByCount();
    if (!inSuitRange(longest)) return;
    const int length = seatLengthIn(longest);
    const Rank top = seatRankIn(longest, 1);
    if ((length == 2 && top == kKing) || (length == 3 && top == kQueen)) {
        g.playDecisionFlagA = longest;
    }
}
