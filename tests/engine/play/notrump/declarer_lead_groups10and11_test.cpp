// The declaring side's late and entry rules in notrump: dummy on lead unblocks its jack under
// declarer's short ace-king.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadGroups10And11Test : public DeclarerLeadFixture {};

// North (dummy) wins West's heart lead with the ace; South holds the bare ace-king of spades.
constexpr std::string_view kJackUnderAceKing =
    "N:J32.A65.6543.432 QT98.87.JT9.JT98 AK.432.AKQ2.AKQ6 7654.KQJT9.87.75";
// North's spades are small.
constexpr std::string_view kSmallUnderAceKing =
    "N:532.A65.6543.432 QJT9.87.JT9.JT98 AK.432.AKQ2.AKQ6 8764.KQJT9.87.75";

TEST_F(DeclarerLeadGroups10And11Test, DummyUnblocksItsJackUnderDeclarersShortAceKing) {
    struct Case {
        std::string_view pbn;
        bool unblocks;
    };
    for (const Case& c : {Case{kJackUnderAceKing, true}, Case{kSmallUnderAceKing, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"HK", "HA", "H7", "H2"}});
        ASSERT_EQ(g.curSeat, kNorth);
        Flag decided = 0;
        declarerLeadGroup10(terms, decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && chosenRank() == kJack, c.unblocks);
    }
}

}  // namespace
