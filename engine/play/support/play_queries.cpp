#include "engine/play/support/play_queries.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/north_defence/dummy_rank.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

// Filled slots of a suit's played cards, counted from slot 1 up to the first empty one.
std::int32_t playedRunCount(std::int32_t suit) {
    if (!inSuitRange(suit)) return 0;
    const auto& played = sharedGlobal().suitCardsOut[suit];
    std::int32_t count = 0;
    while (count < 13 && played[count + 1].rank != 0) ++count;
    return count;
}

std::int32_t cardsHeld(Seat seat, Suit suit) {
    const auto& cards = sharedGlobal().handCards[seat][suit];
    std::int32_t count = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (cards[slot].rank != 0) ++count;
    }
    return count;
}

// The cardChoiceSuitFlags byte of a suit (order spades, hearts, diamonds, clubs); any value
// other than 1 to 3 reads the diamonds byte.
bool suitControlFlag(std::int32_t suit) {
    const auto& flags = sharedGlobal().cardChoiceSuitFlags;
    switch (suit) {
        case kSpades:
            return flags[1] != 0;
        case kHearts:
            return flags[2] != 0;
        case kClubs:
            return flags[4] != 0;
        default:
            return flags[3] != 0;
    }
}

bool seatShownOutOfTrumps(Seat seat) {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(seat);
    if (block == 0 || !inSuitRange(g.trumpSuit)) return false;
    return g.trickShownOut[block][g.trumpSuit] != 0;
}

bool suitHoldsRank(const Table1<TheDeckRec, 13>& cards, std::int32_t rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (cards[slot].rank == rank) return true;
    }
    return false;
}

// The seat's top run of touching cards from slot 1: its lowest card and its length.
std::int32_t topRunBottom(const Table1<TheDeckRec, 13>& cards, int& length) {
    length = 0;
    if (cards[1].rank == 0) return 0;
    length = 1;
    while (length < 13 && cards[length + 1].rank != 0 &&
           cards[length + 1].rank == cards[length].rank - 1) {
        ++length;
    }
    return cards[length].rank;
}

// The notation of the equivalence walks, in curSuit.
bool held(std::int32_t x) {
    return cardHeldOrPlayed(false, 1, x);
}
bool heldByPartner(std::int32_t x) {
    return cardHeldOrPlayed(true, 1, x);
}
bool played(std::int32_t x) {
    return cardHeldOrPlayed(false, 2, x);
}

std::int32_t ownTopCard() {
    const AGlobal& g = sharedGlobal();
    return g.handCards[g.curSeat][g.curSuit][1].rank;
}

// Rank x links down to x - 1 when both lie with the side or among the played cards in a way
// that makes them interchangeable.
bool linksDown(std::int32_t x) {
    // 1. The seat holds x, and the seat or its partner holds the card below.
    if (held(x) && (heldByPartner(x - 1) || held(x - 1))) return true;
    // 2. Partner holds x and the seat the card below.
    if (heldByPartner(x) && held(x - 1)) return true;
    // 3. Partner holds x and the card below has gone.
    if (heldByPartner(x) && played(x - 1)) return true;
    // 4. The seat holds x and the card below has gone.
    if (held(x) && played(x - 1)) return true;
    // 5. Both have gone.
    if (played(x) && played(x - 1)) return true;
    // 6. x has gone and the seat holds the card below, under its own top card.
    if (played(x) && held(x - 1) && x < ownTopCard()) return true;
    // 7. Partner holds both.
    return heldByPartner(x) && heldByPartner(x - 1);
}

bool cursorOnSeatAndSuit() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.curSeat) && inSuitRange(g.curSuit);
}

}  // namespace

std::int32_t playedCountInSuit(bool trumps) {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit < 1) return 0;
    if (!trumps) return playedRunCount(g.curSuit);
    return g.trumpContract ? playedRunCount(g.trumpSuit) : 0;
}

std::int32_t playedCountInChosenSuit() {
    return playedRunCount(sharedGlobal().chosenSuit);
}

std::int32_t playedSlotCount(std::int32_t suit) {
    return playedRunCount(suit);
}

std::int32_t sideLengthInCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    if (!cursorOnSeatAndSuit()) return 0;
    return cardsHeld(g.curSeat, g.curSuit) + cardsHeld(partnerOf(g.curSeat), g.curSuit);
}

std::int32_t sideLengthInSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const std::int32_t length = sideLengthInCurrentSuit();
    g.curSuit = saved;
    return length;
}

bool trumpsAllOut(std::int32_t n) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = g.trumpSuit;
    const bool allOut = sideLengthInCurrentSuit() + playedCountInSuit(true) == 13 - n;
    g.curSuit = saved;
    return allOut;
}

bool highCardPlayedInSuit(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (rank < kTen || rank > kAce || !inSuitRange(g.curSuit)) return false;
    // Played cards stand highest first, so a played ace is in slot 1, a king in slots 1-2,
    // down to a ten in slots 1-5.
    for (int slot = 1; slot <= 14 - rank; ++slot) {
        if (g.suitCardsOut[g.curSuit][slot].rank == rank) return true;
    }
    return false;
}

bool sidePlannedTrumpSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    if (isNorthSouth(g.curSeat)) return g.solidSuitRunNsBySuit[g.trumpSuit].flag != 0;
    if (isEastWest(g.curSeat)) return g.solidSuitRunEwBySuit[g.trumpSuit].flag != 0;
    return false;
}

bool declarerControlsCurrentSuit() {
    return suitControlFlag(sharedGlobal().curSuit);
}

bool chosenSuitControlled() {
    return suitControlFlag(sharedGlobal().chosenSuit);
}

bool lhoVoidInTrumps() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) && seatShownOutOfTrumps(lhoOf(seat));
}

bool rhoVoidInTrumps() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) && seatShownOutOfTrumps(rhoOf(seat));
}

bool cardHeldOrPlayed(bool partnerToo, std::int32_t kind, std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (!cursorOnSeatAndSuit()) return false;
    if (kind == 1) {
        const Seat seat = partnerToo ? partnerOf(g.curSeat) : g.curSeat;
        return suitHoldsRank(g.handCards[seat][g.curSuit], rank);
    }
    if (kind == 2) return suitHoldsRank(g.suitCardsOut[g.curSuit], rank);
    return false;
}

bool cardHeldOrPlayedInChosenSuit(bool partnerToo, std::int32_t kind, std::int32_t rank) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = g.chosenSuit;
    const bool answer = cardHeldOrPlayed(partnerToo, kind, rank);
    g.curSuit = saved;
    return answer;
}

std::int32_t ownTopSequenceBottom() {
    const AGlobal& g = sharedGlobal();
    if (!cursorOnSeatAndSuit()) return 0;
    int length = 0;
    return topRunBottom(g.handCards[g.curSeat][g.curSuit], length);
}

std::int32_t ownTopCardAndRunBottom(std::int32_t& bottom) {
    const AGlobal& g = sharedGlobal();
    bottom = 0;
    if (!cursorOnSeatAndSuit()) return 0;
    const auto& cards = g.handCards[g.curSeat][g.curSuit];
    int length = 0;
    const std::int32_t runBottom = topRunBottom(cards, length);
    if (length >= 2) bottom = runBottom;
    return cards[1].rank;
}

std::int32_t topPlayedSequence() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return 0;
    const auto& played = g.suitCardsOut[g.curSuit];
    int length = 0;
    const std::int32_t bottom = topRunBottom(played, length);
    if (length >= 2) return bottom;
    return played[1].rank == kAce ? kAce : 0;
}

std::int32_t cardAboveWinnerPlayed() {
    AGlobal& g = sharedGlobal();
    const std::int32_t w = g.trickWinningCard.suit == g.curSuit ? g.trickWinningCard.rank : 0;
    if (w != 0 && inSuitRange(g.curSuit)) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.suitCardsOut[g.curSuit][slot].rank == w + 1) {
                g.curCardIndex = slot;
                return w + 1;
            }
        }
    }
    g.curCardIndex = 13;
    return 0;
}

bool winnerMasterByPlayedCards() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.trickWinningCard.suit;
    if (!inSuitRange(suit)) return false;
    const std::int32_t w = g.trickWinningCard.rank;
    const auto& played = g.suitCardsOut[suit];

    g.curCardIndex = 13;
    for (int slot = 1; slot <= 13; ++slot) {
        if (played[slot].rank == w + 1) {
            g.curCardIndex = slot;
            break;
        }
    }
    // A winning queen or lower is master once every higher card has gone: the ace in slot 1
    // down to the card just above it.
    if (w > kQueen || w < 0) return false;
    for (int slot = 1; slot <= 13 - w; ++slot) {
        if (played[slot].rank != kAce + 1 - slot) return false;
    }
    return true;
}

std::int32_t chooseSuitForSeat(bool useCurrentSuit) {
    AGlobal& g = sharedGlobal();
    g.savedLeadSeat = g.curSeat;
    const std::int32_t entrySuit = g.curSuit;

    // A defender cashes an ace it holds outside trumps; otherwise the seat keeps to the suit
    // in hand or returns the suit that won the last trick.
    std::int32_t suit = useCurrentSuit ? entrySuit : g.lastTrickWinner.suit;
    if (isDefenderActing() && pickSuitHeadedByAce() &&
        !(g.trumpContract && g.chosenSuit == g.trumpSuit)) {
        suit = g.chosenSuit;
    }
    g.curSuit = suit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return 0;

    const auto& cards = g.handCards[g.curSeat][suit];
    for (int slot = 13; slot >= 1; --slot) {
        if (cards[slot].rank != 0) {
            g.chosenSuit = suit;
            g.chosenCardIndex = slot;
            g.curCardIndex = slot;
            return slot;
        }
    }
    return 0;
}

bool resumeFromLeader(bool keepSuit) {
    AGlobal& g = sharedGlobal();
    g.curSeat = g.savedLeadSeat;
    if (!keepSuit) g.curSuit = g.lastTrickWinner.suit;
    g.curCardIndex = 1;
    if (!cursorOnSeatAndSuit() || g.handCards[g.curSeat][g.curSuit][1].rank == 0) return false;
    g.chosenSuit = g.curSuit;
    g.chosenCardIndex = 1;
    return true;
}

bool isEquivalentDown(std::int32_t a, std::int32_t b, std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    // 1. The walk is in the given suit.
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;

    bool answer = false;
    // 2. The card just above b lies with the side or has gone.
    if (heldByPartner(b + 1) || held(b + 1) || played(b + 1)) {
        // 3. Walk down from below a while the cards link.
        std::int32_t x = a - 1;
        for (;;) {
            if (linksDown(x)) {
                x -= 1;
            } else if (g.trickPosition == 1 && played(x) && heldByPartner(x - 1)) {
                x -= 2;  // on the lead a played card over partner's card is skipped
            } else {
                break;
            }
        }
        // 4. The walk reached b (a declarer may stop one card short of a card the side holds).
        const bool defender = isDefenderActing();
        const bool reachedBottom = x > 0 || (x == 0 && (b <= 0 || played(b) || !defender));
        const bool coversB =
            b >= x || (x == b + 1 && !played(b) && (heldByPartner(b) || held(b)) && !defender);
        answer = reachedBottom && coversB;
    }
    // 5. The suit under the cursor is put back.
    g.curSuit = saved;
    return answer;
}

bool isEquivalentUp(std::int32_t a, std::int32_t b) {
    // 1. The card just above b lies with the side or has gone.
    if (!(heldByPartner(b + 1) || held(b + 1) || played(b + 1))) return false;
    // 2. Walk down from below a while the cards link.
    std::int32_t x = a - 1;
    while (linksDown(x)) x -= 1;
    // 3. The walk reached b, or stopped just above it.
    if (x < 0) return false;
    if (b >= x) return true;
    return b == x - 1 && a != b + 1;
}

bool isEquivalentUpIn(std::int32_t a, std::int32_t b, std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const bool answer = isEquivalentUp(a, b);
    g.curSuit = saved;
    return answer;
}

bool isEquivalentCard(std::int32_t a, std::int32_t b) {
    const auto heldPlayedOrInDummy = [](std::int32_t x) {
        return held(x) || played(x) || dummyHoldsRankInCurrentSuit(x);
    };
    // 1. The card just above b is held, has gone or lies in dummy.
    if (!heldPlayedOrInDummy(b + 1)) return false;
    // 2. Walk down from below a over the cards held, gone or in dummy.
    std::int32_t x = a - 1;
    while (heldPlayedOrInDummy(x)) x -= 1;
    // 3. The walk reached b, or stopped just above it.
    return x >= 0 && (b >= x || (x == b + 1 && a != b + 1));
}
