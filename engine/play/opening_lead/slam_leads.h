// The opening lead against a slam: after partner's lead-directing double of the slam, against
// a notrump slam, and against a suit slam by the opponents' system options.
#pragma once

#include "engine/core/types.h"

// Partner doubled the slam: low from the long suit, else the top of the suit the doubling
// points to (their first suit, or dummy's last). Clears the flag first; records the card.
void chooseLeadAfterPartnersSlamDouble(Flag& decided);

// Against 6NT or 7NT: an honour sequence or a safe passive lead. Runs only while the flag is
// clear; records the card.
void chooseLeadAgainstNotrumpSlam(Flag& decided);

// curSuit := the leader's strictly longest suit; unless the contract is in the strain of the
// opponents' first call, its fourth card from five or more, else its lowest (flag set).
void leadLowFromLongestSuit(Flag& decided);

// Against a small or grand slam in a suit: clears the flag and chosenSuit; on a decision sets
// the flag and the lead and records the card.
void chooseLeadWithSystemOptions(Flag& decided);

// From a broken four-card honour suit beside another four-card suit: an interior-sequence
// card, or a safer four-card suit. True with chosenSuit and curCardIndex; curSuit changes.
bool pickLeadAwayFromBrokenSuit();
