// The declaring side's memo-suit and late rules in notrump: the leader's singleton opposite
// partner's long suit headed by solid honours is led to reach it.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadGroup5Test : public DeclarerLeadFixture {};

// South's singleton two opposite North's seven spades headed by A-K-Q; South wins West's club
// lead with the ace.
constexpr std::string_view kSolidOpposite =
    "N:AKQ8765.32.32.32 T94.JT98.JT9.KQJ 2.AKQ4.AKQ4.A654 J3.765.8765.T987";
// North's seven spades A-K-9: the queen and the jack are out.
constexpr std::string_view kBrokenOpposite =
    "N:AK98765.32.32.32 QT4.JT98.JT9.KQJ 2.AKQ4.AKQ4.A654 J3.765.8765.T987";

TEST_F(DeclarerLeadGroup5Test, TheSingletonOppositePartnersSolidLongSuitIsLedToReachIt) {
    struct Case {
        std::string_view pbn;
        bool unblocks;
    };
    for (const Case& c : {Case{kSolidOpposite, true}, Case{kBrokenOpposite, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup5(terms, decided), LeadFlow::Next);
        const bool unblocked = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kTwo &&
                               g.chosenSuitMemo == kSpades;
        EXPECT_EQ(unblocked, c.unblocks);
    }
}

}  // namespace
