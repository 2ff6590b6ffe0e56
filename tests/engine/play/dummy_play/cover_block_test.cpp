// Dummy's cover block in a slam. East declares six spades with every trump in the two hands;
// South's trump lead is won by declarer, who leads a low heart to South's jack with West's
// dummy holding A-Q doubleton and the king out.
#include <vector>

#include "engine/core/global.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/support/auction_state.h"

namespace {

class DummyCoverBlockTest : public DummyPlayFixture {};

// Dummy holds A-J-x-x-x-x of clubs, the king gone on the first trick and the queen out,
// declarer void there. With the opponent on dummy's right marked by an overcall, dummy takes the
// ace and notes its clubs (declarer is void there) as the suit to go on with; without the mark,
// or with the mark on dummy's or declarer's letter, no plan is noted. The six clubs must be
// dummy's own: with A-J-x opposite declarer's K-x-x, six between the hands, no plan is noted.
constexpr const char* kDummySixClubs =
    "N:.K93.AQT864.KQ93 J987654.8765.32. 2.JT42.KJ975.T86 AKQT3.AQ..AJ7542";
constexpr const char* kSideSixClubs =
    "N:.K93.AQT864.Q972 987654.8765..K43 2.JT42.KJ975.T86 AKQJT3.AQ.32.AJ5";

TEST_F(DummyCoverBlockTest, AceQueenDoubletonNotesTheSuitDeclarerIsVoidIn) {
    const struct {
        const char* name;
        const char* deal;
        DummyPlayFixture::Trick first;
        char overcaller;
        Suit planSuit;
    } cases[] = {
        {"South overcalled", kDummySixClubs, {"S2", "S3", "CK", "S4"}, 'S', kClubs},
        {"no overcall", kDummySixClubs, {"S2", "S3", "CK", "S4"}, ' ', 0},
        {"the mark on dummy", kDummySixClubs, {"S2", "S3", "CK", "S4"}, 'W', 0},
        {"the mark on declarer", kDummySixClubs, {"S2", "S3", "CK", "S4"}, 'E', 0},
        {"six clubs between the hands", kSideSixClubs, {"S2", "S3", "D4", "S4"}, 'S', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(c.deal, kSpades, '6', {c.first}, {"H5", "HJ"}));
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
// dummy's two and declarer's four as dealt, and dummy notes clubs as it takes the ace.
TEST_F(DummyCoverBlockTest, DriverCountsDeclarersHeartsBesideDummys) {
    ASSERT_TRUE(dummyToPlay(kDummySixClubs, kSpades, '6', {{"S2", "S3", "CK", "S4"}},
                            {"H5", "HJ"}));
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    g.planTrickTarget = 13;
    setCall(g.nsLastBid, "2dS");
    g.weakJumpOvercallLetter() = 'S';
    playEastWestCard();
    EXPECT_EQ(g.ourSuitLengths[kHearts], 6);
    EXPECT_EQ(cursorCardName(), "HA");
    EXPECT_EQ(g.planSuit, kClubs);
}

}  // namespace
