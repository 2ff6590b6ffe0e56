// A defender's second-hand questions: the trumps that stop a suit, the suits dummy is void in
// and the low card of another suit.
#include "engine/core/global.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/play_context.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenderSecondHandQuestionsTest : public RecordTest {};

// Four spades by South; East holds the trumps of each case. The played trumps are put straight
// into the played cards.
TEST_F(DefenderSecondHandQuestionsTest, TrumpHoldingIsStopper) {
    const struct {
        const char* name;
        const char* east;
        Rank playedFirst;
        Rank playedSecond;
        bool expected;
    } cases[] = {
        {"a lone king", "K.AKQJT9.AKQ.AKQ", kNoCard, kNoCard, true},
        {"queen and one more", "Q3.AKQJT9.AKQ.AK", kNoCard, kNoCard, true},
        {"a lone queen", "Q.AKQJT9.AKQ.AKQ", kNoCard, kNoCard, false},
        {"jack and two more", "J32.AKQJT9.AKQ.A", kNoCard, kNoCard, true},
        {"jack and one more", "J3.AKQJT9.AKQ.AK", kNoCard, kNoCard, false},
        {"jack and two more after the ace and the five", "J32.AKQJT9.AKQ.A", kAce, 4, true},
        {"king after the ace and the queen", "K.AKQJT9.AKQ.AKQ", kAce, kQueen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealHandTo(kEast, c.east));
        startPlayForTest(kSouth, kSpades, '4');
        playAsSeat(kEast);
        g.suitCardsOut[kSpades][1].rank = c.playedFirst;
        g.suitCardsOut[kSpades][2].rank = c.playedSecond;
        EXPECT_EQ(trumpHoldingIsStopper(), c.expected);
    }
}

TEST_F(DefenderSecondHandQuestionsTest, SuitDummyIsVoidInNeverTrumps) {
    resetSharedGlobalForTests();
    // Dummy (North) holds no diamonds and no clubs; East holds both.
    ASSERT_TRUE(dealFromPbn("N:AKQJT9.8765432.. .AKQJT9.T98.AKQJ - -"));
    // Notrump: every suit counts, and clubs come before diamonds.
    startPlayForTest(kSouth, kNoSuit, '3');
    playAsSeat(kEast);
    ASSERT_TRUE(pickSuitDummyIsVoidIn());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // Clubs trumps: diamonds instead.
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn("N:AKQJT9.8765432.. .AKQJT9.T98.AKQJ - -"));
    startPlayForTest(kSouth, kClubs, '4');
    playAsSeat(kEast);
    ASSERT_TRUE(pickSuitDummyIsVoidIn());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(DefenderSecondHandQuestionsTest, DummyHoldsAMasterAndAnotherSuit) {
    const struct {
        const char* name;
        const char* north;  // dummy
        bool pair;
        Suit master;
    } cases[] = {
        {"the spade master beside hearts", "AKQJT9.8765432..", true, kSpades},
        {"masters in two suits: the first", "2.AKQ.AKQJT9876.", true, kHearts},
        {"the master of the only suit held", "AKQJT98765432...", false, kNoSuit},
        {"queens under the aces and kings still out", "QJT9.QJT9.QJT.QJ", false, kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealHandTo(kNorth, c.north));
        startPlayForTest(kSouth, kNoSuit, '3');
        playAsSeat(kEast);
        g.curSuit = kClubs;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(dummySuitPairTest(), c.pair);
        if (c.pair) {
            EXPECT_EQ(g.chosenSuit, c.master);
        }
        // The seat and the suit asked about stay.
        EXPECT_EQ(g.curSeat, kEast);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(DefenderSecondHandQuestionsTest, LowestOfFirstOtherSuitSkipsTrumps) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealHandTo(kEast, "K32.AKQJ.T98.AKQ"));
    startPlayForTest(kSouth, kSpades, '4');
    playAsSeat(kEast);
    PlayContext ctx;
    g.curSuit = kDiamonds;
    g.chosenSuit = kHearts;
    playLowestOfFirstOtherSuit(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, 4);
    // The current suit is the chosen one: nothing is chosen.
    g.curSuit = kHearts;
    playLowestOfFirstOtherSuit(ctx);
    EXPECT_EQ(ctx.decided, 0);
}

}  // namespace
