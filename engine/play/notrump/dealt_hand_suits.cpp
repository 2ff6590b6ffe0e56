/*
 * Tests suits for a notrump lead by setting the dealt hand against dummy's holding and the cards
 * already played. Most finders pass a test to one shared search, which stops at the first suit
 * that fits and records it in the shared state. Two of them then turn that suit into a defence
 * plan, so a caller must check the answer before reading either the chosen suit or the plan. After
 * a failure both still hold their earlier values.
 */
#include "engine/play/notrump/dealt_hand_suits.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

namespace {

// The order is the priority: when two suits qualify, the earlier one is taken, so spades beat
// hearts.
constexpr Suit kAllSuits[] = {kSpades, kHearts, kClubs, kDiamonds};
constexpr Suit kMajors[] = {kSpades, kHearts};

int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

template <std::size_t N, class Test>
bool findIn(const Suit (&suits)[N], Test test) {
    for (Suit suit : suits) {
        if (test(suit)) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}

}  // namespace

bool bareHonourDoubletonUnplayed(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    // A played queen, king or ace ends the test, as does a third played card of any rank.
    if (playedCountOf(suit) >= 3 || playedRank(suit, 1) > kJack) return false;
    const Rank top = seatRankIn(suit, 1);
    return seatLengthIn(suit) == 2 && (top == kQueen || top == kKing);
}

bool findMajorKingThirdOverQueenThird() {
    return findIn(kMajors, [](Suit suit) {
        return playedCountOf(suit) == 0 && dummyLength(suit) == 3 &&
               dummyRankIn(suit, 1) == kKing && dummyRankIn(suit, 2) <= kNine &&
               workHandLength(suit) == 3 && workHandRank(suit, 1) == kQueen &&
               workHandRank(suit, 2) <= kNine;
    });
}

bool longestSuitUnderDummyDoubletonHonour() {
    AGlobal& g = sharedGlobal();
    const Suit suit = longestSuit();
    if (!inSuitRange(suit) || suit == g.ledCardSuit) return false;
    const Rank top = workHandRank(suit, 1);
    // The top must be a jack or better yet strictly below dummy's, so J-x-x-x-x under Q-x passes
    // and K-x-x-x-x under Q-x fails.
    if (top < kJack || top >= dummyRankIn(suit, 1)) return false;
    if (dummyLength(suit) > 2 || playedCountOf(suit) > 0) return false;
    g.chosenSuit = suit;
    return true;
}

bool findMajorShortInWorkHand() {
    const Seat seat = sharedGlobal().curSeat;
    return findIn(kMajors, [seat](Suit suit) {
        const int dealt = workHandLength(suit);
        const Rank top = workHandRank(suit, 1);
        if (dealt < 1 || dealt > 2 || top > kJack) return false;
        if (bareHonourDoubletonUnplayed(suit) || dummyHoldsMasterIn(suit)) return false;
        const int played = playedCountOf(suit);
        const int dummy = dummyLength(suit);
        // With four or more cards played this shortcut is closed: dummy must then be down to one
        // card or none, and the ace must have fallen.
        if (dummy <= 2 && played < 4) return true;
        // The ace fell to an opponent of the seat.
        const Seat aceSeat = sharedGlobal().suitCardsOut[suit][1].seat;
        return dummy <= 1 && played >= 4 && played <= 7 && playedRank(suit, 1) == kAce &&
               aceSeat != seat && aceSeat != partnerOf(seat);
    });
}

bool findUnbidSuitShortHonourInWorkHand() {
    const Suit current = sharedGlobal().curSuit;
    return findIn(kAllSuits, [current](Suit suit) {
        // This rank is from the cards still held, the lengths and ranks below from the deal: K-Q
        // with the king gone passes, Q-J does not.
        const Rank top = seatRankIn(suit, 1);
        const int dealt = workHandLength(suit);
        return suit != current && !isAuctionSuit(suit) && (top == kJack || top == kQueen) &&
               dealt <= 2 && workHandRank(suit, 1) >= kJack && workHandRank(suit, 2) != kJack;
    });
}

bool findMajorKingQueenFourInWorkHand() {
    AGlobal& g = sharedGlobal();
    const bool found = findIn(kMajors, [&g](Suit suit) {
        // A queen in second place under a top that is not the ace can only be K-Q.
        return suit != g.ledCardSuit && workHandLength(suit) == 4 &&
               workHandRank(suit, 1) != kAce && workHandRank(suit, 2) == kQueen &&
               playedCountOf(suit) == 0 && dummyRankIn(suit, 1) != kAce && dummyLength(suit) <= 4;
    });
    if (!found) return false;
    // Written only after a find, so a failed search leaves an earlier plan standing.
    g.defencePlanSuit = g.chosenSuit;
    g.defencePlanSeat = partnerOf(g.curSeat);
    return true;
}

bool findUnbidSuitOverDummyDoubleton() {
    AGlobal& g = sharedGlobal();
    const bool found = findIn(kAllSuits, [](Suit suit) {
        // K-10-x-x passes, K-9-x-x and A-10-x-x fail. Earlier play in the suit does not rule it
        // out.
        return !isAuctionSuit(suit) && dummyLength(suit) <= 2 && dummyRankIn(suit, 1) <= kTen &&
               workHandLength(suit) >= 4 && workHandRank(suit, 2) >= kTen &&
               workHandRank(suit, 1) < kAce;
    });
    if (!found) return false;
    g.defencePlanSuit = g.chosenSuit;
    g.defencePlanSeat = g.curSeat;
    return true;
}
