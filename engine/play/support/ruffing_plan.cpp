#include "engine/play/support/ruffing_plan.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The seat has failed to follow to the suit.
bool shownOut(Seat seat, Suit suit) {
    const int block = seatIndexESWN(seat);
    if (block == 0 || !inSuitRange(suit)) return false;
    return sharedGlobal().seatShownOut[block][suit] != 0;
}

// Cash x: its card, when curSeat has one.
bool cash(Suit x, Flag& decided) {
    return card_action::playInCurrent(x, decided);
}

// Ruff x: a card of it for partner, void and holding a trump, to ruff.
bool ruff(Suit x, Flag& decided) {
    sharedGlobal().curSuit = x;
    if (!seatCanRuffCurrentSuit() || chooseLowestOrTopInSuit() == 0) return false;
    decided = 1;
    return true;
}

// The clauses under which a side suit x is safe to cash while trumps are out (first and second
// are curSeat's opponents, the first sitting East for North-South and North for East-West).
struct CashGuard {
    bool a, b, c;
};
CashGuard cashGuard(Seat first, Seat second, Suit trumps, Suit x) {
    const bool firstOutOfTrumps = shownOut(first, trumps);
    return {
        firstOutOfTrumps && shownOut(first, x) && !shownOut(second, x),
        firstOutOfTrumps && shownOut(second, x) && !shownOut(first, x),
        firstOutOfTrumps && shownOut(second, trumps) && shownOut(first, x) && shownOut(second, x)};
}

}  // namespace

void playRuffPlan(std::int32_t suitNamed, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return;
    const Suit trumps = g.trumpSuit;
    const bool northSouth = isNorthSouth(seat);
    const Seat first = northSouth ? kEast : kNorth;
    const Seat second = northSouth ? kWest : kSouth;

    // Trumps drawn or none:
    // 1. cash the named suit once an opponent has shown out of it.
    if (!g.trumpContract || trumpsAccountedFor()) {
        for (Suit k = kSpades; k <= kDiamonds; ++k) {
            if (k != kSpades && decided) continue;
            if (k == suitNamed && k != trumps && (shownOut(first, k) || shownOut(second, k))) {
                cash(k, decided);
            }
        }
        return;
    }

    std::array<Suit, 3> sideSuits{};
    int n = 0;
    for (Suit suit = kSpades; suit <= kDiamonds && n < 3; ++suit) {
        if (suit != trumps) sideSuits[static_cast<std::size_t>(n++)] = suit;
    }
    const bool decidedOnEntry = decided != 0;

    if (northSouth) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Suit x = sideSuits[i];
            const CashGuard guard = cashGuard(first, second, trumps, x);
            // 1. Cash x. The first clause needs the decision still open, except for the first
            // side suit when a card was chosen before the call and trumps are not clubs.
            const bool allowA = !decided || (i == 0 && decidedOnEntry && trumps != kClubs);
            if ((guard.a && allowA) || guard.b || guard.c) cash(x, decided);
            // 2. Lead for partner to ruff once the opponent behind partner is out of trumps.
            // 3. A later step that plays replaces the card.
            if ((!decided && g.actingLetter == 'N' && shownOut(kEast, trumps)) ||
                (g.actingLetter == 'S' && shownOut(kWest, trumps))) {
                ruff(x, decided);
            }
        }
        return;
    }

    // East-West: the first play that succeeds ends the rule.
    // 1. Spades trumps: West leads the first side suit for partner to ruff.
    if (trumps == kSpades) {
        if (g.actingLetter == 'W' && shownOut(kNorth, trumps) && ruff(sideSuits[0], decided))
            return;
        if (decided) return;
    }
    // 2. Each side suit: cash it, or lead it for partner to ruff.
    for (std::size_t i = 0; i < 3; ++i) {
        const Suit x = sideSuits[i];
        const CashGuard guard = cashGuard(first, second, trumps, x);
        const bool allowA = !(i == 0 && decidedOnEntry && trumps != kHearts);
        if (((guard.a && allowA) || guard.b || guard.c) && cash(x, decided)) return;
        if (decided) return;
        if (((g.actingLetter == 'W' && shownOut(kNorth, trumps)) ||
             (g.actingLetter == 'E' && shownOut(kSouth, trumps))) &&
            ruff(x, decided)) {
            return;
        }
        if (decided) return;
    }
}
