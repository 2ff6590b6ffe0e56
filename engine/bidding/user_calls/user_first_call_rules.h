// Internal to the reading of the side's first call: the calls its rules name and the second half
// of its cascade (rules 1 to 11 in user_first_call.cpp, rules 12 to 16 in
// user_first_call_overcalls.cpp).
#pragma once

#include "engine/core/types.h"

// The calls the rules name, as they stood when the reading began.
struct FirstCallTerms {
    // C: the bid before the user's call, read live: once a rule records the user's bid as the
    // contract, the later rules see that bid.
    const CallChars& contract;
    CallChars lastBid;   // LB: our last bid
    CallChars theirs;    // T: the opponents' last bid
    CallChars theirA;    // TA: the opponents' saved call A
    CallChars lastCall;  // L: our last call (the user's call when a bid)
};

// Rules 12 to 16, for a bid: overcalls, bids over their 1NT, three of their major, Michaels
// and cue bids, and the contract.
void firstCallOvercallRules(const FirstCallTerms& t);
