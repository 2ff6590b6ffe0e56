// The general card chooser's suit rules before the candidate scan: the declaring side's
// end-game pairs and the defender's leads against dummy's holding.
#pragma once

#include "engine/play/card_choice/chooser_context.h"

// True when a card was played; otherwise the scan's exclusions (solid-suit marks, not-to-lead
// flags, pending suit) are set up in the context.
bool preScanSuitRules(Chooser& c);
