// The king-jack holding under the ace and queen, and the last step of every East-West card.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// South declares; East holds K-J-10-9 of spades under North's A-Q-3-2.
constexpr std::string_view kKingJackTen =
    "N:AQ32.KQJ.AKQ.432 KJT9.T98.765.765 8765.765.432.AKQ 4.A432.JT98.JT98";
// The same with East's K-J-9-8 and West's singleton ten.
constexpr std::string_view kKingJackNine =
    "N:AQ32.KQJ.AKQ.432 KJ98.T98.765.765 7654.765.432.AKQ T.A432.JT98.JT98";

// Puts East, defending notrump on West's lead, at the point of choosing a card, then checks where
// the suit and slot in the shared g end up. Each test deals, starts play, plays any cards due
// before East and switches to East before calling the code under test, because the choice depends
// on that position.
class TrickEndPredicatesTest : public RecordTest {};

TEST_F(TrickEndPredicatesTest, KingJackUnderTheAceAndQueen) {
    const struct {
        const char* name;
        std::string_view deal;
        bool westLeadsTheTen;
        // Slots count from 1 at the top of the suit: in K-J-10-9 slot 3 is the ten, in K-J-9-8
        // slot 2 is the jack and slot 4 the eight.
        int expectedSlot;
    } cases[] = {
        {"K-J-10: the ten", kKingJackTen, false, 3},
        {"K-J-x with partner's ten winning: the lowest", kKingJackNine, true, 4},
        {"K-J-x otherwise: the jack", kKingJackNine, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');  // West leads
        // Only the second row plays cards: West's ten is beating dummy's two when East comes to
        // play. The other rows ask for East's spade with nothing yet on the table.
        if (c.westLeadsTheTen) {
            ASSERT_TRUE(playCard("ST"));
            ASSERT_TRUE(playCard("S2"));
        }
        playAsSeat(kEast);
        recountActingHand();
        g.curSuit = kSpades;
        ASSERT_TRUE(playKingJackHolding());
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
    }
}

TEST_F(TrickEndPredicatesTest, FinishKeepsADecidedCardAndNotesTheTrumps) {
    ASSERT_TRUE(dealFromPbn(kKingJackTen));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("S4"));
    ASSERT_TRUE(playCard("S2"));
    playAsSeat(kEast);
    g.curSuit = kSpades;
    g.curCardIndex = 2;
    // Seven is neither value the last check accepts, so the test passes only if the call writes
    // the flag.
    g.trickEndSkipFlag = 7;
    Flag decided = 1;
    finishEastWestCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.curCardIndex, 2);
    EXPECT_EQ(g.trickEndSkipFlag, trumpsAccountedFor() ? 1 : 0);
}

TEST_F(TrickEndPredicatesTest, FinishFollowsSuitWhenUndecided) {
    ASSERT_TRUE(dealFromPbn(kKingJackTen));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("H2"));
    ASSERT_TRUE(playCard("HK"));
    playAsSeat(kEast);
    recountActingHand();
    Flag decided = 0;
    finishEastWestCard(decided);
    EXPECT_EQ(g.curSuit, kHearts);
    // East's ten, nine or eight of hearts would each pass; only a slot without a card fails.
    EXPECT_NE(heldRank(kEast, g.curSuit, g.curCardIndex), kNoCard);
}

}  // namespace
