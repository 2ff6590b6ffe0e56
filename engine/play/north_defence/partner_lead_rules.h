// The defence's rules after partner's opening lead: return partner's suit, cash the seat's own
// ace, follow the plan, partner's suit after a low lead, and the seat's master in a side suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

// True when the third-trick plan rule hands over to the rule that leads the plan suit.
bool partnerLeadRules(DefenceTerms& terms, Flag& decided);

// The seat's own kept card of the opening-lead suit (one card, no second) discouraged it: the
// six or lower (no card too), or the seven to the jack with reversed signals.
bool northDiscouragedOpeningSuit(bool reversed);
// The first side suit the seat holds the master of; while trumps are out, one no opponent can
// ruff and not partner's bid suit with its cards placed. chosenSuit; curSuit kept.
bool pickMasterSideSuit(bool trumpsAccounted);
