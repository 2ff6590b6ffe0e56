#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/later_groups_fixture.h"

namespace {

using SupportAndGameTriesTest = LaterGroupsTest;

// The raise tree with hearts agreed and four of partner's hearts: spades at the cheapest level
// with 12 combined points, or 11 with a 4-3-3-3 hand (then decided); 11 with another shape
// chooses nothing.
TEST_F(SupportAndGameTriesTest, SpadesWithHeartsAgreed) {
    struct Case {
        std::string_view hand;
        std::int32_t combined;
        std::string_view expected;
    };
    const Case cases[] = {
        {"K32.KQ32.Q32.432", 11, "1s"},
        {"K32.KQ32.Q432.32", 11, "-"},
        {"K32.KQ32.Q432.32", 12, "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.combined);
        SetUp();
        southHolds(c.hand);
        auction("1sS", "1sS", "2hN", "2hN");
        ourTopSuit(kHeartLetter);
        FourthCallContext ctx = loaded(10, c.combined);
        EXPECT_EQ(supportRaiseTreeAndGameTryGroup(ctx), FourthCallRoute::NextGroup);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(g.bidDecidedFlag, c.expected == "-" ? 0 : 1);
    }
}

// With everybody but partner a passed hand and partner the last to act, the passed-hand rules
// decide in place of the raise tree: here they pass where the tree bids spades.
TEST_F(SupportAndGameTriesTest, PassedHandRulesTakeOverTheRaiseTree) {
    for (const bool allPassed : {false, true}) {
        SCOPED_TRACE(allPassed);
        SetUp();
        southHolds("K32.KQ32.Q32.432");
        auction("1sS", "1sS", "2hN", "2hN");
        ourTopSuit(kHeartLetter);
        if (allPassed) {
            g.auctionCharC = 'N';
            for (const Seat seat : {kEast, kWest, kSouth}) {
                actAs(seat);
                markPassedHand();
            }
            actAs(kSouth);
        }
        FourthCallContext ctx = loaded(10, 12);
        supportRaiseTreeAndGameTryGroup(ctx);
        EXPECT_EQ(outcome(ctx), allPassed ? "pass" : "1s");
    }
}

// Our minor again with a balanced hand: five cards and exactly 10 points; 9 or 11 do not.
TEST_F(SupportAndGameTriesTest, OurMinorWithFiveCardsNeedsExactlyTen) {
    for (const std::int32_t points : {9, 10, 11}) {
        SCOPED_TRACE(points);
        SetUp();
        southHolds("K32.32.AQ432.Q32");
        auction("1dS", "1dS", "2hN", "2hN");
        ourTopSuit(kDiamondLetter);
        FourthCallContext ctx = loaded(points, points + 11);
        supportRaiseTreeAndGameTryGroup(ctx);
        EXPECT_EQ(outcome(ctx), points == 10 ? "1d" : "-");
    }
}

// Five of our minor in competition at the Advanced level: five diamonds are enough, five clubs
// never are (the Acol switch of the rule is not one of ours).
TEST_F(SupportAndGameTriesTest, FiveOfOurMinorInCompetition) {
    struct Case {
        std::string_view hand;
        char minor;
        Flag acol;
        std::string_view expected;
    };
    const Case cases[] = {
        {"KQ32.32.AKJ43.32", 'd', 0, "5d"},
        {"KQ32.32.32.AKJ43", 'c', 0, "-"},
        {"KQ32.32.32.AKJ43", 'c', 1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        const std::string ours{'2', c.minor, 'S'};
        auction(ours, ours, "2hN", "2hN");
        ourTopSuit(c.minor);
        theyBid("2sE");
        g.levelAdvanced = 1;
        g.nsAcol = c.acol;
        FourthCallContext ctx = loaded(14, 15);
        supportRaiseTreeAndGameTryGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

// Partner's 1NT over our five spades: spades as held with 10 or 11 combined points, a jump to
// three with the jump mark from 12; both decided.
TEST_F(SupportAndGameTriesTest, OurMajorOverPartnersOneNotrump) {
    struct Case {
        std::int32_t combined;
        std::string_view expected;
        Flag jump;
    };
    const Case cases[] = {{9, "-", 0}, {11, "1s", 0}, {12, "3s", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined);
        SetUp();
        southHolds("KQ432.K32.Q32.32");
        auction("1sS", "1sS", "1tN", "1tN");
        FourthCallContext ctx = loaded(10, c.combined);
        supportRaiseTreeAndGameTryGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid(), c.jump);
        EXPECT_EQ(g.bidDecidedFlag, c.expected == "-" ? 0 : 1);
    }
}

// Partner's game in our agreed major over their opening, the right-hand opponent passing, with
// a void and at most two aces: the hand passes at once and the driver's run ends.
TEST_F(SupportAndGameTriesTest, PassOverPartnersGameWithVoid) {
    southHolds("A5432.K432.QJ32.");
    auction("1sS", "1sS", "4sN", "4sN");
    ourTopSuit(kSpadeLetter);
    theyBid("1cE");
    g.sideSeatLetterMark[kEastWest] = 'E';
    actAs(kEast);
    countPassForLho();
    actAs(kSouth);
    const std::size_t callsBefore = g.auctionHistory.size();
    FourthCallContext ctx = loaded(13, 25);
    EXPECT_EQ(supportRaiseTreeAndGameTryGroup(ctx), FourthCallRoute::Ended);
    ASSERT_EQ(g.auctionHistory.size(), callsBefore + 1);
    EXPECT_EQ(g.auctionHistory.back(), "P");
}

}  // namespace
