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

TEST_F(PlanningMarksTest, DiscardBesideDummysMasterSuit) {
    // South declares in hearts and dummy (North) is down to clubs; East, to play, discards the
    // low card of another suit it holds when dummy's clubs are headed by the master with a
    // second card below East's second club.
    const struct {
        const char* name;
        const char* dummy;
        const char* east;
        const char* west;
        bool answer;
        Suit suit;
        int index;
    } cases[] = {
        {"dummy's ace and three under East's K-4: a low spade", "-.-.-.A3", "Q52.-.-.K4",
         "-.-.-.QJ", true, kSpades, 3},
        {"dummy's singleton ace: no second card", "-.-.-.A", "Q52.-.-.K4", "-.-.-.QJ", false,
         kNoSuit, 0},
        {"dummy's second card above East's", "-.-.-.A5", "Q52.-.-.K4", "-.-.-.QJ", false,
         kNoSuit, 0},
        {"dummy's king with the ace out: not the master", "-.-.-.K3", "Q52.-.-.Q4",
         "-.-.-.AJ", false, kNoSuit, 0},
        {"East holds only clubs", "-.-.-.A3", "-.-.-.K42", "-.-.-.QJ", false, kNoSuit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kHearts);
        holdHand(kNorth, c.dummy);
        holdHand(kEast, c.east);
        holdHand(kWest, c.west);
        askFor(kEast);
        g.curSuit = kDiamonds;
        g.chosenSuit = kNoSuit;
        g.curCardIndex = 0;
        EXPECT_EQ(discardBesideDummyMasterSuit(), c.answer);
        EXPECT_EQ(g.savedLeadSeat, kEast);
        EXPECT_EQ(g.curSeat, kEast);
        EXPECT_EQ(g.curSuit, kDiamonds);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.curCardIndex, c.index);
    }
}

}  // namespace
