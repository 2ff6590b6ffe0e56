// The suit decider's rules on the trump holdings of declarer and dummy: South declares in
// hearts and is on play, North is dummy.
#include <string_view>

#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/suit_decider/decider_position.h"

namespace {

class TrumpHoldingRulesTest : public DeciderPositionTest {
protected:
    void SetUp() override {
        DeciderPositionTest::SetUp();
        g.planTrickTarget = 8;
        g.tricksPlayed = 3;
        g.levelAdvanced = 0;
        g.levelBasic = 1;
    }

    // The rules run on their own, with curSuit and chosenSuit at trumps as the stage starts.
    Flag run() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.curSuit = kHearts;
        g.chosenSuit = kHearts;
        Flag decided = 0;
        suit_decider::runTrumpHoldingRules(e, decided);
        return decided;
    }
};

TEST_F(TrumpHoldingRulesTest, DrawsTrumpsFromTheHandPlannedForItWhenDummyCanRuffTheLastSideSuit) {
    // Declarer's Q-J-10-9 of trumps beside dummy's ace, the king out, and clubs declarer's only
    // side suit with dummy void: with trumps planned from declarer's hand the top trump is led;
    // planned from dummy, nothing here decides.
    struct Row {
        const char* what;
        Seat planSeat;
        bool drawsTrumps;
    };
    const Row rows[] = {
        {"trumps planned from declarer", kSouth, true},
        {"trumps planned from dummy", kNorth, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        trumps("QJT9", "A65", "", "K4", "8732");
        setHolding(kSouth, kClubs, "532");
        setHolding(kNorth, kSpades, "AK97");
        setHolding(kNorth, kDiamonds, "Q86");
        g.planMemoB = {row.planSeat, kHearts, 1};
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1,
                  row.drawsTrumps);
        EXPECT_EQ(decided, row.drawsTrumps ? 1 : 0);
    }
}

TEST_F(TrumpHoldingRulesTest, DeclarerRuffsLowWhileDummyCannotOverruff) {
    // Every trump played but declarer's three small and dummy's K-2, a side suit of three in
    // declarer's hand: declarer, able to ruff under dummy's king, plays its lowest trump. When
    // the seat on play is not declarer, at the Basic level, or with a trump still out and dummy
    // holding a second trump, the rule does not apply.
    struct Row {
        const char* what;
        char acting;
        Flag advanced;
        const char* trumpsPlayed;
        const char* westTrumps;
        bool ruffsLow;
    };
    const Row rows[] = {
        {"declarer at the Advanced level", 'S', 1, "AQJT8543", "", true},
        {"another seat's letter", 'N', 1, "AQJT8543", "", false},
        {"Basic level", 'S', 0, "AQJT8543", "", false},
        {"a trump out and dummy's second trump", 'S', 1, "AQJT854", "3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.strainCharA = 'S';
        g.actingLetter = row.acting;
        g.levelAdvanced = row.advanced;
        trumps("976", "K2", row.trumpsPlayed, "", row.westTrumps);
        g.ewTrumpsPlayed = static_cast<std::int32_t>(std::string_view(row.trumpsPlayed).size());
        setHolding(kSouth, kSpades, "K42");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kSpades, "Q5");
        setHolding(kNorth, kClubs, "AJ9");
        const Flag decided = run();
        EXPECT_EQ(decided, row.ruffsLow ? 1 : 0);
        if (row.ruffsLow) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

}  // namespace
