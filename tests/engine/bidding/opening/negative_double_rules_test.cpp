#include "engine/bidding/opening/negative_double_rules.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using NegativeDoubleRulesTest = AuctionTest;

struct NegativeCase {
    std::string why;
    std::string south;
    std::string opening;   // North's
    std::string overcall;  // East's
    bool doubles;
};

// Partner opens, the right-hand opponent overcalls, South doubles negatively or leaves the call
// to the other rules.
TEST_F(NegativeDoubleRulesTest, NegativeDoubleByShapeAndStrength) {
    const std::vector<NegativeCase> cases = {
        {"four spades over their hearts", "K432.32.Q432.Q32", "1c", "1h", true},
        {"five spades and values bid them", "KQ432.32.A32.K32", "1c", "1h", false},
        {"four spades and five diamonds over their clubs", "KJ32.32.KJ432.32", "1h", "2c", true},
        {"short diamonds over their clubs", "KJ32.32.K32.5432", "1h", "2c", false},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.why);
        g.alertNegDbl = 1;
        newBoard(kNorth, "S:" + c.south + " - - -");
        calls(kNorth, {c.opening, c.overcall});
        actAs(kSouth);
        Flag decided = 0;
        negativeDoubleRules(decided);
        EXPECT_EQ(decided, c.doubles ? 1 : 0);
        EXPECT_EQ(g.callAlertFlags[kAlertNegativeDouble], c.doubles ? 1 : 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        g.callAlertFlags[kAlertNegativeDouble] = 0;
    }
}

}  // namespace
