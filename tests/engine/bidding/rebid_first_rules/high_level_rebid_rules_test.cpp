// The rebids at the three level and above: partner's passed-hand clubs over our 3NT, their
// three-level minor in our strain, partner's new strain after our pre-empt, partner's 5NT and
// a flat minimum; then the note of our strong bid. A table of hands and auctions with what
// the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// South carries the side's seat mark (our 3NT was South's own action).
void southsMark(AGlobal&) { recordOurSeatMark(); }

// South's hand counted at three quick tricks.
void threeQuickTricks(AGlobal& g) { g.seatHandValueB[kSouth] = 3; }

const GroupRow kRows[] = {
    // 1. Partner's passed-hand clubs over our 3NT, diamonds our long suit: diamonds.
    {"3NT: partner's clubs, our long diamonds", "x.Ax.AKQJxxx.xxx", kNorth,
     {"P", "P", "3t", "P", "4c", "P"}, southsMark, "1d"},
    // 2. The same with hearts our long suit: pass.
    {"3NT: partner's clubs, our long hearts", "x.AKQJxxx.Axx.xx", kNorth,
     {"P", "P", "3t", "P", "4c", "P"}, southsMark, "pass"},
    // 3. Our three-level cue bid of their 1S, partner's 3NT: pass.
    {"our cue bid: partner's 3NT passed", "x.AKQxx.AKxxx.Kx", kEast, {"1s", "3s", "P", "3t", "P"},
     southsMark, "pass"},
    // 4b. Their 3D in our diamonds, two of partner's hearts: pass.
    {"their three diamonds: a fit for partner passes", "AKxx.xx.AQxxx.xx", kSouth,
     {"1d", "P", "1h", "3d"}, nullptr, "pass"},
    // 4c. A singleton heart and five-five in spades and diamonds: the spades.
    {"their three diamonds: the top of a five-five", "AKxxx.x.AQxxx.xx", kSouth,
     {"1d", "P", "1h", "3d"}, nullptr, "1s"},
    // 4b. A singleton heart and five-five in the minors: pass.
    {"their three diamonds: five-five in the minors passes", "xx.x.AKxxx.AQxxx", kSouth,
     {"1d", "P", "1h", "3d"}, nullptr, "pass"},
    // 6a. Partner's 5NT grand slam force over our pre-empt: the answer is made (Advanced
    // steps: A-K-Q of hearts bids six spades).
    {"partner's grand slam force answered", "x.AKQxxxx.xxx.xx", kSouth, {"3h", "P", "5t", "P"},
     [](AGlobal& g) {
         raiseOurHighestSuitBid(kHeartLetter);
         g.grandSlamForceLetter() = 'N';
     },
     "made 6s"},
    // 6d. Partner at the six level: pass.
    {"partner's six clubs passed", "x.KQJxxxx.xxx.xx", kSouth, {"3h", "P", "6c", "P"}, nullptr,
     "pass"},
    // 6e. A doubleton in partner's three hearts, above our clubs: raise.
    {"a doubleton raises partner's major above our suit", "xxx.Qx.xx.KQJxxx", kSouth,
     {"3c", "P", "3h", "P"}, nullptr, "-h"},
    // 6g. A doubleton in partner's three diamonds does not raise: our side suit with an honour.
    {"a doubleton in partner's minor shows our side suit", "AJxx.x.xx.KQJxxx", kSouth,
     {"3c", "P", "3d", "P"}, nullptr, "-s"},
    // 6h. Partner's 3NT over our three clubs, seven clubs: pass; 6j. with eight, clubs again.
    {"partner's 3NT over our pre-empt passed", "x.xx.Qxx.KQJxxxx", kSouth, {"3c", "P", "3t", "P"},
     nullptr, "pass"},
    {"eight clubs take out partner's 3NT", "x.x.xxx.KQJxxxxx", kSouth, {"3c", "P", "3t", "P"},
     nullptr, "-c"},
    // 6j. Partner's run-out to our own nine diamonds from the double of our 3NT overcall: none
    // of the rule's passes fits, so our own strain again, notrump (4NT, natural, no ace ask).
    {"partner's four diamonds in our suit after our 3NT overcall taken back to notrump",
     "KJx.x.AKTxxxxxx.", kEast, {"1s", "3t", "X", "4d", "P"}, southsMark, "-t"},
    // 7. A flat minimum whose A-K-Q-J suit is the one we bid, with three quick tricks (the
    // hand's own count is two; the row gives it three): pass.
    {"flat minimum with our solid suit bid", "AKQJ.xxxx.Qx.xxx", kSouth, {"1s", "P", "2s", "P"},
     threeQuickTricks, "pass"},
    // 7. The same hand after opening its hearts: not this rule.
    {"flat minimum with another suit bid", "AKQJ.xxxx.Qx.xxx", kSouth, {"1h", "P", "2h", "P"},
     threeQuickTricks, "open"},
};

class HighLevelRebidTest : public FirstRulesGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(HighLevelRebidTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = highLevelRebidRules(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(ended, c.callMade || c.passWanted);
}

INSTANTIATE_TEST_SUITE_P(Rows, HighLevelRebidTest, ::testing::ValuesIn(kRows), groupRowName);

// 8. Partner's pass drops the note of our strong bid, whatever the rules before decided; after
// our redouble under modern take-out responses with their bid-rule mark the note stays.
TEST_F(FirstRulesGroupTest, StrongBidNoteDroppedWhenPartnerPasses) {
    struct Case {
        const char* name;
        bool redoubledUnderModern;
        bool kept;
    };
    const Case cases[] = {
        {"partner passed", false, false},
        {"our redouble, modern take-out responses", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const GroupRow row{"", "AKQxx.AKxx.Kx.xx", kSouth, {"2c", "P", "P", "2d"},
                           [&](AGlobal& g) {
                               setOurSideFlagB();
                               if (each.redoubledUnderModern) {
                                   g.redoublerLetter = 'S';
                                   g.nsModernTkOutResponse = 1;
                                   g.ewBidRuleMark = 1;
                               }
                           },
                           ""};
        FirstRulesContext c = enterFirstRules(row);
        highLevelRebidRules(c);
        EXPECT_EQ(ourSideFlagB() != 0, each.kept);
    }
}

}  // namespace
