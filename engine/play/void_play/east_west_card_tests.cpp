/*
 * Answers questions and picks suits for the play rules by testing the seat at the cursor, its
 * partner, the cards played and the trick in progress. The suit pickers scan from spades to
 * diamonds and drop a suit at the first test it fails, so suit order decides between equals.
 * Helpers that take no suit depend on curSuit, so scans that use them move the cursor and restore
 * it, while the others pass the suit and leave the cursor alone. The last function instead chooses
 * a card and then updates the trick's winner.
 */
#include "engine/core/honours.h"
#include "engine/play/void_play/east_west_card_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west_defence/trick_state.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"

namespace {

bool isSideSuit(Suit suit) {
    return suit != sharedGlobal().trumpSuit;
}

// Ace, king and queen dealt to the side, the jack out and seven or more between the hands.
bool aceKingQueenSuit(Suit suit) {
    // Leaves curSuit on the suit tested, also when the answer is false.
    // pickAkqSuitWithSecondAkqSuit relies on that for its next question and restores the cursor
    // with a guard.
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    return isSideSuit(suit) && ourSideDealtTopHonours(suit, false) &&
           !isRankAccountedForIn(suit, kJack) && lengthWithDummyOf(suit) >= 7;
}

// Three or more cards each with the third the ten or lower, and the king second in one hand or
// the king or ace on top in both.
bool honourPlayHolding(Suit suit) {
    const Rank s3 = seatRankIn(suit, 3);
    const Rank p3 = partnerRankIn(suit, 3);
    // Empty third slots are refused first, since rank 0 would pass as the ten or lower. A K 5
    // opposite 9 7 3 then passes on the king second, and K 8 4 opposite A 6 2 on the two top
    // honours; Q J 4 opposite A 6 2 fails both.
    if (s3 == kNoCard || p3 == kNoCard || s3 > kTen || p3 > kTen) return false;
    return partnerRankIn(suit, 2) == kKing || seatRankIn(suit, 2) == kKing ||
           (seatRankIn(suit, 1) >= kKing && partnerRankIn(suit, 1) >= kKing);
}

}  // namespace

bool seatTrumpsOverOpponents() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    const Suit trumps = g.trumpSuit;
    const Seat secondOver = isEastWest(seat) ? kNorth : kEast;
    const Seat topOver = isEastWest(seat) ? kSouth : kWest;
    // An empty slot has rank 0 and exceeds nothing, so curSeat needs two trumps even when both
    // opponents are void. North with A J against East's 10 and West's K passes: the jack beats the
    // ten and the ace beats the king.
    return heldRank(seat, trumps, 2) > heldRank(secondOver, trumps, 1) &&
           heldRank(seat, trumps, 1) > heldRank(topOver, trumps, 1);
}

bool canBeatWinningTrump() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    // True here means only that no trump is winning, not that curSeat has one to play;
    // plannedRuffRules tests that separately.
    if (w.suit != g.trumpSuit) return true;
    // When trumps were led and one is winning, the answer is false whatever curSeat holds.
    return w.suit != suitLed() && w.rank < seatRankIn(w.suit, 1);
}

bool holdingIsOneSequence() {
    if (seatRank(2) == kNoCard) return false;
    // The bound of 13 keeps slot + 1 inside a full-length holding.
    for (int slot = 1; slot < 13 && seatRank(slot + 1) != kNoCard; ++slot) {
        const Rank upper = seatRank(slot);
        const Rank lower = seatRank(slot + 1);
        // K J gives a gap of 2, so the queen must have been played; Q 9 gives 3, so both the jack
        // and the ten must have been. A gap of four or more answers false even if every card
        // between is gone.
        const int gap = upper - lower;
        if (gap == 1) continue;
        if (gap == 2 && highCardPlayedInSuit(upper - 1)) continue;
        if (gap == 3 && highCardPlayedInSuit(upper - 1) && highCardPlayedInSuit(upper - 2)) {
            continue;
        }
        return false;
    }
    return true;
}

std::int32_t lastTrickSuitOfSeat() {
    AGlobal& g = sharedGlobal();
    for (int position = 1; position <= 4; ++position) {
        const TheDeckRec& card = g.lastTrick[position];
        // Empty slots are ruled out by rank, so the seat stored in one cannot match. With no match
        // chosenSuit keeps its value.
        if (card.rank != kNoCard && card.seat == g.curSeat) {
            g.chosenSuit = card.suit;
            return card.suit;
        }
    }
    return kNoSuit;
}

bool pickAkqSuitWithSecondAkqSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    Suit first = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && first == kNoSuit; ++suit) {
        if (aceKingQueenSuit(suit) && partnerLacksCardAtCount()) first = suit;
    }
    if (first == kNoSuit) return false;
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        // The second scan starts again at spades because an earlier suit may have the ace, king
        // and queen and yet have failed the partner test, which only the first suit must meet. If
        // no second suit works, no other first suit is tried.
        if (other == first || !aceKingQueenSuit(other)) continue;
        g.curSuit = other;
        if (!nextCardIsSafe()) continue;
        g.chosenSuit = first;
        return true;
    }
    return false;
}

bool pickAkqSuitWithAllTopTrumps() {
    // planTrickTarget is read as the side's number of trumps, as sideTrumps() does in
    // late_ruff_rules.cpp.
    if (countHighTrumpsWithPartner() != 5 || sharedGlobal().planTrickTarget != 7) return false;
    return pickAkqSuitWithSecondAkqSuit();
}

bool pickUnplayedSuitForHonourPlay() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // A filled second slot means two cards have been played, so at most one may be gone.
        if (!isSideSuit(suit) || playedRank(suit, 2) != kNoCard) continue;
        if (!honourPlayHolding(suit)) continue;
        sharedGlobal().chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitForHonourPlay() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || !honourPlayHolding(suit)) continue;
        // Cards already played do not matter in this variant; the queen being out is the condition
        // instead.
        if (isRankAccountedForIn(suit, kQueen)) continue;
        sharedGlobal().chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitAceLongOppositeSmallDoubleton() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatLengthIn(suit) != 2 || seatRankIn(suit, 1) > kJack) continue;
        if (partnerRankIn(suit, 1) != kAce || partnerLengthIn(suit) < 4) continue;
        // Empty played slots read as 0, so an untouched suit passes both tests. With 8 5 opposite
        // A 9 6 4, one earlier card no higher than the ten is acceptable, but a played jack is
        // not.
        if (playedRank(suit, 3) != kNoCard || playedRank(suit, 1) > kTen) continue;
        if (isRankAccountedForIn(suit, kKing) || isRankAccountedForIn(suit, kQueen)) continue;
        if (lengthWithDummyOf(suit) <= 5) continue;
        sharedGlobal().chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitWithSmallDoubletonInWorkHand() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Trumps are not skipped here, unlike in the neighbouring pickers.
        if (workHandLength(suit) != 2 || workHandRank(suit, 1) > kJack) continue;
        if (seatLengthIn(suit) == 0) continue;
        sharedGlobal().chosenSuit = suit;
        return true;
    }
    return false;
}

bool planFinesseAceKingJack() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || partnerLengthIn(suit) == 0) continue;
        // A king in slot 2 can only sit under the ace, so the ace needs no test; the jack in slot
        // 3 shows that curSeat lacks the queen.
        if (seatRankIn(suit, 2) != kKing || seatRankIn(suit, 3) != kJack) continue;
        if (isRankAccountedForIn(suit, kQueen) || playedRank(suit, 1) != kNoCard) continue;
        // The result goes into the plan fields and chosenSuit is left alone.
        g.planSuit = suit;
        g.planSeat = partnerSeat();
        return true;
    }
    return false;
}

bool pickSuitWithMasterToContinue() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const bool trumpsPlaced = trumpsAccountedFor();
    const bool notrump = !g.trumpContract;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (seatLengthIn(suit) == 0) continue;
        bool found = false;
        if (suit != suitLed() && holdsMasterCard()) {
            // 1. A master elsewhere: safe to cash unless an opponent may ruff it.
            if (trumpsPlaced || notrump) {
                found = true;
            } else if (!opponentShowedOutOfCurrentSuit()) {
                found = true;
            } else {
                continue;
            }
        } else if (notrump || trumpsPlaced) {
            // 2. The suit led, or no master: good only when the winning side holds the rest.
            found = ledSuitHeldOnlyByWinningSide();
        }
        // While trumps are out in a trump contract the second case cannot apply, so the suit led
        // and suits without a master are dropped here.
        if (!found) continue;
        g.chosenSuit = suit;
        // A trump pick leaves the previous defence plan in place. The notes read curSuit, so they
        // must be written before the cursor is restored.
        if (g.curSuit != g.trumpSuit) {
            g.defencePlanSuit = g.curSuit;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 0;
        }
        g.curSuit = saved;
        return true;
    }
    g.curSuit = saved;
    return false;
}

void signalOrPlayWinningOrLow(Flag& decided) {
    // The flag links the two steps: once the signal sets it, the fallback is skipped and cannot
    // replace the signal card.
    chooseSignalCard(decided);
    if (!decided) playWinningOrLow(decided);
    updateTrickWinner();
}
