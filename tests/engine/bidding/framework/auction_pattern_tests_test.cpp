#include "engine/bidding/framework/auction_pattern_tests.h"

#include <sstream>
#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using AuctionPatternTestsTest = BiddingTest;

// The opponents bid a suit before our side did: our bid in it is a cue bid of theirs. The
// auction so far is read with the acting seat to call next.
TEST_F(AuctionPatternTestsTest, OpponentsBidSuitFirst) {
    struct Case {
        std::string_view name;
        std::string_view auction;
        char suit;
        bool expected;
    };
    const Case cases[] = {
        // East 1d, West 1s, North's 2d cue bid, South to call after West's pass and North's 4c.
        {"their opening suit, cue-bid by partner", "1d P 1s 2d Db 2t P 4c P", 'd', true},
        {"their answer's suit", "1d P 1s 2d Db 2t P 4c P", 's', true},
        {"partner's own suit", "1d P 1s 2d Db 2t P 4c P", 'c', false},
        {"a suit nobody bid", "1d P 1s 2d Db 2t P 4c P", 'h', false},
        {"notrump is no suit", "1d P 1s 2d Db 2t P 4c P", 't', false},
        // Partner opened 1h and the seat on our right cue-bid it: our suit, not theirs.
        {"our suit cue-bid by them", "1h 2h", 'h', false},
        {"no auction yet", "", 'h', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.auctionHistory.clear();
        std::istringstream calls{std::string(c.auction)};
        for (std::string call; calls >> call;) g.auctionHistory.push_back(call);
        EXPECT_EQ(opponentsBidSuitFirst(c.suit), c.expected);
    }
}

}  // namespace
