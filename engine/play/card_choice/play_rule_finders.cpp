/*
 * Yes-or-no tests and suit searches over the shared play state, for rules that pick a suit or
 * card. Most searches hand back their find through chosenSuit, so it is meant to be read after a
 * true answer. Helpers that work on the current suit need curSuit set first, and the searches that
 * move it hold a CurSuitGuard to put it back on return.
 */
#include "engine/play/card_choice/play_rule_finders.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {}  // namespace

// Touches curSuit only on failure, so a caller can move it to a trial suit and get the old one
// back when that suit is out of range or unmarked.
bool suitMarkedOrRestore(std::int32_t suitToRestore, std::int32_t suit, const SuitMarks& marks) {
    if (inSuitRange(suit) && marks[suit] > 0) return true;
    sharedGlobal().curSuit = suitToRestore;
    return false;
}

// The cursor is saved first because an undecided attempt must leave it where it was for the next
// rule.
void trySignalCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const std::int32_t index = g.curCardIndex;
    chooseSignalCard(decided);
    if (decided == 0) {
        g.curSuit = suit;
        g.curCardIndex = index;
    }
}

bool leadingOrPartnerWinsWithoutContract() {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition <= 1) return true;
    // The calls below may change chosenSuit; a true answer keeps their choice, a false one puts
    // the old suit back.
    const std::int32_t saved = g.chosenSuit;
    if ((!g.trumpContract || trumpsAccountedFor()) &&
        g.trickWinningCard.seat == partnerOf(g.curSeat) && followSuitPlan() &&
        !countWinnersWithPartner(1)) {
        return true;
    }
    g.chosenSuit = saved;
    return false;
}

bool recordedSuitFourthHigh() {
    const std::int32_t suit = seatRecordedSuit();
    if (!inSuitRange(suit) || suit != partnerRecordedSuit()) return false;
    // At most one card played, and that one at least the king, means exactly one card is out: an
    // empty row fails the second test.
    if (playedCountOf(suit) > 1 || playedRank(suit, 1) < kKing) return false;
    return seatRankIn(suit, 4) >= 8;
}

bool findSuitWithSeatMaster() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank top = seatRankIn(suit, 1);
        if (top == kNoCard) continue;
        // The lowest card of the run of played cards from the ace down.
        Rank runBottom = 14;
        // With ace and king played, runBottom goes 14, 13, 12, so a seat top of 11, the queen, is
        // master. With nothing played it stays 14 and only the ace, 13, matches.
        for (int slot = 1; slot <= 13 && playedRank(suit, slot) == runBottom - 1; ++slot) {
            runBottom = playedRank(suit, slot);
        }
        if (top == runBottom - 1) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool kingToNineWithMaster() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        // Holdings run from high to low, so king (12) in slot 1 and 8 in slot 5 leave room only
        // for 12, 11, 10, 9, 8 without a gap.
        if (seatRankIn(suit, 1) != kKing || seatRankIn(suit, 5) != 8) continue;
        // This searches all suits again, so chosenSuit may end up a different suit from the one
        // with the run.
        if (findSuitWithSeatMaster()) return true;
    }
    return false;
}

bool findSuitPartnerKingSecond() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (playedRank(suit, 1) != kNoCard || lengthWithDummy() > 8) continue;
        if (seatLengthIn(suit) < 3 || seatRankIn(suit, 1) > 8 || seatRankIn(suit, 3) > 8) continue;
        const Rank p3 = partnerRankIn(suit, 3);
        // A king in second place implies the ace above it, and the third card must exist but be no
        // higher than the ten.
        if (partnerRankIn(suit, 2) != kKing || p3 == kNoCard || p3 > kTen) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool onlySuitDummyVoidSeatHolds() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    Suit skip = kNoSuit;
    if (g.trumpContract && inSuitRange(g.trumpSuit)) {
        const bool trumpsLed = g.trickPosition > 1 && g.currentTrick[1].suit == g.trumpSuit;
        const bool holdTrumps =
            holdingLength(dummy, g.trumpSuit) > 0 || seatLengthIn(g.trumpSuit) > 0;
        // Goes on only when neither dummy nor the seat has a trump, or when trumps were led and
        // dummy has at most one left.
        if (!(trumpsLed && holdingLength(dummy, g.trumpSuit) <= 1) && holdTrumps) return false;
        skip = g.trumpSuit;
    } else {
        // The picker leaves the seat's void suit in chosenSuit, which the next tests and skip then
        // read.
        if (!pickSideSuitSeatIsVoidIn() || holdingLength(dummy, g.chosenSuit) > 0) return false;
        if (holdingLength(dummy, g.curSuit) > 1) return false;
        skip = g.chosenSuit;
    }
    int count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == skip || holdingLength(dummy, suit) > 0 || seatLengthIn(suit) == 0) continue;
        // Each match overwrites chosenSuit, so it is the only candidate just when the count ends
        // at 1.
        g.chosenSuit = suit;
        ++count;
    }
    return count == 1;
}

bool lowestCardOutsideShortHonourSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit honourSuit = g.chosenSuit;
    g.curSuit = honourSuit;
    if (!inSuitRange(honourSuit)) return false;
    if (g.trumpContract && !trumpsAccountedFor()) return false;
    if (ourSideHasMasterSequence() || seatLength() != 2 || seatRank(1) < kJack ||
        partnerLength() > 1 || seatLength() + partnerLength() + playedCountOf(honourSuit) >= 11) {
        return false;
    }
    Suit best = kNoSuit;
    Rank bestRank = 14;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == honourSuit || seatLengthIn(suit) == 0) continue;
        const Rank lowest = seatRankIn(suit, seatLengthIn(suit));
        // Starting from 14 lets any held card qualify, and the strict comparison keeps the lower
        // numbered suit on equal ranks.
        if (lowest < bestRank) {
            bestRank = lowest;
            best = suit;
        }
    }
    if (best == kNoSuit) return false;
    // curSuit must point at the new suit for the card choice below; the guard then restores it,
    // while chosenSuit still carries the suit out.
    g.chosenSuit = best;
    g.curSuit = best;
    chooseLowestCardOfSuit();
    return true;
}

bool onlySuitWithoutTopsOrVoid() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int count = 0;
    Suit fourth = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        Flag holds = 0;
        if (seatLengthIn(suit) == 0 || ourSideHoldsAceKingQueen(false, holds)) {
            ++count;
        } else {
            fourth = suit;
        }
    }
    // Three suits counted means exactly one failed both tests, so fourth is unique. With a void in
    // suit 1 and the tops in 2 and 4, it is 3.
    if (count != 3) return false;
    g.chosenSuit = fourth;
    return true;
}

// Later suits overwrite earlier ones, so the highest numbered suit wins; kNoSuit means the seat
// holds nothing outside curSuit.
std::int32_t lastOtherSuitHeld() {
    const AGlobal& g = sharedGlobal();
    Suit last = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != g.curSuit && seatLengthIn(suit) > 0) last = suit;
    }
    return last;
}

bool dummyHasPlayedToTrick() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    // Only positions before trickPosition have been played to, so the seat on turn is not counted.
    for (int position = 1; position < g.trickPosition && position <= 4; ++position) {
        if (g.currentTrick[position].rank != kNoCard && g.currentTrick[position].seat == dummy) {
            return true;
        }
    }
    return false;
}

std::int32_t firstOtherHeldSideSuit(std::int32_t excludedSuit) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.chosenSuit || isTrumpSuit(suit) || suit == excludedSuit) continue;
        if (seatLengthIn(suit) > 0) return suit;
    }
    return kNoSuit;
}

// With two cards ranked above it, a queen in slot 3 means dummy holds ace, king and queen.
bool dummyQueenThirdInSideSuit() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!isTrumpSuit(suit) && dummyRankIn(suit, 3) == kQueen) return true;
    }
    return false;
}
