#include "engine/bidding/opener_rebid/rebid_over_response_in_competition.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using RebidOverResponseInCompetitionTest = AuctionTest;

// North opens 1C, South answers 1H and West overcalls 1S. Exactly three hearts: the support
// double, recorded here with its alert whatever the alert and support-double switches say.
// Four hearts and an opening hand: the jump raise to 3H, left to the caller.
TEST_F(RebidOverResponseInCompetitionTest, SupportDoubleWithThreeTrumpsRaiseWithFour) {
    struct Case {
        std::string why;
        std::string north;
        Flag supportDoubles;
        bool doubles;
    };
    const std::vector<Case> cases = {
        {"three hearts, support doubles on", "K2.QJ2.A432.K432", 1, true},
        {"three hearts, support doubles off", "K2.QJ2.A432.K432", 0, true},
        {"four hearts", "K2.QJ32.A32.K432", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        g.nsSupportDb = c.supportDoubles;
        calls(kNorth, {"1c", "P", "1h", "1s"});
        actAs(kNorth);
        g.bidderHcp = 13;
        g.bidderPoints = 13;
        g.combinedPoints = 14;
        g.callAlertFlags[kAlertSupportDouble] = 0;
        Flag decided = 0;
        Flag passRequested = 0;
        Flag done = 0;
        char strain = kNoStrain;
        rebidOverResponseInCompetition(decided, passRequested, done, strain);
        EXPECT_EQ(passRequested, 0);
        if (c.doubles) {
            EXPECT_EQ(done, 1);
            EXPECT_EQ(g.auctionHistory.back(), "Db") << history();
            EXPECT_EQ(g.callAlertFlags[kAlertSupportDouble], 1);
        } else {
            EXPECT_EQ(done, 0);
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(strain, kHeartLetter);
            EXPECT_EQ(g.newBidLevel, '3');
        }
    }
}

}  // namespace
