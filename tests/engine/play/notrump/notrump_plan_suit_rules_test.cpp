// The declaring side's planned-suit, long-suit and closing rules in notrump, tried when the
// noted plan decides nothing.
#include <string_view>

#include "engine/play/notrump/notrump_suit_play.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class NotrumpPlanSuitRulesTest : public DeclarerLeadFixture {};

// West cashes the ace of hearts, then leads a club to South's ace: South keeps the bare king of
// hearts, North J-10-5 of them (or J-9-5).
constexpr std::string_view kBareKingHearts =
    "N:98765.JT52.65.43 QJT.Q3.KQJT.KJT9 AK3.K4.A432.AQ52 42.A9876.987.876";
constexpr std::string_view kBareKingHeartsNine =
    "N:98765.J952.65.43 QJT.Q3.KQJT.KJT9 AK3.K4.A432.AQ52 42.AT876.987.876";

// The leader's planned suit down to its bare king, the ace gone and partner's ten second: the
// king is cashed and the suit is left to partner.
TEST_F(NotrumpPlanSuitRulesTest, BareTopHonourInThePlannedSuitIsCashedForPartnersTen) {
    struct Case {
        std::string_view deal;
        bool cashed;
    };
    for (const Case& c : {Case{kBareKingHearts, true}, Case{kBareKingHeartsNine, false}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '4', {{"HA", "H2", "H3", "H4"}, {"C8", "C3", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 0;
        g.playMemoSuitC = 1;
        Flag decided = 0;
        notrumpPlanSuitRules(decided);
        const bool cashed = decided != 0 && g.chosenSuit == kHearts && chosenRank() == kKing &&
                            g.planSeat == kNorth && g.planSuit == kHearts;
        EXPECT_EQ(cashed, c.cashed);
    }
}

}  // namespace
