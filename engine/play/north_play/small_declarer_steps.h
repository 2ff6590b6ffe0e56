// Four short rule steps of the declaring side's play in a suit contract: playing round
// partner's singleton, playing to partner's suit, going on with a fit suit once a hand is void,
// and the trump card when partner's length in trumps is marked. Each decides by setting the
// flag, with the card in chosenSuit and chosenCardIndex, or leaves it clear.
#pragma once

#include "engine/core/types.h"

// The suit where the seat holds the ace beside partner's singleton (else partner's first
// singleton): cash or unblock it while that is safe.
void partnerSingletonSuitRules(Flag& decided);
// The card to play in chosenSuit, partner's suit: unblock touching honours, finesse in a small
// slam, else the card by the holding. curSuit is left on the suit.
void playToPartnersSuit(Flag& decided);
// With the trump jack and ten ours and a hand void in a side suit: go on with the fit suit,
// noting it for the rules that follow. curSuit is put back.
void continueFitSuitAfterVoidRule(Flag& decided);
// The top trump when the side's plan names partner as the long trump hand. curSuit is left on
// trumps.
void partnerMarkedTrumpRule(Flag& decided);
