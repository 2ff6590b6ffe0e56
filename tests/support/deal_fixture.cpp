#include "tests/support/deal_fixture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/start_of_play.h"
#include "engine/core/valuation.h"

namespace {

constexpr std::array<char, 5> kSeatLetters = {'?', 'N', 'E', 'S', 'W'};
constexpr std::array<const char*, 5> kSeatNames = {"?", "North", "East", "South", "West"};
// The suits as the text lists them: spades, hearts, diamonds, clubs.
constexpr std::array<Suit, 4> kTextSuits = {kSpades, kHearts, kDiamonds, kClubs};
constexpr std::array<char, 5> kSuitLetters = {'?', 'S', 'H', 'C', 'D'};
constexpr std::string_view kRankLetters = "?23456789TJQKA";

Seat seatOfLetter(char letter) {
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        if (kSeatLetters[seat] == letter) return seat;
    }
    return kNoSeat;
}

Seat nextSeat(Seat seat) {
    return seat == kWest ? kNorth : seat + 1;
}

std::string cardName(Suit suit, Rank rank) {
    return std::string{kSuitLetters[suit], kRankLetters[rank]};
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> splitOnSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The ranks of one suit as written; an error message when a letter is no rank.
std::optional<std::string> readSuit(std::string_view text, std::vector<Rank>& ranks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '1' && i + 1 < text.size() && text[i + 1] == '0') {
            ranks.push_back(kTen);
            ++i;
            continue;
        }
        const std::size_t rank = kRankLetters.find(text[i]);
        if (rank == std::string_view::npos || rank == 0) {
            return std::string("'") + text[i] + "' is not a rank (use AKQJT98765432)";
        }
        ranks.push_back(static_cast<Rank>(rank));
    }
    return std::nullopt;
}

void countCards(const DealTable& hands, Seat seat, std::int32_t& count) {
    count = 0;
    for (std::int32_t slot = 1; slot <= 13; ++slot) {
        if (hands[seat][slot].rank != kNoCard) ++count;
    }
}

}  // namespace

std::string parsePbnDeal(std::string_view pbn, DealTable& hands) {
    const std::string quoted = "in deal \"" + std::string(pbn) + "\": ";
    const std::size_t colon = pbn.find(':');
    if (colon != 1 || seatOfLetter(pbn[0]) == kNoSeat) {
        return quoted + "the text must start with the first seat's letter N, E, S or W and ':'";
    }
    const std::vector<std::string_view> words = splitOnSpaces(pbn.substr(2));
    if (words.size() != 4) {
        return quoted + "expected four hands separated by spaces, found " +
               std::to_string(words.size());
    }

    DealTable result{};
    // Which seat holds each card, by suit and rank (0 none).
    Table1<Table1<Seat, 13>, 4> holder{};
    std::vector<Seat> unknownSeats;
    Seat seat = seatOfLetter(pbn[0]);
    for (const std::string_view word : words) {
        const std::string who =
            std::string(kSeatNames[seat]) + "'s hand \"" + std::string(word) + "\": ";
        if (word == "-") {
            unknownSeats.push_back(seat);
            seat = nextSeat(seat);
            continue;
        }
        const std::vector<std::string_view> suits = splitOn(word, '.');
        if (suits.size() != 4) {
            return quoted + who + "expected four suits (spades.hearts.diamonds.clubs), found " +
                   std::to_string(suits.size());
        }
        std::int32_t slot = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Suit suit = kTextSuits[i];
            std::vector<Rank> ranks;
            if (const auto error = readSuit(suits[i], ranks)) return quoted + who + *error;
            for (const Rank rank : ranks) {
                if (holder[suit][rank] != kNoSeat) {
                    return quoted + "the card " + cardName(suit, rank) + " is named twice (" +
                           kSeatNames[holder[suit][rank]] + " and " + kSeatNames[seat] + ")";
                }
                holder[suit][rank] = seat;
                if (++slot <= 13) result[seat][slot] = TheDeckRec{rank, suit, 0, 0};
            }
        }
        if (slot != 13) {
            return quoted + who + "holds " + std::to_string(slot) + " cards, not 13";
        }
        seat = nextSeat(seat);
    }

    // The cards no hand names go to the unknown hands in turn, spades first, highest first.
    if (!unknownSeats.empty()) {
        std::sort(unknownSeats.begin(), unknownSeats.end());
        std::size_t turn = 0;
        PerSeat<std::int32_t> filled{};
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (Rank rank = kAce; rank >= kTwo; --rank) {
                if (holder[suit][rank] != kNoSeat) continue;
                const Seat to = unknownSeats[turn++ % unknownSeats.size()];
                result[to][++filled[to]] = TheDeckRec{rank, suit, 0, 0};
            }
        }
    }
    hands = result;
    return "";
}

bool dealFromPbn(std::string_view pbn, Seat dealer) {
    DealTable hands{};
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
    dealSavedHand();
    dealDeckIntoHands();
    sortAllHands();
    evaluateAllHands();
    return true;
}

bool dealHandTo(Seat seat, std::string_view hand, Seat dealer) {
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
            if (card.suit < kSpades || card.suit > kDiamonds || card.rank < kTwo ||
                card.rank > kAce) {
                return ::testing::AssertionFailure()
                       << kSeatNames[seat] << "'s card " << slot << " is no card (rank "
                       << card.rank << ", suit " << card.suit << ")";
            }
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
            Rank above = kAce + 1;
            for (std::int32_t slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = g.handCards[seat][suit][slot];
                if (card.rank == kNoCard) {
                    ended = true;
                    continue;
                }
                const std::string where = std::string(kSeatNames[seat]) + "'s " +
                                          kSuitLetters[suit] + " slot " + std::to_string(slot);
                if (ended) return ::testing::AssertionFailure() << where << " follows a gap";
                if (card.suit != suit) {
                    return ::testing::AssertionFailure()
                           << where << " holds a card of suit " << card.suit;
                }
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
        const std::int32_t played = g.seatCardsPlayed[kPlayedIndex[seat]];
        if (held + played != 13) {
            return ::testing::AssertionFailure()
                   << kSeatNames[seat] << " holds " << held << " cards and has played " << played
                   << ", which is not 13";
        }
    }
    return ::testing::AssertionSuccess();
}
