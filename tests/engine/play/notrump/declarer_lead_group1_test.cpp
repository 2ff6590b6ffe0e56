// The declaring side's early long-suit rules in notrump: a solid seven-card suit without
// another entry is run from the top; the ace-ten suit and the king-jack suit are led by their
// holdings.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/whole_deal.h"

namespace {

class DeclarerLeadGroup1Test : public DeclarerLeadFixture {};

// South's seven spades; West leads the diamond ten to South's ace.
constexpr std::string_view kSolidSeven =
    "N:65.7654.7652.654 T43.AKQ.KQJ.KQJ9 AKQJ987.32.A4.32 2.JT98.T983.AT87";
// The same with the ace of hearts in South's hand: a second entry.
constexpr std::string_view kSolidSevenWithEntry =
    "N:65.7654.7652.654 T43.KQ3.KQJ.KQJ9 AKQJ987.A2.A4.32 2.JT98.T983.AT87";
// South's seven spades missing the queen and the jack.
constexpr std::string_view kBrokenSeven =
    "N:54.7654.7652.654 QJ3.AKQ.KQJ.KQJ9 AKT9876.32.A4.32 2.JT98.T983.AT87";

TEST_F(DeclarerLeadGroup1Test, ASolidSevenCardSuitWithoutAnotherEntryIsRunFromTheTop) {
    struct Case {
        std::string_view pbn;
        bool runs;
    };
    for (const Case& c :
         {Case{kSolidSeven, true}, Case{kSolidSevenWithEntry, false}, Case{kBrokenSeven, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"DT", "D2", "DJ", "DA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup1(terms, decided), LeadFlow::Next);
        const bool ranSpades = decided != 0 && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                               g.chosenSuitMemo == kSpades;
        EXPECT_EQ(ranSpades, c.runs);
    }
}

// Rule 19 leads partner's king-jack suit from the top only from a leader that holds it: East,
// declarer's partner in West's three notrump, is void in the clubs of West's K-Q-J-3-2 at the
// second trick.
using DeclarerLeadGroup1DealsTest = WholeDealTest;

TEST_F(DeclarerLeadGroup1DealsTest, NoTopCardOfPartnersKingJackSuitFromAVoid) {
    expectEveryAnswerPlayable("N:76.A5.KT972.T974 QT952.QJ873.AJ5. K843.K42.63.A865 AJ.T96.Q84.KQJ32",
                              kNoSuit, '3', kWest);
}

// The honour-suit plan ends in the cash-or-lead rule on the suit of the last trick; West,
// dummy in East's three notrump, has led its last spade at the second trick, so the rule has
// no spade to play from the leader and the cascade goes on.
TEST_F(DeclarerLeadGroup1DealsTest, NoCardFromTheLeaderInASuitItHasRunOutOf) {
    expectEveryAnswerPlayable("N:5.QT543.Q7.AQT53 A94.KJ92.A853.97 QJ87632.86.96.J2 KT.A7.KJT42.K864",
                              kNoSuit, '3', kEast);
}

}  // namespace
