// Steps and auction facts shared by the competitive groups of the second call after a suit
// bid: who made our side's bid and call, the cheapest bid and the raise, and the endings of a
// rule that makes the call itself (the double, the pass and the bookkeeping after a call).
#pragma once

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/strain_letters.h"

// Our side's last bid was the acting seat's own, or partner's.
bool ourBidIsOwn(const SecondCallContext& c);
bool partnerMadeOurBid(const SecondCallContext& c);
// Our side's last call was a pass.
bool ourLastCallIsPass(const SecondCallContext& c);
// The opponents have a last bid on record.
bool theyHaveBid(const SecondCallContext& c);
// Neither of two equal long suits.
bool noEqualTwoSuiter();
// The high cards of a balanced notrump rebid: 17 with ACOL, 18, or 19 without ACOL.
bool notrumpRebidHighCards();
// `level` raised by `steps` levels.
char levelUp(char level, int steps);

// The cheapest bid in `strain`.
void cheapestBid(SecondCallContext& c, char strain);
// The cheapest bid in our suit, which becomes the side's highest suit.
void raiseOurSuit(SecondCallContext& c);

// The penalty double that records itself: the call is made.
SecondCallResume penaltyDoubleNow(SecondCallContext& c);
// The bookkeeping after a rule made its bid or passed itself: the bid is kept as the side's
// bid and the contract copied unless the bid was refused.
SecondCallResume afterOwnCall(SecondCallContext& c);
// The acting seat passes itself, then the bookkeeping after the call.
SecondCallResume passNow(SecondCallContext& c);
// The rule's bid at the level standing in newBidLevel, kept as the side's bid.
SecondCallResume bidNow(SecondCallContext& c, char strain);
