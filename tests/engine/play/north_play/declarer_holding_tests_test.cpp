// Holding tests of the declaring side: finessing tenaces, the bottom of a top sequence, and the
// count of top honours.
#include "engine/play/north_play/declarer_holding_tests.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerHoldingTestsTest : public DeclarerPositionTest {};

struct TenaceCase {
    const char* name;
    const char* south;
    const char* north;
    const char* played;
    // Handed to combinedLengths instead of being counted from the two strings, so a row can say
    // ten cards while its hands show six.
    int length;
    bool tenace;
};

TEST_F(DeclarerHoldingTestsTest, FinesseTenaceAgainstTheMissingHonour) {
    // The first two rows differ only in the king being played, the next two only in the length, so
    // each pair ties the changed answer to one input.
    const TenaceCase cases[] = {
        {"A-Q over low cards, the king out", "AQ4", "532", "", 6, true},
        {"A-Q with the king gone: nothing to finesse", "AQ4", "532", "K", 6, false},
        {"A-J facing the king: finesse the queen", "AJ4", "K32", "", 6, true},
        {"the same with ten cards: drop the queen", "AJ4", "K32", "", 10, false},
        {"Q-x-x facing K-10-x: place the ace", "Q54", "KT3", "", 6, true},
        {"no tenace at all", "754", "632", "", 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, not once per row, so the loop calls it again before
        // writing each position.
        SetUp();
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setPlayed(kSpades, c.played);
        combinedLengths(c.length, 0, 0, 0);
        g.curSuit = kSpades;
        EXPECT_EQ(seatHoldsFinesseTenace(), c.tenace);
    }
}

TEST_F(DeclarerHoldingTestsTest, BottomOfTheTopSequence) {
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, "KQJ9");
    chooseBottomOfTopSequence();
    // Card slots count from one at the top: king 1, queen 2, jack 3. The missing ten ends the
    // sequence before the nine in slot 4.
    EXPECT_EQ(g.chosenCardIndex, 3);  // the jack
    setHolding(kSouth, kHearts, "KJ");
    chooseBottomOfTopSequence();
    // Without the queen the sequence is the king alone, so its bottom is also its top.
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerHoldingTestsTest, TopHonoursCountOnlyAmongTheTopThreeOfEachSuit) {
    setHolding(kSouth, kSpades, "AKQJT");  // three: the jack does not count
    setHolding(kSouth, kHearts, "Q2");
    setHolding(kSouth, kClubs, "732");
    setHolding(kSouth, kDiamonds, "Q5432");
    // Three in spades, the queen in hearts, none in clubs and the queen in diamonds: 3 + 1 + 0 + 1
    // = 5.
    EXPECT_EQ(countTopHonours(), 5);
}

TEST_F(DeclarerHoldingTestsTest, PartnersKingSecondJackThirdLeavesTheCursorOnIt) {
    g.planTrickTarget = 8;
    setHolding(kNorth, kClubs, "AKJ");  // the king second and the jack third
    setHolding(kSouth, kClubs, "32");
    setHolding(kNorth, kDiamonds, "AKJ");  // also qualifies, but clubs come first
    setHolding(kSouth, kDiamonds, "32");
    g.curSuit = kSpades;
    ASSERT_TRUE(partnerKingJackThirdSuit());
    EXPECT_EQ(g.curSuit, kClubs);
    g.planTrickTarget = 10;  // ten trumps between the hands: the test does not run
    // The successful call left the cursor on clubs; putting it back on spades lets the last check
    // show that a failed call does not move it.
    g.curSuit = kSpades;
    EXPECT_FALSE(partnerKingJackThirdSuit());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(DeclarerHoldingTestsTest, TrumpNineThirdOrSecond) {
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "AK9");
    EXPECT_TRUE(trumpNineThirdOrSecond());
    // South gives up the nine here, so the next result can come only from North's Q-9.
    setHolding(kSouth, kHearts, "AK8");
    setHolding(kNorth, kHearts, "Q9");
    EXPECT_TRUE(trumpNineThirdOrSecond());
    setHolding(kNorth, kHearts, "Q7");
    EXPECT_FALSE(trumpNineThirdOrSecond());
}

}  // namespace
