// Who has passed and who has doubled, asked from the acting seat (bidderSeat): its partner,
// its left-hand opponent (the next seat clockwise) and its right-hand opponent. Also the
// fourth-seat test and the double state of the current call.
//
// A seat's pass counter counts the passes its right-hand opponent has made since the seat or
// that opponent last made a call other than a pass.
#pragma once

// Pass counters.
void countPassForLho();           // the acting seat passed: its left-hand opponent's counter + 1
void clearLhoPassCount();         // the acting seat bid or doubled: its left-hand opponent's := 0
void clearOwnPassCount();         // the acting seat bid or doubled: its own counter := 0
bool rhoPassedSinceMyBid();       // the acting seat's own counter > 0
bool partnerRhoPassedSinceBid();  // partner's counter > 0
bool rhoPassCountPositive();
bool lhoPassCountPositive();
// Three passes from the dealer on, and the fourth seat has neither passed nor made the
// current call.
bool firstThreeSeatsPassed();

// Passed-hand flags: the seat passed before its side bid.
void markPassedHand();
bool isPassedHand();
bool partnerIsPassedHand();
bool lhoIsPassedHand();
bool rhoIsPassedHand();

// Has-passed flags, set by the passing rules of the bidding.
void markSeatPassed();
bool hasPassed();
bool partnerHasPassed();

// Has-doubled flags. recordDouble also notes the double in doubleStateMark, with or without an
// acting seat.
void recordDouble();
bool hasDoubled();
bool partnerHasDoubled();
bool lhoHasDoubled();
bool anOpponentHasDoubled();

// Double state of the current call.
void clearDoubleOnBid();     // a new bid lifts a double or a redouble from the current call
void noteOpponentLetters();  // notes the acting side's two opponents in opponentLettersNoted
void settleDoubleMarks();    // decides whether the call being recorded doubles or redoubles
