// What the user's cards show: each card South plays is read, before it is committed, for the
// opening lead, the signal cards and the suit South has shown or asks for.
#pragma once

#include <cstdint>

// Precondition: South is the seat to play (curSeat) and the cursor names the card. The cursor
// is as it was afterwards; South is left as the acting seat.
void readUserCardPlay();

// Asks the defence's lead rules which suit South would lead next (the opening-lead suit taken
// as the target for the call) and records it as South's suit when dummy can be led through.
// The cursor and defenceTarget are kept; answers South's suit.
std::int32_t recordSuitSouthWouldLead();

// South's signal cards in the suit led, against the card at slot k: high-low (flag) or low-high.
bool signalCardsOrderTest(bool highLow, std::int32_t k);

// After the opponents' conventional minor or heart call, South's card shows where its ace is.
void readSuitPreferenceAfterTheirBid();
