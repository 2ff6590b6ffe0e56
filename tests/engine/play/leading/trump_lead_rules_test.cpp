// The declaring side's trump-lead rules late in North's tree: South declares in spades, North
// is dummy, and South is to lead.
#include "engine/play/leading/trump_lead_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class RootTrumpLeadRulesTest : public DeclarerPositionTest {
protected:
    // South declares at the level; spades as written, a few side cards, nothing played.
    void position(char level, std::string_view southSpades, std::string_view northSpades) {
        SetUp();
        contract(kSouth, kSpades, level);
        setHolding(kSouth, kSpades, southSpades);
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kSouth, kHearts, "K65");
        setHolding(kNorth, kHearts, "874");
        setHolding(kSouth, kDiamonds, "9842");
        setHolding(kNorth, kDiamonds, "T3");
        dealHoldings();
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.establishSuit = 0;
        g.trumpFitLength = 8;
        g.curSuit = kClubs;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 1;
        d.lastTrickSuit = kDiamonds;
        d.theirBid = CallChars{};
        d.theirBid[kCallLevel] = ' ';
        d.theirBid[kCallStrain] = ' ';
        d.theirBid[kCallLetter] = ' ';
    }

    NorthDecision d;
};

}  // namespace

TEST_F(RootTrumpLeadRulesTest, ANineCardFitHeadedByTheTopHonoursInBothHandsRunsTheTrumps) {
    // At the Advanced level below game, nine trumps with the ace or king on top of each hand
    // and South holding two: the top trump, the trumps named for the side and the trump flag
    // set. South with three trumps, or dummy's queen on top: the trumps are not run.
    struct Row {
        const char* what;
        std::string_view south, north;
        bool run;
    };
    const Row rows[] = {
        {"A-x opposite K-Q-J seventh: the top trump", "A2", "KQJ9876", true},
        {"South with three trumps: not run", "A32", "KQJ987", false},
        {"dummy's queen on top: not run", "K2", "QJT9876", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('1', row.south, row.north);
        g.levelAdvanced = 1;
        g.trumpFitLength = 9;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = 0;
        runTrumpLeadRules(d);
        EXPECT_EQ(g.playRuleFlagB != 0, row.run);
        if (row.run) {
            EXPECT_TRUE(d.decided);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        }
    }
}

TEST_F(RootTrumpLeadRulesTest, PartnersPlannedLeadInTheSeatsVoidSkipsEveryTrumpLead) {
    // The plan has dummy leading hearts, which South is void in, and South keeps its single
    // low trump: the rules stand aside and leave the cursor alone. Without the plan's flag the
    // rules run on to their end, which returns the cursor to the last trick's suit.
    struct Row {
        const char* what;
        Flag planFlag;
        Suit curSuit;
    };
    const Row rows[] = {
        {"dummy's planned hearts: nothing touched", 1, kClubs},
        {"no plan: the rules run to the end", 0, kDiamonds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "5", "AKQJ42");
        setHolding(kSouth, kHearts, "");
        setHolding(kNorth, kHearts, "Q32");
        setHolding(kWest, kHearts, "AJ");
        dealHoldings();
        g.trumpSafetyFlag = 1;
        g.planSuit = kHearts;
        g.planSeat = kNorth;
        g.planFlag = row.planFlag;
        runTrumpLeadRules(d);
        EXPECT_FALSE(d.decided);
        EXPECT_EQ(g.curSuit, row.curSuit);
    }
}

TEST_F(RootTrumpLeadRulesTest, PartnersAceOverTheSeatsQueenLeadsTheSecondOfTouchingCards) {
    // The side's plan suit is clubs, dummy's ace over South's queen. South leads its top club,
    // or the second of two touching cards (the jack from Q-J), and the suit is remembered.
    // Without the plan rule South would lead its lowest club.
    struct Row {
        const char* what;
        std::string_view southClubs;
        int index;
    };
    const Row rows[] = {
        {"Q-J-5: the jack", "QJ5", 2},
        {"Q-6-5: the queen", "Q65", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "T98", "7654");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "A43");
        dealHoldings();
        g.playMemoI = 0;
        runTrumpLeadRules(d);
        EXPECT_TRUE(d.decided);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.playMemoI, kClubs);
    }
}

TEST_F(RootTrumpLeadRulesTest, EarlyTheSeatsSingletonOppositePartnersLongSuitIsLedFirst) {
    // Early at the Advanced level, South's singleton heart opposite dummy's K-Q-J-T-9 with the
    // ace out, South longer in trumps: the singleton is led on an eight-card fit, not on seven.
    struct Row {
        const char* what;
        int fit;
        bool singleton;
    };
    const Row rows[] = {
        {"eight trumps: the singleton heart", 8, true},
        {"seven trumps: not this rule", 7, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "KQJ98", "765");
        setHolding(kSouth, kHearts, "5");
        setHolding(kNorth, kHearts, "KQJT9");
        setHolding(kWest, kHearts, "A2");
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = row.fit;
        g.planTrickTarget = 8;
        runTrumpLeadRules(d);
        const bool singleton = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(singleton, row.singleton);
    }
}

TEST_F(RootTrumpLeadRulesTest, TheSeatsAceKingOfTrumpsAreLedFromTheTopOnANineCardFit) {
    // A nine-card fit at game, South's A-K-x-x opposite dummy's doubleton, dummy void in the
    // last trick's hearts while South keeps their ace: the top trump. With the A-Q instead the
    // king second is missing and the top-trump rule does not lead it.
    struct Row {
        const char* what;
        std::string_view south;
        bool topTrump;
    };
    const Row rows[] = {
        {"A-K-x-x: the ace", "AK52", true},
        {"A-Q-x-x: not this rule", "AQ52", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', row.south, "J3");
        setHolding(kSouth, kHearts, "A5");
        setHolding(kNorth, kHearts, "");
        setHolding(kWest, kSpades, "Q8");
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = 9;
        d.tricks = 3;
        d.lastTrickSuit = kHearts;
        runTrumpLeadRules(d);
        const bool topTrump = d.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(topTrump, row.topTrump);
    }
}

TEST_F(RootTrumpLeadRulesTest, PartnerVoidInTheLastTricksSuitIsGivenItsRuffBeforeTheTrumps) {
    // A nine-card fit at game, dummy void in hearts (the last trick's suit) with trumps, South
    // K-6-5 under the ace and a low trump: South's lowest heart for the ruff. With a heart
    // in dummy there is no ruff to give.
    struct Row {
        const char* what;
        std::string_view northHearts;
        bool ruff;
    };
    const Row rows[] = {
        {"dummy void in hearts: the five", "", true},
        {"dummy with a heart: not this rule", "8", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "Q652", "A943");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kWest, kHearts, "A");
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = 9;
        d.tricks = 3;
        d.lastTrickSuit = kHearts;
        runTrumpLeadRules(d);
        const bool ruff = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3;
        EXPECT_EQ(ruff, row.ruff);
    }
}

TEST_F(RootTrumpLeadRulesTest, TheSeatsSingleHighTrumpIsLedWhileTheOpponentsHoldTheTopTrumps) {
    // The trumps planned, the ace and king with West: South leads its single trump when it is
    // the ten or higher, not the eight.
    struct Row {
        const char* what;
        std::string_view south;
        bool led;
    };
    const Row rows[] = {
        {"the bare ten: led", "T", true},
        {"the bare eight: not this rule", "8", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', row.south, "9765");
        setHolding(kWest, kSpades, "AK");
        dealHoldings();
        markStarted(kSpades);
        runTrumpLeadRules(d);
        const bool led = d.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(led, row.led);
    }
}

namespace {

using TrumpLeadDealsTest = WholeDealTest;

TEST_F(TrumpLeadDealsTest, NoTopTrumpFromADummyWithoutTrumps) {
    // East's six spades: the trumps drawn in three rounds leave dummy West without a trump when
    // it is on lead at the seventh trick. The top-trump lead of a long planned suit with the
    // trumps safe needs a trump in the hand on lead; dummy leads a card it holds.
    const PlayedDeal d = playOut("N:96.JT9643.98.962 AK87.A.J432.AT54 J543.KQ52.76.K83 QT2.87.AKQT5.QJ7",
                                 kSpades, '6', kEast);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 7U);
    EXPECT_EQ(d.tricks[6].leader, kWest);
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

}  // namespace
