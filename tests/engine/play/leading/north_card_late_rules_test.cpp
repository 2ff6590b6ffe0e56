// The leading tree's late rules on the declaring side: late in the hand South leads its low
// heart towards dummy's void for a ruff; in a slam at the Advanced level with more trumps than
// the opponents hold the late rules stand aside and the fallback rules lead the same heart.
#include "engine/play/leading/north_card.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class NorthCardLateRulesTest : public DeclarerPositionTest {
protected:
    // South declares in spades at the level; six tricks played, the trumps drawn.
    void position(char level) {
        SetUp();
        contract(kSouth, kSpades, level);
        // South: A-K of trumps, 5-4 of hearts, K-Q-J of clubs, 4-3-2 of diamonds; dummy:
        // Q-J-3 of trumps, no heart, A-2 of clubs, 7-6-5 of diamonds.
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, "QJ3");
        setHolding(kSouth, kHearts, "54");
        setHolding(kSouth, kClubs, "KQJ");
        setHolding(kNorth, kClubs, "A2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        setPlayed(kSpades, "T9876542");
        dealHoldings();
        g.tricksPlayed = 6;
        g.nsTricksWon = 6;
        g.savedLeadSeat = kSouth;
    }
};

}  // namespace

TEST_F(NorthCardLateRulesTest, ASlamWithTheTrumpMajorityLeavesTheRuffToTheFallbackRules) {
    struct Case {
        const char* name;
        char level;
        Flag advanced;
        Flag planFlagE;  // playRuleFlagE, set by other rules
        bool lowHeart;   // South leads the four of hearts for dummy's ruff
    };
    const Case cases[] = {
        {"a game: the low heart", '4', 1, 0, true},
        {"a slam below the Advanced level: the low heart", '6', 0, 0, true},
        // The slam plan's flag with no suit noted: the first declarer module cashes the top
        // trump first.
        {"a slam with the other rules' flag: the top trump", '6', 1, 1, false},
        {"an Advanced slam on the trump majority: the fallback rules' heart", '6', 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.level);
        g.levelAdvanced = c.advanced;
        g.playRuleFlagE = c.planFlagE;
        playNorthCard();
        EXPECT_EQ(g.curSeat, kSouth);
        const bool lowHeart = g.curSuit == kHearts && g.curCardIndex == 2;
        EXPECT_EQ(lowHeart, c.lowHeart);
        if (!c.lowHeart) {
            EXPECT_EQ(g.curSuit, kSpades);
        }
    }
}
