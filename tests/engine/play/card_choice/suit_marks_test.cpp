// The two-suit cashing search: which pair suit's master, with the other suit's cards, brings the
// contract home, and what the search leaves in the acting hand's counts.
#include "engine/play/card_choice/suit_marks.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

using CashingSuitFromPatternTest = SupportPositionTest;

// 3NT by South, dummy North on play with declarer's counts (as the play driver leaves them for
// dummy's first rules). Dummy holds the master of hearts and its spades; the spades are all
// ours but one. Partner's trumps are counted only when the spade master is dummy's: with
// South's ace over dummy's Q-J-10-9 nothing is counted, and declarer's counts stay for the
// rules after; with dummy's own ace they are counted, which recounts dummy's hand.
TEST_F(CashingSuitFromPatternTest, PartnersTrumpsAreCountedOnlyWhenTheSpadeTestComesToThem) {
    const struct {
        const char* name;
        std::string_view northSpades;
        std::string_view southSpades;
        Seat countsOf;
        int spadesCounted;
    } cases[] = {
        {"declarer's spade ace: nothing counted", "QJT9", "A8765432", kSouth, 8},
        {"dummy's spade ace: dummy's hand recounted", "AJT9", "KQ876543", kNorth, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kNorth, kHearts, "A32");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kSouth, kHearts, "54");
        setHolding(kSouth, kSpades, c.southSpades);
        countHands();  // declarer's counts
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        g.curSuit = kHearts;
        EXPECT_FALSE(findCashingSuitFromPattern());
        EXPECT_EQ(g.bidderSeat, c.countsOf);
        EXPECT_EQ(g.actingHeldCounts[kSpades], c.spadesCounted);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace
