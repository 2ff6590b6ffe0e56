// The defence's rules on trump leads over a master in the suit of the last trick, and the
// third-trick leads against the opponents' bidding.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void trumpMasterRules(DefenceTerms& terms, Flag& decided);

// The seat's trump ace, and its points with dummy's and the opening notrump's leave partner
// nothing: more than 37 points placed.
bool trumpAceWithKnownPoints();
// A side suit other than curSuit: the seat's K-x with a low second card under dummy's queen,
// dummy lacking an ace elsewhere. chosenSuit.
bool pickKingOverDummyQueenSuit();
// A suit other than a, b and trumps where dummy's top card is below the ace, or dummy's long
// ace suit with a low second card sits under the seat's queen or higher.
bool dummyLacksAceElsewhere(std::int32_t a, std::int32_t b);
// The seat's dealt top tricks: two for an ace-king, one for an ace, where dummy follows or
// cannot ruff.
std::int32_t countDealtTopTricks();
// The opponents' last bid suit when partner is marked short in it. chosenSuit.
bool pickTheirBidSuitPartnerShort();
