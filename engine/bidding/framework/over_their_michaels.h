// The opener's partner over an opponent's Michaels cue bid of the opening suit: splinters, the
// ace ask, simple and jump raises, the limit raise through their suits, notrump, a new suit, a
// penalty double or a pass.
#pragma once

#include "engine/core/types.h"

// Their cue bid of our minor (both majors shown). Reads decided at entry (the splinter needs
// it clear); hands back the strain with decided, or the pass flag; doubles are recorded here.
void overTheirMinorMichaelsRules(Flag& decided, Flag& pass, char& strain);

// Their cue bid of our major (the other major and a minor shown).
void overTheirMajorMichaelsRules(Flag& decided, Flag& pass, char& strain);
