/*
 * Rules out defenders, late tricks and slam levels before looking for a void in the hands.
 */
#include "engine/play/north_defence/ruffing_chance.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"

bool earlyRuffingChance() {
    const AGlobal& g = sharedGlobal();
    if (isDefenderActing()) return false;
    // Five completed tricks still pass, so the sixth trick is the last that can qualify.
    if (completedTrickCount() > 5) return false;
    if (g.callLevel >= '6') return false;
    if (actingOrDummyHasVoid()) return true;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0) return true;
    }
    return false;
}
