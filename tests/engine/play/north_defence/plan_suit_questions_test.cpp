// The declaring side's suit questions that look at the ace still out, partner's voids, the
// right-hand opponent's signal, the fall of the trumps and a suit one opponent has shown out
// of; and the ruffing plan of the first declarer module. South declares and is the seat under
// the cursor, North is its partner and dummy.
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/ruffing_plan_rules.h"
#include "engine/play/north_defence/trump_planning_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlanSuitQuestionsTest : public DeclarerPositionTest {};

TEST_F(PlanSuitQuestionsTest, SuitToDriveOutTheAce) {
    struct Case {
        const char* what;
        const char* south;
        const char* played;
        bool found;
    };
    const Case cases[] = {
        {"king-queen with the seat: only the ace stands", "KQ2", "", true},
        {"the side holds the ace: nothing to drive out", "AKQ", "", false},
        {"the king fell first with the queen still out", "J32", "K", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, "654");
        setPlayed(kHearts, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(pickSuitToDriveOutAce(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(PlanSuitQuestionsTest, SingletonWherePartnerIsVoid) {
    struct Case {
        const char* what;
        const char* southClubs;
        const char* northHearts;
        bool found;
    };
    const Case cases[] = {
        {"the seat's low singleton club, partner void in clubs", "5", "QJ4", true},
        {"the singleton is the master: keep it", "A", "QJ4", false},
        {"partner void in trumps first", "5", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kSpades, "AK32");
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kSouth, kDiamonds, "5432");
        setHolding(kNorth, kSpades, "QJ4");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, "");
        setHolding(kNorth, kDiamonds, "AKQJ");
        countHands();
        g.chosenSuit = 0;
        EXPECT_EQ(pickSingletonMatchingPartnerVoid(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kClubs);
        }
    }
}

TEST_F(PlanSuitQuestionsTest, CountOfTheChosenSuitAndTheRightHandOpponentsSignal) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kClubs, "K32");
    setHolding(kNorth, kClubs, "54");
    countHands();
    g.chosenSuit = kClubs;
    // Declarer counts its own three clubs, dummy its two.
    EXPECT_EQ(seatCountOfChosenSuit(), 3);
    g.curSeat = kNorth;
    EXPECT_EQ(seatCountOfChosenSuit(), 2);
    g.chosenSuit = 0;
    EXPECT_EQ(seatCountOfChosenSuit(), 0);

    // East signalled hearts, West diamonds: South's right-hand opponent is East, North's West.
    g.seatSignalSuit[seatIndexNEWS(kEast)] = kHearts;
    g.seatSignalSuit[seatIndexNEWS(kWest)] = kDiamonds;
    g.curSeat = kSouth;
    EXPECT_EQ(rhoRecordedSuit(), kHearts);
    g.curSeat = kNorth;
    EXPECT_EQ(rhoRecordedSuit(), kDiamonds);
    g.curSeat = kNoSeat;
    EXPECT_EQ(rhoRecordedSuit(), kNoSuit);
}

TEST_F(PlanSuitQuestionsTest, TrumpTenFallingToTheLastTrick) {
    struct Case {
        const char* what;
        int tenAt;  // where the ten of trumps stands in the last trick (0: not there)
        bool fell;
    };
    const Case cases[] = {
        {"the ten second to the last trick", 2, true},
        {"the ten fourth to the last trick", 4, true},
        {"the ten led to the last trick", 1, false},
        {"the ten fell earlier", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        contract(kSouth, kHearts, '4');
        // Eight trumps: Q-J-9-7-6-5 opposite 8-3, the ace, the ten and the two gone, the king
        // still out.
        setHolding(kSouth, kHearts, "QJ9765");
        setHolding(kNorth, kHearts, "83");
        setPlayed(kHearts, "AT2");
        dealHoldings();
        if (c.tenAt != 0) {
            g.lastTrick[c.tenAt].rank = kTen;
            g.lastTrick[c.tenAt].suit = kHearts;
        }
        EXPECT_EQ(trumpTenFellLastTrick(), c.fell);
    }
}

TEST_F(PlanSuitQuestionsTest, RuffWherePartnersHonourIsBeaten) {
    struct Case {
        const char* what;
        const char* played;
        bool found;
    };
    const Case cases[] = {
        {"partner's jack under the queen played", "Q3", true},
        {"the queen and king played: partner's jack is next", "KQ", false},
        {"nothing above the jack played", "32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK32");
        setHolding(kSouth, kHearts, "");
        setHolding(kNorth, kHearts, "J54");
        setPlayed(kHearts, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(pickRuffSuitPartnerHonourBeaten(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(PlanSuitQuestionsTest, SuitOneOpponentHasShownOutOf) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kClubs, "Q32");
    setHolding(kNorth, kClubs, "54");
    EXPECT_FALSE(suitOneOpponentVoid());
    // West shows out of clubs.
    g.trickShownOut[seatIndexNSEW(kWest)][kClubs] = 1;
    EXPECT_TRUE(suitOneOpponentVoid());
    // Both opponents out: the suit is the side's anyway.
    g.trickShownOut[seatIndexNSEW(kEast)][kClubs] = 1;
    EXPECT_FALSE(suitOneOpponentVoid());
}

TEST_F(PlanSuitQuestionsTest, RuffingPlanRules) {
    // Below a slam an opponent out of trumps ends the ruffing plan: nothing decided.
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "J543");
    setPlayed(kSpades, "76");
    g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
    g.playRuleFlagE = 1;
    g.chosenSuitMemo = 0;
    Flag decided = 0;
    ruffingPlanRules(decided);
    EXPECT_FALSE(decided);
    EXPECT_EQ(g.playRuleFlagE, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);

    // The memo suit: the seat's singleton opposite partner's length is led.
    resetSharedGlobalForTests();
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "J543");
    setHolding(kSouth, kHearts, "7");
    setHolding(kNorth, kHearts, "K32");
    g.chosenSuitMemo = kHearts;
    decided = 0;
    ruffingPlanRules(decided);
    EXPECT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);

    // Eight trumps gone, partner ruffs the memo suit the seat still holds: the seat plays it.
    resetSharedGlobalForTests();
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "A");
    setHolding(kNorth, kSpades, "2");
    setPlayed(kSpades, "KQJT9876");
    setHolding(kSouth, kHearts, "72");
    setHolding(kNorth, kHearts, "");
    g.chosenSuitMemo = kHearts;
    decided = 0;
    ruffingPlanRules(decided);
    EXPECT_TRUE(decided);
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace
