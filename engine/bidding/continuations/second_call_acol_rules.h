// The acting seat's call when its side has made one call and the auction is contested: the
// answer to partner's take-out double or overcall, raises of partner's suit, new suits,
// notrump, cue bids, splinters, a redouble after the opponents double our bid, and passes.
#pragma once

// Makes the call itself (a bid, a redouble or a pass), or hands a high last bid of our side
// to the answers to partner's pre-empts. After a decided bid it records the contract as our
// side's bid (or as saved call D) and, at the one level, our side's strong-bid mark.
void secondCallAcolRules();
