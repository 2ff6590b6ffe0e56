// South's second call when South carries our side's seat mark: the solid suit without a bid of
// our own, the double of their notrump game, and the no bid the game try makes itself. Hands in
// PBN (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"
#include "tests/support/auction_state.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, SolidSuitOfTheMarkedSeatWithoutABidOfOurOwn) {
    // (1C) P (P) X (1D) P (P): South's solid spades are bid when South carries the seat mark,
    // and the search goes on at the advances; any other seat leaves the call to the next group.
    struct Case {
        const char* name;
        char mark;
        const char* choice;
        Resume resume;
    };
    const std::vector<Case> cases = {
        {"marked: the suit", 'S', "1s", Resume::MarkedSeatAdvances},
        {"not marked: on", ' ', "-", Resume::NextGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("AKQJ32.A2.32.K32", kWest, {"1c", "P", "P", "X", "1d", "P", "P"});
        g.sideSeatLetterMark[1] = c.mark;
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedSeatLongSuitRules(ctx), c.resume);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, MarkedSeatDoublesTheirNotrumpGameAfterItsOwnDouble) {
    // (1H) X (P) 2C (3NT), their 3NT kept as their last bid: South doubled before, so 3NT is doubled and the search skips to the
    // last group. Having passed instead, South finds nothing and the call is no bid.
    struct Case {
        const char* name;
        const char* first;
        const char* choice;
        Resume resume;
    };
    const std::vector<Case> cases = {
        {"doubled before: double", "X", "X", Resume::AfterOurRedouble},
        {"passed before: no bid", "P", "P", Resume::NextGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("AQ32.K32.A32.Q32", kEast, {"1h", c.first, "P", "2c", "3t"});
        setCall(g.ewLastBid, "3tE");
        g.sideSeatLetterMark[1] = 'S';
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedSeatLongSuitRules(ctx), c.resume);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, GameTryWithoutANewSuitPassesAndKeepsOurSideBid) {
    // 1D (1H) P (1S) P (P): South's spades and hearts are both theirs, so the game try finds no
    // suit and passes at once. The pass leaves our side's bid as it was.
    auction("AKJ32.KQ432.2.32", kNorth, {"1d", "1h", "P", "1s", "P", "P"});
    setCall(g.nsSavedCallA, "1dN");
    g.sideSeatLetterMark[1] = 'S';
    SecondCallContext ctx = enter();
    EXPECT_EQ(markedSeatLongSuitRules(ctx), Resume::CallMade);
    EXPECT_EQ(southsCalls(), "P");
    EXPECT_EQ(ourSavedCallA(kCallStrain), kDiamondLetter);
}

}  // namespace
