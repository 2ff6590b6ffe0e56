// The declaring side's short-suit rules in notrump: the leader's singleton opposite partner's
// six-card suit headed by solid honours is led, and it is that suit that is led.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadGroup6Test : public DeclarerLeadFixture {};

// South's singleton two opposite North's six spades headed by A-K-Q; South wins West's club
// lead with the ace.
constexpr std::string_view kSolidSix =
    "N:AKQ876.32.32.432 JT9.JT98.JT9.KQJ 2.AKQ4.AKQ4.A765 543.765.8765.T98";
// North's six spades A-K-9: the queen and the jack are out.
constexpr std::string_view kBrokenSix =
    "N:AK9876.32.32.432 QJT.JT98.JT9.KQJ 2.AKQ4.AKQ4.A765 543.765.8765.T98";

TEST_F(DeclarerLeadGroup6Test, TheSingletonOppositePartnersSolidSixCardSuitIsLed) {
    struct Case {
        std::string_view pbn;
        bool leads;
    };
    for (const Case& c : {Case{kSolidSix, true}, Case{kBrokenSix, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.chosenSuit = kHearts;
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup6(terms, decided), LeadFlow::Next);
        const bool led = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kTwo;
        EXPECT_EQ(led, c.leads);
    }
}

}  // namespace
