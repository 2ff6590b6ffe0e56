#include <string>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fallback_fixture.h"

namespace {

using TakeoutMarkAndFirstRulesTest = FifthCallFallbackTest;

// After partner's strong opening (the takeout mark) the group is entered after a 2NT start, or
// with the Herbert negative after a step over our two-level bid; once entered it always calls.
TEST_F(TakeoutMarkAndFirstRulesTest, TakeoutMarkGroup) {
    struct Case {
        std::string_view hand;
        std::vector<std::string> auction;  // from North
        std::string_view lastBid, savedA, lastCall;
        bool acol, herbert;
        std::int32_t combined;
        std::string_view expected;
    };
    const Case cases[] = {
        // 1. Partner's game in our suit: pass.
        {"KJ963.K2.864.J32", {"2t", "P", "3s", "P", "4s", "P"}, "4sN", "2tN", "4sN", false, false,
         26, "P"},
        // 2. A six-card major: game in our last bid's suit.
        {"AQJ963.K2.864.32", {"2t", "P", "3s", "P", "3t", "P"}, "3sS", "2tN", "3tN", false, false,
         26, "4s"},
        // 4. Support for partner's minor: five of it; for a major: four.
        {"K432.5.Q8632.J54", {"2t", "P", "3c", "P", "3d", "P"}, "3cS", "2tN", "3dN", false, false,
         26, "5d"},
        {"K43.Q632.5.J8654", {"2t", "P", "3c", "P", "3h", "P"}, "3cS", "2tN", "3hN", false, false,
         26, "4h"},
        // 3. The same support with slam values and a singleton under Acol: the aces ask
        // (Gerber over partner's notrump start).
        {"A432.5.AQ632.A54", {"2t", "P", "3c", "P", "3d", "P"}, "3cS", "2tN", "3dN", true, false,
         25, "4c"},
        // 7. Nothing fits: pass.
        {"K4.Q632.J5.J8654", {"2t", "P", "3c", "P", "3s", "P"}, "3cS", "2tN", "3sN", false, false,
         26, "P"},
        // The entry: saved call A 2C and our last bid 2H without the Herbert negative: the
        // group is skipped and no general rule calls with this hand.
        {"K4.Q632.J5.J8654", {"2c", "P", "2h", "P", "2s", "P"}, "2hS", "2cN", "2sN", false,
         false, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.lastCall));
        southHolds(c.hand, 0, c.combined);
        auctionSoFar(c.auction);
        records(c.lastBid, c.savedA, c.lastCall);
        g.nsStrongOpeningMark = 1;
        g.nsAcol = c.acol;
        g.nsHerbNeg = c.herbert;
        EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), c.expected);
        EXPECT_EQ(decided_, 0);  // no rule of the group writes the caller's flag
        if (c.expected == "P") {
            EXPECT_EQ(g.keepContractMark, 1);
        }
    }
}

// With the Herbert negative, a step over our two-level bid enters the group too: the hand
// that no general rule settles passes there.
TEST_F(TakeoutMarkAndFirstRulesTest, HerbertStepEntersTheGroup) {
    for (const bool herbert : {false, true}) {
        SCOPED_TRACE(herbert);
        southHolds("K4.Q632.J5.J8654", 0, 10);
        auctionSoFar({"2d", "P", "2h", "P", "2s", "P"});
        records("2dN", "2hS", "2sN");
        g.nsStrongOpeningMark = 1;
        g.nsHerbNeg = herbert;
        EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), herbert ? "P" : "");
    }
}

// Rule 15: short in partner's rebid suit with the unbid suit stopped: notrump, 3NT with a
// jump shift after a one-level start with 16 HCP.
TEST_F(TakeoutMarkAndFirstRulesTest, NotrumpShortInPartnersRebidSuit) {
    struct Case {
        std::int32_t hcp;
        bool strongMeaning;  // userCallMeaningA
        std::string_view expected;
        bool jumpShift;
    };
    const Case cases[] = {
        {16, false, "3t", true},
        {15, false, "2t", false},
        {19, true, "3t", true},  // the strong meaning asks 19 and no second card in hearts
        {18, true, "2t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hcp);
        southHolds("AQ92.7.AQ53.KJ42", 16, 24);
        g.bidderHcp = c.hcp;
        g.userCallMeaningA = c.strongMeaning;
        auctionSoFar({"1h", "P", "1s", "P", "2h", "P"});
        records("1sS", "1hN", "2hN", "2hN");
        EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), c.expected);
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
    }
}

// Rules 12 to 14 pass a minimum short in partner's rebid suit; rule 16 bids the fourth suit
// after a two-over-one with 19 points.
TEST_F(TakeoutMarkAndFirstRulesTest, MinimumPassesAndTheFourthSuit) {
    struct Case {
        std::string_view hand;
        std::int32_t points;
        bool twoOverOne;
        std::string_view expected;
    };
    const Case cases[] = {
        // 13. 14 HCP, short in hearts, the diamonds stopped: pass.
        {"AQ92.7.KJ53.QJ42", 14, false, "P"},
        // 16. Game forcing after a two-over-one, 19 points short in partner's minor: the
        // fourth suit.
        {"AKQ92.K73.AQ53.4", 19, true, "2h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand, c.points, 24);
        if (c.twoOverOne) {
            auctionSoFar({"1c", "P", "1s", "P", "2c", "P"});
            records("1sS", "1cN", "2cN", "1dN");
            setOurTwoOverOne();
            g.nsGameForcing = 1;
        } else {
            auctionSoFar({"1h", "P", "1s", "P", "2h", "P"});
            records("1sS", "1hN", "2hN", "2hN");
        }
        EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), c.expected);
        if (c.twoOverOne) {
            EXPECT_EQ(ourSideFlagB(), 1);
            EXPECT_EQ(g.callAlertFlags[kAlertFourthSuitForcing], 1);
            EXPECT_EQ(g.auctionCharD, 'S');
        }
    }
}

// Rules 11, 13, 14 and 15 need the opponents' last-bid record empty: their notrump bid, which
// leaves the strain of their last suit bid blank, stops them. With 19 points rule 31 does not
// pass the hand either, so no rule of the group calls.
TEST_F(TakeoutMarkAndFirstRulesTest, TheirNotrumpBidStopsTheQuietAuctionRules) {
    struct Case {
        std::string_view hand;
        std::vector<std::string> auction;
        std::string_view lastBid, savedA, lastCall, savedD;
        bool strongMeaning;  // userCallMeaningA
        std::string_view quiet;  // the call while the opponents have bid nothing
    };
    const Case cases[] = {
        // 11. A new suit outside our bids and shortness over partner's notrump.
        {"AK32.A5432.AQ32.", {"1t", "P", "2c", "P", "2t", "P"}, "2cS", "1tN", "2tN", "2dS",
         true, "3s"},
        // 13. 13 HCP short in partner's rebid suit: pass.
        {"AQ92.7.KJ53.QJ42", {"1h", "P", "1s", "P", "2h", "P"}, "1sS", "1hN", "2hN", "2hN",
         false, "P"},
        // 14. The strong meaning with a singleton honour: pass.
        {"AQ92.K.KJ53.QJ42", {"1h", "P", "1s", "P", "2h", "P"}, "1sS", "1hN", "2hN", "2hN",
         true, "P"},
        // 15. 16 HCP: 3NT.
        {"AQ92.7.AQ53.KJ42", {"1h", "P", "1s", "P", "2h", "P"}, "1sS", "1hN", "2hN", "2hN",
         false, "3t"},
    };
    for (const Case& c : cases) {
        for (const bool theirNotrump : {false, true}) {
            SCOPED_TRACE(std::string(c.hand) + (theirNotrump ? " over their 1NT" : ""));
            southHolds(c.hand, 19, 22);
            g.userCallMeaningA = c.strongMeaning;
            auctionSoFar(c.auction);
            records(c.lastBid, c.savedA, c.lastCall, c.savedD);
            if (theirNotrump) {
                theyBid("1tE");
                g.ewLastBidStrain = kUnset;  // a notrump bid names no suit of theirs
            }
            EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), theirNotrump ? "" : c.quiet);
        }
    }
}

// Rule 25: over their notrump after a suit of theirs, short in partner's rebid minor with their
// suit held: the cheapest notrump; the caller's flag is set when their last bid is notrump with
// their 12-14 range, our last bid stood doubled and the hand has 15 HCP.
TEST_F(TakeoutMarkAndFirstRulesTest, NotrumpOverTheirWeakNotrumpIsDecided) {
    for (const bool weakNotrump : {false, true}) {
        SCOPED_TRACE(weakNotrump);
        southHolds("KQ932.AQ32.54.A2", 16, 22);
        auctionSoFar({"1d", "P", "1s", "P", "2d", "P"});
        records("1sD", "1dN", "2dN", "2dN");
        theyBid("1tE");
        g.ewLastBidStrain = kHeartLetter;  // their last suit bid
        g.ewNtRange12to14 = weakNotrump;
        EXPECT_EQ(run(fallbackTakeoutMarkAndFirstRules), "2t");
        EXPECT_EQ(decided_, weakNotrump ? 1 : 0);
    }
}

}  // namespace
