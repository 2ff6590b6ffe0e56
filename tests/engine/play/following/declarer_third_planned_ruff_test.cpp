// Declarer (West) third to dummy's diamond, void with trumps drawn and ten trumps or more
// between the hands: the planned ruff follows the plan record whose second mark is the low
// lead, whatever its first mark. Without the planned ruff, West throws the heart that both
// hands hold singly.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// 4S by West, dummy East: every spade between the two hands, and a low heart singleton in
// each. Dummy wins the diamond lead with the jack and leads the three; South wins with the
// queen (North holds the ace) and West, void in diamonds, holds seven trumps.
constexpr std::string_view kDeal =
    "N:.87654.A8762.543 765432.2.KJ543.2 .AKQJT9.QT9.9876 AKQJT98.3..AKQJT";

class DeclarerThirdPlannedRuffTest : public RecordTest {};

TEST_F(DeclarerThirdPlannedRuffTest, PlannedRuffReadsTheSecondMark) {
    const struct {
        const char* name;
        char firstMark;
        char secondMark;
        std::string_view card;
    } cases[] = {
        // The plan of a low lead from the top-and-nine doubleton marks only the first letter:
        // no planned ruff, the singleton heart goes.
        {"first mark low only: the heart thrown", 'L', 'b', "H3"},
        // A high lead noted over an earlier low-lead plan: the second mark is still low, and
        // West ruffs on the plan.
        {"second mark low: the planned ruff", 'H', 'L', "S8"},
        // The low-lead plan marks both letters low: the planned ruff.
        {"both marks low: the planned ruff", 'L', 'L', "S8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDeal));
        startPlayForTest(kWest, kSpades, '4');
        ASSERT_TRUE(playTrick({"D2", "DJ", "D9", "CT"}));
        ASSERT_TRUE(playCard("D3"));
        ASSERT_TRUE(playCard("DQ"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kWest);
        g.northPlanRecord.suit = kClubs;
        g.northPlanRecord.seat = kWest;
        g.northPlanRecord.firstMark = c.firstMark;
        g.northPlanRecord.count = 2;
        g.northPlanRecord.secondMark = c.secondMark;
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.card);
    }
}

}  // namespace
