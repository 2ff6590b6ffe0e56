// The declaring side's notrump lead as a whole: with dummy on lead the rules read declarer's
// counts but leave the cursor and the acting seat as they found them, and the lead chosen is a
// card dummy holds.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/notrump/notrump_lead_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class NotrumpLeadSuitTest : public RecordTest {};

// North (dummy) wins West's heart lead with the ace.
constexpr std::string_view kDummyWins =
    "N:J32.A65.6543.432 QT98.87.JT9.JT98 AK.432.AKQ2.AKQ6 7654.KQJT9.87.75";

TEST_F(NotrumpLeadSuitTest, DummyOnLeadLeavesTheCursorAndTheActingSeatAsTheyWere) {
    for (char level : {'3', '6'}) {
        SCOPED_TRACE(level);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDummyWins));
        startPlayForTest(kSouth, kNoSuit, level);
        g.curSeat = kNorth;
        countDummyHand(true);
        ASSERT_TRUE(playTrick({"HK", "HA", "H7", "H2"}));
        playAsSeat(kNorth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        computeCombinedSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
        g.curSuit = g.lastTrickWinner.suit;
        const Seat seat = g.curSeat;
        const Seat bidder = g.bidderSeat;
        const char letter = g.actingLetter;
        const Seat workSeat = g.workHandSeat;
        ASSERT_EQ(letter, g.dummyLetter);

        Flag decided = 0;
        chooseNotrumpLeadSuit(decided);
        EXPECT_EQ(g.curSeat, seat);
        EXPECT_EQ(g.bidderSeat, bidder);
        EXPECT_EQ(g.actingLetter, letter);
        EXPECT_EQ(g.workHandSeat, workSeat);
        ASSERT_EQ(decided, 1);
        EXPECT_NE(heldRank(kNorth, g.chosenSuit, g.chosenCardIndex), kNoCard);
    }
}

}  // namespace
