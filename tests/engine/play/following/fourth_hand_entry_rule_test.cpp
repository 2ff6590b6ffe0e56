// Fourth-hand play: a defender late in a suit, under partner's winner, holding the touching
// masters of the suit and a master elsewhere notes that suit as the defence's entry and plays
// the card marked in advance.
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandEntryRuleTest : public RecordTest {};

// 3NT by South. West cashes the spade queen and jack, then South wins a club and leads its
// last spade; West's ten wins over dummy's nine and East, with A-K left and eleven spades
// played, is fourth. With the heart ace East notes hearts as the entry and the rule set ends
// with the card marked in advance (none is marked here, so the driver finishes the card); with
// no master outside spades nothing is noted and a later rule chooses the card.
TEST_F(FourthHandEntryRuleTest, DefenderWithTouchingMastersNotesItsEntry) {
    const struct {
        const char* name;
        const char* deal;
        bool noted;
    } cases[] = {
        {"the heart ace outside: hearts noted",
         "N:987.5432.5432.54 AK43.A76.976.976 652.KQJ.AKQJ.AKQ QJT.T98.T8.JT832", true},
        {"no master outside spades: nothing noted",
         "N:987.5432.5432.54 AK43.J76.976.976 652.AKQ.AKQJ.AKQ QJT.T98.T8.JT832", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"SQ", "S7", "S3", "S2"}));
        ASSERT_TRUE(playTrick({"SJ", "S8", "S4", "S5"}));
        ASSERT_TRUE(playTrick({"C2", "C4", "C6", "CA"}));
        for (const auto card : {"S6", "ST", "S9"}) ASSERT_TRUE(playCard(card));
        ASSERT_EQ(seatToPlay(), kEast);
        g.defencePlanSuit = 0;
        g.defencePlanSeat = 0;
        loadSeatToPlay();
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        EXPECT_EQ(ctx.decided, c.noted ? 0 : 1);
        if (!c.noted) {
            EXPECT_TRUE(cursorCardIsLegal());
        }
        if (c.noted) {
            EXPECT_EQ(g.defencePlanSuit, kHearts);
            EXPECT_EQ(g.defencePlanSeat, kEast);
        } else {
            EXPECT_EQ(g.defencePlanSuit, 0);
        }
    }
}

}  // namespace
