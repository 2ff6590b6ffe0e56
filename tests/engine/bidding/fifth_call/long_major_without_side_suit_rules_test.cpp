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

namespace {

// A rule that names saved call A's or D's strain when that record is blank makes no call
// without a strain: the two-suiter's return to saved call D goes on to the later rules, and
// the 16-point rebid that would show saved call A rebids our own suit.
TEST_F(LongMajorRulesTest, BlankSavedCallGivesNoStrainlessCall) {
    struct Row {
        std::string why;
        FifthCallSituation situation;
        std::string call;
    };
    const Row rows[] = {
        {"a two-suiter with no saved call D: the later rules",
         {"AKQ432.AKJ32.2.2", "2sS", "3cN", "1cN", "", "3cN", 'b', 18, true}, "3s"},
        {"no saved call A, void in partner's clubs: our hearts again",
         {"AK2.J98765.AQ32.", "2hS", "3cN", "", "2hS", "3cN", 'b', 17, true}, "3h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(longMajorWithoutSideSuitRules, r.situation, [&] {
            g.newBidLevel = r.situation.current[0];
            g.logicErrorFlag = 0;
        });
        EXPECT_FALSE(g.logicErrorFlag);
        EXPECT_EQ(call, r.call);
    }
}

}  // namespace
