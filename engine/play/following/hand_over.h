// The hand-over of the declaring side's rule sets: a rule that leaves the card in the suit led
// to the choice of a card within that suit ends its cascade there.
#pragma once

#include "engine/play/east_west/play_context.h"

// The seat's card in the suit led, chosen within the suit (covering, finessing, unblocking,
// cashing a master, ducking); the cascade ends. When no card is chosen there (the seat cannot
// follow, or the trick has been ruffed) the decided flag stays clear and the driver's closing
// steps choose. Always true.
bool handOverInSuitLed(PlayContext& ctx);
