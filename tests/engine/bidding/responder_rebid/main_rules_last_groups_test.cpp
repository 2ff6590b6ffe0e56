#include "engine/bidding/responder_rebid/main_rules_last_groups.h"

#include <string>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/responder_rebid/main_rules_last_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_game_forcing_fixture.h"

namespace {

using LastGroupsTest = GameForcingTest;

// After 1H 2D 2S (partner's spades the current call): four spades to the ten and a club void,
// game forcing, splinters played, our hearts weak: 4C, two levels up because spades outrank
// clubs, recorded as our splinter, spades our highest suit. Splinters off, the
// rule does not apply.
TEST_F(LastGroupsTest, SplinterInVoid) {
    for (const Flag splinters : {Flag{1}, Flag{0}}) {
        newRow("KQJT.982.AKQ432.", 20);
        g.bidderPoints = 15;
        g.nsSplinter = splinters;
        g.alertSplintB = 1;
        auctionSoFar({"1h", "P", "2d", "P", "2s", "P"});
        ourRecords("1hN", "2dS", "2sN");
        gameForcing(1);
        suitsNamed("hds");
        MainRulesContext ctx = situation();
        last_groups::raisesCueBidsAndSplinters(ctx);
        if (splinters) {
            EXPECT_EQ(decision(ctx), "4c");
            EXPECT_EQ(g.auctionLetters[3], 'S');
            EXPECT_EQ(g.auctionLetters[4], kClubLetter);
            EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
            EXPECT_EQ(ourHighestSuitBid(), kSpadeLetter);
        } else {
            EXPECT_NE(decision(ctx), "4c");
        }
    }
}

// A decided four of the agreed minor becomes five with 19 combined and at most 17 points, no
// ace ask or cue bid made; notrump, 18 points, or a cue bid made leave it alone, and so does a
// call in another suit (a preference to our hearts is not lifted past game).
TEST_F(LastGroupsTest, FiveOfTheMinorInsteadOfFour) {
    struct Row {
        char strain;
        std::int32_t points;
        Flag cueBidMade;
        const char* decision;
    };
    const Row rows[] = {
        {kDiamondLetter, 17, 0, "5d"},
        {kNotrumpLetter, 17, 0, "4t"},
        {kDiamondLetter, 18, 0, "4d"},
        {kDiamondLetter, 17, 1, "4d"},
        {kHeartLetter, 17, 0, "4h"},
        {kClubLetter, 17, 0, "4c"},
    };
    for (const Row& row : rows) {
        newRow("K32.32.AQJ32.K32", 19);
        auctionSoFar({"1d", "P", "2c", "P", "3d", "P"});
        ourRecords("1dN", "2cS", "3dN");
        raiseOurHighestSuitBid(kDiamondLetter);
        setOurJumpBid();
        if (row.cueBidMade) setSideCueBidMade();
        MainRulesContext ctx = situation();
        g.bidderPoints = row.points;
        ctx.choose('4', row.strain);
        last_groups::raisesCueBidsAndSplinters(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.strain << row.points;
        if (std::string(row.decision) == "5d") {
            EXPECT_FALSE(ourSideMadeJumpBid());
        }
    }
}

// Diamonds agreed after 1H 2C 2D, a two-level auction with the controls: the ace ask, 4NT
// under Blackwood, 4C under Gerber; the Gerber ask stays at four (five of the minor would be a
// natural call, not the ask).
TEST_F(LastGroupsTest, GerberAskIsNotLiftedToFive) {
    for (const Flag blackwood : {Flag{1}, Flag{0}}) {
        newRow("K32.K2.AQ432.A32", 20);
        g.bidderPoints = 16;
        g.nsBlackwood = blackwood;
        auctionSoFar({"1h", "P", "2c", "P", "2d", "P"});
        ourRecords("1hN", "2cS", "2dN");
        setOurTwoOverOne();
        raiseOurHighestSuitBid(kDiamondLetter);
        suitsNamed("hcd");
        MainRulesContext ctx = situation();
        last_groups::raisesCueBidsAndSplinters(ctx);
        EXPECT_EQ(decision(ctx), blackwood ? "4t" : "4c");
    }
}

// After 1S 2D 3C with four clubs and two spades, 16 combined: with forcing 1NT partner's clubs
// are raised; without it the fourth suit (hearts) is bid.
TEST_F(LastGroupsTest, RaiseOfPartnersMinorOrFourthSuit) {
    for (const Flag forcing : {Flag{1}, Flag{0}}) {
        newRow("32.K32.AQ32.KJ32", 16);
        g.bidderPoints = 14;
        g.nsForcing1NT = forcing;
        auctionSoFar({"1s", "P", "2d", "P", "3c", "P"});
        ourRecords("1sN", "2dS", "3cN");
        setOurTwoOverOne();
        suitsNamed("sdc");
        MainRulesContext ctx = situation();
        last_groups::raisesCueBidsAndSplinters(ctx);
        ASSERT_TRUE(ctx.decided) << int{forcing};
        EXPECT_EQ(ctx.strainToBid, forcing ? kClubLetter : kHeartLetter);
        EXPECT_EQ(ourHighestSuitBid(), forcing ? kClubLetter : kNoStrain);
    }
}

// After 1H 2C 2S, four hearts and at most three spades, 17 combined: game in hearts; with 15
// high-card points, a singleton and splinters not played, the ace ask instead.
TEST_F(LastGroupsTest, GameRaiseOrAceAskWithFourCardSupport) {
    struct Row {
        const char* hand;
        Flag splinters;
        const char* decision;
    };
    const Row rows[] = {
        {"K32.KQ32.A32.Q32", 1, "4h"},
        {"K32.AQ32.AQ432.2", 0, "4t"},
        {"K32.AQ32.AQ432.2", 1, "4h"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 17);
        g.bidderPoints = 14;
        g.bidderHcp = 15;
        g.nsSplinter = row.splinters;
        auctionSoFar({"1h", "P", "2c", "P", "2s", "P"});
        ourRecords("1hN", "2cS", "2sN");
        setOurTwoOverOne();
        suitsNamed("hcs");
        MainRulesContext ctx = situation();
        last_groups::raisesCueBidsAndSplinters(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// Partner's 3NT after our jump shift: 25 points, a queen, four kings and three aces bid 7NT;
// three kings with the king on top of our last-bid diamonds, 6NT.
TEST_F(LastGroupsTest, NotrumpSlamAfterOurJumpShift) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    const Row rows[] = {{"AK32.AK3.AK2.KQ2", "7t"}, {"AK32.AK3.K32.AQ2", "6t"}};
    for (const Row& row : rows) {
        newRow(row.hand, 30);
        g.bidderPoints = 25;
        auctionSoFar({"1d", "P", "3c", "P", "3t", "P"});
        ourRecords("1dN", "3cS", "3tN");
        weJumpShifted();
        MainRulesContext ctx = situation();
        last_groups::notrumpSlamsRaisesAndPasses(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// Partner's 2NT after our two-over-one: a flat 17 bids 4NT as a jump with Acol and the 12-14
// notrump both played; with either off, notrump at the cheapest level.
TEST_F(LastGroupsTest, NotrumpOverPartnersNotrump) {
    struct Row {
        Flag acol;
        Flag weakNotrump;
        const char* decision;
    };
    const Row rows[] = {{1, 1, "4t"}, {0, 1, "1t"}, {1, 0, "1t"}};
    for (const Row& row : rows) {
        newRow("K32.A32.KQ32.KQ2", 24);
        g.bidderPoints = 17;
        g.nsAcol = row.acol;
        g.nsT12To14 = row.weakNotrump;
        auctionSoFar({"1s", "P", "2d", "P", "2t", "P"});
        ourRecords("1sN", "2dS", "2tN");
        setOurTwoOverOne();
        MainRulesContext ctx = situation();
        last_groups::notrumpSlamsRaisesAndPasses(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << int{row.acol} << int{row.weakNotrump};
        EXPECT_EQ(ourSideMadeJumpBid() != 0, std::string(row.decision) == "4t");
    }
}

// After our jump bid partner supports our hearts: with one ace and no king of hearts the suit
// becomes our highest, nothing is decided and the working value stays 'b'; with two aces at
// the three level, the cue bid of the spade ace.
TEST_F(LastGroupsTest, CueBidOrNothingAfterOurJumpBid) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    const Row rows[] = {{"A32.Q32.QJ32.K32", ""}, {"A32.Q32.AJ32.K32", "-s"}};
    for (const Row& row : rows) {
        newRow(row.hand, 18);
        g.bidderPoints = 13;
        auctionSoFar({"1h", "P", "2c", "P", "3h", "P"});
        ourRecords("1hN", "2cS", "3hN");
        setOurTwoOverOne();
        setOurJumpBid();
        MainRulesContext ctx = situation();
        last_groups::notrumpSlamsRaisesAndPasses(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
        EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
        EXPECT_EQ(ctx.highSuit, kNoStrain);
    }
}

// A flat 21 after 1S 2C 2H: four aces, or three unless both spades and hearts are headed by
// the ace, bid 6NT.
TEST_F(LastGroupsTest, SixNotrumpWithTheAces) {
    struct Row {
        const char* hand;
        bool sixNotrump;
    };
    const Row rows[] = {
        {"AQ32.AK2.A32.KQ2", false},
        {"AQ32.KQ2.A32.AQ2", true},
        {"AQ32.AQ2.A32.AQ2", true},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 30);
        auctionSoFar({"1s", "P", "2c", "P", "2h", "P"});
        ourRecords("1sN", "2cS", "2hN");
        setOurTwoOverOne();
        suitsNamed("sch");
        MainRulesContext ctx = situation();
        last_groups::slamsPassesAndSharedRules(ctx);
        EXPECT_EQ(decision(ctx) == "6t", row.sixNotrump) << row.hand << ' ' << decision(ctx);
    }
}

// Partner's notrump over our splinter: six of our six-card suit with 21, with 18 to 20 only
// beside the 15-17 or 16-18 notrump, with 17 only beside the 16-18; 16 is not enough.
TEST_F(LastGroupsTest, SlamOverPartnersAnswerToOurSplinter) {
    struct Row {
        std::int32_t hcp;
        Flag range15;
        Flag range16;
        const char* decision;
    };
    const Row rows[] = {
        {21, 0, 0, "6s"}, {19, 0, 0, ""},   {19, 1, 0, "6s"}, {19, 0, 1, "6s"},
        {17, 1, 0, ""},   {17, 0, 1, "6s"}, {16, 0, 1, ""},
    };
    for (const Row& row : rows) {
        newRow("AKQ432.K32.A2.32", 26);
        g.bidderPoints = 12;
        g.bidderHcp = row.hcp;
        g.nsT15To17 = row.range15;
        g.nsT16To18 = row.range16;
        g.nsT12To14 = 0;
        auctionSoFar({"1h", "P", "4c", "P", "4t", "P"});
        ourRecords("4tN", "4cS", "4tN");
        g.auctionFlagB = 1;
        g.auctionLetters[3] = 'S';
        g.auctionLetters[4] = kClubLetter;
        MainRulesContext ctx = situation();
        last_groups::slamsPassesAndSharedRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hcp << int{row.range15} << int{row.range16};
    }
}

// After partner's 1D, our 1NT, West's weak jump overcall of 3H and partner's 3D, the shared
// rules choose notrump; with the jump overcall by an opponent their call becomes partner's
// diamonds at the level they chose, recorded as our highest suit. Without a jump overcall by
// an opponent the notrump stands; with 12 points the shared rules are not asked.
TEST_F(LastGroupsTest, SharedRulesAndTheirCorrection) {
    struct Row {
        char jumpOvercaller;
        std::int32_t points;
        const char* decision;
        char highest;
    };
    const Row rows[] = {
        {'W', 13, "1d", kDiamondLetter},
        {kUnset, 13, "1t", kNoStrain},
        {'N', 13, "1t", kNoStrain},
        {'W', 12, "", kNoStrain},
    };
    for (const Row& row : rows) {
        newRow("K32.K32.Q32.AJ32", 24);
        actAsTestSeat(kNorth);
        recordOurSeatMark();
        actAs(kSouth);
        g.bidderPoints = row.points;
        auctionSoFar({"1d", "P", "1t", "3h", "3d", "P"});
        ourRecords("3dN", "1tS", "3dN");
        theyBid("3hW");
        g.weakJumpOvercallLetter() = row.jumpOvercaller;
        suitsNamed("dh");
        MainRulesContext ctx = situation();
        last_groups::slamsPassesAndSharedRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.jumpOvercaller << row.points;
        EXPECT_EQ(ourHighestSuitBid(), row.highest) << row.jumpOvercaller << row.points;
    }
}

// Four of partner's hearts after our one-level spades: partner's 2C is jumped over to 3H,
// his 2NT is answered with hearts at the cheapest level.
TEST_F(LastGroupsTest, RaiseOfOurSidesMajor) {
    struct Row {
        const char* lastCall;
        const char* decision;
        bool jump;
    };
    const Row rows[] = {{"2cN", "3h", true}, {"2tN", "1h", false}};
    for (const Row& row : rows) {
        newRow("KQ32.K432.32.Q32", 20);
        g.bidderPoints = 10;
        const std::string call = std::string(row.lastCall).substr(0, 2);
        auctionSoFar({"1h", "P", "1s", "P", call, "P"});
        ourRecords("1hN", "1sS", row.lastCall);
        suitsNamed("hs");
        MainRulesContext ctx = situation();
        last_groups::longSuitsRaisesAndLastRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.lastCall;
        EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jump) << row.lastCall;
        EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
    }
}

// Partner's 3NT after our two-over-one: 7NT with 18 points, 6NT with 17; at the Basic level
// neither.
TEST_F(LastGroupsTest, NotrumpSlamOverPartnersThreeNotrump) {
    struct Row {
        std::int32_t points;
        Flag basic;
        const char* decision;
    };
    const Row rows[] = {{18, 0, "7t"}, {17, 0, "6t"}, {18, 1, ""}};
    for (const Row& row : rows) {
        newRow("32.AK2.KQ32.AJ32", 30);
        g.bidderPoints = row.points;
        g.levelBasic = row.basic;
        g.levelAdvanced = 0;
        g.nsAcol = 0;
        auctionSoFar({"1s", "P", "2c", "P", "3t", "P"});
        ourRecords("1sN", "2cS", "3tN");
        setOurTwoOverOne();
        suitsNamed("sc");
        MainRulesContext ctx = situation();
        last_groups::longSuitsRaisesAndLastRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.points << int{row.basic};
    }
}

// A seven-card heart suit after our 1NT and partner's 2D: three hearts, as a jump shift; with
// diamonds agreed, game forcing and the current call in diamonds, the level becomes five.
TEST_F(LastGroupsTest, SevenCardSuit) {
    for (const bool diamondsAgreed : {false, true}) {
        newRow("2.KQJ5432.K32.32", 12);
        auctionSoFar({"1s", "P", "1t", "P", "2d", "P"});
        ourRecords("1sN", "1tS", "2dN");
        if (diamondsAgreed) {
            raiseOurHighestSuitBid(kDiamondLetter);
            setOurSideGameForcing(1);
        }
        MainRulesContext ctx = situation();
        last_groups::longSuitsRaisesAndLastRules(ctx);
        EXPECT_EQ(decision(ctx), diamondsAgreed ? "5h" : "3h");
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_TRUE(madeJumpShift());
    }
}

// After our 1H, partner's spades and his three-level clubs: hearts again only with a six-card
// longest suit, however the two-over-one stands (the rule reads it with the long suit).
TEST_F(LastGroupsTest, HeartsAgainNeedsSixOfThem) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    const Row rows[] = {{"32.AKQ432.K32.32", "1h"}, {"32.AKQ32.K32.432", ""}};
    for (const Row& row : rows) {
        newRow(row.hand, 20);
        g.levelAdvanced = 0;
        auctionSoFar({"1h", "P", "2s", "P", "3c", "P"});
        ourRecords("2sN", "1hS", "3cN");
        setOurTwoOverOne();
        MainRulesContext ctx = situation();
        last_groups::longSuitsRaisesAndLastRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// After our strong start, in competition, an equal two-suiter bids its side suit of four
// headed by the jack; without such a suit (the second five-card suit weak) the rule does not
// apply rather than bid no strain.
TEST_F(LastGroupsTest, NewSuitAfterOurStrongStart) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    const Row rows[] = {{"AKQJ2.QJ765.32.2", "1h"}, {"AKQJ2.98765.32.2", ""}};
    for (const Row& row : rows) {
        newRow(row.hand, 14);
        auctionSoFar({"1d", "2c", "1s", "P", "2d", "P"});
        ourRecords("1dN", "1sS", "2dN");
        theyBid("2cE");
        setOurStrongOpeningMark();
        MainRulesContext ctx = situation();
        last_groups::longSuitsRaisesAndLastRules(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// The entry runs the groups in turn: after our 1H, partner's spades and his three-level clubs
// nothing is decided by the first three groups with 12 points, and the last rules bid hearts
// again; a call decided before the entry is left alone.
TEST_F(LastGroupsTest, EntryRunsTheGroupsInTurn) {
    for (const bool decidedBefore : {false, true}) {
        newRow("32.AKQ432.K32.32", 20);
        g.bidderPoints = 12;
        g.levelAdvanced = 0;
        auctionSoFar({"1h", "P", "2s", "P", "3c", "P"});
        ourRecords("2sN", "1hS", "3cN");
        setOurTwoOverOne();
        MainRulesContext ctx = situation();
        if (decidedBefore) ctx.choose('4', kNotrumpLetter);
        mainRulesLastGroups(ctx);
        EXPECT_EQ(decision(ctx), decidedBefore ? "4t" : "1h");
    }
}

}  // namespace
