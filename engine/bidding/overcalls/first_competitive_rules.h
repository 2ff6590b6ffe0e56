// The first competitive rules of the first call: the penalty double of a high suit contract,
// the passes of passed hands, the calls over the opponents' strong and weak twos, the
// pre-emptive overcall, the unusual notrump of a passed hand, the jump to six and the
// lead-directing double of their artificial two clubs.
#pragma once

struct FirstCallState;

// Sets s.decided for a call chosen or recorded here, s.passNow when the seat is to pass at once.
// Answers whether the competitive branch goes on: true when no rule applied, and also after the
// calls over their weak two, the pre-emptive overcall and the passed hand's unusual notrump,
// which the later doubles and cue bids may still replace.
bool firstCompetitiveRules(FirstCallState& s);
