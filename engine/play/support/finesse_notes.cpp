#include "engine/play/support/finesse_notes.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/defence_patterns.h"

namespace {

Rank cardAt(Seat seat, int slot) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(seat) || !inSuitRange(g.curSuit) || slot < 1 || slot > 13) return kNoCard;
    return g.handCards[seat][g.curSuit][slot].rank;
}

bool headedByAceQueen(Seat seat) {
    return cardAt(seat, 1) == kAce && cardAt(seat, 2) == kQueen;
}

// The note made with the partner of curSeat as the seat that leads; curSeat comes back.
void noteForPartner() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    g.curSeat = partnerSeat();
    noteSuitPlayMemo();
    g.curSeat = seat;
}

}  // namespace

void noteSuitPlayMemo() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return;
    g.seatSuitPlayMemo[seatIndexNSEW(g.curSeat)][g.curSuit] = g.curSuit;
}

bool partnerLacksCardAtCount() {
    const AGlobal& g = sharedGlobal();
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const std::int32_t n = dummyActs ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    if (n <= 0 || !inSeatRange(g.curSeat)) return false;
    return cardAt(partnerSeat(), n) == kNoCard;
}

bool queenWithSideOrPlayed() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    for (Seat hand : {g.curSeat, partnerSeat()}) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (cardAt(hand, slot) == kQueen) return true;
        }
    }
    return queenPlayedWithOwnJackSecond();
}

void noteFinesseHolding(std::int32_t seat) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    const Seat partner = partnerSeat();
    const Rank s1 = cardAt(g.curSeat, 1);
    const Rank s2 = cardAt(g.curSeat, 2);
    const Rank s3 = cardAt(g.curSeat, 3);
    const Rank p1 = cardAt(partner, 1);
    const Rank p2 = cardAt(partner, 2);
    const bool memo = g.playMemoSuitC > 0;

    // Partner's A-Q (A-J under our queen) over our small cards: we lead toward it.
    if (memo && p1 == kAce && p2 != kNoCard && p2 != kKing && s1 != kKing &&
        p2 == (s1 == kQueen ? kJack : kQueen)) {
        noteSuitPlayMemo();
        return;
    }
    // Our A-Q (A-J under partner's queen): partner leads toward it.
    if ((memo || g.callLevel <= '3') && s1 == kAce && s2 != kNoCard && s2 != kKing && p1 != kKing &&
        s2 == (p1 == kQueen ? kJack : kQueen)) {
        noteForPartner();
        g.curSeat = seat;
        return;
    }
    // Our A-Q-x opposite partner's J-x: partner leads the jack through.
    if (s1 == kAce && s2 == kQueen && s3 != kNoCard && p1 == kJack && p2 != kNoCard) {
        noteForPartner();
        g.curSeat = seat;
    }
}

void noteFinesseHoldingsAtStart() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    if (!inSeatRange(seat)) return;
    const Seat partner = partnerSeat();
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const std::int32_t acting = heldCountOfCurrentSuit();
        const std::int32_t dummy = dummyHeldCount(true);
        auto x = [&](int slot) { return cardAt(seat, slot); };
        auto y = [&](int slot) { return cardAt(partner, slot); };

        // 1-2. One hand is void: the other leads toward the A-Q.
        if (acting == 0 && dummy > 0) {
            if (headedByAceQueen(seat)) noteSuitPlayMemo();
            continue;
        }
        if (dummy == 0 && acting > 0) {
            if (headedByAceQueen(seat)) noteForPartner();
            continue;
        }
        if (acting == 0 || dummy == 0) continue;

        if (dummyActs) {
            // 3. The dummy acts: lead from the hand whose card at the other's length is lower.
            if (headedByAceQueen(partner) && x(dummy) < y(acting)) {
                noteSuitPlayMemo();
            } else if (headedByAceQueen(seat) && y(acting) < x(dummy)) {
                noteForPartner();
            }
        } else if (headedByAceQueen(partner) && y(acting) < x(dummy) &&
                   !partnerLacksCardAtCount()) {
            // 4. Declarer or a defender acts: partner's A-Q, we lead toward it.
            noteSuitPlayMemo();
        } else if (headedByAceQueen(seat) && y(dummy) < x(acting) && !isRankAccountedFor(kKing)) {
            // Our A-Q with the king out: partner leads toward it.
            noteForPartner();
        } else if (g.playMemoSuitC > 0 && !queenWithSideOrPlayed()) {
            // Tenaces against the queen once a finesse suit has been chosen.
            if ((y(1) == kAce && y(3) != kNoCard && y(2) != kQueen && x(2) >= kJack &&
                 x(3) != kNoCard) ||
                (x(1) == kAce && x(2) == kKing && x(3) == kJack && y(3) != kNoCard &&
                 y(1) <= kTen)) {
                noteSuitPlayMemo();
            } else if ((x(1) == kAce && x(3) != kNoCard && x(2) != kQueen && y(2) >= kJack &&
                        y(3) != kNoCard) ||
                       (y(1) == kAce && y(2) == kKing && y(3) == kJack && x(3) != kNoCard &&
                        x(1) <= kTen)) {
                noteForPartner();
            }
        }
        // 5. Then the finesse holdings of the suit itself.
        noteFinesseHolding(seat);
        g.curSeat = seat;
    }
    // 6. The seat and the suit as they were.
    g.curSeat = seat;
    g.curSuit = savedSuit;
}
