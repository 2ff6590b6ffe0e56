#include <string>

#include "tests/engine/bidding/fifth_call/fifth_call_own_groups_fixture.h"

namespace {

struct Case {
    std::string why;
    FifthCallSituation situation;
    bool basic;   // the Basic level
    bool acol;    // "myACOLF"
    std::string call;
};

using LongMajorRulesTest = FifthCallOwnGroupsTest;

TEST_F(LongMajorRulesTest, LongMajorAndFitRule) {
    const Case cases[] = {
        // Our six spades rebid after a two-over-one, partner's 3NT, 23 combined.
        {"above Basic: five of our spades", {"AKQJ32.K2.A32.32", "2sS", "3tN", "1dN", "2sS",
         "3tN", 'b', 23, true}, false, false, "5s"},
        {"at Basic: no jump, the ace ask (Gerber without Blackwood)", {"AKQJ32.K2.A32.32",
         "2sS", "3tN", "1dN", "2sS", "3tN", 'b', 23, true}, true, false, "4c"},
        // No long major: partner back in his hearts after our clubs rebid.
        {"three hearts without Acol: raised", {"K32.Q32.32.AKJ32", "3cS", "3hN", "1hN", "2cS",
         "3hN", 'b', 14, true}, false, false, "4h"},
        {"three hearts with Acol: left to the later rules", {"K32.Q32.32.AKJ32", "3cS", "3hN",
         "1hN", "2cS", "3hN", 'b', 14, true}, false, true, "none"},
        {"four hearts, partner's game: pass", {"K432.Q432.2.AKJ2", "3cS", "4hN", "1hN", "2cS",
         "4hN", 'b', 14, true}, false, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(longMajorWithoutSideSuitRules, c.situation, [&] {
            g.levelBasic = c.basic ? 1 : 0;
            g.nsAcol = c.acol ? 1 : 0;
        });
        EXPECT_EQ(call, c.call);
    }
}

}  // namespace
