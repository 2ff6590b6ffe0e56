// The East-West second-, third- and fourth-hand questions about the side's masters, a short
// suit's honours, the ace over dummy, the trump cover after dummy, the weak defender and the
// ruffing trump, on positions written straight into the record. South is the seat under the
// cursor and the acting seat, North its partner.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west_defence/defender_predicates.h"
#include "tests/engine/play/support/support_position.h"

namespace {

constexpr Rank kFive = 4;  // the ranks run from the two (1) to the ace (13)

class DefenderHoldingQuestionsTest : public SupportPositionTest {};

TEST_F(DefenderHoldingQuestionsTest, MastersEverywhereAndTheStubThatNeverPasses) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kSpades, "A2");
    setHolding(kSouth, kHearts, "A2");
    setHolding(kNorth, kClubs, "A2");
    setHolding(kNorth, kDiamonds, "A2");
    g.curSuit = kHearts;
    EXPECT_TRUE(masterSequenceInAllSuits());
    EXPECT_EQ(g.curSuit, kHearts);
    setHolding(kNorth, kDiamonds, "K2");
    EXPECT_FALSE(masterSequenceInAllSuits());
    EXPECT_FALSE(secondHandStubTest());
}

TEST_F(DefenderHoldingQuestionsTest, ShortSuitWithAnHonourPlaced) {
    struct Case {
        const char* what;
        const char* south;
        const char* north;
        int combined;
        bool expected;
    };
    const Case cases[] = {
        {"the king with the seat, the ace out", "K3", "52", 4, true},
        {"no honour placed", "53", "42", 4, false},
        {"the ace with the side", "AK", "52", 4, false},
        {"six cards between the hands", "K32", "542", 6, false},
        {"partner's singleton", "K32", "5", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kNoSuit, '3');
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        combinedLengths(0, c.combined, 0, 0);
        EXPECT_EQ(shortSuitHonourAccounted(), c.expected);
    }
}

TEST_F(DefenderHoldingQuestionsTest, AceOverDummyInTheCountedLongSuit) {
    // West declares, East is dummy with K-5 of hearts over South's A-3.
    contract(kWest, kNoSuit, '3');
    setHolding(kSouth, kHearts, "A3");
    setHolding(kEast, kHearts, "K5");
    g.countedLongestSuit = kHearts;
    g.chosenSuit = 0;
    ASSERT_TRUE(aceOverDummyInLongSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    g.countedLongestSuit = kClubs;
    EXPECT_FALSE(aceOverDummyInLongSuit());
}

TEST_F(DefenderHoldingQuestionsTest, TrumpSecondCardCoversAfterDummy) {
    struct Case {
        const char* what;
        Seat leader;
        bool expected;
    };
    const Case cases[] = {
        {"declarer leads a low trump: Q-J sit over dummy's A-3", kWest, true},
        {"dummy led the trick", kEast, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        contract(kWest, kSpades, '4');
        g.trickPosition = 2;
        setHolding(kSouth, kSpades, "QJ");
        setHolding(kEast, kSpades, "A3");
        setPlayed(kSpades, "KT9876542");
        countHands();
        g.curSuit = kSpades;
        g.currentTrick[1].rank = kFive;
        g.currentTrick[1].suit = kSpades;
        g.currentTrick[1].seat = c.leader;
        g.trickWinningCard = g.currentTrick[1];
        EXPECT_EQ(trumpSecondCardCoversAfterDummy(), c.expected);
    }
}

TEST_F(DefenderHoldingQuestionsTest, WeakHandAgainstAnAcelessDummy) {
    contract(kWest, kNoSuit, '3');
    g.bidderPoints = 5;
    setWorkHolding(kSpades, "A32");
    EXPECT_TRUE(weakHandAgainstAcelessDummy());
    g.bidderPoints = 7;
    EXPECT_FALSE(weakHandAgainstAcelessDummy());
    g.bidderPoints = 5;
    setHolding(kEast, kClubs, "A4");
    EXPECT_FALSE(weakHandAgainstAcelessDummy());
    setHolding(kEast, kClubs, "");
    setWorkHolding(kHearts, "A2");
    EXPECT_FALSE(weakHandAgainstAcelessDummy());
}

TEST_F(DefenderHoldingQuestionsTest, RuffingTrumpWithOneKeptTrumpIsTheLowest) {
    // West declares in hearts; South ruffs with K-5-2 and has kept one trump note.
    contract(kWest, kHearts, '4');
    setHolding(kSouth, kHearts, "K52");
    countHands();
    g.playNoteTable[kSouth][kHearts][1].rank = kFive;
    g.playNoteTable[kSouth][kHearts][1].suit = kHearts;
    g.defenceTarget = 3;
    Flag decided = 0;
    chooseRuffingTrump(decided);
    EXPECT_EQ(g.defenceTarget, 3);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, 3);
}

}  // namespace
