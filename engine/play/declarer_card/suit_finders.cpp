/*
 * Matches the cards of the seat on play and its partner, and the cards already played, against
 * fixed honour patterns. Most functions scan the four suits, reject on lengths and single cards
 * first, and run the helpers that take no suit through inSuit, which supplies the suit they work
 * on. A match goes out through answer, while a few functions return a suit number or a plain yes
 * or no about trumps or the remembered suit. The hands are read relative to curSeat, so it must be
 * set before any call.
 */
#include "engine/play/declarer_card/suit_finders.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"

namespace {

using namespace tree_terms;
using declarer_card::playedAtLeast;

}  // namespace

bool pickShortSuitHonoursAceOut() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (seatCard(suit, 1) < kQueen || partnerCard(suit, 1) < kQueen) continue;
        if (seatCard(suit, 2) == kNoCard || partnerCard(suit, 2) == kNoCard) continue;
        if (playedAtLeast(suit, 1)) continue;
        // With the ace out, two tops of queen or better can only be the king in one hand and the
        // queen in the other. Trumps are not excluded from this scan.
        const bool found =
            inSuit(suit, [] { return lengthWithDummy() <= 5 && !isRankAccountedFor(kAce); });
        if (found) return answer(suit);
    }
    return false;
}

std::int32_t pickPlannedSuitFourTopsPartnerShort() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const std::int32_t partnerCards = holdingLength(partnerSeat(), suit);
        if (!isSideSuit(suit) || partnerCards < 1 || partnerCards > 2) continue;
        if (inSuit(suit, [] { return sidePlannedCurrentSuit() && fourTopCardsBetweenUs(); })) {
            return suit;
        }
    }
    return kNoSuit;
}

bool pickQueenJackDoubletonAfterAce() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || holdingLength(sharedGlobal().curSeat, suit) != 2) continue;
        if (seatCard(suit, 1) != kQueen || seatCard(suit, 2) != kJack) continue;
        if (holdingLength(partnerSeat(), suit) > 1 || highestPlayed(suit) != kAce) continue;
        // The second highest played card must be no better than the ten, so the king has not gone:
        // ace, nine, six and two played passes, ace and king played does not.
        if (playedRank(suit, 2) > kTen || playedAtLeast(suit, 5)) continue;
        return answer(suit);
    }
    return false;
}

bool trumpFinesseAgainstKing() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps) || partnerCard(trumps, 1) != kAce || seatCard(trumps, 1) == kNoCard) {
        return false;
    }
    // The seat needs a trump to lead and the king must still be out; then A-Q-5 with partner
    // passes opposite any trump, and A-4 passes when the seat's top trump is the queen.
    if (inSuit(trumps, [] { return isRankAccountedFor(kKing); })) return false;
    if (partnerCard(trumps, 2) == kQueen && partnerCard(trumps, 3) != kNoCard) return true;
    if (seatCard(trumps, 1) >= kJack && partnerCard(trumps, 2) >= kJack &&
        partnerCard(trumps, 3) != kNoCard) {
        return true;
    }
    return seatCard(trumps, 1) == kQueen && partnerCard(trumps, 2) != kNoCard;
}

bool pickOtherSideSuitHeld(bool useChosen) {
    const AGlobal& g = sharedGlobal();
    // Read before the scan because answer replaces chosenSuit.
    const Suit excluded = useChosen ? g.chosenSuit : g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && suit != excluded && seatCard(suit, 1) != kNoCard) {
            return answer(suit);
        }
    }
    return false;
}

bool pickThreeCardSuitsTopsOut() {
    const Seat seat = sharedGlobal().curSeat;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || holdingLength(seat, suit) != 3 ||
            holdingLength(partnerSeat(), suit) != 3) {
            continue;
        }
        if (seatCard(suit, 1) < kJack || partnerCard(suit, 1) < kJack) continue;
        // With ace and king out, tops of jack or better mean the queen heads one hand and the jack
        // the other, as in Q-7-4 facing J-6-2.
        const bool topsOut = inSuit(suit, [] {
            return !isRankAccountedFor(kAce) && !isRankAccountedFor(kKing) &&
                   !isRankAccountedFor(kTen) && !isRankAccountedFor(kNine);
        });
        if (topsOut) return answer(suit);
    }
    return false;
}

bool pickSuitSolidToTenNoAce() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Only the king, queen and jack can stand above a fourth-card ten once the ace is ruled
        // out below, so a suit that passes is K-Q-J-10 in the seat's hand.
        if (!isSideSuit(suit) || seatCard(suit, 4) != kTen) continue;
        if (seatCard(suit, 1) == kAce || partnerCard(suit, 1) == kAce) continue;
        if (highestPlayed(suit) == kAce) continue;
        // The seat has at least four, so six between the hands leaves partner two at most.
        if (inSuit(suit, lengthWithDummy) > 6) continue;
        g.chosenSuitMemo = suit;
        return answer(suit);
    }
    return false;
}

void commitEndPlayTrumpPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    endPlayTrumpTest(decided);
    // The plan is copied from chosenSuit only after the test has decided; an undecided test leaves
    // both plan records untouched.
    if (!decided) return;
    if (isDefenderActing()) {
        g.defencePlanSuit = g.chosenSuit;
        g.defencePlanSeat = g.curSeat;
    } else {
        g.planSuit = g.chosenSuit;
        g.planSeat = g.curSeat;
    }
}

std::int32_t remainingFourthSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit chosen = g.chosenSuit;
    const Suit longSuit = chooseLongSuitToEstablish();
    if (!inSuitRange(trumps) || !inSuitRange(chosen) || !inSuitRange(longSuit)) return kNoSuit;
    // The subtraction below holds only for three different suits: 1, 1 and 2 would give 6, which
    // is no suit.
    if (trumps == chosen || trumps == longSuit || chosen == longSuit) return kNoSuit;
    // The suit numbers 1 to 4 add up to 10, so taking away the three known ones leaves the fourth:
    // 10 - 4 - 1 - 2 = 3.
    return 10 - trumps - chosen - longSuit;
}

bool pickSeatVoidSuitPartnerHoldsChosen() {
    const Suit chosen = sharedGlobal().chosenSuit;
    // Partner's holding is checked first because answer overwrites chosenSuit. The void found may
    // be in that same suit.
    if (!inSuitRange(chosen) || partnerCard(chosen, 1) == kNoCard) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && seatCard(suit, 1) == kNoCard) return answer(suit);
    }
    return false;
}

bool seatHoldsTopJackOrTenInNamedSuit() {
    const Suit named = sharedGlobal().chosenSuitMemo;
    if (!inSuitRange(named)) return false;
    // Only the two highest cards count: Q-J passes, K-Q-J does not.
    if (seatCard(named, 1) == kJack || seatCard(named, 2) == kJack) return true;
    return highCardPlayedInSuit(kJack) &&
           (seatCard(named, 1) == kTen || seatCard(named, 2) == kTen);
}

bool namedSuitKingPlaced() {
    const Suit named = sharedGlobal().chosenSuitMemo;
    if (!inSuitRange(named)) return false;
    if (partnerCard(named, 1) == kKing) return true;
    // A king as the highest card played means the ace has not gone, so a seat whose second card is
    // the queen must hold the ace above it.
    return highestPlayed(named) == kKing && seatCard(named, 2) == kQueen;
}
