// The defender third to play after partner's lead and dummy's card: the step after the rules'
// decision, which at the second trick of a trump contract turns the defence's target to the
// suit we signalled. South declares, North is dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenceAfterDummyTest : public RecordTest {};

// 4H by South. West's opening spade ace holds, East noting spades as its suit; at trick two
// West switches to the diamond queen, dummy plays low and East, void in diamonds, discards a
// club. Dummy still holds spades. When East holds the master of the suit it discards from, the
// target becomes the suit East has signalled and the signal is cleared; the suit led, where
// East has no card, decides nothing.
TEST_F(DefenceAfterDummyTest, SecondTrickDiscardFromAMasterTurnsTheTargetToOurSignalledSuit) {
    // East's A-9-7-5-4-3 of clubs; with the ace and queen of clubs swapped, West's.
    constexpr std::string_view kClubAceWithEast =
        "N:986.AK4.7532.JT8 K732.862..A97543 54.QJT975.AK64.6 AQJT.3.QJT98.KQ2";
    constexpr std::string_view kClubAceWithWest =
        "N:986.AK4.7532.JT8 K732.862..Q97543 54.QJT975.AK64.6 AQJT.3.QJT98.AK2";
    const struct {
        const char* name;
        std::string_view deal;
        bool basic;
        const char* expected;
        Suit target;    // defenceTarget after the card
        Suit signal;    // signalSuit after the card
        Suit recorded;  // East's recorded suit after the card
    } cases[] = {
        // The discard signals clubs, which become East's suit; East holds their master.
        {"discard signal from the club ace", kClubAceWithEast, false, "C9", kClubs, kNoSuit,
         kNoSuit},
        // At the Basic level the discard is the lowest club; spades stay East's suit.
        {"Basic: lowest club beside the ace", kClubAceWithEast, true, "C3", kSpades, kNoSuit,
         kNoSuit},
        // Without the club ace East holds no master of the suit it discards from.
        {"Basic: lowest club below West's ace", kClubAceWithWest, true, "C3", kNoSuit, kNoSuit,
         kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kHearts, '4');
        g.levelBasic = c.basic ? 1 : 0;
        ASSERT_TRUE(playTrick({"SA", "S6", "S3", "S4"}));
        // West's opening lead, as the table records it, and East's suit noted at trick one.
        g.ledCardSuit = kSpades;
        g.ledCardRank = kAce;
        g.leaderLetter = 'W';
        g.seatSignalSuit[seatIndexNEWS(kEast)] = kSpades;
        ASSERT_TRUE(playCard("DQ"));
        ASSERT_TRUE(playCard("D2"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.defenceTarget, c.target);
        EXPECT_EQ(g.signalSuit, c.signal);
        EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kEast)], c.recorded);
    }
}

}  // namespace
