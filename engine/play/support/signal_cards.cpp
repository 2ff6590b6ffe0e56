#include "engine/play/support/signal_cards.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The reading of the suit's cards that the signal steps share.
struct SignalView {
    Suit s = 0;
    Rank c[14] = {};  // the seat's cards, c[1] the top
    Rank d1 = 0;
    Rank d2 = 0;
    int dummyCount = 0;
    int n = 0;  // the acting hand's count: the index of the lowest card
    Rank f1 = 0;
    Rank f2 = 0;
    int tricks = 0;
    bool reversed = false;
};

SignalView readSuit() {
    const AGlobal& g = sharedGlobal();
    SignalView v;
    v.s = g.curSuit;
    for (int slot = 1; slot <= 13; ++slot) v.c[slot] = seatRank(slot);
    const Seat dummy = dummySeat();
    v.d1 = heldRank(dummy, v.s, 1);
    v.d2 = heldRank(dummy, v.s, 2);
    v.dummyCount = holdingLength(dummy, v.s);
    v.n = heldCountOfCurrentSuit();
    if (inSeatRange(g.curSeat) && inSuitRange(v.s)) {
        v.f1 = g.playNoteTable[g.curSeat][v.s][1].rank;
        v.f2 = g.playNoteTable[g.curSeat][v.s][2].rank;
    }
    v.tricks = completedTrickCount();
    v.reversed = ourConvention("myRevSignF");
    return v;
}

Rank at(const SignalView& v, int index) {
    return index >= 1 && index <= 13 ? v.c[index] : kNoCard;
}

bool middleCard(Rank r) {
    return r >= kSeven - 1 && r <= kJack;  // the six to the jack
}

// N + dummy's count in the last trick's suit + the cards played of S make 13.
bool lastWinnerCountMakesThirteen(const SignalView& v) {
    return v.n + dummyHeldCount(false) + playedCountInSuit(false) == 13;
}

// Steps 14 and 15: the undecided and the decided endings.
void finishUndecided(const SignalView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.c[1] == kNoCard || isTrumpSuit(v.s)) return;
    if (!v.reversed) return;
    const Rank workTop = workHandRank(v.s, 1);
    const bool lowLead = playedCountInSuit(false) < 3 && v.c[1] <= kSeven - 2;
    const bool lowHand = workTop >= kTwo && workTop <= kSeven - 2 && g.curSeat == g.bidderSeat;
    if (lowLead || lowHand) {
        g.curCardIndex = 1;
        decided = 1;
    }
}

void finishDecided(const SignalView& v) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && !trumpsAccountedFor()) return;
    // The card below the second needs a third card: from the two honours alone the second
    // stands.
    if (g.curCardIndex == 2 && v.c[3] != kNoCard && v.c[1] == v.d1 + 1 && v.c[1] == v.c[2] + 2 &&
        v.n >= dummyHeldCount(true) && v.c[1] >= kSeven) {
        g.curCardIndex = 3;
    }
}

// Suit preference: the wanted suit, the trump suit and the suit played make it readable.
bool preferenceReadable(Suit wanted, Suit trumps, Suit played) {
    struct Row {
        Suit wanted;
        Suit trumps[2];
        Suit played;
    };
    static constexpr Row kRows[] = {
        {kSpades, {kClubs, kDiamonds}, kHearts}, {kSpades, {kHearts, kHearts}, kDiamonds},
        {kHearts, {kClubs, kDiamonds}, kSpades}, {kHearts, {kSpades, kSpades}, kDiamonds},
        {kClubs, {kSpades, kSpades}, kHearts},   {kClubs, {kHearts, kDiamonds}, kSpades},
        {kDiamonds, {kSpades, kClubs}, kHearts}, {kDiamonds, {kHearts, kHearts}, kSpades},
    };
    for (const Row& row : kRows) {
        if (row.wanted == wanted && row.played == played &&
            (row.trumps[0] == trumps || row.trumps[1] == trumps)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void chooseSignalCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || !inSeatRange(g.curSeat)) return;
    const SignalView v = readSuit();
    const bool decidedOnEntry = decided != 0;
    const Rank pl1 = playedAt(1);
    auto end = [&](int index) { g.curCardIndex = index; };

    // 1. The attitude card: the highest from the six to the jack.
    int attitude = 0;
    for (int slot = 1; slot <= 12 && attitude == 0; ++slot) {
        if (middleCard(v.c[slot])) attitude = slot;
    }
    bool honourSteps = false;
    if (attitude != 0) {
        g.curCardIndex = attitude;
        if (v.tricks > 2 && !v.reversed) {
            if (v.f1 == kNoCard) {
                g.signalSuit = v.s;
                recordSeatSuit();
                decided = 1;
            } else if (v.f2 == kNoCard) {
                decided = 1;
                return end(v.n);
            } else {
                return;
            }
        } else {
            decided = 1;
        }
    } else {
        honourSteps = !decidedOnEntry;
    }
    if (!honourSteps) {
        const int index = g.curCardIndex;
        // 2. From 9-7 or better in a long suit, the fourth card.
        if (index == 3 && v.c[3] >= kNine && v.c[4] >= kSeven && v.c[5] != kNoCard && !v.reversed) {
            return end(4);
        }
        // 3. Three cards with the top two above the third: the top card.
        if (index == 3 && v.c[1] == v.c[3] + 2 && v.c[4] == kNoCard && v.c[3] != kNoCard &&
            !v.reversed) {
            return end(1);
        }
        // 4. In notrump, below a card already shown high: the lowest.
        if (!g.trumpContract && v.f1 >= kSeven - 1 && at(v, v.n) < v.f1) return end(v.n);
    }
    // 5. Honour holdings.
    if (v.c[1] == kJack && v.c[5] != kNoCard && v.c[2] >= kSeven - 1 && v.c[2] == v.c[4] + 2) {
        return end(2);
    }
    if ((v.c[1] == kAce && pl1 == kQueen) || (v.c[2] == kKing && pl1 == kJack)) {
        if (v.c[5] != kNoCard && v.c[3] == kTen) {
            if (v.c[4] >= kSeven - 1 && v.c[4] <= kNine) return end(4);
            if (v.c[5] >= kSeven - 1 && v.c[5] <= kNine) return end(5);
        }
    }
    // 6. Undecided: the low-card endings.
    if (!decided) return finishUndecided(v, decided);
    const TheDeckRec& win = g.trickWinningCard;
    // 7. Partner's king wins: under it from J-x-x-x beside dummy's length.
    if (win.rank == kKing && win.seat == partnerOf(g.curSeat) && v.c[4] != kNoCard &&
        v.c[2] == kJack && v.dummyCount >= 2) {
        return end(3);
    }
    // 8. At the first trick over dummy's three cards after the auction's mark.
    if (g.curCardIndex == 3 && v.c[5] != kNoCard && v.c[3] > v.d2 && v.dummyCount >= 3 &&
        g.auctionFlagG && v.tricks == 0) {
        return end(4);
    }
    // 9. Four cards with the eight third over dummy's three.
    if (v.c[4] != kNoCard && v.c[3] >= kEight && v.c[2] > v.d1 && v.dummyCount >= 3) return end(3);
    // 10. After a high first card, the count card.
    if (v.c[3] != kNoCard && v.c[2] > v.d1 && v.dummyCount >= 2 && v.f1 >= kSeven - 1 &&
        v.f1 > v.c[3]) {
        if (v.c[1] <= kJack) return end(v.c[2] >= kSeven ? 1 : 3);
        const bool keep =
            v.c[2] >= kSeven && g.curCardIndex == 2 && lastWinnerCountMakesThirteen(v);
        if (!keep) return end(3);
    }
    // 11. Reversed signals from J-10-x-x when the second hand followed: a trick with a second
    //     card of the suit led (the empty places of a trick the seat leads to are no suit).
    if (v.tricks >= 1 && playedCountInSuit(false) < 3 && v.c[4] != kNoCard && v.c[2] == kTen &&
        v.c[1] == kJack && g.currentTrick[2].rank != kNoCard &&
        g.currentTrick[2].suit == g.currentTrick[1].suit && v.reversed) {
        return end(3);
    }
    // 12. Below the card shown first.
    {
        const int index = g.curCardIndex;
        const bool keep =
            v.c[1] >= kQueen && v.c[2] >= kSeven && index == 2 && lastWinnerCountMakesThirteen(v);
        if (at(v, index) > v.f1 && at(v, index + 1) != kNoCard && at(v, index + 1) < v.f1 &&
            !keep) {
            return end(index + 1);
        }
    }
    // 13. With trumps drawn or in notrump, a top card over dummy's gives way to the count.
    if (!g.trumpContract || trumpsAccountedFor()) {
        if (g.curCardIndex == 1 && v.c[2] != kNoCard && v.c[1] > v.d2 &&
            v.n >= dummyHeldCount(true)) {
            // The count card: the second lowest, never above the top card.
            const int countCard = v.n - 1 >= 1 ? v.n - 1 : 1;
            if (g.trumpContract) return end(countCard);
            if (playedCountInSuit(false) >= 4 || workHandRank(v.s, 1) >= kTen) end(countCard);
            return;
        }
    }
    finishDecided(v);
}

void signalSuitPreference(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    const Suit s = g.curSuit;
    auto wanted = [&](bool found) {
        return found && g.chosenSuit != s && g.chosenSuit != g.trumpSuit;
    };
    Suit w = 0;
    if (wanted(pickSuitHeadedByAceKingQueen()) || wanted(pickSuitHeadedByAceKing()) ||
        wanted(pickSuitHeadedByAce()) || wanted(findKingJackSuit(false)) ||
        wanted(pickSuitHeadedByGuardedKing())) {
        w = g.chosenSuit;
    } else {
        if (!g.trumpContract || seatLengthIn(g.trumpSuit) == 0) return;
        if (!pickSideSuitSeatIsVoidIn()) return;
        w = g.chosenSuit;
    }
    g.curSuit = s;
    g.signalSuit = w;
    recordSeatSuit();
    if (g.trumpContract && preferenceReadable(w, g.trumpSuit, s)) chooseSignalCard(decided);
    // The lowest-or-top chooser keeps a top card (the ace over dummy's singleton) in
    // chosenCardIndex alone; the card this answers is the cursor's, so it follows the choice.
    if (!decided && inSuitRange(s) && chooseLowestOrTopInSuit() != 0) {
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
    }
}
