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

// South declares in hearts; dummy North is down to clubs and East, a defender, is asked.
TEST_F(PlanningMarksTest, DiscardBesideDummysMasterSuit) {
    const struct {
        const char* name;
        const char* dummy;
        const char* east;
        bool discards;
        Suit suit;      // chosenSuit and the suit of the card
        int cardIndex;  // curCardIndex: the seat's lowest card there
    } cases[] = {
        {"dummy's A-3 over East's K-5: a low spade", "-.-.-.A3", "J72.-.-.K5", true, kSpades, 3},
        {"dummy's singleton ace: no discard", "-.-.-.A", "J72.-.-.K5", false, kNoSuit, 0},
        {"dummy's second card above East's", "-.-.-.A9", "J72.-.-.K5", false, kNoSuit, 0},
        {"dummy without the master", "-.-.-.Q3", "J72.-.-.K5", false, kNoSuit, 0},
        {"East with nothing else to throw", "-.-.-.A3", "-.-.-.K5", false, kNoSuit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kHearts);
        holdHand(kNorth, c.dummy);
        holdHand(kEast, c.east);
        askFor(kEast);
        g.curSuit = kHearts;
        EXPECT_EQ(discardBesideDummyMasterSuit(), c.discards);
        EXPECT_EQ(g.curSeat, kEast);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.savedLeadSeat, kEast);
        if (c.discards) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.curCardIndex, c.cardIndex);
        }
    }
}

}  // namespace
