#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/competitive_rules_fixture.h"

namespace {

struct PassedHandCase {
    const char* name;
    FourthCallSituation situation;
    std::function<void(AGlobal&)> setup;  // flags, points and switches beyond the records
    std::string expected;                 // the decision text
};

void PrintTo(const PassedHandCase& c, std::ostream* os) {
    *os << c.name;
}

class PassedHandCases : public CompetitiveRulesTest,
                        public ::testing::WithParamInterface<PassedHandCase> {};

TEST_P(PassedHandCases, DecidesTheCall) {
    const PassedHandCase& c = GetParam();
    southIn(c.situation);
    passed(false, true, false);
    if (c.setup) c.setup(g);
    EXPECT_EQ(passedHandCall(), c.expected) << c.name;
}

constexpr const char* kFiveSpades = "AQ432.32.K32.432";
constexpr const char* kSixSpades = "KQJ432.32.32.432";
constexpr const char* kSixPoints = "K32.J32.Q432.432";
constexpr const char* kSevenPoints = "K32.Q32.Q432.432";

const PassedHandCase kCases[] = {
    // P1. Our five-card suit after partner's two-level call: game in it.
    {"game in our suit over partner's two-level call",
     {kFiveSpades, "1sS", "2hN", "2hN", "", "", "2hN", 's'},
     nullptr,
     "4s"},
    // P7. A six-card suit jumps to three below partner's one-level call.
    {"long suit jumps over partner's one-level call",
     {kSixSpades, "1dS", "", "1hN", "", "", "1hN"},
     nullptr,
     "3s"},
    // P7. After a two-over-one the long suit is bid at the cheapest level.
    {"long suit after a two-over-one",
     {kSixSpades, "1dS", "", "1hN", "", "", "1hN"},
     [](AGlobal& g) { g.sideFlagH[1] = 1; },
     "1s"},
    // P13. 3NT over partner's jump shift to 2NT: six points with 16-18.
    {"three notrump with six points, 16-18 notrump",
     {kSixPoints, "1dS", "", "2tN", "", "", "2tN"},
     [](AGlobal& g) {
         g.nsT16To18 = 1;
         g.seatFlagG[1] = 1;  // North's jump shift
         g.bidderPoints = 6;
     },
     "1t"},
    // P13. Seven points with 15-17.
    {"three notrump with seven points, 15-17 notrump",
     {kSevenPoints, "1dS", "", "2tN", "", "", "2tN"},
     [](AGlobal& g) {
         g.nsT15To17 = 1;
         g.seatFlagG[1] = 1;
         g.bidderPoints = 7;
     },
     "1t"},
    // P13 not met: six points with 15-17; no later rule applies, and the seat passes.
    {"six points with 15-17 pass",
     {kSixPoints, "1dS", "", "2tN", "", "", "2tN"},
     [](AGlobal& g) {
         g.nsT15To17 = 1;
         g.seatFlagG[1] = 1;
         g.bidderPoints = 6;
     },
     "P"},
    // P24. A suit of ours named and no rule for it: pass.
    {"our suit named, nothing else: pass",
     {"Q32.Q32.Q432.Q32", "1cS", "", "2cN", "", "", "2cN", 'c'},
     nullptr,
     "P"},
    // P9. Our major to game over partner's two-level suit, a jump.
    {"major game over partner's new suit",
     {kFiveSpades, "1sS", "1sS", "2cN", "", "", "2cN", 's'},
     [](AGlobal& g) { g.combinedPoints = 15; },
     "4s"},
    // P5. Six clubs, the longest suit, pass partner's 3NT over our diamonds.
    {"six clubs pass partner's three notrump",
     {"32.32.K32.AQJ432", "1dS", "", "3tN", "", "", "3tN"},
     [](AGlobal& g) {
         g.bidderPoints = 10;
         g.bidderHcp = 10;
     },
     "P"},
    // P5. Seven clubs hold six as well: a pass, not a run to four clubs.
    {"seven clubs pass partner's three notrump",
     {"32.2.K32.AQJ5432", "1dS", "", "3tN", "", "", "3tN"},
     [](AGlobal& g) {
         g.bidderPoints = 10;
         g.bidderHcp = 10;
     },
     "P"},
    // P21. Partner's jump to four of our diamonds, two aces and a club void: cue-bid clubs.
    {"club void cue-bid over four of our minor",
     {"AK32.A32.KQ5432.", "1dS", "1dS", "4dN", "", "", "4dN", 'd'},
     [](AGlobal& g) {
         g.sideFlagE[1] = 1;
         g.combinedPoints = 20;
     },
     "1c"},
};

INSTANTIATE_TEST_SUITE_P(PassedHandFourthCall, PassedHandCases, ::testing::ValuesIn(kCases));

// The passed-hand rules run with partnerMadeJumpShift for the jump-shift rows.
class PassedHandJumpShift : public CompetitiveRulesTest {};

// P2. Partner's jump shift into 2NT over our minor: 3NT at the cheapest level, decided.
TEST_F(PassedHandJumpShift, NotrumpOverPartnersJumpShiftIsDecided) {
    southIn({"K32.Q32.KQ432.32", "1dS", "", "2tN", "", "", "2tN"});
    passed(false, true, false);
    partnerJumpShifted();
    EXPECT_EQ(passedHandCall(), "1t");
    EXPECT_EQ(ready, 1);
}

// P1 marks its game bid as decided for the driver and notes the jump.
TEST_F(PassedHandJumpShift, GameInOurSuitIsMarkedAndAJump) {
    southIn({kFiveSpades, "1sS", "2hN", "2hN", "", "", "2hN", 's'});
    passed(false, true, false);
    EXPECT_EQ(passedHandCall(), "4s");
    EXPECT_EQ(g.bidDecidedFlag, 1);
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    EXPECT_EQ(made, 0);
}

// P16. Forcing to game with our suit named and no rule of the passed hand for it: the main
// rules make the call, the block reports it made and the jump-shift alert is cleared.
TEST_F(PassedHandJumpShift, ForcingHandIsHandedToTheMainRules) {
    southIn({"Q32.Q32.Q432.Q32", "1cS", "", "2cN", "", "", "2cN", 'c'});
    passed(false, true, false);
    g.nsGameForcing = 1;
    g.callAlertFlags[kAlertJumpShift] = 1;
    history({"P", "P", "1c", "P", "2c", "P"});
    const std::string call = passedHandCall();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(call.rfind("made:", 0), 0U) << call;
    EXPECT_NE(call, "made:none");  // the main rules recorded the call
    EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], 0);
}

}  // namespace
