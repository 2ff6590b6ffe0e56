#include "engine/bidding/opening/two_suiter_tricks.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/two_suiter_other_suit.h"

std::int32_t topTenCount(std::int32_t suit) {
    if (workRank(suit, 1) < kQueen) return 0;
    std::int32_t count = 0;
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        if (workRank(suit, slot) >= kTen) ++count;
    }
    return count;
}

std::int32_t twoSuiterTrickValue(char& strain) {
    // 1. The counted suit d, the other suit e, their last strain A and their first B.
    const char bidSuit = twoSuiterBidSuit();
    const char topSuit = equalTwoSuiterTopSuit();
    std::int32_t counted = strainIndex(bidSuit != '0' ? bidSuit : topSuit);
    const char other = otherFourCardSuitOfTwoSuiter();                                // e
    const char theirLast = theirLastBidStrain();                                      // A
    const char theirFirst = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));  // B
    const bool otherStrong = cardOf(other, 1) >= kQueen && cardOf(other, 2) >= kTen;
    // 2. The strain to bid, and the suit counted, may move to the other suit.
    if (theirFirst == other || !(theirLast < other && theirFirst == kUnset) ||
        topTenCount(counted) < 2 || otherStrong) {
        if (bidSuit == '0' && (counted == kSpades || counted == kHearts) && isMinorLetter(other)) {
            strain = topSuit;
        } else if (other >= kHeartLetter || bidSuit == '0' || isMinorLetter(bidSuit) ||
                   theirLast == bidSuit || theirFirst == bidSuit) {
            const bool honoursThere = topTenCount(counted) >= 2 && theirFirst != other &&
                                      theirLast < other && theirFirst == kUnset &&
                                      (other != kHeartLetter || theirLast == kSpadeLetter);
            const bool nothingHere =
                topTenCount(counted) == 0 && theirLast != other && theirFirst != other;
            if (honoursThere || nothingHere) {
                strain = other;
                counted = strainIndex(other);
            }
        }
    }
    // 3. Five, the top cards of the suit counted, one more for six cards.
    return 5 + topTenCount(counted) + (lengthOfSuit(counted) >= 6 ? 1 : 0);
}
