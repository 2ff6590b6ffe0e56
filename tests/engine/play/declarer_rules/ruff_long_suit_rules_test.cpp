// The declaring side's rules for the long side suit while its ace is out: low towards
// partner's honours, or the seat's honour cashed first so that it does not block the suit.
// South declares four spades at the Advanced level with North as dummy; hearts is the long
// suit to establish.
#include "engine/play/declarer_rules/ruff_long_suit_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class RuffLongSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.tricksPlayed = 1;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.curSuit = kClubs;
    }

    MainState state() const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 1;
        st.declarer = true;
        st.longSuit = kHearts;
        return st;
    }
};

}  // namespace

TEST_F(RuffLongSuitRulesTest, TheLongSuitIsPlayedTowardsPartnersHonoursWhileItsAceIsOut) {
    struct Case {
        const char* name;
        const char* southHearts;
        const char* northHearts;
        const char* southDiamonds;
        const char* northDiamonds;
        int cardIndex;
    };
    const Case cases[] = {
        // J-x-x opposite K-Q-10-x-x: low towards partner's honours, the jack kept to finesse.
        {"low towards partner's K-Q-10", "J32", "KQT98", "J76", "K84", 3},
        // Q-x opposite K-J-10-x-x-x: the queen first, so that the short hand does not block.
        {"the short hand's queen cashed first", "Q3", "KJT987", "J763", "K8", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "Q62");
        setHolding(kNorth, kClubs, "KJ");
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        dealHoldings();
        g.trumpFitLength = 7;
        Flag decided = 0;
        ruffAndLongSuitRules(state(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
    }
}

TEST_F(RuffLongSuitRulesTest, NothingRunsOnceTheCardIsDecided) {
    setHolding(kSouth, kSpades, "AK54");
    setHolding(kNorth, kSpades, "Q32");
    setHolding(kSouth, kHearts, "Q3");
    setHolding(kNorth, kHearts, "KJT987");
    dealHoldings();
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 2;
    Flag decided = 1;
    ruffAndLongSuitRules(state(), decided);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);
}
