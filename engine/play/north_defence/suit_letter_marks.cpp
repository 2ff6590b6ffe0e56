#include "engine/play/north_defence/suit_letter_marks.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

void markSuitSideLetters() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return;
    // seatSuitMarksD keeps its blocks in the order North, South, East, West.
    if (isEastWest(g.curSeat)) {
        g.seatSuitMarksD[seatIndexNSEW(kEast)][suit] = 'E';
        g.seatSuitMarksD[seatIndexNSEW(kWest)][suit] = 'W';
    } else {
        g.seatSuitMarksD[seatIndexNSEW(kNorth)][suit] = 'N';
        g.seatSuitMarksD[seatIndexNSEW(kSouth)][suit] = 'S';
    }
}

void markSuitLedByLastLeader() {
    AGlobal& g = sharedGlobal();
    // seatSuitMarksF keeps its blocks in the order North, South, East, West, as its other
    // writer (the declaring side's mark of the seat to play) does.
    const int block = seatIndexNSEW(g.lastTrick[1].seat);
    if (block == 0 || !inSuitRange(g.curSuit)) return;
    g.seatSuitMarksF[block][g.curSuit] = 1;
}
