// The support-double situations after our opening and partner's one-level answer over their
// overcall, the maximal-overcall double, and the rebids after partner's one of a minor when
// our side's last call was a pass. A table of hands and auctions with what the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// The opponents' suit noted as their highest suit named.
void theirSuitNamed(char strain) {
    actAsEast();
    raiseOurHighestSuitBid(strain);
}

// Support doubles on, East's spades their suit.
void supportDoublesOverTheirSpades(AGlobal& g) {
    g.nsSupportDb = 1;
    theirSuitNamed(kSpadeLetter);
}

// Our spades and their hearts named, the maximal-overcall alert on.
void spadesAgainstHearts(AGlobal& g) {
    g.alertMaxOverCallDb = 1;
    raiseOurHighestSuitBid(kSpadeLetter);
    theirSuitNamed(kHeartLetter);
}

const GroupRow kRows[] = {
    // 7. Three of partner's hearts over their 1S: the support double, made here.
    {"support double with three hearts", "Kxx.Qxx.Axx.Kxxx", kSouth, {"1c", "P", "1h", "1s"},
     supportDoublesOverTheirSpades, "made Db"},
    // 3. Without support doubles the situation is not ours.
    {"no support doubles: nothing here", "Kxx.Qxx.Axx.Kxxx", kSouth, {"1c", "P", "1h", "1s"},
     [](AGlobal&) { theirSuitNamed(kSpadeLetter); },
     "open"},
    // 5. Eighteen points, six clubs and their spades held: the jump to 2NT.
    {"eighteen with long clubs: the jump to 2NT", "Ax.Kxx.Kx.AKQxxx", kSouth,
     {"1c", "P", "1h", "1s"}, supportDoublesOverTheirSpades, "2t"},
    // 8. Short in partner's hearts, the support-double rules pass: our six clubs instead.
    {"the pass withdrawn for six clubs", "xxx.x.Kxx.AQJxxx", kSouth, {"1c", "P", "1h", "1s"},
     [](AGlobal& g) {
         supportDoublesOverTheirSpades(g);
         g.alertConsultM = 1;
     },
     "-c"},
    // 9a. 1S, 2H, 2S, 3H: sixteen points double (the maximal-overcall double, alerted).
    {"maximal-overcall double with sixteen", "AKxxx.xx.AQx.Kxx", kSouth, {"1s", "2h", "2s", "3h"},
     spadesAgainstHearts, "made Db"},
    // 9b. Twelve points after partner's simple raise: pass (the rules go on).
    {"a minimum passes their three hearts", "AKxxx.xxx.Qxx.Kx", kSouth, {"1s", "2h", "2s", "3h"},
     spadesAgainstHearts, "pass"},
    // 11. Partner's 1D, our pass, their spades: six diamonds and 16 points bid game.
    {"six of partner's diamonds: game", "x.Axx.KQxxxx.Kxx", kEast,
     {"P", "P", "P", "1d", "2s", "P", "3s", "P", "P"},
     [](AGlobal& g) {
         g.nsSupportDb = 1;
         theirSuitNamed(kSpadeLetter);
     },
     "5d"},
    // 17. Partner's 1C, our pass, their 2S: six hearts bid at the cheapest level.
    {"partner's clubs: our six hearts", "xx.KQJxxx.Kxx.xx", kEast,
     {"P", "P", "P", "1c", "1s", "P", "2s", "P", "P"}, supportDoublesOverTheirSpades, "1h"},
    // 18a. The same auction, ten points balanced with their spades held: notrump.
    {"partner's clubs: a balanced ten bids notrump", "KJx.Qxx.Kxx.Jxxx", kEast,
     {"P", "P", "P", "1c", "1s", "P", "2s", "P", "P"}, supportDoublesOverTheirSpades, "1t"},
};

class LimitRaiseAndSupportDoubleTest : public FirstRulesGroupTest,
                                       public ::testing::WithParamInterface<GroupRow> {};

TEST_P(LimitRaiseAndSupportDoubleTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    limitRaiseAndSupportDoubleRules(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, LimitRaiseAndSupportDoubleTest, ::testing::ValuesIn(kRows),
                         groupRowName);

// The alerts: the support double is alerted; the maximal-overcall double raises its alert
// with the switch on; the six-card suit that replaces the pass drops the Consult Manual alert.
TEST_F(FirstRulesGroupTest, SupportAndMaximalDoublesAreAlerted) {
    FirstRulesContext c = enterFirstRules(kRows[0]);
    limitRaiseAndSupportDoubleRules(c);
    EXPECT_EQ(g.callAlertFlags[kAlertSupportDouble], 1);

    c = enterFirstRules(kRows[4]);
    limitRaiseAndSupportDoubleRules(c);
    EXPECT_EQ(g.callAlertFlags[kAlertMaximalOvercallDouble], 1);

    c = enterFirstRules(kRows[3]);
    limitRaiseAndSupportDoubleRules(c);
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 0);
}

}  // namespace
