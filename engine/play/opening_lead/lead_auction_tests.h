// What the auction tells the opening leader: whether partner's bidding asks for a lead, the
// suits dummy and declarer named, how the opponents bid, and the listed suits the lead rules
// adjust. "Our" side, partner and the opponents are those of bidderSeat, the leader.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Dummy named the suit (1..4), other than the contract strain, in one of the opponents'
// recorded calls.
bool dummyNamedSuitInAuction(std::int32_t suit);

// Declarer (dummy's partner) named the suit, other than the contract strain, in one of the
// opponents' recorded calls.
bool declarerBidSideSuit(std::int32_t suit);

// The suit of the strain letter in the fourth auctionLetters character; with the queen or
// better second there in the hand under evaluation, the first auctionSuits slot holding it
// is cleared.
std::int32_t auctionLetterSuit();

// Our two clubs was a Brozel overcall: saved call A 2C under "myBrozelF", saved call E made
// by an opponent.
bool ourTwoClubsWasBrozelOvercall();

// Makes curSeat the bidderSeat and answers whether partner's bidding asks for a lead.
bool partnerBiddingAsksForLead();

// The opponents named three different strains, none notrump, in their last bid and saved
// calls D and A.
bool opponentsBidThreeSuits();

// False while the opponents' slam conversation is below the king ask and a first-round
// control is still unshown; false for a seat outside 1..4.
bool slamAskPastAcesOrNoControlFlags();

// The opponents hold the four aces between them.
bool opponentsHoldAllAces();

// The right-hand opponent's last bid counts for the lead, by the opponents' system.
bool rhoBidCountsForLead();

// An unlisted suit nobody bid that the leader holds, by the contract and the opponents'
// last bid: chosenSuit := it.
bool pickUnbidSuitForLead();

// Takes clubs out of the listed suits.
void unlistClubs();

// Lists the major the opponents' saved call D did not name.
void listOtherMajor();
