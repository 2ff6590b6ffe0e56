#include "engine/play/support/combined_lengths.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"

namespace {

// The seat's length in the suit as dealt.
std::int32_t dealtLengthOf(Seat seat, Suit suit) {
    const AGlobal& g = sharedGlobal();
    std::int32_t length = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (g.dealtHands[seat][slot].suit == suit && g.dealtHands[seat][slot].rank != kNoCard) {
            ++length;
        }
    }
    return length;
}

// The entry read for a suit value: spades, hearts and clubs their own, anything else diamonds.
Suit lengthEntry(Suit suit) {
    return suit >= kSpades && suit <= kClubs ? suit : kDiamonds;
}

// The acting hand's count of curSuit, or dummy's when dummy is the acting seat.
std::int32_t actingCountOfCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter ? dummyHeldCount(true) : heldCountOfCurrentSuit();
}

// partner's slot of curSuit holds a card.
bool partnerHoldsSlot(int slot) {
    const AGlobal& g = sharedGlobal();
    return heldRank(partnerOf(g.curSeat), g.curSuit, slot) != kNoCard;
}

// The suit does not stop curSeat's partner from running it (curSuit is the suit).
bool suitLeavesPartnerFree() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    const Suit suit = g.curSuit;
    const Rank s1 = heldRank(seat, suit, 1);
    // A void of the seat's, in notrump or while the seat holds no trump to ruff with. A seat
    // without trumps still blocks with a card of the suit, and in notrump it holds no trump.
    if (s1 == kNoCard && (!g.trumpContract || heldRank(seat, g.trumpSuit, 1) == kNoCard)) {
        return true;
    }
    // The side holds the top cards and the seat's top card is small.
    if (ourSideHoldsTopCards(false) && s1 < kTen) return true;
    // Partner is void.
    if (heldRank(partner, suit, 1) == kNoCard) return true;
    // Singletons each, the seat's below partner's.
    return heldRank(seat, suit, 2) == kNoCard && heldRank(partner, suit, 2) == kNoCard &&
           s1 < heldRank(partner, suit, 1);
}

}  // namespace

void computeCombinedSuitLengths() {
    AGlobal& g = sharedGlobal();
    // With dummy's own hand under evaluation, its partner's hand is declarer's: dummy's dealt
    // lengths would otherwise be counted twice.
    const Seat dummy = seatNumber(g.dummyLetter);
    const bool dummyEvaluated = inSeatRange(dummy) && g.workHandSeat == dummy;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const std::int32_t other = dummyEvaluated ? dealtLengthOf(partnerOf(dummy), suit)
                                                  : g.dummyOriginalLengths[suit];
        g.ourSuitLengths[suit] = g.workSuitLengths[suit] + other;
    }
}

std::int32_t lengthWithDummy() {
    const AGlobal& g = sharedGlobal();
    return g.ourSuitLengths[lengthEntry(g.curSuit)];
}

std::int32_t lengthWithDummyOf(std::int32_t suit) {
    return inSuitRange(suit) ? sharedGlobal().ourSuitLengths[suit] : 0;
}

std::int32_t lengthWithDummyOfChosen() {
    // Read as the current suit's combined length is read: a value other than spades, hearts or
    // clubs, no suit chosen included, takes the last entry, the diamonds' (the table is never
    // indexed outside its four suits). The rules that ask it have chosen a suit first.
    const AGlobal& g = sharedGlobal();
    return g.ourSuitLengths[lengthEntry(g.chosenSuit)];
}

std::int32_t dummyOriginalTrumpLength() {
    const AGlobal& g = sharedGlobal();
    return g.dummyOriginalLengths[lengthEntry(g.trumpSuit)];
}

bool holdsOnlySuitAndTrumps(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    return g.tricksPlayed + trumpHeldCount() + g.actingHeldCounts[suit] == 13;
}

bool trumpsStillHidden() {
    const AGlobal& g = sharedGlobal();
    return g.ewTrumpsPlayed + g.nsTrumpsPlayed + dummyTrumpCount() + trumpHeldCount() != 13;
}

bool actingHandHoldsRestOfSuit() {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit == g.currentTrick[1].suit) return false;
    if (g.trumpContract && !trumpsAccountedFor()) return false;
    return heldCountOfCurrentSuit() + playedCountInSuit(false) == 13;
}

bool anySeatPlayedEightCards() {
    const AGlobal& g = sharedGlobal();
    for (int seat = 1; seat <= 4; ++seat) {
        if (g.seatCardsPlayed[seat] > 7) return true;
    }
    return false;
}

std::int32_t strictlyLongestSuitOfCurrentHand() {
    const AGlobal& g = sharedGlobal();
    const bool dummy = g.curSeat == dummySeat() && seatNumber(g.dummyLetter) != kNoSeat;
    const PerSuit<std::int32_t>& counts = dummy ? g.dummyHeldCounts : g.actingHeldCounts;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool longer = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && counts[other] >= counts[suit]) longer = false;
        }
        if (longer) return suit;
    }
    return kNoSuit;
}

std::int32_t shortestSuitNotTrump() {
    const AGlobal& g = sharedGlobal();
    // A void is never the shortest suit.
    auto count = [&](Suit suit) {
        return g.dummyHeldCounts[suit] == 0 ? 14 : g.dummyHeldCounts[suit];
    };
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        bool shorter = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other == suit || (g.trumpContract && other == g.trumpSuit)) continue;
            if (count(other) <= count(suit)) shorter = false;
        }
        if (shorter) return suit;
    }
    return kNoSuit;
}

bool dummyHoldsSuitCount(std::int32_t n) {
    AGlobal& g = sharedGlobal();
    std::int32_t suits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] > 0) {
            g.chosenSuit = suit;
            ++suits;
        }
    }
    return suits == n;
}

bool firstSuitDummyVoidSeatHolds() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0 && heldRank(g.curSeat, suit, 1) != kNoCard) {
            g.curSuit = suit;
            return true;
        }
    }
    return false;
}

bool dummySingletonInChosen() {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(g.chosenSuit) && g.dummyHeldCounts[g.chosenSuit] == 1;
}

bool noSuitBlocksPartner() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit saved = g.curSuit;
    bool free = true;
    for (Suit suit = kSpades; suit <= kDiamonds && free; ++suit) {
        g.curSuit = suit;
        free = suitLeavesPartnerFree();
    }
    g.curSuit = saved;
    return free;
}

bool nextCardIsSafe() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const std::int32_t count = actingCountOfCurrentSuit();
    if (count <= 0) return false;
    return partnerHoldsSlot(count + 1) || heldRank(g.curSeat, g.curSuit, 1) == kNoCard;
}

bool nextCardIsSafeInSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool safe = nextCardIsSafe();
    g.curSuit = saved;
    return safe;
}

bool cardAfterCountIsLast() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const std::int32_t n = actingCountOfCurrentSuit();
    return n > 0 && n <= 13 && partnerHoldsSlot(n) && (n == 13 || !partnerHoldsSlot(n + 1));
}
