// The declaring side's main rules: the frame (nothing runs once the card is decided; the
// Advanced plan only while trumps are out), the stop while a suit plan stands, and the master
// trump cashed when one trump is left out. South is the seat and declarer in spades.
#include "engine/play/declarer_rules/main_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"

namespace {

class MainRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.lastTrickWinner.suit = kClubs;
        g.tricksPlayed = 3;
        // Hearts is the long suit to establish.
        g.playMemoF = kHearts;
    }

    // Eight trumps with three out; one trump out with the ace and king played when oneOut.
    void deal(bool oneOut) {
        setHolding(kSouth, kSpades, oneOut ? "Q54" : "AQ54");
        setHolding(kNorth, kSpades, oneOut ? "J32" : "J932");
        if (oneOut) setPlayed(kSpades, "AKT987");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "AJ9876");
        setHolding(kSouth, kClubs, "A65");
        setHolding(kNorth, kClubs, "K4");
        setHolding(kSouth, kDiamonds, "A5432");
        setHolding(kNorth, kDiamonds, "K");
        combinedLengths(8, 8, 5, 6);
        dealHoldings();
        g.trumpFitLength = 8;
    }
};

}  // namespace

TEST_F(MainRulesTest, NothingRunsOnceTheCardIsDecided) {
    deal(false);
    g.planSuit = kDiamonds;
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 2;
    Flag decided = 1;
    Flag stop = 0;
    northDeclarerMainRules(decided, stop);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(MainRulesTest, AStandingSuitPlanStopsTheCascadeOnlyUnderTheAdvancedPlan) {
    struct Case {
        const char* name;
        Flag advanced;
        Flag stop;
    };
    const Case cases[] = {
        {"Advanced: the plan stands, the cascade stops", 1, 1},
        {"Intermediate: the plan rules do not run", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        deal(false);
        g.levelAdvanced = c.advanced;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        Flag decided = 0;
        Flag stop = 0;
        northDeclarerMainRules(decided, stop);
        EXPECT_EQ(stop, c.stop);
        // A standing plan stops the cascade before any card is chosen; without it the later
        // rule sets go on and may choose one.
        if (c.stop) {
            EXPECT_EQ(decided, 0);
        }
    }
}

TEST_F(MainRulesTest, TheMasterTrumpIsCashedWhenOneTrumpIsOut) {
    // The ace and king of trumps gone, the queen is master and one trump is out.
    deal(true);
    g.curSuit = kSpades;
    Flag decided = 0;
    Flag stop = 0;
    northDeclarerMainRules(decided, stop);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(MainRulesTest, AFiveLevelContractAtRiskAfterTheirThreeLevelBidTurnsToTheTrumpPlan) {
    // Five spades with nine trumps, the opponents two tricks up and an opponent out of clubs:
    // after their three-level bid the trumps are noted as the suit to play and the trump plan
    // takes over; after a two-level bid they are not.
    struct Case {
        const char* name;
        const char* theirBid;
        bool trumpsNoted;
    };
    const Case cases[] = {
        {"their three-level bid: trumps noted", "3hE", true},
        {"their two-level bid: not by this rule", "2hE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '5');
        g.levelAdvanced = 1;
        deal(false);
        g.trumpFitLength = 9;
        markStarted(kSpades);
        g.nsTricksWon = 1;
        g.curSuit = kClubs;
        g.trickShownOut[seatIndexNSEW(kEast)][kClubs] = 1;
        setCall(g.ewLastBid, c.theirBid);
        Flag decided = 0;
        Flag stop = 0;
        northDeclarerMainRules(decided, stop);
        EXPECT_EQ(stop, 0);
        EXPECT_EQ(g.chosenSuitMemo == kSpades, c.trumpsNoted);
    }
}

TEST_F(MainRulesTest, AfterTheLeftHandOpponentsNotrumpTheSeatGoesOnWithTrumps) {
    // South holds the ace of spades over partner's trumps and one round has gone (the king
    // fell). After West's 1NT, rule A1 plays on trumps by the chooser; East's 1NT (the
    // right-hand opponent's) leaves A1 out and the cascade goes past it.
    struct Case {
        const char* name;
        const char* theirBid;
        bool trumpByA1;
    };
    const Case cases[] = {
        {"West, the left-hand opponent, bid 1NT: a trump", "1tW", true},
        {"East, the right-hand opponent, bid 1NT: not by A1", "1tE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        deal(false);
        setPlayed(kSpades, "K");
        dealHoldings();
        setCall(g.ewLastBid, c.theirBid);
        g.curSuit = kClubs;
        Flag decided = 0;
        Flag stop = 0;
        northDeclarerMainRules(decided, stop);
        EXPECT_EQ(stop, 0);
        if (c.trumpByA1) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.curSuit, kSpades);
        } else {
            EXPECT_NE(g.curSuit, kSpades);
        }
    }
}
