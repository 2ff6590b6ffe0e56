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

TEST_F(FirstModuleEarlyTricksTest, AtTheSecondTrickLowFromTheAceJackTowardsPartnersQueen) {
    // Four spades on a nine-card fit, their ace of trumps out; diamonds (the planner's suit) low
    // in both hands; the seat's ace-jack-three of hearts opposite partner's king-queen.
    struct Case {
        const char* name;
        char level;
        Suit plannerSuit;
        const char* dealtHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"low heart towards the queen", '4', kDiamonds, "AJ3", 1},
        {"no jack dealt second: nothing", '4', kDiamonds, "AT3", 0},
        {"the planner's suit headed by the ace: nothing", '4', kHearts, "AJ3", 0},
        {"at a slam: nothing", '6', kDiamonds, "AJ3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands("N:T9876.KQ.96.AKQ - KQJ2.AJ3.87.543 -");
        combinedLengths(9, 5, 6, 4);
        markStarted(kSpades);
        setWorkHolding(kHearts, c.dealtHearts);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.planSideSuit = c.plannerSuit;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kNorth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
    }
}

TEST_F(FirstModuleEarlyTricksTest, ASmallSlamOnANineCardFitStartsTheSeatsLongSuit) {
    // Six spades, their ace of trumps out; the seat's ace-king-eight-five-two of hearts opposite
    // partner's doubleton, the seat void in diamonds. The second trick starts the hearts and
    // plans them for the seat; later, with partner down to one heart, they go on.
    struct Case {
        const char* name;
        int tricksPlayed;
        const char* north;
        int fit;
        Flag decided;
    };
    const Case cases[] = {
        {"second trick: top heart", 1, "N:T987.43.AKQ.532", 9, 1},
        {"second trick, partner with three hearts: nothing", 1, "N:T987.432.AKQ.53", 9, 0},
        {"second trick, ten-card fit: nothing", 1, "N:T987.43.AKQ.532", 10, 0},
        {"later, partner's last heart: top heart", 3, "N:T987.4.AKQ.53", 9, 1},
        {"later, partner still with two: nothing", 3, "N:T987.43.AKQ.5", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string(c.north) + " - KQJ32.AK852..A4 -");
        combinedLengths(c.fit, 7, 5, 3);
        markStarted(kSpades);
        setWorkHolding(kHearts, "AK852");
        tricks(c.tricksPlayed, c.tricksPlayed);
        g.trumpFitLength = c.fit;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        if (c.tricksPlayed > 1) {
            // The plan the second trick made.
            g.chosenSuitMemo = kHearts;
            g.planSuit = kHearts;
            g.planSeat = kSouth;
            g.suitChoiceFlags[1] = 1;
        }
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 0);
    }
}
