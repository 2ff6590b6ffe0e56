#include "engine/bidding/opener_rebid/rebid_over_forcing_notrump.h"

#include <string>

#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using RebidOverForcingNotrumpTest = AuctionTest;

// Six hearts beside four spades with seventeen points over partner's forcing 1NT: the new-suit
// rules show the spades as a reverse at the two level, with the reverse mark.
TEST_F(RebidOverForcingNotrumpTest, LongHeartsShowTheSpadesBesideThem) {
    newBoard(kSouth, "S:AK32.AQJ432.K2.2 - - -");
    calls(kSouth, {"1h", "P", "1t", "P"});
    actAs(kSouth);
    loadBidderHighCardPoints();
    g.newBidLevel = '9';
    Flag decided = 0;
    char strain = 'b';
    rebidOverForcingNotrump(decided, strain);
    EXPECT_EQ(decided, 1) << history();
    EXPECT_EQ((std::string{g.newBidLevel, strain}), "2s") << history();
    EXPECT_EQ(g.userCallMeaningA, 1);
}

}  // namespace
