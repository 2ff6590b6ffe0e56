// The declaring side's slam and kept-plan rules in notrump: in six notrump at trick one
// declarer's bare ace opposite partner's long king-ten suit missing only the queen is cashed; the
// leader's own plan suit is led from the top; with a singleton left on either side the plan ends,
// and without a master sequence the lead is withdrawn for the later rules.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/whole_deal.h"

namespace {

class DeclarerLeadGroups8And9Test : public DeclarerLeadFixture {};

// South holds A-4-3-2 of hearts opposite North's doubleton and one club after winning West's
// club lead with the ace.
constexpr std::string_view kPlanSuits =
    "N:987654.65.65.432 QJ.KQJT.KQJ.KQJT AK3.A432.A432.A5 T2.987.T987.9876";

TEST_F(DeclarerLeadGroups8And9Test, TheLeadersPlanSuitIsLedFromTheTopOrTheLeadIsWithdrawn) {
    struct Case {
        Suit plan;
        bool leadsAce;  // the ace of hearts, the plan kept
        bool planEnds;  // planSeat cleared and the lead withdrawn
    };
    for (const Case& c : {Case{kHearts, true, false}, Case{kClubs, false, true}}) {
        SCOPED_TRACE(testing::Message() << "plan suit " << c.plan);
        start(kPlanSuits, '3', {{"C9", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.planSuit = c.plan;
        g.planSeat = kSouth;
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup9(terms, decided), LeadFlow::Next);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kHearts && chosenRank() == kAce, c.leadsAce);
        EXPECT_EQ(g.planSeat == 0, c.planEnds);
        EXPECT_EQ(decided == 0, c.planEnds);
    }
}

// South's ace doubleton of spades opposite North's K-10-9 sixth, the queen out; South wins
// West's club lead with the ace.
constexpr std::string_view kAceOppositeKingTen =
    "N:KT9876.65.65.432 QJ5.KQJT.KQJ.KQJ A3.A432.A432.A65 42.987.T987.T987";

TEST_F(DeclarerLeadGroups8And9Test, InSixNotrumpTheBareAceOppositePartnersLongSuitIsCashed) {
    struct Case {
        char level;
        std::int32_t memoC;
        bool cashes;
    };
    // Six notrump with the memo: the ace, noted. Three notrump, or no memo: not this rule.
    for (const Case& c : {Case{'6', 1, true}, Case{'3', 1, false}, Case{'6', 0, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " memo " << c.memoC);
        start(kAceOppositeKingTen, c.level, {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.countedLongestSuit, kSpades);
        g.playMemoSuitC = c.memoC;
        Flag decided = 0;
        declarerLeadGroup8(terms, decided);
        const bool cashed = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kAce &&
                            g.chosenSuitMemo == kSpades;
        EXPECT_EQ(cashed, c.cashes);
    }
}

}  // namespace

namespace {

// Rule 9.7's six-card suit with the queen third commits the chosen suit as the rule's tests
// left it, which can be a suit the leader no longer holds: South, declaring six notrump with
// A-K-Q-10-8-6 of spades and North void in them by the seventh trick, has no diamond left
// for the rule to lead.
using DeclarerLeadGroups8And9DealsTest = WholeDealTest;

TEST_F(DeclarerLeadGroups8And9DealsTest, NoCardOfTheChosenSuitFromAVoid) {
    expectEveryAnswerPlayable("N:J7.KT7.QJ54.A983 532.3.T932.KJT52 AKQT86.942.76.Q6 94.AQJ865.AK8.74",
                              kNoSuit, '6', kSouth);
}

}  // namespace
