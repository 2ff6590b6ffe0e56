// The second declarer module: the Advanced level's cash of the planned suit on a seven-card
// fit, and the module leaving a decided card alone.
#include "engine/play/declarer_modules/second_module.h"
#include "engine/play/declarer_modules/second_module_closing.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class SecondModuleTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        // The fourth trick: a seven-card fit, trumps still out, a club suit noted by the
        // planner, and the side's planned hearts won the last trick.
        hands("N:Q32.5.KT54.QT32 - AK54.A.Q32.K654 -");
        playedTrumps("");
        tricks(4, 3);
        g.levelAdvanced = 1;
        g.trumpFitLength = 7;
        g.planSideSuit = kClubs;
        g.lastTrickWinner = TheDeckRec{kKing, kHearts, 0, kSouth};
        markStarted(kHearts);
    }
};

}  // namespace

TEST_F(SecondModuleTest, TheSingletonMasterOfThePlannedSuitIsCashed) {
    Flag decided = 0;
    EXPECT_EQ(declarerSecondModule(decided), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(SecondModuleTest, ADecidedCardIsLeftAlone) {
    g.chosenSuit = kDiamonds;
    g.chosenCardIndex = 3;
    g.planSuit = kClubs;
    g.chosenSuitMemo = kClubs;
    Flag decided = 1;
    EXPECT_EQ(declarerSecondModule(decided), 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.planSuit, kClubs);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(SecondModuleTest, AtASlamTheSidesTopTrumpsAreNotedToCarryThePlay) {
    // Six spades, trumps planned, nine of them with the ace, king and queen between the hands:
    // the note is written and no card is chosen.
    contract(kSouth, kSpades, '6');
    hands("N:Q32.5.KT54.QT32 - AK54.A.Q32.K654 -");
    g.trumpFitLength = 9;
    g.levelAdvanced = 0;
    g.playRuleFlagB = 0;
    markStarted(kSpades);
    Flag decided = 0;
    secondModuleClosingRules(true, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.playRuleFlagB, 1);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(SecondModuleTest, ALatePlanRuleCanReplaceThePlanRulesCard) {
    // Four spades on a ten-card fit at the Advanced level, the side drawing trumps, after a
    // first trick won by declarer's ace of clubs. Declarer's singleton heart is led towards
    // dummy's long weak hearts, but with dummy's ace doubleton of diamonds over the seat's
    // queen-jack and their king still out, the low diamond towards the ace replaces it. Either
    // way the cursor goes back to the last trick's suit.
    struct Case {
        const char* name;
        const char* playedDiamonds;
        int index;  // of the card chosen in its suit
        Suit suit;
    };
    const Case cases[] = {
        {"their king still out: the low diamond", "", 3, kDiamonds},
        {"their king gone: the singleton heart", "K", 1, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        dealtAndPlayed(kSouth, kClubs, "A");
        dealtAndPlayed(kNorth, kClubs, "2");
        hands("N:76543.J9843.A2. - AKQJT.5.QJ3.K76 -");
        combinedLengths(10, 6, 5, 5);
        playedTrumps("");
        setPlayed(kClubs, "AQ42");
        setPlayed(kDiamonds, c.playedDiamonds);
        g.solidSuitRunNsBySuit[kHearts].flag = 0;
        markStarted(kSpades);
        tricks(1, 1);
        g.trumpFitLength = 10;
        g.planSideSuit = kClubs;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kSpades;
        Flag decided = 0;
        EXPECT_EQ(declarerSecondModule(decided), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}
