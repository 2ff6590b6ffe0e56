// The declaring side's planned-suit, long-suit and closing rules in notrump, tried when the
// noted plan decides nothing.
#include <string_view>

#include "engine/play/notrump/notrump_suit_play.h"
#include "engine/play/support/suit_plans.h"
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

namespace {

// Six notrump: South wins West's spade lead with the ace, East showing out, and keeps K-J-2
// opposite North's bare ten, the queen with West.
constexpr std::string_view kSpadesAfterShowOut =
    "N:T5.5432.5432.543 .JT9876.JT9.QJT9 AKJ2.AKQ.AKQ.AK2 Q987643..876.876";

// At the Advanced level the noted suit won, an opponent out of it and partner's single high
// card beside the leader's master: low, though the side's card rules chose the king.
TEST_F(NotrumpPlanSuitRulesTest, NotedSuitWonWithAnOpponentOutIsLedLow) {
    start(kSpadesAfterShowOut, '6', {{"S3", "S5", "H6", "SA"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.levelAdvanced = 1;
    g.playMemoSuitC = 1;
    g.chosenSuitMemo = kSpades;
    Flag decided = 0;
    notrumpPlanSuitRules(decided);
    EXPECT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kTwo);
}

}  // namespace

namespace {

// South wins West's club lead with the ace; South's planned K-Q-J-10 fifth of spades (or
// K-Q-J-9 fifth) faces North's three small, the ace with East.
constexpr std::string_view kKingQueenJackTen =
    "N:543.542.K54.K542 A98.QJT.QJT9.QJT KQJT2.AK3.A32.A3 76.9876.876.9876";
constexpr std::string_view kKingQueenJackNine =
    "N:543.542.K54.K542 AT8.QJT.QJT9.QJT KQJ92.AK3.A32.A3 76.9876.876.9876";

// The closing rule on the planned long suit missing the ace: its top card when the leader's
// fourth card is the ten, otherwise no lead at all.
TEST_F(NotrumpPlanSuitRulesTest, LongSuitMissingTheAceIsLedFromTheTopWithTheTenFourth) {
    struct Case {
        std::string_view deal;
        bool led;
    };
    for (const Case& c : {Case{kKingQueenJackTen, true}, Case{kKingQueenJackNine, false}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '4', {{"C9", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        planSuitForSide(kSpades);
        Flag decided = 0;
        notrumpPlanSuitRules(decided);
        EXPECT_EQ(decided != 0, c.led);
        if (c.led) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(chosenRank(), kKing);
        }
    }
}

}  // namespace
