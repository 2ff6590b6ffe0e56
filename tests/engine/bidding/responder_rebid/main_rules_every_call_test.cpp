#include "engine/bidding/responder_rebid/main_rules_every_call.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/every_call_fixture.h"

namespace {

using MainRulesEveryCallTest = EveryCallTest;

// Opposite a passed partner a call already chosen becomes a pass, unless partner has just bid
// the opponents' suit (a new strain for us) with no seat of ours marked.
TEST_F(MainRulesEveryCallTest, PassOppositeAPassedPartner) {
    struct Row {
        const char* partnersCall;
        Flag passed;
        const char* call;
    };
    const Row rows[] = {{"2d", 1, "1s"}, {"2c", 1, "P"}, {"2c", 0, "1s"}};
    for (const Row& row : rows) {
        southHolds("KQ432.K32.32.432", 8);
        auctionSoFar({"P", "1d", "1s", "P", row.partnersCall, "P"});
        ourRecords("1sS", "1sS", std::string(row.partnersCall) + "N");
        theyBid("1dE");
        if (row.passed) partnerPassed();
        EXPECT_EQ(runEveryCall(1, 's'), row.call) << row.partnersCall << ' ' << int(row.passed);
    }
}

// Partner's game in our agreed major with 20 points: ask for aces. Not with 19, not with a void
// that makes the ask unsafe (the later groups then bid the small slam), and under strong twos
// game is passed; after our jump bid an unsafe ask gives way to our suit at the Advanced level.
TEST_F(MainRulesEveryCallTest, AceAskInAMajorFitAtGame) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag twoStrong;
        Flag jumped;
        Flag advanced;
        const char* call;
    };
    const Row rows[] = {
        {"AK3.KQ32.A32.Q32", 20, 0, 0, 0, "4t"},
        {"AK3.KQ32.A32.Q32", 19, 0, 0, 0, "6h"},
        {"AK3.KQ32.A32.Q32", 20, 1, 0, 0, "P"},
        {"AK32.KQ32.AK432.", 20, 0, 0, 0, "6h"},
        {"AK32.KQ32.AK432.", 20, 0, 1, 1, "1h"},
        {"AK32.KQ32.AK432.", 20, 0, 1, 0, ""},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        g.levelBasic = 1;
        g.nsBlackwood = 1;
        g.nsTwoStrongBid = row.twoStrong;
        g.levelAdvanced = row.advanced;
        auctionSoFar({"1h", "P", "3h", "P", "4h", "P"});
        ourRecords("4hN", "3hS", "4hN");
        ourSuit('h');
        if (row.jumped) setOurJumpBid();
        EXPECT_EQ(runEveryCall(), row.call) << row.hand << ' ' << row.combined;
    }
}

// After a cue bid over our three-level call in a new strain, with diamonds our suit: six with
// two aces, shortness and the points our notrump range asks, the cheapest level below them,
// five with no range switch on.
TEST_F(MainRulesEveryCallTest, OurMinorAfterACueBid) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag range1517;
        const char* call;
    };
    const Row rows[] = {
        {"A432..AQ5432.432", 12, 1, "6d"},
        {"A432.Q32.Q5432.3", 11, 1, "1d"},
        {"A432.Q32.Q5432.3", 11, 0, "5d"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        g.nsT15To17 = row.range1517;
        g.auctionFlagB = 1;
        g.nsCueBidMade = 1;
        auctionSoFar({"1c", "P", "1d", "P", "3c", "P"});
        ourRecords("1dS", "3cN", "3cN");
        setCall(g.nsSavedCallD, "1hN");
        ourSuit('d');
        EXPECT_EQ(runEveryCall(), row.call) << row.hand << ' ' << row.combined;
        EXPECT_EQ(g.bidDecidedFlag, 1) << row.hand;
    }
}

// After our cue bid and our jump bid, without the minor-suit aces to show: our suit at the four
// level, at the cheapest level once the bidding is at five. With no suit of ours named there is
// no suit to bid, and the seat passes rather than make a call without a strain.
TEST_F(MainRulesEveryCallTest, OurSuitAtTheFourLevelAfterACueBid) {
    struct Row {
        const char* partnersCall;
        char ourSuitNamed;
        const char* call;
    };
    const Row rows[] = {{"4c", 'h', "4h"}, {"5c", 'h', "1h"}, {"4c", 'b', "P"}};
    for (const Row& row : rows) {
        southHolds("Q5432.K32.Q32.32", 10);
        auctionSoFar({"1h", "P", "1s", "P", row.partnersCall, "P"});
        ourRecords("1hN", "1sS", std::string(row.partnersCall) + "N");
        ourSuit(row.ourSuitNamed);
        g.nsCueBidMade = 1;
        setOurJumpBid();
        EXPECT_EQ(runEveryCall(), row.call) << row.partnersCall << ' ' << row.ourSuitNamed;
    }
}

// Shortness opposite partner's diamonds after our cue bid, the club ace still to show: five
// diamonds with 16 points below the five level; at the five level, or with 15, diamonds at the
// level already held.
TEST_F(MainRulesEveryCallTest, OurMinorWithShortnessOppositePartnersBid) {
    struct Row {
        const char* partnersCall;
        std::int32_t combined;
        const char* call;
    };
    const Row rows[] = {{"4c", 16, "5d"}, {"5c", 16, "1d"}, {"4c", 15, "1d"}};
    for (const Row& row : rows) {
        southHolds("Q5432.3.Q5432.A2", row.combined);
        auctionSoFar({"1d", "P", "1h", "P", row.partnersCall, "P"});
        ourRecords("1dN", "1hS", std::string(row.partnersCall) + "N");
        setCall(g.nsSavedCallD, "1sN");
        ourSuit('d');
        g.nsCueBidMade = 1;
        g.auctionFlagB = 1;
        // Every first-round control shown but the club ace.
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = suit == 4;
        EXPECT_EQ(runEveryCall(), row.call) << row.partnersCall << ' ' << row.combined;
    }
}

// After our cue bid in agreed hearts, with only the club ace still to show and the noted
// flag set: the club cue bid, settled; when clubs is the strain of our saved call D and the
// bidding is still at the three level, hearts instead.
TEST_F(MainRulesEveryCallTest, CueBidWithTheControlsOrOurSuit) {
    struct Row {
        const char* partnersCall;
        const char* savedD;
        const char* call;
    };
    const Row rows[] = {
        {"3d", "1cN", "1h"},
        {"3d", "1dN", "1c"},
        {"4d", "1cN", "1c"},
    };
    for (const Row& row : rows) {
        southHolds("K32.KQ32.Q32.A32", 12);
        auctionSoFar({"1h", "P", "1s", "P", row.partnersCall, "P"});
        ourRecords("1hN", "1sS", std::string(row.partnersCall) + "N");
        setCall(g.nsSavedCallD, row.savedD);
        ourSuit('h');
        g.nsCueBidMade = 1;
        g.auctionFlagB = 1;
        // Every first-round control shown but the club ace.
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = suit == 4;
        EXPECT_EQ(runEveryCall(), row.call) << row.partnersCall << ' ' << row.savedD;
        EXPECT_EQ(g.bidDecidedFlag, 1) << row.partnersCall << ' ' << row.savedD;
    }
}

// An opponent's five-level bid above any cue bid we could make, once we have cue-bid in our
// agreed hearts: double at once, and the block ends. Without an opponent's seat marked, or
// with partner's five-level bid, no double.
TEST_F(MainRulesEveryCallTest, PenaltyDoubleAtTheFiveLevel) {
    struct Row {
        char theirMark;
        const char* call;
    };
    for (const Row& row : {Row{'E', "Db"}, Row{' ', ""}}) {
        southHolds("K432.KQ32.Q32.32", 10);
        auctionSoFar({"1h", "P", "3h", "P", "4c", "P", "4h", "5s"});
        ourRecords("4hS", "3hS", "4hS");
        ourSuit('h');
        g.nsCueBidMade = 1;
        g.levelBasic = 1;
        g.sideSeatLetterMark[2] = row.theirMark;
        EXPECT_EQ(runEveryCall(), row.call) << row.theirMark;
        EXPECT_EQ(ctx().blockEnded, row.call[0] == 'D') << row.theirMark;
    }
}

// After our 2NT: partner's second minor with four cards, our own jump shift and 12 points:
// four of the minor, the side no longer game forcing; with 11 points five.
TEST_F(MainRulesEveryCallTest, GameInPartnersMinorAfterOurTwoNotrump) {
    struct Row {
        std::int32_t combined;
        const char* call;
    };
    for (const Row& row : {Row{12, "4c"}, Row{11, "5c"}}) {
        southHolds("K32.Q32.32.AQ432", row.combined);
        setJumpShift(kClubLetter);
        g.nsGameForcing = 1;
        auctionSoFar({"1d", "P", "2t", "P", "3c", "P"});
        ourRecords("3cN", "2tS", "3cN");
        EXPECT_EQ(runEveryCall(), row.call) << row.combined;
        EXPECT_EQ(g.nsGameForcing, 0) << row.combined;
    }
}

// Partner's 3NT after our 2NT: the ace ask (Gerber over partner's notrump) with 19 points
// while the bidding is below four, otherwise a pass; at the six level the group passes before
// anything else.
TEST_F(MainRulesEveryCallTest, AfterPartnersThreeNotrump) {
    struct Row {
        std::vector<std::string> auction;
        std::int32_t points;
        const char* call;
    };
    const Row rows[] = {
        {{"1d", "P", "2t", "P", "3t", "P"}, 19, "4c"},
        {{"1d", "P", "2t", "P", "3t", "4c"}, 19, "P"},
        {{"1d", "P", "2t", "P", "3t", "P"}, 18, "P"},
        {{"1d", "P", "2t", "P", "3t", "6c"}, 19, "P"},
    };
    for (const Row& row : rows) {
        southHolds("KQ3.AQ32.K32.K32", 19);
        g.bidderPoints = row.points;
        auctionSoFar(row.auction);
        ourRecords("2tS", "2tS", "3tN");
        EXPECT_EQ(runEveryCall(), row.call) << row.points;
    }
}

// Agreed hearts at the two level with two of them, two aces, 19 points and a modest hand:
// four hearts as a jump bid.
TEST_F(MainRulesEveryCallTest, FourOfOurMajorWithNineteen) {
    southHolds("AK32.32.AK32.432", 19);
    auctionSoFar({"1h", "P", "1s", "P", "2h", "P"});
    ourRecords("2hN", "1sS", "2hN");
    EXPECT_EQ(runEveryCall(), "4h");
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// Their heart suit unstopped over partner's three diamonds, balanced: cue-bid it, game
// forcing; with three diamonds and 11 points, the opponents not playing Michaels, the cue bid
// is withdrawn into a pass and the side is no longer game forcing.
TEST_F(MainRulesEveryCallTest, CueBidOfTheirSuitOrWithdrawn) {
    struct Row {
        std::int32_t combined;
        Flag michaels;
        const char* call;
        Flag forcing;
    };
    const Row rows[] = {{11, 0, "P", 0}, {12, 0, "1h", 1}, {11, 1, "1h", 1}};
    for (const Row& row : rows) {
        southHolds("KQ32.432.Q32.K32", row.combined);
        g.ewMichaelsCueBid = row.michaels;
        auctionSoFar({"1d", "1h", "2c", "P", "3d", "P"});
        ourRecords("3dN", "2cS", "3dN");
        theyBid("1hE");
        EXPECT_EQ(runEveryCall(), row.call) << row.combined << ' ' << int(row.michaels);
        EXPECT_EQ(g.nsGameForcing, row.forcing) << row.combined << ' ' << int(row.michaels);
    }
}

// Agreed hearts with nothing chosen before: our suit at game with 17 points and no
// two-over-one (a jump bid, so the call is settled), the cheapest level with 16; over our 1NT
// start at the three level a pass with 9 points.
TEST_F(MainRulesEveryCallTest, DefaultRaiseAndPassOverOneNotrump) {
    struct Row {
        std::vector<std::string> auction;
        const char* savedA;
        const char* partners;
        std::int32_t combined;
        const char* call;
        Flag settled;
    };
    const Row rows[] = {
        {{"1h", "P", "1s", "P", "2h", "P"}, "1sS", "2hN", 17, "4h", 1},
        {{"1h", "P", "1s", "P", "2h", "P"}, "1sS", "2hN", 16, "1h", 0},
        {{"1h", "P", "1t", "P", "3h", "P"}, "1tS", "3hN", 9, "P", 0},
        {{"1h", "P", "1t", "P", "3h", "P"}, "1tS", "3hN", 10, "1h", 0},
    };
    for (const Row& row : rows) {
        southHolds("Q432.K32.Q32.432", row.combined);
        auctionSoFar(row.auction);
        ourRecords(row.partners, row.savedA, row.partners);
        EXPECT_EQ(runEveryCall(), row.call) << row.partners << ' ' << row.combined;
        EXPECT_EQ(g.bidDecidedFlag, row.settled) << row.partners << ' ' << row.combined;
    }
}

// Partner's game in our agreed hearts with a minimum: the hand passes, by this group's rule when
// both sides have made a jump bid, by the later groups' otherwise.
TEST_F(MainRulesEveryCallTest, AtGameInTheAgreedSuit) {
    struct Row {
        Flag theirJump;
        const char* call;
    };
    for (const Row& row : {Row{1, "P"}, Row{0, "P"}}) {
        southHolds("Q432.K32.Q32.432", 10);
        auctionSoFar({"1h", "P", "1s", "P", "4h", "P"});
        ourRecords("4hN", "1sS", "4hN");
        g.sideFlagE[1] = 1;
        g.sideFlagE[2] = row.theirJump;
        EXPECT_EQ(runEveryCall(), row.call) << int(row.theirJump);
    }
}

}  // namespace
