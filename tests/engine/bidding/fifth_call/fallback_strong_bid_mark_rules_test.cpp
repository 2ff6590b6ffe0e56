#include <string>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fallback_fixture.h"

namespace {

class StrongBidMarkRulesTest : public FifthCallFallbackTest {
protected:
    // As for every fallback rule, with our side's strong-bid mark set.
    void southHolds(std::string_view hand, std::int32_t points, std::int32_t combined) {
        FifthCallFallbackTest::southHolds(hand, points, combined);
        g.nsStrongBidMark = 1;
    }
};

// Rules 36, 39 and 40: with no suit agreed, partner's first major supported or partner's
// three-level suit raised; the jump and the splinter need their values.
TEST_F(StrongBidMarkRulesTest, SupportWithNoSuitAgreed) {
    struct Case {
        std::string_view hand;
        std::vector<std::string> auction;
        std::string_view lastBid, savedA, lastCall, savedD;
        std::int32_t points, combined;
        bool acol, splinter;
        std::string_view expected;
        bool jumpBid;
    };
    const Case cases[] = {
        // 36. A void and three hearts: a jump to 3H with 16, the held level with 15.
        {"K762.Q73.AJ8652.", {"1h", "P", "2d", "P", "2c", "P"}, "2dS", "1hN", "2cN", "2dS", 13,
         16, false, false, "3h", true},
        {"K762.Q73.AJ8652.", {"1h", "P", "2d", "P", "2c", "P"}, "2dS", "1hN", "2cN", "2dS", 13,
         15, false, false, "2h", false},
        // 39. Four diamonds over partner's 3D: a void in clubs ranks below diamonds, so no
        // splinter: 4D.
        {"KJ852.Q73.K9843.", {"1h", "P", "1s", "P", "3d", "P"}, "1sS", "1hN", "3dN", "1sS", 13,
         19, false, true, "4d", false},
        // 40. Three hearts after partner's diamonds at the two level: 3H with 15 points under
        // Acol; the cheapest heart bid without Acol and with the hearts headed by the queen.
        {"KJ852.Q73.K4.J62", {"1h", "P", "1s", "P", "2d", "P"}, "1sS", "1hN", "2dN", "1sS", 15,
         14, true, false, "3h", true},
        {"KJ852.Q73.K4.J62", {"1h", "P", "1s", "P", "2d", "P"}, "1sS", "1hN", "2dN", "1sS", 15,
         14, false, false, "2h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.expected));
        southHolds(c.hand, c.points, c.combined);
        auctionSoFar(c.auction);
        records(c.lastBid, c.savedA, c.lastCall, c.savedD);
        g.nsAcol = c.acol;
        g.nsSplinter = c.splinter;
        EXPECT_EQ(run(fallbackStrongBidMarkRules), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.jumpBid);
        EXPECT_EQ(madeJumpShift(), 0);
    }
}

// Rule 39's splinter: a void ranking above the current bid, 19 points and the convention: four
// of the void suit, noted as a splinter and game forcing.
TEST_F(StrongBidMarkRulesTest, SplinterInAHigherVoid) {
    southHolds("KJ852..K9843.Q73", 13, 19);
    auctionSoFar({"1h", "P", "1s", "P", "3d", "P"});
    records("1sS", "1hN", "3dN", "1sS");
    g.nsSplinter = 1;
    g.alertSplintB = 1;
    EXPECT_EQ(run(fallbackStrongBidMarkRules), "4h");
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], 'h');
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_EQ(g.nsGameForcing, 1);
    EXPECT_EQ(ourHighestSuitBid(), 'd');  // partner's diamonds agreed first
}

// Rule 42: a seven-card major after partner's notrump: game over a two-level bid with the
// jump mark, the cheapest bid over a one-level bid.
TEST_F(StrongBidMarkRulesTest, SevenCardMajorAfterPartnersNotrump) {
    struct Case {
        std::vector<std::string> auction;
        std::string_view expected;
        bool jumpBid;
    };
    const Case cases[] = {
        {{"1c", "P", "1s", "P", "2c", "P"}, "4s", true},
        {{"1d", "P"}, "1s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        southHolds("AKQJ952.K3.54.32", 0, 16);
        auctionSoFar(c.auction);
        records("1sS", "1cN", "1tN", "1sS");
        EXPECT_EQ(run(fallbackStrongBidMarkRules), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.jumpBid);
    }
}

// Rules 47 to 55: once the two-over-one jump auction's test passes a call is always made. No
// strictly longest suit and nothing else: pass and mark. Rule 52 bids saved call D's strain
// only when it names one: with it blank the hand passes instead of making no call at all; a
// notrump saved call D is a strain like any other.
TEST_F(StrongBidMarkRulesTest, TwoOverOneJumpAuctionAlwaysCalls) {
    struct Case {
        std::string_view hand;
        std::string_view savedD;
        std::string_view expected;
    };
    const Case cases[] = {
        {"AK32.KQ32.AJ32.2", "2hS", "P"},
        {"AKJ32.KQ932.32.2", "", "P"},      // an equal two-suiter with saved call D blank
        {"AKJ32.KQ932.32.2", "1sS", "3s"},  // rule 52: our second suit
        {"AKJ32.KQ932.32.2", "1tS", "3t"},  // rule 52: saved call D in notrump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.savedD));
        southHolds(c.hand, 0, 18);
        auctionSoFar({"1c", "P", "2h", "P", "3c", "P"});
        records("2hS", "1cN", "3cN", c.savedD);
        setOurTwoOverOne();
        setOurJumpBid();
        EXPECT_EQ(run(fallbackStrongBidMarkRules), c.expected);
        EXPECT_TRUE(ended_);
        if (c.expected == "P") {
            EXPECT_EQ(g.keepContractMark, 1);
        }
    }
}

// Rule 54: partner's minor again at the four level, a five-four hand short in it: the cheapest
// bid in saved call D's strain, notrump as well as a suit.
TEST_F(StrongBidMarkRulesTest, FourLevelMinorRebidBidsSavedCallDStrain) {
    struct Case {
        std::string_view savedD;
        std::string_view expected;
    };
    const Case cases[] = {
        {"2sS", "4s"},
        {"2tS", "4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedD);
        southHolds("AKJ32.KQ93.432.2", 0, 18);
        auctionSoFar({"1c", "P", "2h", "P", "4c", "P"});
        records("2hS", "1cN", "4cN", c.savedD);
        setOurTwoOverOne();
        setOurJumpBid();
        EXPECT_EQ(run(fallbackStrongBidMarkRules), c.expected);
    }
}

}  // namespace
