/*
 * Answers from the opponents' recorded calls, after ruling out clubs, out-of-range suits and
 * opponents without the convention.
 */
#include "engine/core/weak_two_bids.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

bool bidWasWeakTwoInSuit(std::int32_t suit) {
    if (!inSuitRange(suit) || suit == kClubs || !theirConvention("myTwoWeakBidF")) return false;
    const char letter = strainChar(suit);
    const bool lastBid = theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == letter;
    // Still matches when their last bid is something else, such as a later raise.
    const bool savedA =
        theirSavedCallA(kCallLevel) == '2' && theirSavedCallA(kCallStrain) == letter;
    return lastBid || savedA;
}
