// The opening lead against a slam: after partner's lead-directing double of the slam, and
// against a notrump slam.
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
