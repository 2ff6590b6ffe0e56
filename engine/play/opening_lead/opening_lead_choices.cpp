#include "engine/play/opening_lead/opening_lead_choices.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"

namespace {

// A choice of the short-suit lead: the suit, tried when it is not longer than any of the
// others listed and not void.
struct ShortSuitChoice {
    Suit suit;
    std::array<Suit, 3> notLongerThan;  // 0 pads the list
};

// By partner's suit (spades, hearts, clubs, diamonds): the choices, first that holds.
constexpr std::array<std::array<ShortSuitChoice, 3>, 5> kShortSuitChoices = {{
    {},
    {{{kHearts, {kClubs, kDiamonds, 0}},
      {kClubs, {kDiamonds, kHearts, 0}},
      {kDiamonds, {kHearts, kClubs, 0}}}},
    {{{kSpades, {kClubs, kDiamonds, 0}},
      {kClubs, {kDiamonds, kSpades, 0}},
      {kDiamonds, {kSpades, kClubs, 0}}}},
    {{{kHearts, {kClubs, kDiamonds, 0}},
      {kSpades, {kClubs, kDiamonds, 0}},
      {kDiamonds, {kSpades, kHearts, kClubs}}}},
    {{{kHearts, {kSpades, kClubs, 0}},
      {kSpades, {kClubs, kHearts, 0}},
      {kClubs, {kSpades, kHearts, kDiamonds}}}},
}};

const Table1<TheDeckRec, 13>& leaderSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.handCards[g.curSeat][suit];
}

int cardsHeld(const Table1<TheDeckRec, 13>& cards) {
    int count = 0;
    while (count < 13 && cards[count + 1].rank != 0) ++count;
    return count;
}

bool namedInAuction(Suit suit) {
    const auto& suits = sharedGlobal().auctionSuits;
    for (int k = 1; k <= 4; ++k) {
        if (suits[k] == suit) return true;
    }
    return false;
}

}  // namespace

// 1. The top of a sequence, or a trump.
void chooseSequenceOrTrumpLead(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;

    // 1.1 The top of a four-card or longer side suit headed by touching honours.
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (suit == g.trumpSuit) continue;
        const auto& cards = leaderSuit(suit);
        if (cardsHeld(cards) >= 4 && cards[1].rank >= kJack && cards[2].rank == cards[1].rank - 1) {
            g.curSuit = suit;
            g.curCardIndex = 1;
            decided = 1;
        }
    }
    // 1.2 A trump when the opponents' saved call E named the trump suit.
    if (!decided && g.trumpContract && inSuitRange(g.trumpSuit) &&
        theirSavedCallE(kCallStrain) == g.callStrain) {
        const auto& trumps = leaderSuit(g.trumpSuit);
        if (trumps[1].rank != 0) {
            g.curSuit = g.trumpSuit;
            const bool touchingHonours =
                trumps[1].rank >= kJack && trumps[2].rank == trumps[1].rank - 1;
            g.curCardIndex = touchingHonours ? 1 : heldCountOfCurrentSuit();
            decided = 1;
        }
    }
    // 1.3 The card chosen is the one to play.
    if (decided) recordCardToPlay();
}

// 2. The lowest card of the shortest suit beside partner's, by the table of partner's suit.
bool chooseShortSuitLead() {
    AGlobal& g = sharedGlobal();
    const std::int32_t partnersSuit = ourLastBidStrainIfNotMine();
    if (!inSuitRange(partnersSuit)) return false;
    for (const ShortSuitChoice& choice :
         kShortSuitChoices[static_cast<std::size_t>(partnersSuit)]) {
        const std::int32_t length = g.workSuitLengths[choice.suit];
        bool shortest = g.workHand[choice.suit][1].rank != 0;
        for (Suit other : choice.notLongerThan) {
            if (other != 0 && length > g.workSuitLengths[other]) shortest = false;
        }
        if (shortest) {
            g.curSuit = choice.suit;
            g.chosenCardIndex = heldCountOfCurrentSuit();
            return true;
        }
    }
    return false;
}

// 3. The ace of the first suit headed by it.
void leadFromAceHeadedSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.workHand[suit][1].rank == kAce) {
            g.curSuit = suit;
            g.curCardIndex = 1;
            recordCardToPlay();
            decided = 1;
            return;
        }
    }
}

void leadTopOfThreeInUnbidSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const auto& cards = g.handCards[g.curSeat][suit];
        const bool threeCards = cards[3].rank != 0 && cards[4].rank == 0;
        if (namedInAuction(suit) || !threeCards || cards[2].rank < kJack) continue;
        g.curSuit = suit;
        g.curCardIndex = 1;
        g.trickPosition = 1;
        recordCardToPlay();
        return;
    }
}
