// Small terms the rule groups of the fifth call's main rules read again and again, over the
// working values read at the entry.
#pragma once

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// Saved call A is the call at `level` in `strain` ("1NT": '1', 't').
inline bool savedAIs(const FifthCallMainContext& ctx, char level, char strain) {
    return ctx.savedALevel == level && ctx.savedAStrain == strain;
}

// Saved call D is partner's (or our) 2NT.
inline bool savedDIsTwoNotrump(const FifthCallMainContext& ctx) {
    return ctx.savedDLevel == '2' && ctx.savedDStrain == kNotrumpLetter;
}

// Our last call is in our minor, the highest suit our side has named.
inline bool partnerInOurMinor(const FifthCallMainContext& ctx) {
    return isMinorLetter(ctx.highSuit) && ctx.lastCallStrain == ctx.highSuit;
}

// No jump bid by our side and no jump shift by partner or the bidder.
inline bool noJumps(const FifthCallMainContext& ctx) {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift() && !ctx.jumpShift;
}
