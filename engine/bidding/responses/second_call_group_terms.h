// The small auction terms the situation groups of the second call read again and again: two
// passed hands, their 1NT still standing, partner's redouble, and the defence switches against
// their notrump.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

// Both the acting seat and its partner are passed hands.
inline bool bothHandsPassed() {
    return isPassedHand() && partnerIsPassedHand();
}

// The opponents' last bid is 1NT.
inline bool theirLastBidIsOneNotrump(const SecondCallContext& ctx) {
    return ctx.theirBidLevel == '1' && ctx.theirBidStrain == kNotrumpLetter;
}

// Partner has redoubled while the opponents' bid-rule flag stands.
inline bool partnerRedoubledTheirDouble() {
    return sharedGlobal().redoublerLetter == partnerLetter() && theirSideBidFlag();
}

// One of the switches is on for our side.
inline bool anyOfOurConventions(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (ourConvention(key)) return true;
    }
    return false;
}
