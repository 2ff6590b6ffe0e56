// Questions about the other side's auction, asked from the acting seat (bidderSeat): the suits
// the opponents have shown (noted in auctionSuits for the defence), the seat that would declare
// the current call, whether the hand under evaluation stops the suit they bid, and a combined
// test on passes and their last bidder.
#pragma once

#include "engine/core/global.h"
#include "engine/core/types.h"

// The suit is one of the four suits noted in auctionSuits.
inline bool isAuctionSuit(Suit suit) {
    const auto& suits = sharedGlobal().auctionSuits;
    for (int slot = 1; slot <= 4; ++slot) {
        if (suit != kNoSuit && suits[slot] == suit) return true;
    }
    return false;
}

// Clears the four slots of auctionSuits and notes in them the suits the opponents have shown.
void explainBidMeaning();

// The letter of the seat that would declare the current call (callStrain by callBidder, or by
// the bidder of the contract as it stood when doubled); dummyLetter receives that seat's
// partner on the way.
char inferContractDeclarer();

// The acting seat sits on the right of the seat inferContractDeclarer names (which moves
// dummyLetter as it does).
bool isRhoOfInferredDeclarer();

// The acting seat speaks with the opponents' bid passed round to it: in the pass-out seat
// behind their only bidder, after our own bid and pass, or, before our side has bid, over
// their two-level bid with a five-card suit ranking above it.
bool compareAuctionRecords();

// The hand under evaluation holds a strong guard in the opponents' suit (A-K, A-Q-x,
// A-J-x-x, K-Q-x, K-J-x-x, Q-J-x-x, J-10-x-x-x ...). With showSuit, the suit a transfer over
// their notrump shows counts as their suit.
bool checkTheirJacobyTransfer(bool showSuit);

// The hand under evaluation stops the opponents' suit (A, K-x, Q-x-x, J-x-x-x), or there is no
// suit to stop. With brozel, a Brozel call over our 1NT counts as showing clubs.
bool checkTheirTransferOrBrozel(bool brozel);

// The opponents' last call is a double of our side's last call (the same level and strain),
// and no opponent is noted as having doubled by the double rules.
bool theirLastCallDoublesOurs();
