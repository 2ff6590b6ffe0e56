// The defender third to play after partner's lead and dummy's card: the low ruff of partner's
// winner that sets the contract, the fourth card of our honour sequence under partner's middle
// card, and the cheap winner from our own long suit over dummy's card. South declares, North is
// dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class AfterDummyRuffTest : public RecordTest {};

// 4S by South. West cashes three clubs (dummy discards on the third) and leads the heart king;
// East, void in hearts, holds the spade five-four-three.
constexpr std::string_view kSettingRuffDeal =
    "N:KQJ6.8762.765.JT 543..KQJT98.7652 AT987.A543.A.983 2.KQJT9.432.AKQ4";

TEST_F(AfterDummyRuffTest, RuffsPartnersWinnerWhenItSetsTheContract) {
    ASSERT_TRUE(dealFromPbn(kSettingRuffDeal));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playTrick({"CA", "CJ", "C2", "C3"}));
    ASSERT_TRUE(playTrick({"CK", "CT", "C5", "C8"}));
    ASSERT_TRUE(playTrick({"CQ", "D5", "C6", "C9"}));
    ASSERT_TRUE(playCard("HK"));
    ASSERT_TRUE(playCard("H2"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    // The fourth defensive trick sets four spades: ruff with the lowest trump.
    EXPECT_EQ(cursorCardName(), "S3");
}

TEST_F(AfterDummyRuffTest, HonourSequenceUnderPartnersNine) {
    // 3NT by South. West leads the spade nine and dummy plays low; East's K-Q-J-6-4 gives the
    // fourth card and keeps the suit as its plan.
    ASSERT_TRUE(
        dealFromPbn("N:853.AK54.A76.AK2 KQJ64.JT9.KQ.T93 A.7632.JT954.QJ5 T972.Q8.832.8764"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("S9"));
    ASSERT_TRUE(playCard("S3"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S6");
    EXPECT_EQ(g.defencePlanSuit, kSpades);
    EXPECT_EQ(g.defencePlanSeat, kEast);
    EXPECT_EQ(g.defencePlanFlag, 0);
}

TEST_F(AfterDummyRuffTest, PartnersLowCardUnderDummysJack) {
    // West leads the spade three and dummy plays the two from J-5-2; East's A-10 sits round
    // dummy's jack, so the ten keeps the ace over it, in notrump and in hearts.
    for (const Suit trumps : {kNoSuit, kHearts}) {
        SCOPED_TRACE(trumps);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:J52.AK54.7654.A2 AT7.T987.KQJ2.T9 Q84.J3.A93.Q8643 K963.Q62.T8.KJ75"));
        startPlayForTest(kSouth, trumps, '3');
        ASSERT_TRUE(playCard("S3"));
        ASSERT_TRUE(playCard("S2"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), "ST");
    }
}

TEST_F(AfterDummyRuffTest, PartnersSettingHonourThatDeclarerMayRuff) {
    // 4S by South. The defence has three tricks; declarer ruffed the heart queen and still holds
    // trumps, dummy has shown out of them. West leads the heart jack, dummy keeps its ace, and
    // East's K-8 goes to the suit-led chooser.
    ASSERT_TRUE(
        dealFromPbn("N:.A7654.KQJ98.432 876.K83.7654.765 AKQJT932..T2.T98 54.QJT92.A3.AKQJ"));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playTrick({"CA", "C2", "C5", "C8"}));
    ASSERT_TRUE(playTrick({"CK", "C3", "C6", "C9"}));
    ASSERT_TRUE(playTrick({"HQ", "H4", "H3", "S2"}));
    ASSERT_TRUE(playTrick({"SA", "S4", "D8", "S6"}));
    ASSERT_TRUE(playTrick({"D2", "DA", "D9", "D4"}));
    ASSERT_TRUE(playCard("HJ"));
    ASSERT_TRUE(playCard("H5"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "HK");
}

TEST_F(AfterDummyRuffTest, LowDoubletonUnderPartnersKing) {
    // 4H by South. West leads the diamond king and dummy plays low; East's 9-4 with trumps
    // plays the four with normal signals and the nine with reversed signals.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:AK43.T87.876.AKQ 9876.654.94.9876 QJT.AKQJ9.A52.JT 52.32.KQJT3.5432"));
        startPlayForTest(kSouth, kHearts, '4');
        g.ewReverseSignals = reversed ? 1 : 0;
        ASSERT_TRUE(playCard("DK"));
        ASSERT_TRUE(playCard("D6"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), reversed ? "D9" : "D4");
    }
}

TEST_F(AfterDummyRuffTest, KingJackOverDummysAceQueen) {
    // 3NT by South. West leads the spade five and dummy plays the two from A-Q-4-2; East's
    // K-J-3 plays the jack, keeping the king over dummy's queen.
    ASSERT_TRUE(
        dealFromPbn("N:AQ42.AK5.KQ4.987 KJ3.987.987.5432 76.QJT3.AJT2.AKQ T985.642.653.JT6"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("S5"));
    ASSERT_TRUE(playCard("S2"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "SJ");
}

TEST_F(AfterDummyRuffTest, OwnLongSuitBeatsDummysNine) {
    // 2NT by South over East's two spades. West leads the singleton spade five and dummy plays
    // the nine from J-9-4; East's K-Q-10-8-7-6 with the diamond ace outside plays the ten. The
    // eight, though nothing East need fear lies between it and the queen, would let the nine
    // hold the trick.
    ASSERT_TRUE(
        dealFromPbn("N:J94.Q3.QT843.J95 KQT876.J2.A96.T7 A32.KT9.K5.AQ842 5.A87654.J72.K63"));
    startPlayForTest(kSouth, kNoSuit, '2');
    setCall(g.nsLastBid, "2tS");
    setCall(g.ewLastBid, "2sE");
    ASSERT_TRUE(playCard("S5"));
    ASSERT_TRUE(playCard("S9"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "ST");
}

TEST_F(AfterDummyRuffTest, AceJackRoundDummysQueen) {
    // South declares. West leads the spade four and dummy plays the two from Q-3-2; East's
    // A-J-5 sits round dummy's queen: the jack, not the lowest card, in notrump and in hearts.
    for (const Suit trumps : {kNoSuit, kHearts}) {
        SCOPED_TRACE(trumps);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:Q32.AK54.KQ4.987 AJ5.987.987.5432 976.QJT3.AJT.AKQ KT84.62.6532.JT6"));
        startPlayForTest(kSouth, trumps, trumps == kNoSuit ? '3' : '4');
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S2"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), "SJ");
    }
}

}  // namespace
