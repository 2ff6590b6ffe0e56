// The fourth call's rebid rules after their first rules: group 1's competitive and game-level
// rules and group 2's passed-hand, slam and two-over-one rules, run through the whole block.
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/responder_rebid/fourth_call_rebid_rules.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

class RebidCompetitionAndSlamRulesTest : public RebidBlockTest {
protected:
    BlockOutcome run() {
        Flag decided = 0;
        Flag passWanted = 0;
        Flag callMade = 0;
        char strain = kNoStrain;
        fourthCallRebidRules(decided, passWanted, callMade, strain);
        return outcome(decided, passWanted, callMade, strain);
    }
    // Groups 1 and 2 alone, without the situation block and the closing rule after them: for a
    // rule that leaves the call open.
    BlockOutcome runGroupsOneAndTwo() {
        return runRebidGroups(rebidRulesFirstGroup, rebidRulesCompetitiveGroup,
                              rebidRulesSecondGroup);
    }
};

// R20 (Advanced): their 3NT over our agreed hearts: hearts again at the cheapest level, not
// firm. Without the Advanced level the game-reached rules end in R44's pass.
TEST_F(RebidCompetitionAndSlamRulesTest, OurSuitOverTheirNotrumpGame) {
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced);
        southHolds("A5.KQ73.K832.J52", 12);
        g.levelAdvanced = advanced;
        ourCalls("2hN", "2hN", "1hS", "1hS");
        ourSuit('h');
        eastBids("3tE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, advanced ? 1 : 0);
        EXPECT_EQ(out.passWanted, advanced ? 0 : 1);
        if (!advanced) continue;
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, '1');
        EXPECT_EQ(g.bidDecidedFlag, 0);
    }
}

// R23: their 3C over partner's 2H, six hearts and a singleton club: hearts at the cheapest
// level; with hearts the longest suit and an ace-headed five-card spade suit, the spades.
TEST_F(RebidCompetitionAndSlamRulesTest, OurSuitWithShortnessInTheirs) {
    struct Row {
        const char* hand;
        char strain;
    };
    for (const Row row : {Row{"AJ852.KQJ852.3.2", 's'}, Row{"KJ852.AQJ852.3.2", 'h'}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 14);
        ourCalls("2hN", "2hN", "1sS", "1sS");
        ourSuit('h');
        eastBids("3cE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, '1');
    }
}

// R35: partner's 3NT in an uncontested ACOL auction, balanced: 6NT from 13 HCP, 7NT from 16;
// without ACOL the game-reached rules pass (R44).
TEST_F(RebidCompetitionAndSlamRulesTest, NotrumpSlamOverPartnersThreeNotrump) {
    struct Row {
        std::int32_t hcp;
        bool acol;
        Flag decided;
        char level;
    };
    for (const Row row : {Row{13, true, 1, '6'}, Row{15, true, 1, '6'}, Row{16, true, 1, '7'},
                          Row{12, true, 0, '1'}, Row{16, false, 0, '1'}}) {
        SCOPED_TRACE(row.hcp);
        SCOPED_TRACE(row.acol);
        southHolds("AQ5.KJ3.Q832.K52", 15);
        g.bidderHcp = row.hcp;
        g.nsAcol = row.acol;
        ourCalls("3tN", "3tN", "1hS", "1hS");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.passWanted, row.decided ? 0 : 1);
        EXPECT_EQ(out.level, row.level);
        if (row.decided) {
            EXPECT_EQ(out.strain, 't');
        }
    }
}

// R39: their 6NT over partner's 6S is doubled by the block itself (callMade, no strain chosen).
// When they have redoubled, no double is left to make: the rule does not fire, nothing is
// recorded, and the game-reached rules pass instead.
TEST_F(RebidCompetitionAndSlamRulesTest, DoubleOfTheirSixLevelBid) {
    for (const bool redoubled : {false, true}) {
        SCOPED_TRACE(redoubled);
        southHolds("AK5.KQ3.Q832.J52", 13);
        ourCalls("6sN", "6sN", "1dS", "1dS");
        eastBids("6tE");
        if (redoubled) {
            g.auctionHistory.push_back("Db");
            g.auctionHistory.push_back("RD");
            g.callBidder = kRedoubledMark;
        }
        const std::size_t callsBefore = g.auctionHistory.size();
        const BlockOutcome out = run();
        EXPECT_EQ(out.callMade, redoubled ? 0 : 1);
        EXPECT_EQ(out.passWanted, redoubled ? 1 : 0);
        EXPECT_EQ(out.decided, 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        if (redoubled) {
            EXPECT_EQ(g.auctionHistory.size(), callsBefore);
        } else {
            EXPECT_EQ(lastHistoryCall(), "Db");
        }
    }
}

// R45: both partners passed hands: pass.
TEST_F(RebidCompetitionAndSlamRulesTest, BothPassedHands) {
    for (const bool partnerPassed : {true, false}) {
        SCOPED_TRACE(partnerPassed);
        southHolds("A5.KQ73.K832.J52", 10);
        ourCalls("2dN", "2dN", "1hS", "1hS");
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kSouth))] = 1;
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kNorth))] = partnerPassed;
        const BlockOutcome out = run();
        EXPECT_EQ(out.passWanted, partnerPassed ? 1 : 0);
    }
}

// R47 (Advanced): after our jump in spades in a quiet auction, six losers are enough for six
// spades even with 12 combined; the bid is not firm. At the Intermediate level groups 1 and 2
// leave the call open.
TEST_F(RebidCompetitionAndSlamRulesTest, DirectSmallSlamAfterOurJump) {
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced);
        southHolds("AKQJ52.AK3.AK2.2", 12);
        g.levelAdvanced = advanced;
        ourCalls("3sN", "3sN", "1sS", "1sS");
        ourSuit('s');
        g.sideFlagE[kNorthSouth] = 1;
        const BlockOutcome out = runGroupsOneAndTwo();
        EXPECT_EQ(out.decided, advanced ? 1 : 0);
        if (!advanced) continue;
        EXPECT_EQ(out.strain, 's');
        EXPECT_EQ(out.level, '6');
        EXPECT_EQ(g.bidDecidedFlag, 0);
    }
}

// R63: after our two-over-one and jump in diamonds, partner's 3D and 16 combined: six
// diamonds. After partner's pass there is no strain to raise: the rule does not fire (it would
// hand the pass's 'b' to the call as a six-level bid).
TEST_F(RebidCompetitionAndSlamRulesTest, SmallSlamAfterTwoOverOneAndJump) {
    struct Row {
        const char* lastBid;
        const char* lastCall;
        Flag decided;
    };
    for (const Row row : {Row{"3dN", "3dN", 1}, Row{"2dS", "0bN", 0}}) {
        SCOPED_TRACE(row.lastCall);
        southHolds("A5.K3.KQJ832.J52", 16);
        ourCalls(row.lastBid, row.lastCall, "1hN", "2dS");
        setCurrentCall(row.lastBid);
        g.sideFlagH[kNorthSouth] = 1;
        g.sideFlagE[kNorthSouth] = 1;
        const BlockOutcome out = runGroupsOneAndTwo();
        EXPECT_EQ(out.decided, row.decided);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(out.level, '6');
        EXPECT_EQ(ourHighestSuitBid(), 'd');
    }
}

// R65: after our two-over-one, partner's raise of our hearts with four of them: game from 13
// combined, six from 20, seven from 23, the cheapest level below 13.
TEST_F(RebidCompetitionAndSlamRulesTest, RaiseOfOurSuitAfterTwoOverOne) {
    struct Row {
        std::int32_t combined;
        char level;
    };
    for (const Row row : {Row{12, '1'}, Row{13, '4'}, Row{20, '6'}, Row{23, '7'}}) {
        SCOPED_TRACE(row.combined);
        southHolds("AK52.KQ73.832.52", row.combined);
        ourCalls("3hN", "3hN", "1sN", "2hS");
        g.sideFlagH[kNorthSouth] = 1;
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(ourHighestSuitBid(), 'h');
    }
}


// Three rules for an auction where the opponents have bid, each shown where it fires after
// East's earlier 1NT overcall, a bid that records no suit of theirs: our agreed hearts again
// over partner's 3NT game (R20, Advanced), the other suit of a two-suiter over partner's 2NT
// (R21) and the ace ask over partner's four-level raise (R25; 4C, Gerber, as Blackwood is off).
// In an auction they left alone, or after East's take-out double (no bid), none of them fires.
TEST_F(RebidCompetitionAndSlamRulesTest, CompetitiveRulesSeeTheirNotrumpBid) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;  // last bid, last call, call A and call D
        char ourHigh;
        bool advanced;
        char strain;  // the rule's call
        char level;
    };
    const Row rows[] = {
        {"R20 our suit", "A5.KQ73.K832.J52", 12, "2hN 3tN 1hS 1hS", 'h', true, 'h', '1'},
        {"R21 other suit", "AQJ52.KQ873.5.32", 12, "1dN 2tN 1sS 1sS", kNoStrain, false, 'h', '1'},
        {"R25 ace ask", "A5.KQ873.A8.K532", 17, "1hS 4hN 1hS 1hS", 'h', false, 'c', '4'},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            southHolds(row.hand, row.combined);
            g.levelAdvanced = row.advanced ? 1 : 0;
            eastEarlier(east);
            ourCalls(row.calls);
            ourSuit(row.ourHigh);
            const BlockOutcome out = runRebidGroups(rebidRulesCompetitiveGroup);
            const bool ruleCall =
                out.decided && out.strain == row.strain && out.level == row.level;
            EXPECT_EQ(ruleCall, east == EastEarlier::Notrump);
        }
    }
}

// R26: our hearts over their game, above our agreed diamonds and above their suit. Their 3NT
// after their clubs, or their 5C, is passed by the hearts; their 3NT alone (the call recorder
// keeps no last-bid strain for notrump) names no suit of theirs to rank the hearts above.
TEST_F(RebidCompetitionAndSlamRulesTest, OurMajorOverTheirGameWantsTheirSuit) {
    struct Row {
        const char* theirGame;
        char theirLastSuit;  // their last suit bid, ' ' when they bid none
        bool hearts;
    };
    for (const Row row : {Row{"5cE", 'c', true}, Row{"3tE", 'c', true}, Row{"3tE", ' ', false}}) {
        SCOPED_TRACE(std::string(row.theirGame) + row.theirLastSuit);
        southHolds("A5.KQ73.K832.J52", 14);
        ourCalls("2hS", "3dN", "1dN", "1dN");
        ourSuit('d');
        eastBids(row.theirGame);
        g.ewLastBidStrain = row.theirLastSuit;
        g.sideSeatLetterMark[kEastWest] = 'E';
        const BlockOutcome out = runRebidGroups(rebidRulesCompetitiveGroup);
        EXPECT_EQ(out.decided && out.strain == 'h' && out.level == '1', row.hearts);
    }
}

// R31: partner's hearts again, six good hearts of ours, and their four-level bid in the suit
// of our call A. After our cue bid of their spades, over their 4S the hearts are bid again;
// when their only bids were notrump (1NT, then 4NT), our unsaved call A and their missing
// last-bid strain are both blank, no cue-bid auction, and the rule stays out.
TEST_F(RebidCompetitionAndSlamRulesTest, LongSuitOverTheirCueBidSuitWantsTheirSuit) {
    struct Row {
        bool cueBid;
    };
    for (const Row row : {Row{true}, Row{false}}) {
        SCOPED_TRACE(row.cueBid);
        southHolds("A5.KQT873.K83.52", 14);
        ourCalls("3hN", "3hN", row.cueBid ? "2sS" : "", "1hN");
        ourSuit('h');
        if (row.cueBid) {
            eastBids("4sE");
            theirSuit('s');
        } else {
            eastBids("4tE");
            g.ewLastBidStrain = kUnset;
            setCall(g.ewSavedCallA, "1tE");
        }
        g.sideSeatLetterMark[kEastWest] = 'E';
        const BlockOutcome out = runRebidGroups(rebidRulesCompetitiveGroup);
        EXPECT_EQ(out.decided && out.strain == 'h' && out.level == '1', row.cueBid);
    }
}

}  // namespace
