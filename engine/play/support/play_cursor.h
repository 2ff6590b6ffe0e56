// The play's answer protocol: how a rule hands back its card (the top or lowest card of the
// chosen suit, the card recorded as winning the trick), the seat relations every rule leans on,
// and dummy's remaining suit counts.
//
// Every question works on the cursor (curSeat, curSuit, curCardIndex) and the acting seat
// (bidderSeat, actingLetter) and leaves both as it found them unless it says otherwise.
#pragma once

// The cursor discipline every play question follows:
// 1. A question reads its seat from curSeat, the partner from partnerSeat(), and its suit from
//    curSuit (from chosenSuit where its name or a flag argument says so).
// 2. A question given a suit or seat puts it in the cursor for its work and puts the previous
//    values back before it returns.
// 3. A suit picker runs curSuit through spades, hearts, clubs, diamonds, skips the suits it
//    excludes, and at the first suit that passes writes it to chosenSuit and answers true;
//    otherwise it answers false and leaves chosenSuit alone. curSuit is restored either way,
//    unless the picker says otherwise.
// 4. A rule that decides puts its suit in chosenSuit, then plays high (commitPlayDecision) or
//    low (chooseLowestCardOfChosenSuit and its own decided flag), or names the slot itself;
//    the later rules of its cascade run only while the flag is clear.
// 5. The play driver copies chosenSuit and chosenCardIndex into the cursor and plays the card
//    there; the card choosers pick the card within chosenSuit when a rule left only the suit.

#include <cstdint>

#include "engine/core/types.h"

// A rule that has put its suit in chosenSuit plays its top card: chosenCardIndex := 1 and the
// decided flag := 1.
void commitPlayDecision(Flag& decided);

// Makes the card at the cursor (curSeat, curSuit, curCardIndex) trickWinningCard, the card
// the table commits; nothing when curSuit is not 1..4 or curCardIndex is below 1.
void recordCardToPlay();

// curSuit := chosenSuit; chosenCardIndex := the slot of curSeat's lowest card there. False
// (chosenCardIndex unchanged) when chosenSuit is 0 or the seat is void in it.
bool chooseLowestCardOfChosenSuit();

// Recounts the cards dummy still holds per suit into dummyHeldCounts, keeping curSeat,
// workHandSeat, bidderSeat and actingLetter. Nothing is counted before there is a dummy.
void refreshDummySuitCounts();

// The lowest card of curSuit for the seat to play: curCardIndex := the acting hand's count of
// curSuit when curSeat is declarer or a defender is acting, else dummy's count. Returns that
// count (0 for a void).
std::int32_t chooseLowestCardOfSuit();

// savedLeadSeat becomes curSeat (and stays so); its lowest card of curSuit, when that is not the
// trump suit, goes to curCardIndex and chosenCardIndex and its slot is returned. Otherwise
// curCardIndex := 1 and 0 is returned.
std::int32_t chooseLowestCardForLeadSeat();

// planSuit := curSuit and planSeat := curSeat; both cleared when curSeat or its partner holds
// fewer than two cards of the suit.
void rememberPlanSuit();

// The letters of curSeat's left-hand and right-hand opponents; 'S' for a seat outside 1..4.
char lhoSeatLetter();
char rhoSeatLetter();

// bidderSeat := the partner of curSeat (unchanged outside 1..4) and the acting hand recounted;
// actingLetter is left alone. makePartnerActing is the same through partnerSeat.
void setActingSeatToPartner();
void makePartnerActing();

// The cards curSeat's partner holds in curSuit (chosenSuit with useChosen), counted as the
// acting hand; curSeat, bidderSeat and the acting hand's counts are as before afterwards.
std::int32_t partnerSuitCount(bool useChosen);

// The acting seat is declarer's left-hand opponent (sits on dummy's right); false without a
// dummy.
bool isDeclarersLho();

// Dummy led to the current trick.
bool dummyLedTrick();
