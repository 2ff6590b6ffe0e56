#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

using TwoSuitedHandRulesTest = LateBlockTest;

struct Row {
    std::string why;
    std::string north;
    std::vector<std::string> auction;
    std::string expected;  // the call made, "=" and the call decided, or the route onward
    Flag jumpBid;          // our side's jump-bid mark afterwards
};

// Five spades and five hearts after our 1S. Partner's minor or notrump: the hearts at the
// cheapest level. Partner's hearts: the raise to three with a minimum (the unbid-suit try),
// game with 16 points, and game in our spades with 20 and five hearts (a jump from two).
// Their double of partner's hearts: spades again.
TEST_F(TwoSuitedHandRulesTest, FiveFiveInTheMajors) {
    const std::vector<Row> rows = {
        {"partner's 2C: hearts", "AQ432.KQ432.2.32 - - -", {"1s", "P", "2c", "P"}, "=1h", 0},
        {"partner's 1NT: hearts", "AQ432.KQ432.2.32 - - -", {"1s", "P", "1t", "P"}, "=1h", 0},
        {"partner's 2H, a minimum: three",
         "AQ432.KQ432.2.32 - - -",
         {"1s", "P", "2h", "P"},
         "=3h",
         0},
        {"partner's 2H, 16 points: game",
         "AQ432.AQ432.2.K2 - - -",
         {"1s", "P", "2h", "P"},
         "=4h",
         1},
        {"partner's 2H, 20 HCP: game in spades",
         "AKJ32.AKJ32.2.A2 - - -",
         {"1s", "P", "2h", "P"},
         "=4s",
         1},
        {"their double of partner's 2H: spades",
         "AQ432.KQ432.2.32 - - -",
         {"1s", "P", "2h", "X"},
         "=3s",
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        g.sideFlagE = {};
        EXPECT_EQ(northBlock(twoSuitedHandRules, row.north, kNorth, row.auction, 's'), row.expected)
            << history();
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid);
    }
}

// Partner raised our spades and we hold 26 points with a singleton: the ace ask is made at
// once (4NT with Blackwood, else the 4C Gerber ask) and kept as our saved call D.
TEST_F(TwoSuitedHandRulesTest, SlamAskOverPartnersRaise) {
    for (const Flag blackwood : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(blackwood);
        const std::string ask = blackwood ? "4t" : "4c";
        EXPECT_EQ(northBlock(twoSuitedHandRules, "AKQ32.AKQ32.A2.A - - -", kNorth,
                             {"1s", "P", "2s", "P"}, 's', [&] { g.nsBlackwood = blackwood; }),
                  ask)
            << history();
        EXPECT_EQ(savedCallD(), ask + "N");
    }
}

// Partner's raise to game over East's 2D, a singleton diamond and 22 points between us: the
// ace ask. It stands with a minimum of our own (16 to 18) as with more; the rules that follow
// do not turn it into a bid of partner's spades.
TEST_F(TwoSuitedHandRulesTest, AceAskOverPartnersGameStands) {
    const std::vector<Row> rows = {
        {"a minimum of our own", "AKJ32.KQ432.2.A2 - - -", {"1s", "2d", "4s", "P"}, "=4t", 0},
        {"a strong hand", "AKQ32.AKQ32.2.A2 - - -", {"1s", "2d", "4s", "P"}, "=4t", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        g.sideFlagE = {};
        EXPECT_EQ(northBlock(twoSuitedHandRules, row.north, kNorth, row.auction, 's',
                             [this] { g.nsBlackwood = 1; }),
                  row.expected)
            << history();
    }
}

// The whole third call: five-five in the majors shows the hearts over partner's 2C, and with
// 20 HCP bids game in spades over partner's 2H.
TEST_F(TwoSuitedHandRulesTest, FiveFiveThroughTheThirdCall) {
    EXPECT_EQ(northThirdCall("AQ432.KQ432.2.32 - - -", kNorth, {"1s", "P", "2c", "P"}, 's'), "2h")
        << history();
    EXPECT_EQ(northThirdCall("AKJ32.AKJ32.2.A2 - - -", kNorth, {"1s", "P", "2h", "P"}, 's'), "4s")
        << history();
}

// A void in their suit counts only when they have bid one. Over partner's raise to game after
// our 1S, a diamond void and two aces: with
// East's 2D the cue bid (5C) goes on toward slam; in a quiet auction there is no suit of
// theirs to be void in, and game stands. Our 1D and partner's hearts with help-suit game
// tries played and a spade void: over East's 1S the cue bid is made; in a quiet auction
// there is no void in their suit, and we rebid the diamonds.
TEST_F(TwoSuitedHandRulesTest, VoidInTheirSuitOnlyWhenTheyHaveBid) {
    const auto helpSuitTries = [this] { g.nsHelpSuitG = 1; };
    struct VoidRow {
        std::string why;
        std::string north;
        std::vector<std::string> auction;
        char ourSuit;
        bool helpSuit;
        std::string expected;
        Flag cueBid;  // our side's cue-bid mark afterwards
    };
    const std::vector<VoidRow> rows = {
        {"quiet auction, partner's 4S", "AKQ32.KQ432..AJ2 - - -", {"1s", "P", "4s", "P"}, 's',
         false, "P", 0},
        {"East's 2D, partner's 4S", "AKQ32.KQ432..AJ2 - - -", {"1s", "2d", "4s", "P"}, 's',
         false, "5c", 1},
        {"quiet auction, partner's 1H", ".AKQ32.AKJ32.432 - - -", {"1d", "P", "1h", "P"}, 'd',
         true, "=1d", 0},
        {"East's 1S, partner's 2H",
         ".AKQ32.AKJ32.432 AKQJT9.54.Q5.J65 876.JT987.T9.AKQ 5432.6.8764.T987",
         {"1d", "1s", "2h", "P"}, 'd', true, "=2h", 1},
    };
    for (const VoidRow& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(twoSuitedHandRules, row.north, kNorth, row.auction, row.ourSuit,
                             row.helpSuit ? std::function<void()>(helpSuitTries)
                                          : std::function<void()>()),
                  row.expected)
            << history();
        EXPECT_EQ(sideCueBidMade(), row.cueBid);
    }
}

// A weak hand five-five in the minors, over partner's bid in the suit the opponents bid last.
// Partner's cue bid of their spades after our 1H is forcing: the clubs are bid however weak
// the hand. Partner's 4S after our 1S, the opponents having cue-bid the spades, is partner's
// own suit rebid: the weak hand passes it rather than bid 5C.
TEST_F(TwoSuitedHandRulesTest, WeakAnswerToPartnersBidInTheirSuit) {
    struct CaseRow {
        std::string why;
        std::vector<std::string> auction;
        char ourSuit;
        std::string expected;
    };
    const std::vector<CaseRow> rows = {
        {"partner's 2S cue bid over their 1S: clubs", {"1h", "1s", "P", "P", "2s", "P"}, 'h',
         "3c"},
        {"partner's 4S rebid of our spades, which they cue-bid: pass",
         {"1s", "2h", "P", "3s", "4s", "P"}, 's', "P"},
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northThirdCall("2.32.QJ543.J9876 - - -", kSouth, row.auction, row.ourSuit),
                  row.expected)
            << history();
    }
}

}  // namespace
