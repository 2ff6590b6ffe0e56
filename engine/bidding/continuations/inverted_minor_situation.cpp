#include "engine/bidding/continuations/inverted_minor_situation.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

bool zelInvertedMinorApplies() {
    // 1. The highest suit our side has named, kept for step 5.
    const char highestSuit = ourHighestSuitBid();
    // 2. The opponents made a conventional call that marks their seat.
    if (theirSeatMark() != kUnset) return false;
    // 3. Our side does not play inverted minor raises.
    if (!ourConvention("myZelInvMinorR")) return false;
    // 4. Our recorded bid is in a major or notrump.
    if (ourSavedCallA(kCallStrain) >= kHeartLetter) return false;
    // 5. Our recorded bid is not at the two level, or our side has named no suit or a major.
    const char level = ourSavedCallA(kCallLevel);
    if (highestSuit == kNoStrain || level != '2' || highestSuit > kDiamondLetter) return false;
    // 6. Our side made a conventional call that marks its seat.
    if (ourSeatMark() != kUnset) return false;
    // 7. The left-hand opponent has passed.
    return lhoIsPassedHand();
}
