#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallSupportDoubleTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Our pass after the redouble of our major, their contract at the three level: double with 15
// high-card points (the decided flag stays clear), not with 14, and never partner's bid.
TEST_F(BidSixthCallSupportDoubleTest, DoubleAfterTheRedouble) {
    struct Case {
        std::string_view hand;
        std::string_view current;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.KQ2.Q32.J32", "3cE", "Db"},
        {"AK32.KQ2.Q32.432", "3cE", "none"},  // 14
        {"AK32.KQ2.Q32.J32", "3cN", "none"},  // partner's bid is not doubled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.current));
        reach(southHolds(c.hand), {.current = c.current,
                                   .lastCall = "0bN",
                                   .savedD = "2hZ",
                                   .savedE = "1tN",
                                   .highSuit = 'h',
                                   .stage = 6});
        flags({});
        g.nsSupportDb = 1;
        g.seatFlagA[3] = 1;  // West, the left-hand opponent, is a passed hand
        // North 1H, East doubles, our redouble, then East's 3C or North's 3C passed round to us.
        if (c.current == "3cE") {
            g.auctionHistory = {"1h", "Db", "RD", "P", "2h", "3c"};
        } else {
            g.auctionHistory = {"1h", "Db", "RD", "P", "3c", "P"};
        }
        EXPECT_EQ(groups({sixthCallSupportDoubleAndLebensohlRules}), c.expected);
        EXPECT_EQ(decided, 0);
    }
}

// Partner's new suit below our redoubled major: a pass in his minor with two cards and under
// 13, four of his suit with three cards and 10, five with four cards and more than 11, else
// four of our major.
TEST_F(BidSixthCallSupportDoubleTest, RaisesOfPartnersSuitAfterTheRedouble) {
    struct Case {
        std::string_view hand;
        std::string_view partners;  // partner's last bid and call
        char major;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"K432.Q432.32.432", "3dN", 'h', 12, "P"},
        {"K432.Q43.Q32.432", "3dN", 'h', 12, "P"},   // his minor: 13 needed to go on
        {"K432.Q43.Q32.432", "3hN", 's', 10, "4h"},  // three hearts
        {"K32.Q432.Q43.432", "3hN", 's', 12, "5h"},  // four hearts
        {"K432.2.Q432.5432", "3hN", 's', 14, "4s"},  // one heart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.points));
        const std::string savedD = std::string("2") + c.major + "Z";
        reach(southHolds(c.hand),
              {.current = c.partners,
               .lastCall = c.partners,
               .lastBid = c.partners,
               .savedD = savedD,
               .highSuit = c.major,
               .stage = 5},
              c.points);
        flags({});
        g.nsSupportDb = 1;
        EXPECT_EQ(groups({sixthCallSupportDoubleAndLebensohlRules}), c.expected);
        EXPECT_EQ(decided, c.expected == "P" ? 0 : 1);
    }
}

// Partner's calls over their 1NT under a defence: the ace reply to his 4NT, else a pass (also
// with only Landy played); with no defence played the later groups decide.
TEST_F(BidSixthCallSupportDoubleTest, PartnersCallOverTheirNotrump) {
    struct Case {
        std::string_view lastCall;
        bool landy;
        std::string expected;
    };
    const Case cases[] = {
        {"2cN", true, "P"}, {"2cN", false, "none"}, {"4tN", true, "5h"},  // two aces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastCall) + (c.landy ? " landy" : ""));
        reach(southHolds("A432.K32.A32.432"), {.current = c.lastCall,
                                               .lastCall = c.lastCall,
                                               .lastBid = c.lastCall,
                                               .highSuit = 'b',
                                               .stage = 6});
        flags({.their = "1tE"});
        g.nsLandy = c.landy ? 1 : 0;
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.auctionLetterPair[2] = c.lastCall == "4tN" ? 'N' : 'b';
        EXPECT_EQ(groups({sixthCallDefenceToTheirNotrumpRules}), c.expected);
    }
}

}  // namespace
