/*
 * Picks suits and tests holdings from the top cards of curSeat, its partner and the cards already
 * played. Most pickers hand a test to pickFirst, which points the shared curSuit at each suit in
 * turn and leaves the first match in chosenSuit. The sequence tests measure a run of touching
 * ranks and compare its lowest card with partner's top card; some of them read the suit already
 * under curSuit, so the caller must set it. The last functions weigh the opponents' chances in a
 * suit and go on with a master sequence, reporting a settled play through the decided flag.
 */
#include "engine/play/support/top_honour_pickers.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"

namespace {

// chosenSuit is written only on a match, and the guard puts curSuit back on either way out. With
// moveCursor false curSuit stays where the caller left it, so the test must work from its suit
// argument and not from reads of the cursor.
template <class Pred>
bool pickFirst(Pred pred, bool moveCursor = true) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (moveCursor) g.curSuit = suit;
        if (pred(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// The marks are indexed by seatIndexNSEW, not by the seat value itself. A seat or suit out of
// range counts as not shown out.
bool shownOut(Seat seat, Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    return g.trickShownOut[seatIndexNSEW(seat)][suit] != 0;
}

}  // namespace

bool pickSuitHeadedByAce() {
    return pickFirst([](Suit) { return seatRank(1) == kAce && !declarerControlsCurrentSuit(); });
}

bool pickSuitHeadedByAceKing() {
    const AGlobal& g = sharedGlobal();
    return pickFirst([&](Suit suit) {
        if (suit == g.establishSuit && g.drawTrumpsFlag) return false;
        return seatRank(1) == kAce && seatRank(2) == kKing;
    });
}

bool pickSuitHeadedByAceKingQueen() {
    const bool found = pickFirst(
        [](Suit) { return seatRank(1) == kAce && seatRank(2) == kKing && seatRank(3) == kQueen; });
    // pickFirst sets chosenSuit only when it succeeds, so the plan may be made only behind found;
    // otherwise a suit left from an earlier choice would be marked.
    if (found) planSuitForSide(sharedGlobal().chosenSuit);
    return found;
}

bool pickSuitHeadedByGuardedKing() {
    const AGlobal& g = sharedGlobal();
    return pickFirst([&](Suit suit) {
        if (isTrumpSuit(suit) || heldRank(dummySeat(), suit, 1) == kAce) return false;
        if (seatRank(1) != kKing) return false;
        // A third card guards the king at any time, as in K-5-2. With K-5 alone the ace must
        // already be among the played cards and must not be the card winning the present trick.
        const bool guarded =
            seatRank(3) != kNoCard ||
            (seatRank(2) != kNoCard && playedAt(1) == kAce && g.trickWinningCard.rank != kAce);
        if (!guarded) return false;
        // While trumps are still out, dummy must hold at least two cards of the suit as well.
        if (!trumpsAccountedFor() && holdingLength(dummySeat(), suit) < 2) return false;
        return !declarerControlsCurrentSuit();
    });
}

// Cards lie highest first, so a second card of jack or better means both of the seat's two cards
// are honours. With the ace gone, K-J opposite Q-7-3 fits. The tests name their suit, so the
// cursor need not move.
bool pickSuitAcePlayedHonoursLeft() {
    return pickFirst(
        [](Suit suit) {
            return playedRank(suit, 1) == kAce && seatLengthIn(suit) == 2 &&
                   seatRankIn(suit, 2) >= kJack && partnerLengthIn(suit) >= 3 &&
                   partnerRankIn(suit, 1) >= kJack;
        },
        false);
}

bool pickSuitPartnerKingNoAces() {
    // All four suits are checked before any is picked, since one ace with partner rules out every
    // suit, not just its own.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (partnerRankIn(suit, 1) == kAce) return false;
    }
    return pickFirst([](Suit) { return seatRank(1) != kAce && partnerRank(1) == kKing; });
}

bool pickVoidPlannedSuitPartnerTops() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        // chosenSuit is overwritten before the suit is tested, trumps included, so it changes even
        // when the answer is false. The result to read is chosenSuitMemo.
        g.chosenSuit = suit;
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (seatLength() != 0 || !sidePlannedCurrentSuit() || partnerLength() == 0) continue;
        if (!ourSideHoldsTopCards(false) || !findSuitToCashOrEstablish(true)) continue;
        g.chosenSuitMemo = suit;
        return true;
    }
    return false;
}

// Returns the lowest card of the run, or 0 with chosenSuit untouched. A-K-Q-9 gives the queen, a
// lone ace gives the ace, and a king facing partner's lone ace gives the king. A-Q gives 0,
// because the ace is neither alone nor followed by the king.
std::int32_t topSequenceFromAce() {
    AGlobal& g = sharedGlobal();
    const Rank s1 = seatRank(1);
    if (s1 == kAce && seatRank(2) == kKing) {
        Rank low = kKing;
        for (int slot = 3; slot <= 13 && seatRank(slot) == low - 1; ++slot) low = seatRank(slot);
        g.chosenSuit = g.curSuit;
        return low;
    }
    if (s1 == kAce && seatLength() == 1) {
        g.chosenSuit = g.curSuit;
        return kAce;
    }
    if (s1 == kKing && partnerRank(1) == kAce && partnerLength() == 1) {
        g.chosenSuit = g.curSuit;
        return kKing;
    }
    return 0;
}

// The given rank must sit directly above the highest played card. With Q-J-10-8 played, a king
// gives the ten; an ace gives 0.
std::int32_t playedRunBelow(std::int32_t rank) {
    const Rank top = playedAt(1);
    if (top == kNoCard || rank != top + 1) return 0;
    Rank low = top;
    for (int slot = 2; slot <= 13 && playedAt(slot) != kNoCard && playedAt(slot) == low - 1;
         ++slot) {
        low = playedAt(slot);
    }
    return low;
}

bool sequenceJoinsPartnerTop() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        const std::int32_t top = topSequenceFromAce();
        const Rank p1 = partnerRank(1);
        if (top != 0 && (top == p1 + 1 || p1 == top + 1) && partnerLacksCardAtCount()) return true;
        // The played cards may fill the gap between the hands: with A-K held, Q-J played and 10-4
        // with partner, the run below the king ends at the jack, one above the ten.
        if (top != 0 && top == playedAt(1) + 1 && playedRunBelow(top) == p1 + 1 &&
            partnerLength() >= 2) {
            return true;
        }
    }
    return false;
}

bool partnerTopBelowPlayedRun() {
    const Rank p1 = partnerRank(1);
    const Rank s1 = seatRank(1);
    Rank e = 0;
    if (playedAt(1) == kAce && (s1 == kKing || p1 == kKing)) {
        e = kAce;
    } else if (playedAt(1) == kAce && playedAt(2) == kKing) {
        e = kKing;
        for (int slot = 3; slot <= 13 && playedAt(slot) != kNoCard && playedAt(slot) == e - 1;
             ++slot) {
            e = playedAt(slot);
        }
    }
    if (p1 == kNoCard) return false;
    // One rank must lie between e and partner's top card. With the ace played and the seat's king
    // on top, partner's queen fits; with A-K-Q played, partner's ten does.
    if (e == p1 + 2) return true;
    // With no run found, K opposite Q still counts, in either order.
    return e == 0 && s1 != kAce && p1 != kAce && p1 >= kQueen && (s1 == p1 + 1 || p1 == s1 + 1);
}

bool aceQueenWithThird() {
    return seatRank(1) == kAce && seatRank(2) == kQueen && seatRank(3) != kNoCard;
}

bool sideOwnsThreeTopsInSingletonSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = firstSingletonSuitHeld();
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    int count = 0;
    // Three slots are enough because the cards lie highest first. A card counts whether still held
    // or already played by either hand of the side: a lone ace, partner's K-4 and partner's played
    // queen make 3.
    for (int slot = 1; slot <= 3; ++slot) {
        count += partnerRankIn(suit, slot) >= kQueen ? 1 : 0;
        count += seatRankIn(suit, slot) >= kQueen ? 1 : 0;
        const TheDeckRec& card = g.suitCardsOut[suit][slot];
        if (card.rank >= kQueen && (card.seat == g.curSeat || card.seat == partner)) ++count;
    }
    return count == 3;
}

bool dummyQueenInCountedSuit() {
    const AGlobal& g = sharedGlobal();
    // Slot 2 is dummy's second highest card, so K-Q passes and Q-7 fails.
    return g.countedLongestSuit == g.chosenSuit && inSuitRange(g.chosenSuit) &&
           heldRank(dummySeat(), g.chosenSuit, 2) >= kQueen;
}

bool lhoLedThisTrick() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return g.leaderLetter == seatLetter(lhoOf(g.curSeat));
}

bool lhoLedCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return g.ledCardSuit == g.curSuit && lhoLedThisTrick();
}

bool bothOpponentsShownOut() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return shownOut(lhoOf(g.curSeat), g.curSuit) && shownOut(rhoOf(g.curSeat), g.curSuit);
}

bool opponentsReachWithSuitLength() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    // Only the North-South tricks are stored, so East-West's are the remainder of the completed
    // ones. callLevel is a digit character. At level 3 the bar is 4: two tricks won and 11 cards
    // of the suit played give 2 + 2, which reaches it.
    const int left = 13 - playedSlotCount(g.curSuit);
    const int opponentsTricks =
        isNorthSouth(g.curSeat) ? completedTrickCount() - g.nsTricksWon : g.nsTricksWon;
    return opponentsTricks + left >= 7 - (g.callLevel - '0');
}

bool opponentsCanRunSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        // With both hands of the side void, all the cards not yet played belong to the opponents,
        // which is what lets the next test count them as theirs.
        if (seatLength() != 0 || partnerLength() != 0 || playedSlotCount(suit) >= 13) continue;
        if (!bothOpponentsShownOut() && opponentsReachWithSuitLength()) return true;
    }
    return false;
}

bool runSuitAfterHonourSplit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit x = 1; x <= 4; ++x) {
        g.curSuit = x;
        if (twoHonoursSplitTest() && continueMasterSequenceSuit(x, decided)) return true;
    }
    return false;
}

// True means that a suit other than x with the master sequence was found, even if no card was
// settled; decided alone tells that. curSuit is left moved, and runSuitAfterHonourSplit restores
// it through its guard.
bool continueMasterSequenceSuit(std::int32_t x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    Suit y = 0;
    for (Suit suit = 1; suit <= 4 && y == 0; ++suit) {
        if (suit == x) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence()) y = suit;
    }
    if (y == 0) return false;
    g.curSuit = y;
    g.chosenSuit = y;
    if (seatLength() > 0 && partnerRank(1) > seatRank(1) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
    } else if (resumeFromLeader(true)) {
        decided = 1;
    } else if (wouldMakeContractWith(1) && findSuitToCashOrEstablish(false)) {
        // The search may have settled on a suit other than y, so the cursor must follow chosenSuit
        // before a card is picked.
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) decided = 1;
    }
    return true;
}
