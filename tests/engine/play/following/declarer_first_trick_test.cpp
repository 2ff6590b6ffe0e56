// Dummy's card to the opening lead when East declares (dummy West plays second): the honour
// rules decide at the Advanced level only, and partner's and the next hand's cards are loaded
// from the deal first.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_first_trick.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerFirstTrickTest : public RecordTest {
protected:
    // 4S by East; South leads the card and dummy West is to play.
    void openingLead(std::string_view deal, std::string_view lead) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playCard(lead));
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
    }
};

TEST_F(DeclarerFirstTrickTest, TheHonourRulesDecideOnlyAtTheAdvancedLevel) {
    const struct {
        const char* name;
        std::string_view deal;
        std::string_view lead;
    } deals[] = {
        // The queen led to dummy's K-T-3, declarer holding A-4.
        {"the queen led to king-ten third",
         "N:K2.98762.J98.Q32 AQJT9.A4.AK.AK54 543.QJ5.7654.876 876.KT3.QT32.JT9", "HQ"},
        // The seven led to dummy's A-4-3, declarer holding Q-8-2.
        {"a low card led to ace third",
         "N:K2.KJT96.J98.Q32 AQJT9.Q82.AK.AK5 543.75.7654.8764 876.A43.QT32.JT9", "H7"},
    };
    const struct {
        const char* name;
        bool advanced;
    } levels[] = {{"Advanced", true}, {"Intermediate", false}};
    for (const auto& d : deals) {
        for (const auto& level : levels) {
            SCOPED_TRACE(std::string(d.name) + ", " + level.name);
            resetSharedGlobalForTests();
            openingLead(d.deal, d.lead);
            g.levelAdvanced = level.advanced ? 1 : 0;
            g.levelIntermediate = level.advanced ? 0 : 1;
            PlayContext ctx;
            eastWestDeclarerSecondHandFirstTrick(ctx);
            EXPECT_EQ(ctx.decided, level.advanced ? 1 : 0);
            if (level.advanced) {
                EXPECT_TRUE(cursorCardIsLegal());
            }
        }
    }
}

TEST_F(DeclarerFirstTrickTest, DummysAndPartnersHandsAreReloadedFromTheDeal) {
    openingLead("N:K2.98762.J98.Q32 AQJT9.A4.AK.AK54 543.QJ5.7654.876 876.KT3.QT32.JT9", "HQ");
    const Seat seat = g.curSeat;
    const char letter = g.actingLetter;
    reloadFirstTrickHands();
    EXPECT_EQ(g.curSeat, seat);
    EXPECT_EQ(g.actingLetter, letter);
    EXPECT_EQ(g.curSuit, kHearts);
    // Declarer's dealt hand is the one under evaluation: the heart ace over the four.
    EXPECT_EQ(g.workHand[kHearts][1].rank, kAce);
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
}

}  // namespace
