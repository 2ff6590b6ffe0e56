#include "engine/bidding/framework/six_card_two_suiter.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

namespace {

// The first suit of `order` with exactly `length` cards, 'b' when none.
char firstSuitOfLength(const std::array<Suit, 4>& order, std::size_t count, std::int32_t length) {
    for (std::size_t i = 0; i < count; ++i) {
        if (lengthOfSuit(order[i]) == length) return strainChar(order[i]);
    }
    return kNoStrain;
}

}  // namespace

char secondSuitOfSixCardTwoSuiter() {
    const char equalTop = equalTwoSuiterTopSuit();
    if (equalTop == '0') {
        if (longestSuitLength() != 6) return kNoStrain;
        return firstSuitOfLength({kSpades, kHearts, kClubs, kDiamonds}, 4, 5);
    }
    // The three suits other than the higher of the pair, in the order they are tried.
    switch (equalTop) {
        case kSpadeLetter:
            return firstSuitOfLength({kHearts, kClubs, kDiamonds}, 3, 6);
        case kHeartLetter:
            return firstSuitOfLength({kSpades, kClubs, kDiamonds}, 3, 6);
        case kDiamondLetter:
            return firstSuitOfLength({kSpades, kClubs, kHearts}, 3, 6);
        case kClubLetter:
            return firstSuitOfLength({kSpades, kHearts, kDiamonds}, 3, 6);
        default:
            return kNoStrain;
    }
}
