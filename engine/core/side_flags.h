// Notes the bidding rules leave about the auction, per side or per seat, for their own later
// calls and for partner's: Stayman asked, a seat mark, strong openings and strong bids, a
// notrump auction, game forcing, two-over-one, jump bids and jump shifts, cue bids, the slam-ask
// state.
//
// "Our" notes are those of the acting seat's side (bidderSeat), "their" notes the other
// side's. Without an acting seat the readers give 0 (' ' for a letter, '0' for a slam-ask
// state) and the writers change no side's note.
#pragma once

#include "engine/core/types.h"

Flag ourSideBidStayman();
Flag theirSideBidStayman();

void recordOurSeatMark();  // our side's seat mark := the acting seat's letter
char ourSeatMark();
char theirSeatMark();

void setOurStrongOpeningMark();
bool theirStrongOpeningMark();

// Our strong-bid mark (a jump shift or a strong two-level bid).
void setOurSideFlagB();
void clearOurSideFlagB();
Flag ourSideFlagB();

// Our notrump-auction flag.
void setOurSideFlagC();
void clearOurSideFlagC();
bool ourNotrumpAuction();

// Side mark F: set for a side when the opponents opened at the two level.
Flag ourSideFlagF();
bool theirSideFlagFBit();

void copyBidFlagToOurSide();  // our bid-rule mark := auctionFlagD
Flag ourSideBidFlag();

void setOurSideGameForcing(Flag value);
Flag ourSideGameForcing(char& out);  // also copied into out (untouched without an acting seat)

// Two-over-one response: setting it also makes the auction game forcing under the forcing
// 1NT convention, unless the responder is a passed hand; both raise or lower its alert.
void setOurTwoOverOne();
void clearOurTwoOverOne();
Flag ourSideMadeTwoOverOne();
bool theirTwoOverOneBit();

// Jump bids, with the "Jump Bid" alert.
void setOurJumpBid();
void clearOurJumpBid();
Flag ourSideMadeJumpBid();
bool theirSideMadeJumpBid();

// Jump shifts of the acting seat, with the "Jump Shift Bid" alert for a suit.
void setJumpShift(char strain);
void clearJumpShift();
Flag madeJumpShift();
Flag partnerMadeJumpShift();
bool anOpponentMadeJumpShift();
bool eitherOpponentMadeJumpShift();

// The side has made a cue bid in this auction. Without an acting seat both read East-West's
// flag.
Flag sideCueBidMade();
Flag theirCueBidMade();

// The side's slam conversation: '0' while nothing has been asked.
char ourSlamAskState();
char theirSlamAskState();
void resetOurSlamAskState();

bool ourSideSeatFlagHSet();  // never set: always false
