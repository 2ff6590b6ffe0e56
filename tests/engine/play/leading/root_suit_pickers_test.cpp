// Suit pickers of the root's declaring-side rules: South declares four spades with North as
// dummy.
#include "engine/play/leading/root_suit_pickers.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class RootSuitPickersTest : public DeclarerPositionTest {
protected:
    void position(std::string_view south) {
        SetUp();
        contract(kSouth, kSpades, '4');
        holdHand(kSouth, south);
        holdHand(kNorth, "T987.J4.6543.762");
        dealHoldings();
        combinedLengths(8, 5, 6, 7);
    }
};

TEST_F(RootSuitPickersTest, TheSuitMissingOnlyItsAceLooksForALowSecondCardSuitBesideItself) {
    // South's K-Q-x of hearts under dummy's jack, only the ace out, and the club ace third:
    // hearts are the suit, the clubs the suit with the low second card. The clubs count
    // whatever suit the caller left under the cursor, the suit last won included; only the
    // hearts themselves are passed over. With no club master there is no such suit.
    struct Row {
        const char* what;
        std::string_view south;
        Suit entrySuit;
        bool found;
    };
    const Row rows[] = {
        {"clubs last won: hearts", "KJ32.KQ3.987.A54", kClubs, true},
        {"trumps under the cursor: hearts", "KJ32.KQ3.987.A54", kSpades, true},
        {"hearts under the cursor: hearts", "KJ32.KQ3.987.A54", kHearts, true},
        {"no club master: none", "KJ32.KQ3.987.543", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south);
        g.curSuit = row.entrySuit;
        g.chosenSuit = kDiamonds;
        g.playMemoSuitA = kNoSuit;
        g.playRuleFlagB = 1;
        EXPECT_EQ(pickSuitMissingOnlyAce(), row.found);
        EXPECT_EQ(g.curSuit, row.entrySuit);
        if (row.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
            EXPECT_EQ(g.playMemoSuitA, kClubs);
            EXPECT_EQ(g.playRuleFlagB, 0);
        } else {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.playMemoSuitA, kNoSuit);
        }
    }
}

}  // namespace
