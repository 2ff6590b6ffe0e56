// The suit tests of the declarer's first and second modules, run from small deals.
#include "engine/play/north_defence/first_module_tests.h"

#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using FirstModuleSuitTestsTest = DefenceLeadTest;

// South declares four hearts and is on lead after two tricks, holding K-x-x of spades opposite
// dummy's Q-J: three honours at the head of the two hands, no ace. The suit is examined only
// when the side's combined length is five or less as dealt: K-7-6-2 opposite Q-J-3, one round
// played, is seven cards (the five still held do not count); K-6-2 opposite Q-J is five.
TEST_F(FirstModuleSuitTestsTest, TwoHonoursNoAceReadsTheCombinedLengthAsDealt) {
    const struct {
        const char* name;
        const char* deal;
        Trick first;
        Trick second;
        bool found;
    } cases[] = {
        {"seven spades dealt, five held",
         "N:QJ3.J654.K32.K32 A98.T9.QJT9.QJT9 K762.AKQ32.A4.A5 T54.87.8765.8764",
         {"S4", "S3", "S8", "S2"}, {"CQ", "CA", "C4", "C2"}, false},
        {"five spades dealt",
         "N:QJ.J654.K32.K432 A987.T9.QJT9.QJT K62.AKQ32.A54.A5 T543.87.876.9876",
         {"D8", "D2", "D9", "DA"}, {"CA", "C6", "C2", "CT"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(c.deal, kSouth, {c.first, c.second}, false, kHearts));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        computeCombinedSuitLengths();
        EXPECT_EQ(pickSuitTwoHonoursNoAce(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kSpades);
        }
    }
}

// South declares on the four solid suits. West has cashed three hearts and holds the jack, the
// last heart out: running it gives the defence four tricks. A defender's target is 13 less the
// contract's need: four tricks reach it in 3NT (and in 4NT), not in 2NT, where declarer needs
// only eight.
TEST_F(FirstModuleSuitTestsTest, ADefendersRunReachesThirteenLessTheContractsNeed) {
    const struct {
        const char* name;
        char level;
        bool reaches;
    } cases[] = {
        {"4NT: four tricks, three needed", '4', true},
        {"3NT: four tricks, four needed", '3', true},
        {"2NT: four tricks, five needed", '2', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(kFourSolidSuits, kSouth,
                                 {kFourSolidSuitsNotrumpPlay[0], kFourSolidSuitsNotrumpPlay[1],
                                  kFourSolidSuitsNotrumpPlay[2]},
                                 false, kNoSuit));
        ASSERT_EQ(g.curSeat, kWest);
        g.callLevel = c.level;
        g.curSuit = kHearts;
        EXPECT_EQ(runningSuitReachesTarget(), c.reaches);
    }
}

}  // namespace
