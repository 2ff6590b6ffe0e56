#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesCompetitionTest = FinalRulesGroupsTest;

// East's 3H over partner's 2C rebid, our clubs agreed: with strong hearts and honour tricks
// the block doubles for penalty, and the double is the seat's only call.
TEST_F(FinalRulesCompetitionTest, PenaltyDoubleIsTheOnlyCall) {
    southHolds("AK32.AQJ9.AKQ3.2", 23, 26);
    g.levelAdvanced = 0;
    g.levelBasic = 1;
    auctionSoFar({"1c", "P", "1s", "P", "2c", "3h"});
    ourRecords("1sS", "1cN", "2cN");
    setCall(g.nsSavedCallD, "2cN");
    theyBid("3hE");
    g.newBidLevel = '1';
    run(kClubLetter, kUnset, kHeartLetter);
    const std::vector<std::string> expected = {"1c", "P", "1s", "P", "2c", "3h", "Db"};
    EXPECT_EQ(g.auctionHistory, expected);
}

}  // namespace
