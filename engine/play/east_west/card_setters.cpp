#include "engine/play/east_west/card_setters.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

// Partner wins with the ace while the seat holds the queen doubleton: no unblocking there.
bool partnerWinsWithAceOverQueenDoubleton() {
    const AGlobal& g = sharedGlobal();
    return g.trickWinningCard.rank == kAce && g.trickWinningCard.seat == partnerSeat() &&
           seatLength() == 2 && seatRank(1) == kQueen;
}

// Declarer's side unblocks the top of a doubleton in the suit partner is establishing.
bool unblockingPlayConsidered() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    return g.levelAdvanced && !isDefenderActing() && g.callLevel <= '5' &&
           w.seat == partnerSeat() && seatRank(1) != w.rank - 1 &&
           !(g.trumpContract && g.curSuit == g.trumpSuit) &&
           !partnerWinsWithAceOverQueenDoubleton() && seatLength() == 2 &&
           g.establishSuit == w.suit && seatRank(1) > partnerRank(1) && sidePlannedCurrentSuit() &&
           seatRank(1) > w.rank && w.suit == g.curSuit;
}

// Slots 1..k run down in sequence and the card below slot k (an empty slot counts as the
// rank below the two) does not continue it.
bool chosenCardEndsTopSequence() {
    const int k = sharedGlobal().chosenCardIndex;
    if (k < 2 || k > 13) return false;
    for (int slot = 2; slot <= k; ++slot) {
        if (seatRank(slot) != seatRank(slot - 1) - 1) return false;
    }
    const Rank below = k < 13 ? seatRank(k + 1) : kNoCard;
    return below != seatRank(k) - 1;
}

// The seat holds the cards just above and just below the card winning the trick.
bool holdsCardsAroundWinner() {
    const AGlobal& g = sharedGlobal();
    const Rank w = g.trickWinningCard.rank;
    return seatHoldsRankIn(g.curSuit, w + 1) && seatHoldsRankIn(g.curSuit, w - 1);
}

}  // namespace

void takeChosenCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    g.curCardIndex = g.chosenCardIndex;
    decided = 1;
}

void playTopCard(Flag& decided) {
    sharedGlobal().curCardIndex = 1;
    recordCardToPlay();
    decided = 1;
}

void playWinningOrLow(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    bool topPlayed = false;
    if (unblockingPlayConsidered()) {
        if (!holdsMasterCard() || seatRank(2) == kNoCard || partnerLength() == 0 ||
            !followSuitPlan()) {
            playTopCard(decided);
            topPlayed = true;
        }
    }
    if (!topPlayed) followLowOrCheapWinner(decided);

    // A card that beats the winner becomes the winning card; a discard under a ruff does not.
    const Rank rank = cursorCardRank();
    const bool cursorIsTrump = g.curSuit == g.trumpSuit && rank != kNoCard;
    if (g.trumpContract && g.trickWinningCard.suit == g.trumpSuit &&
        (suitLed() != g.trumpSuit || !cursorIsTrump)) {
        return;
    }
    if (rank > g.trickWinningCard.rank) updateTrickWinner();
}

void followLowOrCheapWinner(Flag& decided) {
    AGlobal& g = sharedGlobal();
    playLowestInSuitLed(decided);
    if (g.chosenCardIndex == 0) return;

    // Declarer's hand plays the top of a solid run rather than its bottom.
    if (!isDefenderActing() && g.chosenCardIndex >= 2 && g.curSeat != dummySeat() &&
        chosenCardEndsTopSequence()) {
        g.curCardIndex = 1;
        decided = 1;
        return;
    }
    // Holding the cards either side of the opponents' winner, win with the one just above.
    const int above = g.curCardIndex - 1;
    if (g.trickWinningCard.seat != partnerSeat() && holdsCardsAroundWinner() && above >= 1 &&
        seatRank(above) > g.trickWinningCard.rank) {
        g.curCardIndex = above;
    } else {
        g.curCardIndex = g.chosenCardIndex;
    }
    decided = 1;
}

void playLowestInSuitLed(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    const Suit led = suitLed();
    g.curSuit = led;
    if (led != kNoSuit) {
        for (int slot = 13; slot >= 1; --slot) {
            g.curCardIndex = slot;
            if (seatRank(slot) != kNoCard) {
                decided = 1;
                g.chosenCardIndex = slot;
                updateTrickWinner();
                return;
            }
        }
    }
    if (g.trumpContract && led == kNoSuit && chooseCardWhenVoidOrSignal()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        updateTrickWinner();
        decided = 1;
        return;
    }
    g.chosenCardIndex = 0;
}

void playChosenIfFlagged(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    if (!g.ewCardChosenFlag) return;
    refreshEastWestCardChoice(false);
    // Only a card the seat really holds is played: the marked slot must still be occupied.
    if (seatLength() >= 1 && seatRank(g.chosenCardIndex) != kNoCard) {
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
        updateTrickWinner();
    }
}

std::int32_t selectLowestInSuit() {
    AGlobal& g = sharedGlobal();
    std::int32_t found = 0;
    if (g.curSuit != kNoSuit) {
        for (int slot = 13; slot >= 1; --slot) {
            if (seatRank(slot) != kNoCard) {
                found = slot;
                break;
            }
        }
        if (found != 0) {
            g.curCardIndex = found;
            g.chosenCardIndex = found;
        } else {
            g.curCardIndex = 1;
        }
    }
    if (g.chosenCardIndex != 0) g.curCardIndex = g.chosenCardIndex;
    return found;
}

void refreshEastWestCardChoice(bool skipDummy) {
    AGlobal& g = sharedGlobal();
    // 1. Both flags start clear.
    g.ewCardChosenFlag = 0;
    g.ewCardChosenFlagB = 0;
    const Seat savedSeat = g.curSeat;
    const TheDeckRec w = g.trickWinningCard;
    // A card beats the trick so far, or, with nothing on the trick, the last trick's winner.
    auto beats = [&](Seat seat, int slot) {
        if (!inSuitRange(g.curSuit)) return false;
        const TheDeckRec& card = g.handCards[seat][g.curSuit][slot];
        if (card.rank == kNoCard) return false;
        if (w.rank != kNoCard) return card.suit == w.suit && card.rank >= w.rank;
        return card.suit == g.lastTrickWinner.suit && card.rank >= g.lastTrickWinner.rank;
    };

    // 2. Declarer's turn before dummy has played: can dummy beat the trick?
    if (!isDefenderActing() && !isDummyInCurrentTrick() && g.actingLetter != g.dummyLetter &&
        !skipDummy) {
        const Seat dummy = dummySeat();
        g.curSeat = dummy;
        for (int k = 13; k >= 1; --k) {
            g.curCardIndex = k;
            if (g.curSuit == kNoSuit) {
                if (g.trickPosition < 2) continue;
                g.curSuit = suitLed();
            }
            if (beats(dummy, k)) g.ewCardChosenFlagB = 1;
        }
    }
    // 3. Else the acting seat's cheapest card that beats it.
    const Seat acting = seatNumber(g.actingLetter);
    if (!g.ewCardChosenFlagB && inSeatRange(acting)) {
        g.curSeat = acting;
        for (int k = 13; k >= 1; --k) {
            g.curCardIndex = k;
            if (g.curSuit == kNoSuit) continue;
            if (beats(acting, k)) {
                g.ewCardChosenFlag = 1;
                g.chosenCardIndex = k;
                break;
            }
        }
    }
    // 4. The cursor seat back, the cursor at the top card.
    g.curSeat = savedSeat;
    g.curCardIndex = 1;
}

void ruffWithTopTrump(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    g.curCardIndex = 1;
    updateTrickWinner();
    decided = 1;
}

void updateWinnerAndDecide(Flag& decided) {
    updateTrickWinner();
    decided = 1;
}

bool cashMasterOrFollowLow(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Rank w = g.trickWinningCard.rank;
    const Rank second = seatRank(2);
    // Partner is winning and the seat's second card touches the winner: the usual choice.
    if (partnerLength() > 0 && second != kNoCard && (second == w + 1 || second == w - 1) &&
        g.trickWinningCard.seat == partnerSeat()) {
        playWinningOrLow(decided);
        return true;
    }
    // The master with one card of the suit still out: cash it.
    if (holdsMasterCard() && sideLengthInCurrentSuit() + playedCountInSuit(false) == 12) {
        g.curCardIndex = 1;
        updateTrickWinner();
        decided = 1;
        return true;
    }
    return false;
}

bool selectLowestInSuitLed() {
    AGlobal& g = sharedGlobal();
    g.curSuit = suitLed();
    if (g.curSuit == kNoSuit) return false;
    const int lowest = seatLength();
    if (lowest == 0) return false;
    g.chosenCardIndex = lowest;
    g.curCardIndex = lowest;
    return true;
}

bool pickLowestCardBeatingWinner() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (g.curSuit != w.suit) return false;
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > w.rank) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool pickLowestBeaterIfLhoMarked() {
    return lhoMarkInWinnerSuit() && pickLowestCardBeatingWinner();
}

bool pickLowestBeatingDummyAndWinner() {
    AGlobal& g = sharedGlobal();
    const Rank dummyTop = heldRank(dummySeat(), g.curSuit, 1);
    const Rank floor = std::max(dummyTop, g.trickWinningCard.rank);
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > floor) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}
