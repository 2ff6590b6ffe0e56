// The lead of a computer seat to a trick of a notrump contract from the second trick on,
// whether it declares, is dummy or defends.
#pragma once

#include "engine/core/types.h"

// With curSeat, bidderSeat and actingLetter on the seat on lead: prepares the record, notes a
// jack opening lead won by the ace, and chooses the lead. The declaring side hands the choice to
// the general card chooser; a defender runs the defence lead rules. decided is set when a rule
// chose; the card is in chosenSuit and chosenCardIndex (the general chooser leaves it at the
// cursor).
void notrumpLeadPlay(Flag& decided);
