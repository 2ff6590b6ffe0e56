// The small terms the later groups of the fifth call's fallback rules read again and again: the
// cards of the current suit (curSuit, which some tests of the rules move), whose call the
// current bid is, and the bids in a strain taken from a record, which may hold none.
#pragma once

#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// The k-th card of the current suit; 0 when the suit holds fewer, or is notrump.
inline Rank cardOfCurrentSuit(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// The current suit is a suit, not notrump nor nothing.
inline bool currentSuitIsSuit() {
    const std::int32_t suit = sharedGlobal().curSuit;
    return suit >= kSpades && suit <= kDiamonds;
}

// The king is the top or the second card of the current suit.
inline bool kingInTopTwoOfCurrentSuit() {
    return cardOfCurrentSuit(1) == kKing || cardOfCurrentSuit(2) == kKing;
}

// The letter is partner's seat letter.
inline bool isPartnersLetter(char letter) {
    return letter == partnerLetter();
}

// The current bid stands in partner's name (neither ours, theirs, nor doubled).
inline bool partnersContract() {
    return isPartnersLetter(sharedGlobal().callBidder);
}


// A bid in a strain read from a record or chosen by a test: when the record holds none (' ',
// 'b', '0') there is no bid to make, and the seat passes with the contract mark rather than
// leave the turn without a call.
inline void bidOrPassAndMark(FifthCallFallbackContext& ctx, char level, char strain) {
    if (namesStrain(strain)) {
        ctx.bid(level, strain);
    } else {
        ctx.passAndMark();
    }
}
inline void bidAtHeldLevelOrPassAndMark(FifthCallFallbackContext& ctx, char strain) {
    if (namesStrain(strain)) {
        ctx.bidAtHeldLevel(strain);
    } else {
        ctx.passAndMark();
    }
}
inline void raiseAndBidOrPassAndMark(FifthCallFallbackContext& ctx, char level, char strain) {
    if (namesStrain(strain)) {
        ctx.raiseAndBid(level, strain);
    } else {
        ctx.passAndMark();
    }
}
inline void raiseAndBidAtHeldLevelOrPassAndMark(FifthCallFallbackContext& ctx, char strain) {
    if (namesStrain(strain)) {
        ctx.raiseAndBidAtHeldLevel(strain);
    } else {
        ctx.passAndMark();
    }
}
