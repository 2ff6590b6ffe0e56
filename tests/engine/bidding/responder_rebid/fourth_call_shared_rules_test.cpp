#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"

#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/bidding/responder_rebid/shared_rules_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

class FourthCallSharedRulesTest : public RebidBlockTest {
protected:
    BlockOutcome run(Flag decided = 0, char strain = kNoStrain) {
        fourthCallSharedRules(decided, strain);
        return outcome(decided, 0, 0, strain);
    }
};

// Step 1: with a suit of ours named and partner's last call in another strain (a pass
// included) at the three level or below, notrump at the cheapest level; in our own strain the
// step does not apply.
TEST_F(FourthCallSharedRulesTest, NotrumpWhenPartnerLeavesOurSuit) {
    struct Row {
        const char* lastCall;
        Flag decided;
    };
    for (const Row row : {Row{"2hN", 1}, Row{"0bN", 1}, Row{"2sN", 0}}) {
        SCOPED_TRACE(row.lastCall);
        southHolds("AQ52.K3.Q832.J52", 12);
        ourCalls("2sN", row.lastCall, "1dS", "1sN");
        setCurrentCall("2sN");
        ourSuit('s');
        g.newBidLevel = '3';
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 't');
        EXPECT_EQ(out.level, '1');
    }
}

// Steps 2 and the closing step: a call decided before the block is kept as it stands; it
// marks the side's strong bid when the side is game forcing, or when it names a new strain
// beside call A with no suit of ours named, except Acol's 2NT in a quiet auction.
TEST_F(FourthCallSharedRulesTest, DecidedCallOnlyClosing) {
    struct Row {
        const char* name;
        Flag gameForcing;
        char strain;
        Flag acol;
        bool strong;
    };
    const Row rows[] = {
        {"game forcing, call A's strain", 1, 'd', 0, true},
        {"call A's strain", 0, 'd', 0, false},
        {"a new suit", 0, 'h', 0, true},
        {"2NT without Acol", 0, 't', 0, true},
        {"Acol's 2NT", 0, 't', 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds("AQ52.K3.Q832.J52", 12);
        ourCalls("1sN", "1sN", "1dS", "1sN");
        g.nsGameForcing = row.gameForcing;
        g.nsAcol = row.acol;
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
        g.newBidLevel = '2';
        const BlockOutcome out = run(1, row.strain);
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, '2');
        EXPECT_EQ(ourSideFlagB() != 0, row.strong);
    }
}

// The suggestion of the take-out answer and the branch it leads to: kept in a quiet auction
// when a fourth suit is left to name (B); in competition set aside when it repeats call D's
// strain (A, still decided) and kept otherwise (C). With no four-card suit beside call A's
// diamonds there is no suggestion: branch A, undecided.
TEST_F(FourthCallSharedRulesTest, SuggestionChoosesTheBranch) {
    struct Row {
        const char* name;
        const char* hand;
        const char* theirBid;
        const char* callD;
        SharedRulesBranch branch;
        char suggestion;
    };
    const Row rows[] = {
        {"quiet, fourth suit to name", "AQ52.K3.Q832.J52", "", "1hN", SharedRulesBranch::B, 's'},
        {"their bid, call D's strain", "AQ52.K3.Q832.J52", "2cE", "1sN", SharedRulesBranch::A,
         's'},
        {"their bid, a new strain", "AQ52.K3.Q832.J52", "2cE", "1hN", SharedRulesBranch::C, 's'},
        {"no suggestion", "A52.K73.Q832.J52", "", "1hN", SharedRulesBranch::A, kNoStrain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds(row.hand, 12);
        ourCalls("1cN", "1hN", "1dS", row.callD);
        if (*row.theirBid != '\0') eastBids(row.theirBid);
        Flag decided = 0;
        char strain = kNoStrain;
        SharedRulesContext ctx(decided, strain);
        loadSharedRulesValues(ctx);
        EXPECT_EQ(suggestSharedRulesBranch(ctx), row.branch);
        EXPECT_EQ(decided, row.suggestion == kNoStrain ? 0 : 1);
        EXPECT_EQ(strain, row.suggestion);
    }
}

// Step 3 hands the block to its branches: with no suggestion (no four-card suit beside call
// A's diamonds) and 19 points over partner's notrump, the ordinary rules bid the quantitative
// 4NT over 1NT and 3NT over 2NT.
TEST_F(FourthCallSharedRulesTest, BranchesChooseTheCall) {
    struct Row {
        const char* lastCall;
        char level;
    };
    for (const Row row : {Row{"1tN", '4'}, Row{"2tN", '3'}}) {
        SCOPED_TRACE(row.lastCall);
        southHolds("AQ5.KQ7.AQ32.Q52", 31);
        ourCalls("1dS", row.lastCall, "1dS", "1hN");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 't');
        EXPECT_EQ(out.level, row.level);
    }
}

// Fourth suit forcing after our clubs, call A's diamonds and partner's 1H: without four
// spades the jump to 2S forces to game; with four spades the bid is natural, its marks taken
// back. Our side's highest suit goes back to none either way.
TEST_F(FourthCallSharedRulesTest, FourthSuitForcingOverPartnersHearts) {
    struct Row {
        const char* hand;
        char level;
        Flag gameForcing;
        char askerMark;
        char alert;
    };
    for (const Row row : {Row{"AQ5.K3.Q832.J752", '2', 1, 'S', 1},
                          Row{"AQ52.K3.Q832.J52", '1', 0, 'b', 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        ourCalls("1cN", "1hN", "1dS", "1hN");
        ourSuit('h');
        g.alert4thSuitF = 1;
        Flag decided = 0;
        char strain = kNoStrain;
        bidFourthSuitForcing(strain, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's');
        EXPECT_EQ(g.newBidLevel, row.level);
        EXPECT_EQ(g.nsGameForcing, row.gameForcing);
        EXPECT_EQ(g.auctionCharD, row.askerMark);
        EXPECT_EQ(g.callAlertFlags[kAlertFourthSuitForcing], row.alert);
        EXPECT_EQ(ourHighestSuitBid(), kNoStrain);
        EXPECT_TRUE(ourSideFlagB());
    }
}

}  // namespace
