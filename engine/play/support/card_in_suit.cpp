#include "engine/play/support/card_in_suit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

bool dummyActs() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter;
}

// The slot of a seat's lowest card of a suit; 0 when void.
int lowestSlot(Seat seat, Suit suit) {
    for (int slot = 13; slot >= 1; --slot) {
        if (heldRank(seat, suit, slot) != kNoCard) return slot;
    }
    return 0;
}

// Dummy's lengths at the start of play show two suits of five cards or more.
bool dummyDealtTwoFiveCardSuits() {
    const AGlobal& g = sharedGlobal();
    int longSuits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyOriginalLengths[suit] >= 5) ++longSuits;
    }
    return longSuits >= 2;
}

// Dummy's current counts have a strictly longest suit.
bool dummyHasStrictlyLongestSuit() {
    return longestSuitOfCurrentSeat() != kNoSuit;
}

bool holdsTrump(Seat seat) {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(g.trumpSuit) && heldRank(seat, g.trumpSuit, 1) != kNoCard;
}

}  // namespace

std::int32_t chooseLowestOrTopInSuit() {
    AGlobal& g = sharedGlobal();
    // 1. The acting seat is put back before every answer.
    const Seat acting = g.bidderSeat;
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    // 2. Defender or declaring side, and the master card.
    const bool defender = isDefenderActing();
    const bool master = holdsMasterCard();
    auto finish = [&](std::int32_t answer) {
        g.bidderSeat = acting;
        return answer;
    };
    // 3. A defender's ace over dummy's singleton, or a defender's master in notrump.
    if ((defender && seatRank(1) == kAce && holdingLength(dummySeat(), suit) == 1) ||
        (!g.trumpContract && master && defender)) {
        g.chosenCardIndex = 1;
        g.chosenSuit = suit;
    } else {
        // 4. The lowest card.
        const int slot = inSeatRange(seat) && inSuitRange(suit) ? lowestSlot(seat, suit) : 0;
        if (slot == 0) {
            g.curCardIndex = 1;
            return finish(0);
        }
        g.curCardIndex = slot;
        g.chosenCardIndex = slot;
        g.chosenSuit = suit;
        // 5. The declaring side's top cards touch between the hands: keep the lowest card.
        const Rank s1 = seatRank(1);
        const Rank p1 = partnerRank(1);
        if (!defender && s1 != kNoCard && (s1 == p1 + 1 || s1 + 1 == p1)) return finish(slot);
    }
    // 6. A top sequence played second or later: the top of it.
    if (sequenceTestForChosen() && g.trickPosition >= 2) {
        g.chosenCardIndex = 1;
        g.chosenSuit = suit;
        return finish(-1);
    }
    return finish(g.chosenCardIndex);
}

bool sequenceTestForChosen() {
    const AGlobal& g = sharedGlobal();
    const Rank top = seatRankIn(g.chosenSuit, 1);
    const Rank third = seatRankIn(g.chosenSuit, 3);
    if (top == kNoCard || third == kNoCard || top != third + 2) return false;
    const int k = g.chosenCardIndex;
    const Rank chosen = k >= 1 && k <= 13 ? seatRankIn(g.chosenSuit, k) : kNoCard;
    return chosen != third - 1;
}

bool lowestCardOverDummyTop(bool useTrumps) {
    AGlobal& g = sharedGlobal();
    // 1. The suit: the notrump lead suit while the seat holds it, else the suit that won the
    // last trick, else trumps or the suit being established.
    Suit suit = kNoSuit;
    if (g.notrumpLeadSuit != 0 && !useTrumps && seatRankIn(g.notrumpLeadSuit, 1) != kNoCard) {
        suit = g.notrumpLeadSuit;
    } else if (g.notrumpLeadSuit == 0 && !useTrumps) {
        suit = g.lastTrickWinner.suit;
    } else {
        suit = useTrumps ? g.trumpSuit : g.establishSuit;
    }
    // 2. No suit: nothing chosen.
    if (suit == kNoSuit) {
        g.chosenSuit = kNoSuit;
        return false;
    }
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    // 3. The seat's lowest card above dummy's top card.
    const Rank dummyTop = heldRank(dummySeat(), suit, 1);
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRankIn(suit, slot);
        if (rank != kNoCard && rank > dummyTop) {
            g.chosenSuit = suit;
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool lowestCardReachingWinner(bool useWinnerSuit) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec winner = g.lastTrickWinner;
    // 1. The suit that won the last trick, unless told to keep the winner's suit.
    if (!useWinnerSuit) g.curSuit = winner.suit;
    // 2. Not for dummy, and only with a card above dummy's top.
    if (dummyActs() || !lowestCardOverDummyTop(useWinnerSuit)) return false;
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    // 3. The seat's lowest card that reaches the winning card.
    for (int slot = 13; slot >= 1; --slot) {
        g.curCardIndex = slot;
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][slot];
        // The card directly below the winning card reaches it too.
        if (card.rank != kNoCard && card.suit == winner.suit && card.rank + 1 >= winner.rank) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool runPartnerSuitTest(bool keepSuit) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec winner = g.lastTrickWinner;
    g.savedLeadSeat = g.curSeat;
    if (!keepSuit) g.curSuit = winner.suit;
    g.curSeat = seatNumber(partnerLetter());
    bool reaches = false;
    for (int slot = 13; slot >= 1; --slot) {
        g.curCardIndex = slot;
        if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) continue;
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][slot];
        if (card.rank != kNoCard && card.rank >= winner.rank && card.suit == winner.suit) {
            reaches = true;
        }
    }
    g.curSeat = g.savedLeadSeat;
    return reaches;
}

std::int32_t seatLowestCardSlot() {
    const AGlobal& g = sharedGlobal();
    return lowestSlot(g.curSeat, g.curSuit);
}

bool highestTopCardSuit() {
    AGlobal& g = sharedGlobal();
    // 1. The seat that led.
    g.curSeat = g.savedLeadSeat;
    if (!inSeatRange(g.curSeat)) return false;
    // 2. The top card of each side suit, while the seat can beat dummy's top (or is dummy).
    Suit best = kNoSuit;
    Rank bestRank = kNoCard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit) continue;
        if (!lowestCardOverDummyTop(false) && !dummyActs()) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top > bestRank) {
            best = suit;
            bestRank = top;
        }
    }
    // 3. The suit with the highest top card, the lower suit on a tie.
    if (best == kNoSuit) return false;
    g.chosenSuit = best;
    g.chosenCardIndex = 1;
    return true;
}

bool cashAgainstTrumplessDummy() {
    AGlobal& g = sharedGlobal();
    if (dummyTrumpCount() != 0) return false;
    CurSuitGuard guard;
    const Suit dummyLongest = longestSuitOfCurrentSeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0 || suit == dummyLongest) continue;
        g.curSuit = suit;
        Flag decided = 0;
        Flag flag = 0;
        trySuitAgainstDummy(decided, flag);
        if (decided) return flag != 0;
    }
    return false;
}

void trySuitAgainstDummy(Flag& decided, Flag& flag) {
    AGlobal& g = sharedGlobal();
    if (g.curSuit == g.defenceTarget || dummyHoldsMaster() || chooseLowestOrTopInSuit() == 0)
        return;
    // From a doubleton as dealt, the top card first.
    if (workHandRank(g.curSuit, 3) == kNoCard) g.chosenCardIndex = 1;
    decided = 1;
    flag = 1;
}

bool trumpLeadWhenDummyBalanced() {
    AGlobal& g = sharedGlobal();
    if (dummyHasStrictlyLongestSuit() || dummyDealtTwoFiveCardSuits() || !holdsTrump(g.curSeat)) {
        return false;
    }
    g.curSuit = g.trumpSuit;
    if (holdsMasterCard() && resumeFromLeader(true)) return true;
    // Never lead away from a bare or guarded-once king of trumps.
    if (!(seatRank(1) == kKing && seatLength() <= 2)) chooseLowestOrTopInSuit();
    return false;
}

bool advancedTrumpLeadRule() {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.dummyLetter != partnerLetter() || !g.playRuleFlagE ||
        trumpsAccountedFor() || !inSeatRange(g.curSeat) || !holdsTrump(g.curSeat) ||
        !holdsTrump(partnerOf(g.curSeat))) {
        return false;
    }
    g.curSuit = g.trumpSuit;
    return chooseLowestOrTopInSuit() != 0;
}

void lowestCardInFlaggedSuit() {
    AGlobal& g = sharedGlobal();
    Suit suit = kNoSuit;
    for (Suit candidate : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (g.seatFlagK[suitIndexSHDC(candidate)]) {
            suit = candidate;
            break;
        }
    }
    g.curSuit = suit;
    g.chosenSuit = suit;
    g.chosenCardIndex = 0;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return;
    if (dummyActs()) {
        // Dummy plays low when declarer's hand holds no more of the suit than dummy. Dummy
        // plays with declarer's counts: the second change of acting seat leaves them counted,
        // and the rules after this one go on reading them.
        const Seat seat = g.curSeat;
        const Seat acting = g.bidderSeat;
        setActingSeatToPartner();
        g.bidderSeat = seat;
        const std::int32_t dummyCount = dummyHeldCount(true);
        const std::int32_t partnerCount = heldCountOfCurrentSuit();
        setActingSeatToPartner();
        if (partnerCount != 0 && partnerCount <= dummyCount && ourSideHoldsTopCards(false)) {
            chooseLowestCardOfChosenSuit();
        }
        g.curSeat = seat;
        g.bidderSeat = acting;
        return;
    }
    if (g.dummyHeldCounts[suit] < g.actingHeldCounts[suit] && ourSideHoldsTopCards(false)) {
        chooseLowestCardOfChosenSuit();
    }
}
