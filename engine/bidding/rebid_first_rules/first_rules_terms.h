// The small terms the groups of the third call's first rules share: who made a call, the
// opponents' 1NT, the asks and marks the slam and splinter rules leave, and the double and the
// handover as the rules make them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/rebid_first_rules/first_rules_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

namespace first_rules {

inline bool isPartner(char letter) {
    return letter == partnerLetter();
}
inline bool isActing(char letter) {
    return letter == sharedGlobal().actingLetter;
}
// A letter of our side's seats (the acting seat or partner).
inline bool isOurSeat(char letter) {
    return isActing(letter) || isPartner(letter);
}

// The strain is one of the letters given ("hst": hearts, spades or notrump).
inline bool strainIn(char strain, std::string_view letters) {
    return letters.find(strain) != std::string_view::npos;
}

// The opponents' last bid is 1NT.
inline bool theirOneNotrump(const FirstRulesContext& c) {
    return c.theirLevel == '1' && c.theirStrain == kNotrumpLetter;
}
// Our side's last bid is the level and strain given.
inline bool ourBidIs(const FirstRulesContext& c, char level, char strain) {
    return c.ourBidLevel == level && c.ourBidStrain == strain;
}
// Our side's last call is the level and strain given.
inline bool lastCallIs(const FirstRulesContext& c, char level, char strain) {
    return c.lastCallLevel == level && c.lastCallStrain == strain;
}

// The opponents play a 12-14 notrump.
inline bool theirWeakNotrump() {
    return theirConvention("myT12_14");
}

// The seat that made a splinter bid ('b' nobody).
inline char splinterBidder() {
    return sharedGlobal().auctionLetters[3];
}

// The playing tricks of the longest suit plus its length.
inline std::int32_t longSuitTricks(const FirstRulesContext& c) {
    return playingTricksLongSuit() + c.longestLength;
}
// Bid a strain (at the level given, '-' for the standing level) and raise our side's highest
// suit named to it.
inline void bidAndRaise(FirstRulesContext& c, char level, char strain) {
    if (level == '-') {
        c.bid(strain);
    } else {
        c.bid(level, strain);
    }
    raiseOurHighestSuitBid(strain);
}

// Sets the alert element when its alert switch is on.
inline void alertIf(Flag alertSwitch, std::size_t element) {
    if (alertSwitch) sharedGlobal().callAlertFlags[element] = 1;
}

// The double recorded here, completed and marked as made; without the mark recordDouble is
// left out (recordDoubleOrRedouble still makes the call). A double the laws do not allow is
// not made: false, and the rules go on.
inline bool doubleHere(FirstRulesContext& c, bool withMark = true) {
    if (!doubleIsLegalNow()) return false;
    if (withMark) recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    c.callMade = 1;
    return true;
}

}  // namespace first_rules
