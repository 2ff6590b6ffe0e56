// The auction loop: the computer seats call in turn, from the dealer around the table, until
// it is South's turn again or the auction has ended; the end test; the step that fixes the
// contract and starts the play.
//
// The interface runs the loop after each of the user's calls, at a new deal when the dealer is
// not South, after "Hint" during the auction, and, with Fast Play off, at each press of Enter
// (one computer call per entry). On return either auctionOverFlag is set (the contract is
// fixed and the play prepared), or the auction was passed out, or it is South's turn, or, in
// step mode, nextBidderLetter names the seat that has just called.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

void runComputerBids();

// One computer seat's call: it becomes the acting seat and its side's stage routine calls.
void makeEastCall();  // then "Hint" is enabled
void makeWestCall();  // a pending hint is settled first
// The computer makes the user's call for South when a hint was asked for.
void makeSouthHintCall();

// The end step after every turn: when the auction is over, marks the dealer's auction as
// ended and, for a contract, fixes it and starts the play. Cycle 1 is the loop's first
// round, where four passes end the deal.
void settleAuctionEnd(Seat dealer, std::int32_t cycle);

// True when the auction has ended: passed out in the first round, or three passes after
// the last call other than a pass (after the doubler's call when the bid was doubled).
bool isAuctionOver(std::int32_t cycle);

// True when this deal's dealer is the left-hand opponent of the previous board's dealer.
bool isDealerLho();
