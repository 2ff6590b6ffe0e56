// Dummy's card when East declares and West's dummy plays third: single tricks worked out from
// the rules.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/dummy_play/dummy_holding_tests.h"
#include "engine/play/dummy_play/dummy_play.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

constexpr Rank kFour = 3;
constexpr Rank kFive = 4;

// 3NT by East, dummy West, void in clubs and holding Q-5-4 of hearts; South holds the heart
// ace. South leads a spade to East's ace.
constexpr std::string_view kNotrumpDeal =
    "N:K9876.JT9.QJ.QJ3 AQT.K32.AK.AK765 32.A876.T9.T9842 J54.Q54.8765432.";

class DummyPlayTest : public DummyPlayFixture {
protected:
    // East on lead at trick two after winning the first trick; then the two cards before dummy.
    ::testing::AssertionResult dummyToPlay(std::string_view deal, Suit trumps, Trick trickOne,
                                           const std::vector<std::string_view>& trickTwo,
                                           char level = '3') {
        return DummyPlayFixture::dummyToPlay(deal, trumps, level, {trickOne}, trickTwo);
    }
};

TEST_F(DummyPlayTest, DummysCardUnderTheSecondHand) {
    const struct {
        const char* name;
        std::vector<std::string_view> trickTwo;  // East's lead and South's card
        Flag decided;
        Flag handOver;
        std::string_view expected;  // dummy's card when decided
    } cases[] = {
        // Declarer's club ace wins and dummy has no club: the choice of discard goes back to
        // the driver's final step.
        {"declarer's ace with dummy void: hand over", {"CA", "C2"}, 0, 1, ""},
        // South's heart ace wins over declarer's low heart: dummy keeps its queen and follows
        // with its lowest heart.
        {"the second hand's ace: dummy follows low", {"H2", "HA"}, 1, 0, "H4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(kNotrumpDeal, kNoSuit, {"S3", "S4", "SK", "SA"}, c.trickTwo));
        runDummyPlay();
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(handOver, c.handOver);
        if (c.decided) {
            EXPECT_EQ(cursorCardName(), c.expected);
        }
    }
}

TEST_F(DummyPlayTest, AHandOverEndsInALegalDiscardFromTheDriver) {
    // Through the driver: dummy, void in clubs under declarer's ace, discards; it cannot
    // follow, so any card it holds is legal, and it is not a club.
    ASSERT_TRUE(dummyToPlay(kNotrumpDeal, kNoSuit, {"S3", "S4", "SK", "SA"}, {"CA", "C2"}));
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(g.curSeat, kWest);
    EXPECT_NE(g.curSuit, kClubs);
}

TEST_F(DummyPlayTest, AdvancedDummyHoldsUpTheTrumpAceOnAnEarlyLowTrump) {
    // 3S by East, seven trumps between the hands: dummy A-5-4, declarer T-6-3-2. Declarer
    // leads a low trump at trick two and South follows with the seven: at the Advanced level
    // dummy ducks with its lowest trump, keeping the ace to control the suit.
    constexpr std::string_view kDeal =
        "N:KQJ9.QJT.32.JT98 T632.A32.AKQ.AKQ 87.9876.JT94.765 A54.K54.8765.432";
    ASSERT_TRUE(dummyToPlay(kDeal, kSpades, {"DJ", "D5", "D2", "DA"}, {"S2", "S7"}));
    g.levelAdvanced = 1;
    g.planTrickTarget = 7;
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "S4");
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kFour);
}

TEST_F(DummyPlayTest, ATrumpPlanWithEveryTrumpOursPlaysDummysTopTrump) {
    // 3S by East; East and West hold all thirteen trumps. The plan noted dummy's trumps: when
    // declarer leads a trump and South shows out, dummy plays its top trump and the plan is
    // done.
    constexpr std::string_view kDeal =
        "N:.KQJT.KQJT9.KQJT AKQJT9876.A2.A.A .9876.8765.98765 5432.543.432.432";
    ASSERT_TRUE(dummyToPlay(kDeal, kSpades, {"H9", "H3", "HT", "HA"}, {"S6", "D5"}));
    g.planMemoC[1] = kWest;
    g.planMemoC[2] = kSpades;
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kFive);
    EXPECT_EQ(g.planMemoC[1], 0);
}

TEST_F(DummyPlayTest, AceJackNineFinessesTheNineOverTheSecondHandsEight) {
    // 2NT by East, dummy West with A-J-9-3 of spades opposite declarer's K-5-4. Declarer leads
    // the four and South plays the eight, just below dummy's nine: with the queen and ten out,
    // the nine wins the trick as cheaply as any card, keeps the ace-jack over North's queen,
    // and the suit is noted for dummy.
    constexpr std::string_view kDeal =
        "N:QT6.QJT9.JT9.QJT K54.AK3.AKQ.AK54 872.8765.82.9876 AJ93.42.76543.32";
    ASSERT_TRUE(dummyToPlay(kDeal, kNoSuit, {"H5", "H2", "HQ", "HA"}, {"S4", "S8"}, '2'));
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "S9");
    EXPECT_EQ(g.planMemoB.seat, kWest);
    EXPECT_EQ(g.planMemoB.suit, kSpades);
}

TEST_F(DummyPlayTest, JackEightWithTheTopHeartsGoneWinsWithTheEightWhileTheTenOrNineIsOut) {
    // 1S by East with the trumps drawn; dummy West holds J-8 of hearts and no other master.
    // East has taken the club ace, two trumps and the heart ace and king (South's queen
    // falling), and now leads his last heart, the three; South wins it with the seven, North
    // being marked in hearts. While the ten or the nine is still out, dummy wins with the
    // eight and keeps the jack as the master.
    constexpr std::string_view kTenPlayed =
        "N:54.942.A765.T987 AKQJT9876.AK3..A 32.QT7.K432.K652 .J865.QJT98.QJ43";
    constexpr std::string_view kNinePlayed =
        "N:54.T42.A765.T987 AKQJT9876.AK3..A 32.Q97.K432.K652 .J865.QJT98.QJ43";
    // With the ten and the nine both played the eight is no safer than the jack, and dummy
    // takes the trick with its master. Dummy's J-8 would now be two sure tricks and cash for
    // the contract at once, so here dummy holds J-8-2 with East-West a trick further off
    // (East draws trumps at once and has not cashed his club ace).
    constexpr std::string_view kBothPlayed =
        "N:54.94.A765.T9872 AKQJT9876.AK3..A 32.QT7.K432.K653 .J8652.QJT98.QJ4";
    const struct {
        const char* name;
        std::string_view deal;
        std::vector<Trick> tricks;
        std::string_view expected;
    } cases[] = {
        {"the ten played, the nine out: the eight",
         kTenPlayed,
         {{"C2", "C3", "C7", "CA"},
          {"SA", "S2", "D8", "S4"},
          {"SK", "S3", "D9", "S5"},
          {"HA", "HT", "H5", "H2"},
          {"HK", "HQ", "H6", "H4"}},
         "H8"},
        {"the nine played, the ten out: the eight",
         kNinePlayed,
         {{"C2", "C3", "C7", "CA"},
          {"SA", "S2", "D8", "S4"},
          {"SK", "S3", "D9", "S5"},
          {"HA", "H9", "H5", "H2"},
          {"HK", "HQ", "H6", "H4"}},
         "H8"},
        {"the ten and the nine played: the jack",
         kBothPlayed,
         {{"S2", "D8", "S4", "SA"},
          {"SK", "S3", "D9", "S5"},
          {"HA", "HT", "H5", "H9"},
          {"HK", "HQ", "H6", "H4"}},
         "HJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(DummyPlayFixture::dummyToPlay(c.deal, kSpades, '1', c.tricks, {"H3", "H7"}));
        g.trickShownOut[seatIndexNSEW(kNorth)][kHearts] = 1;
        // The card comes from the master rule with the trumps placed, not from an earlier
        // cash for the contract: East-West need two more tricks or more for 1S.
        decision_trace::trace.on = true;
        decision_trace::trace.notes.clear();
        runDummyPlay();
        decision_trace::trace.on = false;
        ASSERT_FALSE(decision_trace::trace.notes.empty());
        EXPECT_EQ(std::string(decision_trace::trace.notes.front()),
                  "dummy: masterWithTrumpsPlaced");
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(DummyPlayTest, DeclarerShortBelowTenNeedsDummysSuitToReachTheContract) {
    // Notrump by East, dummy West with nine spades to the A-K-Q-J-T opposite declarer's 5-4.
    // East wins the heart lead and plays the four; South follows with the two. Only North's
    // three is out: dummy's nine spades run, and with the first trick in they reach ten
    // tricks, enough for 4NT but one short of 5NT. With A-K-Q-J-3-2 opposite a singleton and
    // five spades still out, the suit is not accounted for and does not count at any level.
    constexpr std::string_view kRunning =
        "N:3.JT98.T987.T987 54.AKQ.AKQJ.AKQJ 2.7652.6543.6543 AKQJT9876.43.2.2";
    constexpr std::string_view kFiveOut =
        "N:T98.JT98.T9.T987 4.AKQ.AKQJ5.AKQJ 765.765.876.6543 AKQJ32.432.432.2";
    const struct {
        const char* name;
        std::string_view deal;
        std::string_view dummysHeart;
        std::string_view southsSpade;
        char level;
        bool expected;
    } cases[] = {
        {"4NT: the spades make it", kRunning, "H3", "S2", '4', true},
        {"5NT: the spades fall one short", kRunning, "H3", "S2", '5', false},
        {"1NT: five spades out, the suit does not run", kFiveOut, "H2", "S5", '1', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(c.deal, kNoSuit, {"H5", c.dummysHeart, "H8", "HA"},
                                {"S4", c.southsSpade}, c.level));
        g.curSuit = kSpades;
        EXPECT_EQ(partnerShortLowInSuit(), c.expected);
    }
}

TEST_F(DummyPlayTest, DeclarerSideSuitNeedsCareWhenItDoesNotRun) {
    // 4S by East with the trump plan noted; declarer holds A-K-Q of trumps and one side suit.
    // Seen from dummy, the side suit needs care when it will not run by itself.
    const struct {
        const char* name;
        std::string_view deal;
        bool expected;
    } cases[] = {
        // Nine hearts to the king-jack, North holding the ace: the suit must be set up.
        {"long hearts without the ace",
         "N:JT9.A.98765.JT98 AKQ2.KJ8765432.. 876.Q.432.765432 543.T9.AKQJT.AKQ", true},
        // A bare heart ace is a sure trick: nothing to look after.
        {"the bare heart ace",
         "N:.JT98.98765.9876 AKQT98765432.A.. .765432.432.5432 J.KQ.AKQJT.AKQJT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kSpades, '4');
        g.solidSuitRunEwBySuit[kSpades].flag = 1;
        g.curSeat = kWest;
        g.curSuit = kHearts;
        EXPECT_EQ(declarerSideSuitNeedsCare(), c.expected);
        EXPECT_EQ(g.curSeat, kWest);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(DummyPlayTest, EarlyDiscardFromThePlannedSuitInAShortTrumpFit) {
    // 4H by East. East wins the spade lead and cashes the diamond ace at trick two; dummy,
    // void in diamonds with three low trumps, discards its lowest club, the planned suit, when
    // the side was dealt eight trumps or fewer; with nine it keeps the rule out.
    constexpr std::string_view kDeal =
        "N:KQJT.Q74.QJT.KQJ A2.AKJT9.AK43.A4 98.32.987652.T98 76543.865..76532";
    const struct {
        const char* name;
        int fit;
        bool discards;
    } cases[] = {
        {"eight trumps: the low club", 8, true},
        {"nine trumps: no discard from the plan", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(kDeal, kHearts, {"S9", "S3", "ST", "SA"}, {"DA", "D2"}, '4'));
        g.planSuitCount = kClubs;
        g.planTrickTarget = c.fit;
        runDummyPlay();
        if (c.discards) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(cursorCardName(), "C2");
        } else {
            EXPECT_NE(cursorCardName(), "C2");
        }
    }
}

}  // namespace
