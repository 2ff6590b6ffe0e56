// The working values and endings that the two halves of the fourth call's support rules share.
#pragma once

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/types.h"

struct FourthCallSupportRun {
    Flag& pass;
    Flag decided = 0;    // a double (or redouble) has been made
    bool ended = false;  // the call is made, or the block has stopped
    char strain = kNoStrain;

    // The situation, read at entry in this order.
    char ourTopSuit = kNoStrain;
    std::int32_t longSuit = 0;
    std::int32_t longLength = 0;
    char longLetter = kNotrumpLetter;
    CallChars ourCallA{};
    std::int32_t callASuit = -1;
    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    CallChars ourBid{};
    CallChars ourCallD{};
    char theirBidStrain = kUnset;
    char theirBidder = kUnset;
    char theirStrain = kUnset;
    char gameForcing = 0;

    // Neither a double made nor a pass decided.
    bool open() const { return !decided && !pass; }

    // make: the bid at the level newBidLevel holds, saved as our saved call E; the block ends.
    void make(char bidStrain);
    void make(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        make(bidStrain);
    }
    // A bid in one of our side's suits, which becomes our highest suit named.
    void makeRecorded(char bidStrain) {
        raiseOurHighestSuitBid(bidStrain);
        make(bidStrain);
    }
    void choosePass() {
        pass = 1;
        ended = true;
    }
    // A penalty double of the current call; with `save` the call is saved at once, otherwise
    // the block's end saves it.
    void doubleNow(bool save);
    // A redouble of their double; the block ends.
    void redoubleNow();
    // Our highest suit at the cheapest level; the block ends.
    void topSuit();

    std::int32_t playingTricks() const { return playingTricksLongSuit() + longLength; }
};

// Seat terms of the rules.
inline bool isPartnersLetter(char letter) {
    return letter == partnerLetter();
}
inline bool isActingSeatLetter(char letter) {
    return letter == sharedGlobal().actingLetter;
}
// The current call was not made by partner, the acting seat, or (with `notDoubled`) 'D' / 'Z'.
inline bool callByOpponent(bool notDoubled) {
    const char bidder = sharedGlobal().callBidder;
    if (isPartnersLetter(bidder) || isActingSeatLetter(bidder)) return false;
    return !notDoubled || (bidder != kDoubledMark && bidder != kRedoubledMark);
}
// The hand holds at least `k` cards of the suit.
inline bool holds(char strain, std::int32_t k) {
    return lengthOf(strain) >= k;
}
// The hand holds at most one card of the suit.
inline bool atMostOne(char strain) {
    return lengthOf(strain) <= 1;
}

// Rules W29 to W61.
void fourthCallSupportLaterRules(FourthCallSupportRun& r);
