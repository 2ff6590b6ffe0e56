// The second tier's closing rules (31 to 48), which end the rule sequence at their first
// firing, and the mark they share with the earlier rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/card_choice/suit_marks.h"

// Marks the current suit as the memo suit (cardChoiceMemo and its mark); suitMarked set when
// asked.
void markCurrentSuit(SuitMarks& marks, Flag& suitMarked, bool setMarked);

// Rules 31 to 48 of the second tier; keySuit and stage are the caller's arguments. The cursor
// index saved before rule 31 is put back when none fires.
void secondTierEndingRules(bool defending, bool settled, Suit suitLed, std::int32_t keySuit,
                           std::int32_t switchSuit, std::int32_t stage, SuitMarks& marks,
                           Flag& suitMarked);
