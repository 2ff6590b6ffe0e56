/*
 * Turns a written deal into the engine's record and checks that record in two ways. The text is
 * parsed into a table of hands, the table is copied into dealtHands, and the engine's own dealing,
 * sorting and evaluating steps run from there. Everything goes through the one shared record, so
 * each new deal replaces the one before. The checks only read the record: one looks at dealtHands
 * alone, the other compares it with handCards, which loadHandsForPlay fills. Both stop at the
 * first mismatch and describe it in the failure message.
 */
#include "tests/support/deal_fixture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/deal.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

namespace {

constexpr std::array<const char*, 5> kSeatNames = {"?", "North", "East", "South", "West"};
// The suits as the text lists them: spades, hearts, diamonds, clubs.
constexpr std::array<Suit, 4> kTextSuits = {kSpades, kHearts, kDiamonds, kClubs};
// Indexed by the engine's suit number, so clubs (3) stand before diamonds (4), unlike in
// kTextSuits.
constexpr std::array<char, 5> kSuitLetters = {'?', 'S', 'H', 'C', 'D'};
// The index is the rank itself: the two is 1, the ten 9, the ace 13.
constexpr std::string_view kRankLetters = "?23456789TJQKA";

std::string cardName(Suit suit, Rank rank) {
    return std::string{kSuitLetters[suit], kRankLetters[rank]};
}

void countCards(const DealTable& hands, Seat seat, std::int32_t& count) {
    count = 0;
    for (std::int32_t slot = 1; slot <= 13; ++slot) {
        if (hands[seat][slot].rank != kNoCard) ++count;
    }
}

}  // namespace

bool dealFromPbn(std::string_view pbn, Seat dealer) {
    DealTable hands{};
    // Parsing goes into a local table, so bad text returns before the shared record is first
    // written.
    const std::string error = parsePbnDeal(pbn, hands);
    if (!error.empty()) {
        ADD_FAILURE() << error;
        return false;
    }
    AGlobal& g = sharedGlobal();
    resetCallEntryState();
    resetForNewDeal();
    resetAuctionState();
    g.dealerSeat = dealer;
    g.reverseHandsOn = 0;
    g.flipPositionsOn = 0;
    g.dealtHands = hands;
    // Needs dealtHands filled and both table options off, because the deck is rebuilt from those
    // hands and the next call deals it back to the seats.
    dealSavedHand();
    dealDeckIntoHands();
    sortAllHands();
    evaluateAllHands();
    return true;
}

bool dealHandTo(Seat seat, std::string_view hand, Seat dealer) {
    // Braces build the two characters, "S:" for South; parentheses would take the letter as a
    // repeat count.
    std::string text{seatLetter(seat), ':'};
    text += hand;
    text += " - - -";
    return dealFromPbn(text, dealer);
}

void loadHandsForPlay() {
    for (Seat seat = kNorth; seat <= kWest; ++seat) loadHandForPlayOfSeat(seat);
}

std::string dealAsPbn() {
    const AGlobal& g = sharedGlobal();
    std::string text = "N:";
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        if (seat != kNorth) text += ' ';
        for (std::size_t i = 0; i < 4; ++i) {
            if (i > 0) text += '.';
            // Searching the slots for each rank from the ace down gives sorted text whatever order
            // the hand is stored in. A void leaves nothing between its dots, a card held twice is
            // written twice, and an empty slot adds nothing.
            for (Rank rank = kAce; rank >= kTwo; --rank) {
                for (std::int32_t slot = 1; slot <= 13; ++slot) {
                    const TheDeckRec& card = g.dealtHands[seat][slot];
                    if (card.suit == kTextSuits[i] && card.rank == rank) text += kRankLetters[rank];
                }
            }
        }
    }
    return text;
}

::testing::AssertionResult dealIsWhole() {
    const AGlobal& g = sharedGlobal();
    Table1<Table1<std::int32_t, 13>, 4> seen{};
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        std::int32_t count = 0;
        countCards(g.dealtHands, seat, count);
        if (count != 13) {
            return ::testing::AssertionFailure() << kSeatNames[seat] << " holds " << count
                                                 << " cards, not 13, in " << dealAsPbn();
        }
        for (std::int32_t slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            // The ranges are checked before suit and rank are used as indexes into seen and into
            // the letter tables.
            if (card.suit < kSpades || card.suit > kDiamonds || card.rank < kTwo ||
                card.rank > kAce) {
                return ::testing::AssertionFailure()
                       << kSeatNames[seat] << "'s card " << slot << " is no card (rank "
                       << card.rank << ", suit " << card.suit << ")";
            }
            // Four hands of thirteen valid cards with no repeat must be the whole pack, so no
            // search for absent cards is needed.
            if (++seen[card.suit][card.rank] > 1) {
                return ::testing::AssertionFailure()
                       << "the card " << cardName(card.suit, card.rank) << " is dealt twice in "
                       << dealAsPbn();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult handsInPlayAgreeWithDeal() {
    const AGlobal& g = sharedGlobal();
    // seatCardsPlayed keeps the order North, South, East, West.
    constexpr PerSeat<std::size_t> kPlayedIndex = {0, 1, 3, 2, 4};
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        std::int32_t held = 0;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            bool ended = false;
            // One above the ace, so that an ace in the first slot passes the strict comparison
            // below.
            Rank above = kAce + 1;
            for (std::int32_t slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = g.handCards[seat][suit][slot];
                if (card.rank == kNoCard) {
                    ended = true;
                    continue;
                }
                const std::string where = std::string(kSeatNames[seat]) + "'s " +
                                          kSuitLetters[suit] + " slot " + std::to_string(slot);
                // An empty slot is allowed only after the suit's last card; a card found after one
                // means a hole in the holding.
                if (ended) return ::testing::AssertionFailure() << where << " follows a gap";
                if (card.suit != suit) {
                    return ::testing::AssertionFailure()
                           << where << " holds a card of suit " << card.suit;
                }
                // Equal ranks fail too, so a card held twice in a suit is caught here.
                if (card.rank >= above) {
                    return ::testing::AssertionFailure() << where << " is out of order";
                }
                bool dealt = false;
                for (std::int32_t d = 1; d <= 13; ++d) {
                    const TheDeckRec& own = g.dealtHands[seat][d];
                    dealt = dealt || (own.rank == card.rank && own.suit == card.suit);
                }
                if (!dealt) {
                    return ::testing::AssertionFailure()
                           << where << " holds " << cardName(suit, card.rank)
                           << ", which was not dealt to that seat";
                }
                above = card.rank;
                ++held;
            }
        }
        // East (seat 2) reads entry 3 and South (seat 3) entry 2. After three tricks each seat
        // must hold ten cards; the played cards are counted here, not compared with the deal.
        const std::int32_t played = g.seatCardsPlayed[kPlayedIndex[seat]];
        if (held + played != 13) {
            return ::testing::AssertionFailure()
                   << kSeatNames[seat] << " holds " << held << " cards and has played " << played
                   << ", which is not 13";
        }
    }
    return ::testing::AssertionSuccess();
}
