// Small tests of the key-card slam rules: whether to go on with a control bid after partner's
// new suit at the five level, and how partner's answer (our side's last call) or a recorded
// queen-ask step stands against the agreed suit (the highest suit our side has named). They
// read the hand under evaluation and the side's records and change nothing.
#pragma once

#include <cstdint>

// Go on with a control bid (the cheapest bid in the next unbid suit): not with three aces, a
// short suit and 22 combined points facing partner's last bid, nor in an inverted-minor
// auction with the minor's kings, a short suit and the trump queen or partner's ask; else
// with three kings or fewer and a minor or no suit agreed, one king with hearts agreed, or
// all four kings.
bool wantsControlBid();

// Partner's answer is the strain one step (step 1) or two steps (step 2) above the agreed
// suit; two steps above spades (clubs) count only at the six level.
bool answerIsStepAboveAgreed(std::int32_t step);

// Partner's key cards as the recorded queen-ask step shows them: 3 for a club step, 4 for a
// diamond step made by partner; 0 otherwise.
std::int32_t partnerStepKeyCards();

// Two kings (first or second card) outside the agreed suit.
bool hasTwoSideKings();

// The next step above partner's answer: hearts over clubs with diamonds agreed or over
// diamonds with clubs agreed, spades over hearts, notrump over spades; 'b' otherwise.
char nextStepAboveAnswer();
