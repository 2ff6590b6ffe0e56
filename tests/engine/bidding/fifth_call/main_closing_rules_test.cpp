#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_later_fixture.h"

namespace {

using FifthCallClosingRulesTest = FifthCallMainLaterTest;

// Without a cue bid, partner's game after our jump and a limited hand: our spades over his
// 4H, a pass of his 4S when our suit is hearts; with 16 points the rules leave the call to the
// hand-over. With a cue bid at our fourth call, the controls all shown give six of our suit,
// and a cue bid before the fourth call goes the way of an auction without one.
TEST_F(FifthCallClosingRulesTest, GameAfterOurJumpAndTheCueBidSequence) {
    struct Row {
        const char* hand;
        char ourSuit;
        const char* partnersGame;
        Flag cueBid;
        std::int32_t stage;
        const char* call;
    };
    const Row rows[] = {
        {"KQ432.32.K32.432", kSpadeLetter, "4h", 0, 4, "4s"},
        {"32.KQ432.K32.432", kHeartLetter, "4s", 0, 4, "P"},
        // Handed to the secondary rules: partner made our last bid, his game in a suit the
        // opponents have not bid, and it is passed.
        {"32.AKQ32.AK2.432", kHeartLetter, "4s", 0, 4, "P"},
        {"32.KQ432.K32.A32", kHeartLetter, "4s", 1, 4, "6h"},
        {"32.KQ432.K32.A32", kHeartLetter, "4s", 1, 3, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.call);
        newRow(row.hand, 20);
        auctionSoFar({"1d", "P", "2s", "P", "3d", "P", row.partnersGame, "P"});
        ourRecords(std::string(row.partnersGame) + "N", "1dN", std::string(row.partnersGame) + "N");
        raiseOurHighestSuitBid(row.ourSuit);
        setOurJumpBid();
        g.nsCallStage = row.stage;
        if (row.cueBid) {
            setSideCueBidMade();
            for (std::size_t suit = 1; suit <= 4; ++suit) {
                g.firstRoundControls[suit] = 0;
                g.secondRoundControls[suit] = 0;
            }
        }
        g.newBidLevel = '4';
        EXPECT_EQ(run(mainClosingRulesAndHandOver), row.call);
        EXPECT_TRUE(ended() != 0);
    }
}

// The hand-over acts on the secondary rules' pass before their decided flag: a six-five with
// slam values after our jump prepares the ace ask, but partner's game over his 1NT stands, so
// the pass is recorded and the ask is not bid.
TEST_F(FifthCallClosingRulesTest, HandOverPassesWhenTheSecondaryRulesWantAPassAfterTheAsk) {
    newRow("AKQJ32.A.AKJ32.2", 22);
    auctionSoFar({"P", "P", "1s", "P", "1t", "P", "3d", "P", "4h", "P"});
    ourRecords("4hN", "1tN", "4hN");
    raiseOurHighestSuitBid(kSpadeLetter);
    setOurJumpBid();
    EXPECT_EQ(run(mainClosingRulesAndHandOver), "P");
    EXPECT_NE(decided(), 0);
    EXPECT_NE(g.keepContractMark, 0);
}

}  // namespace
