// The passed hand's jumps in a good major after partner's 1NT, the step that sends partner's
// real bid to the later groups, and the rebids after partner's pass: the double of their five
// level and the pass of a hand without a bid of our side. A table of hands and auctions with
// what the group settles; " on" marks an outcome after which the later groups still run.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

// Our side's bid-rule mark, as the earlier calls' rules leave it.
void ourBidRuleMark(AGlobal& g) {
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    g.auctionFlagD = 0;
}

const GroupRow kRows[] = {
    // 1. A passed hand's six good hearts after partner's 1D and 1NT, sixteen combined points:
    // four hearts.
    {"passed hand: game in six good hearts", "x.AQTxxx.Kxx.Kxx", kSouth,
     {"P", "P", "1d", "P", "1h", "P", "1t", "P"}, nullptr, "4h"},
    // 1. With nine combined points the game needs the 15-17 or 16-18 range; without it
    // partner's real bid goes on to the later groups (3).
    {"passed hand: nine points and a strong notrump", "x.KQTxxx.xxx.xxx", kSouth,
     {"P", "P", "1c", "P", "1h", "P", "1t", "P"}, [](AGlobal& g) { g.nsT15To17 = 1; }, "4h"},
    {"passed hand: nine points and a weak notrump", "x.KQTxxx.xxx.xxx", kSouth,
     {"P", "P", "1c", "P", "1h", "P", "1t", "P"}, [](AGlobal& g) { g.nsT12To14 = 1; }, "open on"},
    // 2. The same hand with weak twos: two hearts.
    {"passed hand: the weak two in hearts", "x.KQTxxx.xxx.xxx", kSouth,
     {"P", "P", "1c", "P", "1h", "P", "1t", "P"}, [](AGlobal& g) { g.nsTwoWeakBid = 1; }, "2h"},
    // 5. Their five spades after partner's opening and pass, our bid-rule mark: double;
    // without the mark nothing is settled and the routine ends.
    {"partner's pass of their five level: double", "Kxx.Qxxx.Kxx.xxx", kNorth,
     {"1h", "2s", "3h", "5s", "P", "P"},
     [](AGlobal& g) {
         setCall(g.nsSavedCallA, "1hN");
         ourBidRuleMark(g);
     },
     "made Db"},
    {"partner's pass of their five level without the mark", "Kxx.Qxxx.Kxx.xxx", kNorth,
     {"1h", "2s", "3h", "5s", "P", "P"}, [](AGlobal& g) { setCall(g.nsSavedCallA, "1hN"); },
     "open"},
    // 14. Our double passed by partner, no bid of our side, short of 19 points: pass; with 19
    // nothing is settled.
    {"our double passed by partner: pass", "Axx.KQxx.KJx.xxx", kEast, {"1s", "X", "2s", "P", "P"},
     nullptr, "pass"},
    {"our double passed by partner: nineteen points", "AKx.KQxx.KJx.Axx", kEast,
     {"1s", "X", "2s", "P", "P"}, nullptr, "open"},
    // 16. Our 1H, partner's double of their 1S redoubled by East, West's 2NT and partner's
    // pass: pass (the rule reads their last bid, not ours).
    {"their 2NT after their redouble: pass", "Kxx.AQxxx.Qxx.xx", kSouth,
     {"1h", "1s", "X", "XX", "P", "2t", "P", "P"},
     [](AGlobal& g) {
         setCall(g.ewLastBid, "2tW");
         g.redoublerLetter = 'E';
         g.sideSeatLetterMark[kEastWest] = 'W';
     },
     "pass"},
};

class PassedHandJumpTest : public FirstRulesGroupTest,
                           public ::testing::WithParamInterface<GroupRow> {};

TEST_P(PassedHandJumpTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = passedHandJumpRules(c);
    EXPECT_EQ(outcome(c) + (ended ? "" : " on"), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, PassedHandJumpTest, ::testing::ValuesIn(kRows), groupRowName);

// Rule 4 overrides a bid decided earlier: a passed hand after partner's 2NT over their 1D
// and partner's cue bid of diamonds takes hearts or the other minor, here the six clubs; with
// their 1H the choice is hearts, partner's cue suit, and the seat passes.
TEST_F(PassedHandJumpTest, PartnersTwoNotrumpOverridesAnEarlierDecision) {
    FirstRulesContext c = enterFirstRules({"",
                                           "xx.xx.Kxx.KQxxxx",
                                           kSouth,
                                           {"P", "1d", "2t", "P", "3c", "P", "3d", "P"},
                                           [](AGlobal& g) {
                                               setCall(g.nsSavedCallA, "2tN");
                                               setCall(g.ewSavedCallA, "1dW");
                                               actAsNorth();
                                               recordOurSeatMark();
                                           },
                                           ""});
    c.bid('1', kSpadeLetter);
    EXPECT_TRUE(passedHandJumpRules(c));
    EXPECT_EQ(outcome(c), "1c");

    FirstRulesContext overHearts = enterFirstRules({"",
                                                    "xx.xx.Kxx.KQxxxx",
                                                    kSouth,
                                                    {"P", "1h", "2t", "P", "3c", "P", "3h", "P"},
                                                    [](AGlobal& g) {
                                                        setCall(g.nsSavedCallA, "2tN");
                                                        setCall(g.ewSavedCallA, "1hW");
                                                        actAsNorth();
                                                        recordOurSeatMark();
                                                    },
                                                    ""});
    overHearts.bid('1', kSpadeLetter);
    EXPECT_TRUE(passedHandJumpRules(overHearts));
    EXPECT_EQ(outcome(overHearts), "pass");
}

// Through the entry: pass, pass, partner's 1D, our 1H, partner's 1NT: the passed hand's game
// in its six good hearts reaches the driver as four hearts.
TEST_F(PassedHandJumpTest, TheEntryBidsTheGameInOurHearts) {
    enterFirstRules(
        {"", "x.AQTxxx.Kxx.Kxx", kSouth, {"P", "P", "1d", "P", "1h", "P", "1t", "P"}, nullptr, ""});
    Flag decided = 0;
    Flag callMade = 0;
    Flag passFlag = 0;
    char strain = kNoStrain;
    thirdCallFirstRules(3, 0, decided, callMade, passFlag, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, kHeartLetter);
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

}  // namespace
