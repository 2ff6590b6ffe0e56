// The response to partner's suit opening, made by South through the stage dispatch: North
// deals and opens (or South's side opens later), the calls go round, and South's response is
// the last call of the auction. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/suit_opening_response_rules.h"
#include "engine/bidding/responses/second_call_after_suit_bid.h"
#include "engine/core/stoppers.h"

#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

TEST_F(ResponseTest, RaisesOfPartnersMajorBySupportAndStrength) {
    struct Case {
        const char* name;
        const char* hand;
        Switches on;
        const char* auction;
    };
    Switches limit;
    limit.limitRaises = true;
    const std::vector<Case> cases = {
        // Ten points and four trumps: the limit raise jumps to three; without limit raises the
        // hand shows its support by the single raise.
        {"limit raise with four trumps", "K432.KQ32.Q32.32", limit, "1h P 3h"},
        {"no limit raises: the single raise", "K432.KQ32.Q32.32", {}, "1h P 2h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {"1h", "P"}, c.on), c.auction);
    }
    EXPECT_EQ(g.callAlertFlags[kAlertLimitRaise], 0);
    respond("K432.KQ32.Q32.32", kNorth, {"1h", "P"}, limit);
    EXPECT_EQ(g.callAlertFlags[kAlertLimitRaise], 1);
}

TEST_F(ResponseTest, NotrumpResponsesByRangeAndSwitches) {
    struct Case {
        const char* name;
        const char* hand;
        Switches on;
        const char* auction;
    };
    Switches forcing;
    forcing.forcingNotrump = true;
    Switches jacoby;
    jacoby.jacoby = true;
    const std::vector<Case> cases = {
        // Seven points, two hearts, no four-card major: 1NT, forcing when the switch is on.
        {"weak 1NT", "K32.32.Q843.Q543", {}, "1h P 1t"},
        {"forcing 1NT", "K32.32.Q843.Q543", forcing, "1h P 1t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {"1h", "P"}, c.on), c.auction);
        EXPECT_EQ(g.callAlertFlags[kAlertForcing1NT], c.on.forcingNotrump ? 1 : 0);
    }
    // A balanced 13 without support or a four-card major: the natural 2NT jump; with Jacoby
    // 2NT on, 2NT is conventional and the hand bids 3NT instead.
    EXPECT_EQ(respond("AQ3.32.KJ32.K432", kNorth, {"1h", "P"}, {}), "1h P 2t");
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(respond("AQ3.32.KJ32.K432", kNorth, {"1h", "P"}, jacoby), "1h P 3t");
}

TEST_F(ResponseTest, PassedHandDruryOverPartnersThirdSeatMajor) {
    // South passed as dealer, North opened 1S in third seat: ten points and three spades
    // answer two clubs with Drury on, and never two clubs with it off.
    Switches drury;
    drury.drury = true;
    const char* hand = "K32.KJ32.Q432.J2";
    EXPECT_EQ(respond(hand, kSouth, {"P", "P", "1s", "P"}, drury), "P P 1s P 2c");
    EXPECT_NE(respond(hand, kSouth, {"P", "P", "1s", "P"}, {}), "P P 1s P 2c");
}

// Both majors of five or more opposite partner's minor with 11 or 12 points, over their
// overcall: spades only when the hearts are shorter; five-five and longer hearts bid hearts.
TEST_F(ResponseTest, FiveCardMajorsOverPartnersMinorSpadesOnlyWhenHeartsAreShorter) {
    struct Case {
        const char* name;
        const char* hand;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"five-five in the majors: 2H", "AQ432.KJ432.32.2", "1d 2c 2h"},
        {"six hearts beside five spades: 2H", "AJ432.KJ5432.2.2", "1d 2c 2h"},
        {"six spades beside five hearts: 2S", "KJ5432.AJ432.2.2", "1d 2c 2s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {"1d", "2c"}, {}), c.auction);
        EXPECT_TRUE(g.bidderPoints == 11 || g.bidderPoints == 12) << g.bidderPoints;
    }
}

TEST_F(ResponseTest, MinorRaisesWithAndWithoutInvertedMinors) {
    // A balanced eleven with five clubs and no major opposite 1C: the inverted raise to 2C
    // with its alert; without inverted minors, the 2NT jump.
    Switches inverted;
    inverted.inverted = true;
    const char* hand = "32.K32.Q32.AQ432";
    EXPECT_EQ(respond(hand, kNorth, {"1c", "P"}, inverted), "1c P 2c");
    EXPECT_EQ(g.callAlertFlags[kAlertInvertedMinorRaise], 1);
    EXPECT_EQ(respond(hand, kNorth, {"1c", "P"}, {}), "1c P 2t");
}

TEST_F(ResponseTest, OpeningValuesWithFourTrumpsAndShortnessSplinter) {
    // Four trumps for partner's major, a good five-card minor and opening values, with limit
    // raises, Jacoby 2NT and splinters on: the splinter, with a low singleton or a bare king
    // alike, and never the single raise that shows six to nine.
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* auction;
    };
    Switches on;
    on.limitRaises = true;
    on.jacoby = true;
    on.splinters = true;
    const std::vector<Case> cases = {
        {"low singleton diamond: the splinter", "A86.9643.9.AKQJ5", "1h", "1h P 4d"},
        {"singleton king of spades: the splinter", "K.KQT9.J72.KQJT6", "1h", "1h P 3s"},
        {"singleton king of diamonds: the splinter", "QJT9.874.K.AKQT2", "1s", "1s P 4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {c.opening, "P"}, on), c.auction);
    }
}

TEST_F(ResponseTest, TheForcingNotrumpProbeMarksTwoOverOneOnlyAtTheTwoLevel) {
    // Opposite partner's 1D with forcing 1NT on, eleven points, a five-card suit and four good
    // spades: the long suit is bid. Hearts go in at the one level, which is no two-over-one:
    // no game force, no mark and no alert; clubs go in at the two level, a two-over-one with
    // its alert.
    struct Case {
        const char* name;
        const char* hand;
        const char* auction;
        Flag twoOverOne;
    };
    Switches forcing;
    forcing.forcingNotrump = true;
    const std::vector<Case> cases = {
        {"five hearts: one over one", "AKJ2.T9876.32.K2", "1d P 1h", 0},
        {"five clubs: two over one", "AKJ2.32.32.KT987", "1d P 2c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareTurn(c.hand, kNorth, {"1d", "P"}, forcing);
        g.alertTwoOver1 = 1;
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.auction);
        EXPECT_EQ(ourSideMadeTwoOverOne(), c.twoOverOne);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], c.twoOverOne);
        char forcingGame = 0;
        EXPECT_EQ(ourSideGameForcing(forcingGame), c.twoOverOne);
    }
}

TEST_F(ResponseTest, FiveHeartsBesideALimitRaiseOfSpadesMarkTwoOverOneOnlyAtTheTwoLevel) {
    // Opposite partner's 1S with limit raises on, eleven points, four spades and five hearts
    // to the ace-queen-jack: the hearts are bid first. Unopposed they go in at the two level,
    // a two-over-one with its alert; over East's 2s or 2NT they go in at the three level,
    // which is no two-over-one: no mark.
    struct Case {
        const char* name;
        const char* theirs;
        const char* auction;
        Flag twoOverOne;
    };
    Switches limit;
    limit.limitRaises = true;
    const std::vector<Case> cases = {
        {"unopposed: two over one", "P", "1s P 2h", 1},
        {"over their cue bid: three hearts", "2s", "1s 2s 3h", 0},
        {"over their 2NT: three hearts", "2t", "1s 2t 3h", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareTurn("Q984.AQJ65.T7.Q9", kNorth, {"1s", c.theirs}, limit);
        g.alertTwoOver1 = 1;
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.auction);
        EXPECT_EQ(ourSideMadeTwoOverOne(), c.twoOverOne);
    }
}

TEST_F(ResponseTest, EveryResponseIsOneLegalCall) {
    // Whatever the hand, South's turn ends with one call recorded and no logic error.
    const std::vector<const char*> hands = {
        "AKQJ.AKQ.AK2.A32", "5432.5432.432.32", "AKQJT98.2.32.432", ".AKJ32.KQJ32.432",
        "K2.Q2.J5432.Q432", "AQ32.KJ32.2.KQ32"};
    for (const char* hand : hands) {
        for (const char* opening : {"1c", "1d", "1h", "1s", "2h", "3s"}) {
            SCOPED_TRACE(std::string(hand) + " over " + opening);
            const std::string auction = respond(hand, kNorth, {opening, "P"}, {});
            EXPECT_EQ(g.auctionHistory.size(), 3U) << auction;
            EXPECT_EQ(g.logicErrorFlag, 0);
            EXPECT_TRUE(callIsLegal({g.auctionHistory.begin(), g.auctionHistory.end() - 1},
                                    g.auctionHistory.back()));
        }
    }
}

// Over their two-level bid that holds the current call, a hand of 16 or more with a major of
// its own, or no longest suit, bids that major or notrump opposite "partner's minor", and a
// minor of the response rules is any strain up to diamonds: partner's pass since our own
// opening counts. Asked of the response rules alone (in the whole second call the situation
// groups answer first), the opener of 1C with four spades and four clubs, after 1C P P 2H,
// chooses notrump, as the responder does over North's 1C and East's 2H.
TEST_F(ResponseTest, NoLongestSuitOverTheirTwoLevelBidOppositeAMinorOrPartnersPass) {
    struct Case {
        const char* name;
        Seat dealer;
        std::vector<std::string_view> before;
    };
    const std::vector<Case> cases = {
        {"opener after partner's pass", kSouth, {"1c", "P", "P", "2h"}},
        {"responder to partner's 1C", kNorth, {"1c", "2h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareTurn("AKJ9.32.AQ2.KQ32", c.dealer, c.before, {}, true);
        SecondCallContext ctx;
        ASSERT_TRUE(setUpSecondCall(ctx));
        suitOpeningResponseRules(stoppedSuitCount(false), ctx.decided, ctx.forcingMark,
                                 ctx.constructiveMark, ctx.raiseMark, ctx.passWanted, ctx.callMade,
                                 ctx.protectedCallMark, ctx.strain);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(ctx.strain, kNotrumpLetter);
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(ourSideFlagB(), 1);
    }
}

}  // namespace

namespace {

// A passed hand's long suit over their three-level or higher bid: at the four level only
// opposite "partner's minor", and a minor of the response rules is any strain up to diamonds,
// so partner's last call a pass counts. South, a passed hand, passed over East's 3D after
// North's 1H; West raised to 4D and North passed: South's five good hearts are bid at the
// cheapest level (they passed before).
TEST_F(ResponseTest, PassedHandLongSuitAtFourOppositeAMinorOrPartnersPass) {
    prepareTurn("K32.KQJ54.2.Q432", kSouth, {"P", "P", "1h", "3d", "P", "4d", "P", "P"}, {}, true);
    SecondCallContext ctx;
    ASSERT_TRUE(setUpSecondCall(ctx));
    suitOpeningResponseRules(stoppedSuitCount(false), ctx.decided, ctx.forcingMark, ctx.constructiveMark,
                             ctx.raiseMark, ctx.passWanted, ctx.callMade, ctx.protectedCallMark, ctx.strain);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(ctx.strain, kHeartLetter);
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(ctx.passWanted, 0);
}

}  // namespace
