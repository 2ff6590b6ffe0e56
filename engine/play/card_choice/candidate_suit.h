// The candidate-suit rules of the general chooser's scan: what the seat does with the suit the
// sweep settled on, or with the suit it keeps in memory, when the sweep selected no candidate
// (first mode) or selected one its discard check keeps (second mode).
#pragma once

#include "engine/play/card_choice/chooser_context.h"
#include "engine/play/card_choice/sweep_state.h"

enum class CandidateOutcome {
    Played,      // the card at the cursor was played
    SweepAgain,  // another sweep is asked for
    None,        // neither: the sweep goes on
};

CandidateOutcome chooseFromCandidateSuit(Chooser& c, Sweeps& s, bool firstMode);
