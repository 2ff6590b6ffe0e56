// The responder's answer to partner's late one-level opening, made after the responder and both
// opponents had passed: new suits and notrump, simple, limit, game and inverted-minor raises,
// two-over-one responses, the negative double, and Stayman over partner's 1NT.
#pragma once

#include "engine/core/types.h"

// Chooses the call: the strain in `strain` with its level in newBidLevel, decided set (a few
// rules leave a choice undecided for the caller to replace); or passWanted, and the caller
// passes. The negative double is recorded here. constructiveMark is set with the constructive
// bids.
void oneLevelResponseRules(Flag& decided, Flag& passWanted, Flag& constructiveMark, char& strain);

// The answer to partner's jump shift: a raise of partner's major, notrump with a strong
// balanced hand and their suit stopped, the long suit, or a four-card suit; decided when
// chosen.
void afterPartnersJumpShift(Flag& decided, char& strain);
