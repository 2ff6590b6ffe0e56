// The answers of ask state '1': partner has asked (a key-card follow-up, five notrump for kings,
// five clubs for kings) or made a six-level grand-slam try, and the acting seat answers.
#pragma once

#include "engine/core/types.h"

// Ask state '1' of the plain step: the grand-slam try answered, the reply to partner's ask
// below the six level, or a pass that ends the conversation at the six or seven level.
void answerPendingSlamAsk(Flag& decided);

// Ask state '1' of the conversation step; `level` and `strain` are our side's last call (the
// ask), `stepStrain` receives the strain of a bid made here ('b' none).
void answerPendingSlamAskInStep(char level, char strain, Flag& decided, char& stepStrain);

// The replying seat's answer to partner's ask: key-card steps in an inverted-minor auction,
// six of our suit over partner's five-level new suit, the key-card follow-up, or the king count
// over five notrump; the ask state becomes '2'. False when the key-card follow-up names no
// strain and no call has been made, so the caller's closing steps make the call.
bool replyToSlamAsk();

// Our side's last call names a suit that ranks above the strains of our last bid and of our
// saved calls A, D and E (a notrump bid below the five level counting as no strain there).
bool lastCallOutranksOurStrains();
