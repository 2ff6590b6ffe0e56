// East, third to play and void in the suit led, holds trumps behind dummy: the card the
// defence decides is one East holds and may play.
#include <string>
#include <string_view>

#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenderRuffAfterDummyTest : public RecordTest {};

// 5S by South, West leads. After six tricks East holds the spade ace-king-jack-ten-nine-four,
// the heart six and the diamond nine; West leads the club ten, dummy plays the eight, and
// East, out of clubs, plays third. R8 (partner void in trumps, one more trick sets the
// contract, the king second) ruffs with the top trump, the ace over dummy's singleton seven:
// the ace is the card played, not a slot left on the cursor by the play before.
constexpr std::string_view kDeal =
    "N:76.Q2.KQT52.Q832 AKJT943.653.97.5 Q52.A987.J6.A976 8.KJT4.A843.KJT4";

TEST_F(DefenderRuffAfterDummyTest, ThirdHandVoidInClubsPlaysACardItHolds) {
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kSouth, kSpades, '5');
    ASSERT_TRUE(playTrick({"S8", "S6", "S3", "S2"}));
    ASSERT_TRUE(playTrick({"H4", "H2", "H3", "H7"}));
    ASSERT_TRUE(playTrick({"DJ", "DA", "DK", "D7"}));
    ASSERT_TRUE(playTrick({"C4", "C2", "C5", "C9"}));
    ASSERT_TRUE(playTrick({"H9", "HK", "HQ", "H5"}));
    ASSERT_TRUE(playCard("CT"));
    ASSERT_TRUE(playCard("C8"));
    loadSeatToPlay();
    ASSERT_EQ(seatToPlay(), kEast);
    const int overruledBefore = decision_trace::trace.answersOverruled;
    decision_trace::trace.on = true;
    decision_trace::trace.notes.clear();
    playEastWestCard();
    decision_trace::trace.on = false;
    std::string notes;
    for (const char* n : decision_trace::trace.notes) (notes += n) += " > ";
    EXPECT_EQ(decision_trace::trace.answersOverruled, overruledBefore) << notes;
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "SA") << notes;
}

}  // namespace
