// The side call records of the auction: each side's last bid, last call, first bid, saved
// calls A, D, E and F, last-bid strain, highest suit named and stage counter; the writers that
// copy the current call into them; the contract copy and the trick value of the current call.
//
// Every reader and writer is relative to the acting seat (bidderSeat): "our" records are those
// of its side, "their" records the other side's. A part number picks one character of a call
// record: 1 the level, 2 the strain, 3 the caller's letter.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Readers of one part of a call record. A part other than 1..3 reads the letter, except in
// theirSavedCallA and ourLastCall, which give ' '. Without an acting seat they give ' '.
// ourSavedCallA and ourSavedCallD first blank a record that holds the other side's call.
char ourSavedCallA(std::int32_t part);
char theirSavedCallA(std::int32_t part);
char theirLastBid(std::int32_t part);
char ourLastCall(std::int32_t part);
char theirLastCall(std::int32_t part);
char ourSavedCallD(std::int32_t part);
char theirSavedCallD(std::int32_t part);
char ourSavedCallE(std::int32_t part);
char theirSavedCallE(std::int32_t part);
char ourSavedCallF(std::int32_t part);
char oppBidRecF(std::int32_t part);  // their saved call F
char ourFirstBid(std::int32_t part);

// Copies our last bid into buf[kCallLevel..kCallLetter] (buf[0] untouched); a record that holds
// the other side's bid is then blanked, the caller still receiving the copied characters.
void ourLastBid(CallChars& buf);

// Our last bid as a copy, by ourLastBid on a record filled with ' '.
CallChars ourLastBidCopy();

// Who bid. The opponents' last bid counts when it names a strain, or when it is blank while
// their bid-rule flag is set (a conventional call). False without an acting seat.
bool lastOpponentBidByRho();
bool lastOpponentBidByLho();

char theirLastBidStrain();  // their last-bid strain character; ' ' without an acting seat
std::int32_t theirLastBidStrainIndex();  // strain index of their last bid; -1 none
std::int32_t ourLastBidStrainIndex();    // strain index of our last bid; -1 none
std::int32_t lengthInOurLastBidSuit();   // hand's length in our last bid's suit; 0 for notrump
bool partnerMadeOurLastBid();
// Our last bid's strain index when partner made it; when we made it ourselves (or have none),
// the strain index of partner's saved call A; 0 after a pass.
std::int32_t ourLastBidStrainIfNotMine();
// Strain index of our saved call A when partner made it; 0 otherwise.
std::int32_t partnerSavedCallAStrainIndex();
char partnerLastCallStrain();  // strain of our last call when partner made it; 'b' otherwise
std::int32_t partnerLastCallStrainIndex();
std::int32_t ourLastCallStrainIndex();
// The acting seat's own previous call, four calls back (before partner's call and the
// opponents' two), when it was a suit bid: its suit letter; 'b' otherwise.
char ownPreviousSuitBid();
// Moves curSuit to the suit of our last call (notrump 0, a pass -1) and gives the hand's
// length there; -1 and curSuit untouched when the last call names no strain. out gets the
// result as well.
std::int32_t selectOurLastCallSuit(std::int32_t& out);
// The suit a transfer over their last bid would show: 'd' -> 'h', 'h' -> 's', 's' -> 'c',
// 't' -> 'd'; 'b' otherwise.
char theirTransferTargetSuit();
// The letter of their 3NT bidder when the current call is still that 3NT; 'b' otherwise and
// always at the Basic level.
char theirMatching3NTBidder();
bool theirBidAndSavedCallANamed();  // both their last bid and saved call A name a strain
char ourHighestSuitBid();           // 'b' none
char theirHighestSuitBid();
std::int32_t ourHighestSuitBidIndex();
std::int32_t ourStage();
std::int32_t theirStage();

// Strong two-level bids: 2C always, 2D when the side plays Benjamin twos ("myBenjF"); not
// when the side has a seat mark. isBenjaminTwoDiamondContext: with our Benjamin twos, our
// saved call A is 2D (or there is none) and our last bid is in clubs.
bool isOurStrongTwoBid();
bool isTheirStrongTwoBid();
bool isBenjaminTwoDiamondContext();

// Writers. Those that pick our record do nothing without an acting seat.
void saveCallD();  // our saved call D := the current call
void saveCallE();
void saveCallF();
void saveFirstBid();  // our first bid := the current call, once per auction
void saveContract();  // contractCall := the current call unless it is doubled or redoubled
void clearOurLastBidStrain();
// Records a suit our side has named when it ranks above the highest so far; 'b' resets it,
// 't' names no suit.
void raiseOurHighestSuitBid(char ch);
// Drops the last call of the auction history and takes lastBidderSeat from contractCall.
void setLastBidderFromContract();
void updateCallTrickValue();  // callTrickValue := callTrickPoints() x doubleFactor

// Trick points of the current call: 20 a level in a minor, 30 in a major, 30 a level plus 10
// at notrump; 0 when the call has no level.
std::int32_t callTrickPoints();
