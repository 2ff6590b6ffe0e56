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

// 4H by East, ten tricks played and nine won: East leads his last spade and South puts in the
// queen, the ace still out. West's dummy holds only K-J-2 of spades and one more trick makes
// the contract. Dummy keeps the king back with the jack (rule 58) only when declarer is left
// with one suit and it is the suit the play means to set up. Declarer left with two suits and
// no suit to set up has no only suit and there is none to set up: "none" is not a suit that
// matches, and dummy covers with the king. Declarer's last two cards are the A-Q of trumps,
// or the trump ace and a diamond (North keeps a diamond, so the diamond is no suit to cash).
TEST_F(DummyCoverBlockTest, DummysLastSuitDucksOnlyForDeclarersSuitToSetUp) {
    constexpr const char* kDeclarerHearts =
        "N:A7.874.J853.KT53 T5.AQJT9.KQ4.964 Q94.K652.AT96.72 KJ8632.3.72.AQJ8";
    constexpr const char* kDeclarerHeartAndDiamond =
        "N:A7.874.J853.KT53 T5.AJT9.KQ94.964 Q94.KQ652.AT6.72 KJ8632.3.72.AQJ8";
    const std::vector<DummyPlayFixture::Trick> tenTricks = {
        {"DA", "D2", "D3", "D4"}, {"C2", "CA", "C3", "C4"}, {"CQ", "C5", "C6", "C7"},
        {"CJ", "CT", "C9", "S9"}, {"H3", "H4", "HJ", "H5"}, {"HT", "H6", "S3", "H8"},
        {"H9", "H2", "C8", "H7"}, {"DQ", "D6", "D7", "DJ"}, {"ST", "S4", "S6", "S7"},
        {"DK", "DT", "S8", "D5"}};
    const struct {
        const char* name;
        const char* deal;
        Suit toSetUp;
        const char* card;
    } cases[] = {
        {"declarer's hearts, hearts to set up", kDeclarerHearts, kHearts, "SJ"},
        {"declarer's hearts, no suit to set up", kDeclarerHearts, kNoSuit, "SK"},
        {"declarer's hearts, diamonds to set up", kDeclarerHearts, kDiamonds, "SK"},
        // Neither names a suit: declarer has no only suit and the play none to set up.
        {"declarer's heart and diamond, no suit to set up", kDeclarerHeartAndDiamond, kNoSuit,
         "SK"},
        {"declarer's heart and diamond, hearts to set up", kDeclarerHeartAndDiamond, kHearts, "SK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(c.deal, kHearts, '4', tenTricks, {"S5", "SQ"}));
        g.establishSuit = c.toSetUp;
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), c.card);
    }
}
