/*
 * Adds up half-tricks suit by suit from the top three slots of the shared work hand, which must be
 * loaded beforehand with each suit ranked highest first.
 */
#include "engine/core/defensive_tricks.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

namespace {

Rank dealtRank(Suit suit, int slot) {
    return sharedGlobal().workHand[suit][slot].rank;
}

}  // namespace

std::int32_t defensiveTrickCount() {
    const char theirStrain = theirLastBidStrain();
    std::int32_t halfTricks = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank first = dealtRank(suit, 1);
        const Rank second = dealtRank(suit, 2);
        const Rank third = dealtRank(suit, 3);
        if (first == kAce) halfTricks += 2;
        if (first == kAce && second == kQueen && third != kNoCard) halfTricks += 1;
        // A bare king scores nothing.
        if (first == kKing && second != kNoCard) halfTricks += 2;
        // One joint test, so A-K-Q gains two here, not four, and totals four with the ace.
        if (third == kQueen || second == kKing) halfTricks += 2;
        // A guarded queen, unless declarer's side bid the suit over it.
        if (first == kQueen && third != kNoCard && strainChar(suit) != theirStrain) {
            halfTricks += 2;
        }
    }
    // Halving only the sum lets odd halves from different suits combine: two suits of A-Q-x give 3
    // + 3 = 6, three tricks, while one alone gives 3 / 2 = 1.
    return halfTricks / 2;
}
