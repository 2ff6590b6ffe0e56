// The defending side's later calls over their 1NT: the entry values with the caller's pass
// flag and strain, and the ways their choices end.
#pragma once

#include <cstdint>

#include "engine/bidding/notrump_defence/defence_call_terms.h"
#include "engine/core/types.h"

struct LaterDefenceCall : DefenceCallValues {
    LaterDefenceCall(Flag& passFlag, char& strainBuffer) : pass(passFlag), strain(strainBuffer) {}

    Flag& pass;
    char& strain;
    Flag chose = 0;  // a choice was made (the rebid's decided flag)
};

// Choose: the strain, the bid-decided mark and the choice flag, unless the pass flag is set.
// With a level, newBidLevel first. Raise: our side's agreed suit noted too.
void laterChoose(LaterDefenceCall& c, char strain);
void laterChooseAt(LaterDefenceCall& c, char level, char strain);
void laterRaise(LaterDefenceCall& c, char strain);
// Pass: the pass flag.
void laterPass(LaterDefenceCall& c);
// A game contract stands: pass. True when it passed.
bool passAtGame(LaterDefenceCall& c);

// The slam ask with a long fit in partner's minor or in our agreed suit: 4NT (or Gerber) unless
// the hand is too weak for it without a low singleton, holds too few aces (three, or two when
// the suit is not clubs), or the ask is unsafe; then the suit itself, at five of a minor.
void aceAskOrFiveOfSuit(LaterDefenceCall& c, char suit);
