/*
 * Looks for a suit whose honours, length and play so far fit one fixed pattern between the current
 * seat and its partner. A typical picker drops a suit with `continue` at the first failed test,
 * then hands the match to `answer`, which reports through the shared `chosenSuit`. Helpers that
 * take no suit argument read it from the cursor, so they are called through `inSuit`. Some pickers
 * also write rule flags or a suit memo, and two can change `chosenSuit` yet return false, so that
 * field must not be assumed untouched after a failed call.
 */
#include "engine/play/leading/root_suit_pickers.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace tree_terms;
using declarer_reads::located;

// `lengthWithDummy` has no suit parameter, so `inSuit` supplies the suit through the cursor for
// the length of the call.
std::int32_t dealtLength(Suit suit) {
    return inSuit(suit, lengthWithDummy);
}

// Neither index is checked here; the callers below pass `k` from 1 to 4, counting from the top
// card.
Rank workHandCard(Suit suit, int k) {
    return sharedGlobal().workHand[suit][k].rank;
}

}  // namespace

bool pickLongSuitWithTenLength() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dealtLength(suit) <= 6) continue;
        // Either branch puts all five cards from ace to ten in the two hands. A fifth card that is
        // the ten means A-K-Q-J-10 with partner; a fourth card of ten or better, such as A-K-J-10,
        // lacks one of the five, and the seat's top card must then be it.
        if (partnerCard(suit, 5) == kTen ||
            (partnerCard(suit, 4) >= kTen && seatCard(suit, 1) >= kTen)) {
            return answer(suit);
        }
    }
    return false;
}

bool pickSevenCardSuitMissingQueen() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || highestPlayed(suit) != kNoCard) continue;
        if (seatCard(suit, 3) < kTen || partnerCard(suit, 1) < kTen) continue;
        // The two honour calls differ only in their flag: passing with true and failing with false
        // leaves just the queen missing. With the card tests above, the seat has three of A, K, J,
        // 10 and partner the fourth, for example A-J-10-4 facing K-7-3, seven cards.
        if (ourSideDealtTopHonours(suit, true) && dealtLength(suit) == 7 &&
            !ourSideDealtTopHonours(suit, false)) {
            return answer(suit);
        }
    }
    return false;
}

bool pickSuitMissingAceWithLength() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatCard(suit, 1) == kNoCard || located(suit, kAce)) continue;
        if (!located(suit, kKing) || !located(suit, kQueen)) continue;
        // The jack can be replaced only by the ten and nine together: K-Q-10-9 passes, K-Q-10
        // without the nine does not.
        if (!located(suit, kJack) && !(located(suit, kTen) && located(suit, kNine))) continue;
        if (dealtLength(suit) > 5) return answer(suit);
    }
    return false;
}

bool pickTenDoubletonUnderPartnerKing() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerCard(suit, 1) != kKing || partnerCard(suit, 3) == kNoCard) continue;
        if (seatCard(suit, 2) != kTen || seatCard(suit, 3) != kNoCard) continue;
        if (highestPlayed(suit) != kNoCard || located(suit, kAce) || located(suit, kQueen)) {
            continue;
        }
        // Partner has at least three and the seat exactly two with nothing played, so this admits
        // only K-x-x facing 10-x. A fourth card with partner makes six and fails.
        if (dealtLength(suit) < 6) {
            // Set only on a match and not cleared on failure, so an earlier value survives a false
            // return.
            sharedGlobal().playRuleFlagA = 1;
            return answer(suit);
        }
    }
    return false;
}

bool pickSuitMissingAceKing() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || highestPlayed(suit) != kNoCard) continue;
        if (located(suit, kAce) || located(suit, kKing)) continue;
        if (!located(suit, kQueen) || !located(suit, kJack) || !located(suit, kTen) ||
            !located(suit, kNine)) {
            continue;
        }
        if (workHandCard(suit, 4) != kNoCard && partnerCard(suit, 4) != kNoCard) {
            return answer(suit);
        }
    }
    return false;
}

bool pickPartnerTouchingHonoursOverDoubleton() {
    const Seat seat = sharedGlobal().curSeat;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        const Rank p1 = partnerCard(suit, 1);
        // Subtracting one relies on consecutive rank values: a queen needs the jack beside it, a
        // jack needs the ten.
        if ((p1 != kJack && p1 != kQueen) || partnerCard(suit, 2) != p1 - 1 ||
            partnerCard(suit, 4) == kNoCard) {
            continue;
        }
        if (holdingLength(seat, suit) == 2 && seatCard(suit, 1) <= kTen) return answer(suit);
    }
    return false;
}

bool pickSevenCardSuitMissingJack() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || highestPlayed(suit) != kNoCard) continue;
        if (!ourSideDealtTopHonours(suit, true) || ourSideDealtTopHonours(suit, false)) continue;
        if (located(suit, kJack) || !located(suit, kTen) || !located(suit, kNine)) continue;
        // Seven cards between the seat and partner (the side's count, not the seat's own): with
        // no card of the suit played, the seven-card fit the side was dealt.
        if (sideLengthInSuit(suit) == 7) return answer(suit);
    }
    return false;
}

// The result cannot tell a caller whether a suit was noted. On a match `chosenSuit` is
// overwritten, otherwise it keeps its earlier value, and the caller's rules go on either way.
bool noteSuitLhoPlayedUnderPartnerKing() {
    const AGlobal& g = sharedGlobal();
    const Seat lho = seatNumber(lhoSeatLetter());
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerCard(suit, 1) != kKing || seatCard(suit, 1) == kNoCard) continue;
        if (playedRank(suit, 2) != kNoCard || g.suitCardsOut[suit][1].seat != lho) continue;
        if (playedRank(suit, 1) == kNoCard || located(suit, kAce)) continue;
        if (opponentsRecordedSuitIs(suit)) {
            sharedGlobal().chosenSuit = suit;
            return false;
        }
    }
    return false;
}

bool secondCardBeatsOpponents(bool usePartner, std::int32_t suit) {
    const Seat seat = sharedGlobal().curSeat;
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    const Seat holder = usePartner ? partnerOf(seat) : seat;
    const Rank own = heldRank(holder, suit, 2);
    const Rank left = heldRank(lhoOf(seat), suit, 2);
    const Rank right = heldRank(rhoOf(seat), suit, 2);
    // Two real cards of one suit cannot be equal, so `left != right` fails only when neither
    // opponent has a second card. A jack against a nine and no card passes; against two missing
    // cards it is refused.
    return left != right && own > left && own > right;
}

bool pickPartnerVoidSuitAfterRun() {
    AGlobal& g = sharedGlobal();
    // Unlike the other pickers, a match does not end the loop. Later suits are still tried, and
    // `chosenSuit` holds whatever the last successful search left there.
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || partnerCard(suit, 2) == kNoCard || seatCard(suit, 1) != kNoCard ||
            playedRank(suit, 8) == kNoCard) {
            continue;
        }
        // Twelve cards held by the side or played leave one of the thirteen with the opponents:
        // partner's three plus nine played, for example.
        const bool oneOut = inSuit(suit, [] {
            return sideLengthInCurrentSuit() + playedCountInSuit(false) == 12 &&
                   !ourSideHasMasterSequence();
        });
        // The search runs only after the one-out test passes, and it writes `chosenSuit` before
        // the played-count test. A suit with eight or more cards played is rejected here, but
        // remains in `chosenSuit`.
        if (oneOut && pickSuitPartnerIsVoidIn() && playedRank(g.chosenSuit, 8) == kNoCard) {
            found = true;
        }
    }
    return found;
}

bool pickSuitMissingOnlyAce() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatCard(suit, 1) == kNoCard || located(suit, kAce)) continue;
        if (!located(suit, kKing) || !located(suit, kQueen) || !located(suit, kJack)) {
            continue;
        }
        // The second suit is sought with this suit under the cursor, so that it is this suit,
        // not the one the caller left in curSuit, that the search passes over.
        if (dealtLength(suit) > 5 || !inSuit(suit, pickSuitSecondCardLow)) continue;
        // `chosenSuit` still holds the second suit found by the inner search, so it must be saved
        // before the next line overwrites it.
        g.playMemoSuitA = g.chosenSuit;
        g.chosenSuit = suit;
        card_action::noteChosenSuit(suit);
        g.playRuleFlagB = 0;
        return true;
    }
    return false;
}

bool pickHonourSuitAceOut() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || dealtLength(suit) <= 6) continue;
        if (seatCard(suit, 1) < kQueen || partnerCard(suit, 1) < kQueen) continue;
        // More than six cards in total with at most two in the dealt hand leaves five or more for
        // the other hand.
        if (workHandLength(suit) > 2 || partnerCard(suit, 2) < kTen) continue;
        const Rank second = seatCard(suit, 2);
        // A rank below 1 means no second card, so a singleton is refused. With the ace out, the
        // two top cards tested above are the king and queen, one in each hand.
        if (second < 1 || second > kNine || located(suit, kAce)) continue;
        return answer(suit);
    }
    return false;
}

bool opponentsRecordedSuitIs(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    // The signal array is indexed by `seatIndexNEWS`, not by the seat number itself. The range
    // checks come first so that a bad seat is not used as an index.
    return g.seatSignalSuit[seatIndexNEWS(lhoOf(seat))] == suit ||
           g.seatSignalSuit[seatIndexNEWS(rhoOf(seat))] == suit;
}

bool pickSuitDealtHonoursJackNine() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (playedRank(suit, 1) != kNoCard) continue;
        // Trumps are not excluded here. Jack second and nine third rule out the queen and ten in
        // this hand, and partner's limits below rule them out there, so both are with the
        // opponents: K-J-9-4 facing A-8-3, for example.
        if (workHandCard(suit, 1) < kKing || workHandCard(suit, 2) != kJack ||
            workHandCard(suit, 3) != kNine || workHandCard(suit, 4) == kNoCard) {
            continue;
        }
        if (partnerCard(suit, 3) == kNoCard || partnerCard(suit, 1) < kKing ||
            partnerCard(suit, 2) > kEight) {
            continue;
        }
        return answer(suit);
    }
    return false;
}
