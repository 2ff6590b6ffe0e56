// The declaring side's notrump lead rules on the remembered suit at the Advanced level: continue
// it, give it up, cross to partner in it, or find an entry beside it.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear, only at the Advanced level with a noted
// remembered suit (chosenSuitMemo) the leader holds. A decision leaves the card in chosenSuit and
// chosenCardIndex; otherwise the last notrump lead rules follow.
void firstLeadRememberedSuitRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                                  Flag& decided);
