// The small questions of the East-West rules: a holding that plays as one sequence, a trick
// whose trump can still be beaten, the trumps over both opponents, and the suit to go on with.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/void_play/east_west_card_tests.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class EastWestCardTestsTest : public RecordTest {};

// North KQ3 J84 - 8765432; East 876 7 A52 AKQJT9; South AJ2 QT932 KQJ96 -; West T954 AK65
// T8743 -.
constexpr std::string_view kDeal =
    "N:KQ3.J84..8765432 876.7.A52.AKQJT9 AJ2.QT932.KQJ96. T954.AK65.T8743.";

TEST_F(EastWestCardTestsTest, HoldingIsOneSequence) {
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kSouth, kHearts, '4');
    const struct {
        Seat seat;
        Suit suit;
        bool expected;
    } cases[] = {
        {kEast, kClubs, true},      // A-K-Q-J-10-9
        {kEast, kHearts, false},    // a singleton
        {kWest, kHearts, false},    // A-K-6-5: the queen to the seven are out
        {kNorth, kSpades, false},   // K-Q-3
        {kSouth, kDiamonds, false}, // K-Q-J-9-6 with the ten out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat * 10 + c.suit);
        g.curSeat = c.seat;
        g.curSuit = c.suit;
        EXPECT_EQ(holdingIsOneSequence(), c.expected);
    }
    // West leads the diamond ten: South's king-queen-jack-nine now play as one run, but the six
    // is still three below with the eight and seven out.
    ASSERT_TRUE(playCard("DT"));
    g.curSeat = kSouth;
    g.curSuit = kDiamonds;
    EXPECT_FALSE(holdingIsOneSequence());
}

TEST_F(EastWestCardTestsTest, TrumpsAndTheRuffedTrick) {
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kSouth, kHearts, '4');
    // West's heart ace-king: its king is over North's jack and its ace over South's queen.
    g.curSeat = kWest;
    EXPECT_TRUE(seatTrumpsOverOpponents());
    // East's single seven is not.
    g.curSeat = kEast;
    EXPECT_FALSE(seatTrumpsOverOpponents());
    g.curSeat = 0;
    EXPECT_FALSE(seatTrumpsOverOpponents());

}

TEST_F(EastWestCardTestsTest, CanBeatWinningTrump) {
    const struct {
        const char* name;
        const char* northCard;  // dummy's card to West's diamond lead
        bool expected;          // East, with the single heart seven, can beat the trick
    } cases[] = {
        {"dummy ruffs with the four: the seven over-ruffs", "H4", true},
        {"dummy ruffs with the jack: too high", "HJ", false},
        {"dummy discards: no trump winning", "C2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playCard("D3"));
        ASSERT_TRUE(playCard(c.northCard));
        g.curSeat = kEast;
        EXPECT_EQ(canBeatWinningTrump(), c.expected);
    }
}

}  // namespace
