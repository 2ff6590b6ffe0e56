// The first call in competition when the seat is not handed to the competitive overcall rules:
// the take-out double of their inverted minor raise, the overcall after their jump shift, the
// unusual notrump over their four-level major, entries over their four- and five-level bids,
// the lead-directing double of their club and the light overcall at favourable vulnerability.
#pragma once

struct FirstCallState;

// The competitive overcall rules take the call: nothing decided yet, no seat noted in the
// auction letters, no jump shift of theirs, and points enough for the level.
bool competitiveOvercallEntryHolds(const FirstCallState& s);

// Sets s.decided for a call chosen or recorded here, s.passNow when the seat is to pass at once.
// Answers whether one of its rules applied; when none did, the calls over their game and
// three-level bids follow, also with a decision already made (the take-out double of their
// inverted minor raise is the one rule here that replaces such a decision).
bool competitiveEntries(FirstCallState& s);
