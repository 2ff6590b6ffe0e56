// The declaring side's late and entry rules in notrump: dummy on lead unblocks its jack under
// declarer's short ace-king; in a slam, towards partner's king when partner has no ace, and on
// to the last rules.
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

// North holds K-Q-J sixth of spades and no ace; South wins West's club lead with the ace.
constexpr std::string_view kPartnerKingNoAces =
    "N:KQJ987.65.65.432 AT6.KQJT.KQJ.KQJ 32.A432.A432.A65 54.987.T987.T987";

TEST_F(DeclarerLeadGroups10And11Test, InASlamTheLeadGoesTowardsPartnersKingWhenPartnerHasNoAce) {
    for (char level : {'6', '3'}) {
        SCOPED_TRACE(level);
        start(kPartnerKingNoAces, level, {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        const LeadFlow flow = declarerLeadGroup11(terms, decided);
        const bool slam = level == '6';
        EXPECT_EQ(flow == LeadFlow::ToGroup12, slam);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && g.playFlagD == 1, slam);
    }
}

// Dummy on lead reads declarer's counts: a lead by the acting count stops at dummy's own lowest
// card (North holds three clubs, South four).
TEST_F(DeclarerLeadGroups10And11Test, DummysLeadByCountStaysWithinDummysCards) {
    start(kJackUnderAceKing, '3', {{"HK", "HA", "H7", "H2"}});
    ASSERT_EQ(g.curSeat, kNorth);
    Flag decided = 0;
    nt_lead::lowestByCount(kClubs, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(chosenRank(), kTwo);
    decided = 0;
    nt_lead::lowestByCount(kHearts, decided);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

}  // namespace
