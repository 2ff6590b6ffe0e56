#include "engine/play/support/play_cursor.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/dummy_hand_count.h"

void recordCardToPlay() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || g.curCardIndex < 1 ||
        g.curCardIndex > 13) {
        return;
    }
    const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    g.trickWinningCard.rank = card.rank;
    g.trickWinningCard.suit = card.suit;
    g.trickWinningCard.seat = g.curSeat;
}

bool chooseLowestCardOfChosenSuit() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    if (!inSuitRange(g.chosenSuit) || !inSeatRange(g.curSeat)) return false;
    const auto& suit = g.handCards[g.curSeat][g.chosenSuit];
    for (int slot = 13; slot >= 1; --slot) {
        if (suit[slot].rank != 0) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

void refreshDummySuitCounts() {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    const Seat savedWorkHandSeat = g.workHandSeat;
    const Seat savedBidder = g.bidderSeat;
    const char savedLetter = g.actingLetter;

    Seat dummy = kNoSeat;
    switch (g.dummyLetter) {
        case 'N':
            actAsNorth();
            dummy = kNorth;
            break;
        case 'E':
            actAsEast();
            dummy = kEast;
            break;
        case 'S':
            actAsSouth();
            dummy = kSouth;
            break;
        case 'W':
            actAsWest();
            dummy = kWest;
            break;
        default:
            break;
    }

    if (dummy != kNoSeat) {
        g.curSeat = dummy;
        countDummyHand(false);
    }

    g.curSeat = savedSeat;
    g.workHandSeat = savedWorkHandSeat;
    g.bidderSeat = savedBidder;
    g.actingLetter = savedLetter;
}
