// The shared suit pickers: a side suit with the ace in one hand and a low card in the other,
// the ace-king split between the hands, and dummy's ace suit.
#include "engine/play/east_west/suit_pickers.h"
#include "engine/core/global.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class SharedSuitPickersTest : public RecordTest {
protected:
    // West holds A-3 in both majors, A-x-x-x in diamonds and A-J-x-x-x in clubs; East the
    // low spades beside them.
    void deal(Suit trumps) {
        ASSERT_TRUE(
            dealFromPbn("N:KQJT.KQJ2.KQJ.KQ 982.T98.T98.T987 7654.7654.765.65 A3.A3.A432.AJ432"));
        startPlayForTest(kNorth, trumps, '3');
    }
};

TEST_F(SharedSuitPickersTest, SuitWithPartnersAceOverTheSeatsLowCard) {
    const struct {
        const char* name;
        Suit trumps;
        Seat seat;
        bool answers;
        Suit suit;
        int index;
    } cases[] = {
        {"notrump: East's nine under West's ace-three", kNoSuit, kEast, true, kSpades, 3},
        {"hearts trumps: spades still safe", kHearts, kEast, true, kSpades, 3},
        {"no ace on North's side", kNoSuit, kNorth, false, kNoSuit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        deal(c.trumps);
        if (c.seat == kEast) {
            loadEastQuietly();
        } else {
            loadNorthQuietly();
        }
        g.curSuit = kClubs;
        EXPECT_EQ(pickSuitWithPartnerHonour(), c.answers);
        EXPECT_EQ(g.curSuit, kClubs);
        if (c.answers) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(SharedSuitPickersTest, AceKingSplitMarksTheSuitChosenBefore) {
    // West's aces over East's low cards, every king with North. Spades were chosen before;
    // hearts make seven cards with dummy's four, so clubs (six with dummy's two) are the next
    // split suit.
    resetSharedGlobalForTests();
    deal(kNoSuit);
    loadEastQuietly();
    computeCombinedSuitLengths();
    g.chosenSuit = kSpades;
    EXPECT_TRUE(pickSuitWithAceKingSplit());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.bestSuitMarks[1], 1);  // spades marked as the best suit
}

TEST_F(SharedSuitPickersTest, DummysAceSuit) {
    // 3NT by East: dummy West's ace heads its hearts.
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kEast, kNoSuit, '3');
    g.curSuit = kSpades;
    EXPECT_EQ(findDummyAceSuit(kNoSuit, true), kHearts);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(findDummyAceSuit(kHearts, false), 0);
}

}  // namespace
