// The fallback module's gate and closing rule: the seat's singleton ace of a long planned suit
// is cashed and the suit becomes its plan, unless four cards of the suit are gone.
#include "engine/play/declarer_modules/fallback_module.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FallbackModuleTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        // Trumps drawn; South's singleton ace of hearts opposite North's K-Q-J seventh, a
        // suit the side has started.
        hands("N:.KQJ5432.65.54 - AK.A.432.K32 -");
        playedTrumps("QJT98765432");
        tricks(4, 3);
        combinedLengths(2, 8, 5, 5);
        markStarted(kHearts);
    }
};

}  // namespace

TEST_F(FallbackModuleTest, TheSingletonAceIsCashedAndTheSuitPlanned) {
    struct Case {
        const char* name;
        const char* hearts;  // hearts already played
        Flag decided;
    };
    const Case cases[] = {
        {"the suit untouched: the ace", "", 1},
        {"four hearts gone: the main branch decides", "T987", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kHearts, c.hearts);
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        EXPECT_EQ(declarerFallbackModule(decided), c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

TEST_F(FallbackModuleTest, BelowASlamTheStartedSuitMissingItsAceGoesFromTheTop) {
    // South holds a small heart opposite dummy's K-Q-J seventh; the ace of hearts is out.
    struct Case {
        const char* name;
        int nsWon;  // of the four tricks played
        Flag decided;
    };
    const Case cases[] = {
        {"contract safe: the heart by its top card", 3, 1},
        {"a trick from going down: not this way", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:.KQJ5432.65.54 - AK.2.432.K32 -");
        playedTrumps("QJT98765432");
        tricks(4, c.nsWon);
        markStarted(kHearts);
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        EXPECT_EQ(declarerFallbackModule(decided), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}
