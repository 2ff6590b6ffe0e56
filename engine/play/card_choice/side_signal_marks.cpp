/*
 * Writes a suit mark for the side of bidderSeat, not curSeat, and clears none.
 */
#include "engine/play/card_choice/side_signal_marks.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

void markSuitSignalledBySide() {
    AGlobal& g = sharedGlobal();
    // curSuit indexes the mark blocks below, so its range is checked first.
    if (!inSuitRange(g.curSuit)) return;
    if (isNorthSouth(g.bidderSeat)) {
        g.seatSuitMarksC[1][g.curSuit] = 1;
        g.seatSuitMarksC[2][g.curSuit] = 1;
    } else if (isEastWest(g.bidderSeat)) {
        g.seatSuitMarksC[3][g.curSuit] = 1;
        g.seatSuitMarksC[4][g.curSuit] = 1;
    }
}
