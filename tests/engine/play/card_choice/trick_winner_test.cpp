// The card winning the trick in progress, with and without trumps, and the void marks of a
// seat that fails to follow suit.
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/trick_winner.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// One card of a trick under test: who plays it, and the card as suit letter then rank, so "SK" is
// the spade king. The seat is given outright, so a row may start from whichever seat leads.
struct Played {
    Seat seat;
    std::string_view card;
};

class TrickWinnerTest : public RecordTest {
protected:
    // The earlier cards go into the trick; the last card is put at the cursor, in its
    // seat's hand, as the card about to be played.
    void setTrick(Suit trumps, const std::vector<Played>& cards) {
        setTrumps(trumps);
        // The bound stops one short of the end, and trick slots count from 1: three cards fill
        // slots 1 and 2, leaving the third to the cursor. The list must hold at least one card, as
        // back() below needs it.
        for (std::size_t k = 0; k + 1 < cards.size(); ++k) {
            const TestCard card = testCard(cards[k].card);
            g.currentTrick[k + 1] = {card.rank, card.suit, 0, cards[k].seat};
        }
        const Played& last = cards.back();
        const TestCard card = testCard(last.card);
        // The hand record carries seat 0, unlike the trick records, so the winner's seat for a
        // card still in hand has to come from g.curSeat.
        g.handCards[last.seat][card.suit][1] = {card.rank, card.suit, 0, 0};
        g.curSeat = last.seat;
        g.curSuit = card.suit;
        g.curCardIndex = 1;
        // The position counts the card about to be played: 1 for a lead, 4 for fourth hand.
        g.trickPosition = static_cast<TrickPosition>(cards.size());
    }
};

TEST_F(TrickWinnerTest, HighestTrumpElseHighestCardOfTheSuitLed) {
    struct Case {
        const char* name;
        Suit trumps;
        std::vector<Played> cards;
        Seat winner;
        std::string_view winning;
    };
    // Ranks run from 1 for the two to 13 for the ace. In the over-ruff row the heart three (2)
    // beats the heart two (1), while East's spade ace (13) counts for nothing against a trump.
    const Case cases[] = {
        {"the lead wins at first", kHearts, {{kWest, "S5"}}, kWest, "S5"},
        {"higher card of the suit led",
         kNoSuit,
         {{kWest, "S5"}, {kNorth, "S9"}, {kEast, "SK"}},
         kEast,
         "SK"},
        {"a discard in notrump",
         kNoSuit,
         {{kWest, "S5"}, {kNorth, "S9"}, {kEast, "HA"}},
         kNorth,
         "S9"},
        {"second hand ruffs", kHearts, {{kWest, "SA"}, {kNorth, "H2"}}, kNorth, "H2"},
        {"fourth hand over-ruffs",
         kHearts,
         {{kWest, "S5"}, {kNorth, "H2"}, {kEast, "SA"}, {kSouth, "H3"}},
         kSouth,
         "H3"},
        {"the suit led after a ruff",
         kHearts,
         {{kWest, "S5"}, {kNorth, "H2"}, {kEast, "SA"}},
         kNorth,
         "H2"},
        {"an under-ruff", kHearts, {{kWest, "S5"}, {kNorth, "H9"}, {kEast, "H4"}}, kNorth, "H9"},
        {"trumps led",
         kHearts,
         {{kWest, "H5"}, {kNorth, "H9"}, {kEast, "HQ"}, {kSouth, "HT"}},
         kEast,
         "HQ"},
        {"a side-suit discard in a trump contract",
         kClubs,
         {{kEast, "DK"}, {kSouth, "DA"}, {kWest, "S2"}},
         kSouth,
         "DA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // setTrick writes only the slots it needs, so without the reset a short trick would keep
        // later cards from a longer row before it.
        resetSharedGlobalForTests();
        setTrick(c.trumps, c.cards);
        updateTrickWinner();
        const TestCard winning = testCard(c.winning);
        EXPECT_EQ(g.trickWinningCard.seat, c.winner);
        EXPECT_EQ(g.trickWinningCard.rank, winning.rank);
        EXPECT_EQ(g.trickWinningCard.suit, winning.suit);
    }
}

TEST_F(TrickWinnerTest, SameAnswerBeforeAndAfterTheCardIsEntered) {
    setTrick(kHearts, {{kWest, "S5"}, {kNorth, "H2"}, {kEast, "H7"}});
    updateTrickWinner();
    const TheDeckRec before = g.trickWinningCard;
    g.currentTrick[3] = {testCard("H7").rank, kHearts, 0, kEast};
    // Emptied so that the second call must find the winner afresh; a leftover record would make
    // the comparisons below pass by themselves.
    g.trickWinningCard = {};
    updateTrickWinner();
    EXPECT_EQ(g.trickWinningCard.rank, before.rank);
    EXPECT_EQ(g.trickWinningCard.suit, before.suit);
    EXPECT_EQ(g.trickWinningCard.seat, kEast);
}

TEST_F(TrickWinnerTest, EnteredCardCountsRatherThanTheCursorSlot) {
    // The card from the penalty pile is in the trick while the cursor rests on another card
    // of the seat: the card in the trick is the one that counts.
    setTrick(kNoSuit, {{kWest, "S5"}, {kNorth, "S9"}, {kEast, "S2"}});
    // The cursor slot now holds a spade ace, which would beat North's nine, while the trick holds
    // East's two. North stays the winner only if the trick entry is read.
    g.handCards[kEast][kSpades][1] = {kAce, kSpades, 0, 0};
    g.currentTrick[3] = {1, kSpades, 0, kEast};
    updateTrickWinner();
    EXPECT_EQ(g.trickWinningCard.seat, kNorth);
}

TEST_F(TrickWinnerTest, FailingToFollowMarksTheSeatVoidOnlyInATrumpContract) {
    for (Suit trumps : {kHearts, kNoSuit}) {
        SCOPED_TRACE(testing::Message() << "trumps " << trumps);
        resetSharedGlobalForTests();
        // The diamond is a trump in neither round, so West's king wins both times and only the
        // void mark differs.
        setTrick(trumps, {{kWest, "SK"}, {kNorth, "D3"}});
        updateTrickWinner();
        EXPECT_EQ(g.seatShownOut[seatIndexESWN(kNorth)][kSpades], trumps != kNoSuit ? 1 : 0);
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
        // Following suit or leading marks nothing.
        for (int row = 1; row <= 4; ++row) {
            // North's whole row is skipped, so marks in its other suits are not checked here.
            if (row == seatIndexESWN(kNorth)) continue;
            for (Suit suit = 1; suit <= 4; ++suit) EXPECT_EQ(g.seatShownOut[row][suit], 0);
        }
    }
}

TEST_F(TrickWinnerTest, CursorOffTheHandLeavesTheWinnerAlone) {
    setTrick(kHearts, {{kWest, "S5"}, {kNorth, "H2"}});
    // The heart two would ruff and win for North if the cursor were valid, so West's five (rank 4)
    // surviving shows that the call changed nothing.
    g.trickWinningCard = {4, kSpades, 0, kWest};
    // Each pair steps just outside one range: suits run 1 to 4 and card slots 1 to 13.
    for (auto [suit, index] :
         {std::pair{0, 1}, std::pair{5, 1}, std::pair{2, 0}, std::pair{2, 14}}) {
        g.curSuit = suit;
        g.curCardIndex = index;
        updateTrickWinner();
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
        EXPECT_EQ(g.trickWinningCard.rank, 4);
    }
    // Checked once after all four calls, since a mark left by one of them would still stand. With
    // a valid cursor North's heart on a spade lead would have set one.
    for (int row = 1; row <= 4; ++row) {
        for (Suit suit = 1; suit <= 4; ++suit) EXPECT_EQ(g.seatShownOut[row][suit], 0);
    }
}

}  // namespace
