// The small tests the defence's and North's planners share, run from small deals.
#include "engine/play/north_defence/shared_play_tests.h"

#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using SharedPlayTestsTest = DefenceLeadTest;

// South declares six hearts with A-K-Q-8-3 of spades. West's diamond king goes to dummy's ace
// and dummy leads a spade; South wins with the eight. The queen is South's third spade and the
// three its fourth, dummy now void. The combined length is the side's as dealt: with dummy's
// singleton the side had six spades, too many for the plan; with dummy void from the deal,
// five, and spades are planned.
TEST_F(SharedPlayTestsTest, QueenThirdSuitReadsTheCombinedLengthAsDealt) {
    const struct {
        const char* name;
        const char* deal;
        Trick second;
        bool planned;
    } cases[] = {
        {"dummy's singleton spade played",
         "N:4.KJ52.A874.K954 J972.876.QJT.876 AKQ83.AQT9.2.AQJ T65.43.K9653.T32",
         {"S4", "S2", "S8", "S5"}, false},
        {"dummy void in spades from the deal",
         "N:.KJ52.A874.K9543 J972.876.QJT.876 AKQ83.AQT9.2.AQJ T654.43.K9653.T2",
         {"C3", "C6", "CJ", "C2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(c.deal, kSouth, {{"DK", "DA", "DT", "D2"}, c.second}, false,
                                 kHearts));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        computeCombinedSuitLengths();
        g.chosenSuit = kClubs;
        EXPECT_EQ(planQueenThirdSuitPartnerVoid(), c.planned);
        EXPECT_EQ(g.chosenSuit, kClubs);  // the entry's suit is put back either way
        if (c.planned) {
            EXPECT_EQ(g.planSuit, kSpades);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        }
    }
}

}  // namespace
