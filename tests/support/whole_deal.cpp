/*
 * Plays a dealt board to its end through the game's own calls for choosing and committing a card,
 * and keeps the tricks for tests to read. startDeal prepares the shared record, then playOut calls
 * playEngineCard 52 times and groups the names it returns into tricks of four. Trouble travels as
 * text: a message from startDeal or an empty card name stops the deal early and ends up in
 * PlayedDeal::failure.
 */
#include "tests/support/whole_deal.h"

#include <gtest/gtest.h>

#include "engine/core/decision_trace.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/game_commands.h"

namespace {

// Ranks and suits count from 1, so index 0 holds a filler: suit 2 with rank 13 reads "HA".
constexpr std::string_view kRankLetters = "?23456789TJQKA";
constexpr std::string_view kSuitLetters = "?SHCD";

std::string nameOf(const TheDeckRec& card) {
    if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4) return "??";
    return {kSuitLetters[static_cast<std::size_t>(card.suit)],
            kRankLetters[static_cast<std::size_t>(card.rank)]};
}

}  // namespace

std::string PlayedDeal::text() const {
    std::string out;
    for (std::size_t t = 0; t < tricks.size(); ++t) {
        // The seat number indexes the letters directly, so seat 3 prints S; tricks are numbered
        // from 1 here but from 0 in the vector.
        out += std::to_string(t + 1) + ": " + "?NESW"[tricks[t].leader] + " ";
        for (const std::string& card : tricks[t].cards) out += card + " ";
        out += std::string("won by ") + "?NESW"[tricks[t].winner] + "\n";
    }
    return out;
}

void WholeDealTest::expectEveryAnswerPlayable(std::string_view deal, Suit trumps, char level,
                                              Seat declarer, std::string_view openingLead) {
    const PlayedDeal d = playOut(deal, trumps, level, declarer, openingLead);
    // A failed ASSERT leaves just this function, so the table overload still goes on to its next
    // row.
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

void WholeDealTest::expectEveryAnswerPlayable(std::initializer_list<PlayableDeal> rows) {
    for (const PlayableDeal& row : rows) {
        SCOPED_TRACE(row.what);
        expectEveryAnswerPlayable(row.deal, row.trumps, row.level, row.declarer);
    }
}

std::string WholeDealTest::startDeal(std::string_view deal, Suit trumps, char level,
                                     Seat declarer, std::string_view openingLead) {
    if (!dealFromPbn(deal)) return "no deal";
    // The game's default playing level.
    g.levelAdvanced = 1;
    g.optFastPlay = 1;
    if (openingLead.empty()) {
        // A single space, not an empty string, stands for no forced lead.
        g.forcedLeadCard.assign(1, ' ');
    } else {
        g.forcedLeadCard.assign(openingLead);
    }
    startPlayForTest(declarer, trumps, level);
    recordFinalContract();
    // The start of play for the same contract, as "Replay Cards" makes it: dummy's notes and
    // declarer's plans, declarer's left-hand opponent on lead.
    if (ui_logic::startReplayOfCards()) return "the start of play reported a logic error";
    // Confirms that the start of play kept the requested declarer and put dummy opposite, so a
    // test can't go on to judge some other contract.
    if (g.contractDeclarer != declarer || g.dummyLetter != seatLetter(partnerOf(declarer))) {
        return "the contract is not the one asked for";
    }
    return {};
}

PlayedDeal WholeDealTest::playOut(std::string_view deal, Suit trumps, char level, Seat declarer,
                                  std::string_view openingLead) {
    PlayedDeal played;
    // The trace's counter isn't reset here; the rise from this value is what belongs to this deal.
    const int replacedBefore = decision_trace::trace.answersReplaced;
    played.failure = startDeal(deal, trumps, level, declarer, openingLead);
    if (!played.failure.empty()) return played;
    PlayedTrick trick;
    for (int card = 0; card < 52; ++card) {
        const int seat = ui_logic::seatToPlayByLaws();
        // Read before the card is played: 0 means this card leads a new trick, 3 that it completes
        // one.
        const int position = ui_logic::cardsInCurrentTrick();
        if (position == 0) {
            trick = PlayedTrick{};
            trick.leader = static_cast<Seat>(seat);
        }
        const std::string name = playEngineCard();
        played.answersReplaced = decision_trace::trace.answersReplaced - replacedBefore;
        if (name.empty()) {
            played.failure =
                "no card for seat " + std::to_string(seat) + " at card " + std::to_string(card + 1);
            return played;
        }
        trick.cards[static_cast<std::size_t>(position)] = name;
        if (position == 3) {
            // The winner is read from the record after the fourth card has been committed.
            trick.winner = static_cast<Seat>(g.lastTrickWinner.seat);
            played.tricks.push_back(trick);
        }
    }
    ui_logic::endReplayOfCards();
    played.declarerTricks = g.nsTricksWon;
    // A deal can have all its tricks and still fail, as the play invariants are checked last.
    if (::testing::AssertionResult whole = playInvariantsHold(); !whole) {
        played.failure = whole.message();
    }
    return played;
}

std::string WholeDealTest::playEngineCard() {
    const int seat = ui_logic::seatToPlayByLaws();
    // A seat the user plays gets its card as a hint, so both flags go up before the choice is
    // asked for and come down after the commit.
    if (ui_logic::userPlaysSeat(seat)) {
        g.hintRequested = 1;
        g.hintRequestedB = 1;
    }
    const ui_logic::ComputerMove move = ui_logic::chooseComputerCard();
    // A choice other than the card at the cursor, a current seat that has changed or a logic error
    // gives an empty name, which playOut reports as a failure.
    if (move.choice != ui_logic::ComputerChoice::CardAtCursor || g.curSeat != seat ||
        g.logicErrorFlag) {
        return {};
    }
    // Taken before the commit adds this card to the trick, so 3 still marks the fourth card below.
    const int position = ui_logic::cardsInCurrentTrick();
    const TheDeckRec committed = ui_logic::commitComputerCard();
    g.hintRequested = 0;
    g.hintRequestedB = 0;
    g.nextSeatUi = seat;
    if (position == 3) g.trickPosition = 1;
    return nameOf(committed);
}

int firstLeadOf(const PlayedDeal& d, char suit) {
    for (std::size_t t = 0; t < d.tricks.size(); ++t) {
        // Names start with the suit letter, so the first character of the lead is enough; leads by
        // East or West are passed over.
        if (isNorthSouth(d.tricks[t].leader) && d.tricks[t].lead()[0] == suit) {
            return static_cast<int>(t);
        }
    }
    return -1;
}

int leadsOfBefore(const PlayedDeal& d, char suit, int before) {
    int leads = 0;
    // The trick itself is left out: before = 3 looks at indices 0 to 2. A value beyond the tricks
    // played stops at the last one.
    for (int t = 0; t < before && t < static_cast<int>(d.tricks.size()); ++t) {
        const PlayedTrick& trick = d.tricks[static_cast<std::size_t>(t)];
        if (isNorthSouth(trick.leader) && trick.lead()[0] == suit) ++leads;
    }
    return leads;
}
