// Fourth-hand play: a defender late in a suit, under partner's winner, holding the touching
// masters of the suit and a suit to go on with notes that suit as the defence's plan and plays
// the card marked in advance. The suit to go on with is the suit led itself when the rest of it
// is in the defender's hand, else a suit where it holds the master.
#include <array>
#include <string_view>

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

// 3NT by South. West cashes the spade queen and jack, then South wins a club and leads a
// spade; West's ten wins and East, with A-K left, is fourth. With the eleven other spades
// played, spades are East's to run, with or without the heart ace, and are noted. With two
// spades still with South (North showed out on the second), the heart ace is the suit to go on
// with; without it nothing is noted and a later rule chooses the card. When the rule applies
// the rule set ends with the card marked in advance (none is marked here, so the driver
// finishes the card).
TEST_F(FourthHandEntryRuleTest, DefenderWithTouchingMastersNotesItsSuitToGoOnWith) {
    const struct {
        const char* name;
        const char* deal;
        std::array<std::string_view, 4> secondTrick;
        const char* northOnTheLast;
        Suit noted;
    } cases[] = {
        {"the rest of spades with East, the heart ace outside: spades noted",
         "N:987.5432.5432.54 AK43.A76.976.976 652.KQJ.AKQJ.AKQ QJT.T98.T8.JT832",
         {"SJ", "S8", "S4", "S5"}, "S9", kSpades},
        {"the rest of spades with East, no master outside: spades noted",
         "N:987.5432.5432.54 AK43.J76.976.976 652.AKQ.AKQJ.AKQ QJT.T98.T8.JT832",
         {"SJ", "S8", "S4", "S5"}, "S9", kSpades},
        {"two spades with South, the heart ace outside: hearts noted",
         "N:7.5432.5432.KQ54 AK43.A76.976.976 98652.KQJ.AKQJ.A QJT.T98.T8.JT832",
         {"SJ", "H2", "S4", "S5"}, "H3", kHearts},
        {"two spades with South, no master outside: nothing noted",
         "N:7.5432.5432.KQ54 AK43.J76.976.976 98652.AKQ.AKQJ.A QJT.T98.T8.JT832",
         {"SJ", "H2", "S4", "S5"}, "H3", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"SQ", "S7", "S3", "S2"}));
        ASSERT_TRUE(playTrick(c.secondTrick));
        ASSERT_TRUE(playTrick({"C2", "C4", "C6", "CA"}));
        for (const auto card : {"S6", "ST", c.northOnTheLast}) ASSERT_TRUE(playCard(card));
        ASSERT_EQ(seatToPlay(), kEast);
        g.defencePlanSuit = 0;
        g.defencePlanSeat = 0;
        loadSeatToPlay();
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        EXPECT_EQ(g.defencePlanSuit, c.noted);
        if (c.noted != kNoSuit) {
            EXPECT_EQ(ctx.decided, 0);
            EXPECT_EQ(g.defencePlanSeat, kEast);
        } else {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_TRUE(cursorCardIsLegal());
        }
    }
}

}  // namespace
