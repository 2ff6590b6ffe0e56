// The general card chooser's candidate scan, sweep by sweep, its final adjustments and the
// hand-over to the second tier.
#pragma once

#include "engine/play/card_choice/chooser_context.h"

// Runs the sweeps, the final section and the hand-over; the card stands at the cursor.
void scanSweepsAndHandOver(Chooser& c);
