// The second rule block after dummy's card: the card under partner's queen lead by the
// agreement, and the finesse against declarer when the points in view leave partner nothing.
// South declares in notrump, North is dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class AfterDummyLateTest : public RecordTest {};

TEST_F(AfterDummyLateTest, SecondBlockReadsPartnersQueenLead) {
    // 3NT by South. West leads the spade queen and dummy plays low; East was dealt T-8-3.
    const struct {
        const char* name;
        bool reversed;
        const char* expected;
    } cases[] = {
        // With the ten on top the second card shows it.
        {"normal signals", false, "S8"},
        // Reversed signals: the plain low card.
        {"reversed signals", true, "S3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:764.AK54.A76.AK2 T83.JT98.KQJ2.T9 AK2.762.T954.QJ5 QJ95.Q3.83.87643"));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        ASSERT_TRUE(playCard("SQ"));
        ASSERT_TRUE(playCard("S4"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West leads the spade four and dummy's eight wins; East holds A-Q-7-3 over
// dummy's nine-two.
constexpr std::string_view kAceQueenDeal =
    "N:982.AK54.A76.AK2 AQ73.JT9.KQ2.T93 KJ.763.JT954.QJ5 T654.Q82.83.8764";

TEST_F(AfterDummyLateTest, QueenFinesseWhenPartnerHoldsNothing) {
    const struct {
        const char* name;
        int ourPoints;
        int dummyPoints;
        bool fifteenToSeventeen;
        bool sixteenToEighteen;
        const char* expected;
    } cases[] = {
        {"26 points in view", 14, 12, false, false, "SQ"},
        {"23 points against 15-17", 12, 11, true, false, "SQ"},
        {"23 points against a weak notrump", 12, 11, false, false, "SA"},
        {"22 points against 16-18", 11, 11, false, true, "SQ"},
        {"22 points against 15-17", 11, 11, true, false, "SA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kAceQueenDeal));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.nsT15To17 = c.fifteenToSeventeen ? 1 : 0;
        g.nsT16To18 = c.sixteenToEighteen ? 1 : 0;
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S8"));
        prepareAfterDummy();
        g.bidderHcp = c.ourPoints;
        g.playSeatHcp = c.dummyPoints;
        EXPECT_EQ(afterDummyDecision(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South, no bid from our side. West leads the spade four and dummy's five wins; East
// holds K-J-3 behind dummy's remaining ace.
constexpr std::string_view kKingJackDeal =
    "N:A52.AK54.7654.A2 KJ3.T987.KQJ2.T9 T86.J3.A93.Q8643 Q974.Q62.T8.KJ75";

TEST_F(AfterDummyLateTest, KingJackBehindDummysAceByOurStrength) {
    const struct {
        const char* name;
        int ourPoints;
        const char* expected;
        Suit plan;
    } cases[] = {
        // With fourteen points partner holds little: the jack, and the suit is our plan.
        {"fourteen points", 14, "SJ", kSpades},
        // With less the suit-led chooser plays.
        {"thirteen points", 13, "SK", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kKingJackDeal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S5"));
        prepareAfterDummy();
        g.bidderHcp = c.ourPoints;
        EXPECT_EQ(afterDummyDecision(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.defencePlanSuit, c.plan);
    }
}

// 3NT by South. West leads the spade five and dummy's queen wins, leaving its king bare; East
// holds A-8-4-2 behind it, keeps the ace over the king and signals with the eight.
TEST_F(AfterDummyLateTest, AceFourthBehindDummysBareKingSignals) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(
        dealFromPbn("N:KQ.AK54.KQ76.852 A842.J76.853.963 96.QT9.AJT.AKQJT JT753.832.942.74"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("S5"));
    ASSERT_TRUE(playCard("SQ"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S8");
}

// 3NT by South. West leads the spade jack and dummy plays low from 7-5; East holds K-8-4-2.
// Nothing earlier decides; the second block hands the card to the suit-led chooser, which
// plays the king over partner's jack rather than leave the trick undecided.
TEST_F(AfterDummyLateTest, KingFourthUnderPartnersJack) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(
        dealFromPbn("N:75.AK54.KQ76.A52 K842.J76.853.963 AQ.QT9.AJT.KQJT8 JT963.832.942.74"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("SJ"));
    ASSERT_TRUE(playCard("S5"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "SK");
}

}  // namespace
