// The working values of the fourth call's shared rules (responder's second bid by strength and
// fit, shared by the driver, the main rules and the closing rules): the caller's decided flag
// and strain by reference, and the facts the block reads once at its entry. The block's
// branches work on them.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_choice.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

// The caller's out-arguments are the chosen call's; the strain holds the suggestion once step 3
// has made one.
struct SharedRulesContext : FourthCallChoice {
    // The situation, read once at entry in this order.
    std::int32_t longSuit = 0;  // the strictly longest suit (1 s, 2 h, 3 c, 4 d), 0 tie
    char callALevel = kUnset;   // our saved call A
    char callAStrain = kUnset;
    char lastCallLevel = kUnset;       // our side's last call ('0' a pass)
    char lastCallStrain = kUnset;      // its strain ('b' a pass)
    FourthCallRecord lastBid;          // our side's last bid (level, strain, seat)
    char ourHigh = kNoStrain;          // our side's highest suit named, 'b' none
    char callDStrain = kUnset;         // strain of our saved call D
    char theirStrain = kUnset;         // strain of the opponents' last bid, ' ' none
    std::int32_t lastCallLength = -1;  // cards held in the last call's strain, -1 none; the
                                       // reading leaves curSuit on that suit
    std::int32_t lastCallIndex = -1;   // strain index of the last call (0 notrump, 1-4 a suit)
    char sevenSuit = '0';              // the first suit of seven or more cards, '0' none
    std::int32_t longLength = 0;       // length of the strictly longest suit, 0 on a tie
    char longLetter = kNotrumpLetter;  // its letter, 't' on a tie
    std::int32_t lastBidLength = 0;    // cards held in the last bid's strain, 0 notrump
    Flag jumpShift = 0;                // the bidder made a jump shift
    char gameForcing = 0;              // our side's game-forcing byte
    Flag twoOverOne = 0;               // our side made a two-over-one response

    SharedRulesContext(Flag& chosen, char& callStrain) : FourthCallChoice(chosen, callStrain) {}

    // No bid: decided with keepContractMark, which the caller turns into a pass.
    void noBid() {
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }
};

// How a rule of the block ends: through the closing step, or at once without it.
enum class SharedRulesEnd {
    Closing,
    Return,
};

// Where the suggestion of step 3 leads: branch A (no suggestion, or the suggestion set aside,
// decided as step 3 left it), branch B (the suggestion kept when the opponents have not bid)
// or branch C (the suggestion kept in a new strain).
enum class SharedRulesBranch {
    A,
    B,
    C,
};

// Reads the situation values of the shared rules in their order.
void loadSharedRulesValues(SharedRulesContext& ctx);

// Step 3: asks the take-out answer for a suggested strain (kept in ctx.strain with level '1'
// and decided set) and tells the branch that takes the block on.
SharedRulesBranch suggestSharedRulesBranch(SharedRulesContext& ctx);

// The closing step: a decided call of a game-forcing side, or the side's first suit named
// beside call A without an ace ask or a cue bid, marks the side's strong bid.
void closeSharedRules(const SharedRulesContext& ctx);
