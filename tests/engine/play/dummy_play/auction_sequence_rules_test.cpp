// Dummy's honour sequences past the finesse gate, East declaring 3NT with West's dummy third
// to the trick.
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"

namespace {

using Trick = DummyPlayFixture::Trick;

class DummyHonourSequenceTest : public DummyPlayFixture {};

TEST_F(DummyHonourSequenceTest, AceQueenOverSouthsTenFinessesUnlessTheFitIsLong) {
    // East wins the club lead and leads the spade two; South plays the ten. Dummy holds A-Q-9
    // opposite East's king, the contract short of tricks.
    const struct {
        const char* name;
        std::string_view deal;
        int fit;  // the side's spades as noted when play began
        const char* expected;
    } cases[] = {
        // Seven spades between the hands: the queen.
        {"seven-card fit: the finesse", "N:J65.KQJT.AKQ.KQJ K32.A32.5432.A32 "
                                        "T87.987.JT9.T987 AQ94.654.876.654",
         7, "SQ"},
        // Eight spades with the ace, king and queen dealt to the side: the ace.
        {"eight-card fit with the top honours: the ace", "N:J6.KQJT.AKQ.KQJ6 K32.A32.5432.A32 "
                                                         "T87.987.JT9.T987 AQ954.654.876.54",
         8, "SA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            dummyToPlay(c.deal, kNoSuit, '3', {{"CT", "C4", "CJ", "CA"}}, {"S2", "ST"}));
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.ourSuitLengths[kSpades] = c.fit;
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(handOver, 0);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace
