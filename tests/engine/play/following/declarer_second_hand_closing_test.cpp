// The closing rules of the declaring side's second hand, reached through the whole rule set:
// dummy West plays second to South's lead when East declares, with no card chosen in advance.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_first_trick.h"
#include "engine/play/following/declarer_second_hand.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerSecondHandClosingTest : public RecordTest {};

TEST_F(DeclarerSecondHandClosingTest, ClosingRulesChooseTheCard) {
    const struct {
        const char* name;
        Suit trumps;
        std::string_view deal;
        std::string_view lead;
        const char* expected;  // nullptr: any legal card of the suit led
        bool trumpSafety = false;
    } cases[] = {
        // Q-J-5-4 over partner's ten doubleton: the jack.
        {"queen-jack fourth plays the jack", kNoSuit,
         "N:8765.76.765.8765 AKQ.T3.AKQJ.AKQJ JT9.AK982.T98.T9 432.QJ54.432.432", "H2", "HJ"},
        // The same over partner's king doubleton: no unblock, a low card.
        {"queen-jack fourth over partner's king: low", kNoSuit,
         "N:8765.76.765.8765 AKQ.K3.AKQJ.AKQJ JT9.AT982.T98.T9 432.QJ54.432.432", "H2", "H4"},
        // Q-J-10-4-3 at trick one opposite partner's void and seven trumps: the fourth card.
        {"queen-jack-ten fourth, partner void with long trumps: the fourth card", kSpades,
         "N:76.K76.8765.8765 AKQJ954..AKQ.AKQ T8.A9852.JT9.JT9 32.QJT43.432.432", "H2", "H4",
         true},
        // Trick one, the seven led to Q-3-2 over partner's K-5-4: the queen.
        {"the seven led to the short queen under partner's king: the queen", kNoSuit,
         "N:765.A6.8765.8765 AKQ.K54.AKQ.AKQJ JT98.JT987.JT9.T 432.Q32.432.9432", "H7", "HQ"},
        // The eight led instead: no middle card, a low card.
        {"the eight led to the short queen: low", kNoSuit,
         "N:765.A6.8765.8765 AKQ.K54.AKQ.AKQJ JT98.JT987.JT9.T 432.Q32.432.9432", "H8", "H2"},
        // The queen led to K-J-3: cover with the king.
        {"the queen led to king-jack is covered", kNoSuit,
         "N:8765.76.876.8765 AKQ.542.AKQ.AKQJ JT9.AQT98.JT9.T9 432.KJ3.5432.432", "HQ", "HK"},
        // The king led to A-5-2 over partner's eight third: the ace.
        {"the king led to the ace is taken", kSpades,
         "N:5432.73.8762.876 AKQJ.864.AKQ.AKQ T9.KQJT9.JT9.JT9 876.A52.543.5432", "HK", "HA"},
        // With A-5 in a five-card fit an earlier rule decides first: win or low ducks the king.
        {"the king led to the ace doubleton in a five-card fit: low", kSpades,
         "N:5432.732.876.876 AKQJ.864.AKQ.AKQ T9.KQJT9.JT9.JT9 876.A5.5432.5432", "HK", "H5"},
        // Nothing applies: win or low with a small card of the suit.
        {"small cards each way: win or low", kSpades,
         "N:5432.T9.876.8765 AKQJ.864.AKQ.AKQ T9.AKQJ2.JT9.JT9 876.753.5432.432", "H2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, c.trumps, c.trumps == kNoSuit ? '3' : '4');
        ASSERT_TRUE(playCard(c.lead));
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
        // The card driver notes the seat to play; the rule set's entry makes it the acting one.
        g.savedLeadSeat = g.curSeat;
        // At trick one the caller's first-trick rules load partner's hand and the lengths.
        reloadFirstTrickHands();
        g.curSuit = g.currentTrick[1].suit;
        g.ewCardChosenFlag = 0;
        g.trumpSafetyFlag = c.trumpSafety ? 1 : 0;
        PlayContext ctx;
        eastWestDeclarerSecondHandRules(ctx);
        EXPECT_EQ(ctx.decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        if (c.expected != nullptr) {
            EXPECT_EQ(cursorCardName(), c.expected);
        } else {
            EXPECT_EQ(g.curSuit, g.currentTrick[1].suit);
        }
    }
}

}  // namespace
