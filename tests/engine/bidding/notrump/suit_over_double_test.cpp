// The call after an opponent's double of our notrump sequence: run to a suit, bid notrump or
// pass (South's hand, partner North opened 1NT).
#include <vector>

#include "engine/bidding/notrump/suit_over_double.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

// Each test puts South's hand, the calls so far and the side's switches into the shared state g,
// then runs the chooser and compares what it hands back. Part of the result comes through the two
// output arguments, and part, such as the bid level, is read from g afterwards, so the setup must
// be complete before choose() runs.
class SuitOverDoubleTest : public FourthCallTest {
protected:
    // Starts as a bid with no suit picked; the cases that expect no bid also expect 'x' to be
    // still there.
    struct Answer {
        Flag noBid = 0;
        char strain = 'x';
    };
    Answer choose() {
        Answer a;
        // A known starting level: the 12-point major case expects this '1' back, the 13-point case
        // a '4' in its place.
        g.newBidLevel = '1';
        chooseSuitOverDouble(a.noBid, a.strain);
        return a;
    }
    void eastDoubled() { g.seatFlagJ[kEast] = 1; }
};

TEST_F(SuitOverDoubleTest, DoubledAfterOurTwoNotrumpWithClubsIsNoBid) {
    // The transfer switch must make no difference here, so the same setup runs with it off and on.
    for (Flag transfers : {0, 1}) {
        SCOPED_TRACE(transfers);
        southHolds("32.KJ5432.K32.Q2");
        partnerAnswered("1tN", "2tN", "3cN");
        setCall(g.nsSavedCallD, "3cS");
        eastDoubled();
        g.nsJtb = transfers;
        const Answer a = choose();
        EXPECT_EQ(a.noBid, 1);
        EXPECT_EQ(a.strain, 'x');
    }
}

TEST_F(SuitOverDoubleTest, WithoutTransfersOnlyRedoubledClubsRun) {
    struct Case {
        const char* name;
        const char* hand;
        const char* savedD;
        char redoubler;
        Flag noBid;
        char strain;
    };
    // Each later row changes one thing from the first, the hand, the redoubler or our saved call,
    // and that alone turns the heart run into no bid.
    const std::vector<Case> cases = {
        {"redoubled with long hearts: hearts", "32.KJ5432.K32.Q2", "2cS", 'S', 0, 'h'},
        // 2b. A redoubled hand whose longest suit is clubs passes.
        {"redoubled with long clubs: no bid", "32.Q2.K32.KJ5432", "2cS", 'S', 1, 'x'},
        {"not redoubled: no bid", "32.KJ5432.K32.Q2", "2cS", ' ', 1, 'x'},
        {"our diamonds, not clubs: no bid", "32.KJ5432.K32.Q2", "2dS", 'S', 1, 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        partnerAnswered("1tN", "1tN", "2dN");
        setCall(g.nsSavedCallD, c.savedD);
        g.redoublerLetter = c.redoubler;
        g.southPassCount = 1;
        const Answer a = choose();
        EXPECT_EQ(a.noBid, c.noBid);
        EXPECT_EQ(a.strain, c.strain);
    }
}

TEST_F(SuitOverDoubleTest, PartnersRedoubleLeavesAWeakTwoSuiterToEscape) {
    // 16-18: five points escape into the lower suit, six do not.
    struct Case {
        std::int32_t points;
        Flag noBid;
        char strain;
    };
    for (const Case& c : std::vector<Case>{{5, 0, 'c'}, {6, 1, 'x'}}) {
        SCOPED_TRACE(c.points);
        southHolds("32.432.Q432.J432");
        partnerAnswered("1tN", "1tN", "2dN");
        g.nsJtb = 1;
        g.nsT16To18 = 1;
        g.redoublerLetter = 'N';
        g.southPassCount = 1;
        // Written over the hand's own value, which is only a queen and a jack, so both sides of
        // the limit are tested with one shape.
        g.bidderPoints = c.points;
        const Answer a = choose();
        EXPECT_EQ(a.noBid, c.noBid);
        EXPECT_EQ(a.strain, c.strain);
    }
}

TEST_F(SuitOverDoubleTest, SixCardMajorJumpsToGameWithValues) {
    // 12-14: 13 combined points bid four of our major over partner's two-level bid (a jump
    // bid), 12 the cheapest level.
    struct Case {
        std::int32_t combined;
        char level;
        Flag jump;
    };
    for (const Case& c : std::vector<Case>{{13, '4', 1}, {12, '1', 0}}) {
        SCOPED_TRACE(c.combined);
        southHolds("32.KJ5432.K32.Q2");
        partnerAnswered("1tN", "1tN", "2hN");
        setCall(g.nsSavedCallD, "2hS");
        g.nsJtb = 1;
        g.nsT12To14 = 1;
        g.combinedPoints = c.combined;
        const Answer a = choose();
        EXPECT_EQ(a.noBid, 0);
        EXPECT_EQ(a.strain, 'h');
        EXPECT_EQ(g.newBidLevel, c.level);
        // Four hearts over partner's two skips the three level, hence a jump; with the level left
        // at '1' there is none.
        EXPECT_EQ(ourSideMadeJumpBid(), c.jump);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
    }
}

TEST_F(SuitOverDoubleTest, TwoSuitedEscapeTakesTheLowerSuit) {
    struct Case {
        const char* hand;
        const char* theirBid;
        char escape;
    };
    // In the last row their diamonds rule out one of South's two four-card suits, leaving only
    // spades, and the result is 'b' instead of a suit letter.
    const std::vector<Case> cases = {
        {"32.432.Q432.J432", "2sE", 'c'},
        {"Q432.32.J432.432", "2sE", 'd'},
        // Four diamonds and both majors over their diamonds: hearts.
        {"Q432.J432.5432.2", "2dE", 'h'},
        {"Q432.432.5432.32", "2dE", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        theyBid(c.theirBid);
        EXPECT_EQ(chooseTwoSuitedEscape(), c.escape);
    }
}

}  // namespace
