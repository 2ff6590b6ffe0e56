// The working values of the fourth call's closing rules: the driver's out-flags and strain by
// reference and the facts the block reads once at its entry. The first and the later rules of
// the block work on them.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_choice.h"
#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

struct ClosingRulesContext : FourthCallChoice {
    // The driver's other out-flag.
    Flag& callMade;  // the block made the call itself: the driver returns

    // The situation, read once at entry in this order.
    char ourHigh = kNoStrain;          // our side's highest suit named, 'b' none
    FourthCallRecord lastBid;          // our side's last bid
    FourthCallRecord callA;            // our saved call A
    FourthCallRecord callD;            // our saved call D (level and strain)
    FourthCallRecord theirBid;         // the opponents' last bid, ' ' parts when none
    std::int32_t longLength = 0;       // length of the strictly longest suit, 0 on a tie
    std::int32_t lastBidIndex = -1;    // strain index of our last bid
    FourthCallRecord lastCall;         // our side's last call (mark 'D'/'Z' when doubled)
    std::int32_t lastCallLength = -1;  // cards held in its strain, -1 none; curSuit there
    std::int32_t lastBidLength = 0;    // cards held in our last bid's strain
    char longLetter = kNotrumpLetter;  // letter of the longest suit, 't' on a tie
    char theirStrain = kUnset;         // strain of the opponents' last bid, ' ' none
    std::int32_t longSuit = 0;         // the strictly longest suit, 0 on a tie

    ClosingRulesContext(Flag& chosen, Flag& made, char& callStrain)
        : FourthCallChoice(chosen, callStrain), callMade(made) {}

    // A rule may still fire.
    bool open() const { return !decided && !callMade; }
    // The opponents have bid a suit (their last-bid strain records suit bids only).
    bool theyHaveBid() const { return theirStrain != kUnset; }
    // The opponents have not bid (their notrump bid counts; their take-out double does not).
    bool quietAuction() const { return opponentsQuiet(theirStrain, theirBid); }
    // The opponents have no last bid: they have not entered the auction (their notrump bid and
    // their take-out double both count).
    bool noLastBidOfTheirs() const { return !opponentsHaveALastBid(theirBid); }
    // Partner's last call is 1NT, or 2NT.
    bool partnersOneNotrump() const { return lastCall.level == '1' && lastCall.strain == 't'; }
    bool partnersTwoNotrump() const { return lastCall.level == '2' && lastCall.strain == 't'; }
};

// K1 to K29, then K30 to K57; each group leaves the out-flags as its rules decide.
void closingRulesFirstGroup(ClosingRulesContext& ctx);
void closingRulesLaterGroup(ClosingRulesContext& ctx);
