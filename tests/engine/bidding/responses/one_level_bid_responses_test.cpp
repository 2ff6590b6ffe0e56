// The responder's answer to partner's late one-level opening, run on South's turn: East dealt
// and passed, South and West passed, North opened, and East's call comes before South's. The
// rows give the call chosen (or a pass asked for), and its alert or marks.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/one_level_bid_responses.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responses/second_call_rule_fixture.h"

namespace {

class OneLevelBidResponsesTest : public SecondCallRuleTest {
public:
    void runBlock() override {
        g.auctionCharC = 'N';
        oneLevelResponseRules(decided, passWanted, constructiveMark, strain);
    }
};

// East dealt and passed, South and West passed, North opened and East passed.
RuleRow afterThreePasses(const char* name, const char* hand, std::string_view opening,
                         const Switches& on, const char* call, std::size_t alert) {
    return {name, hand, kEast, {"P", "P", "P", opening, "P"}, on, false, call, alert};
}

TEST_F(OneLevelBidResponsesTest, NewSuitsRaisesAndNotrump) {
    const std::vector<RuleRow> rows = {
        // Four spades over partner's 1C: 1S.
        afterThreePasses("major over partner's minor", "K432.Q32.K32.432", "1c", {}, "1s", 0),
        // Four hearts opposite 1H: the single raise with eight, the jump with ten, game with
        // fourteen.
        afterThreePasses("single raise", "K32.Q432.K32.432", "1h", {}, "2h", 0),
        afterThreePasses("limit raise", "K32.KQ32.J32.Q32", "1h", with({&Switches::limitRaises}),
                         "3h", kAlertJumpBid),
        afterThreePasses("game raise", "A32.KQ32.K32.Q32", "1h", {}, "4h", 0),
        // Five weak diamonds opposite 1D: the inverted minors' pre-emptive jump to three with
        // its alert; without them the single raise.
        afterThreePasses("inverted minor jump", "32.K32.Q5432.432", "1d",
                         with({&Switches::inverted}), "3d", kAlertInvertedMinorRaise),
        afterThreePasses("plain minor raise", "32.K32.Q5432.432", "1d", {}, "2d", 0),
        // A flat six opposite 1H without support: 1NT; with three points, a pass.
        afterThreePasses("1NT", "K32.32.Q432.J432", "1h", {}, "1t", 0),
        afterThreePasses("pass", "432.32.Q432.J432", "1h", {}, "P", 0),
    };
    runRows(rows);
    EXPECT_EQ(passWanted, 1);
    EXPECT_EQ(decided, 1);
}

TEST_F(OneLevelBidResponsesTest, StaymanOverPartnersNotrumpWithTransfers) {
    const std::vector<std::string_view> kAfterNotrump = {"P", "P", "P", "1t", "P"};
    // A flat ten with both majors opposite partner's 1NT: Stayman when transfers are played,
    // marking the side's notrump auction; without them the rules leave the call to the caller.
    EXPECT_EQ(run("K432.Q432.K32.Q2", kEast, kAfterNotrump, with({&Switches::transfers})), "2c");
    EXPECT_EQ(g.nsNotrumpAuction, 1);
    EXPECT_EQ(g.userCallMeaningB, 1);
    EXPECT_EQ(ourSideBidStayman(), 1);
    EXPECT_EQ(run("K432.Q432.K32.Q2", kEast, kAfterNotrump, {}), "-");
    EXPECT_EQ(decided, 0);
}

TEST_F(OneLevelBidResponsesTest, AnswerToPartnersJumpShift) {
    // North's 2S carries the side's mark and a jump shift: four spades raise it; with three
    // spades and eight points the four-card diamond suit is bid.
    const auto answer = [this](std::string_view hand) {
        enter(hand, kEast, {"P", "P", "P", "2s", "P"}, {});
        g.sideSeatLetterMark[1] = 'N';
        g.bidderSeat = kNorth;
        setJumpShift(kSpadeLetter);
        g.bidderSeat = kSouth;
        g.auctionCharC = 'N';
        oneLevelResponseRules(decided, passWanted, constructiveMark, strain);
        return result();
    };
    EXPECT_EQ(answer("K432.Q32.K32.432"), "3s");
    EXPECT_EQ(answer("K32.Q32.K432.432"), "3d");
}

TEST_F(OneLevelBidResponsesTest, SuitBelowPartnersOneLevelBidMarksTwoOverOne) {
    // A suit below partner's one-level bid carries the two-over-one mark, its alert held back
    // (the passed hand makes no game force): the two clubs with a singleton spade, and the
    // passed hand's jump to 3C over 1D with a fit. With Drury played the two clubs are left to
    // the later rules, and their mark goes with them.
    const std::vector<TwoOverOneRow> rows = {
        {"two clubs over 1s", "2.KQ32.K432.A432", "1s", {}, "2c", 1},
        {"two clubs left to the Drury rules", "2.KQ32.K432.A432", "1s",
         with({&Switches::drury}), "-", 0},
        {"passed hand's jump to 3c over 1d", "32.K2.KQ32.AJ432", "1d", {}, "3c", 1},
    };
    for (const TwoOverOneRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.hand, kEast, {"P", "P", "P", row.opening, "P"}, row.on), row.call);
        EXPECT_EQ(ourSideMadeTwoOverOne(), row.twoOverOne);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    }
}

}  // namespace
