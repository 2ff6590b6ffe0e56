// Two small rule sets the opener's rebid and the competitive third call ask while they choose a
// call: the strain that shows our stoppers after our side's minor, and the rebids over a suit
// partner has shown. Both only prepare the call; the caller makes it.
#pragma once

#include "engine/core/types.h"

// After our side's last call in a minor: notrump when the other three suits are stopped,
// otherwise the first stopped suit in a fixed order (diamonds, hearts, spades after clubs;
// hearts, spades, clubs otherwise). Sets strain and decided when it names a strain; with no
// stopper anywhere it keeps the strain it was given and still sets decided, unless that
// strain is 'b', when it leaves both untouched.
void stopperStrainChoice(Flag& decided, char& strain);

// Partner has shown a suit (the second and third marks of auctionCharsA hold its strain and
// partner's letter; called only when the strain mark is set): raise it, return to our own
// suit, bid notrump, or ask for a pass. A chosen bid writes strain (and newBidLevel where the
// rule names a level) and sets decided; a pass sets passWanted. No flag is ever cleared, and
// nothing is tried once decided is set.
void shownSuitRaiseRules(Flag& decided, Flag& passWanted, char& strain);
