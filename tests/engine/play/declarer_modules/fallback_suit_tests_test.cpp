// The fallback module's suit questions on small positions: the honour suits it finds, the
// played cards it allows, and what it answers when a step of its pattern is missing.
#include "engine/play/declarer_modules/fallback_suit_tests.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FallbackSuitTestsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }
};

}  // namespace

TEST_F(FallbackSuitTestsTest, KingQueenJackTenAnswersTheLaterSuit) {
    // K-Q-x opposite J-10-x in hearts and K-J-x opposite Q-10-x in clubs, both aces out: both
    // fit and clubs, the later, is answered.
    hands("N:Q32.JT3.654.QT5 - AK54.KQ2.32.KJ4 -");
    ASSERT_TRUE(findSideSuitWithKingQueenJackTen());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // With the ace of clubs in partner's hand only hearts is left.
    SetUp();
    hands("N:Q32.JT3.654.AT5 - AK54.KQ2.32.KJ4 -");
    ASSERT_TRUE(findSideSuitWithKingQueenJackTen());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(FallbackSuitTestsTest, SixCardSuitMissingTheAceAllowsOneCardPlayed) {
    struct Case {
        const char* name;
        const char* played;
        bool found;
    };
    const Case cases[] = {
        {"untouched", "", true},
        {"one card played", "9", true},
        {"two cards played", "98", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // South was dealt K-Q-J of hearts opposite North's three small: only the ace is out.
        hands("N:Q32.432.654.Q75 - AK54.KQJ.32.K84 -");
        setWorkHolding(kHearts, "KQJ");
        combinedLengths(7, 6, 6, 5);
        setPlayed(kHearts, c.played);
        g.playRuleFlagB = 1;
        EXPECT_EQ(findSixCardSuitMissingAce(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.playRuleFlagB, 0);
        }
    }
}

TEST_F(FallbackSuitTestsTest, TrumpAheadOfPartnersKingNeedsPartnersSingleton) {
    // North's singleton heart faces South's four; South is void in diamonds where North holds
    // A-K: the diamonds are remembered and a trump is answered.
    hands("N:Q32.A.AK.Q7532 - AK54.5432..KJ84 -");
    ASSERT_TRUE(pickTrumpAheadOfPartnerAceKing());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    // Without partner's singleton the test fails.
    SetUp();
    hands("N:Q32.A2.AK.Q753 - AK54.43..KJ842 -");
    EXPECT_FALSE(pickTrumpAheadOfPartnerAceKing());
}

TEST_F(FallbackSuitTestsTest, SevenCardSuitTestAnswersNoSuit) {
    hands("N:Q32.T432.654.Q7 - AK54.KQJ.32.K84 -");
    setWorkHolding(kHearts, "KQJ");
    combinedLengths(7, 7, 5, 5);
    g.chosenSuit = kClubs;
    EXPECT_TRUE(hasSevenCardSuitMissingAce());
    EXPECT_EQ(g.chosenSuit, kClubs);
}
