// Dummy's play while declarer's card wins: overtaking declarer's singleton in the notrump lead
// suit, and the void positions the rules leave to the root. East declares with West's dummy
// third to the trick.
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"

namespace {

using Trick = DummyPlayFixture::Trick;

class DummyDiscardAndRuffTest : public DummyPlayFixture {};

TEST_F(DummyDiscardAndRuffTest, DeclarersSingletonQueenUnderDummysKingJack) {
    // 3NT by East. East's singleton queen of spades wins over South's two; dummy holds
    // K-J-9-8-7 with the ace out. In the notrump lead suit dummy keeps K-J over the ace and the
    // usual choice plays low; when another suit is the lead suit dummy overtakes.
    constexpr std::string_view kDeal =
        "N:A65.T98.JT98.JT9 Q.AKQJ.AKQ3.AKQ2 T432.765.765.876 KJ987.432.42.543";
    const struct {
        const char* name;
        Suit leadSuit;
        std::string_view expected;
    } cases[] = {
        {"spades the lead suit: low", kSpades, "S7"},
        {"hearts the lead suit: the king", kHearts, "SK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(kDeal, kNoSuit, '3', {{"C8", "C3", "C9", "CA"}}, {"SQ", "S2"}));
        g.notrumpLeadSuit = c.leadSuit;
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(handOver, 0);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(DummyDiscardAndRuffTest, VoidUnderDeclarersMasterWithTrumpsDrawnDiscards) {
    // 4S by East, trumps drawn and the heart ace cashed. East's king of hearts is master and
    // dummy is void: the void chooser discards dummy's low club.
    ASSERT_TRUE(dummyToPlay("N:32.QJ9.JT98.JT98 AKQJ.AK876.A3.A2 T98.T5432.765.76 7654..KQ42.KQ543",
                            kSpades, '4',
                            {{"C7", "C3", "C8", "CA"},
                             {"SA", "S9", "S4", "S2"},
                             {"SK", "S8", "S5", "S3"},
                             {"SQ", "ST", "S6", "D8"},
                             {"HA", "H2", "D2", "H9"}},
                            {"HK", "H3"}));
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(handOver, 0);
    EXPECT_EQ(cursorCardName(), "C4");
}

TEST_F(DummyDiscardAndRuffTest, VoidUnderDeclarersKingWithTheAceOutDecidesNothing) {
    // 4S by East, trumps drawn. East leads the heart king with North's ace still out; dummy is
    // void in hearts. Declarer's card may lose, so neither a discard nor the hand-over is
    // chosen: both flags stay clear and the root's own rules pick the card.
    ASSERT_TRUE(dummyToPlay("N:32.AQJ9.JT98.JT9 AKQJ.K8765.A3.A2 T98.T432.765.876 7654..KQ42.KQ543",
                            kSpades, '4',
                            {{"C8", "C3", "C9", "CA"},
                             {"SA", "S9", "S4", "S2"},
                             {"SK", "S8", "S5", "S3"},
                             {"SQ", "ST", "S6", "D8"}},
                            {"HK", "H2"}));
    runDummyPlay();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(handOver, 0);
}

}  // namespace
