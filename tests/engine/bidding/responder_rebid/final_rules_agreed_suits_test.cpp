#include <cstdint>
#include <string>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesAgreedSuitsTest = FinalRulesGroupsTest;

// Hearts agreed after partner's strong 2H and our 2NT: partner's double jump to game is
// passed even with slam values; over his single raise the same hand asks for aces.
TEST_F(FinalRulesAgreedSuitsTest, PartnersDoubleJumpToGameIsPassed) {
    struct Row {
        const char* rebid;
        const char* call;
    };
    for (const Row& row : {Row{"4h", "P"}, Row{"3h", "4t"}}) {
        southHolds("A32.KQ32.KQJ32.A", 19, 20);
        g.nsBlackwood = 1;
        uncontested("2h", "2t", row.rebid);
        g.newBidLevel = '1';
        run(kHeartLetter);
        EXPECT_EQ(madeCall(), row.call) << row.rebid;
    }
}

// East's 1H over partner's 1C, our 1S and partner's 2C: notrump with hearts stopped, no
// shortness and 13 to 15, as 3NT with a jump shift over the two-level bid; over partner's
// three-level bid the cheapest notrump.
TEST_F(FinalRulesAgreedSuitsTest, NotrumpOverInterference) {
    struct Row {
        const char* rebid;
        const char* call;
        Flag jumpShift;
    };
    for (const Row& row : {Row{"2c", "3t", 1}, Row{"3c", "3t", 0}}) {
        southHolds("AQ32.KJ3.Q32.K32", 15, 17);
        uncontested("1c", "1s", row.rebid, "1h");
        g.newBidLevel = '1';
        run(kNoStrain, kUnset, kHeartLetter);
        EXPECT_EQ(madeCall(), row.call) << row.rebid;
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.rebid;
    }
}

// After partner's strong 2C, our 2D and his 2S, a five-five hand whose second suit is weak
// and which holds no other good four-card suit has no side suit to show: the new-suit rule
// stands aside and the seat still makes a call, without a logic error.
TEST_F(FinalRulesAgreedSuitsTest, NoSideSuitLeavesTheNewSuitRuleAside) {
    southHolds("2.AKQ43.32.65432", 10, 10);
    uncontested("2c", "2d", "2s");
    setOurStrongOpeningMark();
    g.newBidLevel = '1';
    run();
    EXPECT_NE(madeCall(), "");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Partner's 1C, our 1D and his 1H, with six weak clubs beside the four diamonds: back to the
// long clubs at the cheapest level, whatever the level of play (spades, the fourth suit, is
// not the long suit); diamonds again would show a longer suit than the hand holds.
TEST_F(FinalRulesAgreedSuitsTest, WeakLongSuitRebidNamesTheLongSuit) {
    struct Row {
        const char* name;
        bool basic;
    };
    for (const Row& row : {Row{"Advanced", false}, Row{"Basic", true}}) {
        SCOPED_TRACE(row.name);
        southHolds("3.32.Q432.K86432", 6, 18);
        g.levelBasic = row.basic ? 1 : 0;
        g.levelAdvanced = row.basic ? 0 : 1;
        uncontested("1c", "1d", "1h");
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), "2c");
    }
}

// After partner's strong opening that forces to game, our answer and his rebid, spades are the
// one suit unbid; but his 2C or 2D named no suit, so spades are no fourth suit and the game
// force of the opening stands. After an ordinary 1C 1D 1H it is withdrawn with the spade
// fourth suit.
TEST_F(FinalRulesAgreedSuitsTest, TheStrongOpeningsGameForceStandsWithSpadesUnbid) {
    struct Row {
        const char* name;
        const char* opening;
        const char* response;
        const char* rebid;
        bool benjamin;
        Flag gameForcing;
    };
    for (const Row& row : {Row{"the artificial 2C with weak twos", "2c", "2d", "2h", false, 1},
                           Row{"the 2D with Benjamin twos", "2d", "2h", "3c", true, 1},
                           Row{"an ordinary 1C", "1c", "1d", "1h", false, 0}}) {
        SCOPED_TRACE(row.name);
        southHolds("9432.432.5432.32", 0, 8);
        g.nsTwoWeakBid = 1;
        g.nsBenj = row.benjamin ? 1 : 0;
        uncontested(row.opening, row.response, row.rebid);
        setOurSideGameForcing(1);
        g.newBidLevel = '1';
        run();
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing), row.gameForcing);
    }
}

}  // namespace
