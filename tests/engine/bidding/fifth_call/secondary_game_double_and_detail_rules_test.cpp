#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_late_groups_fixture.h"

namespace {

using SecondaryGameDoubleAndDetailTest = FifthCallSecondaryLateTest;

void forcingMeaning(AGlobal& g) { g.userCallMeaningA = 1; }
void strongMark(AGlobal&) { setOurSideFlagB(); }
void forcingNotrumpTwoOverOne(AGlobal& g) {
    g.nsForcing1NT = 1;
    setOurTwoOverOne();
}
void jumpedWithForcingNotrump(AGlobal& g) {
    setOurJumpBid();
    g.nsForcing1NT = 1;
}
void jumpedOnly(AGlobal&) { setOurJumpBid(); }

// Game in the top suit, a double, or the detailed rules; a four-level call of partner's goes
// on to the slam and game decisions, which pass partner's four of our major.
TEST_F(SecondaryGameDoubleAndDetailTest, GameDoubleAndDetailedRules) {
    const std::vector<std::string> theirSacrifice = {"1h", "P", "2h", "P", "4h", "4s"};
    const std::vector<std::string> heartsAtThree = {"1s", "P", "2h", "P", "3h", "P"};
    const std::vector<std::string> spadesAtThree = {"1s", "P", "1t", "P", "3s", "P"};
    const std::vector<std::string> spadesAtFour = {"1s", "P", "1t", "P", "4s", "P"};
    const std::vector<std::string> clubsAtThree = {"1s", "P", "2c", "P", "3c", "P"};
    const std::vector<std::string> twoNotrump = {"1s", "P", "1t", "P", "2t", "P"};
    const Case cases[] = {
        // 53 Their 4S over our 4H, KQJ of spades and a minimum: double.
        {"KQJ2.AQ32.32.432", 0, 14, theirSacrifice, "4hN", "1hN", "4hN", "2hS", 'h', "4sE",
         nullptr, "Db", false},
        // 54 Partner's forcing meaning, our hearts at the three level, 19 combined: 4H.
        {"K32.AQ32.32.K432", 0, 19, heartsAtThree, "3hN", "1sS", "3hN", "", 'h', "", forcingMeaning,
         "4h", false},
        // 55 Partner's 1NT response, spades back at the three level, 15 combined: pass.
        {"K32.Q32.K432.Q32", 0, 15, spadesAtThree, "3sN", "1tN", "3sN", "", 's', "", nullptr, "",
         true},
        // 56 Our spades at the three level, all four aces and 27 combined: 4NT.
        {"AKQ2.A32.A32.A32", 0, 27, spadesAtThree, "3sN", "1hN", "3sN", "", 's', "", nullptr,
         "4t", false},
        // Partner's 4S is no call the detailed rules take: the slam and game decisions pass it.
        {"K32.Q32.K432.Q32", 0, 15, spadesAtFour, "4sN", "1sS", "4sN", "", 's', "", nullptr, "",
         true},
        // 59 Strong mark, partner's three clubs, a balanced 15: the cheapest notrump.
        {"K32.Q32.K432.Q32", 0, 15, clubsAtThree, "3cN", "1sS", "3cN", "", 's', "", strongMark,
         "3t", false},
        // 70 Forcing 1NT, partner's two-over-one, three aces and 19 combined: 4NT; with 15
        // combined, game in spades.
        {"AQ32.A32.A32.432", 0, 19, spadesAtThree, "2cN", "1hN", "3sN", "2dS", 's', "",
         forcingNotrumpTwoOverOne, "4t", false},
        {"AQ32.A32.A32.432", 0, 15, spadesAtThree, "2cN", "1hN", "3sN", "2dS", 's', "",
         forcingNotrumpTwoOverOne, "4s", false},
        // 75 Partner's 2NT over our spades, 11 points, no jumps: pass.
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "", nullptr, "",
         true},
        // 89 After our jump, partner's 1NT and 2NT, 11 points: a pass of the forcing 1NT; with
        // it not played, the cheapest spade bid.
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "",
         jumpedWithForcingNotrump, "", true},
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "", jumpedOnly,
         "3s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastCall +
                     " -> " + c.call);
        check(c, secondaryGameDoubleAndDetailRules);
    }
}

}  // namespace
