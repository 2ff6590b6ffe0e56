// The building blocks the slam rules of every stage share: the choice between a Blackwood 4NT
// and a Gerber 4C ask, the cue bid that shows a first-round control, whether asking for aces
// is unsafe, the answer to partner's six- or seven-level bid, the reply to a king ask, and the
// reading of the user's ace and key-card replies.
//
// "Agreed" is the highest suit our side has named (ourHighestSuitBid). The ask and cue-bid
// choosers only set newBidLevel and give the strain; the caller makes the call.
#pragma once

#include "engine/core/types.h"

// decided := 1, newBidLevel := '4', and the strain of the ask ('t' Blackwood, 'c' Gerber).
// Clears the side's cue-bid flag (and its alert), marks a strong, game-forcing auction.
void askForAcesFourNotrump(Flag& decided, char& strain);
// The suit whose first-round control to cue-bid, its control byte cleared; '0' none.
char chooseCueBid();
// Asking for aces is unsafe: above game level, a void or a weak doubleton in an unbid suit, an
// uncontrolled suit of the auction, or four-level Gerber.
bool slamAskUnsafe();
// A suit the opponents named that the hand holds two or more cards of without the ace or king,
// whose control is not shown, and that partner has not cue-bid.
bool uncontrolledAuctionSuit();
// Partner has bid six or seven: raise to notrump, correct to our suit, or stand (keepContractMark).
void answerPartnersSlamLevelBid();
// Replies to a king ask (5NT), by Roman Key Card steps or by the count of kings, and moves
// the side's slam conversation to its second step.
void answerKingAsk();

// Reading the user's replies to an ace or key-card ask.
void interpretUserAceReply();
void aceCountFromStepOverTheirSuit();  // a step reply over the opponents' interference
void aceCountFromReplyStrain();
void recordKeyCardReply();

// Some suit has the jack as fourth card and an earlier suit the king second.
bool jackFourthAndKingSecondEarlier();
