// The East-West card searches and the small holding tests, on one deal before and during the
// first trick.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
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
    // Above dummy's king alone: the ace again, left in both cursor and answer.
    ASSERT_TRUE(pickCardAboveDummyTop());
    EXPECT_EQ(rankAt(g.curCardIndex), kAce);
    // Above the ten: the queen is the cheapest winner.
    ASSERT_TRUE(pickLowestCardBeatingWinner());
    EXPECT_EQ(rankAt(g.chosenCardIndex), kQueen);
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

}  // namespace
