/*
 * Answers yes-or-no and counting questions about a suit by comparing the holdings of the seat, its
 * partner and dummy with the cards already played and the current trick. Holdings are read by
 * slot, slot 1 being the highest card and kNoCard marking an empty slot. Many tests take no suit
 * and read curSuit from the shared record, so the caller must set it first. Several also write
 * their finding to that record (chosenSuit, chosenCardIndex, the defence plan, the cursor), so
 * asking them can change what later rules see.
 */
#include "engine/play/east_west/partner_trick_questions.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"

namespace {

bool allPlayed(std::initializer_list<Rank> ranks) {
    for (Rank r : ranks) {
        if (!highCardPlayedInSuit(r)) return false;
    }
    return true;
}

}  // namespace

// With trumps still unaccounted for in a trump contract, a signal from partner in the suit turns
// cases 1 to 6 into false. In case 3 a king in the seat's second slot means the ace lies above it,
// so both cards over partner's queen are with the seat.
bool partnerTopIsWinner() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    const bool safe = !g.trumpContract || trumpsAccountedFor();
    const bool safeOrNoSignal = safe || !partnerSignalInSuit();
    const Rank p = partnerRank(1);
    // The ace, or a lower card with every card above it gone: a winner when the trumps are no
    // threat or no signal shows partner can be ruffed.
    // 1. The ace.
    if (p == kAce) return safeOrNoSignal;
    // 2. The king with the ace gone.
    if (p == kKing && allPlayed({kAce})) return safeOrNoSignal;
    // 3. The queen under the seat's king, or with the ace and king gone.
    if (p == kQueen && (seatRank(2) == kKing || allPlayed({kAce, kKing}))) return safeOrNoSignal;
    // 4. The jack with the three above gone.
    if (p == kJack && allPlayed({kAce, kKing, kQueen})) return safeOrNoSignal;
    // 5. The ten with the four above gone.
    if (p == kTen && allPlayed({kAce, kKing, kQueen, kJack})) return safeOrNoSignal;
    // 6. The nine with the five above gone.
    if (p == kNine && allPlayed({kAce, kKing, kQueen, kJack, kTen})) return safeOrNoSignal;
    // 7. Trumps gone: a suit that only partner still holds.
    if (!trumpsAccountedFor()) return false;
    // A sum of 13 places every card of the suit, for example 4 held, 0 in dummy and 9 played.
    // Partner must still have one and the seat none.
    return heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 13 &&
           p != kNoCard && seatRank(1) == kNoCard;
}

bool holdsOneSideSuitWithTrumps(bool usePartner) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps) || seatRankIn(trumps, 1) == kNoCard) return false;
    int held = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps) continue;
        const Rank top = usePartner ? partnerRankIn(suit, 1) : seatRankIn(suit, 1);
        if (top == kNoCard) continue;
        ++held;
        // Written before the count is known, so chosenSuit can change on a false answer too. With
        // hearts as trumps and both spades and clubs held, it ends as clubs while the count of 2
        // gives false.
        g.chosenSuit = suit;
    }
    return held == 1;
}

std::int32_t ourAceCount() {
    int aces = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Slot 1 is enough, since an ace heads any holding that contains it.
        if (workHandRank(suit, 1) == kAce) ++aces;
        if (partnerRankIn(suit, 1) == kAce) ++aces;
    }
    return aces;
}

bool threeHigherCardsOut() {
    const AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    if (!inSuitRange(led) || g.currentTrick[1].rank == kNoCard) return false;
    int out = 0;
    // After a seven is led there are seven higher ranks, so four must be placed for the answer to
    // be true. A queen or higher can never leave three out.
    for (Rank rank = g.currentTrick[1].rank + 1; rank <= kAce; ++rank) {
        bool placed = false;
        for (int slot = 1; slot <= 13 && !placed; ++slot) {
            placed = seatRankIn(led, slot) == rank || partnerRankIn(led, slot) == rank ||
                     playedRank(led, slot) == rank;
        }
        if (!placed) ++out;
    }
    return out == 3;
}

bool findCheapWinnerBelowTop() {
    AGlobal& g = sharedGlobal();
    const Rank toBeat = g.trickWinningCard.rank;
    // Scanning from the lowest card up makes the first hit the cheapest one. From K-J-9-4 against
    // a ten, the four and nine fail and the jack answers slot 2. Only ranks are compared, and
    // chosenCardIndex keeps its old value when nothing beats the winner.
    for (int slot = seatLength(); slot >= 2; --slot) {
        if (seatRank(slot) > toBeat) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool planSuitWithShortHonour() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const int held = seatLengthIn(suit);
        if (held < 2 || held > 3 || seatRankIn(suit, 1) < kKing) continue;
        if (holdingLength(dummy, suit) > 2 || heldRank(dummy, suit, 1) > kJack) continue;
        // The plan fields are written only on a match, so a false answer leaves any earlier plan
        // standing.
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        return true;
    }
    return false;
}

namespace {

// The length of the unbroken run at the head of the played cards of a suit.
int playedHeadRun(Suit suit) {
    // Played Q-J-9 gives 2 and a lone card gives 1; the run need not start at the ace. Zero means
    // nothing of the suit is played, and callers must not use it as a slot.
    if (playedRank(suit, 1) == kNoCard) return 0;
    int k = 1;
    while (k < 13 && playedRank(suit, k + 1) != kNoCard &&
           playedRank(suit, k + 1) == playedRank(suit, k) - 1) {
        ++k;
    }
    return k;
}

// High cards (rank at least `floor`) among the first n cards of the seat, partner and played.
int highCardsSeen(int n, Rank floor) {
    int high = 0;
    for (int slot = 1; slot <= n; ++slot) {
        if (seatRank(slot) >= floor) ++high;
        if (partnerRank(slot) >= floor) ++high;
        if (playedAt(slot) >= floor) ++high;
    }
    return high;
}

Rank dummyRank(int slot) {
    return heldRank(dummySeat(), sharedGlobal().curSuit, slot);
}

}  // namespace

bool winnerTopsPlayedRun() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (w.rank == kAce) return true;
    // Ace and king played would otherwise count below as a run of two ending in the winner.
    if (playedRank(w.suit, 1) == kAce && w.rank == kKing) return false;
    const int run = playedHeadRun(w.suit);
    // The winner must be the bottom card of the run: with Q-J-10 played, the ten qualifies but the
    // jack does not.
    return run >= 2 && playedRank(w.suit, run) == w.rank;
}

Rank partnerSequenceBottom() {
    const int length = partnerLength();
    if (length == 0) return kNoCard;
    if (length == 1) return partnerRank(1);
    // A-K-Q-9 goes on to answer the queen, while K-J stops here with kNoCard.
    if (partnerRank(2) != partnerRank(1) - 1) return kNoCard;
    int slot = 2;
    while (slot < 13 && partnerRank(slot + 1) != kNoCard &&
           partnerRank(slot + 1) == partnerRank(slot) - 1) {
        ++slot;
    }
    return partnerRank(slot);
}

bool secondCardAboveDummysSecond() {
    return seatRank(2) > dummyRank(2);
}

bool kingSecondWithDummyHonourBelow() {
    // A king in slot 2 puts the ace above it, so the holdings accepted are A-K-10 and A-K-J.
    if (seatRank(2) != kKing) return false;
    return (seatRank(3) == kTen && dummyRank(2) == kJack) ||
           (seatRank(3) == kJack && dummyRank(1) == kQueen);
}

// The seat must hold all but one of the cards above the winner: one over a queen, two over a jack,
// three over a ten. As the winner is also the highest card played, the missing one has not been
// played.
bool holdsCoverOverFreshHonour() {
    const Rank w = sharedGlobal().trickWinningCard.rank;
    if (w == kNoCard || playedAt(1) != w) return false;
    if (w == kQueen) return seatRank(1) >= kKing && seatRank(2) <= kQueen;
    if (w == kJack) return seatRank(2) >= kQueen && seatRank(3) <= kJack;
    if (w == kTen) return seatRank(3) >= kJack && seatRank(4) <= kTen;
    return false;
}

bool aceKingOverDummyQueen() {
    return seatRank(1) == kAce && seatRank(2) == kKing && dummyRank(1) == kQueen;
}

bool dummyHasBareKing() {
    AGlobal& g = sharedGlobal();
    // Saved before the test, so savedLeadSeat changes whatever the answer.
    g.savedLeadSeat = g.curSeat;
    return dummyRank(1) == kKing && dummyRank(2) == kNoCard;
}

bool kingWithAceQueenOutAndBacking() {
    return seatRank(1) == kKing && !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen) &&
           seatRank(2) >= kNine && partnerRank(1) >= kNine;
}

bool partnerCanRuffCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.curSuit)) return false;
    return partnerLength() == 0 && partnerLengthIn(g.trumpSuit) > 0 &&
           trumpCountDummyOrOwn() >= heldCountOfCurrentSuit();
}

bool partnerLastSideSuitIsCurrent() {
    const AGlobal& g = sharedGlobal();
    // The argument is the number of tricks still to play, 9 after four are completed. The
    // chosenSuit comparison is reached only once onlyOneSideSuitLeft(true) has answered true.
    return g.playRuleFlagF && wouldMakeContractWith(13 - completedTrickCount()) &&
           onlyOneSideSuitLeft(true) && g.chosenSuit == g.curSuit;
}

bool fiveHighCardsAccounted() {
    // A suit has just five ranks from the ten up, so a count of five leaves none of them unseen.
    return highCardsSeen(5, kTen) == 5;
}

bool trumpHonourWithExactLength() {
    const Suit trumps = sharedGlobal().trumpSuit;
    const int length = seatLengthIn(trumps);
    const Rank top = seatRankIn(trumps, 1);
    return (length == 4 && top == kQueen) || (length == 3 && top == kKing) ||
           (length == 2 && top == kAce);
}

bool allFourHonoursSeenBeatable() {
    // A winning ace always gives false, since no top card outranks it.
    const TheDeckRec& w = sharedGlobal().trickWinningCard;
    return highCardsSeen(4, kJack) == 4 && w.seat != partnerSeat() && w.rank >= kJack &&
           seatRank(1) > w.rank;
}

bool secondCardNextBelowPlayedRun() {
    AGlobal& g = sharedGlobal();
    // Must come before the reads below, which work on curSuit; it stays on the winning suit even
    // when the answer is false.
    g.curSuit = g.trickWinningCard.suit;
    const int run = playedHeadRun(g.curSuit);
    // The zero-run check comes first so that playedAt is never asked for slot 0. With A-K-Q
    // played, a jack in the second slot qualifies.
    if (run == 0 || seatRank(2) == kNoCard || seatRank(2) != playedAt(run) - 1) return false;
    g.defencePlanSuit = g.curSuit;
    g.defencePlanSeat = g.curSeat;
    return true;
}

bool seatTopNextBelowPlayedRun() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    g.curSuit = led;
    const Rank top = seatRank(1);
    // 1. The cursor on the played card next above the seat's top card (13 when none).
    int at = 13;
    for (int slot = 1; slot <= 13; ++slot) {
        if (playedAt(slot) == top + 1) {
            at = slot;
            break;
        }
    }
    // The cursor and curSuit are both moved on every path, including the false ones, so a caller
    // needing the old values must save them.
    g.curCardIndex = at;
    if (!inSuitRange(led)) return false;
    // 2. Following: the king with the ace gone.
    if (top != kNoCard) return top == kKing && highCardPlayedInSuit(kAce);
    // 3. Void: the winning card belongs to an unbroken run of two or more played cards from the ace.
    const Rank w = g.trickWinningCard.rank;
    const int run = playedHeadRun(led);
    // With A-K-Q-9 played the run is 3, so a winning king qualifies and a winning nine does not.
    if (playedAt(1) != kAce || run < 2) return false;
    for (int k = 1; k <= run; ++k) {
        if (playedAt(k) == w) return true;
    }
    return false;
}
