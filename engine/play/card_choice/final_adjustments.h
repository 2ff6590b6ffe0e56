// The general card chooser's final adjustments once its sweeps are over: the discard marks,
// the remembered suit to establish, reversed-signal discards, the declaring side's low leads
// and the defender's late switches.
#pragma once

#include "engine/play/card_choice/chooser_context.h"
#include "engine/play/card_choice/sweep_state.h"

enum class Final { Played, SweepAgain, HandOver };

// Played: the card is played; SweepAgain: the sweeps start again; HandOver: the second tier
// chooses the card.
Final finalSection(Chooser& c, Sweeps& s);
