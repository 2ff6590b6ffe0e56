// The defence's holding questions: the rule of eleven from third hand, the shortest side suit
// and the second card from the top.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/support/holding_reads.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenceHoldingTestsTest : public RecordTest {};

TEST_F(DefenceHoldingTestsTest, RuleOfElevenFromThirdHand) {
    // 3NT by South. West leads the heart seven from K-J-9-7; dummy (North) holds 8-5-4 and
    // plays the four. Of the four hearts above the seven outside West's hand, East and dummy
    // hold three, so declarer has one.
    const struct {
        const char* name;
        std::string_view deal;
        const char* lead;
        bool expected;
    } cases[] = {
        {"Q-10-3: three cards over dummy's short suit",
         "N:KQJ.854.AKQ.KQJ7 876.QT3.7654.654 AT9.A6.JT98.AT98 5432.KJ972.32.32", "H7", true},
        {"Q-10-3-2 with dummy's eight on top: no",
         "N:KQJ.854.AKQ.KQJ7 876.QT32.765.654 AT9.A6.JT98.AT98 5432.KJ97.432.32", "H7", false},
        {"the king led: the count does not fit",
         "N:KQJ.854.AKQ.KQJ7 876.QT3.7654.654 AT9.A6.JT98.AT98 5432.KJ972.32.32", "HK", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard("H4"));
        g.curSeat = kEast;
        g.curSuit = kHearts;
        EXPECT_EQ(ruleOfElevenThirdHandTest(), c.expected);
    }
}

TEST_F(DefenceHoldingTestsTest, ShortestSideSuitHeld) {
    const struct {
        const char* name;
        Suit trumps;
        PerSuit<std::int32_t> counts;  // spades, hearts, clubs, diamonds
        std::int32_t expected;
    } cases[] = {
        {"hearts void, a club singleton", kSpades, {0, 5, 0, 1, 2}, kClubs},
        {"two doubletons tie", kSpades, {0, 5, 3, 2, 2}, 0},
        {"the short trump suit does not count", kDiamonds, {0, 4, 3, 3, 1}, 0},
        {"notrump: every suit is a side suit", kNoSuit, {0, 1, 4, 4, 4}, kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.trumpContract = c.trumps != kNoSuit ? 1 : 0;
        g.trumpSuit = c.trumps;
        g.actingHeldCounts = c.counts;
        EXPECT_EQ(shortestSideSuitHeld(), c.expected);
    }
}

TEST_F(DefenceHoldingTestsTest, SecondCardFromTop) {
    // 3NT by South. West leads the heart seven and dummy plays the four.
    const struct {
        const char* name;
        std::string_view deal;
        std::int32_t expected;  // East's heart index
    } cases[] = {
        {"Q-10-3: the ten", "N:KQJ.854.AKQ.KQJ7 876.QT3.7654.654 AT9.A6.JT98.AT98 5432.KJ972.32.32",
         2},
        // A bare queen has no second card: the queen itself.
        {"the bare queen: the queen",
         "N:KQJ.854.AKQ.KQJ7 876.Q.7654.65432 AT9.A6.JT98.AT98 5432.KJT9732.32.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard("H7"));
        ASSERT_TRUE(playCard("H4"));
        g.curSeat = kEast;
        g.curSuit = kHearts;
        Flag decided = 0;
        playSecondCardFromTop(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curCardIndex, c.expected);
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
    }
}

TEST_F(DefenceHoldingTestsTest, SuitPreferenceWithoutAnAceSuitPlaysTheCardChosen) {
    // 4S by South. West leads a heart and dummy (North) plays the six from two; East, third to
    // play with no side suit headed by the ace, plays the card chooser's card of the suit led:
    // the ace over dummy's last heart, or the top of a king-queen-jack sequence. The card
    // played and the trick's winner are that card, not a slot the cursor held before.
    const struct {
        const char* name;
        std::string_view deal;
        const char* lead;
        const char* expected;
    } cases[] = {
        {"ace-four-three over dummy's last heart: the ace",
         "N:KQ32.86.KQJ2.K32 854.A43.8543.654 AJT9.KQ7.A76.AQJ 76.JT952.T9.T987", "HJ", "HA"},
        {"king-queen-jack-four: the king",
         "N:KQ32.86.KQJ2.K32 854.KQJ4.853.654 AJT9.A73.A76.AQJ 76.T952.T94.T987", "H2", "HK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard("H6"));
        prepareAfterDummy();
        ASSERT_EQ(g.curSeat, kEast);
        // The cursor on East's lowest heart, where an earlier look at the suit left it.
        g.curCardIndex = holdingLength(kEast, kHearts);
        Flag decided = 0;
        signalAceSuitPreference(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
    }
}

}  // namespace
