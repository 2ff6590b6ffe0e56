#include "engine/play/support/play_cursor.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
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

void commitPlayDecision(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = 1;
    decided = 1;
}

std::int32_t chooseLowestCardOfSuit() {
    AGlobal& g = sharedGlobal();
    // Declarer and the defenders play from the acting hand; dummy from its own counts.
    const std::int32_t count = isCurrentSeatDeclarer() || isDefenderActing()
                                   ? heldCountOfCurrentSuit()
                                   : dummyHeldCount(true);
    g.curCardIndex = count;
    return count;
}

std::int32_t chooseLowestCardForLeadSeat() {
    AGlobal& g = sharedGlobal();
    g.curSeat = g.savedLeadSeat;
    if (inSeatRange(g.curSeat) && inSuitRange(g.curSuit) && g.curSuit != g.trumpSuit) {
        const auto& cards = g.handCards[g.curSeat][g.curSuit];
        for (int slot = 13; slot >= 1; --slot) {
            if (cards[slot].rank != kNoCard) {
                g.curCardIndex = slot;
                g.chosenCardIndex = slot;
                return slot;
            }
        }
    }
    g.curCardIndex = 1;
    return 0;
}

void rememberPlanSuit() {
    AGlobal& g = sharedGlobal();
    g.planSuit = g.curSuit;
    g.planSeat = g.curSeat;
    // A plan needs two cards of the suit in both hands.
    if (heldRank(g.curSeat, g.curSuit, 2) == kNoCard ||
        heldRank(partnerOf(g.curSeat), g.curSuit, 2) == kNoCard) {
        g.planSuit = 0;
        g.planSeat = 0;
    }
}

char lhoSeatLetter() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) ? seatLetter(lhoOf(seat)) : 'S';
}

char rhoSeatLetter() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) ? seatLetter(rhoOf(seat)) : 'S';
}

void setActingSeatToPartner() {
    AGlobal& g = sharedGlobal();
    if (inSeatRange(g.curSeat)) g.bidderSeat = partnerOf(g.curSeat);
    recountActingHand();
}

void makePartnerActing() {
    AGlobal& g = sharedGlobal();
    if (inSeatRange(g.curSeat)) g.bidderSeat = partnerSeat();
    recountActingHand();
}

std::int32_t partnerSuitCount(bool useChosen) {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    const Seat savedBidder = g.bidderSeat;
    const PerSuit<std::int32_t> savedCounts = g.actingHeldCounts;
    setActingSeatToPartner();
    const std::int32_t count = useChosen ? heldCountOfChosenSuit() : heldCountOfCurrentSuit();
    g.curSeat = savedSeat;
    g.bidderSeat = savedBidder;
    // The acting hand's counts are put back as they were, not counted again. The two agree
    // while the counts are the acting seat's own, and differ only with dummy on play still
    // holding the declarer's counts the play loads for it: the question leaves the acting
    // seat and its counts as it found them, as every other support question does, and only a
    // count of partner's trumps gives dummy its own counts.
    g.actingHeldCounts = savedCounts;
    return count;
}

bool isDeclarersLho() {
    const AGlobal& g = sharedGlobal();
    // Declarer's left-hand opponent sits on dummy's right.
    const Seat dummy = seatNumber(g.dummyLetter);
    if (dummy == kNoSeat) return false;
    return g.actingLetter == seatLetter(rhoOf(dummy));
}

bool dummyLedTrick() {
    const AGlobal& g = sharedGlobal();
    return g.currentTrick[1].rank != kNoCard && g.currentTrick[1].seat == dummySeat();
}
