/*
 * Maps the strain of the opponents' last bid to its neighbour in the suit cycle, then judges that
 * suit in the hand under evaluation by card position, counted from 1 at the top.
 */
#include "engine/bidding/opener_rebid/strong_suit_below.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

namespace {

// The suit below a strain in the cycle clubs, diamonds, hearts, spades (clubs gives spades).
Suit suitBelow(char strain) {
    switch (strain) {
        case kClubLetter:
            return kSpades;
        case kDiamondLetter:
            return kClubs;
        case kHeartLetter:
            return kDiamonds;
        case kSpadeLetter:
            return kHearts;
        // Notrump also lands here, so the caller returns 0 before it indexes the hand.
        default:
            return kNoSuit;
    }
}

}  // namespace

std::int32_t strongSuitBelowTheirBid() {
    const Suit suit = suitBelow(theirLastBidStrain());
    if (suit == kNoSuit) return 0;
    const auto& cards = sharedGlobal().workHand[static_cast<std::size_t>(suit)];
    const auto card = [&](std::size_t k) { return cards[k].rank; };
    // Cards run from high to low, so a king in second place implies the ace; K-Q-x fails all three
    // tests.
    const bool aceKingThird = card(2) == kKing && card(3) != kNoCard;
    const bool fiveWithJackSecond = card(5) != kNoCard && card(2) >= kJack;
    const bool fourQueenTenHeaded = card(4) != kNoCard && card(1) >= kQueen && card(2) >= kTen;
    return aceKingThird || fiveWithJackSecond || fourQueenTenHeaded ? suit : 0;
}
