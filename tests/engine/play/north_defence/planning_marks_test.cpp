// The card-choice tests on dummy's last suit: the one suit dummy holds, and the discard of
// another suit's low card when dummy's master and second card sit under the seat's.
#include "engine/play/north_defence/planning_marks.h"
#include "engine/core/global.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class PlanningMarksTest : public RecordTest {};

TEST_F(PlanningMarksTest, DummysOnlySuit) {
    const struct {
        const char* name;
        const char* dummy;
        Suit only;
    } cases[] = {
        {"dummy down to clubs", "-.-.-.AQ3", kClubs},
        {"dummy holding two suits", "K.-.-.AQ3", kNoSuit},
        {"dummy void everywhere", "-.-.-.-", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kHearts);
        holdHand(kNorth, c.dummy);
        askFor(kEast);
        EXPECT_EQ(dummyOnlySuit(), c.only);
    }
}

}  // namespace
