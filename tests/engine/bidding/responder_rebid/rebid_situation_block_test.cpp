#include "engine/bidding/responder_rebid/rebid_situation_block.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

class RebidSituationBlockTest : public RebidBlockTest {
protected:
    // South's points and high-card points, set apart from the hand's own count.
    void southPoints(std::int32_t points, std::int32_t hcp) {
        g.bidderPoints = points;
        g.bidderHcp = hcp;
    }
    // North's right-hand opponent (West) has passed since North's bid.
    void westPassedSincePartnersBid() {
        actAsTestSeat(kWest);
        countPassForLho();
        actAs(kSouth);
    }
    BlockOutcome runClosingRule(Flag passWanted = 0, Flag callMade = 0) {
        Flag decided = 0;
        char strain = kNoStrain;
        RebidRulesContext ctx(decided, passWanted, callMade, strain);
        loadRebidRulesValues(ctx);
        rebidClosingRule(ctx);
        return outcome(decided, passWanted, callMade, strain);
    }
};

// T2: partner's 2NT as call D over his hearts, 9 points and four hearts: the notrump sub-block
// raises hearts, to game with 13 combined unless Gerber keeps partner's notrump open; below 13
// combined at the level newBidLevel holds.
TEST_F(RebidSituationBlockTest, NotrumpSubBlockRaisesPartnersMajor) {
    struct Row {
        std::int32_t combined;
        bool gerber;
        char level;
    };
    for (const Row row : {Row{13, false, '4'}, Row{12, false, '1'}, Row{13, true, '1'}}) {
        SCOPED_TRACE(row.combined);
        SCOPED_TRACE(row.gerber);
        southHolds("K52.QJ73.8632.Q5", row.combined);
        southPoints(9, 9);
        ourCalls("1hN", "2tN", "1sS", "2tN");
        g.nsGerber = row.gerber ? 1 : 0;
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(ourHighestSuitBid(), 'h');
    }
}

// A6 and A11: partner's two-level hearts over our agreed hearts and their 2S. Four hearts and
// 14 combined after partner's one-level opening: a firm jump to game; a minimum passes.
TEST_F(RebidSituationBlockTest, AgreedMajorInCompetition) {
    struct Row {
        std::int32_t combined;
        Flag decided;
        Flag passWanted;
        char level;
    };
    for (const Row row : {Row{14, 1, 0, '4'}, Row{9, 0, 1, '1'}}) {
        SCOPED_TRACE(row.combined);
        southHolds("84.KJ73.AQ52.J62", row.combined);
        southPoints(11, 11);
        g.auctionCharC = '0';
        ourCalls("2hN", "2hN", "1hN", "2hN");
        ourSuit('h');
        eastBids("2sE");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.passWanted, row.passWanted);
        EXPECT_EQ(out.level, row.level);
        if (row.decided) {
            EXPECT_EQ(out.strain, 'h');
            EXPECT_EQ(g.bidDecidedFlag, 1);
            EXPECT_TRUE(ourSideMadeJumpBid());
        }
    }
}

// B3: partner's hearts over our spades with three hearts (Advanced) always decides in hearts:
// with invitational values over his one-level call a jump, and with no step applying hearts at
// the cheapest level.
TEST_F(RebidSituationBlockTest, HeartsOverSpadesAlwaysDecides) {
    struct Row {
        const char* lastCall;
        char level;
        bool jump;
    };
    for (const Row row : {Row{"1hN", '3', true}, Row{"2hN", '1', false}}) {
        SCOPED_TRACE(row.lastCall);
        southHolds("KJ85.Q73.K52.852", 11);
        southPoints(10, 10);
        g.levelAdvanced = 1;
        ourCalls("1hN", row.lastCall, "1sS", "1sS");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jump);
        EXPECT_EQ(ourHighestSuitBid(), 'h');
    }
}

// B17 and B14: partner's 4H game in a contested auction with three hearts: 13 to 15 combined
// pass; with 16 combined the fit is raised at the cheapest level over partner's game.
TEST_F(RebidSituationBlockTest, PartnersFourLevelRebid) {
    struct Row {
        std::int32_t combined;
        Flag decided;
        Flag passWanted;
    };
    for (const Row row : {Row{14, 0, 1}, Row{16, 1, 0}}) {
        SCOPED_TRACE(row.combined);
        southHolds("KQ852.J73.K52.63", row.combined);
        southPoints(10, 9);
        ourCalls("4hN", "4hN", "1sS", "1sS");
        theirSuit('d');
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.passWanted, row.passWanted);
        if (row.decided) {
            EXPECT_EQ(out.strain, 'h');
            EXPECT_EQ(out.level, '1');
            EXPECT_EQ(ourHighestSuitBid(), 'h');
        }
    }
}

// L6: six spades, partner's two-level diamonds above his clubs and 13 combined: game in
// spades. The game bid skips the long-suit tail's jump test after a one-level call A, and
// takes it after a two-level one.
TEST_F(RebidSituationBlockTest, LongSuitGameAfterPartnersTwoLevelSuit) {
    for (const bool twoLevelStart : {false, true}) {
        SCOPED_TRACE(twoLevelStart);
        southHolds("AQJ852.K3.52.763", 13);
        southPoints(11, 10);
        ourCalls("1cN", "2dN", twoLevelStart ? "2sS" : "1sS", "2dN");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 's');
        EXPECT_EQ(out.level, '4');
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, twoLevelStart);
    }
}

// L37: 1H - 1S - 2H uncontested, six spades short of game on their own, a singleton heart and
// 18 combined, no unbid five-card or good four-card suit: South shows the three-card side suit
// headed by two of the top three honours at the cheapest level, diamonds or clubs, so that
// partner can judge notrump or a spade contract.
TEST_F(RebidSituationBlockTest, SideSuitWithTwoTopHonoursOverPartnersRepeatedMajor) {
    struct Row {
        const char* hand;
        char strain;
    };
    for (const Row row : {Row{"KJ8652.5.AQ4.763", 'd'}, Row{"KJ8652.5.763.AQ4", 'c'}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 18);
        southPoints(11, 10);
        ourCalls("1hN", "2hN", "1sS", "1sS");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, '1');
    }
}

// L50: a seven-card suit, four of partner's hearts, a singleton and 18 combined with splinters
// on. Partner's three-level call leaves no room for the splinter; the declined splinter makes
// no call (never a call in no strain), and the level of call A's suit follows: game with seven
// diamonds headed by the ace, king and queen.
TEST_F(RebidSituationBlockTest, DeclinedSplinterMakesNoCall) {
    southHolds("5.KQ73.AKQ8652.4", 18);
    southPoints(16, 14);
    g.nsSplinter = 1;
    ourCalls("1cN", "3hN", "1dS", "1dS");
    const BlockOutcome out = runRebidGroups(rebidSituationBlock);
    EXPECT_EQ(out.decided, 1);
    EXPECT_EQ(out.strain, 'd');
    EXPECT_EQ(out.level, '4');
}

// L32: a weak six-card suit headed below the queen, a singleton of partner's repeated hearts
// and 10 high-card points. Over their 3C with the clubs for it: a penalty double, the call made
// by the block. Over partner's own three-level bid: a pass, never a double. Over their 3C that
// partner has doubled already: a pass, for no second double (nor a redouble) is legal.
TEST_F(RebidSituationBlockTest, WeakSuitDoublesOnlyTheirUndoubledBid) {
    struct Row {
        const char* name;
        const char* current;
        std::vector<std::string> history;
        Flag passWanted;
        Flag callMade;
    };
    const Row rows[] = {
        {"their 3C", "3cE", {"P", "3c"}, 0, 1},
        {"partner's 3H", "3hN", {"P", "P", "P", "3h", "P"}, 1, 0},
        {"their 3C doubled by partner", "3cD", {"P", "3c", "P", "P", "Db", "P"}, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds("J98752.3.65.AKQ4", 11);
        southPoints(10, 10);
        ourCalls("2hN", "2hN", "1sS", "1sS");
        if (row.current[2] != 'N') {
            setCall(g.ewLastBid, "3cE");
            g.ewLastBidStrain = 'c';
        }
        setCurrentCall(row.current);
        g.auctionHistory = row.history;
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.passWanted, row.passWanted);
        EXPECT_EQ(out.callMade, row.callMade);
        EXPECT_EQ(hasDoubled(), row.callMade != 0);
        EXPECT_EQ(lastHistoryCall() == "Db", row.callMade != 0);
    }
}

// F1 and F10: six spades after our one-level start and partner's 2C below them in a quiet
// auction: with 10 high-card points a jump to 3S, with 9 (and under 13 points) spades at the
// cheapest level.
TEST_F(RebidSituationBlockTest, LevelOfCallASuit) {
    struct Row {
        std::int32_t hcp;
        char level;
        bool jump;
    };
    for (const Row row : {Row{10, '3', true}, Row{9, '1', false}}) {
        SCOPED_TRACE(row.hcp);
        southHolds("AQ9852.J73.K5.63", 11);
        southPoints(10, row.hcp);
        ourCalls("1dN", "2cN", "1sS", "1sS");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 's');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jump);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// C1: partner's raise of our diamonds, three of them and a balanced hand in a quiet auction:
// notrump with 11 high-card points, with 10 only under Acol.
TEST_F(RebidSituationBlockTest, NotrumpOverPartnersMinorRaise) {
    struct Row {
        std::int32_t hcp;
        bool acol;
        Flag decided;
    };
    for (const Row row : {Row{11, false, 1}, Row{10, false, 0}, Row{10, true, 1}}) {
        SCOPED_TRACE(row.hcp);
        SCOPED_TRACE(row.acol);
        southHolds("K52.AJ73.Q52.J62", 12);
        southPoints(10, row.hcp);
        g.nsAcol = row.acol ? 1 : 0;
        ourCalls("1dN", "2dN", "1hS", "1hS");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(out.strain, 't');
            EXPECT_EQ(out.level, '1');
        }
    }
}

// C7: partner's raise of our diamonds and a flat hand with values in a quiet auction: 3NT, a
// jump shift from the two level; 6NT with 19 points.
TEST_F(RebidSituationBlockTest, NotrumpWithFlatHandOverMinorRaise) {
    struct Row {
        std::int32_t points;
        char level;
        bool jumpShift;
    };
    for (const Row row : {Row{15, '3', true}, Row{19, '6', false}}) {
        SCOPED_TRACE(row.points);
        southHolds("KJ5.AQ4.K963.Q82", 15);
        southPoints(row.points, 15);
        ourCalls("1dS", "2dN", "1dS", "1dS");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 't');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(madeJumpShift() != 0, row.jumpShift);
    }
}

// The side-suit tests the block reads: a side suit of three or more with two top honours
// (not the longest suit nor our last bid's), and a four-card side suit headed by the ten or
// lower (not our last call's nor our last bid's).
TEST_F(RebidSituationBlockTest, SideSuitTests) {
    struct Row {
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        char twoTopHonours;
        bool weakFour;
    };
    const Row rows[] = {
        {"AKQ952.KQ4.J5.63", "1cN", "1cN", 'h', false},
        {"AKQ952.KQ4.J5.63", "1hN", "1hN", kNoStrain, false},
        {"AK52.T963.K2.Q84", "1sN", "1sN", kNoStrain, true},
        {"AK52.T963.K2.Q84", "1sN", "2hN", kNoStrain, false},
        {"AK52.J963.KQ2.Q8", "1sN", "1sN", 'd', false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        SCOPED_TRACE(row.lastCall);
        southHolds(row.hand, 10);
        ourCalls(row.lastBid, row.lastCall, "1sS", "1sS");
        EXPECT_EQ(sideSuitWithTwoTopHonours(), row.twoTopHonours);
        EXPECT_EQ(hasWeakFourCardSideSuit(), row.weakFour);
    }
}

// The closing rule: partner's 2NT passed by West and six cards of call A's suit: 3H with 5
// points, 4H from 6; 4D with 8 points, 5D from 9; firm bids. It fires also when a pass is
// wanted, and not without West's pass, nor after the block has made a double itself (the
// driver makes no second call).
TEST_F(RebidSituationBlockTest, ClosingRulePlacesCallASuit) {
    struct Row {
        const char* hand;
        const char* callA;
        std::int32_t points;
        bool westPassed;
        Flag passWanted;
        Flag callMade;
        Flag decided;
        char strain;
        char level;
    };
    const Row rows[] = {
        {"52.QJ9742.852.63", "1hS", 5, true, 0, 0, 1, 'h', '3'},
        {"52.QJ9742.852.63", "1hS", 6, true, 1, 0, 1, 'h', '4'},
        {"52.63.QJ9742.852", "1dS", 8, true, 0, 0, 1, 'd', '4'},
        {"52.63.QJ9742.852", "1dS", 9, true, 0, 0, 1, 'd', '5'},
        {"52.QJ9742.852.63", "1hS", 6, false, 0, 0, 0, kNoStrain, '1'},
        {"52.QJ9742.852.63", "1hS", 6, true, 0, 1, 0, kNoStrain, '1'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.callA);
        SCOPED_TRACE(row.points);
        southHolds(row.hand, 10);
        southPoints(row.points, row.points);
        ourCalls("1sN", "2tN", row.callA, "2tN");
        if (row.westPassed) westPassedSincePartnersBid();
        southPoints(row.points, row.points);
        const BlockOutcome out = runClosingRule(row.passWanted, row.callMade);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(g.bidDecidedFlag, row.decided);
    }
}

// The situation block's rules for an auction the opponents have left alone, each shown on the
// auction where it fires and again after East's earlier 1NT overcall (a bid that records no
// suit of theirs), where it no longer does: notrump with a flat 12 over partner's 2NT (T3), the
// game-forcing jump shift (L12), the side suit of two top honours (L37), notrump over partner's
// minor raise (C1), the limit jump in our last bid's suit (L26), the raise of partner's
// repeated major (L36), the jump raise of partner's new major (L44), 3NT over partner's 1NT
// (L52), the jumps in call A's suit (F4, F6), 3NT over partner's 1NT after our minor (C8) and
// notrump over partner's weak major (C9, Advanced). East's take-out double is no bid: each
// still fires after it.
TEST_F(RebidSituationBlockTest, QuietAuctionRulesWantTheOpponentsSilent) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined, points, hcp;
        std::string_view calls;  // last bid, last call, call A and call D
        bool advanced;
        char strain;  // the call of the quiet auction
        char level;
        char ourHigh = kNoStrain;
    };
    const Row rows[] = {
        {"T3 notrump", "KQ52.73.Q632.AJ5", 18, 9, 12, "1hN 2tN 1sS 2tN", false, 't', '1'},
        {"L12 jump shift", "5.AKJ4.AQJ852.63", 24, 16, 15, "2cN 2cN 1dS 1sN", false, 'h', '3'},
        {"L37 side suit", "KJ8652.5.AQ4.763", 18, 11, 10, "1hN 2hN 1sS 1sS", false, 'd', '1'},
        {"F4 jump in call A's suit", "5.AQ9852.K73.J63", 11, 10, 10, "1sN 1sN 1hS 1hS", false, 'h',
         '3'},
        {"C1 notrump", "K52.AJ73.Q52.J62", 12, 10, 11, "1dN 2dN 1hS 1hS", false, 't', '1'},
        {"L26 limit jump", "A87532.5.KQ74.63", 15, 10, 9, "1dS 1hN 1sS 1sS", false, 'd', '3'},
        {"L36 raise", "KJ8652.Q5.A74.63", 13, 11, 10, "2hN 2hN 1sS 1hN", false, 'h', '1'},
        {"L44 jump raise", "5.K873.AQJ852.63", 15, 11, 10, "1dS 1hN 1dS 1dS", false, 'h', '3'},
        {"L52 3NT", "K5.A73.AQJ852.K3", 26, 18, 17, "1tN 1tN 1dS 1dS", false, 't', '3'},
        {"C8 3NT", "KQ52.A73.KJ52.63", 25, 13, 13, "1dS 1tN 1dS 1dS", false, 't', '3'},
        {"C9 notrump", "K5.Q73.T9852.K63", 12, 10, 8, "1dS 2hN 1dS 1dS", true, 't', '1', 'h'},
        {"F6 jump", "5.AQ9852.Q73.J63", 11, 10, 9, "1sN 1sN 1hS 1hS", false, 'h', '3'},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            const bool theirNotrump = east == EastEarlier::Notrump;
            southHolds(row.hand, row.combined);
            southPoints(row.points, row.hcp);
            g.levelAdvanced = row.advanced ? 1 : 0;
            eastEarlier(east);
            ourCalls(row.calls);
            ourSuit(row.ourHigh);
            const BlockOutcome out = runRebidGroups(rebidSituationBlock);
            const bool quietCall =
                out.decided && out.strain == row.strain && out.level == row.level;
            EXPECT_EQ(quietCall, !theirNotrump);
        }
    }
}

// The competitive rules read the opponents' notrump as a bid and their take-out double as none:
// each row is an auction where East's only bid was notrump (it records no suit of theirs), the
// 1NT earlier or the 2NT just made, and the rule then makes its call; the same auction with
// East silent, or with his earlier double, makes no call here. Partner's 3H with three hearts
// and 12 combined: 4H (A2). A balanced 12 after partner's diamond rebid over our hearts:
// notrump, there is no suit of theirs to stop (A4). Four of our agreed hearts over their 2NT:
// game with 14 combined (A6), a pass with 9 (A11). Partner's clubs with four hearts and three
// clubs: back to hearts (A7). Partner's hearts, a singleton, with five diamonds: diamonds
// (A10). Five of our agreed hearts: 3H with 11 combined, 4H with 14 (A14).
TEST_F(RebidSituationBlockTest, CompetitiveRulesHearTheirNotrump) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined, points, hcp;
        std::string_view calls;  // last bid, last call, call A and call D
        char ourHigh;
        bool notrumpIsCurrentBid;  // East's 2NT is the current bid, else his 1NT came earlier
        bool partnerMark;          // our side's seat mark is North's
        Flag passWanted;
        char strain;  // the call after East's notrump
        char level;
        bool jump;
    };
    const Row rows[] = {
        {"A2 our major", "K84.QJ7.A652.J62", 12, 11, 11, "3hN 3hN 1hN 2hN", 'h', false, true, 0,
         'h', '1', false},
        {"A4 notrump", "KJ5.QJ73.K52.Q63", 12, 12, 12, "2dN 2dN 1dN 1hS", 'h', false, false, 0, 't',
         '1', false},
        {"A6 game", "84.KJ73.AQ52.J62", 14, 11, 11, "2hN 2hN 1hN 2hN", 'h', true, false, 0, 'h',
         '4', true},
        {"A11 pass", "84.KJ73.AQ52.J62", 9, 11, 11, "2hN 2hN 1hN 2hN", 'h', true, false, 1,
         kNoStrain, '1', false},
        {"A7 our major", "K52.QJ73.K52.Q63", 12, 12, 12, "1hS 2cN 1cN 1hS", 'h', false, false, 0,
         'h', '1', false},
        {"A10 our suit", "AQ72.5.KJ852.Q63", 12, 12, 12, "1dS 2hN 1cN 1dS", 'h', false, false, 0,
         'd', '1', false},
        {"A14 cheapest", "84.KJ973.AQ5.J62", 11, 11, 11, "2hN 2hN 1hN 2hN", 'h', false, false, 0,
         'h', '1', false},
        {"A14 game", "84.KJ973.AQ5.J62", 14, 11, 11, "2hN 2hN 1hN 2hN", 'h', false, false, 0, 'h',
         '4', true},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            const bool theirNotrump = east == EastEarlier::Notrump;
            const bool theirNotrumpNow = theirNotrump && row.notrumpIsCurrentBid;
            SCOPED_TRACE(std::string(row.name) +
                         (theirNotrumpNow ? ", East's 2NT" : eastEarlierText(east)));
            southHolds(row.hand, row.combined);
            southPoints(row.points, row.hcp);
            g.auctionCharC = '0';
            ourCalls(row.calls);
            ourSuit(row.ourHigh);
            if (row.partnerMark) g.sideSeatLetterMark[kNorthSouth] = 'N';
            if (theirNotrumpNow) {
                eastBidNotrumpEarlier("2tE");
                setCurrentCall("2tE");
            } else {
                eastEarlier(east);
            }
            const BlockOutcome out = runRebidGroups(situationCompetitiveRules);
            if (!theirNotrump) {
                EXPECT_EQ(out.decided, 0);
                EXPECT_EQ(out.passWanted, 0);
                continue;
            }
            EXPECT_EQ(out.decided, row.passWanted ? 0 : 1);
            EXPECT_EQ(out.passWanted, row.passWanted);
            EXPECT_EQ(out.strain, row.strain);
            EXPECT_EQ(out.level, row.level);
            EXPECT_EQ(ourSideMadeJumpBid() != 0, row.jump);
        }
    }
}

// The long-suit rules read "the opponents have bid" as any bid of theirs, notrump included, and
// their take-out double as no bid. Each row is shown in a quiet auction, after East's earlier
// 1NT overcall (a bid that records no suit of theirs) and after East's take-out double. The
// pass of partner's 2NT over our minor with a minimum for our 16-18 notrump (L30) wants an
// auction they left alone: it waits when East bid 1NT (a weak 6-6 hand below the points the
// block asks for, so shown on its group alone). The rules for a contested auction fire after
// East's 1NT, and neither when East was silent nor after his double: a new suit over partner's
// repeated clubs at the three level (L20), the pass of partner's 4D over our jump in diamonds
// (L24), notrump with our diamonds agreed after our two-over-one, nothing of theirs to stop
// (L25), and 3NT over partner's 3C with our long diamonds (L35). Level '1' is the cheapest.
TEST_F(RebidSituationBlockTest, LongSuitRulesReadTheirNotrumpAsABid) {
    enum Setting { kPlain, kAdvanced, kOurJumpInDiamonds, kOurTwoOverOneInDiamonds, kGroupAlone };
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined, points, hcp;
        std::string_view calls;  // last bid, last call, call A and call D
        Setting setting;
        bool quietRule;  // the rule wants the opponents silent
        char strain;     // the rule's call, 'p' its pass
        char level;
    };
    const Row rows[] = {
        {"L30 pass", "5.986532..QJ8752", 10, 5, 3, "1dN 2tN 1hS 2tN", kGroupAlone, true, 'p', '1'},
        {"L20 new suit", "AKJ5.73.KQ9852.6", 16, 14, 13, "1cN 3cN 1dS 3cN", kAdvanced, false, 's',
         '1'},
        {"L24 pass", "K5.Q73.KJ9852.63", 14, 10, 9, "1cN 4dN 1dS 4dN", kOurJumpInDiamonds, false,
         'p', '1'},
        {"L25 notrump", "K5.Q73.AQJ852.63", 16, 12, 12, "1sN 3dN 2dS 3dN", kOurTwoOverOneInDiamonds,
         false, 't', '1'},
        {"L35 3NT", "Q5.A73.KQJ852.63", 16, 13, 12, "1cN 3cN 1dS 3cN", kPlain, false, 't', '1'},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            const bool theirNotrump = east == EastEarlier::Notrump;
            southHolds(row.hand, row.combined);
            southPoints(row.points, row.hcp);
            g.levelAdvanced = row.setting == kAdvanced ? 1 : 0;
            g.nsT16To18 = 1;  // our notrump range is 16 to 18
            eastEarlier(east);
            ourCalls(row.calls);
            if (row.setting == kOurJumpInDiamonds || row.setting == kOurTwoOverOneInDiamonds) {
                ourSuit('d');
            }
            if (row.setting == kOurJumpInDiamonds) setOurJumpBid();
            if (row.setting == kOurTwoOverOneInDiamonds) setOurTwoOverOne();
            const BlockOutcome out = row.setting == kGroupAlone
                                         ? runRebidGroups(situationLongSuitRules)
                                         : runRebidGroups(rebidSituationBlock);
            const bool ruleCall = row.strain == 'p' ? out.passWanted != 0
                                                    : out.decided && out.strain == row.strain &&
                                                          out.level == row.level;
            EXPECT_EQ(ruleCall, row.quietRule != theirNotrump)
                << "decided " << static_cast<int>(out.decided) << " pass "
                << static_cast<int>(out.passWanted) << " " << out.strain << out.level;
        }
    }
}

// The later rules of the long-suit branch that read whether the opponents have bid, each on
// its own and in three auctions: the opponents silent, West's earlier 1NT overcall (a bid that
// records no suit of theirs) and West's earlier take-out double (no bid). East passed at his
// first turn. The rules for an auction they left alone fire when they are silent or have only
// doubled, and not after their 1NT: the return to our minor over partner's new major (L45),
// the seven-card suit's splinter over partner's reverse (L50), game in call A's major over
// partner's 1NT (L55, Advanced), the jump in call A's suit (F1: after their 1NT game with the
// jack third) and five of our agreed minor (F12). The rules for an auction they have bid in
// fire after their 1NT only: the preference for partner's major when our three-level minor is
// outbid (L43), the jump raise of partner's new major (L46), call A's suit at the cheapest
// level over partner's four-level bid below it (L54: in an auction they left alone the level
// cascade places it), the jump in a good seven-card major over partner's raised minor (F3) and
// the pass of partner's major with a fit (F9).
TEST_F(RebidSituationBlockTest, LongSuitLaterRulesReadTheirNotrumpAsABid) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined, points, hcp;
        std::string_view calls;  // last bid, last call, call A and call D
        bool wantsQuiet;         // the rule is for an auction the opponents left alone
        bool pass;               // the rule passes
        char strain;             // else the rule's call
        char level;
        char ourHigh = kNoStrain;
        bool advanced = false;
        bool splinters = false;
    };
    const Row rows[] = {
        {"L45 back to our minor", "5.K73.KQ9852.763", 10, 13, 8, "1dS 1hN 1dS 1dS", true, false,
         'd', '1'},
        {"L50 splinter", "5.KQ73.AKJ8652.4", 20, 16, 13, "1cN 2hN 1dS 2hN", true, false, 's', '3',
         kNoStrain, false, true},
        {"L54 call A's suit", "AQ9852.K73.5.AJ3", 20, 14, 14, "1cN 4cN 2sS 2sS", false, false, 's',
         '1'},
        {"L55 game in our major", "AQ9852.K73.K5.63", 17, 12, 12, "1cN 1tN 1sS 1tN", true, false,
         's', '4', kNoStrain, true},
        {"F1 jump", "AKJ9852.73.K5.63", 12, 11, 11, "1dN 2cN 1sS 1sS", true, false, 's', '3'},
        {"F12 five of our minor", "K5.A73.AQJ852.63", 26, 16, 14, "2dN 2dN 1dS 1dS", true, false,
         'd', '5', 'd'},
        {"L43 partner's major", "K5.Q5.J83.AJ9852", 13, 11, 11, "1hN 3dN 3cS 3cS", false, false,
         'h', '1'},
        {"L46 jump raise", "5.KJ873.AQ9852.6", 12, 12, 10, "1dS 1hN 1dS 1dS", false, false, 'h',
         '3'},
        {"F3 jump in our major", "AQ98752.J5.Q3.63", 12, 11, 9, "2dN 2dN 1sS 1sS", false, false,
         's', '3'},
        {"F9 pass", "5.Q873.KJ9852.63", 10, 8, 6, "1cN 2hN 1dS 1dS", false, true, kNoStrain, '1'},
    };
    struct Before {
        const char* text;
        const char* westsCall;  // their last-bid record as the call recorder keeps it
    };
    const Before befores[] = {{"quiet", ""}, {"West's 1NT", "1tW"}, {"West's double", "  W"}};
    for (const Row& row : rows) {
        for (const Before& before : befores) {
            SCOPED_TRACE(std::string(row.name) + ", " + before.text);
            const bool theirNotrump = before.westsCall[0] == '1';
            southHolds(row.hand, row.combined);
            actAsTestSeat(kEast);
            markPassedHand();
            actAs(kSouth);
            southPoints(row.points, row.hcp);
            g.levelAdvanced = row.advanced ? 1 : 0;
            g.nsSplinter = row.splinters ? 1 : 0;
            g.sideSeatLetterMark[kNorthSouth] = 'N';
            setCall(g.ewLastBid, before.westsCall);
            g.ewLastBidStrain = kUnset;
            ourCalls(row.calls);
            ourSuit(row.ourHigh);
            const BlockOutcome out = runRebidGroups(situationLongSuitLaterRules);
            const bool ruleCall =
                row.pass ? out.passWanted == 1
                         : out.decided && out.strain == row.strain && out.level == row.level;
            EXPECT_EQ(ruleCall, row.wantsQuiet != theirNotrump);
        }
    }
}


// T2's raise of our last bid's major over partner's 2NT gives way, with an opening hand whose
// longest suit is a five-card minor, when the opponents have bid; East's earlier 1NT overcall is
// such a bid, though it records no suit of theirs, and his take-out double is not.
TEST_F(RebidSituationBlockTest, RaiseOverPartnersTwoNotrumpSeesTheirNotrumpBid) {
    for (const EastEarlier east :
         {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
        SCOPED_TRACE(std::string("T2 raise") + eastEarlierText(east));
        southHolds("K52.QJ7.AK832.Q5", 12);
        southPoints(9, 13);
        eastEarlier(east);
        ourCalls("1hN", "2tN", "1sS", "2tN");
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        const bool raise = out.decided && out.strain == 'h' && out.level == '1';
        EXPECT_EQ(raise, east != EastEarlier::Notrump);
    }
}

// L33 (Advanced): partner's three hearts in our agreed hearts, a flat 12 HCP. After our cue
// bid of their diamonds the side stops there; in a quiet auction, where call A was never
// saved, the blank call A and their blank last bid make no cue-bid auction, and no pass is
// asked.
TEST_F(RebidSituationBlockTest, PassAfterOurCueBidWantsTheirSuit) {
    struct Row {
        bool cueBid;
    };
    for (const Row row : {Row{true}, Row{false}}) {
        SCOPED_TRACE(row.cueBid);
        southHolds("KQ5.K873.Q82.J52", 22);
        g.levelAdvanced = 1;
        ourSuit('h');
        ourCalls("2hS", "3hN", row.cueBid ? "2dS" : "", "1hN");
        if (row.cueBid) {
            setCall(g.ewLastBid, "1dE");
            g.ewLastBidStrain = 'd';
            theirSuit('d');
        }
        const BlockOutcome out = runRebidGroups(situationLongSuitRules);
        EXPECT_EQ(out.passWanted, row.cueBid ? 1 : 0);
    }
}

// C5: partner opened 1D and bid 3D, a balanced 14 with three diamonds. When they cue-bid
// our hearts the diamonds go on; in a quiet auction, where call A was never saved, the blank
// call A and their blank last bid make no cue-bid auction, and the flat hand bids notrump.
TEST_F(RebidSituationBlockTest, MinorOverTheirCueBidWantsTheirSuit) {
    struct Row {
        bool cueBid;
        char strain;
    };
    for (const Row row : {Row{true, 'd'}, Row{false, 't'}}) {
        SCOPED_TRACE(row.cueBid);
        southHolds("KQ5.AJ73.Q82.J52", 29);
        southPoints(14, 14);
        g.sideSeatLetterMark[kNorthSouth] = 'N';
        if (row.cueBid) {
            ourCalls("3dN", "3dN", "1hS", "1dN");
            setCall(g.ewLastBid, "2hE");
            g.ewLastBidStrain = 'h';
            theirSuit('h');
        } else {
            ourCalls("3dN", "3dN", "", "1dN");
        }
        const BlockOutcome out = runRebidGroups(rebidSituationBlock);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
    }
}

// Splinters on, 1D - 1H - 1D - 1H and 17 combined: South, four hearts, two aces and a singleton
// club. With a small club the constructive rules splinter, 4C (B6), and so does the jump raise
// of partner's new major (L44). With the bare king of clubs, read in the bidder's own hand,
// there is no splinter: B6 leaves the call to the later rules and L44 jumps to 3H.
TEST_F(RebidSituationBlockTest, SplinterOnlyWithASmallSingleton) {
    struct Row {
        const char* name;
        const char* hand;
        bool constructive;  // B6, the constructive rules; else L44, the later long-suit rules
        Flag decided;
        char strain;
        char level;
    };
    const Row rows[] = {
        {"B6 small club", "AJ5.K873.AQJ85.4", true, 1, 'c', '4'},
        {"B6 bare king", "AJ5.K873.AQJ85.K", true, 0, kNoStrain, '1'},
        {"L44 small club", "AJ5.K873.AQJ85.4", false, 1, 'c', '4'},
        {"L44 bare king", "AJ5.K873.AQJ85.K", false, 1, 'h', '3'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds(row.hand, 17);
        actAsTestSeat(kEast);
        markPassedHand();
        actAs(kSouth);
        southPoints(16, 16);
        g.nsSplinter = 1;
        g.sideSeatLetterMark[kNorthSouth] = 'N';
        ourCalls("1dS 1hN 1dS 1dS");
        const BlockOutcome out = row.constructive ? runRebidGroups(situationConstructiveRules)
                                                  : runRebidGroups(situationLongSuitLaterRules);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, row.level);
    }
}

}  // namespace
