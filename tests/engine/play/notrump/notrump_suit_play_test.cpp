// The declaring side's suit play on its plan notes in notrump: the leader's noted suit that
// North's plan names too is led from the top and kept as the leader's plan.
#include <string_view>

#include "engine/play/notrump/notrump_suit_play.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class NotrumpSuitPlayTest : public DeclarerLeadFixture {};

// South holds A-4-3-2 of hearts after winning West's club lead with the ace.
constexpr std::string_view kNotedHearts =
    "N:987654.65.65.432 QJ.KQJT.KQJ.KQJT AK3.A432.A432.A5 T2.987.T987.9876";

TEST_F(NotrumpSuitPlayTest, TheNotedSuitThatNorthsPlanNamesIsLedAndKept) {
    struct Case {
        Suit northPlan;
        bool kept;
    };
    for (const Case& c : {Case{kHearts, true}, Case{kDiamonds, false}}) {
        SCOPED_TRACE(testing::Message() << "North's plan suit " << c.northPlan);
        start(kNotedHearts, '3', {{"C9", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.planMemoB = PlanMemo{kSouth, kHearts, 0};
        g.northPlanRecord.suit = c.northPlan;
        Flag decided = 0;
        Flag planMade = 0;
        Flag stopLead = 0;
        chooseNotrumpSuitPlay(decided, planMade, stopLead);
        const bool kept = decided != 0 && g.chosenSuit == kHearts && chosenRank() == kAce &&
                          g.planSuit == kHearts && g.planSeat == kSouth && g.planMemoB.suit == 0;
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
