// The fallback module's singleton-ace branch: early in a small slam the seat's long suit over
// partner's low singleton is started with its ace and remembered.
#include "engine/play/declarer_modules/fallback_singleton_ace.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FallbackSingletonAceTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '6');  // South declares six spades, North is dummy
        // South's A-6-5-4-3 of hearts over North's singleton seven, eight trumps between the
        // hands with the four top honours.
        hands("N:QJ54.7.KQJT9.KQJ - AK32.A6543.2.32 -");
        playedTrumps("");
        tricks(1, 1);
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 1;
        g.curSuit = kHearts;
    }
};

}  // namespace

TEST_F(FallbackSingletonAceTest, TheAceOfTheLongSuitStartsItAndIsRemembered) {
    g.playRuleFlagB = 1;
    Flag decided = 0;
    fallbackSingletonAceBranch(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(FallbackSingletonAceTest, WhenNoSlamRuleAppliesTheSuitDeciderChoosesTheCard) {
    // Below a slam none of the branch's rules applies; with the trumps carrying the play and the
    // side's trump plan on, the suit decider chooses South's card.
    g.callLevel = '5';
    g.playRuleFlagB = 1;
    markStarted(kSpades);
    g.planTrickTarget = 11;
    Flag decided = 0;
    fallbackSingletonAceBranch(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(inSuitRange(g.chosenSuit));
    EXPECT_GE(g.chosenCardIndex, 1);
}
