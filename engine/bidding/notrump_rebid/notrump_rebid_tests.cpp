/*
 * Reads the acting hand and the auction records to answer the small questions that the rebid rules
 * share. The range tests combine the side's notrump convention with the hand's high-card points,
 * and the suit helpers compare lengths with the last or saved call. Most only read shared state,
 * but choosing the longest suit also raises the side's suit, and storing suit quality briefly
 * rewrites the last-call record.
 */
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

bool aboveRangeMinimum() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    // The convention picks the threshold: 13 HCP passes with 12-14, while 15 fails with 15-17.
    return (ourConvention("myT12_14") && hcp > 12) || (ourConvention("myT15_17") && hcp > 15) ||
           (ourConvention("myT16_18") && hcp > 16);
}

bool atRangeMaximum() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return (ourConvention("myT12_14") && hcp == 14) || (ourConvention("myT15_17") && hcp == 17) ||
           (ourConvention("myT16_18") && hcp == 18);
}

void chooseLongestSuitOrNotrump(Flag& decided, char& strain) {
    // No bid level is set here, so that remains with the caller.
    strain = longestSuitLetter(longestSuit());
    raiseOurHighestSuitBid(strain);
    decided = 1;
}

std::int32_t transferTargetLength() {
    const char saved = ourSavedCallA(kCallStrain);
    const bool showsSuit = saved == kDiamondLetter || saved == kHeartLetter || saved == kSpadeLetter;
    return lengthOf(transferTargetOf(showsSuit ? saved : kNotrumpLetter));
}

char cheapestFourCardSuitAbove() {
    const char last = ourLastCall(kCallStrain);
    if (lengthOf(kDiamondLetter) >= 4 && last < kDiamondLetter) return kDiamondLetter;
    if (lengthOf(kHeartLetter) >= 4 && last < kHeartLetter) return kHeartLetter;
    if (lengthOf(kSpadeLetter) >= 4 && last < kSpadeLetter) return kSpadeLetter;
    // This fallback checks no length: clubs may be short, and after a spade call they need a
    // higher level.
    return last == kClubLetter ? kDiamondLetter : kClubLetter;
}

void storeTransferSuitQuality() {
    // The support value is worked out for the suit partner's transfer shows; the last-call
    // record reads as partner's call again afterwards (its mark is never touched).
    const char level = ourLastCall(kCallLevel);
    const char strain = ourLastCall(kCallStrain);
    // The target is worked out before the record is overwritten with it.
    recordLastCall(kCallStrain, stepTargetStrain(false));
    storeSuitQualityForSeat();
    recordLastCall(kCallLevel, level);
    recordLastCall(kCallStrain, strain);
}

bool hasLengthOrIntermediates() {
    // Either feature is enough: a four-card longest suit still qualifies with one ten and one
    // nine.
    return longestSuitLength() >= 5 || countNinesAndTens() >= 2;
}
