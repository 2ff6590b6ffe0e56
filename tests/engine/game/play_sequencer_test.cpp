// The play-turn sequencer: the seat to play, made the acting seat with its hand loaded;
// dummy's cards for East-West; North's turn as a defender; the last trick played out.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/game/play_sequencer.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PlaySequencerTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    }
    void turnAt(Seat declarer, Seat leader, TrickPosition position) {
        startPlayForTest(declarer, kNoSuit);
        g.lastTrickWinner.seat = leader;
        g.trickPosition = position;
        g.tricksPlayed = 2;  // past the first trick, which the start of play prepares
        actAsNorth();
        g.curSeat = kNorth;
        sequencePlayTurn();
    }
};

TEST_F(PlaySequencerTest, SeatToPlayBecomesTheActingSeatWithItsHandLoaded) {
    struct Case {
        Seat declarer;
        Seat leader;
        TrickPosition position;
        Seat seat;  // the seat to play
    };
    const Case cases[] = {
        {kNorth, kEast, 1, kEast},   {kNorth, kEast, 2, kSouth}, {kNorth, kWest, 3, kEast},
        {kEast, kNorth, 2, kEast},   {kEast, kSouth, 4, kEast},  {kSouth, kWest, 2, kNorth},
        {kSouth, kEast, 4, kNorth},  {kWest, kSouth, 2, kWest},  {kWest, kWest, 3, kEast},
        {kSouth, kSouth, 1, kSouth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "declarer " << c.declarer << " leader " << c.leader
                                        << " position " << c.position);
        turnAt(c.declarer, c.leader, c.position);
        EXPECT_EQ(g.bidderSeat, c.seat);
        EXPECT_EQ(g.actingLetter, seatLetter(c.seat));
        EXPECT_EQ(g.curSeat, c.seat);
        EXPECT_EQ(g.workHandSeat, c.seat);
        // The hand under evaluation is the seat's dealt hand: thirteen cards by suit.
        EXPECT_EQ(g.workSuitLengths[1] + g.workSuitLengths[2] + g.workSuitLengths[3] +
                      g.workSuitLengths[4],
                  13);
    }
}

TEST_F(PlaySequencerTest, DummyOfEastOrWestStaysTheCursorSeat) {
    turnAt(kEast, kEast, 3);  // West, dummy, plays third
    EXPECT_EQ(g.curSeat, kWest);
    EXPECT_TRUE(g.menuEnabled["Undo"]);
    turnAt(kWest, kNorth, 2);  // East, dummy, plays second
    EXPECT_EQ(g.curSeat, kEast);
}

TEST_F(PlaySequencerTest, LeadStartsANewTrickChoosesTheLeadAndSetsUndo) {
    // Last trick's winning card is cleared; East's lead, chosen by the engine, is the card
    // winning the new trick.
    startPlayForTest(kNorth, kNoSuit);
    g.trickWinningCard = {5, kSpades, 0, kWest};
    g.lastTrickWinner.seat = kEast;
    g.trickPosition = 1;
    g.tricksPlayed = 3;
    g.menuEnabled["Undo"] = true;
    sequencePlayTurn();
    EXPECT_EQ(g.curSeat, kEast);
    ASSERT_TRUE(inSuitRange(g.curSuit));
    const TheDeckRec& lead = g.handCards[kEast][g.curSuit][g.curCardIndex];
    ASSERT_NE(lead.rank, 0);
    EXPECT_EQ(g.trickWinningCard.rank, lead.rank);
    EXPECT_EQ(g.trickWinningCard.suit, lead.suit);
    EXPECT_EQ(g.trickWinningCard.seat, kEast);
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_FALSE(g.menuEnabled["Undo"]);
    EXPECT_EQ(g.bidderSeat, kEast);
}

TEST_F(PlaySequencerTest, FirstLeaderIsKeptForTheFirstTwoTricks) {
    startPlayForTest(kSouth, kNoSuit);
    g.lastTrickWinner.seat = kEast;
    g.trickPosition = 1;
    sequencePlayTurn();
    EXPECT_EQ(g.playLoopSeat, kEast);
    g.lastTrickWinner.seat = kNorth;
    sequencePlayTurn();
    EXPECT_EQ(g.playLoopSeat, kEast);
}

TEST_F(PlaySequencerTest, DummysShortestSuitCountsTheActingHand) {
    // Dummy North's suit lengths (spades, hearts, clubs, diamonds) pick its short suit; the
    // answer is the acting seat's count there.
    struct Case {
        std::array<int, 5> dummyLengths;
        Suit shortest;
    };
    for (const Case& c : {Case{{0, 2, 4, 4, 3}, kSpades}, Case{{0, 3, 2, 4, 4}, kHearts},
                          Case{{0, 4, 4, 2, 3}, kClubs}, Case{{0, 4, 4, 3, 2}, kDiamonds},
                          Case{{0, 4, 3, 3, 3}, kNoSuit}}) {
        g.dummyLetter = 'N';
        g.handCards[kNorth] = {};
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int slot = 1; slot <= c.dummyLengths[static_cast<std::size_t>(suit)]; ++slot) {
                g.handCards[kNorth][suit][slot] = {14 - slot, suit, 0, 0};
            }
        }
        g.actingHeldCounts = {0, 5, 6, 7, 8};
        g.curSeat = kEast;
        const std::int32_t expected = c.shortest == kNoSuit ? 0 : g.actingHeldCounts[c.shortest];
        EXPECT_EQ(otherLengthInShortestSuit(), expected) << "shortest " << c.shortest;
        EXPECT_EQ(g.shortestSuitCount, expected);
        EXPECT_EQ(g.curSeat, kEast);
    }
}

TEST_F(PlaySequencerTest, LastTrickIsPlayedOutOneCardPerTurn) {
    startPlayForTest(kSouth, kNoSuit);
    for (int t = 0; t < 12; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
    }
    ASSERT_TRUE(allSeatsNearEnd());
    // South, the winner of trick 12, leads its last card; then West, North, East.
    for (Seat seat : {kSouth, kWest, kNorth, kEast}) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        sequencePlayTurn();
        EXPECT_EQ(g.curSeat, seat);
        ASSERT_TRUE(playCardAtCursor());
        ASSERT_TRUE(playInvariantsHold());
    }
    EXPECT_EQ(g.tricksPlayed, 13);
    EXPECT_EQ(g.trickWinners[13], kEast);
    EXPECT_FALSE(g.menuEnabled["Replay Cards"]);
    EXPECT_EQ(g.nsTricksWon, 8);
}

}  // namespace
