// Internal to the reading of the side's second call: the terms its rules name and the two
// halves of its cascade (rules 1 to 16 in user_second_call.cpp, rules 17 to 44 in
// user_second_call_notrump.cpp).
#pragma once

#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/types.h"

// The calls the rules name, as they stood when the reading began.
struct SecondCallTerms {
    CallChars contract;  // C: the bid before the user's call
    CallChars lastBid;   // LB: our last bid, usually partner's
    CallChars theirs;    // T: the opponents' last bid
    CallChars theirA;    // TA: the opponents' saved call A
    CallChars savedA;    // A
    CallChars savedD;    // D
    CallChars lastCall;  // L: our last call (the user's call when a bid)
    char agreed;         // I: our highest suit named, 'b' none
    char askState;       // the side's slam-ask state
};

// Rules 17 to 38: the user's bid. Answers false when a rule stops the routine before the
// last rule.
bool secondCallNotrumpAndLaterRules(const SecondCallTerms& t);

// Rule 19: the user's double or redouble.
void secondCallDoubleRule(const SecondCallTerms& t);

// Rules 39 to 43, the closing rules of a pass, a double or a redouble.
void secondCallClosingRules(const SecondCallTerms& t);

// Rule 44, the last rule of every call.
void secondCallLastRule();
