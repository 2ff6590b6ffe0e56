/*
 * Works out the dealer in the shared record and copies it to lastBidderSeat. On the first deal of
 * a run setDealer zeroes the Chicago deal number and playChicagoDeal then raises it to 1, so
 * setDealer has to run first; on later Chicago deals it leaves the clockwise step to
 * playChicagoDeal.
 */
#include "ui/logic/deal_rotation.h"

#include <cstdint>

#include "engine/core/chicago.h"
#include "engine/core/global.h"

namespace ui_logic {

namespace {

// The next seat clockwise: North, East, South, West, North.
int nextSeatClockwise(int seat) {
    return seat >= kWest || seat < kNorth ? kNorth : seat + 1;
}

}  // namespace

void setDealer() {
    AGlobal& g = sharedGlobal();
    if (g.allowNewHand && !g.noScoreMode) {
        g.dealerSeat = kSouth;
        if (g.scoringMode) {
            g.chicagoState[kChicagoDealNumber] = 0;
            g.chicagoState[kChicagoFirstDealer] = kSouth;
            g.chicagoState[kChicagoCarryNs] = 0;
            g.chicagoState[kChicagoCarryEw] = 0;
            clearChicagoChart();
        }
    } else {
        const bool keepDealer = g.newDealReady || (g.scoreShownFlags[1] && !g.handInProgress) ||
                                g.scoreShownFlags[2] || g.noScoreMode;
        if (!keepDealer) {
            if (g.dealerSeat >= 5) {
                g.dealerSeat = kNorth;
            } else if (!g.scoringMode) {
                g.dealerSeat = nextSeatClockwise(g.dealerSeat);
            }
        }
    }
    g.lastBidderSeat = g.dealerSeat;
}

void playChicagoDeal() {
    AGlobal& g = sharedGlobal();
    std::int32_t& deal = g.chicagoState[kChicagoDealNumber];
    if (deal <= 5 && !g.scoreShownFlags[2] && !g.newDealReady && !g.noScoreMode) {
        deal += 1;
        // The first deal of a run keeps the South that setDealer chose; later deals move on.
        if (!g.allowNewHand) {
            g.dealerSeat = nextSeatClockwise(g.dealerSeat);
            g.lastBidderSeat = g.dealerSeat;
        }
    }
    // Deal 4 counts up to 5, which opens a new set: the number returns to 1 and, if South dealt
    // first in the old set, West does now, overriding the step made above.
    if (deal >= 5) {
        std::int32_t& firstDealer = g.chicagoState[kChicagoFirstDealer];
        deal = 1;
        firstDealer = nextSeatClockwise(firstDealer);
        g.dealerSeat = firstDealer;
        g.lastBidderSeat = firstDealer;
        g.chicagoState[kChicagoCarryNs] = 0;
        g.chicagoState[kChicagoCarryEw] = 0;
    }
    setChicagoVulnerability();
}

}  // namespace ui_logic
