#include "engine/game/undo_trick.h"

#include <cstdlib>

#include "engine/core/conventions.h"
#include "engine/core/deal.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/play_cursor.h"

namespace {

std::int32_t honourPoints(Rank rank) {
    return rank >= kJack ? rank - kJack + 1 : 0;
}

// The remembered ranks of a seat in a suit, live and as last backed up by the inferences.
SignalCell& rememberedRanks(Seat seat, Suit suit) {
    return sharedGlobal().seatSuitSignalTable[seatIndexNSWE(seat)][suitIndexSHDC(suit)];
}
const SignalCell& backedUpRanks(Seat seat, Suit suit) {
    return sharedGlobal().seatSuitSignalBackup[seatIndexNSWE(seat)][suitIndexSHDC(suit)];
}

bool holdsSuit(Seat seat, Suit suit) {
    return sharedGlobal().handCards[seat][suit][1].rank != 0;
}

// Puts a card back into a hand: slot 13 of its suit, then the suit is sorted again.
void returnCardToHand(Seat seat, Suit suit, Rank rank) {
    AGlobal& g = sharedGlobal();
    TheDeckRec& slot = g.handCards[seat][suit][13];
    slot.rank = rank;
    slot.suit = suit;
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    g.curSeat = seat;
    g.curSuit = suit;
    sortHandSuit();
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
}

// The penalty-pile card goes back into its owner's hand when the trick being taken back is
// the one in which it was put in the pile, or (as the pile has always done) when its owner
// still holds cards of its suit.
void returnPenaltyCard(bool ownerTest, std::int32_t completedWhenPlaced) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec card = g.penaltyCard;
    if (card.rank < 1 || card.rank > 13 || !inSuitRange(card.suit)) return;
    const Seat owner = inSeatRange(card.seat) ? card.seat : kSouth;
    const bool placedInThisTrick = card.third == completedWhenPlaced;
    if (!placedInThisTrick && !(ownerTest && holdsSuit(owner, card.suit))) return;
    returnCardToHand(owner, card.suit, card.rank);
    clearPendingCard();
}

// Removes a card's note from a seat's three note slots (the later notes move up).
void removeNote(Table1<TheDeckRec, 3>& slots, Rank rank, Suit suit) {
    for (int k = 1; k <= 3; ++k) {
        if (slots[k].rank == rank && slots[k].suit == suit) {
            for (int j = k; j < 3; ++j) slots[j] = slots[j + 1];
            slots[3].rank = 0;
            slots[3].suit = 0;
            slots[3].seat = 0;
            return;
        }
    }
}

// Takes South's remembered ranks of the suit back for South's card of rank r.
void undoSouthSignalRank(Rank r, Suit u) {
    AGlobal& g = sharedGlobal();
    SignalCell& south = rememberedRanks(kSouth, u);
    const Seat winner = g.trickWinningCard.seat;
    // 1. The card was the first remembered rank: it is forgotten.
    if (backedUpRanks(kSouth, u).first == r) {
        south.first = 0;
        return;
    }
    // 2. The trick was being won by the other side: the card is the second remembered rank.
    if (winner != g.curSeat && winner != partnerOf(g.curSeat)) {
        south.second = r;
        return;
    }
    // 3. Nothing was backed up second in South's first suit and the card is below the seat's
    // backed-up first rank: the card is the second remembered rank.
    if (g.seatSuitSignalBackup[seatIndexNSWE(kSouth)][1].second == 0 &&
        backedUpRanks(g.curSeat, u).first != 0 && r < backedUpRanks(g.curSeat, u).first) {
        south.second = r;
        return;
    }
    // 4. Otherwise the first remembered rank becomes the lowest card.
    south.first = 1;
}

// A lower card than the seat's first remembered rank becomes the second remembered rank.
void restoreSecondRememberedRank(Seat s, Rank r, Suit u) {
    if (r < backedUpRanks(s, u).first) rememberedRanks(s, u).second = r;
}

// Dummy's counts are taken again, and the acting hand's count of dummy's shortest suit is
// lowered by one into shortestSuitCount.
void recountAfterDummyCard() {
    AGlobal& g = sharedGlobal();
    refreshDummySuitCounts();
    const Suit shortest = dummyShortestSuit();
    if (shortest == kNoSuit) {
        g.shortestSuitCount = 0;
        return;
    }
    g.actingHeldCounts[shortest] -= 1;
    g.shortestSuitCount = g.actingHeldCounts[shortest];
}

// What is known about the trick whose cards are being taken back.
struct TrickView {
    Table1<TheDeckRec, 4> cards{};  // the trick's cards by position
    Suit suitLed = kNoSuit;
    bool partial = false;  // a trick in progress rather than a completed one
    Seat dummy = kNoSeat;
    Seat partnerAtStart = kNoSeat;  // the partner of the seat under the cursor at the start
};

// The cards of dummy's at positions before k: position 1 for k = 2, positions 1 or 2 for
// k = 3, and any for k = 4 (never for dummy's own card).
bool dummyPlayedEarlier(const TrickView& trick, int k, Seat s) {
    if (s == trick.dummy) return false;
    if (k == 4) return true;
    for (int j = 1; j < k; ++j) {
        if (trick.cards[j].seat == trick.dummy) return true;
    }
    return false;
}

// Takes back one card of the trick (rank r, suit u, seat s at position k) and the findings
// it caused. defendersOnly: no card of dummy or declarer met so far in a partial trick.
void takeBackCard(const TrickView& trick, int k, bool defendersOnly) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec card = trick.cards[k];
    const Rank r = card.rank;
    const Suit u = card.suit;
    const Seat s = card.seat;
    const Suit led = trick.suitLed;
    const std::int32_t n = g.tricksPlayed;
    const TheDeckRec& winning = g.trickWinningCard;
    const TheDeckRec& cardLed = trick.cards[1];

    // 2.1 The card's seat is under the cursor.
    g.curSeat = s;
    // 2.2 The card leaves the played cards and goes back into its hand.
    g.curSuit = u;
    removeCardFromPlayed(r, u);
    returnCardToHand(s, u, r);
    // 2.3 Dummy's count of the suit grows again.
    if (s == trick.dummy) g.dummyHeldCounts[u] += 1;

    // 2.4 The notes of the card, its honour points and a trump counted for its side. The
    // honour points are those of this very card (the seat's latest card's points would be
    // taken off twice by a second undo, and from a seat that has not played to a trick in
    // progress), so every card taken back gives back exactly its own points.
    for (int slot = 1; slot <= 3; ++slot) {
        TheDeckRec& note = g.penaltyCardSlots[s][u][slot];
        if (note.rank == r) {
            note.rank = 0;
            note.suit = 0;
            break;
        }
    }
    removeNote(g.seatSuitPlayTable[s][u], r, u);
    const int seatIndex = seatIndexNSEW(s);
    g.honourPointsPlayed[seatIndex] -= honourPoints(r);
    g.lastCardPoints[seatIndex] = 0;
    // A trump was counted for the side of the seat acting when it was played; a card the user
    // plays from dummy goes in with the last computer seat still acting, so its trump may stand
    // on the other side's count. The play rules read only the two counts together: take the
    // trump off the card's side, or off the other side when the card's side has none.
    if (g.trumpContract && u == g.trumpSuit) {
        std::int32_t& own = isNorthSouth(s) ? g.nsTrumpsPlayed : g.ewTrumpsPlayed;
        std::int32_t& other = isNorthSouth(s) ? g.ewTrumpsPlayed : g.nsTrumpsPlayed;
        if (own > 0) {
            own -= 1;
        } else if (other > 0) {
            other -= 1;
        }
    }

    // 2.5 The card led: the trick-end note taken from it is dropped.
    const TheDeckRec& ledBackup = g.trickEndValuesBackup;
    if (k == 1 && ledBackup.rank == r && ledBackup.suit == u && ledBackup.seat == s) {
        g.trickEndValueA = 0;
        g.trickEndValueB = 0;
        g.trickEndValueD = 0;
    }

    // 2.6 A card just below the winning card: its suit-preference finding is dropped.
    if (r - 1 == winning.rank && u == winning.suit && g.trumpContract && !trumpsAccountedFor()) {
        if (u == g.trumpSuit) {
            const int signalIndex = seatIndexNEWS(s);
            if (g.seatSignalSuitBackup[signalIndex] != 0) g.seatSignalSuit[signalIndex] = 0;
        } else {
            const int side = sideValueIndex(s);
            if (g.sideValueBackup[side] == u) g.sideValue[side] = 0;
        }
    }

    // 2.7 South's remembered ranks of the suit.
    if (s == kSouth) undoSouthSignalRank(r, u);
    // 2.8 A card below the seat's first remembered rank is its second remembered rank.
    restoreSecondRememberedRank(s, r, u);
    // 2.9 Early in the play the remembered ranks are taken back once more (in a trick in
    // progress not for a defender's card next to a known sequence after dummy played).
    const bool skipSecondPass = trick.partial && defendersOnly && dummyPlayedEarlier(trick, k, s) &&
                                cardTouchesKnownSequence();
    if (n < 6 && !skipSecondPass) {
        if (s == kSouth && (k == 1 || (k == 3 && r < winning.rank))) {
            undoSouthSignalRank(r, u);
        } else {
            restoreSecondRememberedRank(s, r, u);
        }
    }
    if (trick.partial && defendersOnly && g.trumpContract && u != g.trumpSuit &&
        !ourConvention("myRevSignF")) {
        const SignalCell& live = rememberedRanks(s, u);
        const std::int32_t first = backedUpRanks(s, u).first;
        const int signalIndex = seatIndexNEWS(s);
        if (first > live.second && live.second != 0 && firstSuitOpponentRuffed() != g.trumpSuit &&
            std::abs(first - live.second) != 1 && g.seatSignalSuitBackup[signalIndex] != 0) {
            g.seatSignalSuit[signalIndex] = 0;
        }
    }

    // Shown-out and ruff marks the card caused.
    const int block = seatIndexNSEW(s);
    if (inSuitRange(led)) {
        // 2.10 Dummy is down to one card of the suit: its shown-out mark goes.
        if (s == trick.dummy && g.handCards[s][u][1].rank != 0 && g.handCards[s][u][2].rank == 0) {
            g.trickShownOut[block][led] = 0;
        }
        // 2.11 A ruff: the seat's mark of the suit led goes.
        if (u != led && g.trumpSuit != kNoSuit && u == g.trumpSuit) {
            g.seatSuitMarksA[block][led] = 0;
        }
        const bool highCardsInTrick =
            winning.seat != s && winning.rank >= kJack && cardLed.rank >= kJack;
        // 2.12 Later in the play, high cards led and winning in the suit under the cursor.
        if (n > 4 && highCardsInTrick && winning.suit == g.curSuit) {
            g.trickShownOut[block][led] = 0;
        }
        // 2.13 Early in a slam without reverse signals, high cards led and winning.
        if (n < 6 && g.callLevel > '5' && !ourConvention("myRevSignF") && highCardsInTrick &&
            winning.suit == led) {
            g.trickShownOut[block][led] = 0;
        }
    }

    // 2.14 Dummy's counts after declarer's side has played past dummy.
    const bool recount = trick.partial
                             ? dummyPlayedEarlier(trick, k, s)
                             : s != trick.dummy && cardLed.seat != trick.dummy &&
                                   (k == 4 || (k == 3 && trick.cards[2].seat == trick.dummy));
    if (recount) recountAfterDummyCard();

    // 2.15 A king dropped second under the ace: the mark that its seat lacks the queen goes.
    const TheDeckRec& second = trick.cards[2];
    const bool kingUnderAce = second.rank == kKing && second.suit == led &&
                              ((cardLed.rank == kAce && cardLed.suit == led) ||
                               (trick.cards[3].rank == kAce && trick.cards[3].suit == led));
    bool clearKingMark = false;
    if (trick.partial) {
        clearKingMark = !defendersOnly &&
                        (winning.seat == s || winning.seat == trick.partnerAtStart) &&
                        kingUnderAce && winning.suit == led && isRankAccountedFor(kQueen);
    } else {
        const TheDeckRec& fourth = trick.cards[4];
        clearKingMark = k == 3 && kingUnderAce &&
                        (fourth.suit == led || fourth.suit != g.trumpSuit) &&
                        isRankAccountedFor(kQueen);
    }
    const int kingBlock = seatIndexNSEW(second.seat);
    if (clearKingMark && kingBlock != 0 && inSuitRange(led)) g.trickShownOut[kingBlock][led] = 0;

    // 2.16 One card fewer played by the seat; the played cards of the suit are sorted again.
    if (seatIndex != 0 && g.seatCardsPlayed[seatIndex] > 0) g.seatCardsPlayed[seatIndex] -= 1;
    sortPlayedCardsOfSuit();
}

// The card of a completed trick played by the given seat (empty when none).
TheDeckRec cardOfSeat(const Table1<TheDeckRec, 4>& cards, Seat seat) {
    for (int k = 1; k <= 4; ++k) {
        if (cards[k].rank != 0 && cards[k].seat == seat) return cards[k];
    }
    return {};
}

// Takes back the last completed trick.
void undoCompletedTrick(TrickView& trick) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = g.tricksPlayed;
    trick.cards = g.lastTrick;
    trick.suitLed = trick.cards[1].suit;
    // 1. The penalty card goes back to its owner's hand.
    returnPenaltyCard(true, n - 1);

    // 2. Each card of the trick goes back, in the order it was played.
    for (int k = 1; k <= 4; ++k) {
        if (trick.cards[k].rank != 0) takeBackCard(trick, k, false);
    }
    // 3. A trick won by North-South is taken off their count.
    if (isNorthSouth(g.trickWinners[n]) && g.nsTricksWon > 0) g.nsTricksWon -= 1;

    // 4. The trick before becomes the last trick, and its winner (for the first trick, the
    // seat that led it) leads again.
    Seat leader = g.trickWinners[n - 1];
    if (!inSeatRange(leader)) leader = g.trickHistory[n][1].seat;
    for (int k = 1; k <= 4; ++k) g.lastTrick[k] = g.trickHistory[n - 1][k];
    const TheDeckRec winningCard = cardOfSeat(g.trickHistory[n - 1], leader);
    g.lastTrickWinner.rank = winningCard.rank;
    g.lastTrickWinner.suit = winningCard.suit;
    g.lastTrickWinner.seat = leader;

    // 5. The trick taken back is cleared from the history.
    g.trickWinners[n] = 0;
    for (int k = 1; k <= 4; ++k) {
        TheDeckRec& card = g.trickHistory[n][k];
        card.rank = 0;
        card.suit = 0;
        card.seat = 0;
    }
    // 6. One trick fewer played.
    g.tricksPlayed = n - 1;
    // 7. The winner of the trick before is the seat to move.
    g.nextSeatUi = g.lastTrickWinner.seat;
}

// Takes back the cards of the trick in progress.
void undoTrickInProgress(TrickView& trick) {
    AGlobal& g = sharedGlobal();
    trick.cards = {};
    for (int k = 1; k <= 4; ++k) trick.cards[k] = g.currentTrick[k];
    trick.suitLed = trick.cards[1].suit;
    trick.partial = true;

    // 1. A penalty card of another suit than the suit led goes back to the seat to play.
    const TheDeckRec& pile = g.penaltyCard;
    const bool ownerTest = pile.suit != trick.suitLed && pile.seat == g.curSeat;
    returnPenaltyCard(ownerTest, g.tricksPlayed);

    // 2. Each card of the trick goes back; the trick counts as the defenders' own until a
    // card of dummy or declarer is met.
    bool defendersOnly = true;
    const Seat declarer = partnerOf(trick.dummy);
    for (int k = 1; k <= 4; ++k) {
        const TheDeckRec& card = trick.cards[k];
        if (card.rank == 0) continue;
        if (card.seat == trick.dummy || card.seat == declarer) defendersOnly = false;
        takeBackCard(trick, k, defendersOnly);
    }
    // 3. The trick in progress is emptied.
    sortPlayedCardsOfSuit();
    clearCurrentTrick();
    g.trickPosition = 1;
}

}  // namespace

void undoLastTrick() {
    AGlobal& g = sharedGlobal();
    const bool trickInProgress = g.currentTrick[1].rank != 0;
    if (!trickInProgress && (g.tricksPlayed < 1 || g.tricksPlayed > 13)) return;

    // 1. The best-suit marks that the last inference cleared are set again.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.bestSuitMarksBackup[suit]) g.bestSuitMarks[suit] = 1;
    }
    // 2. Dummy and the partner of the seat under the cursor, as they stand before the undo.
    TrickView trick;
    trick.dummy = dummySeat();
    trick.partnerAtStart = partnerSeat();

    if (trickInProgress) {
        undoTrickInProgress(trick);
    } else {
        undoCompletedTrick(trick);
    }

    restoreNorthPlanSnapshot();
    // Back at the opening lead: the leader's dealt hand is loaded for play, as the start of play
    // loads it last, so that the lead rules read the leader's own counts and suits again rather
    // than the hand of the seat that played last before the undo.
    if (g.tricksPlayed == 0 && g.currentTrick[1].rank == kNoCard) {
        loadHandForPlayOfSeat(g.lastTrickWinner.seat);
    }
    g.curSeat = g.lastTrickWinner.seat;
    g.curSuit = g.lastTrickWinner.suit;
}
