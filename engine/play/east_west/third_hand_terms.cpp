/*
 * Answers small questions about the suit led and the card winning the trick, and picks a suit or a
 * card slot for the calling rule to use. Data passes through the shared AGlobal record:
 * trickWinningCard, curSuit and curSeat are read, and results are left in chosenSuit,
 * chosenCardIndex, curCardIndex or playMemoI. Slot 1 is the highest card of a holding, so a scan
 * from slot 13 upwards meets the lowest card first. Some functions leave curSuit or curSeat moved
 * while others restore the suit with a guard, so the order of calls matters to a rule that
 * combines them.
 */
#include "engine/play/east_west/third_hand_terms.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

bool opponentRuffingTrick() {
    const AGlobal& g = sharedGlobal();
    // The winning card has a meaning only once a card has been led, so an empty trick answers
    // false before it is examined.
    if (!g.trumpContract || g.currentTrick[1].rank == kNoCard) return false;
    const TheDeckRec& w = g.trickWinningCard;
    return g.currentTrick[1].suit != g.trumpSuit && w.suit == g.trumpSuit &&
           w.seat != partnerSeat();
}

bool tenaceOverTrickWinner() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    // The queries below that take no suit work on curSuit, so it must be set before the first of
    // them. playMemoI is written only along with a true answer.
    g.curSuit = led;
    if (!inSuitRange(led)) return false;
    const Rank top = seatRank(1);
    const Rank w = g.trickWinningCard.rank;
    // 1. The seat's king or ace.
    if (top >= kKing) {
        // 1.1 Two above the winner with the card between still out.
        const bool overWinner = top == w + 2 && !isRankAccountedFor(top - 1);
        // 1.2 Beside partner's king or ace with the jack, the queen out, the suit short between us.
        const bool besidePartner = partnerRank(1) >= kKing && seatRank(2) == kJack &&
                                   !isRankAccountedFor(kQueen) && lengthWithDummy() <= 8;
        g.curSuit = led;
        if (overWinner || besidePartner) {
            g.playMemoI = 0;
            return true;
        }
    }
    // 2. King-jack after the ace has gone, the queen out: the suit is noted.
    const bool runOut = g.trumpContract && playedCountOf(led) >= 8;
    // The test on w excludes an ace that is winning this very trick, which the king could not
    // beat. Eight or more played cards in a trump contract rule out this step but not step 1.
    if (!runOut && highestPlayed(led) == kAce && w != kAce && top == kKing &&
        seatRank(2) == kJack && !isRankAccountedFor(kQueen) && lengthWithDummy() <= 8) {
        g.curSuit = led;
        g.playMemoI = led;
        return true;
    }
    g.curSuit = led;
    return false;
}

std::int32_t pickSuitWithWinningHonours(bool) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == led || isTrumpSuit(suit) || partnerLengthIn(suit) == 0) continue;
        const Rank top = seatRankIn(suit, 1);
        const bool wins = top == kAce || (top == kKing && isRankAccountedForIn(suit, kAce)) ||
                          (top == kKing && seatRankIn(suit, 2) == kQueen &&
                           seatRankIn(suit, 3) == kJack);
        // The first suit in numeric order that qualifies is taken without comparing it with later
        // ones; chosenSuit keeps its old value when none does.
        if (!wins) continue;
        g.chosenSuit = suit;
        return suit;
    }
    return 0;
}

void playSecondCard(Flag& decided) {
    // Nothing here checks that the seat has a second card, so the caller must know it. The index
    // is set before the winner is brought up to date for that card.
    sharedGlobal().curCardIndex = 2;
    updateTrickWinner();
    decided = 1;
}

bool playSecondOrThirdTrump() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t) || w.rank >= kJack || w.seat == partnerSeat() || seatLengthIn(t) < 2) {
        return false;
    }
    g.curSuit = t;
    // With K-J-9 of trumps against a winning eight, the nine is enough and slot 3 is taken;
    // against a winning ten it is not, so slot 2, the jack, is. The second trump is not itself
    // compared with the winner.
    g.curCardIndex = w.rank < seatRankIn(t, 3) ? 3 : 2;
    updateTrickWinner();
    return true;
}

bool findCardAboveWinner(bool aboveDummySecond) {
    AGlobal& g = sharedGlobal();
    // The search is made for the acting seat; without one there is no card to find.
    const Seat acting = seatNumber(g.actingLetter);
    if (!inSeatRange(acting)) return false;
    // curSeat is not put back afterwards, even when no card is found.
    g.curSeat = acting;
    Rank floor = g.trickWinningCard.rank;
    // With nothing on the trick there is no card to beat.
    if (floor == kNoCard) {
        g.curCardIndex = 1;
        return false;
    }
    if (aboveDummySecond) floor = std::max(floor, heldRank(dummySeat(), g.curSuit, 2));
    // With K-J-4 against a winning nine, slot 3 fails and slot 2, the jack, is returned. If
    // dummy's second card is the queen and aboveDummySecond is set, the floor rises to the queen
    // and the king in slot 1 is the answer.
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > floor) {
            g.chosenCardIndex = slot;
            g.curCardIndex = slot;
            return true;
        }
    }
    g.curCardIndex = 1;
    return false;
}

bool pickLowestTrumpBeatingWinner() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    // The scan starts at the trump length, so empty slots are not compared and a void seat gets
    // false. curSuit is not changed, so the caller must make trumps the current suit before using
    // the index.
    for (int slot = seatLengthIn(t); slot >= 1; --slot) {
        if (seatRankIn(t, slot) > g.trickWinningCard.rank) {
            g.curCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool opponentsCannotBeatWinningCard() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Rank w = g.trickWinningCard.rank;
    return heldRank(lhoOf(g.curSeat), g.curSuit, 1) < w &&
           heldRank(rhoOf(g.curSeat), g.curSuit, 1) < w;
}

bool partnerHoldsMasterInChosen() {
    return partnerHoldsMasterOf(sharedGlobal().chosenSuit);
}

bool ledSuitNearlyCounted() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    g.curSuit = led;
    if (g.trumpContract && led != g.trumpSuit && !trumpsAccountedFor() && !lhoMarkInWinnerSuit()) {
        g.curSuit = led;
        return false;
    }
    g.curSuit = led;
    // Seven cards between the two hands and five played make 12, which leaves a single card of the
    // suit unplaced.
    return sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12;
}

bool slamTrumpQueenOutDoubletons() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t) || suitLed() != t || g.callLevel != '6' ||
        isRankAccountedForIn(t, kQueen) || !findSuitPartnerShortOrLow()) {
        return false;
    }
    // The finder reports through chosenSuit, which the guard does not restore, so its suit stays
    // there even when the answer below is false.
    const Suit other = g.chosenSuit;
    return inSuitRange(other) && other != t && seatLengthIn(other) == 2 &&
           partnerLengthIn(other) == 2;
}

bool seatTopIsMasterIn(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    const Rank top = seatRankIn(suit, 1);
    if (top == kNoCard) return false;
    if (top == kAce) return true;
    if (highestPlayed(suit) != kAce) return false;
    if (top == kKing) return true;
    // The walk follows consecutive played ranks down from the ace. With A, K, Q and 9 played it
    // stops at slot 3, the queen, so the jack is the master.
    int slot = 1;
    while (slot < 13 && playedRank(suit, slot + 1) == playedRank(suit, slot) - 1) ++slot;
    return top == playedRank(suit, slot) - 1;
}

bool aceJackOppositeQueenIsSafe() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    if (seatRank(1) != kAce || seatRank(2) != kJack || partnerRank(1) != kQueen) return false;
    if (!findSuitToCashOrEstablish(false)) return false;
    // The finder may have moved curSuit, so the original suit is put back before the contract is
    // tested.
    g.curSuit = restore.saved();
    return !opponentsWouldSetWith(1, false);
}

bool findCheapestWinnerBelowTop() {
    AGlobal& g = sharedGlobal();
    // Stopping at slot 2 keeps the top card out of the choice. Against a winning ten, A-Q-J gives
    // slot 3, the jack, while A-9 gives false. curCardIndex is left alone, unlike in
    // findCardAboveWinner.
    for (int slot = 13; slot >= 2; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > g.trickWinningCard.rank) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}
