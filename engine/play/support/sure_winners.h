// The tricks the seat (curSeat) or its partner can take at once in the side suits: suits the
// opponents hold no card of, and suits whose top card is a winner, with the touching cards
// below it.
#pragma once

#include <cstdint>

std::int32_t countSeatSureSideWinners();
std::int32_t countPartnerSureSideWinners();
// Adds to count the cards in unbroken sequence below the seat's (partner's) top card of
// curSuit.
void countTouchingBelowTop(std::int32_t& count);
void countPartnerTouchingBelowTop(std::int32_t& count);
// Exactly one side suit holds a winner of partner's; curSuit ends at the suit led.
bool partnerSoleWinnerSuit();
bool findKingDoubletonOppositeJackSecond();
