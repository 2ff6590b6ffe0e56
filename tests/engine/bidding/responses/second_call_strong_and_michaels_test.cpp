// Strong hands and their doubles, Jacoby 2NT and splinters, the ace ask with shortness, the
// Advanced lead double and the lead-directing double of their slam. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_opening_groups.h"

#include <algorithm>
#include <vector>

#include "engine/bidding/responses/response_helpers.h"
#include "tests/engine/bidding/responses/second_call_group_fixture.h"

namespace {

using SecondCallStrongAndMichaelsTest = SecondCallGroupTest;

std::int64_t doublesInHistory(const AGlobal& g) {
    return std::count(g.auctionHistory.begin(), g.auctionHistory.end(), "Db");
}

TEST_F(SecondCallStrongAndMichaelsTest, JacobyTwoNotrumpOrSplinterOpposite1H) {
    // Partner's 1H, the opponents silent, Jacoby 2NT and splinters on: five hearts headed by
    // the king and queen and opening values bid 2NT (game forcing, alerted); with a void the
    // splinter takes over; a void beside a singleton makes no splinter.
    struct Case {
        const char* name;
        const char* hand;
        bool splinters;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Jacoby 2NT", "A2.KQ432.KJ2.A32", true, "2t"},
        {"no splinters, no Jacoby 2NT", "A2.KQ432.KJ2.A32", false, "open"},
        {"a void: the splinter", "A32.KQ432.AK432.", true, "c"},
        {"a void and a singleton: no splinter", "2.KJ5432.QJ5432.", true, "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"1h", "P"});
        g.nsJacoby2NT = 1;
        g.nsSplinter = c.splinters;
        g.alert2NTJacobyR = 1;
        g.alertSplintB = 1;
        SecondCallContext ctx = enterAs();
        const SecondCallResume resume = strongHandAndMichaelsRules(ctx);
        EXPECT_EQ(resume, SecondCallResume::NextGroup);
        const std::string expected = c.expected;
        if (expected.size() == 1) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(std::string(1, ctx.strain), expected);
            EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
        } else {
            EXPECT_EQ(outcome(ctx), expected);
        }
        EXPECT_EQ(g.callAlertFlags[kAlertJacoby2NT], expected == "2t");
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing) != 0, expected != "open");
    }
}

TEST_F(SecondCallStrongAndMichaelsTest, ASingletonKingSplintersOnlyWithFifteenPoints) {
    // Partner's 1H, four hearts and a singleton king of spades: below fifteen combined points
    // no splinter, whatever seat the play's cursor was left on (the singleton is South's own).
    for (const Seat cursor : {kSouth, kNorth}) {
        SCOPED_TRACE(cursor);
        bidTo("K.QJ32.A5432.432", kNorth, {"1h", "P"});
        g.nsSplinter = 1;
        g.curSeat = cursor;
        SecondCallContext ctx = enterAs();
        ASSERT_GE(g.combinedPoints, 13);
        ASSERT_LT(g.combinedPoints, 15);
        strongHandAndMichaelsRules(ctx);
        EXPECT_EQ(outcome(ctx), "open");
        EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 0);
    }
}

TEST_F(SecondCallStrongAndMichaelsTest, OverTheirFourLevelMajorAfterPartnersNotrump) {
    // Partner's 1NT, East's 4S, at the Advanced level: a long suit is bid (six with both major
    // aces and a good suit); with no longest suit, four hearts beside four spades bid hearts.
    struct Case {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"six hearts", "32.KQJ432.K32.32", "1h"},
        {"six hearts, both major aces", "A2.AKT432.K32.32", "6h"},
        {"four-four in the majors", "K432.K432.K32.32", "1h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"1t", "4s"});
        SecondCallContext ctx = enterAs();
        strongHandAndMichaelsRules(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
    // Below the Advanced level this rule is not tried.
    bidTo("32.KQJ432.K32.32", kNorth, {"1t", "4s"});
    g.levelAdvanced = 0;
    g.levelIntermediate = 1;
    SecondCallContext ctx = enterAs();
    strongHandAndMichaelsRules(ctx);
    EXPECT_EQ(outcome(ctx), "open");
}

TEST_F(SecondCallStrongAndMichaelsTest, PenaltyDoubleWithBothMajorsStoppedIsRecordedHere) {
    // South's 1C, West's Michaels 2C, passed round: twenty-two points with both majors stopped
    // double, and the call is complete here (the side's stage moves on).
    bidTo("AK2.AQ2.KQ2.KJ32", kSouth, {"1c", "2c", "P", "P"});
    g.michaelsBidderLetter() = 'W';
    SecondCallContext ctx = enterAs();
    EXPECT_EQ(strongHandAndMichaelsRules(ctx), SecondCallResume::CallMade);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(ourStage(), 2);
}

TEST_F(SecondCallStrongAndMichaelsTest, NoSecondDoubleOnceAnEarlierRuleHasDoubled) {
    // The same auction, an earlier rule having doubled already: that double is the call; no
    // second call is tried over it and the bookkeeping is left to the finisher.
    bidTo("AK2.AQ2.KQ2.KJ32", kSouth, {"1c", "2c", "P", "P"});
    g.michaelsBidderLetter() = 'W';
    SecondCallContext ctx = enterAs();
    decideDouble(ctx.decided);
    ASSERT_EQ(ctx.decided, 1);
    EXPECT_EQ(strongHandAndMichaelsRules(ctx), SecondCallResume::NextGroup);
    EXPECT_EQ(doublesInHistory(g), 1);
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(ourStage(), 1);
}

TEST_F(SecondCallStrongAndMichaelsTest, AceAskWithTwoShortSuits) {
    // Partner's 1S uncontested, five spades, a void and a singleton and slam values: 4NT with
    // Blackwood, 4C without it.
    for (const bool blackwood : {true, false}) {
        SCOPED_TRACE(blackwood ? "Blackwood" : "Gerber");
        bidTo("KQ5432.A.AKJ432.", kNorth, {"1s", "P"});
        g.nsBlackwood = blackwood;
        SecondCallContext ctx = enterAs();
        strongHandAndMichaelsRules(ctx);
        EXPECT_EQ(outcome(ctx), blackwood ? "4t" : "4c");
        EXPECT_EQ(ourHighestSuitBid(), 's');
    }
}

TEST_F(SecondCallStrongAndMichaelsTest, AdvancedLeadDoubleOfTheirCueBidIsCompleteHere) {
    // Partner's 1H, East's 2H cue bid: South's good five-card heart suit headed by the ace with
    // the jack third doubles for the lead at the Advanced level. The double is the call: its
    // bookkeeping is finished and the side's stage moves on to the third call.
    bidTo("32.AQJ32.432.432", kNorth, {"1h", "2h"});
    g.alertLeadDirBid = 1;
    SecondCallContext ctx = enterAs();
    EXPECT_EQ(strongHandAndMichaelsRules(ctx), SecondCallResume::CallMade);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    EXPECT_EQ(ourStage(), 2);
}

TEST_F(SecondCallStrongAndMichaelsTest, LeadDirectingDoubleOfTheirSlam) {
    // West's 1S, East's 6S: South, on declarer's right with a void and the ace of hearts,
    // doubles for the lead. Once partner has doubled, no second double is tried.
    bidTo("A32.K5432.65432.", kWest, {"1s", "P", "6s"});
    SecondCallContext ctx = enterAs();
    strongHandAndMichaelsRules(ctx);
    EXPECT_EQ(outcome(ctx), "X");
    EXPECT_EQ(g.auctionHistory.back(), "Db");

    bidTo("A32.K5432.65432.", kWest, {"1s", "P", "6s", "P", "P", "X", "P"});
    ctx = enterAs();
    strongHandAndMichaelsRules(ctx);
    EXPECT_EQ(outcome(ctx), "open");
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(doublesInHistory(g), 1);
}

// Partner's two-suited cue bid over their three-level raise, a third seat noted: the
// two-suited overcall rules. A strong seven-card spade suit headed by the ace is bid; a hand
// with nothing to say makes no bid.
TEST_F(SecondCallStrongAndMichaelsTest, PartnersTwoSuiterOverTheirRaiseGoesToTheTwoSuitedOvercall) {
    struct Case {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a strong spade suit", "AKQJ432.AK2.2.32", "1s"},
        {"nothing to say", "5432.5432.32.432", "no bid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kEast, {"1d", "P", "3d", "4d", "P"});
        g.nsMichaelsCueB = 1;
        g.michaelsBidderLetter() = 'N';
        g.auctionLetters[3] = 'E';
        g.ewSavedCallA = {' ', '3', kDiamondLetter, 'W'};
        SecondCallContext ctx = enterAs();
        EXPECT_EQ(strongHandAndMichaelsRules(ctx), SecondCallResume::NextGroup);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

}  // namespace
