// The first stage of East's and West's fourth-hand play: which of the cards that win the trick
// the seat plays, the count a defender shows when it cannot win, and partner's winning card.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/second_hand/fourth_hand_first_stage.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandFirstStageTest : public RecordTest {
protected:
    // The seat to play made the acting seat as the driver prepares it: the suit led, the
    // combined lengths and the cheapest card that beats the trick marked.
    void prepareFourthHand() {
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
        computeCombinedSuitLengths();
        refreshEastWestCardChoice(false);
        g.curSuit = g.currentTrick[1].suit;
    }
};

// 3NT by West: North leads a spade, dummy (East) plays low, South's jack wins, and West holds
// king-queen-four over it with the ace out.
constexpr std::string_view kKingQueenOverJack =
    "N:A9873.8432.432.T 65.AKQ.AKQ5.5432 JT2.765.876.9876 KQ4.JT9.JT9.AKQJ";

TEST_F(FourthHandFirstStageTest, DeclarerChoosesAmongWinnersOverTheJack) {
    const struct {
        const char* name;
        const char* lead;
        const char* dummy;
        const char* expected;
    } cases[] = {
        // A low card led is from length: win with the queen, keeping the king over the ace.
        {"the three led: the queen", "S3", "S5", "SQ"},
        // A middle card led: hold up with the low card.
        {"the eight led: the low card", "S8", "S5", "S4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kKingQueenOverJack));
        startPlayForTest(kWest, kNoSuit, '3');
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummy));
        ASSERT_TRUE(playCard("SJ"));
        prepareFourthHand();
        ASSERT_EQ(g.curSeat, kWest);
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West leads a heart to South's ace; South leads the spade two, West plays the
// three and dummy's ten wins; East plays last. Hands differ only in East's spades and hearts.
TEST_F(FourthHandFirstStageTest, DefenderBeatsDummysTen) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* eastHeart;
        const char* expected;
    } cases[] = {
        // K-J doubleton without the master: the king, so the jack is not left bare.
        {"king-jack doubleton: the king",
         "N:T5.543.AKQJ.5432 KJ.QJT9.5432.876 A42.A76.876.AKQJ -", "H9", "SK"},
        // King-jack-six: the cheapest card that wins.
        {"king-jack-six: the jack", "N:T5.543.AKQJ.5432 KJ6.QJT.5432.876 A42.A76.876.AKQJ -",
         "HT", "SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H2", "H3", c.eastHeart, "HA"}));
        ASSERT_TRUE(playCard("S2"));
        ASSERT_TRUE(playCard("S3"));
        ASSERT_TRUE(playCard("ST"));
        prepareFourthHand();
        ASSERT_EQ(g.curSeat, kEast);
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        // The card played now wins the trick.
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
    }
}

// The same play, dummy's king winning the spade: East cannot beat it and shows its count, high
// from an even number, low from an odd one, and the kind is kept in its count record.
TEST_F(FourthHandFirstStageTest, DefenderShowsCountWhenItCannotWin) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* eastHeart;
        const char* expected;
        int kind;  // 2 even, 1 odd
    } cases[] = {
        {"two cards: the top", "N:KQ.543.AKQJ.5432 76.QJT9.5432.876 AJ4.A76.876.AKQJ -", "H9",
         "S7", 2},
        {"three cards: the lowest", "N:KQ.543.AKQJ.5432 765.QJT.5432.876 AJ4.A76.876.AKQJ -",
         "HT", "S5", 1},
        {"four cards: the second", "N:KQ.543.AKQJ.5432 8765.QJ.5432.876 AJ4.A76.876.AKQJ -",
         "HJ", "S7", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H2", "H3", c.eastHeart, "HA"}));
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S3"));
        ASSERT_TRUE(playCard("SK"));
        prepareFourthHand();
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        const NtDefenceInference& record = g.ntDefenceInference[1];
        EXPECT_EQ(record.seat, kEast);
        EXPECT_EQ(record.a[kSpades], kSpades);
        EXPECT_EQ(record.b[kSpades], c.kind);
        // Dummy's king still wins the trick.
        EXPECT_EQ(g.trickWinningCard.seat, kNorth);
    }
}

// With partner's queen winning, the first stage does not overtake: it leaves the card to the
// rest of the fourth-hand play.
TEST_F(FourthHandFirstStageTest, PartnersWinnerIsNotOvertaken) {
    ASSERT_TRUE(dealFromPbn("N:T5.543.AKQJ.5432 KJ6.QJT.5432.876 A42.A76.876.AKQJ -"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"H2", "H3", "HT", "HA"}));
    ASSERT_TRUE(playCard("S2"));
    ASSERT_TRUE(playCard("SQ"));
    ASSERT_TRUE(playCard("S5"));
    prepareFourthHand();
    PlayContext ctx;
    eastWestFourthHandFirstStage(ctx);
    EXPECT_EQ(ctx.decided, 0);
    EXPECT_EQ(g.trickWinningCard.seat, kWest);
    EXPECT_EQ(g.curSuit, kSpades);
}

}  // namespace
