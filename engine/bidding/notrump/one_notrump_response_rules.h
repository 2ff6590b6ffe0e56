// The main rule block of the responses to partner's notrump, run once by the answer to partner's
// 1NT when its own rules have chosen nothing; and the rules over a conventional double of
// partner's 1NT (D.O.N.T. or Brozel).
#pragma once

#include "engine/core/types.h"

// One cascade: sign-offs in a long suit, the notrump raises, the calls after partner has
// completed a transfer, Stayman, the invitations, the calls over interference, the weak hands
// (always decided) and the strong hands. The first rule that fires sets decided and writes the
// strain (and, for most bids, newBidLevel), or sets decided and pass. With decided left clear
// the caller goes on with its own rules. (A long-minor rule may leave the strain at 'd' without
// deciding.)
void oneNotrumpResponseRules(Flag& decided, Flag& pass, char& strain);

// Partner's 1NT doubled by an opponent whose side plays D.O.N.T. or Brozel: Stayman and the
// transfers kept alive (clubs shown by a double or redouble), games and slams with long
// suits, notrump with balanced values, else a pass. Sets returnNow when it has made the call
// itself (the double or redouble); a pass sets pass; a bid sets decided with the strain; with
// nothing set the caller goes on.
void oneNotrumpDoubledRules(Flag& returnNow, Flag& decided, Flag& pass, char& strain);
