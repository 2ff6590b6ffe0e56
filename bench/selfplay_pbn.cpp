/*
 * Converts deals in both directions between the engine's record and PBN text. For writing,
 * readDealtHands and readTricks copy the shared record into a PbnGame, and pbnGameText formats
 * that struct as tags, comments, auction and play section. The contract has to be in the struct
 * before readTricks runs, because the tricks are read only for a deal that has one. For reading,
 * parsePbnDeal breaks the text into hands, suits and ranks, marks each named card's holder, deals
 * the unnamed cards to unknown hands, and returns an error message at the first fault.
 */
#include "bench/selfplay_pbn.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/selfplay.h"
#include "bench/selfplay_cards.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace selfplay {

namespace {

// Holds the ranks without a filler in front, so rank r is found at r - 1: the ten, rank 9, is
// kRanks[8]. kRankLetters below has a '?' at 0 and is indexed by the rank itself.
constexpr char kRanks[] = "23456789TJQKA";

// The seats in the column order of the play section: West, North, East, South.
constexpr int kPlayColumns[] = {kWest, kNorth, kEast, kSouth};

// The deal text's letters: seats, suits, ranks; the suits as the text lists them (spades,
// hearts, diamonds, clubs).
constexpr std::array<char, 5> kSeatLetters = {'?', 'N', 'E', 'S', 'W'};
constexpr std::array<const char*, 5> kSeatNames = {"?", "North", "East", "South", "West"};
// The text order differs from the suit numbers: diamonds come before clubs here, while
// kSuitLetters, indexed by suit number, has clubs at 3 and diamonds at 4.
constexpr std::array<Suit, 4> kTextSuits = {kSpades, kHearts, kDiamonds, kClubs};
constexpr std::array<char, 5> kSuitLetters = {'?', 'S', 'H', 'C', 'D'};
constexpr std::string_view kRankLetters = "?23456789TJQKA";

std::string cardName(Suit suit, Rank rank) {
    return std::string{kSuitLetters[suit], kRankLetters[rank]};
}

// Only the capital letters match. kNoSeat doubles as the error value that parsePbnDeal tests for.
Seat seatOfLetter(char letter) {
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        if (kSeatLetters[seat] == letter) return seat;
    }
    return kNoSeat;
}

Seat nextSeat(Seat seat) {
    return seat == kWest ? kNorth : seat + 1;
}

// Empty pieces are kept, which is how a void survives: "AK..Q3.5" gives four pieces with the
// second empty. Even an empty text yields one piece.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // At the last piece end is npos, and substr cuts the oversized length down to what is left
        // of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Unlike splitOn, a run of blanks counts as one separator and no empty word is returned, so extra
// spaces between hands do not change the count of four.
std::vector<std::string_view> splitOnSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // After trailing blanks i is already at the end and equals start, so no empty word is
        // added.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The ranks of one suit as written; an error message when a letter is no rank.
std::optional<std::string> readSuit(std::string_view text, std::vector<Rank>& ranks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Must come before the letter lookup, which has no '1' and would reject "10". A '1'
        // without a '0' after it falls through to that lookup and is reported as a bad rank.
        if (text[i] == '1' && i + 1 < text.size() && text[i + 1] == '0') {
            ranks.push_back(kTen);
            ++i;
            continue;
        }
        const std::size_t rank = kRankLetters.find(text[i]);
        // Position 0 is the '?' filler, so a '?' typed in the text is found there and has to be
        // refused as well.
        if (rank == std::string_view::npos || rank == 0) {
            return std::string("'") + text[i] + "' is not a rank (use AKQJT98765432)";
        }
        ranks.push_back(static_cast<Rank>(rank));
    }
    return std::nullopt;
}

std::string tag(const char* name, const std::string& value) {
    return std::string("[") + name + " \"" + value + "\"]\n";
}

// A seat out of range becomes an empty string, which leaves the tag value empty.
std::string seatText(int seat) {
    return inSeatRange(seat) ? std::string(1, seatChar(seat)) : std::string();
}

// A call of the record ("1h", "2t", "P", "Db", "RD") as PBN writes it ("1H", "2NT", "Pass",
// "X", "XX"); empty for anything else.
std::string pbnCall(const std::string& call) {
    if (call == "P") return "Pass";
    if (call == "Db") return "X";
    if (call == "RD") return "XX";
    if (call.size() != 2 || call[0] < '1' || call[0] > '7') return {};
    switch (call[1]) {
        case 'c':
            return call.substr(0, 1) + "C";
        case 'd':
            return call.substr(0, 1) + "D";
        case 'h':
            return call.substr(0, 1) + "H";
        case 's':
            return call.substr(0, 1) + "S";
        case 't':
            return call.substr(0, 1) + "NT";
        default:
            return {};
    }
}

// A level outside 1 to 7 reads as passed out. A strain other than the four suit letters is written
// as notrump; level 4, strain 's', factor 2 gives "4SX".
std::string pbnContract(const Contract& c) {
    if (c.level < 1 || c.level > 7) return "Pass";
    std::string text = std::to_string(c.level);
    switch (c.strain) {
        case 'c':
            text += 'C';
            break;
        case 'd':
            text += 'D';
            break;
        case 'h':
            text += 'H';
            break;
        case 's':
            text += 'S';
            break;
        default:
            text += "NT";
            break;
    }
    if (c.factor == 2) text += 'X';
    if (c.factor == 4) text += "XX";
    return text;
}

std::string auctionSection(const PbnGame& game) {
    std::vector<std::string> calls;
    for (const std::string& call : game.auction) {
        const std::string text = pbnCall(call);
        // A call that pbnCall cannot translate keeps its place as "?", so the later calls stay in
        // their columns. It also counts as a call other than a pass below.
        calls.push_back(text.empty() ? "?" : text);
    }
    // An auction ends with three passes after the last bid or double, or with four passes.
    int trailingPasses = 0;
    for (auto it = calls.rbegin(); it != calls.rend() && *it == "Pass"; ++it) ++trailingPasses;
    const bool bid = static_cast<int>(calls.size()) > trailingPasses;
    // For example, "1H Pass Pass" has two trailing passes where three are needed, so "AP" closes
    // it; three passes with no bid fall short of four and get it too. An abandoned auction is left
    // open and marked "*" instead.
    if (!game.abandoned && trailingPasses < (bid ? 3 : 4)) calls.push_back("AP");
    std::string text = tag("Auction", seatText(game.dealer));
    for (std::size_t k = 0; k < calls.size(); ++k) {
        text += calls[k];
        text += (k % 4 == 3 || k + 1 == calls.size()) ? '\n' : ' ';
    }
    if (game.abandoned) text += "*\n";
    return text;
}

// One line a trick, the cards in the columns West, North, East, South turned so that the
// opening leader's column comes first; "-" for a card not played; "*" after a play that stops
// before the thirteenth trick (a claim).
std::string playSection(const PbnGame& game) {
    // The opening lead comes from declarer's left. With North as declarer East leads, first
    // becomes 2, and the columns run East, South, West, North.
    const int leader = lhoOf(game.contract.declarer);
    int first = 0;
    while (first < 4 && kPlayColumns[first] != leader) ++first;
    std::string text = tag("Play", seatText(leader));
    for (const auto& trick : game.tricks) {
        for (int column = 0; column < 4; ++column) {
            // The columns stay fixed for the whole play while each trick is stored in play order,
            // so every card is looked up by its seat and not by its position in the trick.
            const int seat = kPlayColumns[(first + column) % 4];
            std::string card = "-";
            for (const TheDeckRec& played : trick) {
                if (played.seat == seat && isCard(played)) card = cardText(played);
            }
            if (column > 0) text += ' ';
            text += card;
        }
        text += '\n';
    }
    // The size test comes first because back() needs a trick to exist. The fourth card of trick 13
    // is the last of the 52, so its presence marks a full play.
    const bool complete = game.tricks.size() == 13 && isCard(game.tricks.back()[3]);
    if (!complete) text += "*\n";
    return text;
}

}  // namespace

void readDealtHands(PbnGame& game) {
    const AGlobal& g = sharedGlobal();
    for (int seat = 1; seat <= 4; ++seat) {
        std::string hand;
        for (const int suit : {kSpades, kHearts, kDiamonds, kClubs}) {
            if (suit != kSpades) hand += '.';
            // Highest first, as deal notation lists the ranks.
            for (int rank = 13; rank >= 1; --rank) {
                // Searching all slots for each suit and rank sorts the hand whatever order the
                // record holds it in. A void adds nothing between its dots.
                for (int slot = 1; slot <= 13; ++slot) {
                    const TheDeckRec& card = g.dealtHands[seat][slot];
                    if (card.suit == suit && card.rank == rank) hand += kRanks[rank - 1];
                }
            }
        }
        game.hands[static_cast<std::size_t>(seat)] = hand;
    }
}

void readTricks(PbnGame& game) {
    const AGlobal& g = sharedGlobal();
    game.tricks.clear();
    // The list is cleared before this return, so a deal without a contract ends up with no tricks
    // whatever trickHistory holds.
    if (game.contract.level == 0) return;
    for (std::size_t t = 1; t <= 13; ++t) {
        std::array<TheDeckRec, 4> trick{};
        bool any = false;
        for (std::size_t k = 1; k <= 4; ++k) {
            trick[k - 1] = g.trickHistory[t][k];
            any = any || isCard(trick[k - 1]);
        }
        // The first trick without a card ends the play. A trick with some cards is kept, and
        // playSection prints "-" for the others.
        if (!any) break;
        game.tricks.push_back(trick);
    }
}

std::string pbnGameText(const PbnGame& game) {
    std::string text;
    text += tag("Event", game.event);
    text += tag("Site", "-");
    text += tag("Date", game.date);
    text += tag("Board", std::to_string(game.board));
    text += tag("West", game.players[kWest]);
    text += tag("North", game.players[kNorth]);
    text += tag("East", game.players[kEast]);
    text += tag("South", game.players[kSouth]);
    text += tag("Dealer", seatText(game.dealer));
    text += tag("Vulnerable", game.nsVulnerable   ? (game.ewVulnerable ? "All" : "NS")
                              : game.ewVulnerable ? "EW"
                                                  : "None");
    // The hands clockwise from the dealer.
    std::string deal = seatText(game.dealer) + ":";
    for (int k = 0; k < 4; ++k) {
        if (k > 0) deal += ' ';
        // Steps clockwise and wraps after West: dealer 3 gives the seats 3, 4, 1, 2.
        deal += game.hands[static_cast<std::size_t>((game.dealer - 1 + k) % 4 + 1)];
    }
    text += tag("Deal", deal);
    text += tag("Scoring", game.chicago ? "Chicago" : "Rubber");
    const bool contract = game.contract.level >= 1 && game.contract.level <= 7;
    // A deal given up before a contract gets "?" in all three tags, which keeps it apart from a
    // passed-out deal, whose contract is "Pass" and whose declarer and result are empty.
    if (game.abandoned && !contract) {
        text += tag("Declarer", "?");
        text += tag("Contract", "?");
        text += tag("Result", "?");
    } else {
        text += tag("Declarer", contract ? seatText(game.contract.declarer) : "");
        text += tag("Contract", pbnContract(game.contract));
        text +=
            tag("Result", contract && game.declarerTricks >= 0 ? std::to_string(game.declarerTricks)
                                                               : (contract ? "?" : ""));
    }
    bool anyBelow = false;
    for (std::size_t row = 1; row <= 6; ++row) anyBelow = anyBelow || game.belowTheLine[row] != 0;
    if (anyBelow) {
        // The rows as trumpwell-selfplay's --below-the-line reads them.
        text += "{Below the line: " + belowTheLineText(game.belowTheLine) + "}\n";
    }
    if (!game.replay.empty()) text += "{Replay: " + game.replay + "}\n";
    if (game.abandoned) text += "{The deal was given up on a fault the driver found.}\n";
    text += auctionSection(game);
    if (contract) text += playSection(game);
    text += '\n';
    return text;
}

std::string pbnDateToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // Three ints of at most 11 characters, two dots and the terminator need 36 bytes, so the
    // buffer holds whatever the fields contain.
    char text[40];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday);
    return text;
}

std::string parsePbnDeal(std::string_view pbn, DealTable& hands) {
    const std::string quoted = "in deal \"" + std::string(pbn) + "\": ";
    const std::size_t colon = pbn.find(':');
    // An empty text has no colon and fails the first test, so pbn[0] is read only when it exists.
    // Passing both tests also makes substr(2) below valid.
    if (colon != 1 || seatOfLetter(pbn[0]) == kNoSeat) {
        return quoted + "the text must start with the first seat's letter N, E, S or W and ':'";
    }
    const std::vector<std::string_view> words = splitOnSpaces(pbn.substr(2));
    if (words.size() != 4) {
        return quoted + "expected four hands separated by spaces, found " +
               std::to_string(words.size());
    }

    // The hands are built in a local table and copied to the caller's only at the end, so an early
    // error return leaves the caller's table as it was.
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
                // The holder table spans all the hands, so this catches a card repeated within one
                // hand as well as one named in two.
                if (holder[suit][rank] != kNoSeat) {
                    return quoted + "the card " + cardName(suit, rank) + " is named twice (" +
                           kSeatNames[holder[suit][rank]] + " and " + kSeatNames[seat] + ")";
                }
                holder[suit][rank] = seat;
                // The count goes on past 13 while the storing stops, so the slot index stays in
                // range and the message below can give the true number of cards.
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
        // Puts the unknown seats in seat order whichever seat the text starts from: in a text
        // starting "S:" with South and North unknown, North still receives the first card.
        std::sort(unknownSeats.begin(), unknownSeats.end());
        std::size_t turn = 0;
        PerSeat<std::int32_t> filled{};
        // Diamonds have the highest suit number, so this range takes in clubs too.
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (Rank rank = kAce; rank >= kTwo; --rank) {
                if (holder[suit][rank] != kNoSeat) continue;
                // Each known hand holds exactly 13 different cards, so 13 are left for each
                // unknown hand and the turns come out even. With North and South unknown and the
                // top three spades unnamed, North gets the ace and queen, South the king.
                const Seat to = unknownSeats[turn++ % unknownSeats.size()];
                result[to][++filled[to]] = TheDeckRec{rank, suit, 0, 0};
            }
        }
    }
    hands = result;
    return "";
}

}  // namespace selfplay
