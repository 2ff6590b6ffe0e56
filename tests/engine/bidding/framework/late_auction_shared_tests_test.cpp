#include "engine/bidding/framework/late_auction_shared_tests.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using LateAuctionSharedTest = BiddingTest;

// A-Q or K-Q doubleton outside trumps: a singleton queen, Q-x and K-Q-x are no match, nor is a
// queen-second doubleton in the trump suit.
TEST_F(LateAuctionSharedTest, QueenSecondDoubleton) {
    struct Row {
        const char* hand;  // PBN spades.hearts.diamonds.clubs
        std::int32_t trumps;
        bool match;
    };
    const Row rows[] = {
        {"AQ.K5432.5432.32", 0, true},  {"32.K5432.5432.KQ", 0, true},
        {"Q.AK5432.5432.32", 0, false}, {"Q5.AK543.5432.32", 0, false},
        {"KQ5.AK54.5432.32", 0, false}, {"AQ.K5432.5432.32", kSpades, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        BiddingTest::SetUp();
        ASSERT_TRUE(actWithHand(row.hand));
        g.trumpSuit = row.trumps;
        EXPECT_EQ(hasQueenSecondDoubleton(), row.match);
    }
}

// With no three-card support to choose, the fallback suit is tried diamonds, clubs, hearts,
// spades, skipping our side's last-bid strain and our saved call A, and never a suit of fewer
// than two cards.
TEST_F(LateAuctionSharedTest, FallbackSuitOrder) {
    struct Row {
        const char* why;
        const char* hand;
        const char* lastBid;  // our side's last bid, "" none
        const char* savedA;   // our saved call A, "" none
        char suit;
    };
    const Row rows[] = {
        {"diamonds first", "AKJ54.Q5432.32.2", "", "", 'd'},
        {"a singleton diamond is passed over", "AKJ54.Q5432.2.32", "", "", 'c'},
        {"our last-bid diamonds and a singleton club", "AKJ54.Q5432.32.2", "1dN", "", 'h'},
        {"our saved call in hearts as well", "AKJ54.Q5432.32.2", "1dN", "1hS", 's'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        BiddingTest::SetUp();
        ASSERT_TRUE(actWithHand(row.hand, kNorth));
        if (*row.lastBid != '\0') setCall(g.nsLastBid, row.lastBid);
        if (*row.savedA != '\0') setCall(g.nsSavedCallA, row.savedA);
        EXPECT_EQ(fallbackSuitToBid(), row.suit);
    }
}

// The game level of a strain: four of a major, three notrump, five of anything else.
TEST_F(LateAuctionSharedTest, GameLevelForStrain) {
    const std::vector<std::pair<char, char>> rows = {
        {'h', '4'}, {'s', '4'}, {'t', '3'}, {'c', '5'}, {'d', '5'}, {'b', '5'}};
    for (const auto& [strain, level] : rows) {
        g.newBidLevel = '1';
        setGameLevelForStrain(strain);
        EXPECT_EQ(g.newBidLevel, level) << strain;
    }
}

using CueBidOrFourLevelTest = AuctionTest;

// North opened 1H and South raised; North looks for a cue bid with a slam in view.
TEST_F(CueBidOrFourLevelTest, CueBidGameOrPass) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> calls;  // from North
        char ours;                            // our side's highest suit
        std::string call;                     // level and strain chosen; "P" a pass
        Flag cueMade;
    };
    const std::vector<Row> rows = {
        {"the ace of spades to cue", "AK32.KQJ54.K2.32", {"1h", "P", "3h", "P"}, 'h', "1s", 1},
        {"no ace outside hearts: game", "KQ32.AKJ54.K2.Q3", {"1h", "P", "3h", "P"}, 'h', "4h",
         1},
        {"no ace and no suit of ours: nothing to bid", "KQ32.KQJ54.K2.Q3",
         {"1h", "P", "3h", "P"}, 'b', "P", 1},
        {"their bid since ours, no cue suit above it: pass", "KQ32.AKJ54.K2.Q3",
         {"1h", "P", "3h", "3s"}, 'h', "P", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        newBoard(kNorth, std::string("N:") + row.north + " - - -");
        Seat seat = kNorth;
        for (std::string_view text : row.calls) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        g.keepContractMark = 0;
        raiseOurHighestSuitBid(row.ours);
        Flag decided = 0;
        Flag refused = 0;
        Flag made = 0;
        char strain = kNoStrain;
        cueBidOrFourLevel(decided, refused, made, strain);
        EXPECT_EQ(decided, 1);
        const std::string chosen =
            g.keepContractMark ? std::string("P") : std::string{g.newBidLevel, strain};
        EXPECT_EQ(chosen, row.call);
        EXPECT_EQ(made, row.cueMade);
        EXPECT_EQ(refused, row.cueMade ? 0 : 1);
    }
}

// The stopper between our minor and partner's higher suit.
TEST_F(CueBidOrFourLevelTest, SuitBetweenOursAndPartners) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> calls;  // from North
        char ours;
        bool stopped;
    };
    const std::vector<Row> rows = {
        {"diamonds and hearts: nothing between", "32.432.AKJ32.432", {"1d", "P", "1h", "P"}, 'd',
         true},
        {"diamonds and spades, K-x of hearts", "32.K2.AKJ32.5432", {"1d", "P", "1s", "P"}, 'd',
         true},
        {"diamonds and spades, x-x of hearts", "432.32.AKJ32.K32", {"1d", "P", "1s", "P"}, 'd',
         false},
        {"clubs and hearts, Q-x-x of diamonds", "32.32.Q32.AKJ432", {"1c", "P", "1h", "P"}, 'c',
         true},
        {"clubs and spades", "A2.A2.A32.AKJ432", {"1c", "P", "1s", "P"}, 'c', false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        newBoard(kNorth, std::string("N:") + row.north + " - - -");
        Seat seat = kNorth;
        for (std::string_view text : row.calls) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        raiseOurHighestSuitBid(row.ours);
        const auto before = g.curSuit;
        EXPECT_EQ(suitBetweenOursAndPartnersStopped(), row.stopped);
        EXPECT_EQ(g.curSuit, before);
    }
}

}  // namespace
