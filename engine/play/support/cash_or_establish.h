// Suits to cash and suits to establish: whether the side of the seat under the cursor (curSeat)
// can take tricks in a suit at once, and whether a suit can be set up. Suits are tried spades,
// hearts, clubs, diamonds; the suit found goes to chosenSuit; curSuit is kept.
#pragma once

#include "engine/core/types.h"

// The first suit in which curSeat and its partner can cash winners now (partner must hold the
// suit); with excludeChosen, the suit in chosenSuit on entry is not considered.
bool findSuitToCashOrEstablish(bool excludeChosen);
// findSuitToCashOrEstablish over the suits other than trumps; chosenSuit kept on failure.
bool trumpSuitToCash();
// A second suit to cash beside the first one found.
bool findSecondSuitToCash();
// The first side suit other than the excluded one that curSeat holds, in which the side holds
// the top cards and the next card is safe to lead.
bool findSuitWithTopCardsToCash(Suit excluded);
// In a two-suit ending (curSeat holds two suits), the pair suit whose master the seat can cash
// while the other suit, one card short of run, brings the contract home with partner's trumps:
// chosenSuit := it.
bool findCashingSuitFromPattern();
// curSuit can be established for curSeat's side.
bool canEstablishSuit();
// In the suit the side plans (or dummy's only suit), curSeat holds the master and dummy still
// holds cards, with trumps drawn or none.
bool masterInPlannedSuitDummyHolds();
