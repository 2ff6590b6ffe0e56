// The first call in competition with points enough for the level: cue bids and jumps with a
// long minor, long-suit jumps at the three and four levels, the penalty double of their
// two-level suit over their notrump, the equal two-suiter over their three-level bid and the
// doubles of their notrump and of their low auction.
#pragma once

struct FirstCallState;

// Sets s.decided for a call chosen or recorded here, s.passNow when the seat is to pass at once;
// answers whether a rule applied.
bool competitiveJumpsAndCues(FirstCallState& s);
