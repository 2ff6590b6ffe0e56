// North's early declarer rules: South declares in hearts and is on play, North is dummy.
#include "engine/play/north_play/declarer_early_rules.h"
#include "engine/play/north_play/early_rule_planners.h"

#include <string>
#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerEarlyRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.playRuleFlagB = 1;  // the trump plan is on
        g.planTrickTarget = 8;
        g.lastTrickWinner = {kKing, kDiamonds, 0, kSouth};
        // Small cards everywhere; five trumps are out.
        setHolding(kSouth, kHearts, "K5");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kEast, kHearts, "AJ9");
        setHolding(kWest, kHearts, "T2");
        setPlayed(kHearts, "876");
        setHolding(kSouth, kSpades, "762");
        setHolding(kNorth, kSpades, "853");
        setHolding(kSouth, kClubs, "T92");
        setHolding(kNorth, kClubs, "J84");
        setHolding(kSouth, kDiamonds, "Q3");
        setHolding(kNorth, kDiamonds, "K75");
    }

    struct Exits {
        Flag decided = 0;
        Flag fallback = 0;
        Flag pending = 0;
        Flag late = 0;
    };

    Exits run() {
        dealHoldings();
        Exits x;
        northDeclarerEarlyRules(x.decided, x.fallback, x.pending, x.late);
        return x;
    }
};

TEST_F(DeclarerEarlyRulesTest, WithoutTheTrumpPlanNothingIsTouched) {
    g.playRuleFlagB = 0;
    g.drawTrumpsFlag = 1;
    g.curSuit = kClubs;
    g.chosenSuit = kSpades;
    const Exits x = run();
    EXPECT_EQ(x.decided, 0);
    EXPECT_EQ(x.fallback + x.pending + x.late, 0);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.drawTrumpsFlag, 1);
}

TEST_F(DeclarerEarlyRulesTest, PartScoreTrickWonByAnOpponentEndsTheTrumpPlan) {
    contract(kSouth, kHearts, '2');
    g.curSuit = kHearts;
    g.lastTrickWinner = {kAce, kHearts, 0, kEast};
    const Exits x = run();
    EXPECT_EQ(x.decided, 0);
    EXPECT_EQ(x.fallback + x.pending + x.late, 0);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(DeclarerEarlyRulesTest, DrawingTrumpsWithNothingToDoGoesOnToTheLateSteps) {
    // Time to draw trumps, nothing to cash or set up: the cursor goes back to the last
    // trick's suit and the late steps follow; a remembered trump plan sends the play to the
    // fallback modules as well.
    struct Row {
        const char* what;
        Suit memo;
        Flag fallback;
    };
    const Row rows[] = {
        {"no suit remembered", kNoSuit, 0},
        {"trumps remembered", kHearts, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.drawTrumpsFlag = 1;
        g.chosenSuitMemo = row.memo;
        g.curSuit = kClubs;
        const Exits x = run();
        EXPECT_EQ(x.decided, 0);
        EXPECT_EQ(x.late, 1);
        EXPECT_EQ(x.fallback, row.fallback);
        EXPECT_EQ(x.pending, 0);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

TEST_F(DeclarerEarlyRulesTest, TrumpsWonTheTrickAndASingletonMasterIsCashed) {
    // At the Advanced level with nine trumps, the plan on and trumps the suit of the last
    // trick: the seat's bare spade ten, the ace to the jack gone and partner's nine next below
    // it, is cashed out of partner's way. A bare ace opposite low spades is not the side's two
    // top cards, and partner holding the spade ten leaves the ace nothing to unblock.
    struct Row {
        const char* what;
        std::string_view southSpades;
        std::string_view northSpades;
        std::string_view played;
        Flag decided;
    };
    const Row rows[] = {
        {"the ten over partner's nine", "T", "953", "AKQJ", 1},
        {"the ace over low spades", "A", "853", "KQ", 0},
        {"partner's ten", "A", "T53", "KQ", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.planTrickTarget = 9;
        g.playMemoSuitC = 1;
        g.lastTrickWinner = {kKing, kHearts, 0, kSouth};
        g.curSuit = kHearts;
        markStarted(kHearts);
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, row.northSpades);
        setPlayed(kSpades, row.played);
        setHolding(kSouth, kClubs, "T9762");
        const Exits x = run();
        if (row.decided) {
            EXPECT_EQ(x.decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_FALSE(x.decided == 1 && g.chosenSuit == kSpades);
        }
    }
}

}  // namespace

namespace {

TEST_F(DeclarerEarlyRulesTest, LastTrumpOutWithASevenCardSuitToSetUpPlaysOnInTrumps) {
    // The trump ace is the one trump out and the opponents need two more tricks: with the
    // spade king second in a suit of seven cards between the hands (queen still out), the
    // side plays on in trumps. The seven cards are counted across both hands; with five
    // between them there is no long suit to set up.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool trumps;
    };
    const Row rows[] = {
        {"seven spades between the hands", "8543", true},
        {"five spades between the hands", "85", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.lastTrickWinner = {kKing, kHearts, 0, kSouth};
        g.curSuit = kHearts;
        setHolding(kEast, kHearts, "A");
        setHolding(kWest, kHearts, "");
        setPlayed(kHearts, "JT98762");
        setHolding(kSouth, kSpades, "AK2");
        setHolding(kNorth, kSpades, row.northSpades);
        g.establishSuit = kSpades;
        g.tricksPlayed = 4;
        g.nsTricksWon = 2;
        const Exits x = run();
        if (row.trumps) {
            EXPECT_EQ(x.decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
        } else {
            EXPECT_FALSE(x.decided == 1 && g.chosenSuit == kHearts);
        }
    }
}

}  // namespace

namespace {

TEST_F(DeclarerEarlyRulesTest, SmallSlamWithTenTrumpsCashesTheSixCardSuitHeadedByTheKingSecond) {
    // Six hearts at the Advanced level with ten trumps, trumps the suit of the last trick:
    // South's A-K-9-x-x-x of clubs over North's low doubleton is cashed. With the eight third
    // instead of the nine the rule does not apply.
    struct Row {
        const char* what;
        std::string_view southClubs;
        bool cashes;
    };
    const Row rows[] = {
        {"the nine third", "AK9432", true},
        {"the eight third", "AK8432", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        g.levelAdvanced = 1;
        g.planTrickTarget = 10;
        g.playMemoSuitC = 1;
        g.lastTrickWinner = {kKing, kHearts, 0, kSouth};
        g.curSuit = kHearts;
        markStarted(kHearts);
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "T5");
        const Exits x = run();
        EXPECT_EQ(x.decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1,
                  row.cashes);
    }
}

TEST_F(DeclarerEarlyRulesTest, PartnersLongSuitRunningWithOneTrumpHonourOutDrawsTrumps) {
    // Four hearts with eight trumps, a diamond won last: North, with hearts and diamonds only,
    // holds A-K-Q-J-x of diamonds that run, the trump ace is the one honour out and two tricks
    // would set the contract. South's king above North's queen draws trumps from the top. With
    // the diamond ace out partner's suit does not run and the rule does not apply; partner's
    // suit stays the chosen suit for the fallback rules.
    struct Row {
        const char* what;
        std::string_view northDiamonds;
        bool drawsWithKing;
    };
    const Row rows[] = {
        {"partner's suit runs", "AKQJ5", true},
        {"the diamond ace out", "KQJT5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.nsTricksWon = 0;
        g.tricksPlayed = 5;
        setHolding(kSouth, kHearts, "KJT5");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kEast, kHearts, "A9");
        setHolding(kWest, kHearts, "2");
        setPlayed(kHearts, "876");
        setHolding(kSouth, kDiamonds, "3");
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setHolding(kNorth, kSpades, "");
        setHolding(kNorth, kClubs, "");
        g.chosenSuit = kSpades;
        const Exits x = run();
        EXPECT_EQ(x.decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1,
                  row.drawsWithKing);
        if (!row.drawsWithKing) {
            EXPECT_EQ(x.decided, 0);
            EXPECT_EQ(x.fallback, 1);
            EXPECT_EQ(g.chosenSuit, kDiamonds);
        }
    }
}

TEST_F(DeclarerEarlyRulesTest, PartnersSingletonTrumpAndVoidInThePlannedSuitCashItForTheRuff) {
    // Four hearts at the Advanced level, a diamond won last: North holds a singleton trump and
    // no clubs, South's planned T-9-7-6-2 of clubs: South plays the club top card for North to
    // ruff the next round. At the Basic level it does not.
    struct Row {
        const char* what;
        Flag advanced;
        bool cashesClub;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"basic", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        setHolding(kNorth, kHearts, "Q");
        setHolding(kEast, kHearts, "AJ94");
        setHolding(kSouth, kClubs, "T9762");
        setHolding(kNorth, kClubs, "");
        markStarted(kClubs);
        const Exits x = run();
        EXPECT_EQ(x.decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1,
                  row.cashesClub);
    }
}

TEST_F(DeclarerEarlyRulesTest, LastTrumpOutWithPartnersLongSuitToRunLeadsLowInTrumps) {
    // Four hearts, the last trump out and trumps safe: North's A-Q-x-x of spades, the longest
    // suit, runs with South's K-J-x, and North's four spades and South's five trumps make the
    // contract: South leads its lowest trump. With two trumps out it does not.
    struct Row {
        const char* what;
        std::string_view westHearts, played;
        bool lowTrump;
    };
    const Row rows[] = {
        {"one trump out", "", "A876", true},
        {"two trumps out", "3", "A87", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpSafetyFlag = 1;
        g.tricksPlayed = 4;
        g.nsTricksWon = 3;
        g.countedLongestSuit = kSpades;
        setHolding(kSouth, kHearts, "KJT95");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kEast, kHearts, "2");
        setHolding(kWest, kHearts, row.westHearts);
        setPlayed(kHearts, row.played);
        setHolding(kSouth, kSpades, "KJ2");
        setHolding(kNorth, kSpades, "AQ43");
        const Exits x = run();
        EXPECT_EQ(x.decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 5,
                  row.lowTrump);
    }
}

}  // namespace

namespace {

// The seat holds hearts (trumps) and clubs only, partner hearts and spades only: the switch
// between the seat's two suits. Any other shape, or a chosen suit outside the seat's pair,
// leaves the record alone.
struct SwitchRow {
    const char* what;
    std::string_view southSpades;
    std::string_view northClubs;
    Suit chosen;
    bool switched;
    Suit other;
};

class SecondPlannedSuitTest : public DeclarerPositionTest,
                              public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(SecondPlannedSuitTest, SwitchesToTheOtherSuitOfTheSeatsPair) {
    const SwitchRow& row = GetParam();
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "KJ");
    setHolding(kSouth, kClubs, "T92");
    setHolding(kSouth, kSpades, row.southSpades);
    setHolding(kNorth, kHearts, "QJ3");
    setHolding(kNorth, kSpades, "853");
    setHolding(kNorth, kClubs, row.northClubs);
    g.chosenSuit = row.chosen;
    g.chosenSuitMemo = kDiamonds;
    g.playRuleFlagB = 1;
    EXPECT_EQ(switchToSecondPlannedSuit(), row.switched);
    EXPECT_EQ(g.chosenSuit, row.switched ? row.other : row.chosen);
    EXPECT_EQ(g.chosenSuitMemo, row.switched ? row.other : kDiamonds);
    EXPECT_EQ(g.playRuleFlagB, row.switched ? 0 : 1);
    EXPECT_EQ(g.planSuit, 0);
}

const SwitchRow kSwitchRows[] = {
    {"ClubsToTrumps", "", "", kClubs, true, kHearts},
    {"TrumpsToClubs", "", "", kHearts, true, kClubs},
    {"ChosenOutsideThePair", "", "", kDiamonds, false, kNoSuit},
    {"SeatHoldsThreeSuits", "7", "", kClubs, false, kNoSuit},
    {"PartnerHoldsThreeSuits", "", "4", kClubs, false, kNoSuit},
};

INSTANTIATE_TEST_SUITE_P(Rows, SecondPlannedSuitTest, ::testing::ValuesIn(kSwitchRows),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeclarerEarlyRulesTest, BothHandsWithTwoHonourTrumpsSwitchToTheSeatsOtherSuit) {
    // The seat is down to K-J of trumps and three clubs, partner to Q-J-3 of trumps and three
    // spades, the trumps chosen: with two honour trumps in each hand the seat switches to its
    // clubs, remembered for the next tricks, leads the lowest, and the trump plan ends.
    g.curSuit = kClubs;
    g.lastTrickWinner = {kKing, kClubs, 0, kSouth};
    setHolding(kSouth, kHearts, "KJ");
    setHolding(kNorth, kHearts, "QJ3");
    setHolding(kSouth, kSpades, "");
    setHolding(kSouth, kDiamonds, "");
    setHolding(kNorth, kClubs, "");
    setHolding(kNorth, kDiamonds, "");
    setHolding(kEast, kHearts, "A9");
    setHolding(kWest, kHearts, "T2");
    setPlayed(kHearts, "876");
    g.chosenSuit = kHearts;
    const Exits x = run();
    EXPECT_EQ(x.decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

}  // namespace

namespace {

TEST_F(DeclarerEarlyRulesTest, AtASmallSlamTheRememberedSuitsWinnerCashesOnlyASuitTheSeatHolds) {
    // Six hearts at the Advanced level with ten trumps: the remembered diamonds won the last
    // trick and South holds their ace. The rule cashes the suit already chosen: spades, which
    // South holds; a chosen club, of which South holds none, is no card to cash.
    struct Row {
        const char* what;
        Suit chosen;
        bool cashes;
    };
    const Row rows[] = {
        {"spades chosen", kSpades, true},
        {"clubs chosen, South void in them", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        g.levelAdvanced = 1;
        g.planTrickTarget = 10;
        g.playMemoSuitC = 1;
        g.chosenSuitMemo = kDiamonds;
        g.lastTrickWinner = {kKing, kDiamonds, 0, kSouth};
        setHolding(kSouth, kDiamonds, "AQ3");
        setHolding(kSouth, kClubs, "");
        g.curSuit = kDiamonds;
        g.chosenSuit = row.chosen;
        const Exits x = run();
        const bool cashes = x.decided == 1 && g.chosenSuit == row.chosen && g.chosenCardIndex == 1;
        EXPECT_EQ(cashes, row.cashes);
        if (x.decided == 1) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace
