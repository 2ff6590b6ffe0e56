// The rules for the time to draw trumps: South declares a small slam in hearts, West has shown
// out of trumps and East still holds the ace-jack-nine.
#include "engine/play/declarer_card/draw_trumps_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DrawTrumpsTimeRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view northHearts) {
        SetUp();
        contract(kSouth, kHearts, '6');
        setHolding(kSouth, kHearts, "KQT");
        setHolding(kNorth, kHearts, northHearts);
        setHolding(kEast, kHearts, "AJ9");
        setHolding(kSouth, kSpades, "A32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kSouth, kClubs, "KQ7");
        setHolding(kNorth, kClubs, "A86");
        setHolding(kSouth, kDiamonds, "AK4");
        setHolding(kNorth, kDiamonds, "Q97");
        dealHoldings();
        countHands();
        g.tricksPlayed = 2;
        g.nsTricksWon = 2;
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        g.drawTrumpsFlag = 0;
        g.levelAdvanced = 0;
        g.curSuit = kSpades;
    }
};

TEST_F(DrawTrumpsTimeRulesTest, AtASlamTheMasterComesFirstOnlyWhenPartnersTrumpsAreLow) {
    // South holds the spade ace and the king-queen-ten of trumps. With dummy's low trump
    // below the ten the slam rule plays in spades and keeps the trump plan; with dummy out of
    // trumps there is no trump of partner's below the ten, and the rule does not apply.
    struct Row {
        const char* what;
        std::string_view northHearts;
        bool spade;
    };
    const Row rows[] = {
        {"dummy's eight of trumps", "8", true},
        {"dummy out of trumps", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.northHearts);
        Flag decided = 0;
        drawTrumpsTimeRules(decided);
        const bool spade = decided && g.chosenSuit == kSpades && g.playRuleFlagB == 1;
        EXPECT_EQ(spade, row.spade) << "decided " << int(decided) << " suit " << g.chosenSuit;
    }
}

}  // namespace
