// The responses to partner's 2NT, reached through the stage dispatch and the notrump router:
// the transfers and Stayman, the flat slams and the quantitative 4NT, the long diamonds, the
// answer over their 3NT, the continuations once partner has completed a transfer, and the
// slam tests of those continuations. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/notrump/two_notrump_responses.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/notrump_answer_fixture.h"

namespace {

class TwoNotrumpResponseTest : public NotrumpAnswerTest {
protected:
    // Two-bid switches of North-South.
    void twos(bool weak, bool strong = false, bool benjamin = false) {
        g.nsTwoWeakBid = weak;
        g.nsTwoStrongBid = strong;
        g.nsBenj = benjamin;
    }

    // South answers North's 2NT opening, East having passed.
    std::string southAnswersTwoNotrump(const char* hand, const NotrumpSwitches& on) {
        auctionTo("S:" + std::string(hand) + " - - -", kNorth, {"2t", "P"}, on);
        return dispatch(kSouth);
    }
};

struct Row {
    const char* name;
    const char* hand;
    NotrumpSwitches on;
    const char* call;
};

// The first response: the transfers at the Advanced level, Stayman with both majors without
// transfers, a five-card major at three, Stayman with a four-card major, and a pass with
// nothing.
TEST_F(TwoNotrumpResponseTest, FirstResponseTransfersAndStayman) {
    const std::vector<Row> rows = {
        {"Advanced, transfers, five spades: 3H",
         "KJ932.432.432.32",
         {.transfers = true, .advanced = true},
         "3h"},
        {"Advanced, transfers, five hearts: 3D",
         "432.KJ932.432.32",
         {.transfers = true, .advanced = true},
         "3d"},
        {"five-five in the majors without transfers: Stayman", "KJ932.QJ932.2.32", {}, "3c"},
        {"five spades without transfers: three of them", "KJ932.432.432.32", {}, "3s"},
        {"four hearts and eight points: Stayman", "Q32.KJ32.Q32.432", {}, "3c"},
        {"one point, nothing to show: pass", "432.J432.5432.32", {}, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southAnswersTwoNotrump(row.hand, row.on), row.call)
            << "points " << g.bidderPoints << ", HCP " << g.bidderHcp;
        EXPECT_EQ(g.notrumpResponseCode, 2);
    }
}

// The transfer raises its alert only while the alert switch is on, and leaves the transfer
// pending for partner.
TEST_F(TwoNotrumpResponseTest, TransferIsAlertedAndLeftPending) {
    for (const bool alert : {true, false}) {
        SCOPED_TRACE(alert ? "alert on" : "alert off");
        auctionTo("S:KJ932.432.432.32 - - -", kNorth, {"2t", "P"},
                  {.transfers = true, .advanced = true});
        g.alertTransfB = alert;
        EXPECT_EQ(dispatch(kSouth), "3h");
        EXPECT_EQ(g.auctionFlagC, 1);
        EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], alert ? 1 : 0);
    }
}

// A flat hand with a four-card minor: 6NT or 7NT by the high cards for slam, the quantitative
// 4NT with twelve, 3NT below it.
TEST_F(TwoNotrumpResponseTest, FlatHandsSlamOrInviteByHighCards) {
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"AQ2.K32.K32.K432", "6t"},  // 15 HCP: 13 or more for 15-17
        {"AK2.AQ2.K32.K432", "7t"},  // 19 HCP: 16 or more
        {"Q32.K32.Q32.AJ32", "4t"},  // 12 HCP: the quantitative raise
        {"J32.K32.Q32.AJ32", "3t"},  // 11 HCP: game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        auctionTo("S:" + std::string(c.hand) + " - - -", kNorth, {"2t", "P"}, {});
        twos(true);
        EXPECT_EQ(dispatch(kSouth), c.call) << "HCP " << g.bidderHcp;
    }
}

// Seven diamonds with a singleton, eleven tricks and the values for the two-bid test ask for
// aces (Gerber over partner's notrump), and the side leaves its notrump treatment.
TEST_F(TwoNotrumpResponseTest, LongDiamondsAskForAces) {
    auctionTo("S:2.K32.AKJT943.32 - - -", kNorth, {"2t", "P"}, {});
    twos(true);
    EXPECT_EQ(dispatch(kSouth), "4c") << "combined " << g.combinedPoints;
    EXPECT_EQ(g.nsNotrumpAuction, 0);
}

// Long suits facing partner's 2NT with weak twos: six diamonds with the values for six, a
// weak six-card minor (3NT), seven diamonds short of the slam moves (3NT), and, with transfers
// at the Intermediate level, seven spades headed by the ace-queen with a void: six spades.
TEST_F(TwoNotrumpResponseTest, LongSuitsFacingTwoNotrump) {
    const std::vector<Row> rows = {
        {"six diamonds, combined 13: 6D", "2.K32.KQJ432.432", {}, "6d"},
        {"a weak six-card minor: 3NT", "32.32.QJ5432.432", {}, "3t"},
        {"seven diamonds short of the slam moves: 3NT", "2.32.KQJ5432.432", {}, "3t"},
        {"seven spades, a void, transfers: 6S", "AQ65432.K32.432.", {.transfers = true}, "6s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auctionTo("S:" + std::string(row.hand) + " - - -", kNorth, {"2t", "P"}, row.on);
        twos(true);
        EXPECT_EQ(dispatch(kSouth), row.call)
            << "points " << g.bidderPoints << ", combined " << g.combinedPoints;
    }
}

// Their 3NT over partner's 2NT at the Advanced level, no double: four hearts bid them; with no
// four-card major the seat passes and the pass is not kept as the side's call.
TEST_F(TwoNotrumpResponseTest, OverTheirThreeNotrump) {
    auctionTo("S:Q32.KJ32.Q32.432 - - -", kNorth, {"2t", "3t"}, {.advanced = true});
    EXPECT_EQ(dispatch(kSouth), "4h");
    auctionTo("S:Q32.KJ3.Q432.432 - - -", kNorth, {"2t", "3t"}, {.advanced = true});
    const CallChars sideBid = g.nsLastBid;
    EXPECT_EQ(dispatch(kSouth), "P");
    EXPECT_EQ(g.nsLastBid, sideBid);
}

// 2NT 3C P P X P: East's 3C, their first bid, stands doubled by partner. The double of their
// three-level call with six points has no double to make: South passes, partner's double left
// in, with one call and no logic error (no redouble of partner's double is tried). The routine
// is called directly: the fixture's calls do not keep East's first bid as their saved call.
TEST_F(TwoNotrumpResponseTest, TheirCallDoubledByPartnerIsNotDoubledAgain) {
    auctionTo("S:K32.Q32.K432.432 - - 65.KJ.T6.AKJT987", kNorth,
              {"2t", "3c", "P", "P", "X", "P"}, {});
    ASSERT_EQ(history(), "2t 3c P P Db P");
    g.ewSavedCallA = {' ', '3', 'c', 'E'};  // East's 3C, the side's first bid, kept
    twos(true);
    actAs(kSouth);
    const std::size_t before = g.auctionHistory.size();
    bidAfterPartnersTwoNotrump();
    EXPECT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// The whole sequence of the transfer over 2NT: partner completes it, and responder goes on
// from the continuations after the completion.
TEST_F(TwoNotrumpResponseTest, TransferOverTwoNotrumpIsCompletedAndContinued) {
    struct Case {
        const char* south;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        // Five spades and little with natural twos: pass.
        {"KJ932.432.432.32", "P"},
        // Six spades, no shortness, slam values: six spades.
        {"AKJ932.K32.Q2.32", "6s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        auctionTo(std::string("N:Q54.AQ5.AKJ5.KQ4 - ") + c.south + " -", kNorth, {"2t", "P"},
                  {.transfers = true, .advanced = true});
        ASSERT_EQ(dispatch(kSouth), "3h");
        noteCall(kWest, "P");
        ASSERT_EQ(dispatch(kNorth), "3s");
        EXPECT_EQ(g.auctionFlagB, 1);
        noteCall(kEast, "P");
        EXPECT_EQ(dispatch(kSouth), c.rebid)
            << "points " << g.bidderPoints << ", combined " << g.combinedPoints;
        EXPECT_EQ(history().substr(0, 14), "2t P 3h P 3s P");
    }
}

// Responder's continuations after the completion, with weak twos: a weak six-card major
// raised to game, 3NT with a five-card suit and the values (or with a little), 6NT with
// thirteen points and a balanced hand, six of a good six-card major, and the cue bid with a
// singleton and one ace beside the king of our suit.
TEST_F(TwoNotrumpResponseTest, ContinuationsAfterTheCompletion) {
    struct Case {
        const char* south;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        {"KJ9432.32.432.32", "4s"},  // six spades, combined 7: the suit at three, raised
        {"KQ932.A32.Q32.32", "3t"},  // five spades, combined 13: game values, notrump
        {"KQ932.A32.Q32.J2", "6t"},  // balanced, 13 points
        {"KJ932.Q32.32.432", "3t"},  // five spades and a little
        {"AQJ932.A2.Q32.32", "6s"},  // six spades, combined 16
        {"KQ9432.A32.Q32.2", "4c"},  // a singleton: the cue bid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        auctionTo(std::string("N:T65.KJ5.AKJ5.AKQ - ") + c.south + " -", kNorth, {"2t", "P"},
                  {.transfers = true, .advanced = true});
        twos(true);
        ASSERT_EQ(dispatch(kSouth), "3h");
        noteCall(kWest, "P");
        ASSERT_EQ(dispatch(kNorth), "3s");
        noteCall(kEast, "P");
        EXPECT_EQ(dispatch(kSouth), c.rebid)
            << "points " << g.bidderPoints << ", combined " << g.combinedPoints;
    }
}

// The slam tests of the continuations, by the two-bid switch that is on.
TEST_F(TwoNotrumpResponseTest, SlamTestsFollowTheTwoBidSwitch) {
    struct Case {
        const char* name;
        bool weak, strong, benjamin;
        int range;
        int points, combined;
        bool byPoints, bySupport;
    };
    const std::vector<Case> cases = {
        {"strong twos: 6 points, 3 combined", false, true, false, 15, 6, 3, true, true},
        {"strong twos: 5 points, 2 combined", false, true, false, 15, 5, 2, false, false},
        {"weak twos, 15-17: 12 and 8", true, false, false, 15, 12, 8, true, true},
        {"weak twos, 15-17: 11 and 7", true, false, false, 15, 11, 7, false, false},
        {"weak twos, Benjamin, 12-14: 11 and 7", true, false, true, 12, 11, 7, true, true},
        {"weak twos, 16-18: 11 and 7", true, false, false, 16, 11, 7, true, true},
        {"no two-bid switch", false, false, false, 15, 20, 20, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionTo("S:432.432.432.5432 - - -", kNorth, {"2t", "P"}, {.range = c.range});
        twos(c.weak, c.strong, c.benjamin);
        actAs(kSouth);
        g.bidderPoints = c.points;
        g.combinedPoints = c.combined;
        EXPECT_EQ(hasSlamValuesByPoints(), c.byPoints);
        EXPECT_EQ(hasSlamValuesBySupport(), c.bySupport);
    }
}

}  // namespace
