// The answers to partner's 3NT and 4NT, reached through the stage dispatch and the notrump
// router, and the fourth call after a notrump response by the code the second call left.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/notrump/three_and_four_notrump_responses.h"

#include <string>
#include <vector>

#include "engine/bidding/notrump/notrump_response_follow_up.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/notrump_answer_fixture.h"

namespace {

class HighNotrumpResponseTest : public NotrumpAnswerTest {
protected:
    // South answers North's notrump opening at `level` ("3t", "4t"), East having passed.
    std::string southAnswers(const char* opening, const char* hand, const NotrumpSwitches& on) {
        auctionTo("S:" + std::string(hand) + " - - -", kNorth, {opening, "P"}, on);
        return dispatch(kSouth);
    }
};

struct Row {
    const char* name;
    const char* hand;
    NotrumpSwitches on;
    const char* call;
};

// Partner's 3NT with the opponents silent: a long suit with a weak hand, 4NT with seven
// points, 6NT with eight or nine, the Basic level's grand slam, else a pass.
TEST_F(HighNotrumpResponseTest, PartnersThreeNotrump) {
    const std::vector<Row> rows = {
        {"eight points, a flat nine: 6NT", "K32.Q32.J432.Q32", {}, "6t"},
        {"Basic, fourteen points: 7NT", "KQ2.A32.K432.Q32", {.basic = true}, "7t"},
        {"Intermediate, fourteen points: no grand slam", "KQ2.A32.K432.Q32", {}, "P"},
        {"seven weak diamonds: pass", "2.32.J876543.432", {}, "P"},
        {"six clubs, five points: the suit at four", "32.432.32.KJ5432", {}, "4c"},
        {"five spades with five high-card points: 4S", "KQ432.432.432.32", {}, "4s"},
        {"seven points, flat: 4NT", "K32.Q32.J432.J32", {}, "4t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southAnswers("3t", row.hand, row.on), row.call)
            << "points " << g.bidderPoints << ", HCP " << g.bidderHcp;
        EXPECT_EQ(g.notrumpResponseCode, 3);
    }
}

// Partner's 3NT overcall of their three-level bid: a flat or minor hand bids 4NT from 14
// points and 6NT from 16; a hand with a four-card major makes no bid, that is a pass.
TEST_F(HighNotrumpResponseTest, PartnersThreeNotrumpOverTheirThreeLevelBid) {
    const std::vector<Row> rows = {
        {"15 points, four clubs: 4NT", "KQ2.A32.K32.K432", {}, "4t"},
        {"18 points, four clubs: 6NT", "KQ2.A32.K32.AQ32", {}, "6t"},
        {"15 points, four spades: no bid", "KQ32.A32.K32.K32", {}, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auctionTo("S:" + std::string(row.hand) + " - - -", kEast, {"3h", "P", "P", "3t", "P"},
                  row.on);
        actAs(kNorth);
        recordOurSeatMark();
        EXPECT_EQ(dispatch(kSouth), row.call) << "points " << g.bidderPoints;
    }
}

// Partner's quantitative 4NT: 6NT with a suit worth five points, 7NT with one worth nine
// (spades are looked at first), else a pass.
TEST_F(HighNotrumpResponseTest, PartnersQuantitativeFourNotrump) {
    const std::vector<Row> rows = {
        {"ace-king-small in spades: 6NT", "AK2.432.5432.432", {}, "6t"},
        {"ace-king-queen in hearts, weak spades: 7NT", "432.AKQ.5432.432", {}, "7t"},
        {"no suit worth five: pass", "K32.Q32.J432.J32", {}, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southAnswers("4t", row.hand, row.on), row.call);
    }
}

// Partner's 4NT over their three-level suit bid: the longer minor, clubs with equal length, at
// the standing level.
TEST_F(HighNotrumpResponseTest, PartnersFourNotrumpOverTheirThreeLevelBid) {
    auctionTo("S:2.32.KJ432.Q5432 - - -", kEast, {"3h", "P", "P", "4t", "P"}, {});
    EXPECT_EQ(dispatch(kSouth), "5c");
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

// The fourth call by the response code: after partner's 1NT our 2D gives 2NT, after partner's
// 2NT and 3NT thirteen points give 6NT; with no code the seat passes, and a code no routine
// writes is a logic error and a pass.
TEST_F(HighNotrumpResponseTest, FollowUpByTheResponseCode) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<std::string_view> auction;  // from North
        int code;
        const char* call;
        bool logicError;
    };
    const std::vector<std::string_view> afterOne = {"1t", "P", "2c", "P", "2d", "P"};
    const std::vector<std::string_view> afterTwo = {"2t", "P", "3c", "P", "3t", "P"};
    const std::vector<Case> cases = {
        {"code 1, partner's 2D: 2NT", "K32.Q432.Q32.J32", afterOne, 1, "2t", false},
        {"code 2, partner's 3NT, 13 points: 6NT", "KQ32.A32.K32.Q32", afterTwo, 2, "6t", false},
        {"code 2, partner's 3NT, 17 points: pass", "KQ32.A32.K32.AQ2", afterTwo, 2, "P", false},
        {"no code (the response not the engine's): pass", "K32.Q432.Q32.J32", afterOne, 0, "P",
         false},
        {"a code no routine writes: pass, a logic error", "K32.Q432.Q32.J32", afterOne, 7, "P",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kNorth, "S:" + std::string(c.hand) + " - - -");
        g.nsT15To17 = 1;
        Seat seat = kNorth;
        for (std::string_view text : c.auction) {
            noteCall(seat, text);
            seat = seat % 4 + 1;
        }
        g.notrumpResponseCode = c.code;
        g.logicErrorFlag = 0;
        actAs(kSouth);
        followUpNotrumpResponse();
        EXPECT_EQ(g.auctionHistory.back(), c.call) << "points " << g.bidderPoints;
        EXPECT_EQ(g.logicErrorFlag != 0, c.logicError);
    }
}

}  // namespace
