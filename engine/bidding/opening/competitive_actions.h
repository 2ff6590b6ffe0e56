// Call actions of the competitive rules that many bidding stages share: the jump level in a
// strain, the double read as take-out or penalty, the negative double, and the pass that keeps
// the contract.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// newBidLevel := one level above the cheapest legal bid in `strain` (a jump), noted as a jump
// shift.
void bidAtLevelOrRaise(char strain);

// Doubles the current call: for take-out below game in a suit (and over four of a minor), for
// penalty over notrump or a major game and higher. decided := 1. Over a call that cannot be
// doubled (already doubled or redoubled, or no opponent's bid) nothing is recorded or decided.
void doubleTakeoutOrPenalty(Flag& decided);

// The negative double, recorded, with its alert; decided := 1 and count := 2.
void negativeDoubleCall(std::int32_t& count, Flag& decided);

// Records a pass and keeps the contract as it stands.
void passAndKeepContract();
