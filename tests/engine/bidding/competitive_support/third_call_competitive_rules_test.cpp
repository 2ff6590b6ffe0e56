#include "engine/bidding/competitive_support/third_call_competitive_rules.h"

#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

// North, who opened, makes its side's third call. The auction is laid from North; the marks
// the earlier rounds would leave (the opponents' bid mark, partner's jump, the agreed suit) are
// set by each case.
class ThirdCallCompetitiveRulesTest : public AuctionTest {
protected:
    void lay(const char* north, std::initializer_list<std::string_view> texts) {
        newBoard(kNorth, std::string("N:") + north + " - - -");
        calls(kNorth, texts);
        actAs(kNorth);
    }

    // The same with the auction as a table column.
    void layCalls(const char* north, const std::vector<std::string_view>& texts) {
        newBoard(kNorth, std::string("N:") + north + " - - -");
        callsFromNorth(texts);
    }

    // The auction as a table column from North on the board already dealt.
    void callsFromNorth(const std::vector<std::string_view>& texts) {
        Seat seat = kNorth;
        for (std::string_view text : texts) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
    }

    // The call North makes with the strength given: "no single call" unless exactly one call
    // was recorded.
    std::string northRebids(std::int32_t hcp, std::int32_t points, std::int32_t combined,
                            std::int32_t stopped = 2, std::int32_t kind = 3) {
        actAs(kNorth);
        g.bidderHcp = hcp;
        g.bidderPoints = points;
        g.combinedPoints = combined;
        g.keepContractMark = 0;
        g.newBidLevel = '1';
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        Flag finished = 0;
        char strain = kNoStrain;
        thirdCallCompetitiveRules(kind, stopped, decided, finished, strain);
        if (g.auctionHistory.size() != before + 1) return "no single call: " + history();
        return g.auctionHistory.back();
    }
};

// Rule 2: with 16 or more and no fit for partner's suit, North redoubles West's double of
// partner's bid: three cards of partner's major is a fit, three of partner's minor is not.
TEST_F(ThirdCallCompetitiveRulesTest, RedoubleWithoutAFit) {
    struct Row {
        const char* why;
        const char* north;
        const char* response;
        std::int32_t points;
        bool redouble;
    };
    const std::vector<Row> rows = {
        {"two hearts, 17 points", "AK32.J2.AKJ32.32", "1h", 17, true},
        {"three hearts is a fit", "AK3.J32.AKJ32.32", "1h", 17, false},
        {"three clubs after partner's clubs", "AK3.J2.AKJ32.432", "2c", 17, true},
        {"15 points", "AK32.J2.AKJ32.32", "1h", 15, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        lay(row.north, {"1d", "P", row.response, "X"});
        // West's double stands on partner's bid; the opponents' bid mark is set and the
        // has-doubled marks are clear.
        g.doubleCallMark = 1;
        g.doublerLetter = 'W';
        g.ewBidRuleMark = 1;
        g.seatFlagJ = {};
        const std::string made = northRebids(row.points - 2, row.points, row.points + 6);
        EXPECT_EQ(made == "RD", row.redouble) << made;
    }
}

// Rule 2 when the double marks still name East's double of our opening although partner has
// bid since: a redouble of partner's own bid is no call, and the seat passes rather than
// leaving its turn without a call.
TEST_F(ThirdCallCompetitiveRulesTest, NoRedoubleOfPartnersBid) {
    lay("AK32.J2.AKJ32.32", {"1d", "x", "1h", "P"});
    g.doubleCallMark = 1;
    g.doublerLetter = 'E';
    g.ewBidRuleMark = 1;
    g.seatFlagJ = {};
    EXPECT_EQ(northRebids(15, 17, 23), "P");
}

// Rule 33 step 3.1: over their four-level overcall of partner's two-level response, North with
// 19 points and a card in their suit doubles for penalty.
TEST_F(ThirdCallCompetitiveRulesTest, PenaltyDoubleOfHighOvercall) {
    lay("K2.AQ3.AKJ32.Q32", {"1d", "P", "2c", "4s"});
    EXPECT_EQ(northRebids(17, 19, 21), "Db");
}

// Rule 4: after partner's inverted raise of our diamonds over their overcall, the combined
// points decide: 21 passes, 22 bids five diamonds, 26 cue-bids the ace of hearts.
TEST_F(ThirdCallCompetitiveRulesTest, InvertedMinorContinuation) {
    struct Row {
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {
        {21, "P"}, {22, "5d"}, {26, "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.combined);
        lay("K32.A32.KQJ32.32", {"1d", "1s", "2d", "P"});
        g.nsZelInvMinorR = 1;
        setCall(g.nsLastBid, "2dS");
        raiseOurHighestSuitBid(kDiamondLetter);
        setOurJumpBid();
        g.ewBidRuleMark = 1;
        EXPECT_EQ(northRebids(13, 13, row.combined), row.call);
    }
}

// Rules 5, 7 and 9 after partner's jump raise in an uncontested auction: six of our suit with
// three aces, a void and a good suit; the ask with three aces and no void (4NT with Blackwood,
// else Gerber); the cheapest notrump in our minor with a minimum and every suit stopped.
TEST_F(ThirdCallCompetitiveRulesTest, AfterPartnersJump) {
    struct Row {
        const char* why;
        const char* north;
        const char* opening;
        char agreed;
        std::int32_t points;
        std::int32_t combined;
        std::int32_t stopped;
        bool blackwood;
        std::string call;
    };
    const std::vector<Row> rows = {
        {"three aces, a void, a good six-card suit: six", "AK32.AQ5432.A32.", "1h", 'h', 19, 22,
         3, false, "6h"},
        {"three aces, no void: Blackwood", "AK32.AQ432.A2.32", "1h", 'h', 19, 22, 3, true, "4t"},
        {"three aces, no void, no Blackwood: Gerber", "AK32.AQ432.A2.32", "1h", 'h', 19, 22, 3,
         false, "4c"},
        {"a minimum in our minor, all stopped: 3NT", "K32.Q32.AQJ32.Q2", "1d", 'b', 13, 20, 4,
         false, "3t"},
        {"balanced with a suit open: three notrump all the same", "K32.Q32.AQJ32.Q2", "1d", 'b',
         13, 20, 3, false, "3t"},
        {"a singleton, all stopped: 3NT", "K32.Q.AQJ32.Q432", "1d", 'b', 13, 20, 4, false, "3t"},
        {"a singleton, a suit open: the pass after the jump (rule 16)", "K32.Q.AQJ32.Q432",
         "1d", 'b', 13, 20, 3, false, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        lay(row.north, {row.opening, "P", std::string{'3', row.opening[1]}, "P"});
        raiseOurHighestSuitBid(row.agreed);
        setOurJumpBid();
        g.nsBlackwood = row.blackwood ? 1 : 0;
        EXPECT_EQ(northRebids(row.points, row.points, row.combined, row.stopped), row.call);
    }
}

// Rule 12 step 2: partner raised our diamonds to three over their spades. Playing Acol a
// minimum of 13 passes and 14 shows the stoppers (three notrump with every side suit held);
// without Acol the combined points decide, 14 passing and 15 bidding on.
TEST_F(ThirdCallCompetitiveRulesTest, MinimumAfterRaiseToThree) {
    struct Row {
        bool acol;
        std::int32_t hcp;
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {
        {true, 13, 20, "P"}, {true, 14, 20, "3t"}, {false, 14, 14, "P"}, {false, 14, 15, "3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hcp) + (row.acol ? " acol" : "") + " combined " +
                     std::to_string(row.combined));
        lay("K32.A32.KJ32.Q32", {"1d", "1s", "3d", "P"});
        g.nsAcol = row.acol ? 1 : 0;
        setCall(g.nsLastBid, "3dS");
        raiseOurHighestSuitBid(kDiamondLetter);
        setOurJumpBid();
        EXPECT_EQ(northRebids(row.hcp, 14, row.combined), row.call);
    }
}

// Rules 15 and 22 when the other rules stay silent: a six-card major after partner's limit
// raise over their two-level bid is rebid at the cheapest level with 16 combined, not with
// 15; with no suit agreed and 19 points, four cards in each major jump in spades, four hearts
// alone in hearts.
TEST_F(ThirdCallCompetitiveRulesTest, LongMajorAndJumpShift) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> auction;  // from North
        char agreed;
        bool limitRaises;
        std::int32_t points;
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {
        {"six hearts, 16 combined: four hearts", "K2.AQJ432.K32.32", {"1h", "2c", "3h", "P"},
         'h', true, 16, 16, "4h"},
        {"six hearts, 15 combined", "K2.AQJ432.K32.32", {"1h", "2c", "3h", "P"}, 'h', true, 16,
         15, "P"},
        {"both majors: spades", "AK32.AQ32.KQ32.2", {"1d", "P", "2d", "P"}, 'b', false, 19, 22,
         "3s"},
        {"four hearts: hearts", "A32.AQ32.KQ32.K2", {"1d", "P", "2d", "P"}, 'b', false, 19, 22,
         "3h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        newBoard(kNorth, std::string("N:") + row.north + " - - -");
        Seat seat = kNorth;
        for (std::string_view text : row.auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        g.nsLmtR = row.limitRaises ? 1 : 0;
        raiseOurHighestSuitBid(row.agreed);
        if (row.agreed != kNoStrain) setOurJumpBid();
        EXPECT_EQ(northRebids(row.points, row.points, row.combined), row.call);
    }
}

// Rule 26 after partner's one notrump with a seven-card spade suit: 13 to 16 points and ten
// tricks rebid the suit at once; 17 points jump to three (rule 26 step 7) when partner's side
// has not bid.
TEST_F(ThirdCallCompetitiveRulesTest, SevenCardSuitWithMinimum) {
    struct Row {
        std::int32_t points;
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {{15, 18, "2s"}, {17, 18, "3s"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.points);
        lay("AKQJ432.A2.32.32", {"1s", "P", "1t", "P"});
        setCall(g.nsLastBid, "1sN");
        EXPECT_EQ(northRebids(row.points, row.points, row.combined), row.call);
    }
}

// Rule 26 step 9 after 1D - P - 1H - (2C): a seven-card diamond suit headed by the ace with four
// of partner's hearts jumps to game in hearts unless our side holds the ace, king and queen of
// diamonds between the two hands as dealt; with them the diamonds are rebid at the two level
// (step 10). With three hearts there is no game in partner's suit: 18 combined jump in the
// diamonds (step 7). Over a pass the raise
// of partner stays at the cheapest level.
TEST_F(ThirdCallCompetitiveRulesTest, GameInPartnersMajorWithoutTopHonoursOfTheLongSuit) {
    struct Row {
        const char* why;
        const char* north;
        const char* south;
        const char* west;  // West's call after South's 1H
        std::string call;
        bool jump;  // the jump is marked for our side
    };
    const std::vector<Row> rows = {
        {"no diamond honour with South", "2.KJ32.AJT9432.2", "K43.AQ654.85.J43", "2c", "4h",
         true},
        {"South's king makes only two of the top three", "2.KJ32.AJT9432.2",
         "K43.AQ654.K8.J43", "2c", "4h", true},
        {"South's king and queen complete A-K-Q", "2.KJ32.AJT9432.2", "K43.AQ654.KQ.J43", "2c",
         "2d", false},
        {"three hearts only", "2.KJ3.AJT9432.32", "K43.AQ654.85.J54", "2c", "3d", true},
        {"over West's pass: the cheapest raise", "2.KJ32.AJT9432.2", "K43.AQ654.85.J43", "P",
         "2h", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        newBoard(kNorth, std::string("N:") + row.north + " - " + row.south + " -");
        callsFromNorth({"1d", "P", "1h", row.west});
        EXPECT_EQ(northRebids(9, 12, 18), row.call);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jump);
        if (row.call.back() == 'h') {
            EXPECT_EQ(ourHighestSuitBid(), 'h');
        }
    }
}

// Rule 27: with their bid over partner's pass and both shown suits stopped, a balanced hand in
// the range of the strong notrump (18-19 with 15-17) jumps to two notrump; 17 does not.
TEST_F(ThirdCallCompetitiveRulesTest, TwoNotrumpJumpByTheRange) {
    struct Row {
        std::int32_t hcp;
        std::string call;
    };
    const std::vector<Row> rows = {{18, "2t"}, {19, "2t"}, {17, "P"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hcp);
        lay("AQ32.KQ3.KJ2.A32", {"1c", "P", "P", "1s"});
        g.nsT12To14 = 0;
        g.nsT15To17 = 1;
        g.nsT16To18 = 0;
        EXPECT_EQ(northRebids(row.hcp, row.hcp, row.hcp + 4, 2, 2), row.call);
    }
}

// Rule 13 with a weak notrump range, after 1D - 1S: a 5-4-2-2 hand of 17 high-card points and
// 19 points whose four-card side suit has no honour has no suit to jump shift into; it falls to
// two notrump by the range (step 7) rather than to a jump shift that names no suit.
TEST_F(ThirdCallCompetitiveRulesTest, NoJumpShiftWithoutASideSuit) {
    lay("A2.5432.AKQ32.K2", {"1d", "P", "1s", "P"});
    g.nsT12To14 = 1;
    g.nsT15To17 = 0;
    g.nsT16To18 = 0;
    g.nsAcol = 0;
    EXPECT_EQ(northRebids(17, 19, 25, 1, 2), "2t");
}

// Rule 35 step 3 after 1D - 1S, our diamonds still our side's last bid: a solid seven-card
// diamond suit with 19 points and 21 combined jumps to three diamonds.
TEST_F(ThirdCallCompetitiveRulesTest, StrongLongMinorJumps) {
    lay("A2.K2.AKQJ432.32", {"1d", "P", "1s", "P"});
    EXPECT_EQ(northRebids(17, 19, 21), "3d");
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// Rule 35 step 2 with a solid nine-card diamond suit and 22 combined: the jump shift goes to the
// fallback suit, and with none (our diamonds bid, partner's spades saved, a singleton in each
// other suit) the hand jumps in its own diamonds rather than making no call.
TEST_F(ThirdCallCompetitiveRulesTest, StrongLongMinorWithNoSideSuitToShow) {
    lay("32.2.AKQJ65432.2", {"1d", "P", "1s", "P"});
    setCall(g.nsSavedCallA, "1sS");
    EXPECT_EQ(northRebids(17, 19, 22), "3d");
}

// The long-suit branch with a six-card suit over their bid. After 1D - (2C) - P - (P) a suit
// headed by the four top honours with 19 points jumps in diamonds (step 9): to three with 16
// high-card points, to four with fewer; with 16 combined the branch is not taken and rule 39b
// jumps two levels in the long suit instead. Spades over their two clubs jump to game (step 9),
// and after partner's raise and their three clubs four spades is bid at once (step 5.2).
TEST_F(ThirdCallCompetitiveRulesTest, LongSuitBranch) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> auction;  // from North
        char agreed;
        std::int32_t hcp;
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {
        {"diamonds, 16 hcp: three", "32.A2.AKQJ32.K32", {"1d", "2c", "P", "P"}, 'd', 16, 19,
         "3d"},
        {"diamonds, 15 hcp: four", "32.A2.AKQJ32.K32", {"1d", "2c", "P", "P"}, 'd', 15, 19, "4d"},
        {"16 combined: rule 39b", "32.A2.AKQJ32.K32", {"1d", "2c", "P", "P"}, 'd', 16, 16, "4d"},
        {"spades over two clubs: game", "AKQJ32.A2.K32.32", {"1s", "2c", "P", "P"}, 's', 17, 19,
         "4s"},
        {"spades after the raise over three clubs", "AKJ432.A2.K32.32", {"1s", "2c", "2s", "3c"},
         's', 15, 22, "4s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        layCalls(row.north, row.auction);
        raiseOurHighestSuitBid(row.agreed);
        EXPECT_EQ(northRebids(row.hcp, 19, row.combined), row.call);
    }
}

// Rules 37 and 38 in uncontested auctions, each where the earlier rules leave the call open.
TEST_F(ThirdCallCompetitiveRulesTest, StrongHandAndHelpSuitRules) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> auction;  // from North
        char agreed;
        std::int32_t hcp;
        std::int32_t points;
        std::int32_t combined;
        std::string call;
        std::int32_t stopped = 2;  // stoppers held in the suits that notrump needs
        std::int32_t kind = 3;     // 2: the two unbid suits need stopping; 3: all four
    };
    const std::vector<Row> rows = {
        // Rule 37: no suit of ours agreed, 19 high-card points: the longest unnamed suit
        // (hearts) is chosen and jump-shifted, game-forcing (steps 3 and 16).
        {"rule 37: the jump shift", "A2.KQ2.AKQJ32.32", {"1d", "P", "1s", "P"}, 'b', 19, 20, 24,
         "3h"},
        // Rule 38.2: partner's five-card major with 17 points: a jump raise with 18 combined,
        // game with 23.
        {"rule 38.2: the jump raise", "K2.AQJ32.K32.Q32", {"1c", "P", "1h", "P"}, 'b', 15, 17, 18,
         "3h"},
        {"rule 38.2: game", "K2.AQJ32.K32.Q32", {"1c", "P", "1h", "P"}, 'b', 15, 17, 23, "4h"},
        // Rule 37 starts at 19 points. Four spades for partner's 1S with the hearts open (the
        // support rules leave the fit to the later rules): 19 points jump to 3S (step 3); with
        // 18, rule 43 raises to game at 19 together (without Acol), and so it does with both
        // unbid suits stopped.
        {"rule 37 at 19: the jump raise", "AQ76.543.K3.AKQJ", {"1c", "P", "1s", "P"}, 'b', 19, 19,
         20, "3s", 1, 2},
        {"18 points, hearts open: no rule 37, game", "AJ76.543.K3.AKQJ", {"1c", "P", "1s", "P"},
         'b', 18, 18, 19, "4s", 1, 2},
        {"18 points, both stopped: no rule 37, game", "K765.K43.A3.AKJ8", {"1c", "P", "1s", "P"},
         'b', 18, 18, 19, "4s", 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        layCalls(row.north, row.auction);
        raiseOurHighestSuitBid(row.agreed);
        EXPECT_EQ(northRebids(row.hcp, row.points, row.combined, row.stopped, row.kind), row.call);
    }
}

// Rule 37 step 2 cue-bids a control only with a fit: partner's last call in the suit our side
// has agreed. West opened 1c, North overcalled 1h, East and South passed and West rebid 2c.
// North, with 19 high-card points, two aces and a singleton club, has no agreed suit and
// partner's call was a pass, not a raise: he shows his diamonds with a jump rather than
// cue-bid the spade ace as if hearts were agreed.
TEST_F(ThirdCallCompetitiveRulesTest, NoCueBidAfterPartnersPass) {
    newBoard(kWest, "N:A2.AKQJ32.KQ32.2 - - -");
    call(kWest, "1c");
    call(kNorth, "1h");
    actAs(kNorth);
    recordOurSeatMark();
    calls(kEast, {"P", "P", "2c"});
    EXPECT_EQ(northRebids(19, 22, 23), "3d");
}

// Rule 41: after our diamonds, their two spades and partner's three hearts, with their saved
// call above the three level, North with 17 points, four hearts and 22 combined bids six
// hearts; one combined point less, their saved call at three, or three hearts leaves it to the
// later rules. South holds the values for three hearts: the call step refuses a weak hand's
// lower strain at the two level or higher in competition, and a South with nine points or
// fewer would pass instead.
TEST_F(ThirdCallCompetitiveRulesTest, SixOfPartnersMajorOverTheirPreempt) {
    struct Row {
        const char* why;
        const char* north;
        std::int32_t combined;
        char savedLevel;
        bool six;
    };
    const std::vector<Row> rows = {
        {"four hearts, 22 combined", "A2.KQ32.AKJ32.32", 22, '4', true},
        {"21 combined", "A2.KQ32.AKJ32.32", 21, '4', false},
        {"their saved call at three", "A2.KQ32.AKJ32.32", 22, '3', false},
        {"three hearts", "A2.KQ3.AKJ32.432", 22, '4', false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        newBoard(kNorth, std::string("N:") + row.north + " - Q3.AJ654.Q4.KJ65 -");
        Seat seat = kNorth;
        for (std::string_view text : {"1d", "2s", "3h", "P"}) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        ASSERT_EQ(history(), "1d 2s 3h P");
        g.ewBidRuleMark = 1;
        setCall(g.ewSavedCallA, std::string(1, row.savedLevel) + "sE");
        const std::string made = northRebids(15, 17, row.combined);
        EXPECT_EQ(made == "6h", row.six) << made;
    }
}

// Rule 42: after our game force their three-level bid interrupts; with no suit of the side
// agreed North bids partner's suit with four cards, else a five-card unbid suit above their
// bid, else its own suit, at the cheapest level.
TEST_F(ThirdCallCompetitiveRulesTest, RebidAfterOurGameForce) {
    struct Row {
        const char* why;
        const char* north;
        const char* theirs;
        std::string call;
    };
    const std::vector<Row> rows = {
        {"four hearts: partner's suit", "A2.KQ32.AKJ32.32", "3s", "4h"},
        {"two hearts: our diamonds again", "A2.K2.AKJ432.432", "3s", "4d"},
        {"five spades above their clubs", "AQJ32.2.AKJ432.2", "3c", "3s"},
        {"good four clubs below their spades: our diamonds", "2.K2.AKJ432.AQJ3", "3s", "4d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        layCalls(row.north, {"1d", "P", "2h", row.theirs});
        g.ewBidRuleMark = 1;
        g.sideSeatLetterMark[2] = 'E';
        setOurSideGameForcing(1);
        EXPECT_EQ(northRebids(13, 15, 27), row.call);
    }
}

// Rule 40 and the closing rule in uncontested auctions (and one with their overcall), each
// where the earlier rules leave the call open.
TEST_F(ThirdCallCompetitiveRulesTest, FitAndClosingRules) {
    struct Row {
        const char* why;
        const char* north;
        std::vector<std::string_view> auction;  // from North
        char agreed;
        std::int32_t hcp;
        std::int32_t points;
        std::int32_t combined;
        std::string call;
    };
    const std::vector<Row> rows = {
        // Rule 40 with four spades opposite partner's one spade: the take-out answer names
        // spades and step A jumps (partner's suit is not our last bid's, nobody has bid).
        {"rule 40: the jump raise", "AQ32.K2.AKJ32.32", {"1d", "P", "1s", "P"}, 'd', 16, 17, 23,
         "3s"},
        // Rule 40 step 6.4.3 over their one heart: the jump raise of partner's spades.
        {"rule 40: the jump raise over their overcall", "AQ32.K2.AKJ32.32",
         {"1d", "1h", "1s", "P"}, 'd', 16, 17, 23, "3s"},
        // Rule 40 after partner's two hearts: step A jumps to four.
        {"rule 40: four hearts", "2.AQ32.AKJ32.Q32", {"1d", "P", "2h", "P"}, 'd', 16, 17, 23,
         "4h"},
        // The closing rule: six spades after partner's limit raise with 22 combined: partner's
        // suit at the cheapest level, game.
        {"closing rule: game", "AKJ432.A2.K32.32", {"1s", "P", "3s", "P"}, 's', 15, 15, 22,
         "4s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        layCalls(row.north, row.auction);
        raiseOurHighestSuitBid(row.agreed);
        EXPECT_EQ(northRebids(row.hcp, row.points, row.combined), row.call);
    }
}

// The marks a row of the later rules sets beside its auction.
struct LaterMarks {
    bool theyBid = false;          // the opponents' bid-rule mark
    bool blackwood = true;         // our side plays Blackwood
    bool ourSeatMarked = false;    // North's opening noted as our side's seat mark
    char doubler = ' ';            // the opponent who made a negative double ('E'), else ' '
    const char* theirSaved = "";   // their saved call A, e.g. "3cW"; empty for none
};

// A row of the later rules: North's hand, the auction from North, our agreed suit, the
// strength and the marks, and the call expected.
struct LaterRow {
    const char* why;
    const char* north;
    std::vector<std::string_view> auction;
    char agreed;
    std::int32_t hcp;
    std::int32_t points;
    std::int32_t combined;
    LaterMarks marks;
    std::string call;
};

// The later rules, rules 43 to 58: each row lays its auction and marks and asks the whole
// cascade for North's call.
class ThirdCallLaterRulesTest : public ThirdCallCompetitiveRulesTest {
protected:
    void check(const std::vector<LaterRow>& rows) {
        for (const LaterRow& row : rows) {
            SCOPED_TRACE(row.why);
            layCalls(row.north, row.auction);
            raiseOurHighestSuitBid(row.agreed);
            g.ewBidRuleMark = row.marks.theyBid ? 1 : 0;
            g.nsBlackwood = row.marks.blackwood ? 1 : 0;
            if (row.marks.ourSeatMarked) g.sideSeatLetterMark[1] = 'N';
            if (row.marks.doubler != ' ') g.auctionCharB = row.marks.doubler;
            if (*row.marks.theirSaved != '\0') setCall(g.ewSavedCallA, row.marks.theirSaved);
            // The strong notrump: 15 to 17.
            g.nsT12To14 = 0;
            g.nsT15To17 = 1;
            g.nsT16To18 = 0;
            EXPECT_EQ(northRebids(row.hcp, row.points, row.combined), row.call);
        }
    }
};

// Rule 43, a hand of 16 to 18 points. After 1D - 1H - (2C) with no four-card suit to show,
// a 4-4-3-2 hand doubles their clubs for penalty when it stops them (step 10.4(b)) and passes
// when it does not; a balanced 18 over 1D - 1S - (2C) bids two notrump by the strong range
// (10.4(a)). Six diamonds headed by A-K-Q-J over 1D - (1H) - 1S jump to three with 17
// combined and rebid two with 16 (10.4(c)). With partner's raise of our spades and their
// negative double a minimum passes (10.2).
TEST_F(ThirdCallLaterRulesTest, SixteenToEighteenContinuations) {
    const LaterMarks theyBid{.theyBid = true};
    const std::vector<LaterRow> rows = {
        {"their clubs stopped: the penalty double", "K32.A2.AQ32.KJ32", {"1d", "P", "1h", "2c"},
         'b', 17, 17, 23, theyBid, "Db"},
        {"their clubs open: pass", "K32.A2.AQ32.5432", {"1d", "P", "1h", "2c"}, 'b', 16, 16, 22,
         theyBid, "P"},
        {"balanced 18: two notrump", "AQ3.KQ3.KJ32.A32", {"1d", "P", "1s", "2c"}, 'b', 18, 18, 24,
         theyBid, "2t"},
        {"six solid diamonds, 17 combined: the jump", "2.A32.AKQJ32.432", {"1d", "1h", "1s", "P"},
         'b', 15, 17, 17, theyBid, "3d"},
        {"six solid diamonds, 16 combined: two", "2.A32.AKQJ32.432", {"1d", "1h", "1s", "P"}, 'b',
         15, 17, 16, theyBid, "2d"},
        {"their negative double: a minimum passes", "AKJ32.A2.K32.432", {"1s", "2c", "2s", "P"},
         's', 15, 16, 18, {.theyBid = true, .ourSeatMarked = true, .doubler = 'E'}, "P"},
    };
    check(rows);
}

// Rules 44 to 52. After 1S - 2H - (3H) with six spades, two aces and a low singleton heart,
// Blackwood (rule 44), or without it the last rule's game in spades. After partner's one
// notrump: a balanced 16 bids the cheapest notrump (rule 45); a six-card major goes to game
// with 20 combined (rule 52; 19 jumps to three instead), a six-card minor to five with 23
// combined (22 jumps to three).
TEST_F(ThirdCallLaterRulesTest, LateRules) {
    const LaterMarks theyBid{.theyBid = true};
    const LaterMarks quiet{};
    const std::vector<LaterRow> rows = {
        {"their three hearts, two aces, a singleton: Blackwood", "AKJ432.2.AK32.32",
         {"1s", "P", "2h", "3h"}, 's', 15, 17, 20, theyBid, "4t"},
        {"the same without Blackwood: four spades", "AKJ432.2.AK32.32", {"1s", "P", "2h", "3h"},
         's', 15, 17, 20, {.theyBid = true, .blackwood = false}, "4s"},
        {"balanced 16 after one notrump", "AQ32.KQ3.KJ2.J32", {"1c", "P", "1t", "P"}, 'b', 16, 16,
         22, quiet, "2t"},
        {"six spades, 20 combined: game", "AKJ432.K2.A32.32", {"1s", "P", "1t", "P"}, 'b', 15, 17,
         20, quiet, "4s"},
        {"six spades, 19 combined: three", "AKJ432.K2.A32.32", {"1s", "P", "1t", "P"}, 'b', 15,
         17, 19, quiet, "3s"},
        {"six diamonds, 23 combined: five", "32.K2.AKJ432.A32", {"1d", "P", "1t", "P"}, 'b', 15,
         17, 23, quiet, "5d"},
        {"six diamonds, 22 combined: three", "32.K2.AKJ432.A32", {"1d", "P", "1t", "P"}, 'b', 15,
         17, 22, quiet, "3d"},
    };
    check(rows);
}

// Rules 53 to 58. Over 1D - 1H - (3C) four hearts and 22 combined raise to game (rule 53.2);
// with 15 the hand-over competes at three. After 1S - 1NT a 5-1-3-4 fourteen shows its clubs
// (rule 53.5), and passes over their three clubs when they have bid twice (rule 55.1). After
// 1S - (2C) - 2S - (3C), from the opening seat, 19 combined bid game in spades and 18 compete
// at three (rule 58).
TEST_F(ThirdCallLaterRulesTest, SupportContinuationsAndLastRules) {
    const LaterMarks theyBid{.theyBid = true};
    const LaterMarks opener{.theyBid = true, .ourSeatMarked = true};
    const std::vector<LaterRow> rows = {
        {"four hearts over their jump, 22 combined: game", "K32.AJ32.AQ32.32",
         {"1d", "P", "1h", "3c"}, 'b', 14, 15, 22, theyBid, "4h"},
        {"four hearts over their jump, 15 combined: three", "K32.AJ32.AQ32.32",
         {"1d", "P", "1h", "3c"}, 'b', 14, 15, 15, theyBid, "3h"},
        {"5-1-3-4 after one notrump: two clubs", "AKJ32.2.K32.Q432", {"1s", "P", "1t", "P"}, 'b',
         14, 14, 20, LaterMarks{}, "2c"},
        {"their second bid at three: pass", "AKJ32.2.K32.Q432", {"1s", "P", "1t", "3c"}, 'b', 14,
         14, 20, {.theyBid = true, .theirSaved = "3cW"}, "P"},
        {"19 combined: four spades", "AKJ32.A2.K32.432", {"1s", "2c", "2s", "3c"}, 's', 15, 16, 19,
         opener, "4s"},
        {"18 combined: three spades", "AKJ32.A2.K32.432", {"1s", "2c", "2s", "3c"}, 's', 15, 16,
         18, opener, "3s"},
    };
    check(rows);
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them.
using ThirdCallWholeDealTest = RecordTest;

// The opener's rebid weighs his holding in partner's suit by partner's suit itself, whatever
// suit the take-out answer or a stopper search looked at last.
TEST_F(ThirdCallWholeDealTest, PartnersSuitIsJudgedByItsOwnCards) {
    struct Row {
        const char* name;
        std::vector<std::string> deal;  // the driver's arguments
        std::string auctionStart;
    };
    const std::vector<Row> rows = {
        {"West, K-8-4 of partner's spades and the diamond jack, bids his clubs, not 2s",
         {"--deal", "N:T9.8765.A842.KJ7 AJ753.QT.QT9.T92 Q62.KJ9432.63.Q6 K84.A.KJ75.A8543",
          "--dealer", "W", "--vul", "NS", "--below-the-line", "100,40,0:0,60,0", "--conventions",
          "acol,12-14,landy,weak-twos,gerber,benjamin:american,12-14,landy,strong-twos"},
         "1d P 1s P 2c"},
        {"West, K-7-6 of partner's hearts and the diamond queen, bids his clubs, not 2h",
         {"--deal", "N:AJ987.Q843.53.73 KQ6.JT95.T82.K52 T542.A2.A64.J864 3.K76.KQJ97.AQT9",
          "--dealer", "W", "--vul", "EW", "--below-the-line", "0,0,0:130,0,0", "--conventions",
          "acol,15-17,dont,weak-twos:american,12-14,becker,strong-twos,lebensohl,herbert"},
         "1d P 1h P 2c"},
        {"South, A-K-8-6-3 of the hearts partner raised over the double, bids game over 3d",
         {"--deal", "N:7653.JT95.T6.Q62 T.Q74.QJ984.A543 AKQ9.AK863.752.8 J842.2.AK3.KJT97",
          "--dealer", "N", "--vul", "none", "--conventions",
          "american,15-17,astro,weak-twos,lebensohl,herbert:acol,15-17,ripstra,weak-twos,gerber,"
          "herbert"},
         "P P 1h Db 2h 3d 4h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string auction = replayedAuction(row.deal);
        EXPECT_EQ(auction.substr(0, row.auctionStart.size()), row.auctionStart) << auction;
    }
}

// Rule 37, step 23.2: game in the long suit over their two-level bid. West, 1-4-4-4 with 21 HCP,
// has no strictly longest suit: the step has nothing to bid. Over East's cue-bid raise of his
// diamonds it once bid its notrump "long suit" at the four level, a 4NT past game that asked
// nothing and that East passed; the later steps now bid the agreed diamonds.
TEST_F(ThirdCallWholeDealTest, GameInTheLongSuitNeedsALongSuit) {
    EXPECT_EQ(replayedAuction({"--deal",
                               "N:AK643.5.85.J8643 J87.KQJ.T642.K92 T952.T8432.973.T "
                               "Q.A976.AKQJ.AQ75",
                               "--dealer", "E", "--vul", "none", "--below-the-line",
                               "0,0,0:70,0,0", "--engine-south", "--plain"}),
              "P P 1d 1s 2s P 4d P P P");
}

// The opener's third call over their overcall of his strong 2C and partner's positive bid below
// game: whichever pass the competitive rules choose (the support rules' pass, or no rule
// deciding), the auction the strong opening forces to game is not left there; the game the
// force names is bid instead.
TEST_F(ThirdCallWholeDealTest, PartnersBidBelowGameInTheStrongTwoClubsForceIsNotPassed) {
    expectReplayedAuctions({
        {"West's 2C, North's 2H, East's 3D: West, hearts held, bids 3NT, not a pass",
         {"--deal", "N:T43.KT8754.KJ97. 965.6.AQT43.Q863 J872.3.852.T9742 AKQ.AQJ92.6.AKJ5",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,0,60:0,0,0", "--chicago-deal",
          "3", "--engine-south", "--plain"},
         "P P 2c 2h 3d P 3t P P P"},
        {"West's 2C with strong twos, North's 3H, East's 4C: West's six clubs, 5C, not a pass",
         {"--deal", "N:QJ.QJT8542.A6.Q7 AK43.976.J2.T643 T987652.A.T875.9 .K3.KQ943.AKJ852",
          "--dealer", "E", "--vul", "EW", "--chicago-deal", "3", "--conventions",
          "american,16-18,natural,strong-twos,gerber:american,16-18,dont,strong-twos,gerber",
          "--engine-south", "--plain"},
         "P P 2c 3h 4c P 5c P P P"},
    });
}

}  // namespace
