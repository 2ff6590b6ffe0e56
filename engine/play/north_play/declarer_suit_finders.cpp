/*
 * Searches the suits for one that fits a declarer's pattern: a finesse position, a dummy top card
 * to clear away, honours that block each other, or a lead from partner's side. Most finders hand a
 * predicate to pickFirstSuit, and many of the queries inside take no suit or seat, so their
 * answers depend on the shared curSuit and curSeat. Finders that look from dummy's or partner's
 * side move curSeat under CurSeatGuard, which restores it only after the search has its result.
 * The last routine runs its own loop and reports through chosenSuit or chosenSuitMemo instead.
 */
#include "engine/play/north_play/declarer_suit_finders.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

// Puts curSeat back when the scope ends.
class CurSeatGuard {
public:
    CurSeatGuard() : saved_(sharedGlobal().curSeat) {}
    ~CurSeatGuard() { sharedGlobal().curSeat = saved_; }
    // A copy would write the saved seat back a second time, possibly over a later change, so
    // copying is barred.
    CurSeatGuard(const CurSeatGuard&) = delete;
    CurSeatGuard& operator=(const CurSeatGuard&) = delete;
    Seat saved() const { return saved_; }

private:
    Seat saved_;
};

// Dummy's top card is no winner to keep: not the ace, no card above the nine behind it, not
// the master. curSeat is dummy.
bool dummyTopNotMaster(Suit suit) {
    // Q-9-3 passes while a higher card can still beat the queen; Q-10-3 fails on its second card.
    return dummyRankIn(suit, 1) != kAce && dummyRankIn(suit, 2) <= kNine && !holdsMasterCard();
}

// Dummy's top card can be overtaken: as above, and the entry seat holds the suit with a higher
// top card. curSeat is dummy.
bool dummyTopToUnblock(Suit suit, Seat entry) {
    if (!dummyTopNotMaster(suit)) return false;
    const Rank entryTop = heldRank(entry, suit, 1);
    return entryTop != kNoCard && entryTop > dummyRankIn(suit, 1);
}

// The hand holds one card of the suit, or two with the second the queen or higher.
bool shortTopHolding(Seat seat, Suit suit) {
    // A lone ace or K-Q alone counts as short, K-4 does not. An empty holding passes too, so the
    // caller must check the top cards itself.
    const Rank second = heldRank(seat, suit, 2);
    return second == kNoCard || (second >= kQueen && heldRank(seat, suit, 3) == kNoCard);
}

}  // namespace

bool findKingDoubletonOppositeLowSuit() {
    return pickFirstSuit([](Suit suit) {
        if (isRankAccountedFor(kAce) || isRankAccountedFor(kQueen)) return false;
        // An empty fourth slot means at most three cards of the suit have been played.
        if (playedRank(suit, 4) != kNoCard) return false;
        if (partnerRankIn(suit, 1) != kKing || partnerRankIn(suit, 2) == kNoCard ||
            partnerRankIn(suit, 3) != kNoCard) {
            return false;
        }
        // With nothing played, K-4 facing 10-7-6-3-2 just reaches the seven cards asked for below;
        // a jack on top of the long hand would rule the suit out.
        const Rank top = seatRankIn(suit, 1);
        if (top == kNoCard || top > kTen) return false;
        return lengthWithDummy() >= 7 && !opponentShowedOutOfCurrentSuit();
    });
}

bool findNotedSuit() {
    return pickFirstSuit([](Suit suit) { return !isTrumpSuit(suit) && isSuitNoted(); });
}

bool findKingJackNineSuit() {
    return pickFirstSuit([](Suit suit) {
        if (!sidePlannedCurrentSuit() || isRankAccountedFor(kQueen)) return false;
        // Ranks run from the highest down, so a king in slot 2 has the ace above it: the pattern
        // is A-K facing J-9, tried both ways round.
        const bool seatKing = seatRankIn(suit, 2) == kKing && partnerRankIn(suit, 1) == kJack &&
                              partnerRankIn(suit, 2) == kNine;
        const bool partnerKing = partnerRankIn(suit, 2) == kKing && seatRankIn(suit, 1) == kJack &&
                                 seatRankIn(suit, 2) == kNine;
        return seatKing || partnerKing;
    });
}

bool findStatSuitMissingRank(std::int32_t rank) {
    // The predicate ignores its argument: both queries work on curSuit, which the picker has to
    // have set to the candidate.
    return pickFirstSuit(
        [rank](Suit) { return sidePlannedCurrentSuit() && !isRankAccountedFor(rank); });
}

bool findKingJackThirdOppositeShortSuit() {
    return pickFirstSuit([](Suit suit) {
        const std::int32_t length = lengthWithDummy();
        if (length < 7 || length > 8) return false;
        // King second and jack third put the ace on top, so this is A-K-J facing at most two
        // cards, for example five cards opposite two.
        if (partnerRankIn(suit, 2) != kKing || partnerRankIn(suit, 3) != kJack) return false;
        return seatRankIn(suit, 3) == kNoCard && playedRank(suit, 1) == kNoCard;
    });
}

bool findSuitToUnblock() {
    AGlobal& g = sharedGlobal();
    CurSeatGuard seat;
    g.curSeat = dummySeat();
    // The predicate runs with dummy as curSeat, while the guard still supplies the starting seat
    // whose top card must be the higher one.
    return pickFirstSuit([&seat](Suit suit) { return dummyTopToUnblock(suit, seat.saved()); });
}

bool findShortDummySuitToUnblock() {
    AGlobal& g = sharedGlobal();
    CurSeatGuard seat;
    const Suit chosen = g.chosenSuit;
    g.curSeat = dummySeat();
    return pickFirstSuit([&seat, chosen](Suit suit) {
        return suit != chosen && dummyTopToUnblock(suit, seat.saved()) &&
               dummyRankIn(suit, 3) == kNoCard;
    });
}

bool findBlockedHonourSuit() {
    return pickFirstSuit([](Suit suit) {
        const AGlobal& g = sharedGlobal();
        const Seat partner = partnerOf(g.curSeat);
        if (seatRankIn(suit, 1) < kKing || partnerRankIn(suit, 1) < kKing) return false;
        if (!shortTopHolding(g.curSeat, suit) && !shortTopHolding(partner, suit)) return false;
        const std::int32_t dummyLength = dummyOriginalLength();
        // Seven cards between the hands are needed. When the current seat is not declarer, six
        // will do once a fourth card of the suit has been played.
        if (isCurrentSeatDeclarer()) return dummyLength + currentSuitLengthAtDeal() > 6;
        const std::int32_t together = dummyLength + partnerSuitCount(false);
        return together > 6 || (playedRank(suit, 4) != kNoCard && together > 5);
    });
}

bool kingDoubletonOppositeAce(std::int32_t suit, std::int32_t seat) {
    if (!inSuitRange(suit) || !inSeatRange(seat)) return false;
    const bool kingDoubleton = heldRank(seat, suit, 1) == kKing &&
                               heldRank(seat, suit, 2) != kNoCard &&
                               heldRank(seat, suit, 3) == kNoCard;
    // The ace is looked for in curSeat's hand, not in the hand of the seat passed in, so the
    // caller must have the opposite hand current.
    return kingDoubleton && seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) != kNoCard;
}

bool findLeadSuitAvoiding() {
    AGlobal& g = sharedGlobal();
    CurSeatGuard seat;
    const Seat entry = seat.saved();
    if (!inSeatRange(entry)) return false;
    // From here seatRankIn and holdsMasterCard describe partner's hand, and only the heldRank
    // calls on entry see the starting hand.
    g.curSeat = partnerOf(entry);
    const Suit lastSuit = currentSideLastSuit();
    const Suit bidSuit = strainIndex(firstBidSuitWithHonour());
    return pickFirstSuit([entry, lastSuit, bidSuit](Suit suit) {
        // Not the suit the side played last, nor partner's bid suit, nor K-x facing A-x.
        if (suit == lastSuit || suit == bidSuit || kingDoubletonOppositeAce(suit, entry)) {
            return false;
        }
        // The card that must not sit in either hand: two below partner's master, or the queen
        // beside partner's ace.
        Rank gap = kNoCard;
        if (heldRank(entry, suit, 1) != kNoCard && holdsMasterCard()) {
            // If partner's master is the ace the gap is the queen; if it is the king, the jack.
            // Either card as partner's second or the entry hand's top rejects the suit.
            gap = seatRankIn(suit, 1) - 2;
        } else if (seatRankIn(suit, 1) == kAce) {
            gap = kQueen;
        } else {
            return false;
        }
        return seatRankIn(suit, 2) != gap && heldRank(entry, suit, 1) != gap;
    });
}

std::int32_t knownCardsInSuitFor(std::int32_t seat) {
    AGlobal& g = sharedGlobal();
    CurSeatGuard keep;
    g.curSeat = seat;
    // Once partner has shown out the count becomes the whole suit, 13, so
    // findDummySuitToUnblockByCount rejects the candidate unless its own count is that high.
    if (partnerShowedOutOfCurrentSuit()) return 13;
    return heldCountOfCurrentSuit() + playedCountInSuit(false);
}

bool findDummySuitToUnblockByCount() {
    AGlobal& g = sharedGlobal();
    CurSeatGuard seat;
    const Seat entry = seat.saved();
    // Taken before curSeat moves to dummy, for the suit current on entry; it stays fixed while the
    // candidates change.
    const std::int32_t known = heldCountOfCurrentSuit() + playedCountInSuit(false);
    g.curSeat = dummySeat();
    const std::int32_t chosenLength = dummyHeldCountOfChosenSuit();
    const Suit chosen = g.chosenSuit;
    return pickFirstSuit([entry, known, chosenLength, chosen](Suit suit) {
        if (suit == chosen || chosenLength < dummyHeldCount(true)) return false;
        // With 7 known at the start, dummy's chosen suit must hold 6 or fewer and the candidate's
        // count may not exceed 7. The nested call puts curSeat back to dummy, which the master
        // test below needs.
        if (chosenLength >= known || known < knownCardsInSuitFor(entry)) return false;
        // The entry seat leads the suit low: it needs a card of it, not one above dummy's.
        return dummyTopNotMaster(suit) && heldRank(entry, suit, 1) != kNoCard;
    });
}

bool switchToPlannedSuitMissingRank(std::int32_t rank) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit chosen = g.chosenSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!sidePlannedCurrentSuit() || suit == chosen || isRankAccountedFor(rank)) continue;
        // A long chosen suit missing its ace is kept when this suit is shorter.
        const std::int32_t chosenLength = sideLengthInSuit(chosen);
        // Nine chosen cards without the ace, against eight here, keep the chosen suit unless its
        // dealt holding was exactly four or five cards.
        const bool keepChosen = !isRankAccountedForInChosen(kAce) &&
                                sideLengthInCurrentSuit() < chosenLength && chosenLength > 8 &&
                                (dealtRankIn(chosen, 4) == kNoCard ||
                                 dealtRankIn(chosen, 6) != kNoCard);
        if (keepChosen) {
            // Keeping the chosen suit still ends the search with true, so true means a candidate
            // was found, not that chosenSuit changed.
            g.chosenSuitMemo = chosen;
        } else {
            g.chosenSuit = suit;
        }
        return true;
    }
    return false;
}
