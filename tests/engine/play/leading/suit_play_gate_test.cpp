// The slam groups' last rules in North's tree: South declares in hearts with a long club suit
// to establish, North is dummy.
#include "engine/play/leading/suit_play_gate.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SuitPlayGateTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        markStarted(kClubs);
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 1;
        g.establishSuit = kClubs;
        // South was dealt eight clubs to the king and five trumps; one club and two trumps
        // are gone.
        setWorkHolding(kClubs, "KQJT9876");
        setWorkHolding(kHearts, "AKQ32");
        g.workSuitLengths[kClubs] = 8;
        g.workSuitLengths[kHearts] = 5;
        setHolding(kSouth, kHearts, "AKQ");
        setHolding(kSouth, kClubs, "KQJT987");
        setHolding(kNorth, kHearts, "J54");
        setHolding(kNorth, kClubs, "5");
        setHolding(kNorth, kSpades, "AK32");
        setHolding(kNorth, kDiamonds, "AK32");
        setHolding(kEast, kHearts, "T98");
        setHolding(kWest, kClubs, "A43");
        setPlayed(kClubs, "62");
        setPlayed(kHearts, "7632");
        combinedLengths(4, 8, 9, 4);
        d.trumps = kHearts;
        d.longestDealtSuit = kClubs;
    }

    NorthDecision d;
};

TEST_F(SuitPlayGateTest, SmallSlamCashesTheKingOfTheOnlySideSuitWithTheAceOut) {
    dealHoldings();
    runSuitPlayGate(d);
    ASSERT_EQ(d.decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
}

TEST_F(SuitPlayGateTest, TheSuitDeciderIsCalledOnlyWithAnHonourOut) {
    // A grand slam does not cash the king but hands the choice to the suit decider, marking
    // the hand-over; with every club honour placed neither rule applies.
    struct Row {
        const char* what;
        char level;
        std::string_view west, played;
        Flag handedOver;
    };
    const Row rows[] = {
        {"grand slam, the ace out", '7', "A43", "62", 1},
        {"small slam, the ace played", '6', "43", "A62", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, row.level);
        setHolding(kWest, kClubs, row.west);
        setPlayed(kClubs, row.played);
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = 0;
        dealHoldings();
        runSuitPlayGate(d);
        EXPECT_EQ(g.playRuleFlagB, row.handedOver);
    }
}

}  // namespace
