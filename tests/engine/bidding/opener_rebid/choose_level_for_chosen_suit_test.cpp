#include "engine/bidding/opener_rebid/choose_level_for_chosen_suit.h"

#include <string>

#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using ChooseLevelForChosenSuitTest = AuctionTest;

// Notrump handed in is a strain like a suit: with sixteen points and fourteen combined it goes
// on to the cheapest bid, where a strain that names nothing falls to the closing step, which
// passes a hand without a five-card suit or a 5-3-3-2 shape.
TEST_F(ChooseLevelForChosenSuitTest, NotrumpHandedInIsBidAtTheCheapestLevel) {
    struct Row {
        const char* why;
        char handedIn;
        const char* expected;  // level and strain, or "pass"
    };
    const Row rows[] = {
        {"notrump: the cheapest bid", 't', "1t"},
        {"no strain: the closing step passes", 'b', "pass"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kSouth, "S:AK32.KQ32.Q32.32 - - -");
        calls(kSouth, {"1c", "1s", "P", "P"});
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.bidderPoints = 16;
        g.combinedPoints = 14;
        g.newBidLevel = '9';
        Flag decided = 0;
        Flag pass = 0;
        Flag doubled = 0;
        char strain = r.handedIn;
        chooseLevelForChosenSuit(decided, pass, doubled, strain);
        const std::string outcome = pass ? "pass" : std::string{g.newBidLevel, strain};
        EXPECT_EQ(outcome, r.expected);
        EXPECT_EQ(decided, pass ? 0 : 1);
    }
}

}  // namespace
