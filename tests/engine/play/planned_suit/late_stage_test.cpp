// The late stages of the planned-suit play: the eight of trumps in a small slam, the first-trick
// plan of the short honour suit, the current suit back on trumps, the ace-queen of trumps with
// seven between the hands, the trump honours without a seat mark, the singleton cashed before a
// finesse, the ace-king suits, the memo suit's card choice with trumps drawn.
#include "tests/engine/play/planned_suit/planned_suit_position.h"
#include "tests/support/whole_deal.h"

namespace {

class LateStageTest : public PlannedSuitStageTest {};

// R125 hands eight trumps to the trump-suit rules after the first-trick singleton test fails;
// that test names the suit the seat is void in, and the trump-suit rules' "suit chosen so far"
// is the one chosen before it, not that void (the second trick in both deals).
using LateStageDealsTest = WholeDealTest;

TEST_F(LateStageDealsTest, TheSingletonTestsVoidSuitIsNoSuitChosen) {
    expectEveryAnswerPlayable({
        {"four hearts by North", "N:K86.J7542.A73.K8 AQ3.986.T985.Q73 9754.KQT.K.AJT92 JT2.A3.QJ642.654", kHearts, '4', kNorth},
        {"two spades by East", "N:A84.T85.JT86.852 J7532.32.92.QJ97 T6.K74.K73.KT643 KQ9.AQJ96.AQ54.A", kSpades, '2', kEast},
    });
}

// Five diamonds by West, dummy East on lead at the seventh trick with one trump out (South's
// ten): dummy plays with declarer's counts. The one-trump-out rules count both hands' trumps
// only when their earlier conditions hold; here they fail, so the rules after them still read
// declarer's counts, and dummy leads the six of diamonds to draw the ten rather than cash the
// queen of hearts.
TEST_F(LateStageDealsTest, FailedOneTrumpOutRulesLeaveDummyWithDeclarersCounts) {
    const PlayedDeal d = playOut(
        "N:Q2.AK843..KJT753 T764.Q92.KJ8764. K85.J65.T92.AQ86 AJ93.T7.AQ53.942", kDiamonds, '5',
        kWest);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 7u) << d.text();
    EXPECT_EQ(d.tricks[6].leader, kEast) << d.text();
    EXPECT_EQ(d.tricks[6].lead(), "D6") << d.text();
}

}  // namespace

TEST_F(LateStageTest, SmallSlamLeadsTheEightUnderTheTen) {
    // Six spades with A-10-8-5-3-2 opposite Q-7-4, the king and jack out: the eight, the third
    // trump. Below the Advanced level the rule does not apply.
    struct Row {
        const char* what;
        Flag advanced;
        bool eight;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"not advanced", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.callLevel = '6';
        g.levelAdvanced = row.advanced;
        g.trumpFitLength = 9;
        setHolding(kSouth, kSpades, "AT8532");
        setWorkHolding(kSpades, "AT8532");
        setHolding(kNorth, kSpades, "Q74");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(9, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::lateStage(entry(), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 3, row.eight);
    }
}

TEST_F(LateStageTest, AceQueenOfSevenTrumpsCashesTheAcePlanned) {
    // A-Q-5-4-3-2 opposite a singleton, seven trumps untouched and the trump play not planned:
    // the ace, the trumps planned for the seat. With eight trumps it waits.
    struct Row {
        const char* what;
        int fit;
        bool ace;
    };
    const Row rows[] = {
        {"seven trumps", 7, true},
        {"eight trumps", 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.solidSuitRunNsBySuit[kSpades].flag = 0;
        g.playRuleFlagB = 1;
        g.trumpFitLength = row.fit;
        setHolding(kSouth, kSpades, "AQ5432");
        setWorkHolding(kSpades, "AQ5432");
        setHolding(kNorth, kSpades, "6");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(7, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::lateStage(entry(), decided);
        const bool ace = decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                         g.planSuit == kSpades && g.planSeat == kSouth;
        EXPECT_EQ(ace, row.ace);
    }
}

TEST_F(LateStageTest, TrumpHonoursInBothHandsWithTheAceOut) {
    // K-J-5-4 opposite Q-3 with the ace out and the trump play not planned: the chooser's
    // trump, trumps remembered. Once the side has planned the trump play the rule waits.
    struct Row {
        const char* what;
        Flag planned;
        Suit remembered;
    };
    const Row rows[] = {
        {"not planned", 0, kSpades},
        {"planned", 1, kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.solidSuitRunNsBySuit[kSpades].flag = row.planned;
        g.sideSeatLetterMark = {' ', ' ', ' '};  // no seat marked, as a deal starts
        setHolding(kSouth, kSpades, "KJ54");
        setHolding(kNorth, kSpades, "Q3");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(6, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::lateStageSecond(entry(), decided);
        EXPECT_EQ(g.playMemoJ, row.remembered);
    }
}

TEST_F(LateStageTest, FirstTrickPlanLeadsTheShortHonourSuitNotTheSuitLed) {
    // Trick three of four spades, West's king of diamonds led and won by partner's ace still
    // to come: the seat's two singletons are the two of hearts and the jack of clubs, partner
    // holds A-K-Q of clubs. The jack of clubs is led and clubs planned for partner, diamonds
    // remembered. Below the Advanced level the plan waits.
    struct Row {
        const char* what;
        Flag advanced;
        bool planned;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"not advanced", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        g.tricksPlayed = 2;
        g.ledCardSuit = kDiamonds;
        setHolding(kSouth, kSpades, "KJT987");
        setWorkHolding(kSpades, "KJT987");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kEast, kSpades, "A");
        setHolding(kSouth, kHearts, "2");
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "J");
        setHolding(kNorth, kClubs, "AKQ");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "A65");
        setPlayed(kDiamonds, "K");
        combinedLengths(9, 4, 4, 6);
        dealHoldings();
        Flag decided = 0;
        planned_suit::lateStage(entry(), decided);
        const bool planned = decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                             g.chosenSuitMemo == kClubs && g.planSuit == kClubs &&
                             g.planSeat == kNorth && g.playMemoL == kDiamonds;
        EXPECT_EQ(planned, row.planned);
    }
}

TEST_F(LateStageTest, CurrentSuitBackOnTrumpsWhenThePlanSuitWaits) {
    // The current suit left on hearts by an earlier rule and no suit of partner's to re-enter:
    // the later rules read trumps again.
    setHolding(kSouth, kSpades, "9876");
    setHolding(kNorth, kSpades, "5432");
    setHolding(kSouth, kHearts, "432");
    setHolding(kNorth, kHearts, "876");
    combinedLengths(8, 6, 0, 0);
    countHands();
    planned_suit::PlanState st = entry();
    g.curSuit = kHearts;
    Flag decided = 0;
    planned_suit::lateStage(st, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(LateStageTest, SingletonCashedBeforeTheFinesseReplacesAnEarlierCard) {
    // Trumps drawn, the seat void in diamonds with the bare king of clubs opposite a singleton,
    // and A-J-3 of hearts over partner's K-5-4 to finesse: the king of clubs goes first, in
    // place of the card chosen earlier. Below the Advanced level the earlier card stands.
    struct Row {
        const char* what;
        Flag advanced;
        bool singleton;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"not advanced", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        g.tricksPlayed = 7;
        setHolding(kSouth, kSpades, "A2");
        setHolding(kNorth, kSpades, "3");
        setPlayed(kSpades, "KQJT987654");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 5;
        setHolding(kSouth, kHearts, "AJ3");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "K");
        setHolding(kNorth, kClubs, "2");
        setHolding(kNorth, kDiamonds, "65");
        combinedLengths(3, 6, 2, 2);
        countHands();
        planned_suit::PlanState st = entry();
        g.chosenSuit = kHearts;
        g.chosenCardIndex = 3;
        Flag decided = 1;
        planned_suit::lateStageSecond(st, decided);
        const bool singleton = g.chosenSuit == kClubs && g.chosenCardIndex == 1;
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(singleton, row.singleton);
    }
}

TEST_F(LateStageTest, TheSeatsAceKingSuitLowTowardsPartnersQueenOrFromTheTop) {
    // Four spades with trumps still out: the seat's ace-king of hearts is led low towards
    // partner's queen with a card beside it, otherwise from the top; ace-king-queen is led from
    // the top.
    struct Row {
        const char* what;
        const char* south;
        const char* north;
        int index;
    };
    const Row rows[] = {
        {"partner's queen third", "AK3", "Q54", 3},
        {"no queen opposite", "AK3", "654", 1},
        {"ace-king-queen", "AKQ3", "654", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "9876");
        setHolding(kNorth, kSpades, "5432");
        setHolding(kSouth, kHearts, row.south);
        setHolding(kNorth, kHearts, row.north);
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(8, 6, 6, 0);
        countHands();
        Flag decided = 0;
        planned_suit::lateStageSecond(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(LateStageTest, MemoSuitCardChoiceForPartnersRuffWithTrumpsDrawn) {
    // Trumps drawn, the contract in danger and partner short in clubs: the card choice runs on
    // the memo suit, partner's A-K-Q of hearts, even with the trumps accounted for. Without
    // the trump safety flag it does not.
    struct Row {
        const char* what;
        Flag safe;
        Suit current;
    };
    const Row rows[] = {
        {"safe", 1, kHearts},
        {"not safe", 0, kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, "543");
        setHolding(kNorth, kHearts, "AKQ2");
        setHolding(kSouth, kClubs, "5432");
        setHolding(kNorth, kClubs, "6");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "54");
        setPlayed(kSpades, "AKQJT98765432");
        g.nsTrumpsPlayed = 8;
        g.ewTrumpsPlayed = 5;
        g.tricksPlayed = 9;
        g.nsTricksWon = 6;
        g.trumpSafetyFlag = row.safe;
        g.chosenSuitMemo = kHearts;
        combinedLengths(8, 7, 5, 4);
        dealHoldings();
        planned_suit::PlanState st = entry();
        ASSERT_TRUE(st.trumpsLocated);
        Flag decided = 0;
        planned_suit::lateStageSecond(st, decided);
        EXPECT_EQ(g.curSuit, row.current);
    }
}

TEST_F(LateStageTest, NineTrumpsWithoutAMasterLeadLowTowardsPartnersKingDoubleton) {
    // R132. Four spades on a nine-card fit with no master anywhere: South's five low hearts
    // opposite dummy's K-x, the ace and queen out, go low towards the king, also after one
    // heart has gone. South's jack on top is no low holding; with only eight trumps the rule
    // does not apply.
    struct Row {
        const char* what;
        const char* south;
        const char* played;
        std::int32_t fit;
        bool lowHeart;
    };
    const Row rows[] = {
        {"ten-high opposite K-x", "T9876", "", 9, true},
        {"one heart gone", "T9876", "2", 9, true},
        {"South's jack on top", "J9876", "", 9, false},
        {"eight trumps", "T9876", "", 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpFitLength = row.fit;
        g.playRuleFlagB = 1;
        g.playMemoSuitC = kClubs;
        g.tricksPlayed = 2;
        setHolding(kSouth, kSpades, "98765");
        setHolding(kNorth, kSpades, "T432");
        setHolding(kSouth, kHearts, row.south);
        setHolding(kNorth, kHearts, "K5");
        setPlayed(kHearts, row.played);
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(9, 7, 6, 0);
        dealHoldings();
        Flag decided = 0;
        planned_suit::lateStage(entry(), decided);
        const bool lowHeart = decided != 0 && g.chosenSuit == kHearts && g.chosenCardIndex == 5;
        EXPECT_EQ(lowHeart, row.lowHeart);
    }
}
