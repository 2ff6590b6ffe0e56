// The Roman Key Card conversation past the first answer: the asker's queen ask after partner's
// sign-off in the agreed suit, the king ask after the queen step, each with its form for an
// inverted-minor auction, and the inverted-minor continuation after partner's step. The agreed
// suit is the highest suit our side has named; partner's answer is our side's last call. The
// four steps make the call themselves (a bid, or a pass); the continuation only chooses it.
#pragma once

#include "engine/core/types.h"

// The inverted-minor auction of the key-card steps: inverted minor raises are on, our last bid
// is in our agreed minor, saved call A is two of that minor and our side has made a jump bid.
bool keyCardInvertedMinorAuction();

// Ask state '3': partner signed off in the agreed suit below six with three or four key cards
// here: ask for the queen by a step (the step recorded for the king ask); partner's six-level
// sign-off: the long suit or seven notrump with a running side suit, or six notrump with a
// weak doubleton after partner's step showed the queen; otherwise pass (decided cleared).
void keyCardQueenStep(Flag& decided);
// Ask state '3' in an inverted-minor auction: pass partner's sign-off, or bid on in the minor
// (a step over it with its queen); decided is set either way.
void keyCardQueenStepInvertedMinor(Flag& decided);

// Ask state '4': the agreed suit at six with every key card, pass when partner already bid it,
// seven with the kings, else the cheapest bid; the conversation ends.
void keyCardKingStep(Flag& decided);
// Ask state '4' in an inverted-minor auction: pass partner's sign-off, seven of the minor over
// the step that shows the queen, else its cheapest bid; the conversation ends.
void keyCardKingStepInvertedMinor(Flag& decided);

// The asker's continuation after partner's step in an inverted-minor auction: pass partner's
// sign-off in the minor; seven of the minor with its queen (or partner's shown) when partner's
// step leaves us no king in the suit it names; otherwise nothing decided. `strain` starts as
// 'b' and `pass` clear.
void continueInvertedMinorSlam(Flag& decided, Flag& pass, char& strain);
