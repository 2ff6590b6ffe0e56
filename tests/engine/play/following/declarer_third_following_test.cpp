// Declarer (East) playing third to dummy's (West's) lead, through the following group alone: a
// general choice in the suit that leaves the card open lets the later rules choose, and the
// ace-queen-third rule beside dummy's long suit reads the last side suit the seat holds.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/following/following_state.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerThirdFollowingTest : public RecordTest {
protected:
    void reach(std::string_view deal, Suit trumps, char level,
               const std::vector<std::array<std::string_view, 4>>& tricks, std::string_view lead,
               std::string_view second) {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kEast, trumps, level);
        for (const auto& t : tricks) ASSERT_TRUE(playTrick({t[0], t[1], t[2], t[3]}));
        ASSERT_TRUE(playCard(lead));
        ASSERT_TRUE(playCard(second));
        loadSeatToPlay();
        computeCombinedSuitLengths();  // as the driver counts them at entry
        ASSERT_EQ(g.curSeat, kEast);
    }
    FollowingState entry(Suit trumps, int tricks, int ourLength, bool trumpsAccounted) {
        FollowingState s;
        s.trumps = trumps;
        s.led = g.currentTrick[1].suit;
        s.partner = kWest;
        s.tricks = tricks;
        s.trumpsAccounted = trumpsAccounted;
        s.ourLength = ourLength;
        s.cardsOnTrick = 2;
        return s;
    }
};

// 4S by East. Dummy wins the diamond lead and leads the three from K-Q-J-4-3 of hearts, its
// long suit; North ruffs with the nine of trumps. East, dealt the bare ace-five, can neither
// beat the ruff nor keep the ace without blocking dummy's suit: the equal-honours rule hands
// the card to the choice within the suit, which leaves a ruffed trick open, and the rules after
// it go on: the ace is thrown under the ruff.
TEST_F(DeclarerThirdFollowingTest, BareAceUnblocksUnderTheRuffAfterTheOpenGeneralChoice) {
    ASSERT_NO_FATAL_FAILURE(reach("N:987..KQJ5.AKQJT9 AKQJT.A5.T98.876 32.T98762.432.32 "
                                  "654.KQJ43.A76.54",
                                  kSpades, '4', {{"D2", "DA", "D5", "D8"}}, "H3", "S9"));
    g.countedLongestSuit = kHearts;
    g.ewCardChosenFlag = 0;
    PlayContext ctx;
    declarerThirdFollowingRules(ctx, entry(kSpades, 1, 7, false));
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "HA");
}

// 3D by East, who holds only spades and hearts, the trumps drawn. Dummy, with trumps and
// hearts left, leads the four from 9-7-4 and North plays the five. East, dealt the ace-queen-
// eight, finds the suit dummy keeps beside its trumps to be the last side suit of its own
// hand: with the king, the jack and the ten all out, East ducks with the eight.
TEST_F(DeclarerThirdFollowingTest, AceQueenThirdDucksBesideDummysTwoSuits) {
    ASSERT_NO_FATAL_FAILURE(reach("N:KQ.KJ5.QJ.AKQJT9 AT98765432.AQ8.. J.T632.K.8765432 "
                                  ".974.AT98765432.",
                                  kDiamonds, '3',
                                  {{"DK", "DA", "DJ", "S2"}, {"D3", "DQ", "S3", "C2"},
                                   {"CA", "S4", "C3", "D4"}},
                                  "H4", "H5"));
    g.ewCardChosenFlag = 1;
    PlayContext ctx;
    declarerThirdFollowingRules(ctx, entry(kDiamonds, 3, 6, true));
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "H8");
}

}  // namespace
