// The defending side's second call over the opponents' 1NT: the advancer answering partner's
// defensive call (relay, choice between the shown suits, raise), or the defender's own next
// call; with the two small routines it shares with the other calls over their notrump.
#pragma once

#include "engine/core/types.h"

// Chooses the call by our side's defence switch and makes it, or sets `passFlag` for the
// caller to record the pass. `strain` is the call's strain, in and out. With no defence
// switch that answers the auction it returns with no call and the pass flag clear.
void defenceToTheirNotrump(Flag& passFlag, char& strain);

// True while the defence has handed its call to the contested-call rules: those rules then
// keep their own hand-backs to the defence out, so that neither calls the other again.
bool notrumpDefenceHandOverRunning();

// The pre-emptive level for a long major: four with seven cards, length plus tricks ten and
// the losers within the vulnerability's limit, else three with six cards, nine and the looser
// limit; never when we are not vulnerable against vulnerable opponents. Writes newBidLevel and
// answers true when it found a level.
bool preemptLevelForLongSuit();

// Support for partner's two-suited call: spades after hearts, hearts after a minor, with the
// level in newBidLevel; 'b' for none.
char supportPartnersMajorSuit();
