// East's and West's second-hand play: the left-hand opponent's signal that lets partner win,
// and the second card chosen by the driver.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/second_hand/follow_suit_review.h"
#include "engine/play/second_hand/second_hand_play.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class SecondHandPlayTest : public RecordTest {};

// 3NT by South; East asks about South's first two spades (South is East's left-hand opponent).
TEST_F(SecondHandPlayTest, LeftHandOpponentsSignal) {
    const struct {
        const char* name;
        bool reversed;
        Rank first;
        Rank second;
        bool expected;
    } cases[] = {
        {"eight then three: high-low", false, kEight, 2, true},
        {"three then eight: no signal", false, 2, kEight, false},
        {"a single eight counts as high-low", false, kEight, kNoCard, true},
        {"a single queen is no signal", false, kQueen, kNoCard, false},
        {"reversed: four then nine is low-high", true, 3, kNine, true},
        {"reversed: a single four is no signal", true, 3, kNoCard, false},
        {"reversed: nine then four is no signal", true, kNine, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.nsRevSign = c.reversed ? 1 : 0;
        playAsSeat(kEast);
        g.curSuit = kSpades;
        g.playNoteTable[kSouth][kSpades][1].rank = c.first;
        g.playNoteTable[kSouth][kSpades][2].rank = c.second;
        EXPECT_EQ(lhoSignalPermitsWin(), c.expected);
    }
}

// East, in South's heart contract, holds one trump and a singleton spade: whether or not West's
// top spade wins, the question about that last side suit leaves the cursor on the suit led.
TEST_F(SecondHandPlayTest, LastSideSuitQuestionKeepsTheSuitLed) {
    const struct {
        const char* name;
        const char* westSpades;
    } cases[] = {
        {"West's ace wins the spade", "A"},
        {"West's queen loses to the ace still out", "Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kHearts);
        setHolding(kEast, kSpades, "2");
        setHolding(kEast, kHearts, "5");
        setHolding(kWest, kSpades, c.westSpades);
        g.curSeat = kEast;
        g.curSuit = kClubs;
        (void)lastSideSuitWonByPartner();
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

// Whatever the second hand's rules decide, the driver leaves a card of the suit led.
TEST_F(SecondHandPlayTest, SecondHandFollowsSuitThroughTheDriver) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn("N:T5.543.AKQJ.5432 KJ6.QJT.5432.876 A42.A76.876.AKQJ -"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"H2", "H3", "HT", "HA"}));
    ASSERT_TRUE(playCard("CJ"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kWest);
    playEastWestCard();
    EXPECT_TRUE(cursorCardIsLegal());
    // West's clubs are the ten and nine: it cannot win, and the defender's rules play the top
    // of the low doubleton.
    EXPECT_EQ(cursorCardName(), "CT");
}


// 3NT by East with West as dummy: South's diamond lead is won by North, who switches to a low
// heart through East's A-6-5-4-3-2. Dummy is void in hearts with A-K-Q-3-2 of clubs opposite
// East's J-10-9-8 and the spade A-K-Q-J; the side's winners are one short of the contract, so
// East holds up the ace of hearts and plays the two.
constexpr Rank kTwo = 1;

TEST_F(SecondHandPlayTest, DeclarerHoldsUpTheMasterOnTheSwitch) {
    ASSERT_TRUE(dealFromPbn(
        "N:T5432.KQ7.AKQ.76 7.A65432.76.JT98 986.JT98.JT98.54 AKQJ..5432.AKQ32"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"DJ", "D2", "DA", "D6"}));
    ASSERT_TRUE(playCard("H7"));
    // East's turn as the play sets it up: East's dealt hand under evaluation and the side's
    // combined lengths.
    playAsSeat(kEast);
    loadHandForEvaluation();
    countDealtSuitLengths();
    recountActingHand();
    computeCombinedSuitLengths();
    g.ledCardSuit = kDiamonds;
    g.countedLongestSuit = kClubs;
    g.curSuit = kHearts;
    PlayContext ctx;
    reviewFollowSuitChoice(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kEast, kHearts, g.curCardIndex), kTwo);
}


// 3NT by East with West as dummy: South leads the king of hearts, ducked all round, and
// continues with the queen into dummy's A-6-5 over East's 9-8. Dummy's A-K-Q-3-2 of clubs
// face East's J-10-9-8, the spades A-2 opposite K-Q-J, and the side is one winner short of
// the contract: dummy holds up the ace and plays the five.
TEST_F(SecondHandPlayTest, DummyHoldsUpTheMasterOnTheContinuation) {
    constexpr Rank kFive = 4;
    ASSERT_TRUE(dealFromPbn(
        "N:6543.T3.JT987.54 KQJ.987.652.JT98 T987.KQJ2.AKQ.76 A2.A654.43.AKQ32"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"HK", "H4", "H3", "H7"}));
    ASSERT_TRUE(playCard("HQ"));
    playAsSeat(kWest);
    loadHandForEvaluation();
    countDealtSuitLengths();
    recountActingHand();
    computeCombinedSuitLengths();
    g.ledCardSuit = kHearts;
    g.countedLongestSuit = kClubs;
    g.curSuit = kHearts;
    g.curSuit = kHearts;
    PlayContext ctx;
    reviewFollowSuitChoice(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kWest, kHearts, g.curCardIndex), kFive);
}

// 3NT by West: North leads a spade to dummy's bare ace at the first trick, and dummy's
// review of that card goes by the side's other suits. East, as dummy, is made the acting seat
// as the play sets it up.
class SecondHandReviewTest : public RecordTest {
protected:
    void dummyPlaysSecond(std::string_view deal, std::string_view lead) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kWest, kNoSuit, '3');
        ASSERT_TRUE(playCard(lead));
        playAsSeat(kEast);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        g.curSuit = kSpades;
    }
};

// C1. Dummy's A-10-8-7-6-2 of diamonds faces declarer's king doubleton: the ace is kept and
// the diamonds noted as the suit to play.
TEST_F(SecondHandReviewTest, TheEightCardHonourSuitIsNoted) {
    dummyPlaysSecond("N:T9875.JT9.QJ9.T9 A.AKQ.AT8762.543 632.8765.54.8762 KQJ4.432.K3.AKQJ",
                     "S5");
    PlayContext ctx;
    reviewFollowSuitChoice(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(heldRank(kEast, kSpades, g.curCardIndex), kAce);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
}

}  // namespace
