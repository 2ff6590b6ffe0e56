/*
 * Plans short-honour and low-card plays for the seat to play and carries them out later through
 * shared state. Two planners write northPlanRecord (suit, seat, marks and a card count), and two
 * readers turn it into a card: one when partner made the plan, the other when the planned suit has
 * been led. The remaining functions leave their result in chosenSuitMemo, or in chosenSuit and
 * planMemoC. The suit tests read curSuit, so each loop sets it before asking them.
 */
#include "engine/play/north_play/plan_records.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/north_play/partner_master_elsewhere.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"

namespace {

// A hand of at most two cards headed by the queen or better.
bool shortHonour(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) >= kQueen && heldRank(seat, suit, 3) == kNoCard;
}

// The top card is the queen or better with exactly one rank missing below it.
bool topWithOneGap(Seat seat, Suit suit) {
    const Rank top = heldRank(seat, suit, 1);
    // A-Q, K-J and Q-10 pass; A-K and A-J do not.
    return top >= kQueen && top == heldRank(seat, suit, 2) + 2;
}

}  // namespace

// Takes the first suit, spades to diamonds, where the seat has exactly two cards: Q-9 fits, K-10
// fits when partner's fifth card is the nine, K-J does not. The count of 2 it records is the slot
// cardFromPlanRecordCount later plays from.
bool planTopAndNineDoubleton() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!sidePlannedCurrentSuit()) continue;
        // callLevel is a character, so this passes over trumps in six and seven level contracts.
        if (g.trumpContract && suit == g.trumpSuit && g.callLevel > '5') continue;
        if (seatRankIn(suit, 1) < kQueen) continue;
        // At least one of the jack and ten must still be unaccounted for.
        if (isRankAccountedFor(kJack) && isRankAccountedFor(kTen)) continue;
        if (seatRankIn(suit, 3) != kNoCard) continue;
        const Rank second = seatRankIn(suit, 2);
        if (second != kNine && !(second == kTen && partnerRankIn(suit, 5) == kNine)) continue;
        g.northPlanRecord.suit = suit;
        g.northPlanRecord.seat = g.curSeat;
        g.northPlanRecord.firstMark = 'L';
        g.northPlanRecord.count = 2;
        g.chosenSuitMemo = suit;
        return true;
    }
    return false;
}

// Notes its suit in chosenSuitMemo alone and leaves northPlanRecord as it was.
bool planAceKingDoubletonOppositeJack() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (seatRankIn(suit, 2) != kKing || seatRankIn(suit, 3) != kNoCard) continue;
        // With the ace and king in the seat's hand, a jack as partner's second card means the
        // queen is above it.
        if (partnerRankIn(suit, 2) != kJack || partnerLacksCardAtCount()) continue;
        // The master test moves curSuit to the suit led.
        const bool masterElsewhere = partnerHoldsMasterElsewhere();
        g.curSuit = suit;
        if (masterElsewhere) continue;
        g.chosenSuitMemo = suit;
        return true;
    }
    return false;
}

// Decides without testing the suit, so the caller must pass one the acting hand holds. chosenSuit
// is not written; the suit stands in curSuit and the record.
void planLowLeadInSuit(std::int32_t suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.northPlanRecord.seat = g.curSeat;
    g.northPlanRecord.suit = suit;
    g.northPlanRecord.firstMark = 'L';
    g.northPlanRecord.count = 2;
    g.northPlanRecord.secondMark = 'L';
    decided = 1;
    // Slots run from the top card down, so the number of cards held is also the index of the
    // lowest: 4 with four cards.
    g.chosenCardIndex =
        g.actingLetter == g.dummyLetter ? dummyHeldCount(true) : heldCountOfCurrentSuit();
}

// Acts on a plan partner recorded, not on the seat's own. The record is not cleared, so it can
// apply again while the seat still holds the suit.
bool followLowPlanFromPartner(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const NorthPlanRecord& plan = g.northPlanRecord;
    if (!inSeatRange(g.curSeat) || plan.seat != partnerOf(g.curSeat)) return false;
    if (seatRankIn(plan.suit, 1) == kNoCard || plan.firstMark != 'L') return false;
    g.curSuit = plan.suit;
    g.chosenSuit = plan.suit;
    g.chosenCardIndex = isCurrentSeatDeclarer() ? heldCountOfCurrentSuit() : dummyHeldCount(true);
    decided = 1;
    return true;
}

bool cardFromPlanRecordCount() {
    AGlobal& g = sharedGlobal();
    const NorthPlanRecord& plan = g.northPlanRecord;
    const std::int32_t count = plan.count;
    if (count <= 0 || count > 13) return false;
    const Suit led = g.currentTrick[1].suit;
    if (led != plan.suit || g.trickWinningCard.suit != plan.suit) return false;
    // The counted card must beat the card now winning: with Q-9 and a count of 2, the nine is
    // played over an eight but not over a ten.
    if (g.trickWinningCard.rank >= seatRankIn(plan.suit, count)) return false;
    if (inSeatRange(g.curSeat) && g.trickWinningCard.seat == partnerOf(g.curSeat)) {
        // Partner is winning: play the top card, unless the card just played followed suit.
        const std::int32_t before = g.trickPosition - 1;
        if (before >= 1 && before <= 4 && g.currentTrick[before].suit == led) return false;
        g.curCardIndex = 1;
        return true;
    }
    g.curCardIndex = count;
    return true;
}

// The loop does not stop at a success: a later suit that fits overwrites chosenSuit, so the last
// one stands.
bool playShortHonourInNotedSuits() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    bool answer = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        const bool wanted = sidePlannedCurrentSuit() || isSuitNoted() ||
                            (lengthWithDummy() >= 5 && fourHonoursBelowAce());
        if (!wanted) continue;
        // Which hand holds the short honour that must go first.
        bool unblock = shortHonour(partner, suit) && partnerLacksCardAtCount();
        // The seat's own short honour is tried after partner's fails, and then needs
        // nextCardIsSafe.
        if (!unblock) unblock = shortHonour(seat, suit) && nextCardIsSafe();
        if (unblock && chooseLowestOrTopInSuit() != 0) {
            g.chosenSuit = suit;
            // From A-Q the second card, the queen, replaces the card just chosen, and planMemoC
            // notes partner and the suit.
            if (topWithOneGap(seat, suit)) {
                g.planMemoC[1] = partner;
                g.planMemoC[2] = suit;
                g.chosenCardIndex = 2;
            }
            answer = true;
            continue;
        }
        // Low cards in the seat's hand: play towards partner's honours; the seat's second card
        // when partner's top two have a gap. A seat with no second card then has no card to
        // play here, and the suit gives no answer.
        const bool partnerGap = topWithOneGap(partner, suit);
        if (partnerGap && seatRankIn(suit, 2) == kNoCard) continue;
        if (seatRankIn(suit, 1) <= kJack && chooseLowestOrTopInSuit() != 0) {
            g.chosenSuit = suit;
            if (partnerGap) {
                g.planMemoC[1] = partner;
                g.planMemoC[2] = suit;
                g.chosenCardIndex = 2;
            }
            answer = true;
        }
    }
    return answer;
}
