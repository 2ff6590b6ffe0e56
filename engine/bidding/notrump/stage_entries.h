// The stage entries of a side's second and third calls: each sends the acting seat's call to
// the notrump routines when the side's first bid was notrump (nsNotrumpAuction /
// ewNotrumpAuction), and to the suit routines otherwise. Each records exactly one call for the
// acting seat; the results mean nothing to the stage dispatch.
#pragma once

// Stage 1: the notrump router after a notrump start, else bidSecondCallAfterSuitBid.
char selectSecondCallNorthSouth();
char selectSecondCallEastWest();

// Stage 2: after a notrump start with a transfer pending, the direct bid of a long suit over the
// opponents' competition, or the notrump bidder's continuation of the transfer sequence; any
// other third call after a notrump start goes to bidThirdCallAfterNotrumpBid. After a suit
// start the third call goes to bidThirdCallAfterSuitBid.
char bidThirdCallNorthSouth();
char bidThirdCallEastWest();

// Stage 3: after a notrump start, the fourth call of the notrump auction
// (bidFourthCallAfterNotrumpBid); after a suit start, bidFourthCallAfterSuitBid.
char selectFourthCallNorthSouth();
char selectFourthCallEastWest();
