// Partner's forcing notrump, partner's passed-hand weak jump overcall, the preference over
// their three-level minor, and the follow-ups of our own weak jump overcall. A table of hands
// and auctions with what the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// Partner's 2S was a weak jump overcall, and we play them.
void partnersWeakJump(AGlobal& g) {
    g.nsWeakOvercall = 1;
    g.weakJumpOvercallLetter() = 'N';
}

// Our 2H was a weak jump overcall; hearts are our suit.
void ourWeakJump(AGlobal& g) {
    g.weakJumpOvercallLetter() = 'S';
    raiseOurHighestSuitBid(kHeartLetter);
}

// Their 3D noted as their last bid, with their seat mark.
void theirThreeDiamonds(AGlobal& g) {
    setCall(g.ewLastBid, "3dW");
    actAsWest();
    recordOurSeatMark();
}

const GroupRow kRows[] = {
    // 1. Partner's forcing 1NT over our 1S: the rebid rules over it (a balanced 18: the
    // cheapest notrump, 2NT).
    {"forcing 1NT: a balanced eighteen", "AKxxx.KQx.AJx.Qx", kSouth, {"1s", "P", "1t", "P"},
     [](AGlobal& g) { g.nsForcing1NT = 1; }, "1t"},
    {"no forcing 1NT: nothing here", "AKxxx.KQx.AJx.Qx", kSouth, {"1s", "P", "1t", "P"}, nullptr,
     "open"},
    // A passed partner's 1NT is forcing only when we hold 15 HCP or more: with 14 nothing here,
    // with 15 the rebid rules over it.
    {"passed partner's 1NT, fourteen HCP: nothing here", "K73.AT753.Q3.AJ2", kNorth,
     {"P", "P", "1h", "P", "1t", "P"}, [](AGlobal& g) { g.nsForcing1NT = 1; }, "open"},
    {"passed partner's 1NT, fifteen HCP: the rebid rules", "K73.AT753.K3.AJ2", kNorth,
     {"P", "P", "1h", "P", "1t", "P"}, [](AGlobal& g) { g.nsForcing1NT = 1; }, "1c"},
    // 3. Partner's inverted raise of our 1D: the continuation in the minor (a balanced 19 with
    // no major stopped: 3NT); without inverted minors nothing here.
    {"inverted minor raise: a balanced nineteen", "Jxx.xxx.AKQx.AKQ", kSouth,
     {"1d", "P", "2d", "P"},
     [](AGlobal& g) {
         g.nsZelInvMinorR = 1;
         raiseOurHighestSuitBid(kDiamondLetter);
     },
     "3t"},
    {"no inverted minors: nothing here", "Jxx.xxx.AKQx.AKQ", kSouth, {"1d", "P", "2d", "P"},
     [](AGlobal& g) {
         g.nsZelInvMinorR = 0;
         raiseOurHighestSuitBid(kDiamondLetter);
     },
     "open"},
    // 5a. Partner's passed-hand weak jump overcall, sixteen points and hearts headed Q-10:
    // still partner's spades, never our own suit.
    {"partner's weak jump: sixteen with a good suit raise spades", "x.QTxxxx.AKx.AKx", kNorth,
     {"P", "1c", "P", "1d", "2s", "P"}, partnersWeakJump, "1s"},
    {"weak jump overcalls off: nothing here", "x.QTxxxx.AKx.AKx", kNorth,
     {"P", "1c", "P", "1d", "2s", "P"}, [](AGlobal& g) { g.weakJumpOvercallLetter() = 'N'; },
     "open"},
    // 5c. A middling hand against their negative doubles: pass.
    {"partner's weak jump: a middling hand passes", "x.KJxxx.Qxxx.Axx", kNorth,
     {"P", "1c", "P", "1d", "2s", "P"},
     [](AGlobal& g) {
         partnersWeakJump(g);
         g.ewNegDbl = 1;
     },
     "pass"},
    // 8. Their 3D, partner's 4D cue bid after our 3C: two hearts and two spades bid hearts.
    {"preference: two of each major bids hearts", "xx.xx.x.AKQJxxxx", kEast,
     {"1d", "3c", "3d", "4d", "P"}, theirThreeDiamonds, "1h"},
    {"preference: three spades bid spades", "xxx.x.x.AKQJxxxx", kEast,
     {"1d", "3c", "3d", "4d", "P"}, theirThreeDiamonds, "1s"},
    // 10c. Partner's 2NT ask after our weak jump: a singleton is shown; without one a good
    // hand with their clubs held bids notrump, a weak one our suit again.
    {"our weak jump asked: the singleton", "x.KQJxxx.xxx.xxx", kEast, {"1c", "2h", "P", "2t", "P"},
     ourWeakJump, "-s"},
    {"our weak jump asked: a good hand with clubs held", "xx.KQJxxx.xx.AQx", kEast,
     {"1c", "2h", "P", "2t", "P"}, ourWeakJump, "-t"},
    {"our weak jump asked: a weak hand", "xx.KQJxxx.xxx.xx", kEast, {"1c", "2h", "P", "2t", "P"},
     ourWeakJump, "-h"},
    // 10d. Our weak jump in hearts raised to five by partner, six hearts: with the spade ace
    // doubleton the hearts go on; with king-small in spades pass.
    {"our weak jump raised to five: the spade ace bids on", "Ax.KQJxxx.xxx.xx", kEast,
     {"1c", "2h", "3c", "5h", "P"}, ourWeakJump, "-h"},
    {"our weak jump raised to five: king-small passes", "Kx.KQJxxx.xxx.xx", kEast,
     {"1c", "2h", "3c", "5h", "P"}, ourWeakJump, "pass"},
    // 10d. Partner's raise of our weak jump doubled by the 1NT opener's side: game needs a void
    // in a suit they bid, and they bid none.
    {"our weak jump raised over their 1NT and doubled: no void in their suit", "xx.KQJxxx.Axx.Kx",
     kEast, {"1t", "2h", "P", "3h", "X"},
     [](AGlobal& g) {
         ourWeakJump(g);
         setCall(g.ewSavedCallA, "1tE");
     },
     "pass"},
};

class ForcingNotrumpAndOvercallTest : public FirstRulesGroupTest,
                                      public ::testing::WithParamInterface<GroupRow> {};

TEST_P(ForcingNotrumpAndOvercallTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = forcingNotrumpAndOvercallFollowUps(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(ended, c.callMade || c.passWanted);
}

INSTANTIATE_TEST_SUITE_P(Rows, ForcingNotrumpAndOvercallTest, ::testing::ValuesIn(kRows),
                         groupRowName);

}  // namespace
