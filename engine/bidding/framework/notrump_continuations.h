// Continuations of auctions our side began in notrump: over the opponents' interference, the
// notrump bidder's showing of its majors, the answer at the three level after partner's 3NT,
// and a later call of the auction.
#pragma once

#include "engine/core/types.h"

// A major, notrump with their suits held, or diamonds: strain, decided := 1, newBidLevel '1'.
void bidAfterInterferenceOverOurNotrump(Flag& decided, char& strain);
// Four-card majors or 3NT: strain and newBidLevel, decided := 1; nothing when no rule applies.
void showMajorsAfterNotrump(Flag& decided, char& strain);
// A penalty double or redouble, a seven-card major, a minor with game and slam levels, or a
// pass-or-correct minor (keepContractMark for no bid); decided := 1 when decided.
void threeLevelNotrumpAnswer(char& strain, Flag& decided);
// Makes one call: a penalty double, a cue-bid continuation, 7NT with a maximum, 4S after
// Stayman, or a pass.
void laterNotrumpAuctionCall();
