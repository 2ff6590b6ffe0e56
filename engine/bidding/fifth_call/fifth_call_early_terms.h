// Two small terms the fifth call's early rules and the rule sets they hand over to read again
// and again: the seat letter is the acting seat's, and the current bid is partner's.
#pragma once

#include "engine/core/global.h"
#include "engine/core/seats.h"

namespace early_terms {

inline bool isActing(char letter) {
    return letter == sharedGlobal().actingLetter;
}
// The current bid was made by partner ('D' or 'Z' once doubled or redoubled do not count).
inline bool currentBidIsPartners() {
    return sharedGlobal().callBidder == partnerLetter();
}

}  // namespace early_terms
