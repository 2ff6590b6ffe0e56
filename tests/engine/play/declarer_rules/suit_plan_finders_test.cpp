// The suit-plan finders: the seat's queen left second after the ace has gone, planned for the
// seat when partner's jack heads the suit and partner's second card in the side's other suit is
// the ten or better. South is the seat, North partner and dummy; three notrump.
#include "engine/play/declarer_rules/suit_plan_finders.h"

#include <string>
#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

struct QueenAfterAceRow {
    const char* what;
    std::string_view northHearts;
    bool planned;
};

class QueenAfterAceTest : public DeclarerPositionTest,
                          public ::testing::WithParamInterface<QueenAfterAceRow> {};

TEST_P(QueenAfterAceTest, TheSeatsQueenSecondIsPlannedUnderPartnersJack) {
    // Spades started by the side, the ace gone: the seat's K-Q opposite partner's J-4-3.
    const QueenAfterAceRow& row = GetParam();
    setHolding(kSouth, kSpades, "KQ");
    setHolding(kNorth, kSpades, "J43");
    setPlayed(kSpades, "A");
    setHolding(kNorth, kHearts, row.northHearts);
    dealHoldings();
    markStarted(kSpades);
    g.curSuit = kSpades;
    EXPECT_EQ(planQueenAfterAceFell(kHearts), row.planned);
    EXPECT_EQ(g.planSuit, row.planned ? kSpades : 0);
    EXPECT_EQ(g.planSeat, row.planned ? kSouth : 0);
}

const QueenAfterAceRow kQueenAfterAceRows[] = {
    {"PartnersJackSecond", "AJ5", true},
    {"PartnersTenSecond", "AT5", true},
    {"PartnersNineSecond", "A95", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, QueenAfterAceTest, ::testing::ValuesIn(kQueenAfterAceRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
