// The declaring side's Advanced-level trump leads: South declares in hearts, North is dummy.
#include "engine/play/north_play/advanced_trump_leads.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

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

}  // namespace
