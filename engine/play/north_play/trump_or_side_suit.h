// The declaring side's set lines after the suit choice: a trump lead in a slam, a low lead
// towards a long tenace, the jack from a short holding through A-10-9, cashing the top of a
// touching sequence, and the trump coups of the Advanced level. A line that spans tricks is
// recorded in northPlanRecord so that later tricks follow it.
#pragma once

#include "engine/core/types.h"

// Runs the rows while `decided` is clear (the slam trump lead runs whatever it holds); a
// decision leaves the suit in chosenSuit and the card in chosenCardIndex.
void chooseTrumpOrSideSuitAfterPlan(Flag& decided);
