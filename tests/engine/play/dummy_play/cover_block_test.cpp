// Dummy's cover block in a slam. East declares six spades with every trump in the two hands;
// South's trump lead is won by declarer, who leads a low heart to South's jack with West's
// dummy holding A-Q doubleton and the king out.
#include <vector>

#include "engine/core/global.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/support/auction_state.h"

namespace {

class DummyCoverBlockTest : public DummyPlayFixture {};

// With the opponent on dummy's right marked by an overcall, dummy takes the ace and notes its
// diamonds (declarer is void there) as the suit to go on with; without the mark, or with the
// mark on dummy's or declarer's letter, no plan is noted.
TEST_F(DummyCoverBlockTest, AceQueenDoubletonNotesTheSuitDeclarerIsVoidIn) {
    const struct {
        const char* name;
        char overcaller;
        Suit planSuit;
    } cases[] = {
        {"South overcalled", 'S', kDiamonds},
        {"no overcall", ' ', 0},
        {"the mark on dummy", 'W', 0},
        {"the mark on declarer", 'E', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(
            "N:.K93.AQT864.Q972 987654.8765..K43 2.JT42.KJ975.T86 AKQJT3.AQ.32.AJ5", kSpades,
            '6', {{"S2", "S3", "D4", "S4"}}, {"H5", "HJ"}));
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.planTrickTarget = 13;
        // The side's six hearts and six clubs as declarer counts them.
        g.ourSuitLengths[kHearts] = 6;
        g.ourSuitLengths[kClubs] = 6;
        setCall(g.nsLastBid, "2dS");
        g.weakJumpOvercallLetter() = c.overcaller;
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), "HA");
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.chosenSuitMemo, c.planSuit);
        if (c.planSuit != 0) {
            EXPECT_EQ(g.planSeat, kWest);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

// The same position through the East-West play driver: the side's six hearts come from
// dummy's two and declarer's four as dealt, and dummy notes diamonds as it takes the ace.
TEST_F(DummyCoverBlockTest, DriverCountsDeclarersHeartsBesideDummys) {
    ASSERT_TRUE(dummyToPlay(
        "N:.K93.AQT864.Q972 987654.8765..K43 2.JT42.KJ975.T86 AKQJT3.AQ.32.AJ5", kSpades, '6',
        {{"S2", "S3", "D4", "S4"}}, {"H5", "HJ"}));
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    g.planTrickTarget = 13;
    setCall(g.nsLastBid, "2dS");
    g.weakJumpOvercallLetter() = 'S';
    playEastWestCard();
    EXPECT_EQ(g.ourSuitLengths[kHearts], 6);
    EXPECT_EQ(cursorCardName(), "HA");
    EXPECT_EQ(g.planSuit, kDiamonds);
}

}  // namespace
