// Support tests of the declaring side's second-hand ruff and trump rules: a singleton of
// partner's to ruff towards, a plan against the opponents' played king, and whether running
// the trumps and a side master makes the contract.
#pragma once

#include "engine/core/types.h"

// The first suit other than trumps and curSuit in which no opponent has shown out, the seat
// holds at most one card and partner exactly two, the queen and the ace are accounted for and
// the king is the highest card played: planSuit := it, planSeat := the seat, planFlag := clear.
// curSuit kept.
bool planSingletonAgainstKingPlayed();

// The first suit other than trumps in which partner holds a singleton nine or lower and the
// seat lacks the master; with notrump or trumps placed only while the side's and the played
// cards of it make fewer than 13, otherwise only while fewer than eight of it are played or no
// opponent has shown out. curSuit := that suit, curCardIndex := 1 (left so).
bool pickPartnerLowSingletonSuit(bool trumpsPlaced);

// With b the trump tricks (the acting hand's trumps, or the side's beyond them when partner
// holds fewer) and j the run of a side suit headed by the seat's master: true at the first
// such suit where b + j tricks make the contract. curSuit kept.
bool masterRunMakesContract();
