// The user's 4NT and 4C asks: whether South's 4C is Gerber, and recording South's ask so that
// North's slam rules find South marked as the asker (auctionLetterPair: [1] the Gerber asker,
// [2] the Blackwood asker).
#pragma once

// Gerber is on for our side and the bid before the user's call (contractCall) is partner's
// notrump bid: the user's 4C asks for aces.
bool userFourClubsIsGerber();

// Records the user's 4NT or 4C as an ask: the notrump-auction flag cleared, the call marked
// as South's; 4NT makes the auction game forcing and, under Blackwood, marks South as the
// Blackwood asker; 4C under Gerber marks South as the Gerber asker. After a last bid of
// partner's the call may agree the suit; the call becomes the contract, South the last caller.
void recordUserAceAsk();

// The same after switching the side to Gerber without splinters for the rest of the auction
// (South stands as the Gerber asker), with the auction game forcing.
void recordUserAceAskSuspendingSwitches();
