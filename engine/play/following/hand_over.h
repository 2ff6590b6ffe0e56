// The hand-over of the declaring side's rule sets: a rule that leaves the card in the suit led
// to the choice of a card within that suit, either ending its cascade there or, where no card
// is chosen, letting the cascade go on.
#pragma once

#include "engine/play/east_west/play_context.h"

// The seat's card in the suit led, chosen within the suit (covering, finessing, unblocking,
// cashing a master, ducking); the rule's group ends there. When no card is chosen (the seat
// cannot follow, or the trick has been ruffed) the decided flag stays clear. Always true.
bool handOverInSuitLed(PlayContext& ctx);

// The same choice for a rule whose cascade goes on when no card is chosen there: the seat
// cannot follow, the trick has been ruffed, or the choice only marks a low card for a later
// rule to keep or replace. True only when a card was chosen.
bool handOverInSuitLedOrGoOn(PlayContext& ctx);
