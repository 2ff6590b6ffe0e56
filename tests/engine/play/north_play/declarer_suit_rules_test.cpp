// North's declarer rules on the suit of the play plan.
#include "engine/play/north_play/declarer_suit_rules.h"

#include <string>
#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        g.planFlag = 0;
    }
};

TEST_F(DeclarerSuitRulesTest, NoRuleEndsThePlanUnlessTheSideHoldsTheMaster) {
    setHolding(kSouth, kClubs, "54");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
    // With the ace and king the plan is kept.
    SetUp();
    setHolding(kSouth, kClubs, "AK");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, kClubs);
}

TEST_F(DeclarerSuitRulesTest, PlanSuitJustWonWithEightCardsGoneEndsThePlan) {
    setHolding(kSouth, kClubs, "65");
    setHolding(kNorth, kClubs, "43");
    setPlayed(kClubs, "AKQJT987");
    setHolding(kSouth, kHearts, "K2");
    setHolding(kNorth, kHearts, "A3");
    dealHoldings();
    markStarted(kHearts);
    g.lastTrickWinner = {kAce, kClubs, 0, kSouth};
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(DeclarerSuitRulesTest, MasterOppositePartnersVoidIsCashed) {
    setHolding(kSouth, kClubs, "A54");
    setHolding(kNorth, kHearts, "Q32");
    dealHoldings();
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

// The plan suit (clubs) won the last trick and partner, with trumps, is void there: the seat
// cashes its top club, even with eight clubs gone. When the seat's own club was the winner
// and it has none left, there is no club to cash and no card is named.
TEST_F(DeclarerSuitRulesTest, PlanSuitThatJustWonIsCashedOnlyFromAHeldCard) {
    struct Row {
        const char* what;
        std::string_view south, played, east, west;
        Flag decided;
    };
    const Row rows[] = {
        {"seven-six left, eight clubs gone", "76", "AKQJT982", "5", "43", 1},
        {"the seat's only club won", "", "A2", "KQJ7", "T9865", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kClubs, row.south);
        setPlayed(kClubs, row.played);
        setHolding(kEast, kClubs, row.east);
        setHolding(kWest, kClubs, row.west);
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "A3");
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "Q76");
        setHolding(kSouth, kDiamonds, "Q65");
        setHolding(kNorth, kDiamonds, "K43");
        dealHoldings();
        markStarted(kHearts);
        g.tricksPlayed = 5;
        g.lastTrickWinner = {kAce, kClubs, 0, kSouth};
        Flag decided = 0;
        northDeclarerSuitRules(decided);
        ASSERT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerSuitRulesTest, DoubletonHonourFacingPartnersHonourAndTen) {
    setHolding(kSouth, kSpades, "K4");
    setHolding(kNorth, kSpades, "AJT2");  // the ten third
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "AKQ");  // partner's queen third in trumps
    markStarted(kHearts);
    g.curSuit = kDiamonds;
    ASSERT_TRUE(planDoubletonHonourSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

}  // namespace

namespace {

// Early in the hand the trump plan won the last trick; West has shown out of trumps and the
// seat holds trumps and one side suit, spades.
class TrumpPlanWonTest : public DeclarerSuitRulesTest {
protected:
    void position(std::string_view spades) {
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planTrickTarget = 8;
        g.trumpSafetyFlag = 1;
        g.tricksPlayed = 3;
        g.lastTrickWinner = {kTen, kHearts, 0, kSouth};
        setHolding(kSouth, kHearts, "65");
        setHolding(kNorth, kHearts, "AQ3");
        setHolding(kEast, kHearts, "KJ");
        setPlayed(kHearts, "T98742");
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        setHolding(kSouth, kSpades, spades);
        setHolding(kNorth, kSpades, "Q5");
        setHolding(kNorth, kClubs, "AK2");
        markStarted(kHearts);
        dealHoldings();
    }
};

TEST_F(TrumpPlanWonTest, FiveCardSideSuitHeadedByTheAceKingIsCashedAndRemembered) {
    position("AK987");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(TrumpPlanWonTest, FourCardSideSuitKeepsTheTrumpCard) {
    // The side-suit test finds spades but fails on their length: the trump chosen stands.
    position("AK98");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_LE(g.chosenCardIndex, 2);
    EXPECT_EQ(g.chosenSuitMemo, 0);
    EXPECT_EQ(g.planSuit, 0);
}

}  // namespace

namespace {

// A small slam in hearts on a club plan: the seat holds the master of clubs, five of them gone,
// partner void there with trumps and spades only, its spades without an entry elsewhere.
class SlamTrumpPlanTest : public DeclarerSuitRulesTest {
protected:
    void position(std::string_view seatTrumps) {
        contract(kSouth, kHearts, '6');
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        setHolding(kSouth, kHearts, seatTrumps);
        setHolding(kSouth, kClubs, "A2");
        setHolding(kNorth, kHearts, "QJ543");
        setHolding(kNorth, kSpades, "Q5432");
        setPlayed(kClubs, "KQJT9");
        markStarted(kHearts);
        dealHoldings();
    }
};

TEST_F(SlamTrumpPlanTest, ShorterTrumpHandKeepsTheClubMasterAndLeadsTrumps) {
    // The seat's king over partner's queen, fewer trumps than partner: the trump, not the ace
    // of clubs; the plan gives way to the trump plan.
    position("K2");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.playRuleFlagB, 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
}

TEST_F(SlamTrumpPlanTest, LongerTrumpHandHandsTheCardToTheSideCardChoice) {
    // Five trumps in the seat's hand: the trump plan is noted all the same, and the card is the
    // side-card choice's, not the lowest trump.
    position("K9876");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.playRuleFlagB, 1);
    EXPECT_EQ(g.planSuit, 0);
}

// A game in hearts on a club plan partner follows to: the seat's singleton ace of spades
// opposite partner's three, nothing else to cash.
struct UnblockRow {
    const char* name;
    bool clubShownOut;  // an opponent has shown out of the plan suit
    bool leadsSpade;
};

class UnblockSingletonTest : public DeclarerSuitRulesTest,
                             public ::testing::WithParamInterface<UnblockRow> {};

TEST_P(UnblockSingletonTest, SingletonWinnerWhileThePlanSuitIsYoung) {
    const UnblockRow& row = GetParam();
    setHolding(kSouth, kHearts, "K2");
    setHolding(kNorth, kHearts, "Q53");
    setHolding(kSouth, kSpades, "A");
    setHolding(kNorth, kSpades, "532");
    setHolding(kSouth, kClubs, "54");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    if (row.clubShownOut) g.trickShownOut[seatIndexNSEW(kWest)][kClubs] = 1;
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 1, row.leadsSpade);
}

const UnblockRow kUnblockRows[] = {
    {"NobodyOutOfClubs", false, true},
    {"AnOpponentOutOfClubs", true, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, UnblockSingletonTest, ::testing::ValuesIn(kUnblockRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
