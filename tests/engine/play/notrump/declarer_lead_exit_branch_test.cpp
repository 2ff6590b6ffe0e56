// The exit branch of the declaring side's notrump lead rules, tried from the long suit not yet
// played.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadExitBranchTest : public DeclarerLeadFixture {};

// South wins West's heart lead with the king, East ducking the ace; North holds the bare ace of
// spades opposite South's Q-J fifth (or a low doubleton).
constexpr std::string_view kAceDoubleton =
    "N:A5.654.K654.K543 K76.A87.AJ7.AJ76 QJ432.K32.Q32.Q2 T98.QJT9.T98.T98";
constexpr std::string_view kLowDoubleton =
    "N:65.654.K654.K543 AK7.A87.AJ7.AJ76 QJ432.K32.Q32.Q2 T98.QJT9.T98.T98";

// The planned suit the flags give, with partner's ace doubleton and only the king out, is led
// by the leader's holding and noted for partner.
TEST_F(DeclarerLeadExitBranchTest, PartnersAceDoubletonInThePlannedSuitIsNotedForPartner) {
    struct Case {
        std::string_view deal;
        bool noted;
    };
    for (const Case& c : {Case{kAceDoubleton, true}, Case{kLowDoubleton, false}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '4', {{"HQ", "H4", "H7", "HK"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.levelAdvanced = 1;
        g.establishSuit = 0;
        Flag decided = 0;
        declarerLeadExitBranch(terms, kSpades, decided);
        const bool noted = decided != 0 && g.chosenSuit == kSpades &&
                           g.planMemoC[1] == kNorth && g.planMemoC[2] == kSpades;
        EXPECT_EQ(noted, c.noted);
    }
}

}  // namespace
