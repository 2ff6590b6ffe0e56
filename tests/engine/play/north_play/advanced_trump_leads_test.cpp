// The declaring side's Advanced-level trump leads: South declares in hearts, North is dummy.
#include "engine/play/north_play/advanced_trump_leads.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class AdvancedTrumpLeadsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        markStarted(kHearts);
        g.playRuleFlagB = 1;
    }
};

TEST_F(AdvancedTrumpLeadsTest, TooManyTrumpHonoursOutGiveUpThePlanAtTheAdvancedLevel) {
    // The opponents hold the ace, king and queen of trumps with nine between our hands: the
    // trump plan and the remembered suit are dropped, nothing is decided. Below the Advanced
    // level the rule does not apply.
    struct Row {
        const char* what;
        Flag advanced;
        Flag flagB;
        Suit memo;
    };
    const Row rows[] = {
        {"advanced", 1, 0, kNoSuit},
        {"not advanced", 0, 1, kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        g.planTrickTarget = 9;
        g.chosenSuitMemo = kSpades;
        g.curSuit = kHearts;
        setHolding(kSouth, kHearts, "J65");
        setHolding(kNorth, kHearts, "T43");
        setHolding(kEast, kHearts, "AKQ");
        setHolding(kWest, kHearts, "9872");
        setHolding(kSouth, kSpades, "K42");
        setHolding(kNorth, kSpades, "Q53");
        dealHoldings();
        Flag decided = 0;
        advancedTrumpLeadRules(decided);
        EXPECT_EQ(decided, 0);
        EXPECT_EQ(g.playRuleFlagB, row.flagB);
        EXPECT_EQ(g.chosenSuitMemo, row.memo);
    }
}

TEST_F(AdvancedTrumpLeadsTest, RememberedTrumpPlanLeadsTheAceFromAceKingJackAtAnyLevel) {
    // Eight trumps, none played: A-K-J-x opposite a doubleton, the rest of the spades ours to
    // cash beside. The remembered trump plan leads the ace; with nine trumps it waits.
    struct Row {
        const char* what;
        std::int32_t fit;
        Flag decided;
    };
    const Row rows[] = {
        {"eight trumps", 8, 1},
        {"nine trumps", 9, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = row.fit;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.curSuit = kSpades;
        setHolding(kSouth, kHearts, "AKJ5");
        setHolding(kNorth, kHearts, "Q3");
        setHolding(kEast, kHearts, "T987");
        setHolding(kWest, kHearts, "642");
        setHolding(kSouth, kSpades, "AKQ2");
        setHolding(kNorth, kSpades, "J43");
        setPlayed(kSpades, "T98765");
        dealHoldings();
        g.chosenCardIndex = 0;
        Flag decided = 0;
        advancedTrumpLeadRules(decided);
        ASSERT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

// Rule 2 cashes the long fit whose ace is out only from a seat that holds a card of it; the
// fit the picker finds is often partner's long suit beside the seat's singleton, gone by the
// fourth trick in both deals.
using AdvancedTrumpLeadDealsTest = WholeDealTest;

TEST_F(AdvancedTrumpLeadDealsTest, NoCashOfTheLongFitFromASeatVoidInIt) {
    expectEveryAnswerPlayable({
        // East in three clubs, its singleton diamond beside West's K-Q-9-6-3.
        {"three clubs by East", "N:763.T8.AJT52.K84 AK5.KJ7.4.QJ7532 QJ9.AQ953.87.AT6 T842.642.KQ963.9", kClubs, '3', kEast},
        // South in two diamonds, its singleton heart ten beside North's K-Q-9-8-2.
        {"two diamonds by South", "N:T87.KQ982.K5.J63 KJ6.AJ653.Q6.T98 AQ54.T.J9742.AKQ 932.74.AT83.7542", kDiamonds, '2', kSouth},
    });
}

}  // namespace
