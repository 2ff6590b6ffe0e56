// The rubber (or Chicago set) in progress, kept aside while a board is played without scoring.
//
// A saved hand or the previous board is played on a sheet of its own: its part scores and
// vulnerability stand in for the rubber's while it is played, and nothing it makes is scored.
// The rubber's figures are kept aside when such a board is dealt and put back when it is over
// (its score sheet's "Continue", a pass-out, a new hand), so that the rubber goes on as it
// stood: the same games, part scores, items above the line, vulnerability and, under Chicago
// scoring, the same deal of the set, dealt again by the same dealer.
#pragma once

namespace ui_logic {

// Keeps the record's rubber aside, unless one is kept already (a board played without scoring
// that is bid again keeps the rubber it interrupted).
void keepRubberAside();
// Puts the kept rubber back on the record; false when none is kept. The interrupted deal is
// dealt again by its own dealer: the next new hand keeps the dealer (and the deal of the set).
bool putKeptRubberBack();
// A new rubber, or another way of scoring: the kept rubber is given up.
void forgetKeptRubber();
bool rubberIsKeptAside();

// Something stands on the score sheet of the rubber or set in progress (or one is kept aside):
// a game, a part score, an item above the line, a side vulnerable, a deal of the set played.
bool rubberInProgress();

}  // namespace ui_logic
