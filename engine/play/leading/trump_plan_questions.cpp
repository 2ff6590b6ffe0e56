/*
 * Answers yes-or-no questions about the seat's and partner's cards from the shared play state. The
 * suit finders scan from spades to diamonds and stop at the first suit that passes, so suit order
 * settles ties. Tests that depend on curSuit run through inSuit, while topCardsTouchWithPartner
 * works on whatever curSuit its caller has set.
 */
#include "engine/play/leading/trump_plan_questions.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/leading/tree_terms.h"

namespace {

using namespace tree_terms;

// The lower bound keeps rank zero out, so the test needs a real card.
bool lowCard(Rank rank) {
    return rank >= 1 && rank <= kNine;
}

}  // namespace

// The second card must reach the jack: A J 5 opposite Q 7 passes with the king out, A 10 5 does
// not.
bool findAceTenSuitOverPartnerHonour() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatCard(suit, 1) != kAce || seatCard(suit, 2) < kJack ||
            !lowCard(seatCard(suit, 3))) {
            continue;
        }
        if (partnerCard(suit, 1) < kJack || !lowCard(partnerCard(suit, 2))) continue;
        if (!isRankAccountedForIn(suit, kKing)) return answer(suit);
    }
    return false;
}

bool findSingletonBesidePartnerWinner() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 8) != kNoCard) continue;
        if (holdingLength(g.curSeat, suit) != 1) continue;
        const bool found = inSuit(suit, [&] {
            const std::int32_t run = topPlayedSequence();
            const Rank own = seatCard(suit, 1);
            const Rank top = partnerCard(suit, 1);
            // With the played run down to the king, the seat's own queen rejects the suit;
            // partner's queen counts at once, but partner's jack only with a second card beside
            // it.
            if (own == run - 1) return false;
            const bool winner = top == kAce || top == run - 1 ||
                                (top == run - 2 && partnerCard(suit, 2) != kNoCard);
            return winner && !ourSideWinnersAfterPlay();
        });
        if (found) return answer(suit);
    }
    return false;
}

bool findLongSuitPartnerVoid() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit) || holdingLength(partnerSeat(), g.trumpSuit) < 5) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Trumps need no test of their own: partner holds at least five, so the void test skips
        // them.
        if (partnerCard(suit, 1) != kNoCard || holdingLength(g.curSeat, suit) < 5) continue;
        const Rank top = seatCard(suit, 1);
        const Rank second = seatCard(suit, 2);
        // K J passes at once, K 10 needs the nine third, and K 9 fails.
        const bool headed =
            top >= kKing && (second >= kJack || (second == kTen && seatCard(suit, 3) == kNine));
        if (!headed) continue;
        if (inSuit(suit, [] { return lengthWithDummy() > 6 && !sidePlannedCurrentSuit(); })) {
            return answer(suit);
        }
    }
    return false;
}

bool topCardsTouchWithPartner() {
    const Suit suit = sharedGlobal().curSuit;
    const Rank own = seatCard(suit, 1);
    const Rank top = partnerCard(suit, 1);
    if (own == kNoCard || top == kNoCard) return false;
    // Sorting the two lets either hand hold the higher card: king and jack touch once the queen is
    // played, whichever hand has the king.
    const Rank high = own > top ? own : top;
    const Rank low = own > top ? top : own;
    if (high == low + 1) return true;
    // A card between them counts only from the ten up: a small card gone leaves a gap.
    return high == low + 2 && highCardPlayedInSuit(low + 1);
}

bool trumpAceWithoutKing() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps)) return false;
    // The plan and king tests take no suit, so trumps must be current while they run.
    return inSuit(trumps, [&] {
        return sidePlannedCurrentSuit() && !isRankAccountedFor(kKing) &&
               seatCard(trumps, 1) == kAce && seatCard(trumps, 2) >= kTen &&
               partnerCard(trumps, 1) >= kTen;
    });
}

bool singletonLowTrumpWithVoid() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps) || holdingLength(g.curSeat, trumps) != 1 || seatCard(trumps, 1) > kNine) {
        return false;
    }
    // One qualifying suit is enough; a suit that fails only moves the search on.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatCard(suit, 1) != kNoCard ||
            holdingLength(partnerSeat(), suit) < 2 || playedRank(suit, 9) != kNoCard) {
            continue;
        }
        const bool open =
            inSuit(suit, [] { return !sidePlannedCurrentSuit() && !ourSideHonoursAllWin(); });
        if (open && !opponentShowedOutOf(suit)) return true;
    }
    return false;
}
