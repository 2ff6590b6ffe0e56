// The defender third to play after partner's lead and dummy's card, prepared as the root
// prepares it: the seat loaded, the cheapest card that beats the trick marked, then the rule
// set after dummy's card asked for the card.
#pragma once

#include "engine/core/global.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/east_west/card_setters.h"
#include "tests/engine/play/following/following_position.h"

// The seat to play made the acting seat with the trick's winning card marked, as the root
// leaves it before the rule set runs.
inline void prepareAfterDummy() {
    AGlobal& g = sharedGlobal();
    loadSeatToPlay();
    g.curSuit = g.currentTrick[1].suit;
    refreshEastWestCardChoice(false);
    g.curSuit = g.currentTrick[1].suit;
}

// The rule set's decided flag; the card is left at the cursor.
inline Flag afterDummyDecision() {
    Flag decided = 0;
    eastWestDefenderAfterDummy(decided);
    return decided;
}

inline Flag afterDummyCard() {
    prepareAfterDummy();
    return afterDummyDecision();
}
