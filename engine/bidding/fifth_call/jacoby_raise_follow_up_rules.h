// The fifth call after partner's Jacoby 2NT raise of our major and his jump shift: the answers
// to his asks, cue bids, the ace ask, the sign-off or the slam.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses the call without making it (the ace ask and the ace replies only choose): `decided`
// with `strain` (and newBidLevel where a rule names a level), or `passWanted`, or nothing set.
void jacobyRaiseFollowUpRules(Flag& decided, Flag& passWanted, char& strain);

// With two aces and partner's last call a control already shown (its control flag clear): the
// suit (1 spades, 2 hearts, 3 clubs, 4 diamonds) that the two aces and that strain leave open,
// when the hand holds exactly two cards in it, so that partner's king there would fill the
// hand; 0 otherwise.
std::int32_t doubletonForKingAsk();
