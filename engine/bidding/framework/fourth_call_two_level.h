// Responder's rebid (a side's fourth call) when the side began at the two level or with
// notrump: partner's strong or weak two, a Benjamin start, a 2NT or 3NT rebid, and the
// opponents' interference over them. Also the probe of the take-out reply and the splinter.
#pragma once

#include "engine/core/types.h"

// Makes the call and sets decided, or leaves decided clear for the caller to go on (a refusal
// sets keepContractMark only).
void fourthCallTwoBidRules(Flag& decided);

// Asks the take-out-double reply in our saved call A's place: true when it chose a suit other
// than clubs holding five or more cards; otherwise resets our agreed suit (unless partner
// jump-shifted) and clears decided.
bool probeTakeoutReplySuit(Flag& decided, char& strain);

// The splinter at the four level in the singleton (else void) suit, game-forcing; made here.
void bidSplinterInShortSuit(Flag& decided, char& strain);
