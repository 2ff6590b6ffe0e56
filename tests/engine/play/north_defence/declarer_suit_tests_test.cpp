// The suit tests of the declaring side's modules and trump planning: trump honours still out,
// the opponents' signals, tenaces, master trumps and touching top cards.
#include "engine/core/global.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/ruffing_plan_rules.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/north_defence/trump_planning_tests.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/auction_state.h"

namespace {

// South is on lead and under the cursor, North its partner.
class PlanSuitTestsTest : public SupportPositionTest {};

TEST_F(PlanSuitTestsTest, TrumpHonoursStillWithTheOpponents) {
    struct Case {
        const char* what;
        const char* south;
        const char* north;
        const char* played;
        int missing;
    };
    const Case cases[] = {
        {"the ten out", "AK32", "QJ4", "", 1},
        {"the ten played", "AK32", "QJ4", "T", 0},
        {"no honour held or seen", "5432", "876", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        EXPECT_EQ(missingTrumpHonours(), c.missing);
    }
}

TEST_F(PlanSuitTestsTest, OpponentsLastBidByTheLeftHandOpponent) {
    // South's left-hand opponent is West.
    contract(kSouth, kHearts, '4');
    setCall(g.ewLastBid, "2dW");
    EXPECT_TRUE(lhoMadeTheirLastBid());
    setCall(g.ewLastBid, "2dE");
    EXPECT_FALSE(lhoMadeTheirLastBid());
}

TEST_F(PlanSuitTestsTest, LastLeadEncouragesAsTheOpponentsSignal) {
    struct Case {
        Rank led;
        bool reversed;
        bool encouraging;
    };
    // Standard signals: the seven to the jack encourage; reversed: the six or lower.
    const Case cases[] = {{kEight, false, true}, {kEight, true, false}, {kSeven - 2, true, true},
                          {kSeven - 2, false, false}, {kQueen, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.led << (c.reversed ? " reversed" : ""));
        contract(kSouth, kHearts, '4');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.lastTrick[1].rank = c.led;
        g.lastTrick[1].suit = kClubs;
        EXPECT_EQ(lastLeadEncouraging(), c.encouraging);
    }
}

TEST_F(PlanSuitTestsTest, SingletonUnderPartnersAceJack) {
    contract(kSouth, kSpades, '4');
    setHolding(kNorth, kClubs, "AJ5");
    setHolding(kSouth, kClubs, "T");
    EXPECT_TRUE(pickSingletonUnderPartnerTenace());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.playMemoI, kClubs);
    // A doubleton is no singleton.
    setHolding(kSouth, kClubs, "T2");
    EXPECT_FALSE(pickSingletonUnderPartnerTenace());
}

TEST_F(PlanSuitTestsTest, SolidRunFlaggedInTrumpsAlone) {
    contract(kSouth, kDiamonds, '4');
    g.solidSuitRunBySuit[kDiamonds] = 1;
    EXPECT_TRUE(trumpSuitFlagPattern());
    g.solidSuitRunBySuit[kSpades] = 1;
    EXPECT_FALSE(trumpSuitFlagPattern());
}

TEST_F(PlanSuitTestsTest, MasterTrumpRunOfThree) {
    struct Case {
        const char* what;
        const char* south;
        const char* played;
        bool run;
        int index;
    };
    const Case cases[] = {
        {"king-queen-jack after the ace", "KQJ2", "A", true, 3},
        {"queen-jack-ten with the king out", "QJT2", "A", false, 0},
        {"king-queen only", "KQ32", "A", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, c.south);
        setPlayed(kSpades, c.played);
        EXPECT_EQ(masterTrumpRunThreeLong(), c.run);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(PlanSuitTestsTest, VoidInTheOtherSideSuits) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AK2");
    setHolding(kSouth, kHearts, "QJ32");
    // Hearts with spades trumps: only clubs and diamonds count.
    EXPECT_TRUE(voidInOtherSideSuits(kHearts));
    EXPECT_FALSE(voidInOtherSideSuits(kSpades));
    setHolding(kSouth, kDiamonds, "2");
    EXPECT_FALSE(voidInOtherSideSuits(kHearts));
}

TEST_F(PlanSuitTestsTest, TopCardsTouchOnceTheCardBetweenIsPlayed) {
    struct Case {
        const char* what;
        const char* south;
        const char* north;
        const char* played;
        bool touch;
    };
    const Case cases[] = {
        {"ace opposite the queen, the king out", "A2", "Q3", "", false},
        {"ace opposite the queen, the king played", "A2", "Q3", "K", true},
        {"jack opposite the ten: touching", "J2", "T3", "", true},
        // Only a card from the ten up closes the gap.
        {"ten opposite the eight, the nine played", "T2", "83", "9", false},
        {"queen opposite the ten, the jack played", "Q2", "T3", "J", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        EXPECT_EQ(topCardsTouchWithPartner(), c.touch);
    }
}

TEST_F(PlanSuitTestsTest, HonoursBelowTheAce) {
    contract(kSouth, kSpades, '4');
    g.curSuit = kHearts;
    // King and queen with the seat: only the ace stands against the suit.
    setHolding(kSouth, kHearts, "KQ2");
    EXPECT_TRUE(honoursBelowAceAccounted());
    // The king played as the highest card with the queen still out.
    setHolding(kSouth, kHearts, "J32");
    setPlayed(kHearts, "K");
    EXPECT_FALSE(honoursBelowAceAccounted());
}

TEST_F(PlanSuitTestsTest, PartnersQueenSecondOrVoidInEverySuit) {
    contract(kSouth, kSpades, '4');
    setHolding(kNorth, kSpades, "AQ");
    EXPECT_TRUE(partnerQueenSecondOrVoidEverywhere());
    setHolding(kNorth, kHearts, "Q");
    EXPECT_FALSE(partnerQueenSecondOrVoidEverywhere());
}

TEST_F(PlanSuitTestsTest, GrandSlamWithoutTheRuffingPlanLeavesTheLeadOpen) {
    // Seven spades, trumps in both hands, no ruffing plan: nothing is decided and the cursor
    // goes to the suit that won the last trick.
    contract(kSouth, kSpades, '7');
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "J543");
    setHolding(kSouth, kHearts, "A2");
    setHolding(kNorth, kHearts, "K3");
    g.playRuleFlagE = 0;
    g.chosenSuitMemo = 0;
    g.lastTrickWinner.suit = kHearts;
    Flag decided = 0;
    ruffingPlanRules(decided);
    EXPECT_FALSE(decided);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.chosenSuit, kSpades);
}

}  // namespace

TEST_F(PlanSuitTestsTest, ChosenSuitNearlyAllCountedLeavesTheCursorOnTheCallersSuit) {
    // South and North hold nine hearts between them: with three played only one heart is
    // unseen, with two played there are two. Either way the cursor stays on the caller's suit.
    struct Case {
        const char* played;
        bool counted;
    };
    const Case cases[] = {{"876", true}, {"87", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kHearts, "AK432");
        setHolding(kNorth, kHearts, "QJT9");
        setPlayed(kHearts, c.played);
        g.chosenSuit = kHearts;
        g.curSuit = kClubs;
        EXPECT_EQ(chosenSuitNearlyAllCounted(), c.counted);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}
