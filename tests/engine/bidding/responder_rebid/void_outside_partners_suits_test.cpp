#include "engine/bidding/responder_rebid/void_outside_partners_suits.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using VoidOutsidePartnersSuitsTest = BiddingTest;

// The first void may be shown unless partner named its suit in our last bid or saved calls
// A, D or E; records of our own seat or the opponents do not count.
TEST_F(VoidOutsidePartnersSuitsTest, VoidOutsidePartnersSuits) {
    struct Case {
        std::string_view hand;
        std::string_view lastBid;
        std::string_view savedA;
        std::string_view savedD;
        std::string_view savedE;
        bool expected;
    };
    const Case cases[] = {
        {"AK5432.KQ432.32.", "1sN", "", "2hN", "", true},
        {"AK5432.KQ432.32.", "1cN", "", "", "", false},  // partner opened clubs
        {"AK5432.KQ432.32.", "", "2cN", "", "", false},
        {"AK5432.KQ432.32.", "1sN", "", "3cN", "", false},
        {"AK5432.KQ432.32.", "1sN", "", "", "4cN", false},
        {"AK5432.KQ432.32.", "1cS", "2cS", "3cS", "4cS", true},  // our own clubs
        {"AK5432.KQ432.32.", "1cE", "", "", "", true},           // the opponents' clubs
        {"AK5432.AKQ5432..", "1dN", "", "", "", true},           // diamonds are the second void
        {"AK5432.AKQ5432..", "1sN", "2hS", "3cN", "", false},
        {"AK543.KQ43.K32.2", "1sN", "", "2hN", "", true},  // no void
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.lastBid) + " " +
                     std::string(c.savedA) + " " + std::string(c.savedD) + " " +
                     std::string(c.savedE));
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsSavedCallE, c.savedE);
        EXPECT_EQ(voidNotInPartnersSuit(), c.expected);
    }
}

}  // namespace
