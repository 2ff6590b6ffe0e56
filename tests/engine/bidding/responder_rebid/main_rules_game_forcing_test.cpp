#include "engine/bidding/responder_rebid/main_rules_game_forcing.h"

#include <string>

#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_game_forcing_fixture.h"

namespace {

using GameForcingGroupTest = GameForcingTest;

// After 1H 2C 2D: only while the side is game forcing does the group run (a hand of 14 points
// then passes); a call chosen before, or the opponents' mark F, leaves it alone. A suit agreed
// with 13 combined points is bid at the cheapest level, and becomes a pass while partner's
// double is pending, but not an opponent's; without game forcing partner's double turns
// nothing into a pass here.
TEST_F(GameForcingGroupTest, GateAndPartnersDouble) {
    struct Row {
        Flag forcing;
        Flag chosenBefore;
        Flag theirMarkF;
        char agreed;
        char doubler;
        const char* decision;
    };
    const Row rows[] = {
        {0, 0, 0, kNoStrain, '0', ""},   {1, 0, 0, kNoStrain, '0', "P"},
        {1, 1, 0, kNoStrain, '0', "-c"}, {1, 0, 1, kNoStrain, '0', ""},
        {1, 0, 0, 'h', '0', "1h"},       {1, 0, 0, 'h', 'N', "P"},
        {1, 0, 0, 'h', 'E', "1h"},       {0, 0, 0, 'h', 'N', ""},
    };
    for (const Row& row : rows) {
        newRow("K32.32.A32.AQJ32", 13);
        g.bidderPoints = 14;
        auctionSoFar({"1h", "P", "2c", "P", "2d", "P"});
        ourRecords("1hN", "2cS", "2dN");
        if (row.forcing) gameForcing();
        g.ewSideMarkF = row.theirMarkF;
        if (row.agreed != kNoStrain) raiseOurHighestSuitBid(row.agreed);
        if (row.doubler != '0') {
            g.doubleStateMark = 1;
            g.doublerLetter = row.doubler;
        }
        MainRulesContext ctx = situation();
        if (row.chosenBefore) ctx.choose(kClubLetter);
        gameForcingGroup(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << int{row.forcing} << int{row.chosenBefore}
                                               << int{row.theirMarkF} << row.agreed << row.doubler;
    }
}

// Partner's Blackwood 4NT is answered by the aces (two: 5H); doubled, only when neither
// their last bid nor our first call was at the four level (over their 3H it is answered, after
// our 4C start it is not). Under Gerber partner's 4C is answered (two aces: 4S). Otherwise a
// hand of 14 points passes.
TEST_F(GameForcingGroupTest, AnswersToPartnersAceAsk) {
    struct Row {
        const char* lastCall;
        const char* theirBid;
        const char* savedA;
        Flag gerber;
        const char* decision;
    };
    const Row rows[] = {
        {"4tN", "", "2cS", 0, "5h"},    {"4tD", "4hE", "2cS", 0, "P"},
        {"4tD", "3hE", "2cS", 0, "5h"}, {"4tD", "3hE", "4cS", 0, "P"},
        {"4cN", "", "2cS", 1, "4s"},    {"4cN", "", "2cS", 0, "P"},
    };
    for (const Row& row : rows) {
        newRow("A32.K32.A432.432", 14);
        g.bidderPoints = 14;
        g.nsGerber = row.gerber;
        const std::string ask = std::string(row.lastCall).substr(0, 2);
        auctionSoFar({"1s", "P", "2c", "P", "3s", "P", ask, "P"});
        ourRecords("1sN", row.savedA, row.lastCall);
        if (row.theirBid[0] != '\0') theyBid(row.theirBid);
        gameForcing();
        // North's 4NT or 4C made the ask: he is on record as the asker.
        g.auctionLetterPair[1] = 'N';
        g.auctionLetterPair[2] = 'N';
        MainRulesContext ctx = situation();
        gameForcingGroup(ctx);
        EXPECT_EQ(decision(ctx), row.decision)
            << row.lastCall << ' ' << row.theirBid << ' ' << row.savedA;
    }
}

// Our hearts agreed, partner's 4H overcalled by their 5D game: our suit is bid again over it,
// six with all four aces, at the level already held with three.
TEST_F(GameForcingGroupTest, OurSuitOverTheirGame) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    for (const Row& row : {Row{"A32.AKQ32.A2.A32", "6h"}, Row{"K32.AKQ32.A2.A32", "-h"}}) {
        newRow(row.hand, 20);
        g.bidderPoints = 20;
        auctionSoFar({"1h", "P", "2c", "P", "4h", "5d"});
        ourRecords("4hN", "2cS", "4hN");
        theyBid("5dE");
        gameForcing();
        raiseOurHighestSuitBid(kHeartLetter);
        MainRulesContext ctx = situation();
        gameForcingGroup(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// The first chain: after our two-over-one partner's rebid suit is raised with two cards or a
// singleton jack, not a small singleton; a weak hand passes, or bids notrump at the one level
// once its right-hand opponent has passed.
TEST_F(GameForcingGroupTest, RaiseOrWeakHand) {
    struct Row {
        const char* hand;
        std::int32_t points;
        bool rhoHasPassed;
        bool oneLevel;
        const char* decision;
    };
    const Row rows[] = {
        {"K32.Q2.A32.AQJ32", 16, false, false, "1h"}, {"K32.J.A432.AQJ32", 16, false, false, "1h"},
        {"K432.2.A32.AQJ32", 16, false, false, ""},   {"32.AQ432.K32.Q32", 14, false, true, "P"},
        {"32.AQ432.K32.Q32", 14, true, true, "1t"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 14);
        g.bidderPoints = row.points;
        if (row.oneLevel) {
            auctionSoFar({"1c", "P", "1h", "P", "1s", "P"});
            ourRecords("1cN", "1hS", "1sN");
            gameForcing();
        } else {
            auctionSoFar({"1h", "P", "2c", "P", "2h", "P"});
            ourRecords("1hN", "2cS", "2hN");
            gameForcing(1);
        }
        if (row.rhoHasPassed) rhoPassed();
        MainRulesContext ctx = situation();
        gameForcingGroup(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
        if (std::string(row.decision) == "1h") {
            EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
        }
    }
}

// After our jump shift in spades and partner's raise (their right-hand opponent passing): with
// every side suit controlled the ace ask; with clubs headed by the queen the cue bid of the
// heart ace instead.
TEST_F(GameForcingGroupTest, LongSuitAfterOurJumpShift) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    for (const Row& row : {Row{"AKJ432.A32.2.K32", "4t"}, Row{"AKJ432.A32.2.Q32", "1h"}}) {
        newRow(row.hand, 22);
        auctionSoFar({"1d", "P", "2s", "P", "3s", "P"});
        ourRecords("1dN", "2sS", "3sN");
        gameForcing();
        weJumpShifted();
        raiseOurHighestSuitBid(kSpadeLetter);
        rhoPassed();
        MainRulesContext ctx = situation();
        gameForcingGroup(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
    }
}

// After our jump shift and partner's raise of our spades, our six-card suit is bid at the
// level the combined points reach: seven with 27, six with 26, the cheapest level with 21.
TEST_F(GameForcingGroupTest, LongSuitLevelAfterJumpShift) {
    struct Row {
        std::int32_t combined;
        const char* decision;
    };
    for (const Row& row : {Row{27, "7s"}, Row{26, "6s"}, Row{21, "1s"}}) {
        newRow("AKJ432.K32.2.K32", row.combined);
        auctionSoFar({"1d", "P", "2s", "P", "3s", "P"});
        ourRecords("1dN", "2sS", "3sN");
        weJumpShifted();
        raiseOurHighestSuitBid(kSpadeLetter);
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx));
        EXPECT_EQ(decision(ctx), row.decision) << row.combined;
    }
}

// After our jump shift partner's new suit, four cards of it and partner's seat mark: raised at
// the level already held. Without the mark the slam try in hearts follows, here the ace ask.
TEST_F(GameForcingGroupTest, RaiseOfPartnersNewSuitNeedsHisMark) {
    struct Row {
        bool partnersMark;
        const char* decision;
    };
    for (const Row& row : {Row{true, "-h"}, Row{false, "4t"}}) {
        newRow("AKJ43.KQ32.2.K32", 20);
        g.bidderPoints = 16;
        auctionSoFar({"1d", "P", "2s", "P", "3h", "P"});
        ourRecords("1dN", "2sS", "3hN");
        weJumpShifted();
        if (row.partnersMark) {
            actAsTestSeat(kNorth);
            recordOurSeatMark();
            actAs(kSouth);
        }
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx));
        EXPECT_EQ(decision(ctx), row.decision) << row.partnersMark;
    }
}

// Partner's 3NT after our jump shift: with 16 points a seven-card suit is bid at the cheapest
// level and a six-card suit passes; with 17 points the six-card suit is bid.
TEST_F(GameForcingGroupTest, OverPartnersThreeNotrumpAfterJumpShift) {
    struct Row {
        const char* hand;
        std::int32_t points;
        const char* decision;
    };
    const Row rows[] = {
        {"AQJ5432.K2.32.K2", 16, "1s"},
        {"AQJ543.K32.32.K2", 16, "P"},
        {"AQJ543.K32.32.K2", 17, "1s"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 20);
        g.bidderPoints = row.points;
        auctionSoFar({"1d", "P", "2s", "P", "3t", "P"});
        ourRecords("1dN", "2sS", "3tN");
        weJumpShifted();
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx));
        EXPECT_EQ(decision(ctx), row.decision) << row.hand << ' ' << row.points;
    }
}

// The slam try below game after our jump shift, three cards in each of partner's majors: in
// Acol the ten-high hearts give no strain and nothing is decided, though the slam moves after
// it are skipped all the same; outside Acol the try is made in partner's first suit.
TEST_F(GameForcingGroupTest, SlamTryStrainAfterJumpShift) {
    for (const Flag acol : {Flag{1}, Flag{0}}) {
        newRow("Q32.T32.A2.AKQJ2", 20);
        g.bidderPoints = 17;
        g.nsAcol = acol;
        auctionSoFar({"1s", "P", "3c", "P", "3h", "P"});
        ourRecords("1sN", "3cS", "3hN");
        weJumpShifted();
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx)) << int{acol};
        EXPECT_EQ(ctx.decided, acol ? 0 : 1) << int{acol};
    }
}

// Partner's pass as our side's last call names no suit: its length (-1) fails every length
// test. After our jump shift in clubs and their 3S passed round to us, a flat 17 makes no
// notrump slam try (R9 c) and nothing is decided; a six-card minor short in partner's suits
// is not turned into notrump (R3 d) but bid at the cheapest level. With partner's 3H (2S) on
// record the flat hand tries in notrump, and the long clubs bid notrump.
TEST_F(GameForcingGroupTest, PartnersPassFailsEveryLengthTest) {
    struct Row {
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        const char* decision;
        char strain;
    };
    const Row rows[] = {
        {"K32.AQ32.K32.AJ2", "3cS", "0bN", "", kNoStrain},
        {"K32.AQ2.K32.AJ32", "3cS", "3hN", "1t", kNotrumpLetter},
        {"A2.K2.AK2.QJ5432", "1hN", "0bN", "1c", kClubLetter},
        {"A2.K2.AK2.QJ5432", "1hN", "2sN", "-t", kNotrumpLetter},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 20);
        g.bidderPoints = 17;
        g.bidderHcp = 17;
        auctionSoFar({"1d", "P", "3c", "3s", "P", "P"});
        ourRecords(row.lastBid, "3cS", row.lastCall);
        theyBid("3sW");
        weJumpShifted();
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx)) << row.hand << ' ' << row.lastCall;
        EXPECT_EQ(decision(ctx), row.decision) << row.hand << ' ' << row.lastCall;
        EXPECT_EQ(ctx.strainToBid, row.strain) << row.hand << ' ' << row.lastCall;
    }
    // Herbert's spade preference (R2) needs as many spades as partner's suit holds less one;
    // partner's pass after his spades gives no such suit, and no slam try follows.
    for (const char* lastCall : {"0bN", "4cN"}) {
        newRow("A2.K32.AQJ32.K32", 20);
        g.bidderPoints = 17;
        g.nsHerbNeg = 1;
        auctionSoFar({"1s", "P", "3d", "P", "3s", "P"});
        ourRecords("3sN", "3dS", lastCall);
        weJumpShifted();
        MainRulesContext ctx = situation();
        EXPECT_TRUE(jumpShiftContinuations(ctx)) << lastCall;
        EXPECT_EQ(decision(ctx), lastCall[0] == '0' ? "" : "-s") << lastCall;
    }
}

// Slam values without a two-over-one and a void in partner's hearts: 7NT with 22 high-card
// points; with 21 nothing is decided and the rules after it are not tried.
TEST_F(GameForcingGroupTest, NotrumpSlamWithoutAFit) {
    struct Row {
        const char* hand;
        const char* decision;
    };
    for (const Row& row : {Row{"AKQ32..AK32.AQ32", "7t"}, Row{"AKQ32..AK32.KQ32", ""}}) {
        newRow(row.hand, 22);
        g.bidderPoints = 23;
        auctionSoFar({"1d", "P", "1s", "P", "2h", "P"});
        ourRecords("1dN", "1sS", "2hN");
        setCall(g.nsSavedCallD, "1dN");
        suitsNamed("dsh");
        MainRulesContext ctx = situation();
        slamMovesAndPartnersCueBid(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
        EXPECT_EQ(ctx.strainToBid, row.decision[0] ? kNotrumpLetter : kNoStrain) << row.hand;
    }
}

// Partner's cue bid of their hearts at the two level: with hearts unstopped, a long spade
// suit headed A-K and a singleton diamond, the splinter in diamonds is made at the four level
// (over hearts); without splinters the spades are bid; with hearts stopped, partner's cue bid
// standing, the spades at the level held.
TEST_F(GameForcingGroupTest, AnswersToPartnersCueBid) {
    struct Row {
        const char* hand;
        Flag splinters;
        const char* decision;
    };
    const Row rows[] = {
        {"AK65432.32.2.Q32", 1, "4d"},
        {"AK65432.32.2.Q32", 0, "1s"},
        {"AK6543.A2.2.Q432", 1, "-s"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 13);
        g.nsSplinter = row.splinters;
        auctionSoFar({"1c", "1h", "1s", "P", "2h", "P"});
        ourRecords("1cN", "1sS", "2hN");
        theyBid("1hE");
        MainRulesContext ctx = situation();
        slamMovesAndPartnersCueBid(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand << int{row.splinters};
        if (std::string(row.decision) == "4d") {
            EXPECT_EQ(madeJumpShift(), 1);
            EXPECT_EQ(g.auctionLetters[4], kDiamondLetter);
        }
    }
}

// Our minor agreed, partner's 3NT after our jump bid, 19 points and no ace: there is no control
// to cue-bid, so the cue bid is not chosen (it would name no strain) and the ace ask follows.
TEST_F(GameForcingGroupTest, NoCueBidWithoutAControl) {
    southHolds("KQJ2.KQ2.KQJ2.KQ", 24);
    auctionSoFar({"1d", "P", "2c", "P", "3d", "P", "3t", "P"});
    ourRecords("1dN", "2cS", "3tN");
    raiseOurHighestSuitBid(kDiamondLetter);
    setOurJumpBid();
    g.seatHcp[kNorth] = 6;
    MainRulesContext ctx = situation();
    slamMovesAndPartnersCueBid(ctx);
    EXPECT_EQ(decision(ctx), "4t");
}

// Before the gate: under strong twos any game is passed. The gate: with the opponents' mark F
// nothing after it runs. After it, partner's 2NT over our two-over-one: three of partner's
// spades and 15 combined bid game in spades, or spades at the level held under forcing 1NT;
// in Acol a flat 17 with two aces bids a natural 4NT.
TEST_F(GameForcingGroupTest, PartnersTwoNotrumpAndTheGate) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag strongTwos;
        Flag theirMarkF;
        Flag forcingNotrump;
        Flag acol;
        const char* decision;
    };
    const Row rows[] = {
        {"Q32.32.K32.AQJ32", 15, 1, 0, 0, 0, "P"},  {"Q32.32.K32.AQJ32", 15, 0, 1, 0, 0, ""},
        {"Q32.32.K32.AQJ32", 15, 0, 0, 0, 0, "4s"}, {"Q32.32.K32.AQJ32", 15, 0, 0, 1, 0, "-s"},
        {"A32.K2.KQ32.AQ32", 17, 0, 0, 0, 1, "4t"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, row.combined);
        g.nsTwoStrongBid = row.strongTwos;
        g.ewSideMarkF = row.theirMarkF;
        g.nsForcing1NT = row.forcingNotrump;
        g.nsAcol = row.acol;
        auctionSoFar({"1s", "P", "2c", "P", "2t", "P", "3t", "P"});
        ourRecords("1sN", "2cS", "2tN");
        setOurTwoOverOne();
        MainRulesContext ctx = situation();
        mainRulesLaterGroups(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand << ' ' << row.combined;
    }
}

// Our own six-card spades over partner's 2H after our two-over-one, not game forcing: at the
// cheapest level; in Acol, with the tricks for game, four spades as a jump bid.
TEST_F(GameForcingGroupTest, OwnLongMajor) {
    for (const Flag acol : {Flag{0}, Flag{1}}) {
        newRow("AKQJ32.Q2.2.Q432", 14);
        g.bidderPoints = 14;
        g.nsAcol = acol;
        auctionSoFar({"1d", "P", "2c", "P", "2h", "P"});
        ourRecords("1dN", "2cS", "2hN");
        setOurTwoOverOne();
        clearOurJumpBid();
        MainRulesContext ctx = situation();
        ASSERT_EQ(ctx.gameForcing, 0);
        mainRulesLaterGroups(ctx);
        EXPECT_EQ(decision(ctx), acol ? "4s" : "1s") << int{acol};
        EXPECT_EQ(ourSideMadeJumpBid(), acol) << int{acol};
    }
}

// A strong seven-card suit that plays, not game forcing, short in partner's suits over his
// two-level rebid: five of a minor, or four of a major as a jump bid.
TEST_F(GameForcingGroupTest, LongSuitToGameWithoutGameForcing) {
    struct Row {
        const char* hand;
        const char* opening;
        const char* decision;
    };
    const Row rows[] = {
        {"A.32.KQ2.AKQ5432", "1h", "5c"},
        {"2.AKQJ432.A2.K32", "1d", "4h"},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 20);
        g.bidderPoints = 19;
        auctionSoFar({row.opening, "P", "2c", "P", "2s", "P"});
        ourRecords(std::string(row.opening) + "N", "2cS", "2sN");
        setOurTwoOverOne();
        MainRulesContext ctx = situation();
        ASSERT_EQ(ctx.gameForcing, 0);
        mainRulesLaterGroups(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
        EXPECT_EQ(ourSideMadeJumpBid(), row.decision[1] == 'h' ? 1 : 0) << row.hand;
    }
}

// Game forcing after our two-over-one, short in partner's suits with diamonds stopped: 3NT
// with 12 high-card points (a jump shift in notrump over 2H), notrump at the cheapest level
// with 11; with a suit agreed none of these rules is tried.
TEST_F(GameForcingGroupTest, NotrumpWithoutAFit) {
    struct Row {
        const char* hand;
        char agreed;
        const char* decision;
    };
    const Row rows[] = {
        {"32.Q32.KQ32.AJ32", kNoStrain, "3t"},
        {"32.Q32.KQ32.KJ32", kNoStrain, "1t"},
        {"32.Q32.KQ32.AJ32", kHeartLetter, ""},
    };
    for (const Row& row : rows) {
        newRow(row.hand, 14);
        auctionSoFar({"1s", "P", "2c", "P", "2h", "P"});
        ourRecords("1sN", "2cS", "2hN");
        gameForcing(1);
        suitsNamed("sch");
        if (row.agreed != kNoStrain) raiseOurHighestSuitBid(row.agreed);
        MainRulesContext ctx = situation();
        mainRulesLaterGroups(ctx);
        EXPECT_EQ(decision(ctx), row.decision) << row.hand;
        if (std::string(row.decision) == "3t") {
            EXPECT_EQ(madeJumpShift(), 1);
        }
    }
}

}  // namespace
