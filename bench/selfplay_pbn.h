// The deals of a self-play run written as PBN games (Portable Bridge Notation, version 2.1),
// so that other programs can replay them: the tags of the deal (board, dealer, vulnerability,
// the four hands, declarer, contract, result), the auction section and the play section.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "bench/selfplay_checks.h"
#include "engine/core/types.h"

namespace selfplay {

// One deal as it was finally bid and played (after any "Undo", "Replay Cards" or "Rebid").
struct PbnGame {
    std::string event;  // the run: seed and scoring
    std::string date;   // "YYYY.MM.DD"
    bool chicago = false;
    int board = 0;              // the deal's number in the run
    int dealer = 0;             // seat 1..4
    bool nsVulnerable = false;  // as the deal was dealt
    bool ewVulnerable = false;
    // The rubber's points below the line as dealt, rows [1..6] (North-South's games, then
    // East-West's), written in a comment when any is not 0.
    std::array<int, 7> belowTheLine{};
    // The driver's arguments that replay the board alone (the hands, the dealer, the
    // vulnerability and the rubber's state it was dealt in), written in a comment.
    std::string replay;
    std::array<std::string, 5> hands;  // [seat]: "spades.hearts.diamonds.clubs"
    std::array<std::string, 5> players;
    std::vector<std::string> auction;  // the calls as the record keeps them: "1h", "P", "Db", "RD"
    Contract contract;                 // level 0: passed out, or no contract reached
    bool abandoned = false;            // the deal was given up on a fault
    std::vector<std::array<TheDeckRec, 4>> tricks;  // each trick in play order from its leader
    int declarerTricks = -1;                        // the tricks declarer took, as scored
};

// The dealt hands, and the tricks of the contract (trick history), as the record holds them at
// the end of the deal; the table fills the rest.
void readTricks(PbnGame& game);
void readDealtHands(PbnGame& game);

// The game as PBN text: the tags, the auction and the play sections, then a blank line.
std::string pbnGameText(const PbnGame& game);

// Deal text in PBN deal notation: the letter of the first seat and a colon, then the four
// hands clockwise from that seat, separated by spaces; each hand lists its spades, hearts,
// diamonds and clubs, separated by dots ("10" is also read as the ten; a void is empty). A
// hand written as "-" is unknown: the cards no other hand names are dealt to the unknown hands
// round by round (North, East, South, West among them), spades first, each from its highest.
// Reads the text into hands[seat][1..13] (the cards in the order written; every other field
// 0) and returns "" for a whole deal, otherwise a message that says what is wrong: a bad seat
// letter, a hand without four suits, a bad rank letter, a card named twice, a hand without
// thirteen cards. hands is left unchanged on error.
std::string parsePbnDeal(std::string_view pbn, DealTable& hands);

// Today's date as PBN writes it ("2026.12.12"), from the system clock in UTC.
std::string pbnDateToday();

}  // namespace selfplay
