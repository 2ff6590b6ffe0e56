// The main branch of the declaring side's fallback lead module: the end-play and slam rules
// with a short side suit, tried once the gate finds no singleton ace to cash.
#pragma once

#include "engine/core/types.h"

// The first suit in which curSeat holds five or more cards and the master while partner holds
// at most three of it and holds trumps: chosenSuit := that suit, true. curSuit is kept.
bool findLongMasterSuitPartnerShort();

// Runs the main branch for curSeat with the values the module read on entry (W, dummy's
// longest suit). Returns true when a rule ended the module, decided or not.
bool fallbackMainBranch(bool trumpsAccounted, Suit longest, Flag& decided);
