// A side singleton of the seat under the cursor that loses and that partner cannot follow.
#pragma once

// The first side singleton of curSeat (as pickSideSingleton finds it) when partner is void in
// it and the seat does not hold its master: chosenSuit := it, true. Only that first singleton
// is looked at; curSuit is kept.
bool findLosingSingletonPartnerVoid();
