#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_later_fixture.h"

namespace {

using AgreedSuitGameAndSlamTest = FifthCallMainLaterTest;

// Partner has raised the suit South bid again (four cards or more) in a quiet auction: a flat
// 16 bids notrump, 22 combined with two aces asks for them, a weaker hand bids game (a jump
// from the two level); a minor with good trumps after partner's raise of his own first suit
// jumps to five, weaker trumps bid four; after partner's 1NT a minimum passes unless the
// forcing 1NT is played; a void with 22 combined jumps to five of our minor, marked as a jump
// only over partner's three-level raise. Below 19 combined the block does not apply.
TEST_F(AgreedSuitGameAndSlamTest, GameOrSlamInTheAgreedSuit) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        std::vector<std::string> auction;
        const char* lastBid;
        const char* savedA;
        char ourSuit;
        Flag forcingNotrump;
        const char* call;
        bool jumpBid;
    };
    const std::vector<std::string> heartsRaised = {"1d", "P", "1h", "P", "2h", "P"};
    const std::vector<std::string> clubsRaised = {"1c", "P", "1s", "P", "3c", "P"};
    const std::vector<std::string> spadesRaised = {"1s", "P", "1t", "P", "2s", "P"};
    const std::vector<std::string> clubsOverDiamondsAtThree = {"1d", "P", "2c", "P", "3c", "P"};
    const std::vector<std::string> clubsOverDiamondsAtTwo = {"1d", "P", "1h", "P", "2c", "P"};
    const Row rows[] = {
        // 89 A flat 16, no shortness: the cheapest notrump.
        {"A32.KQ32.AJ2.Q32", 20, heartsRaised, "2hN", "1dN", 'h', 0, "2t", false},
        // 102 The same hand with 22 combined and two aces: 4NT.
        {"A32.KQ32.AJ2.Q32", 22, heartsRaised, "2hN", "1dN", 'h', 0, "4t", false},
        // 121 A singleton and 14 HCP: game, a jump from partner's two-level raise.
        {"A432.KQ32.AJ32.2", 19, heartsRaised, "2hN", "1dN", 'h', 0, "4h", true},
        // 96 Partner's own minor raised, trumps to the queen and ten: five of it.
        {"A32.32.K32.QT432", 19, clubsRaised, "3cN", "1cN", 'c', 0, "5c", false},
        // 121 The same with the queen and nine: four.
        {"A32.32.K32.Q9432", 19, clubsRaised, "3cN", "1cN", 'c', 0, "4c", false},
        // 114 Spades raised after partner's 1NT, a minimum: pass.
        {"AQ432.K32.32.432", 19, spadesRaised, "2sN", "1tN", 's', 0, "P", false},
        // ... but with the forcing 1NT played, game.
        {"AQ432.K32.32.432", 19, spadesRaised, "2sN", "1tN", 's', 1, "4s", true},
        // 116 Our clubs raised over partner's diamonds, a void and 22 combined: five, a jump
        // only over a three-level raise.
        {"A432.Q432..K8765", 22, clubsOverDiamondsAtThree, "3cN", "1dN", 'c', 0, "5c", true},
        {"A432.Q432..K8765", 22, clubsOverDiamondsAtTwo, "2cN", "1dN", 'c', 0, "5c", false},
        // Below 19 combined the block does not apply: no call.
        {"AQ432.K32.32.432", 18, spadesRaised, "2sN", "1tN", 's', 0, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + std::to_string(row.combined) + " " + row.call);
        newRow(row.hand, row.combined);
        auctionSoFar(row.auction);
        ourRecords(row.lastBid, row.savedA, row.lastBid);
        raiseOurHighestSuitBid(row.ourSuit);
        g.nsForcing1NT = row.forcingNotrump;
        EXPECT_EQ(run(mainAgreedSuitGameAndSlamRules), row.call);
        EXPECT_EQ(ended() != 0, std::string(row.call) != "");
        EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jumpBid);
    }
}

}  // namespace
