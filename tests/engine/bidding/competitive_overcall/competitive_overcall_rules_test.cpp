// South's competitive overcall over the opponents' opening (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/core/seats.h"
#include "engine/game/auction_loop.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class CompetitiveOvercallRulesTest : public AuctionTest {
protected:
    std::string southOver(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

struct PreemptCase {
    const char* hand;
    const char* expected;
};

// Over their three-heart pre-empt, hands short of the double's values or of shortness in
// hearts pass and keep the contract.
TEST_F(CompetitiveOvercallRulesTest, DoubleOrPassOverTheirThreeLevelPreempt) {
    const PreemptCase cases[] = {
        // The same values with three hearts: no shortness, pass.
        {"AK32.432.KQ2.KJ2", "3h P"},
        // A shapely minimum without the values: pass.
        {"KQ32.2.Q832.J832", "3h P"},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(southOver(c.hand, "3h"), c.expected);
        if (std::string(c.expected) == "3h P") {
            EXPECT_EQ(g.keepContractMark, 1);
        }
    }
}

// West opened one spade and East bid three diamonds: a good hand with four hearts, the major
// they have not bid, and long clubs beside a singleton diamond doubles for take-out; with three
// hearts it has no fit for the double and passes.
TEST_F(CompetitiveOvercallRulesTest, DoubleOverTheirThreeLevelBidWithTheUnbidMajor) {
    const PreemptCase cases[] = {
        {"A3.KQ32.2.KQ9432", "3d Db"},
        {"A3.KQ3.32.KQ9432", "3d P"},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.hand);
        resetSharedGlobalForTests();
        newBoard(kEast, std::string("S:") + c.hand + " - - -");
        call(kEast, "3d");
        g.ewSavedCallA[kCallLevel] = '1';
        g.ewSavedCallA[kCallStrain] = 's';
        g.ewSavedCallA[kCallLetter] = 'W';
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(history(), c.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// An eight-card spade suit with a void in their hearts reaches the long-suit proposal even
// without the points, and the spade bid stands as our side's first bid.
TEST_F(CompetitiveOvercallRulesTest, EightCardSuitWithVoidInTheirSuitBidsIt) {
    const std::string auction = southOver("KQJ98765..432.32", "1h");
    ASSERT_EQ(auction.substr(0, 3), "1h ");
    EXPECT_EQ(auction.back(), 's');
    EXPECT_EQ(g.nsLastBid[kCallStrain], 's');
    EXPECT_EQ(g.lastCallerLetter, 'S');
}

// A flat hand with no long suit has nothing to say over their one-level opening: pass.
TEST_F(CompetitiveOvercallRulesTest, FlatHandPassesAndKeepsTheContract) {
    EXPECT_EQ(southOver("Q32.432.K432.J32", "1h"), "1h P");
    EXPECT_EQ(g.keepContractMark, 1);
}

struct JumpCase {
    const char* note;
    const char* opening;
    const char* hand;
    bool intermediate;
    bool weak;
    bool michaels;
    const char* expected;
};

// The jump overcalls and the very strong hand's call, by the agreed conventions.
TEST_F(CompetitiveOvercallRulesTest, JumpOvercallsAndTheVeryStrongHand) {
    const JumpCase cases[] = {
        // Six spades, 14 HCP and two side controls with intermediate jumps: two spades.
        {"intermediate jump", "1c", "AQJ987.K32.A2.32", true, false, false, "1c 2s"},
        // Six spades to the K-Q-J with 6 HCP, not vulnerable, weak jumps: two spades.
        {"weak jump", "1c", "KQJ987.32.432.32", false, true, false, "1c 2s"},
        // 26 HCP and a six-card suit without Michaels: the cue bid of their hearts.
        {"cue bid", "1h", "AKQJ87.2.AKQ.AK2", false, false, false, "1h 2h"},
        // The same hand with Michaels: the cue bid means two suits, so double.
        {"double with Michaels", "1h", "AKQJ87.2.AKQ.AK2", false, false, true, "1h Db"},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.note);
        resetSharedGlobalForTests();
        g.nsIntOvercall = c.intermediate ? 1 : 0;
        g.nsWeakOvercall = c.weak ? 1 : 0;
        g.nsMichaelsCueB = c.michaels ? 1 : 0;
        g.alertIntermJpOvercall = 1;
        g.alertWkJpOvercall = 1;
        newBoard(kEast, std::string("S:") + c.hand + " - - -");
        call(kEast, c.opening);
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(history(), c.expected);
    }
}

// The weak jump marks the jumper and raises its alert; the intermediate jump its own.
TEST_F(CompetitiveOvercallRulesTest, JumpOvercallAlerts) {
    g.nsWeakOvercall = 1;
    g.alertWkJpOvercall = 1;
    newBoard(kEast, "S:KQJ987.32.432.32 - - -");
    call(kEast, "1c");
    actAs(kSouth);
    g.bidderHcp = g.seatHcp[kSouth];
    competitiveOvercallRules(0);
    EXPECT_EQ(g.callAlertFlags[kAlertWeakJumpOvercall], 1);
    EXPECT_EQ(g.weakJumpOvercallLetter(), 'S');
    EXPECT_EQ(g.nsLastBid[kCallStrain], 's');
}

// A balanced 16-18 over their one-level suit: the take-out double with the other major or over
// a minor, the 1NT overcall with three cards in the other major over their spade.
TEST_F(CompetitiveOvercallRulesTest, BalancedSixteenToEighteen) {
    const PreemptCase cases[] = {
        // 17 HCP, four hearts, two spades: double their spade.
        {"K2.AQ32.KJ32.AT2", "1s Db"},
        // 17 HCP, three hearts: the 1NT overcall.
        {"K2.AQ3.KJ32.AT32", "1s 1t"},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(southOver(c.hand, "1s"), c.expected);
    }
    // Over their club without five spades and good hearts: double at once.
    EXPECT_EQ(southOver("AQ32.KJ32.AT2.K2", "1c"), "1c Db");
}

// The middle range over their one club: a sound five-card suit overcalls at the one level, a
// weak one passes, and 4-4 in the majors with opening values doubles.
TEST_F(CompetitiveOvercallRulesTest, MiddleRangeOverTheirClub) {
    const PreemptCase cases[] = {
        // 13 HCP, five spades to the K-Q-J: the one-level overcall.
        {"KQJ32.K32.A32.32", "1c 1s"},
        // 6 HCP and a five-card suit: too weak to overcall, pass.
        {"QJ432.432.K32.32", "1c P"},
        // 13 HCP with both majors and no five-card suit: the take-out double.
        {"AQ32.KJ32.K32.32", "1c Db"},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(southOver(c.hand, "1c"), c.expected);
    }
}

struct NotrumpDoubleCase {
    const char* note;
    Seat dealer;
    std::vector<std::string_view> before;  // the calls from the dealer up to South's turn
    const char* doubled;                   // the history once South has doubled
};

// A strong balanced hand doubles their weak 1NT, directly or in the pass-out seat. The doubler
// is the last to have called, so the auction ends only after the three seats behind the double
// have passed; in the pass-out seat the passes made before the double must not count.
TEST_F(CompetitiveOvercallRulesTest, StrongHandDoublesTheirNotrump) {
    const NotrumpDoubleCase cases[] = {
        {"direct", kEast, {"1t"}, "1t Db"},
        {"pass-out seat", kWest, {"1t", "P", "P"}, "1t P P Db"},
    };
    for (const NotrumpDoubleCase& c : cases) {
        SCOPED_TRACE(c.note);
        resetSharedGlobalForTests();
        g.ewNtRange12to14 = 1;
        newBoard(c.dealer, "S:AQ32.KJ2.KQ2.J32 - - -");
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        ASSERT_EQ(history(), c.doubled);
        EXPECT_EQ(g.doublerLetter, 'S');
        for (Seat passer : {kWest, kNorth, kEast}) {
            EXPECT_FALSE(isAuctionOver(2)) << "before " << seatLetter(passer) << " passes";
            call(passer, "P");
        }
        EXPECT_TRUE(isAuctionOver(2));
    }
}

}  // namespace
