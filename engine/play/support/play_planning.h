// Planning notes at the start of the play: with declarer (or the seat just loaded) as curSeat
// and its partner as the other hand, notes which suits the side plans to run, which holdings
// allow a finesse, which hand leads a suit's honours, the guarded honours, the dummy's voids
// and short suits, and the ruffing plan. The play rules of both trees read the notes later.
// Each routine keeps curSuit.
#pragma once

#include <cstdint>

void markSuitPlans();               // plans the suits the side can run or establish
void markSuitHonourLeaders();       // which hand leads each suit's honours
void markPartnershipHonourSuits();  // five or six cards with A-K-Q-J between the hands
void markFinesseSuits();            // A-Q-J, or A-J with four cards, in either hand
void markSuitForSeat(std::int32_t suit);  // curSeat's finesse note of the suit
void markGuardedHonourSuits();      // K-x or Q-x-x exactly: noted as led by the seat
void markDummyVoids();              // the dummy's voids, noted for curSeat
void markShortSuitNotes();          // short suits, and the ruffing plan in a trump contract

// In curSuit, a hand of the side holds the ten (the nine) among its top five cards.
bool sideHoldsTenInTopFive();
bool sideHoldsNineInTopFive();
// In curSuit, a hand of the side headed by the jack or better holds the ten in its top five.
bool sideHoldsHonourWithTen();
