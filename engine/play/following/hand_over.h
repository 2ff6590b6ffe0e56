// The hand-over of the declaring side's rule sets: a rule that leaves the card in the suit led
// to the general choice of a card ends its cascade there.
#pragma once

#include "engine/play/east_west/play_context.h"

// The seat's card in the suit led by the general card chooser; the cascade ends. Always true.
bool handOverInSuitLed(PlayContext& ctx);
