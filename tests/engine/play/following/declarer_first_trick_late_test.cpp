// Dummy's card to the opening lead, the later rules: the king-jack third over partner's short
// holding, and the closing trump rule (the king over partner's ace when a high card is led and
// partner is void in the weak short suit).
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_first_trick.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// 4S by East: West (dummy) holds K-4 of hearts, East A-3 and no diamond; South leads the queen.
constexpr std::string_view kKingOverAceDeal =
    "N:32.7652.JT864.76 AKQJ95.A3..AKQJ2 T4.QJT98.AKQ.T98 876.K4.97532.543";

class DeclarerFirstTrickLateTest : public RecordTest {
protected:
    // 4S by East; South leads the card and dummy West is to play.
    void openingLead(std::string_view deal, std::string_view lead, bool advanced) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playCard(lead));
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
        g.levelAdvanced = advanced ? 1 : 0;
        g.levelIntermediate = advanced ? 0 : 1;
        g.ewCardChosenFlag = 0;
        g.trumpSafetyFlag = 0;
    }
};

TEST_F(DeclarerFirstTrickLateTest, KingJackThirdOverPartnersSingletonPlaysTheJack) {
    openingLead("N:T5432.T9.876.876 AKQJ.5.AKQJ.AKQJ 9.AQ8762.T92.T92 876.KJ43.543.543", "H2",
                true);
    PlayContext ctx;
    eastWestDeclarerSecondHandFirstTrick(ctx);
    EXPECT_EQ(ctx.decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "HJ");
}

TEST_F(DeclarerFirstTrickLateTest, KingJackThirdOverPartnersSingletonAceIsNoUnblock) {
    // Partner's singleton is the ace: the king-jack rule stays silent and no card is chosen.
    openingLead("N:T5432.T9.876.876 AKQJ.A.AKQJ.AKQJ 9.Q87652.T92.T92 876.KJ43.543.543", "H2",
                true);
    PlayContext ctx;
    eastWestDeclarerSecondHandFirstTrick(ctx);
    EXPECT_EQ(ctx.decided, 0);
}

TEST_F(DeclarerFirstTrickLateTest, ClosingTrumpRulePlaysTheKingOverPartnersAce) {
    const struct {
        const char* name;
        Suit weakShortSuit;
        bool decided;
        bool advanced = false;
        char level = '4';
    } cases[] = {
        {"partner void in the weak short suit: the king", kDiamonds, true},
        {"no weak short suit: no card here", kNoSuit, false},
        {"partner holds the weak short suit: no card here", kClubs, false},
        {"after the later honour rules at the Advanced level: the king", kDiamonds, true, true},
        {"a slam: no card here", kDiamonds, false, false, '6'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        openingLead(kKingOverAceDeal, "HQ", c.advanced);
        g.callLevel = c.level;
        g.weakShortSuit = c.weakShortSuit;
        PlayContext ctx;
        eastWestDeclarerSecondHandFirstTrick(ctx);
        EXPECT_EQ(ctx.decided, c.decided ? 1 : 0);
        if (c.decided) {
            ASSERT_TRUE(cursorCardIsLegal());
            EXPECT_EQ(cursorCardName(), "HK");
        }
    }
}

}  // namespace
