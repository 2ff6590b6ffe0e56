// The exit branch of the declaring side's notrump lead rules, tried from the long suit not yet
// played.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/whole_deal.h"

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

// South wins West's diamond lead with the ace; South's six spades to the A-K-J (or to the jack
// under North's A-K), the queen out, beside North's five hearts to the king opposite South's
// ace doubleton.
constexpr std::string_view kSpadesAceKing =
    "N:87.K6543.654.654 QT9.QJT.KQJ.AKQJ AKJ543.A2.A32.32 62.987.T987.T987";
constexpr std::string_view kSpadesJack =
    "N:AK.K6543.654.654 QT9.QJT.KQJ.AKQJ J65432.A2.A32.32 87.987.T987.T987";

// Early, the long suit dealt A-K beside the second long suit: from the top when the leader holds
// the king or better, otherwise low.
TEST_F(DeclarerLeadExitBranchTest, TheLongAceKingSuitIsStartedFromTheTopOrLow) {
    struct Case {
        std::string_view deal;
        Rank card;
    };
    for (const Case& c : {Case{kSpadesAceKing, kAce}, Case{kSpadesJack, kTwo}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '3', {{"D7", "D4", "DJ", "DA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        declarerLeadExitBranch(terms, kSpades, decided);
        EXPECT_NE(decided, 0);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), c.card);
    }
}

}  // namespace

namespace {

// Rule 3.14 leads the top card of the suit its finder answers only from a leader that holds
// it: North, dummy in South's three notrump, wins the sixth trick with its last club, and the
// finder answers clubs, where South's last club is all that is left; North has none to lead.
using DeclarerLeadExitBranchDealsTest = WholeDealTest;

TEST_F(DeclarerLeadExitBranchDealsTest, NoTopCardOfASuitToCashFromAVoid) {
    expectEveryAnswerPlayable("N:J85.K96.QT9.QT82 AKT6.A832.KJ76.J Q2.Q.A8543.AK965 9743.JT754.2.743",
                              kNoSuit, '3', kSouth);
}

// Rule 3.22 leads the top of K-J fourth only from a suit the leader holds: North declares three
// notrump on East's typed lead of the heart seven and wins the fifth trick holding A-J-7-6 of
// spades opposite dummy's K-10-3; the winner count in the rule's test leaves hearts chosen,
// where only dummy's 8-6 are left. The rule does not apply and North leads a card it holds.
TEST_F(DeclarerLeadExitBranchDealsTest, TopOfKingJackFourthLedOnlyFromASuitTheLeaderHolds) {
    expectEveryAnswerPlayable("N:AJ76.Q9.AK9842.5 Q54.J72.QJ53.T96 KT3.K8653..AKJ82 982.AT4.T76.Q743",
                              kNoSuit, '3', kNorth, "7H");
}

}  // namespace

namespace {

// Rule 3.32 cashes dummy's long suit only from a declarer that holds a card of it: East
// declares three notrump with K-9 of diamonds opposite West's A-Q-10-8-5-3; South leads the
// diamond seven, East wins with the nine and cashes the king. On lead at the third trick with
// the A-K-J of hearts, East has no diamond left to lead: the rule does not apply and East leads
// a card it holds.
TEST_F(DeclarerLeadExitBranchDealsTest, DummysLongSuitNotCashedFromADeclarerVoidInIt) {
    expectEveryAnswerPlayable("S:873.Q7.J742.AJ72 AJ5.T6.AQT853.T6 9642.95432.6.954 KQT.AKJ8.K9.KQ83",
                              kNoSuit, '3', kEast, "7D");
}

}  // namespace
