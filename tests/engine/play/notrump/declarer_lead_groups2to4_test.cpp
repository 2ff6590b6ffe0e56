// The declaring side's rules on the long suit not yet played in notrump: the leader's own noted
// plan in a suit partner is void in is cashed from the top.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadGroups2To4Test : public DeclarerLeadFixture {};

// North is void in diamonds; South wins West's diamond lead with the king.
constexpr std::string_view kPartnerVoid =
    "N:65.76543..865432 KQJ.KQJ.QJ98.JT9 A32.A2.AK54.AKQ7 T9874.T98.T7632.";

TEST_F(DeclarerLeadGroups2To4Test, TheLeadersOwnPlanSuitWherePartnerIsVoidIsCashed) {
    struct Case {
        Seat planSeat;
        Suit memo;
        char level;
        bool cashes;
    };
    // South's plan and note: the ace. Partner's plan, another noted suit, or six notrump: not
    // this rule.
    for (const Case& c : {Case{kSouth, kDiamonds, '3', true}, Case{kNorth, kDiamonds, '3', false},
                          Case{kSouth, kHearts, '3', false}, Case{kSouth, kDiamonds, '6', false}}) {
        SCOPED_TRACE(testing::Message()
                     << "plan seat " << c.planSeat << " memo " << c.memo << " level " << c.level);
        start(kPartnerVoid, c.level, {{"D2", "C2", "DQ", "DK"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.planSuit = kDiamonds;
        g.planSeat = c.planSeat;
        g.chosenSuitMemo = c.memo;
        Flag decided = 0;
        declarerLeadGroups2To4(terms, decided);
        const bool cashed = decided != 0 && g.chosenSuit == kDiamonds && chosenRank() == kAce;
        EXPECT_EQ(cashed, c.cashes);
    }
}

}  // namespace
