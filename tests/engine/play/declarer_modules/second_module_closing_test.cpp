// The closing groups of the second declarer module with the trump honours split after their
// ace fell: at the Advanced level on a nine-card fit, a short master suit beside a suit both
// hands are void in goes first, low under partner's king, else from the top; otherwise the
// queen-jack of trumps leads on.
#include "engine/play/declarer_modules/second_module_closing.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class SecondModuleClosingTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        g.planTrickTarget = 10;
    }
};

}  // namespace

TEST_F(SecondModuleClosingTest, TheShortMasterSuitBesideTheCommonVoidGoesBeforeTheTrumps) {
    struct Case {
        const char* name;
        const char* hands;  // from North; both hands void in clubs
        bool advanced;
        int fit;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Partner's queen under South's ace-king: the ace.
        {"ace-king doubleton: the ace", "N:T54.Q32.5432. - QJ98.AK.AKQ. -", true, 9, kHearts, 1},
        // Partner's king over South's ace-queen: the queen, low under it.
        {"partner's king: low", "N:T54.K32.5432. - QJ98.AQ.AKQ. -", true, 9, kHearts, 2},
        // An eight-card fit: the hearts wait for the trump plays (no trick to resume here).
        {"eight-card fit: no hearts", "N:T54.K32.5432. - QJ98.AQ.AKQ. -", true, 8, 0, 0},
        // Below the Advanced level: the same.
        {"basic level: no hearts", "N:T54.K32.5432. - QJ98.AQ.AKQ. -", false, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("A");
        tricks(1, 0);
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.trumpFitLength = c.fit;
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kWest};
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        secondModuleClosingRules(true, decided);
        EXPECT_EQ(decided, c.suit != 0 ? 1 : 0);
        if (c.suit == 0) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}
