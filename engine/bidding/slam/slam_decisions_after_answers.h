// The asker's slam decisions after two kinds of answer: partner's 5NT or six-level bid, and
// partner's answer to our ace ask over an opponent's intervention (double no ace, pass one, the
// next suit above theirs two, the suit two above three). Each routine leaves a chosen call in
// newBidLevel and `strain` with `decided` set, or sets `pass` for the caller to pass and end
// the conversation, or sets neither; none makes the call itself. The agreed suit is the highest
// suit our side has named, and partner's last call is our side's last call.
#pragma once

#include "engine/core/types.h"

// After partner's 5NT or six-level bid: a grand slam by our aces, kings and trump honours, six
// of a long suit of our own, or the strain of the slam (placeSlamStrain). Clears `pass` first.
void decideOverFiveNotrumpOrSix(Flag& decided, Flag& pass, char& strain);

// Where the slam goes when no grand slam is bid: our own long suit, the agreed suit at the
// cheapest level, or a pass when partner's call already stands in the agreed suit. After our
// strong two it may name saved call A's strain (level '1') without setting either flag.
void placeSlamStrain(Flag& pass, Flag& decided, char& strain);

// After partner's answer to our ace ask over their intervention: 5NT asking for kings (the
// side's aces shown noted), six or seven of the agreed suit, the agreed suit at the cheapest
// level, or a pass when partner doubled and our suit ranks below theirs. Clears `pass` first.
void decideAfterAnswerOverInterference(Flag& decided, Flag& pass, char& strain);
