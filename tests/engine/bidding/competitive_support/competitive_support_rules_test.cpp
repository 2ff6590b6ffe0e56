#include "engine/bidding/competitive_support/competitive_support_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/notrump/stage_entries.h"
#include "engine/core/seat_members.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class CompetitiveSupportRulesTest : public AuctionTest {
protected:
    // North acts on its side's third call with the strength given, the shown suits unstopped.
    void northCompetes(std::int32_t hcp, std::int32_t points, std::int32_t support) {
        actAs(kNorth);
        g.bidderHcp = hcp;
        g.bidderPoints = points;
        g.combinedPoints = support;
        g.keepContractMark = 0;
        g.doubleMark = 0;
        Flag extraFlag = 0;
        Flag decided = 0;
        char strain = kNoStrain;
        competitiveSupportRules(3, 0, extraFlag, decided, strain);
    }
};

struct RaiseCase {
    std::string why;
    std::string north;
    std::int32_t support;  // combined points for partner's suit
    std::string expected;  // North's call
};

// North opens 1H, South answers 1S and West jumps to 3C: four spades and the values raise
// partner's spades (15 points over their three-level bid, 12 with four trumps below three of
// spades); fewer values leave the call to the later rules, which do not bid spades.
TEST_F(CompetitiveSupportRulesTest, PartnersMajorRaisedOverTheirThreeLevelBid) {
    const std::vector<RaiseCase> cases = {
        {"four trumps and 16 points", "KQ32.AKJ54.A2.32", 16, "3s"},
        {"four trumps and 12 points", "KQ32.AKJ54.A2.32", 12, "3s"},
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        calls(kNorth, {"1h", "P", "1s", "3c"});
        northCompetes(14, 14, c.support);
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// North opens 1D, East overcalls 1S and South bids 2H: with three hearts and no spade stopper
// North raises hearts under negative doubles; without them North rebids the five-card
// diamonds.
TEST_F(CompetitiveSupportRulesTest, HeartsOverTheirSpadesFollowNegativeDoubles) {
    for (const bool negativeDoubles : {true, false}) {
        SCOPED_TRACE(negativeDoubles ? "negative doubles on" : "negative doubles off");
        newBoard(kNorth, "N:32.Q54.AKJ54.KJ2 - - -");
        g.nsNegDbl = negativeDoubles ? 1 : 0;
        calls(kNorth, {"1d", "1s", "2h", "P"});
        northCompetes(14, 14, 11);
        EXPECT_EQ(g.auctionHistory.back(), negativeDoubles ? "3h" : "3d") << history();
    }
}

// The final step records the call chosen: the bid at the level asked, a pass for nothing
// decided, a pass chosen or a strain that names no bid (a cue bid when the opponents have
// named no suit), and nothing while a double is pending with nothing decided.
TEST_F(CompetitiveSupportRulesTest, FinalStepRecordsTheDecision) {
    struct FinalCase {
        std::string why;
        Flag decided;
        Flag keepContract;
        Flag doublePending;
        char strain;
        std::string expected;  // the call recorded; "" for none
    };
    const std::vector<FinalCase> cases = {
        {"a bid decided", 1, 0, 0, kSpadeLetter, "2s"},
        {"nothing decided", 0, 0, 0, kSpadeLetter, "P"},
        {"a pass chosen", 1, 1, 0, kSpadeLetter, "P"},
        {"a cue bid of no suit", 1, 0, 0, kUnset, "P"},
        {"a double pending, nothing decided", 0, 0, 1, kSpadeLetter, ""},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth);
        calls(kNorth, {"1h", "P", "1s", "P"});
        actAs(kNorth);
        Flag extraFlag = 0;
        Flag decided = c.decided;
        char strain = c.strain;
        SupportContext context{3, 0, extraFlag, decided, strain};
        g.newBidLevel = '2';
        g.keepContractMark = c.keepContract;
        g.doubleMark = c.doublePending;
        const std::size_t before = g.auctionHistory.size();
        supportFinalStep(context);
        ASSERT_EQ(g.auctionHistory.size(), before + (c.expected.empty() ? 0 : 1)) << history();
        if (!c.expected.empty()) {
            EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        }
    }
}

// With the call already chosen by the stage, no rule chooses anew: the stage's bid is made.
TEST_F(CompetitiveSupportRulesTest, CallChosenByTheStageIsKept) {
    newBoard(kNorth, "N:KQ32.AKJ54.A2.32 - - -");
    calls(kNorth, {"1h", "P", "1s", "3c"});
    actAs(kNorth);
    g.combinedPoints = 16;
    g.keepContractMark = 0;
    g.doubleMark = 0;
    Flag extraFlag = 0;
    Flag decided = 1;
    char strain = kHeartLetter;
    g.newBidLevel = '1';
    competitiveSupportRules(3, 0, extraFlag, decided, strain);
    EXPECT_EQ(g.auctionHistory.back(), "3h") << history();
}

// The third-call stage routine values North's hand and records exactly one call for it.
TEST_F(CompetitiveSupportRulesTest, ThirdCallStageRecordsOneCall) {
    newBoard(kNorth, "N:KQ32.AKJ54.A2.32 - - -");
    calls(kNorth, {"1h", "P", "1s", "3c"});
    ASSERT_EQ(g.nsCallStage, 2);
    const std::size_t before = g.auctionHistory.size();
    actAs(kNorth);
    bidThirdCallNorthSouth();
    EXPECT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// North opens 1H, South raises to 2H and North, with five hearts and the ace of spades, has no
// six-card suit for a control cue bid: no cue bid is looked for, so no ace is marked as shown
// while North makes some other call.
TEST_F(CompetitiveSupportRulesTest, NoControlShownWithoutTheCueBid) {
    newBoard(kNorth, "N:A432.KQ543.K2.32 - - -");
    calls(kNorth, {"1h", "P", "2h", "P"});
    g.firstRoundControls.fill(1);
    const auto unshown = g.firstRoundControls;
    northCompetes(12, 13, 16);
    EXPECT_NE(g.auctionHistory.back(), "2s") << history();
    EXPECT_EQ(g.firstRoundControls, unshown) << history();
}

// North opens 1D, South answers 1H and West cue-bids 2H (a two-suiter), with North's pass
// counter showing a pass since North's bid. North holds five hearts (their strain), no
// four-card side suit and three spades: the three-card spade answer is the rule's own choice
// at the two level, and is marked as decided by a rule.
TEST_F(CompetitiveSupportRulesTest, ThreeCardAnswerToTheirBidInPartnersSuitIsMarked) {
    newBoard(kNorth, "N:KJ3.AQ432.K54.32 - - -");
    calls(kNorth, {"1d", "P", "1h", "2h"});
    *passCounter(kNorth) = 1;
    g.bidDecidedFlag = 0;
    northCompetes(13, 13, 13);
    EXPECT_EQ(g.auctionHistory.back(), "2s") << history();
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

}  // namespace
