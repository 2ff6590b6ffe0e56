// The stage entries of a side's second and third calls and the notrump router: the suit start
// never reaches the notrump routines, the answers to partner's 5NT and 6NT, the router's own
// calls over the opponents' bids, and the notrump bidder's direct long-suit bid at the third
// call. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/notrump/notrump_router.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/notrump/stage_entries.h"
#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/core/auction_passes.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class NotrumpRouterTest : public AuctionTest {
protected:
    // South holds `hand`; the calls before South's turn are made from the dealer on, our side's
    // first bid counting as a notrump start when `notrumpStart`; South then calls through the
    // stage dispatch. Answers the auction.
    std::string southCalls(std::string_view hand, Seat dealer,
                           std::initializer_list<std::string_view> before, bool notrumpStart = true) {
        newBoard(dealer, "S:" + std::string(hand) + " - - -");
        g.levelAdvanced = advanced ? 1 : 0;
        g.levelIntermediate = advanced ? 0 : 1;
        g.levelBasic = 0;
        calls(dealer, before);
        g.nsNotrumpAuction = notrumpStart ? 1 : 0;
        actAs(kSouth);
        chooseCallNorthSouth();
        return history();
    }

    bool advanced = true;
};

struct Row {
    const char* name;
    const char* hand;
    const char* auction;
};

TEST_F(NotrumpRouterTest, PartnersFiveNotrumpCountsTopHonours) {
    const std::vector<Row> rows = {
        // No suit headed by the queen or better: pass, and the seat becomes a passed hand.
        {"no top honour: pass", "J432.J432.J32.32", "5t P P"},
        // One suit headed by the queen, its second card lower: 6NT.
        {"one queen-high suit: 6NT", "Q432.J432.J32.32", "5t P 6t"},
        // Two such suits: 7NT.
        {"two suits: 7NT", "Q432.K432.J32.32", "5t P 7t"},
        // One suit headed by two cards of the queen or higher: 7NT.
        {"king-queen at the head: 7NT", "KQ32.J432.J32.32", "5t P 7t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southCalls(row.hand, kNorth, {"5t", "P"}), row.auction);
    }
    southCalls("J432.J432.J32.32", kNorth, {"5t", "P"});
    EXPECT_TRUE(isPassedHand());
    southCalls("Q432.J432.J32.32", kNorth, {"5t", "P"});
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

// Below the Advanced level partner's 5NT is not answered: the router's own rules find nothing
// with no opposing bid, and the seat passes without becoming a passed hand.
TEST_F(NotrumpRouterTest, PartnersFiveNotrumpBelowAdvancedIsPassed) {
    advanced = false;
    EXPECT_EQ(southCalls("KQ32.AJ32.J32.32", kNorth, {"5t", "P"}), "5t P P");
    EXPECT_FALSE(isPassedHand());
}

TEST_F(NotrumpRouterTest, PartnersSixNotrumpGoesOnToTheGrandSlam) {
    const std::vector<Row> rows = {
        // Five points and no suit longer than four: the grand slam.
        {"five points, four-card suits: 7NT", "K432.J432.J32.32", "6t P 7t"},
        {"four points: pass", "K432.5432.J32.32", "6t P P"},
        // A longest length shared by two suits counts as none: five points are enough.
        {"five-five: 7NT", "J5432.K5432.32.2", "6t P 7t"},
        // A six-card suit needs six points and a shorter suit: pass with six.
        {"six-card suit: pass", "J65432.K543.32.2", "6t P P"},
        // A suit headed by the queen with three cards or more: 7NT on two points.
        {"queen third: 7NT", "Q32.5432.5432.32", "6t P 7t"},
        {"queen doubleton: pass", "Q2.65432.5432.32", "6t P P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southCalls(row.hand, kNorth, {"6t", "P"}), row.auction);
    }
}

// A side whose first bid was a suit never reaches the notrump answers, whatever partner bid
// last: the same hand that goes on to 7NT after a notrump start takes the suit routine.
TEST_F(NotrumpRouterTest, SuitStartNeverReachesTheRouter) {
    EXPECT_EQ(southCalls("K432.J432.J32.32", kNorth, {"6t", "P"}, true), "6t P 7t");
    g.auctionFlagC = 1;
    EXPECT_NE(southCalls("K432.J432.J32.32", kNorth, {"6t", "P"}, false), "6t P 7t");
    EXPECT_EQ(g.auctionHistory.size(), 3U);
}

// South opened 1NT and West overcalled: the router's own rules, in their order.
TEST_F(NotrumpRouterTest, OwnRulesOverTheirBid) {
    const std::vector<Row> rows = {
        // 21 points and all four suits stopped over their three-level bid: 3NT, before the
        // double is considered.
        {"four stops: 3NT", "AKQ.KQJ.AQJ2.K32", "1t 3c P P 3t"},
        // Twenty high-card points and three suits stopped: the penalty double.
        {"three stops: double", "AKQ2.KQJ2.AQJ2.2", "1t 3c P P Db"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southCalls(row.hand, kSouth, {"1t", "3c", "P", "P"}), row.auction);
    }
    // Their bid below the three level: pass.
    EXPECT_EQ(southCalls("AKQ2.KQJ2.AQJ2.2", kSouth, {"1t", "2c", "P", "P"}), "1t 2c P P P");
}

// Our own 1NT against their Brozel: a five-card or longer major with the queen or better second
// is bid at the cheapest level; without their Brozel, or with a weaker suit, the seat passes.
TEST_F(NotrumpRouterTest, EscapeIntoAMajorAgainstBrozel) {
    struct Case {
        const char* name;
        const char* hand;
        bool brozel;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"Brozel, AQ sixth: 2S", "AQ5432.K2.A2.K32", true, "1t 2c P P 2s"},
        {"no Brozel: pass", "AQ5432.K2.A2.K32", false, "1t 2c P P P"},
        {"jack second: pass", "AJ5432.K2.A2.K32", true, "1t 2c P P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kSouth, "S:" + std::string(c.hand) + " - - -");
        g.ewBrozel = c.brozel ? 1 : 0;
        g.levelAdvanced = 1;
        calls(kSouth, {"1t", "2c", "P", "P"});
        g.nsNotrumpAuction = 1;
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.auction);
    }
}

// North opened 1NT and South transferred; West doubled, North passed, East bid 2S and South and
// West passed. North, at its side's third call, bids a long strong suit over their 2S at once:
// the cheapest bid with nine tricks in sight (length plus playing tricks), game with ten.
class ThirdCallSelectorTest : public AuctionTest {
protected:
    // North's third call on the board below, made by `stage` (the dispatch's stage routine
    // unless another is given).
    std::string northCalls(std::string_view hand, bool notrumpStart, bool transferPending,
                           void (*stage)() = [] { bidThirdCallNorthSouth(); }) {
        newBoard(kNorth, "N:" + std::string(hand) + " - - -");
        g.nsT15To17 = 1;
        calls(kNorth, {"1t", "P", "2h", "X", "P", "2s", "P", "P"});
        g.nsNotrumpAuction = notrumpStart ? 1 : 0;
        g.auctionFlagC = transferPending ? 1 : 0;
        actAs(kNorth);
        stage();
        return history();
    }
};

TEST_F(ThirdCallSelectorTest, DirectLongSuitBidOverTheirCompetition) {
    const std::string before = "1t P 2h Db P 2s P P ";
    // K-Q-J sixth: six cards and three playing tricks, nine in all: the cheapest bid.
    EXPECT_EQ(northCalls("A2.KQJ432.A2.K32", true, true), before + "3h");
    // A-K-Q-J sixth: ten: game.
    EXPECT_EQ(northCalls("A2.AKQJ32.K2.432", true, true), before + "4h");
    // Without the transfer pending the direct bid is not tried.
    EXPECT_EQ(northCalls("A2.AKQJ32.K2.432", true, false), before + "P");
    // A five-card suit is not long enough: the transfer sequence goes on instead, and with
    // their pass on our right it competes in partner's hearts.
    EXPECT_EQ(northCalls("A32.AKQJ3.K2.432", true, true), before + "3h");
    // After a suit start the call is the suit start's third-call rules', not the direct bid.
    EXPECT_EQ(northCalls("A2.AKQJ32.K2.432", false, true),
              northCalls("A2.AKQJ32.K2.432", false, true, bidThirdCallAfterSuitBid));
}

// The notrump bidder's third call after partner's transfer goes on through the transfer
// sequence: uncontested it completes the transfer (or jumps with a fit and a maximum); over
// their 2S North-South go on only in the competitive or conventional auctions, East-West always.
TEST_F(ThirdCallSelectorTest, TransferSequenceGoesOn) {
    const auto northSouth = [this](const char* hand, std::initializer_list<std::string_view> before) {
        newBoard(kNorth, "N:" + std::string(hand) + " - - -");
        g.nsT15To17 = 1;
        calls(kNorth, before);
        g.nsNotrumpAuction = 1;
        g.auctionFlagC = 1;
        actAs(kNorth);
        bidThirdCallNorthSouth();
        return history();
    };
    EXPECT_EQ(northSouth("A32.K32.KQ32.Q32", {"1t", "P", "2h", "P"}), "1t P 2h P 2s");
    EXPECT_EQ(northSouth("AKQJ3.A32.K2.432", {"1t", "P", "2h", "P"}), "1t P 2h P 3s");
    EXPECT_EQ(northSouth("AKQJ3.A32.K2.432", {"1t", "P", "2h", "2s"}), "1t P 2h 2s P");

    newBoard(kEast, "E:AKQJ3.A32.K2.432 - - -");
    g.ewNtRange15to17 = 1;
    calls(kEast, {"1t", "P", "2h", "2s"});
    g.ewNotrumpAuction = 1;
    g.auctionFlagC = 1;
    actAs(kEast);
    bidThirdCallEastWest();
    EXPECT_EQ(history(), "1t P 2h 2s Db");
}

// Through the stage dispatch: the notrump side's third call reaches the transfer sequence.
TEST_F(ThirdCallSelectorTest, StageTwoReachesTheTransferSequence) {
    newBoard(kNorth, "N:A32.K32.KQ32.Q32 - - -");
    g.nsT15To17 = 1;
    calls(kNorth, {"1t", "P", "2h", "P"});
    g.nsNotrumpAuction = 1;
    g.auctionFlagC = 1;
    ASSERT_EQ(g.nsCallStage, 2);
    actAs(kNorth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1t P 2h P 2s");
}

}  // namespace
