#include "bench/selfplay_pbn.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "bench/selfplay_cards.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace selfplay {

namespace {

constexpr char kRanks[] = "23456789TJQKA";

// The seats in the column order of the play section: West, North, East, South.
constexpr int kPlayColumns[] = {kWest, kNorth, kEast, kSouth};

std::string tag(const char* name, const std::string& value) {
    return std::string("[") + name + " \"" + value + "\"]\n";
}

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
        calls.push_back(text.empty() ? "?" : text);
    }
    // An auction ends with three passes after the last bid or double, or with four passes.
    int trailingPasses = 0;
    for (auto it = calls.rbegin(); it != calls.rend() && *it == "Pass"; ++it) ++trailingPasses;
    const bool bid = static_cast<int>(calls.size()) > trailingPasses;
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
    const int leader = lhoOf(game.contract.declarer);
    int first = 0;
    while (first < 4 && kPlayColumns[first] != leader) ++first;
    std::string text = tag("Play", seatText(leader));
    for (const auto& trick : game.tricks) {
        for (int column = 0; column < 4; ++column) {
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
    if (game.contract.level == 0) return;
    for (std::size_t t = 1; t <= 13; ++t) {
        std::array<TheDeckRec, 4> trick{};
        bool any = false;
        for (std::size_t k = 1; k <= 4; ++k) {
            trick[k - 1] = g.trickHistory[t][k];
            any = any || isCard(trick[k - 1]);
        }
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
        deal += game.hands[static_cast<std::size_t>((game.dealer - 1 + k) % 4 + 1)];
    }
    text += tag("Deal", deal);
    text += tag("Scoring", game.chicago ? "Chicago" : "Rubber");
    const bool contract = game.contract.level >= 1 && game.contract.level <= 7;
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
    char text[40];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday);
    return text;
}

}  // namespace selfplay
