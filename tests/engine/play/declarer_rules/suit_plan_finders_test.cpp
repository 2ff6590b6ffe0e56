// The suit-plan finders: the seat's queen left second after the ace has gone, planned for the
// seat when partner's jack heads the suit and partner's second card in the side's other suit is
// the ten or better. South is the seat, North partner and dummy; three notrump.
#include "engine/play/declarer_rules/suit_plan_finders.h"

#include <array>
#include <string>
#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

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

// Another suit the side has started, to duck in beside the planned one: South declares 3NT and
// West has cashed the ace of spades at trick one. Hearts are the planned suit (partner's A-3-2
// over the seat's Q-5-4); spades are started too. The duck is measured against the run of top
// cards played in hearts, the suit under the cursor; every other suit is tried in chosenSuit,
// which is left at the last one tried when no duck is found.
struct DuckBesidePlanRow {
    const char* what;
    const char* deal;
    std::array<std::string_view, 4> trickOne;  // from West, the leader
};

using DuckBesidePlanTest = RecordTest;

TEST_F(DuckBesidePlanTest, TheDuckIsMeasuredFromThePlannedSuit) {
    const DuckBesidePlanRow rows[] = {
        // K-J-4 over partner's T-9-8: the king sits under the spade ace played, but no heart
        // has been played, so there is no duck to make.
        {"KingJackUnderThePlayedSpadeAce",
         "S:KJ43.Q54.765.432 A76.KJT9.AKQ.AKQ T982.A32.432.765 Q5.876.JT98.JT98",
         {"SA", "S2", "S5", "S3"}},
        // Spades started without a duck in them.
        {"LowSpadesOverPartnersTen",
         "S:8743.Q54.765.432 AK6.KJT9.AKQ.AKQ T952.A32.432.765 QJ.876.JT98.JT98",
         {"SA", "S2", "SJ", "S3"}},
    };
    for (const DuckBesidePlanRow& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(row.deal));
        startPlayForTest(kSouth, kNoSuit);
        ASSERT_TRUE(playTrick(row.trickOne));
        playAsSeat(kSouth);
        g.solidSuitRunNsBySuit[kSpades].flag = 1;
        g.solidSuitRunNsBySuit[kHearts].flag = 1;
        g.curSuit = kClubs;
        g.chosenSuit = kNoSuit;
        EXPECT_FALSE(otherPlannedSuitForDuck());
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

}  // namespace
