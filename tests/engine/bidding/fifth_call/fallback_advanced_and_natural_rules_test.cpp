#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fallback_fixture.h"

namespace {

using AdvancedAndNaturalRulesTest = FifthCallFallbackTest;

// Rule 75: a seven-card suit with a void in partner's first suit and the tricks: five of it,
// six with two aces.
TEST_F(AdvancedAndNaturalRulesTest, LongSuitWithVoidInPartnersSuit) {
    struct Case {
        std::string_view hand;
        std::string_view expected;
    };
    const Case cases[] = {
        {"A2.K32.AKQJ8532.", "6d"},  // two aces
        {"K2.K32.AKQJ8532.", "5d"},  // one ace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand, 20, 20);
        g.userCallMeaningA = 1;
        auctionSoFar({"1c", "P", "1d", "P", "2c", "P"});
        records("1dS", "1cN", "2cN", "1hS");
        EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), c.expected);
        EXPECT_EQ(decided_, 0);
    }
}

// Rules 71 and 72: game forcing with fewer than five losers; the aces ask when partner's suit
// is the four-card suit our hand names beside the suit it bids, else four of saved call D's
// suit.
TEST_F(AdvancedAndNaturalRulesTest, FewLosersInAForcingAuction) {
    struct Case {
        std::string_view hand;
        std::string_view lastCall;
        std::string_view expected;
        Flag decided;
    };
    const Case cases[] = {
        {"AKQJ2.AKQ2.A2.A2", "3sN", "4c", 1},  // the four-card suit the hand names: the ask
        {"AKQJ2.AKQ2.A2.A2", "3cN", "4h", 0},  // partner's clubs are not: four of saved call D
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCall);
        southHolds(c.hand, 0, 30);
        auctionSoFar({"1d", "P", "1s", "P", "2d", "P", "2h", "P",
                      std::string(c.lastCall.substr(0, 2)), "P"});
        records("1sS", "1dN", c.lastCall, "2hS");
        g.nsGameForcing = 1;
        EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), c.expected);
        EXPECT_EQ(decided_, c.decided);
    }
}

// Rule 72 bids four of saved call D's suit only when saved call D names one: with it blank the
// rule does not fire and the routine goes on, instead of ending with no call made.
TEST_F(AdvancedAndNaturalRulesTest, FourOfSavedCallDNeedsASuit) {
    southHolds("AKQJ2.AKQ2.A2.A2", 0, 30);
    auctionSoFar({"1d", "P", "1s", "P", "2d", "P", "2h", "P", "3c", "P"});
    records("1sS", "1dN", "3cN", "");
    g.nsGameForcing = 1;
    EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), "");
    EXPECT_FALSE(ended_);
}

// Rule 87, step 4: in the natural continuation after our notrump, their undoubled two-level
// bid in our long suit is doubled only with both opponents passed hands and the support
// double off; otherwise pass and mark.
TEST_F(AdvancedAndNaturalRulesTest, PenaltyDoubleOfTheirTwoLevelBid) {
    struct Case {
        bool opponentsPassed;
        bool supportDouble;
        std::string_view expected;
    };
    const Case cases[] = {
        {true, false, "Db"},
        {true, true, "P"},
        {false, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + (c.supportDouble ? " support double" : ""));
        southHolds("K2.Q32.5.AKJ9853", 0, 14);
        g.bidderHcp = 13;
        auctionSoFar({"1d", "P", "1h", "P", "1s", "P", "1t", "P", "P", "2c"});
        records("1sN", "1dN", "1tS", "1hS");
        setCall(g.nsSavedCallE, "1tN");
        theyBid("2cE");
        if (c.opponentsPassed) {
            for (const Seat seat : {kEast, kWest}) {
                actAsTestSeat(seat);
                markPassedHand();
            }
            actAs(kSouth);
            g.bidderHcp = 13;
        }
        g.nsSupportDb = c.supportDouble;
        EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), c.expected);
        EXPECT_TRUE(ended_);
        EXPECT_EQ(decided_, c.expected == "Db" ? 1 : 0);
    }
}

// Rule 83: in the natural continuation, a singleton honour in their suit (our second suit)
// counts only as the king of the strain of their last bid: over their notrump bid it is no
// control, the aces ask is not made and rule 84 passes partner's 3NT.
TEST_F(AdvancedAndNaturalRulesTest, SingletonKingCountsInTheirLastBidStrain) {
    struct Case {
        std::string_view theirBid;
        std::string_view expected;
    };
    const Case cases[] = {
        {"2hE", "4c"},  // the aces ask: Gerber over partner's notrump
        {"2tE", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirBid);
        southHolds("AQ32.K.AKJ2.Q432", 0, 26);
        auctionSoFar({"1d", "P", "1h", "P", "1s", "P", "3t", "P", "P", "3s"});
        records("1sN", "1dN", "3tS", "1hS");
        setCall(g.nsSavedCallE, "1tN");
        theyBid(c.theirBid);
        g.ewLastBidStrain = kHeartLetter;  // their last suit bid: our second suit
        EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), c.expected);
    }
}

// Rule 85: in the natural continuation after our notrump, three cards of partner's first
// diamonds hand the choice to the minor-suit rebid rules, and the call is made in the strain
// they decide: the cheapest diamonds over their 2C, a jump with 16 combined.
TEST_F(AdvancedAndNaturalRulesTest, ThreeOfPartnersFirstSuitGoesBackToIt) {
    struct Case {
        std::int32_t combined;
        std::string_view expected;
    };
    const Case cases[] = {
        {14, "2d"},
        {16, "3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        southHolds("K32.Q32.K32.AJ32", 0, c.combined);
        auctionSoFar({"1d", "P", "1h", "P", "1s", "P", "1t", "P", "P", "2c"});
        records("1sN", "1dN", "1tS", "1hS");
        setCall(g.nsSavedCallE, "1tN");
        theyBid("2cE");
        EXPECT_EQ(run(fallbackAdvancedAndNaturalRules), c.expected);
        EXPECT_TRUE(ended_);
        EXPECT_EQ(decided_, 1);
    }
}

}  // namespace
