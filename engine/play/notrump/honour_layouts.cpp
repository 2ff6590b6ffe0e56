/*
 * Picks a suit for the seat on lead in notrump by comparing curSeat's ranks with dummy's. Most
 * finders hand a per-suit test to findIn, which stores the first match in the shared chosenSuit; a
 * miss leaves the old value there, so the boolean answer must be read before the suit. Helpers
 * that take no suit argument read curSuit and curSeat from the same shared state, so those are
 * borrowed and put back. A few finders also write a card index, a memo or a defence plan, while
 * the two closing tests only read state set earlier.
 */
#include "engine/play/notrump/honour_layouts.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

// The order of these lists is the priority: when several suits pass a test, the earliest one wins.
constexpr Suit kAllSuits[] = {kSpades, kHearts, kClubs, kDiamonds};
constexpr Suit kMajors[] = {kSpades, kHearts};

// Counts the cards dummy holds now; dummyOriginalLengthOf, used elsewhere here, goes by the
// original length instead.
int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

// The first suit of the list that passes the test goes to chosenSuit.
template <std::size_t N, class Test>
bool findIn(const Suit (&suits)[N], Test test) {
    // chosenSuit is written only after the test succeeds, so a test still sees the caller's value
    // while the scan runs.
    for (Suit suit : suits) {
        if (test(suit)) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}

}  // namespace

bool findKingSmallDoubletonSuit() {
    return findIn(kAllSuits, [](Suit suit) {
        return seatLengthIn(suit) == 2 && seatRankIn(suit, 1) == kKing &&
               seatRankIn(suit, 2) <= kTen && dummyRankIn(suit, 1) <= kTen &&
               playedCountOf(suit) <= 1;
    });
}

bool findAceHonourThirdOppositeJackDoubleton() {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = g.countedLongestSuit;
    if (longSuit != kClubs && longSuit != kDiamonds) return false;
    // Six cards must still be in dummy's hand, so the rule lapses once the long minor has been led
    // and dummy has followed down to five.
    if (dummyLength(longSuit) < 6) return false;
    return findIn(kAllSuits, [&g](Suit suit) {
        // The two held-count calls take no suit, so curSuit has to point at the candidate; the
        // guard restores it on each pass, whether the test passes or fails.
        const CurSuitGuard guard;
        g.curSuit = suit;
        return playedCountOf(suit) == 0 && !isAuctionSuit(suit) &&
               dummyRankIn(suit, 1) == kJack && dummyHeldCount(true) == 2 &&
               seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) >= kQueen &&
               seatRankIn(suit, 3) <= kTen && heldCountOfCurrentSuit() == 3;
    });
}

bool findMajorKingQueenFourOverJackThird() {
    return findIn(kMajors, [](Suit suit) {
        // Dummy holds the jack, so the seat's third card can only be the ten or nine: K-Q-10-4 or
        // K-Q-9-4 over J-6-2.
        return seatLengthIn(suit) == 4 && seatRankIn(suit, 1) == kKing &&
               seatRankIn(suit, 2) == kQueen && seatRankIn(suit, 3) >= kNine &&
               dummyLength(suit) == 3 && dummyRankIn(suit, 1) == kJack;
    });
}

bool findAceOverDummyBrokenHonours() {
    if (!dummyIsOnLeft()) return false;
    return findIn(kAllSuits, [](Suit suit) {
        const Rank first = dummyRankIn(suit, 1);
        const Rank second = dummyRankIn(suit, 2);
        const Rank third = dummyRankIn(suit, 3);
        // Only three cards in unbroken order count as a sequence. Q-J-10 is rejected, while K-J-10
        // passes because the king is not one above the jack.
        const bool sequence = second == third + 1 && first == second + 1;
        const Rank seatSecond = seatRankIn(suit, 2);
        // The lower bound of two on the second card makes sure the ace is not bare.
        return dummyOriginalLengthOf(suit) <= 3 && third >= kTen && !sequence &&
               seatRankIn(suit, 1) == kAce && seatSecond >= kTwo && seatSecond <= kNine;
    });
}

bool findDummyHonourTouchingSeatTop() {
    const Suit longSuit = sharedGlobal().countedLongestSuit;
    return findIn(kAllSuits, [longSuit](Suit suit) {
        const Rank dummyTop = dummyRankIn(suit, 1);
        // Touching means exactly one rank higher, such as dummy's king over the seat's queen. A
        // seat headed by the ace can never match.
        return suit != longSuit && dummyTop >= kQueen && dummyTop == seatRankIn(suit, 1) + 1;
    });
}

bool findUnbidDummyHonourTouchingSeatTop() {
    const Suit longSuit = sharedGlobal().countedLongestSuit;
    return findIn(kAllSuits, [longSuit](Suit suit) {
        const Rank dummyTop = dummyRankIn(suit, 1);
        // An empty fourth place in the hand as dealt limits the suit to three original cards,
        // however many have been played since.
        return suit != longSuit && !isAuctionSuit(suit) && dummyTop >= kJack &&
               dummyTop == seatRankIn(suit, 1) + 1 && workHandRank(suit, 4) == kNoCard;
    });
}

bool findKingQueenOverDummyLowCards() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    // Dummy holding the master of the suit the caller left as curSuit stops every suit.
    g.curSeat = dummySeat();
    // holdsMasterCard answers for curSeat, so dummy is put there for this one call and the real
    // seat returns before any exit.
    const bool dummyMaster = holdsMasterCard();
    g.curSeat = seat;
    if (dummyMaster) return false;
    return findIn(kAllSuits, [seat](Suit suit) {
        const Rank dummySecond = dummyRankIn(suit, 2);
        const Rank third = heldRank(seat, suit, 3);
        // With the queen second and the ace excluded, the top card must be the king. K-Q-10
        // passes; K-Q-J and a bare K-Q do not.
        return dummyRankIn(suit, 1) != kAce && dummySecond >= kTwo && dummySecond <= kNine &&
               heldRank(seat, suit, 1) != kAce && heldRank(seat, suit, 2) == kQueen &&
               third != kNoCard && third != kJack;
    });
}

bool findMajorDummySingletonAboveSeat() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    return findIn(kMajors, [&g, seat](Suit suit) {
        const Rank single = dummyRankIn(suit, 1);
        if (dummyLength(suit) != 1 || single == kAce || playedCountOf(suit) >= 4) return false;
        const CurSuitGuard guard;
        g.curSuit = suit;
        // Both cursors are moved to ask whether dummy's singleton is master. The seat is restored
        // by hand and the suit by the guard.
        g.curSeat = dummySeat();
        const bool dummyMaster = holdsMasterCard();
        g.curSeat = seat;
        const Rank seatTop = heldRank(seat, suit, 1);
        return !dummyMaster && seatTop != kNoCard && seatTop < single;
    });
}

bool findMajorTenaceOverDummyTop() {
    AGlobal& g = sharedGlobal();
    const bool found = findIn(kMajors, [](Suit suit) {
        const Rank first = seatRankIn(suit, 1);
        const Rank second = seatRankIn(suit, 2);
        const Rank dummyTop = dummyRankIn(suit, 1);
        // Over dummy's ten, K-J-9 fits: the jack is one above it, the nine two below the jack, and
        // the king does not touch the jack. Q-J-9 fails on that last point. Over dummy's jack the
        // only fit is A-Q-10.
        return first >= kQueen && first != second + 1 && dummyTop >= kTen &&
               second == dummyTop + 1 && seatRankIn(suit, 3) == second - 2 &&
               seatLengthIn(suit) >= 4 && dummyLength(suit) >= 3;
    });
    if (!found) return false;
    // The second card is the one just above dummy's top, the jack from K-J-9-x over the ten.
    g.chosenCardIndex = 2;
    // The tenace found again over every suit becomes the seat's planned suit.
    if (pickSuitWithTenaceOverDummy()) {
        // The second search is not limited to the majors, so the signal and plan follow whatever
        // chosenSuit holds after it, not necessarily the major found first.
        g.signalSuit = g.chosenSuit;
        recordSeatSuit();
        markSuitLedBySeat();
        g.defencePlanSuit = g.chosenSuit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
    }
    // The answer stays true even when the second search fails; only the plan is then left
    // unwritten.
    return true;
}

bool findUnbidSuitHeadedBy(std::int32_t rank) {
    // The suits bid are marked afresh from the recorded calls of both sides, so that a suit
    // named after the marks were last set during the auction does not pass as unbid.
    markSuitsBidBySide();
    return findIn(kAllSuits, [rank](Suit suit) {
        return seatRankIn(suit, 1) == rank && playedCountOf(suit) <= 1 &&
               seatRankIn(suit, 2) <= kTen && isSuitUnbid(suit) && dummyLength(suit) >= 2 &&
               dummyRankIn(suit, 1) <= kTen;
    });
}

bool findShortSuitNineThirdUnbid() {
    const bool found = findIn(kAllSuits, [](Suit suit) {
        const int length = seatLengthIn(suit);
        // A third card of nine or better within a length of three means exactly three cards, all
        // from queen to nine, such as Q-10-9 or J-10-9.
        return length >= 1 && length <= 3 && seatRankIn(suit, 1) <= kQueen &&
               seatRankIn(suit, 3) >= kNine && playedCountOf(suit) < 4 &&
               dummyLength(suit) <= 3 && dummyRankIn(suit, 1) <= kTen && !isAuctionSuit(suit);
    });
    if (found) sharedGlobal().leadMemo = sharedGlobal().chosenSuit;
    return found;
}

bool findUnbidKingQueenSuitUnplayed() {
    return findIn(kAllSuits, [](Suit suit) {
        const Rank top = seatRankIn(suit, 1);
        return !isAuctionSuit(suit) && playedCountOf(suit) == 0 &&
               (top == kQueen || top == kKing) && seatLengthIn(suit) >= 3 &&
               dummyRankIn(suit, 1) <= kJack;
    });
}

bool findTwoHonourSuitOverLowDummy(std::int32_t excludedSuit) {
    return findIn(kAllSuits, [excludedSuit](Suit suit) {
        // Barring the ace and asking for a second card of jack or better leaves K-Q, K-J or Q-J at
        // the head. The length test keeps out a suit dummy is void in.
        return suit != excludedSuit && playedCountOf(suit) == 0 && dummyLength(suit) > 0 &&
               dummyRankIn(suit, 1) <= kTen && seatRankIn(suit, 1) != kAce &&
               seatRankIn(suit, 2) >= kJack && seatLengthIn(suit) >= 4;
    });
}

bool findHonourSuitOverLowDummy(std::int32_t excludedSuit) {
    return findIn(kAllSuits, [excludedSuit](Suit suit) {
        // No honour is required here: 9-7-5 qualifies as well as K-6-2, since only an ace on top
        // is refused.
        return suit != excludedSuit && playedCountOf(suit) <= 1 && dummyLength(suit) > 0 &&
               dummyRankIn(suit, 1) <= kTen && seatRankIn(suit, 1) != kAce &&
               seatLengthIn(suit) >= 3;
    });
}

bool findDummyBidSuitToLead() {
    AGlobal& g = sharedGlobal();
    // 1. The suit dummy bid last for the opponents.
    const Suit suit = theirLastBidStrainIndex();
    // A notrump bid, or a last bid made by dummy's partner, leaves no suit to lead through.
    if (theirLastBid(kCallStrain) == kNotrumpLetter || theirLastBid(kCallLetter) != g.dummyLetter ||
        !inSuitRange(suit)) {
        return false;
    }
    // 2. Untouched, dummy without the ace, the seat without the jack or higher.
    if (playedCountOf(suit) > 0 || dummyRankIn(suit, 1) == kAce || seatRankIn(suit, 1) >= kJack) {
        return false;
    }
    // 3. Dummy's long suit of five or more only when headed by the nine or lower.
    if (suit == g.countedLongestSuit && dummyOriginalLengthOf(suit) >= 5 &&
        dummyRankIn(suit, 1) > kNine) {
        return false;
    }
    // 4. The suit to lead.
    g.chosenSuit = suit;
    return true;
}

bool jackOverDummyTenInLongSuit() {
    const AGlobal& g = sharedGlobal();
    // Dummy's ten lies directly below the seat's jack, so no card can come between them.
    return playedAt(3) == kQueen && dummyRankIn(g.curSuit, 1) == kTen && seatRank(1) == kJack &&
           g.curSuit == g.countedLongestSuit && inSuitRange(g.curSuit);
}

bool chosenSuitBidWithHonours() {
    // The caller must have set chosenSuit already; it is read here without a range check.
    const Suit suit = sharedGlobal().chosenSuit;
    return seatRankIn(suit, 2) >= kTen && dummyRankIn(suit, 1) >= kTen && isAuctionSuit(suit);
}
