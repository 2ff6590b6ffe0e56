// The East-West card searches and the small holding tests, on one deal before and during the
// first trick.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_searches.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/void_play/play_when_void.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// East declares with West as dummy; South leads. East AQ98.K3.AJ9.KQ52 over West's
// K2.AQ754.K87.A43 (dummy); North JT765.JT9.Q3.J97, South 43.862.T6542.T86.
constexpr std::string_view kDeal =
    "N:JT765.JT9.Q3.J97 AQ98.K3.AJ9.KQ52 43.862.T6542.T86 K2.AQ754.K87.A43";

class CardSearchesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kDeal));
        startPlayForTest(kEast, kNoSuit, '3');  // South leads, West is dummy
    }
    Rank rankAt(int slot) const { return heldRank(g.curSeat, g.curSuit, slot); }
};

TEST_F(CardSearchesTest, CheapestCardsAboveDummyAndTheWinner) {
    // South leads the four of spades, West (dummy) plays the two; East holds A-Q-9-8 behind
    // North, dummy's top spade is the king.
    ASSERT_TRUE(playCard("S4"));
    ASSERT_TRUE(playCard("S2"));
    ASSERT_TRUE(playCard("ST"));
    playAsSeat(kEast);
    g.curSuit = kSpades;
    // Above North's ten and dummy's king: only the ace.
    ASSERT_TRUE(lowestBeatingCardOfActingSeat());
    EXPECT_EQ(rankAt(g.chosenCardIndex), kAce);
    EXPECT_EQ(g.curCardIndex, g.chosenCardIndex);
    // No acting seat: no search, with or without dummy's second card as a floor.
    g.actingLetter = ' ';
    EXPECT_FALSE(lowestBeatingCardOfActingSeat());
    for (bool aboveDummySecond : {false, true}) {
        g.chosenCardIndex = 0;
        EXPECT_FALSE(findCardAboveWinner(aboveDummySecond));
        EXPECT_EQ(g.chosenCardIndex, 0);
    }
    playAsSeat(kEast);
    g.curSuit = kSpades;
    // Above dummy's king alone: the ace again, left in both cursor and answer.
    ASSERT_TRUE(pickCardAboveDummyTop());
    EXPECT_EQ(rankAt(g.curCardIndex), kAce);
    // Above the ten: the queen is the cheapest winner.
    ASSERT_TRUE(pickLowestCardBeatingWinner());
    EXPECT_EQ(rankAt(g.chosenCardIndex), kQueen);
    // Above the eight and the ten, never the top card: the queen (slot 2).
    ASSERT_TRUE(findCardAboveRankAndWinner(kEight));
    EXPECT_EQ(g.chosenCardIndex, 2);
    // Above the queen: only the top card would do, and it is never chosen.
    EXPECT_FALSE(findCardAboveRankAndWinner(kQueen));
}

TEST_F(CardSearchesTest, NothingToBeatBeforeTheLead) {
    playAsSeat(kEast);
    g.curSuit = kSpades;
    // With no card on the trick there is no winner to beat, with or without dummy's second
    // card as a floor.
    for (bool aboveDummySecond : {false, true}) {
        g.chosenCardIndex = 0;
        EXPECT_FALSE(findCardAboveWinner(aboveDummySecond));
        EXPECT_EQ(g.curCardIndex, 1);
        EXPECT_EQ(g.chosenCardIndex, 0);
    }
    // Nor a card above dummy's top card alone.
    g.curCardIndex = 4;
    EXPECT_FALSE(lowestBeatingCardOfActingSeat());
    EXPECT_EQ(g.curCardIndex, 1);
    EXPECT_EQ(g.chosenCardIndex, 0);
}

TEST_F(CardSearchesTest, HoldingPatternsOverDummy) {
    playAsSeat(kEast);
    const struct {
        const char* name;
        Suit suit;
        bool aceQueenOverKing;
        bool kingDoubleton;
        bool dummyTopBeatable;
    } cases[] = {
        // East's A-Q over dummy's king of spades.
        {"spades", kSpades, true, false, true},
        // East's K-3 of hearts with the ace in dummy (partner): not the king with the ace out;
        // nothing beats dummy's ace.
        {"hearts", kHearts, false, false, false},
        // East's A-J-9 of diamonds over dummy's king: the ace beats it.
        {"diamonds", kDiamonds, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.curSuit = c.suit;
        EXPECT_EQ(aceQueenOverDummyKing(), c.aceQueenOverKing);
        EXPECT_EQ(kingDoubletonAceOut(), c.kingDoubleton);
        EXPECT_EQ(dummyTopCanBeBeaten(), c.dummyTopBeatable);
    }
    // North's J-T-9 of hearts runs down to just above South's eight.
    playAsSeat(kNorth);
    g.curSuit = kHearts;
    EXPECT_TRUE(seatSequenceReachesPartner());
    g.curSuit = kSpades;
    // North J-T-7-6-5 against South's 4-3: the run J-T ends far above South's four.
    EXPECT_FALSE(seatSequenceReachesPartner());
}

TEST_F(CardSearchesTest, TopCardsDoNotDrawSevenOutstandingCards) {
    playAsSeat(kEast);
    // Seven diamonds are out against the side's three top cards: they do not draw them all.
    g.curSuit = kDiamonds;
    EXPECT_FALSE(topCardsDrawOpponents());
}

TEST_F(CardSearchesTest, TopCardsDrawTheLastCardsOfTheSuit) {
    // Two rounds of hearts leave North's jack and South's eight out against dummy's Q-7-5: the
    // queen is the master and draws them both. The count uses the hearts played, not trumps.
    ASSERT_TRUE(playTrick({"S4", "S2", "ST", "SA"}));
    ASSERT_TRUE(playTrick({"H3", "H2", "HA", "H9"}));
    ASSERT_TRUE(playTrick({"H4", "HT", "HK", "H6"}));
    playAsSeat(kWest);
    g.curSuit = kHearts;
    EXPECT_TRUE(topCardsDrawOpponents());
    // North, holding the jack, does not hold the master: its side's cards draw nothing.
    playAsSeat(kNorth);
    g.curSuit = kHearts;
    EXPECT_FALSE(topCardsDrawOpponents());
}

}  // namespace

namespace {

TEST_F(CardSearchesTest, CheapestBeaterWhenTheLeftHandOpponentIsMarked) {
    // South leads the four of spades and dummy plays the two; East is to play with A-Q-9-8.
    ASSERT_TRUE(playCard("S4"));
    ASSERT_TRUE(playCard("S2"));
    playAsSeat(kEast);
    g.curSuit = kSpades;
    EXPECT_FALSE(pickLowestBeaterIfLhoMarked());
    // South, East's left-hand opponent, marked in spades: the eight is the cheapest winner.
    g.trickShownOut[seatIndexNSEW(kSouth)][kSpades] = 1;
    ASSERT_TRUE(pickLowestBeaterIfLhoMarked());
    EXPECT_EQ(rankAt(g.chosenCardIndex), kEight);
    // The queen at the cursor becomes the winning card, and the card is decided.
    g.curCardIndex = 2;
    Flag decided = 0;
    updateWinnerAndDecide(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    EXPECT_EQ(g.trickWinningCard.seat, kEast);
}

TEST_F(CardSearchesTest, RuffWithTheTopTrump) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kEast, kClubs, '4');  // clubs are trumps, South leads
    ASSERT_TRUE(playCard("S4"));
    ASSERT_TRUE(playCard("S2"));
    playAsSeat(kEast);
    Flag decided = 0;
    ruffWithTopTrump(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.curCardIndex, 1);
    EXPECT_EQ(g.trickWinningCard.suit, kClubs);
    EXPECT_EQ(g.trickWinningCard.rank, kKing);
}

}  // namespace
