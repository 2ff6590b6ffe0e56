// Whole deals played by the engine at every seat: South declares (or the seat a test names),
// the opening lead and the defence are the computer's, and South's cards (and dummy's when
// North-South declare) are the engine's hint, as in self-play with the engine at South. Tests
// read the tricks as played.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "tests/support/record_fixture.h"

// One trick as played: its leader, the four cards in play order ("HA", "S2", …), the winner.
struct PlayedTrick {
    Seat leader = kNoSeat;
    std::array<std::string, 4> cards;
    Seat winner = kNoSeat;

    const std::string& lead() const { return cards[0]; }
    // The card the seat played to the trick.
    const std::string& cardOf(Seat seat) const {
        return cards[static_cast<std::size_t>((seat - leader + 4) % 4)];
    }
};

struct PlayedDeal {
    std::vector<PlayedTrick> tricks;
    int declarerTricks = 0;
    std::string failure;  // empty when all 52 cards were played by the engine
    // Cards the rules answered that the seat could not play, each replaced by the engine's
    // general chooser before it was played.
    int answersReplaced = 0;

    // The tricks, one a line, for a failing test's trace.
    std::string text() const;
};

// A whole deal and its contract, a row of a table whose every answer must be playable.
struct PlayableDeal {
    const char* what;
    const char* deal;
    Suit trumps;
    char level;
    Seat declarer;
};

class WholeDealTest : public RecordTest {
protected:
    // Deals the cards (PBN, North first), sets the contract with the declarer (trumps kNoSuit
    // for notrump) and plays the deal out: every card is the engine's, committed as the table
    // commits it. A typed opening lead ("7H") is played as "Force Lead Card..." plays it.
    PlayedDeal playOut(std::string_view deal, Suit trumps, char level, Seat declarer = kSouth,
                       std::string_view openingLead = {});

    // The deal and contract set as playOut sets them, declarer's left-hand opponent to lead;
    // the failure's text, empty when the deal is ready for its first card.
    std::string startDeal(std::string_view deal, Suit trumps, char level, Seat declarer = kSouth,
                          std::string_view openingLead = {});

    // The engine's card for the seat to play, committed as the table commits it (a seat the user
    // plays by the hint): the card's name ("HA"), empty when no card of the seat was chosen.
    std::string playEngineCard();

    // Plays the deal out and expects every card the rules answered to be one the seat could
    // play: all 52 cards are the engine's and the general chooser replaced no answer.
    void expectEveryAnswerPlayable(std::string_view deal, Suit trumps, char level,
                                   Seat declarer = kSouth, std::string_view openingLead = {});

    // The same for every row of a table, each named in the failure.
    void expectEveryAnswerPlayable(std::initializer_list<PlayableDeal> rows);
};

// The first trick whose lead is the declaring side's and of the suit letter; -1 when none.
int firstLeadOf(const PlayedDeal& d, char suit);

// The declaring side's leads of the suit letter before the trick (0-based).
int leadsOfBefore(const PlayedDeal& d, char suit, int before);
