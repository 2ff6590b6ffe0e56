// The declaring side's trump-control rules: the low trump towards partner's ace-jack once the
// right-hand opponent shows out, the plan passed to partner with the jack of trumps (or the
// jack led under the transfer switch), the planned suit with four top cards handed to the
// side-card rules, and nothing at all with the card already decided or at the Basic level.
// South is the seat and declarer in spades, North partner and dummy; in the small-slam rows
// with dummy on play North is the seat, and the low card it leads is its own lowest.
#include "engine/play/declarer_rules/trump_control_rules.h"
#include "engine/play/declarer_rules/trump_control_slam.h"

#include <string>

#include "engine/core/card_ranks.h"
#include "engine/play/support/play_queries.h"

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/partnership_position.h"
#include "tests/support/play_fixture.h"

namespace {

class TrumpControlRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.lastTrickWinner.suit = kHearts;
    }

    // East (the right-hand opponent) has shown out of trumps.
    void eastShowedOutOfTrumps() { g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1; }
};

}  // namespace

TEST_F(TrumpControlRulesTest, LowTrumpTowardsPartnersAceJackAfterTheKingFell) {
    // Eight trumps: the seat's T-x-x-x opposite A-J-x-x, the king played and the queen out.
    setHolding(kSouth, kSpades, "T654");
    setHolding(kNorth, kSpades, "AJ32");
    setPlayed(kSpades, "K");
    dealHoldings();
    g.trumpFitLength = 8;
    eastShowedOutOfTrumps();
    Flag decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 4);
    EXPECT_EQ(g.playMemoI, kSpades);
    EXPECT_EQ(g.curSuit, kHearts);

    // At the Basic level the same position is left to the later rules.
    SetUp();
    g.levelAdvanced = 0;
    g.levelBasic = 1;
    setHolding(kSouth, kSpades, "T654");
    setHolding(kNorth, kSpades, "AJ32");
    setPlayed(kSpades, "K");
    dealHoldings();
    g.trumpFitLength = 8;
    eastShowedOutOfTrumps();
    g.chosenSuit = 0;
    decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(TrumpControlRulesTest, JackOfTrumpsPassesThePlanToPartnerUnlessTheSwitchIsOn) {
    struct Case {
        const char* name;
        Flag transferSwitch;
        Suit suit;
        int index;
        Suit planSuit;
        Seat planSeat;
    };
    const Case cases[] = {
        // The heart plan laid for the seat: a low heart, and partner leads trumps next.
        {"switch off: the planned heart, the plan to partner", 0, kHearts, 3, kSpades, kNorth},
        // The switch keeps the plan: the jack of trumps is led.
        {"switch on: the jack of trumps", 1, kSpades, 1, kHearts, kSouth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Seven trumps: the seat's J-x-x under partner's A-x-x-x, the king fallen.
        setHolding(kSouth, kSpades, "J54");
        setHolding(kNorth, kSpades, "A32");
        setPlayed(kSpades, "K");
        setHolding(kSouth, kHearts, "K54");
        setHolding(kNorth, kHearts, "A32");
        dealHoldings();
        g.trumpFitLength = 7;
        g.nsJtb = c.transferSwitch;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 1;
        Flag decided = 0;
        northDeclarerTrumpRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSeat);
    }
}

TEST_F(TrumpControlRulesTest, OnlyTheTrumpAceWithUsRunsTheSolidEstablishmentSuit) {
    // Seven trumps, the seat's 8-5-4 under partner's A-7-3-2, none played; hearts are the suit
    // to establish, A-K-3 opposite Q-J-T-5-4: the side-card rules run the hearts, remembered
    // as the suit to go on with, and the trump-carry mark is cleared. With the ten of hearts
    // out the suit is not solid and the rule waits.
    struct Row {
        const char* what;
        const char* northHearts;
        bool runsHearts;
    };
    const Row rows[] = {
        {"hearts solid", "QJT54", true},
        {"the ten of hearts out", "QJ654", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "854");
        setHolding(kNorth, kSpades, "A732");
        setHolding(kSouth, kHearts, "AK3");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kSouth, kClubs, "7654");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kDiamonds, "654");
        setHolding(kNorth, kDiamonds, "32");
        combinedLengths(7, 8, 6, 5);
        dealHoldings();
        g.trumpFitLength = 7;
        g.establishSuit = kHearts;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        g.curSuit = kSpades;
        Flag decided = 0;
        northDeclarerTrumpRules(decided);
        EXPECT_EQ(g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1 && !g.playRuleFlagB,
                  row.runsHearts);
    }
}

TEST_F(TrumpControlRulesTest, PlannedSuitWithFourTopCardsGoesToTheSideCardRules) {
    // Block C, rule 10: seven trumps, South's king of trumps played beside partner's ace, four
    // trumps gone; hearts are the suit the side has started, A-K-3 opposite Q-J-T-5-4: hearts
    // are noted for the side-card rules. With only the king of trumps gone the rule waits.
    struct Row {
        const char* what;
        const char* trumpsPlayed;
        bool notesHearts;
    };
    const Row rows[] = {
        {"four trumps gone", "KQJT", true},
        {"only the king gone", "K", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "854");
        setHolding(kNorth, kSpades, "A73");
        dealtAndPlayed(kSouth, kSpades, "K");
        setPlayed(kSpades, row.trumpsPlayed);
        setHolding(kSouth, kHearts, "AK3");
        setHolding(kNorth, kHearts, "QJT54");
        setHolding(kSouth, kClubs, "765");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kDiamonds, "654");
        setHolding(kNorth, kDiamonds, "32");
        combinedLengths(7, 8, 6, 5);
        dealHoldings();
        markStarted(kHearts);
        g.tricksPlayed = 4;
        g.trumpFitLength = 7;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.curSuit = kSpades;
        Flag decided = 0;
        northDeclarerTrumpRules(decided);
        EXPECT_EQ(g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1, row.notesHearts);
        // The side-card rules lead the hearts.
        if (row.notesHearts) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(TrumpControlRulesTest, DecidedOnEntryOnlyMovesCurSuitToTheLastWinnersSuit) {
    setHolding(kSouth, kSpades, "T654");
    setHolding(kNorth, kSpades, "AJ32");
    setPlayed(kSpades, "K");
    dealHoldings();
    g.trumpFitLength = 8;
    eastShowedOutOfTrumps();
    g.curSuit = kClubs;
    g.chosenSuit = kDiamonds;
    g.chosenCardIndex = 2;
    Flag decided = 1;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 2);
    EXPECT_EQ(g.playMemoI, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(TrumpControlRulesTest, SlamTrumpManagementOnlyInSlams) {
    // Nine trumps without the top three, trumps and hearts planned by the side; the seat's
    // Q-x of hearts under partner's A-x-x-x with the king out: in six spades the queen is led
    // towards the ace. In five spades the slam rules stay silent.
    for (char level : {'6', '5'}) {
        SCOPED_TRACE(level);
        SetUp();
        g.callLevel = level;
        setHolding(kSouth, kSpades, "J9876");
        setHolding(kNorth, kSpades, "T432");
        setHolding(kSouth, kHearts, "Q2");
        setHolding(kNorth, kHearts, "A543");
        combinedLengths(9, 6, 0, 0);
        dealHoldings();
        markStarted(kSpades);
        markStarted(kHearts);
        g.trumpFitLength = 9;
        g.chosenSuit = 0;
        Flag decided = 0;
        northDeclarerTrumpRules(decided);
        if (level == '6') {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(decided, 0);
            EXPECT_EQ(g.curSuit, kHearts);  // the last trick's suit
        }
    }
}

TEST_F(TrumpControlRulesTest, SlamRulesStillPlayWithOneTrumpLeftOut) {
    // The same six-spade position after three rounds of trumps have drawn all but the ace:
    // the queen of hearts still goes towards partner's ace.
    g.callLevel = '6';
    setHolding(kSouth, kSpades, "J9876");
    setHolding(kNorth, kSpades, "T432");
    setPlayed(kSpades, "KQ5");
    setHolding(kSouth, kHearts, "Q2");
    setHolding(kNorth, kHearts, "A543");
    combinedLengths(9, 6, 0, 0);
    dealHoldings();
    markStarted(kSpades);
    markStarted(kHearts);
    g.trumpFitLength = 9;
    g.chosenSuit = 0;
    ASSERT_TRUE(trumpsAllOut(1));
    Flag decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST(TrumpControlRulesDealTest, LowTrumpTowardsTheAceJackOnceEastShowsOut) {
    // Four spades by South. West leads the king of trumps and East shows out; South wins the
    // second trick and leads a low trump towards North's A-J: West's queen is caught.
    resetSharedGlobalForTests();
    AGlobal& g = sharedGlobal();
    ASSERT_TRUE(
        dealFromPbn("N:AJ32.AK32.432.32 .9876.9876.T9876 T654.54.AK5.AK54 "
                    "KQ987.QJT.QJT.QJ"));
    startPlayForTest(kSouth, kSpades, '4');
    g.levelAdvanced = 1;
    g.trumpFitLength = 8;
    ASSERT_TRUE(playTrick({"SK", "S2", "C6", "S4"}));
    ASSERT_TRUE(playTrick({"DQ", "D2", "D6", "DA"}));
    ASSERT_EQ(seatToPlay(), kSouth);
    playAsSeat(kSouth);
    Flag decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 3);  // the five of T-6-5
    EXPECT_EQ(g.playMemoI, kSpades);
    EXPECT_TRUE(playInvariantsHold());
}

namespace {

// Dummy (South) to play at the fifth trick of 4S by North: trumps 9-7-6 under partner's
// A-8-5, East (who bid last) out of trumps, West having led them. Dummy's hearts, the long suit,
// are A-K-4-3-2 with partner void, and each hand holds a singleton club: the hearts go to the
// side-card rules. Without an opponent's trump lead to one of the last two tricks the seat
// leads a low trump.
struct TrumpLeadRow {
    const char* what;
    Seat lastLeader;  // the seat that led to the last trick
    Suit lastLed;
    Seat earlierLeader;  // the seat that led to the trick before it
    Suit earlierLed;
    bool notesHearts;
};

class OpponentsTrumpLeadTest : public TrumpControlRulesTest,
                               public ::testing::WithParamInterface<TrumpLeadRow> {};

TEST_P(OpponentsTrumpLeadTest, DummysLongSuitGoesToTheSideCardRules) {
    const TrumpLeadRow& row = GetParam();
    contract(kNorth, kSpades, '4');
    g.levelAdvanced = 1;
    g.lastTrickWinner.suit = kSpades;
    setHolding(kSouth, kSpades, "976");
    setHolding(kNorth, kSpades, "A85");
    setHolding(kSouth, kHearts, "AK432");
    setHolding(kSouth, kClubs, "Q");
    setHolding(kNorth, kClubs, "7");
    setHolding(kNorth, kDiamonds, "AKQ3");
    setPlayed(kSpades, "32");
    dealHoldings();
    markStarted(kSpades);
    g.trumpFitLength = 6;
    g.trumpSafetyFlag = 1;
    g.countedLongestSuit = kHearts;
    g.tricksPlayed = 4;
    g.lastTrick[1] = {kTwo, row.lastLed, 0, row.lastLeader};
    g.trickHistory[4][1] = g.lastTrick[1];
    g.trickHistory[3][1] = {kTwo + 1, row.earlierLed, 0, row.earlierLeader};
    setCall(g.ewLastBid, "2dE");
    eastShowedOutOfTrumps();
    g.curSuit = kSpades;
    Flag decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1, row.notesHearts);
    if (!row.notesHearts) {
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
    }
}

const TrumpLeadRow kTrumpLeadRows[] = {
    {"WestLedTrumpsLast", kWest, kSpades, kNorth, kDiamonds, true},
    {"WestLedTrumpsTheTrickBefore", kNorth, kDiamonds, kWest, kSpades, true},
    {"OnlyPartnerLedTrumps", kNorth, kSpades, kNorth, kDiamonds, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, OpponentsTrumpLeadTest, ::testing::ValuesIn(kTrumpLeadRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// 6S by South after two tricks, the last won by a trump: the seat was dealt J-9-8 of trumps
// opposite partner's A-Q-7-6, the king out and West out of trumps. Hearts, the seat's A-K-Q-2
// opposite partner's two small ones, go to the side-card rules with the suit noted; with
// partner's ten of hearts the hand is left alone.
struct SecondSlamTrickRow {
    const char* what;
    const char* northHearts;
    bool notesHearts;
};

class SecondSlamTrickTest : public TrumpControlRulesTest,
                            public ::testing::WithParamInterface<SecondSlamTrickRow> {};

TEST_P(SecondSlamTrickTest, ShortSuitWithTheTopHonoursGoesToTheSideCardRules) {
    const SecondSlamTrickRow& row = GetParam();
    g.callLevel = '6';
    g.levelAdvanced = 0;
    setHolding(kSouth, kSpades, "J98");
    setHolding(kNorth, kSpades, "AQ76");
    setHolding(kSouth, kHearts, "AKQ2");
    setHolding(kNorth, kHearts, row.northHearts);
    setHolding(kSouth, kClubs, "65");
    setHolding(kNorth, kClubs, "43");
    dealHoldings();
    setWorkHolding(kSpades, "J98");
    setWorkHolding(kHearts, "AKQ2");
    combinedLengths(7, 6, 4, 0);
    setPlayed(kSpades, "54");
    g.trumpFitLength = 9;
    g.tricksPlayed = 2;
    g.lastTrickWinner.suit = kSpades;
    g.playRuleFlagB = 1;
    g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
    Flag decided = 0;
    slamTrumpControlRules(decided, kSpades);
    EXPECT_EQ(g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1 && !g.playRuleFlagB,
              row.notesHearts);
}

const SecondSlamTrickRow kSecondSlamTrickRows[] = {
    {"PartnersSmallHearts", "93", true},
    {"PartnersTenOfHearts", "T3", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, SecondSlamTrickTest, ::testing::ValuesIn(kSecondSlamTrickRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

TEST_F(TrumpControlRulesTest, SingletonHonourInTheirSuitGoesToTheSuitDecider) {
    // Block B, rule 3: eight trumps, A-K-5-4 opposite 9-8-7-6, none played; West bid hearts
    // last and the seat's singleton queen sits under dummy's A-K-x-x-x-x; dummy is void in
    // clubs. The suit decider chooses, the trump-carry mark set, before the exit and unblock
    // rules are reached: it plays the seat's lowest trump. With the opponents' last bid in
    // diamonds the rule waits and rule 5 unblocks the queen of hearts.
    struct Row {
        const char* what;
        const char* theirBid;
        Suit suit;
        int index;
        Flag carryMark;
    };
    const Row rows[] = {
        {"their hearts: the suit decider's low trump", "2hW", kSpades, 4, 1},
        {"their diamonds: the queen of hearts", "2dW", kHearts, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "9876");
        setHolding(kSouth, kHearts, "Q");
        setHolding(kNorth, kHearts, "AK5432");
        setHolding(kSouth, kClubs, "8765");
        setHolding(kSouth, kDiamonds, "A932");
        setHolding(kNorth, kDiamonds, "876");
        combinedLengths(8, 7, 4, 7);
        dealHoldings();
        g.trumpFitLength = 8;
        g.playRuleFlagB = 0;
        setCall(g.ewLastBid, row.theirBid);
        g.curSuit = kHearts;
        Flag decided = 0;
        northDeclarerTrumpRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.playRuleFlagB, row.carryMark);
    }
}

TEST_F(TrumpControlRulesTest, DummyOnPlayInASmallSlamLeadsItsOwnLowestTrump) {
    // Six spades by South at trick two, North (dummy) on play with the acting hand's counts
    // declarer's. Dummy's queen of hearts sits under declarer's A-x-x-x, the side's plan suit,
    // and dummy holds the ace of trumps. The low trump the slam rules lead is dummy's own
    // lowest, the trump at dummy's count:
    // - nine trumps, dummy's A-10-x-x-x opposite declarer's Q-9-6-4, the king out: towards
    //   declarer's trumps;
    // - dummy's singleton queen of hearts, declarer's A-K-x of clubs to continue and a
    //   queen-high trump holding with the ten and nine: the clubs are planned for dummy.
    struct Row {
        const char* what;
        const char* declarer;  // spades.hearts.diamonds.clubs
        const char* dummy;
        int hearts;  // the side's dealt hearts
        Flag safety;
        int index;  // the slot of dummy's trump led
        Suit plan;  // the suit planned for dummy, none when no plan is laid
    };
    const Row rows[] = {
        {"A-10-5-3-2 opposite Q-9-6-4: the two", "Q964.A543.A2.AK", "AT532.Q2.943.87", 6, 0, 5,
         kNoSuit},
        {"A-8-7-6-5 opposite Q-10-9-4: the five, clubs planned", "QT94.A543.A.AK5",
         "A8765.Q.943.876", 5, 1, 5, kClubs},
        {"A-8-7-6-5-4 opposite Q-10-9: the four, clubs planned", "QT9.A543.A2.AK5",
         "A87654.Q.94.876", 5, 1, 6, kClubs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        holdHand(kSouth, row.declarer);
        holdHand(kNorth, row.dummy);
        combinedLengths(9, row.hearts, 6, 4);
        dealHoldings();  // the acting hand's counts are declarer's
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        markStarted(kSpades);
        markStarted(kHearts);
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = row.safety;
        g.tricksPlayed = 1;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        slamTrumpControlRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_NE(heldRank(kNorth, kSpades, g.chosenCardIndex), kNoCard);
        EXPECT_EQ(heldRank(kNorth, kSpades, g.chosenCardIndex + 1), kNoCard);
        EXPECT_EQ(g.planSuit, row.plan);
        EXPECT_EQ(g.playRuleFlagG(), row.plan == kNoSuit ? 1 : 0);  // the first rule's mark
        if (row.plan != kNoSuit) {
            EXPECT_EQ(g.planSeat, kNorth);
        }
    }
}

TEST_F(TrumpControlRulesTest, DummyOnPlayInASmallSlamLeadsItsOwnLowCardUnderPartnersAce) {
    // Six spades by South at trick three, North (dummy) on play with the acting hand's counts
    // declarer's. Trumps and hearts are planned; dummy's queen of hearts sits under declarer's
    // ace doubleton with the king out, none played, and dummy holds the ace of clubs: dummy
    // leads its own lowest heart towards the ace, the card at dummy's count.
    struct Row {
        const char* what;
        const char* dummy;  // spades.hearts.diamonds.clubs
        int index;          // the slot of dummy's heart led
    };
    const Row rows[] = {
        {"dummy's Q-5-4-3-2: the two", "J8765.Q5432.-.A", 5},
        {"dummy's Q-3-2: the two", "J8765.Q32.43.A", 3},
        {"dummy's bare queen: the queen", "J8765.Q.7643.A", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        holdHand(kSouth, "AT94.A3.K2.KQ5");
        holdHand(kNorth, row.dummy);
        combinedLengths(9, 7, 4, 4);
        dealHoldings();  // the acting hand's counts are declarer's
        setWorkHolding(kSpades, "AT9");
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        markStarted(kSpades);
        markStarted(kHearts);
        g.trumpFitLength = 9;
        g.tricksPlayed = 2;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        slamTrumpControlRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_NE(heldRank(kNorth, kHearts, g.chosenCardIndex), kNoCard);
        EXPECT_EQ(heldRank(kNorth, kHearts, g.chosenCardIndex + 1), kNoCard);
    }
}
