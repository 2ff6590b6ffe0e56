// The first declarer module's early tricks: at the second trick the seat goes on with the plan
// it made at the first, low in the planned suit while the plan is live and from the top
// otherwise; with North's low-lead plan on the seat and the left-hand opponent out of trumps,
// a low card in the suit to cash.
#include "engine/play/declarer_modules/first_module_rules.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModuleEarlyTricksTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        declarer_modules::earlyTrickRules(declarer_modules::readModuleEntry(), decided);
        return decided;
    }
};

}  // namespace

TEST_F(FirstModuleEarlyTricksTest, AtTheSecondTrickTheSeatsPlanGoesOn) {
    struct Case {
        const char* name;
        Seat planSeat;
        Flag planFlag;
        Flag decided;
        int index;
    };
    const Case cases[] = {
        {"live plan: low heart", kSouth, 1, 1, 4},
        {"plan not live: top heart", kSouth, 0, 1, 1},
        {"partner's plan: nothing here", kNorth, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:5432.65.AK32.32 - QJT9.KQ32.54.A54 -");
        tricks(1, 1);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.planSeat = c.planSeat;
        g.planSuit = kHearts;
        g.planFlag = c.planFlag;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSeat, 0);
        EXPECT_EQ(g.planSuit, 0);
    }
}

TEST_F(FirstModuleEarlyTricksTest, TheLeftHandOpponentOutOfTrumpsSendsALowCardInTheSuitToCash) {
    // A ten-card fit, three trumps out; the side holds the ace-king of hearts.
    for (const bool lhoOut : {true, false}) {
        SCOPED_TRACE(lhoOut ? "West out of trumps" : "West not marked");
        SetUp();
        hands("N:75432.A65..AK32 - QJT98.K2.5432.5 -");
        playedTrumps("");
        tricks(3, 3);
        g.trumpFitLength = 10;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kNorth};
        g.northPlanRecord.seat = kSouth;
        g.northPlanRecord.firstMark = 'L';
        if (lhoOut) g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        const Flag decided = run();
        EXPECT_EQ(decided, lhoOut ? 1 : 0);
        if (!lhoOut) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}
