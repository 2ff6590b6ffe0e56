#include "engine/play/leading/suit_stats_choice.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_plans.h"

std::int32_t pickSuitFromSuitStats() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return 0;
    const Seat partner = partnerSeat();
    const Suit saved = g.curSuit;

    // 1. The held suits, and whether the plan gives each to this seat.
    PerSuit<bool> held{};
    bool allMarked = true;
    bool anyHeld = false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        held[s] = heldRank(seat, s, 1) != kNoCard;
        if (!held[s]) continue;
        anyHeld = true;
        g.curSuit = s;
        if (!sidePlannedCurrentSuit() || currentSeatSuitStatA() != seat) allMarked = false;
    }
    // 2. The master is asked once, of the last suit held.
    const bool master = anyHeld && holdsMasterCard();
    // 5. The cursor suit as it was (nothing below moves it).
    g.curSuit = saved;
    // 3. A held suit the plan does not give the seat, or no card: no answer.
    if (!anyHeld || !allMarked) return 0;

    const auto wins = [&](Suit s) {
        return master && heldRank(seat, s, 1) > heldRank(partner, s, 1);
    };
    // 4. By the set of held suits. Spades and diamonds together (with hearts or clubs or
    //    neither): no preference.
    if (held[kSpades] && held[kDiamonds] && !(held[kHearts] && held[kClubs])) return 0;
    // Spades, hearts and clubs: the first that wins, clubs by its top card alone.
    if (held[kSpades] && held[kHearts] && held[kClubs] && !held[kDiamonds]) {
        if (wins(kSpades)) return kSpades;
        if (wins(kHearts)) return kHearts;
        if (heldRank(seat, kClubs, 1) > heldRank(partner, kClubs, 1)) return kClubs;
        return kSpades;
    }
    // Otherwise the first suit that wins, else the first suit held.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (held[s] && wins(s)) return s;
    }
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (held[s]) return s;
    }
    return 0;
}
