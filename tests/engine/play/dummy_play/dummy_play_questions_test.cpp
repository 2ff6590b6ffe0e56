// Dummy play's small questions: the side's flagged suit and the trumps that sit over both
// opponents' trumps.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DummyPlayQuestionsTest : public RecordTest {};

TEST_F(DummyPlayQuestionsTest, SideFlaggedSuitReadsBothSeatsOfTheSide) {
    // Diamonds flagged for West only: East and West see it, North and South do not.
    g.seatSuitMarksF[4][kDiamonds] = 1;
    const struct {
        Seat seat;
        std::int32_t expected;
    } cases[] = {{kEast, kDiamonds}, {kWest, kDiamonds}, {kNorth, 0}, {kSouth, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        g.curSeat = c.seat;
        EXPECT_EQ(sideFlaggedSuit(), c.expected);
    }
    // A flag in hearts for North is the first suit for North-South.
    g.seatSuitMarksF[1][kHearts] = 1;
    g.curSeat = kSouth;
    EXPECT_EQ(sideFlaggedSuit(), kHearts);
}

// Spades trumps. North A-K-2, East Q-J-T-9, South 3, West none.
constexpr std::string_view kTrumpDeal =
    "N:AK2.AKQJ.AKQ.AKQ QJT9.T98.JT9.JT9 3.765432.8765.87 87654..432.65432";

TEST_F(DummyPlayQuestionsTest, TrumpAtSlotBeatsOpponents) {
    ASSERT_TRUE(dealFromPbn(kTrumpDeal));
    startPlayForTest(kNorth, kSpades, '4');
    const struct {
        const char* name;
        Seat seat;
        int slot;
        bool expected;
    } cases[] = {
        {"North's ace over East's queen and West's eight", kNorth, 1, true},
        {"North's king over the jack and the seven", kNorth, 2, true},
        {"North's two under East's ten", kNorth, 3, false},
        {"South's single trump has no second", kSouth, 2, false},
        {"South's three under East's queen", kSouth, 1, false},
        {"East's jack under North's king", kEast, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.curSeat = c.seat;
        EXPECT_EQ(trumpAtSlotBeatsOpponents(c.slot), c.expected);
    }
}

}  // namespace
