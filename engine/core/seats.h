// Seats, strains and the acting seat: the conversions between numbers and letters, the
// partner rules, the setters that make a seat the acting seat, and the placing of dummy.
//
// The auction's questions are asked relative to the acting seat (bidderSeat); the play's
// relative to the cursor seat (curSeat). partnerLetter answers for the first, partnerSeat for
// the second.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Conversions. Out-of-range arguments give the sentinels: -1, 'b', 0 and '0'.
std::int32_t strainIndex(char ch);     // 't' 0, 's' 1, 'h' 2, 'c' 3, 'd' 4; else -1
char strainChar(std::int32_t index);   // 0 't', 1 's', 2 'h', 3 'c', 4 'd'; else 'b'
std::int32_t seatNumber(char letter);  // 'N' 1, 'E' 2, 'S' 3, 'W' 4; else 0
char seatLetter(std::int32_t seat);    // 1 'N', 2 'E', 3 'S', 4 'W'; else '0'
bool isLevelChar(char ch);             // '1'..'9'
bool isStrainChar(char ch);            // 'c', 'd', 'h', 'p', 's', 't'

// Seat-relative readers.
char partnerLetter();        // partner of bidderSeat as a letter; '\0' when bidderSeat is not 1..4
std::int32_t partnerSeat();  // partner of curSeat; curSeat - 1 when curSeat is not 1..4
std::int32_t dummySeat();    // from dummyLetter: 'E' 2, 'S' 3, 'W' 4, anything else 1 (North)
bool isDefenderActing();     // the acting seat is neither dummy nor declarer

// Acting-seat setters: write bidderSeat, actingLetter, workHandSeat, eastIsActing and clear
// bidPromptPending (South keeps eastIsActing, and the prompt under visual bidding).
void actAsNorth();
void actAsEast();
void actAsSouth();
void actAsWest();
// The act-as routine of the given seat; nothing for a seat outside North to West.
void actAsSeat(Seat seat);

// Dummy placement from the final call's bidder (callBidder). When the bidder is declarer,
// dummy is the bidder's partner; otherwise dummy is the bidder and out receives the partner.
void placeDummyByCallBidder(bool bidderIsDeclarer, char& out);
// The same from the bidder of the contract as it stood when doubled (doubledContract);
// with the bidder as declarer out also receives the bidder's letter.
void placeDummyByDoubledBidder(bool bidderIsDeclarer, char& out);
