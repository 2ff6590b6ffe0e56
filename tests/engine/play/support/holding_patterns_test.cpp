// Pickers by holding pattern. South is the seat under the cursor, North its partner and dummy.
#include "engine/play/support/holding_patterns.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class HoldingPatternsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.curSeat = kSouth;
        g.curSuit = kSpades;
    }
};

TEST_F(HoldingPatternsTest, SideSingletons) {
    setTrumps(kHearts);
    setHolding(kSouth, kSpades, "K");
    EXPECT_EQ(findSingletonSideSuit(false), 0);  // one side singleton only
    setHolding(kSouth, kClubs, "5");
    EXPECT_EQ(findSingletonSideSuit(false), kSpades);
    setHolding(kSouth, kHearts, "7");  // a trump singleton does not count
    EXPECT_EQ(findSingletonSideSuit(false), kSpades);
}

TEST_F(HoldingPatternsTest, LastSuitPartnerIsVoidIn) {
    setHolding(kSouth, kSpades, "4");
    setHolding(kSouth, kClubs, "3");
    setHolding(kSouth, kHearts, "A3");
    setHolding(kNorth, kHearts, "5");
    EXPECT_TRUE(findSuitPartnerVoid());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(HoldingPatternsTest, DummysLongestAndShortest) {
    g.dummyHeldCounts = {0, 4, 4, 3, 2};
    EXPECT_EQ(longestSuitOfCurrentSeat(), 0);
    EXPECT_EQ(dummyShortestSuit(), kDiamonds);
    g.dummyHeldCounts = {0, 5, 4, 3, 1};
    EXPECT_EQ(longestSuitOfCurrentSeat(), kSpades);
}

TEST_F(HoldingPatternsTest, OnlyOneSuit) {
    EXPECT_FALSE(holdsOnlyOneSuit());  // an empty hand
    setHolding(kSouth, kSpades, "AKQ2");
    EXPECT_TRUE(holdsOnlyOneSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    setHolding(kSouth, kDiamonds, "2");
    EXPECT_FALSE(holdsOnlyOneSuit());
}

TEST_F(HoldingPatternsTest, KingDoubletons) {
    // K-7 of hearts and K-4 of clubs, no ace played: the first, hearts.
    setHolding(kSouth, kHearts, "K7");
    setHolding(kSouth, kClubs, "K4");
    EXPECT_TRUE(pickKingDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // K-3 of spades with the spade ace played beside K-Q of hearts: spades, the lower card.
    setHolding(kSouth, kSpades, "K3");
    setPlayed(kSpades, "A");
    setHolding(kSouth, kHearts, "KQ");
    EXPECT_TRUE(pickKingDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    // No king doubleton with its ace out: nothing, chosenSuit cleared.
    setHolding(kSouth, kHearts, "");
    setHolding(kSouth, kClubs, "");
    EXPECT_FALSE(pickKingDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(HoldingPatternsTest, CardAtTheCursorRanksAsWinner) {
    struct Case {
        const char* south;
        const char* played;
        int slot;
        bool winner;
    } const cases[] = {
        {"A54", "", 1, true},    {"K54", "", 1, false},
        {"K54", "A", 1, true},                          // the king once the ace has gone
        {"Q54", "AK", 1, true},                         // below the run A-K
        {"Q54", "AJ", 1, false},                        // the king is out
        {"AKQ", "", 3, true},                           // the queen under our A-K
        {"AK5", "", 2, true},                           // the king under our ace
        {"A54", "", 3, false},   {"A5", "", 3, false},  // an empty slot
    };
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, c.south);
        setPlayed(kSpades, c.played);
        g.curCardIndex = c.slot;
        EXPECT_EQ(currentCardRanksAsWinner(), c.winner) << c.south << " after " << c.played;
    }
}

TEST_F(HoldingPatternsTest, HoldingTestsOnTheSuit) {
    setHolding(kSouth, kSpades, "K4");
    EXPECT_TRUE(holdsKingDoubletonAceOut());
    EXPECT_TRUE(topHonourGuarded());
    setPlayed(kSpades, "A");
    EXPECT_FALSE(holdsKingDoubletonAceOut());
    setHolding(kSouth, kSpades, "JT32");
    EXPECT_TRUE(topHonourGuarded());
    setHolding(kSouth, kSpades, "JT3");
    EXPECT_FALSE(topHonourGuarded());
    setHolding(kSouth, kSpades, "Q");
    EXPECT_FALSE(topHonourGuarded());
    g.curSuit = 0;
    EXPECT_FALSE(topHonourGuarded());
}

// Hearts trumps. A side singleton of South's opposite partner's A-x sets the flag (lead it to the
// ace and ruff the return); a bare ace opposite does not.
TEST_F(HoldingPatternsTest, SingletonsOppositePartnersAce) {
    struct Case {
        const char* name;
        std::string_view south[5];  // by suit, spades to diamonds
        std::string_view north[5];
        Flag flag;
        Suit chosen;
    } const cases[] = {
        {"three singletons, the ace over the first",
         {"", "8", "KJ643", "5", "2"},
         {"", "A7", "Q2", "96", "8543"},
         1,
         kSpades},
        {"one side singleton under the ace",
         {"", "8643", "KJ3", "5", "9742"},
         {"", "Q2", "654", "A7", "KQ3"},
         1,
         kClubs},
        {"one side singleton under the bare ace",
         {"", "8643", "KJ3", "5", "9742"},
         {"", "Q2", "654", "A", "KQ3"},
         0,
         kClubs},
    };
    setTrumps(kHearts);
    for (const Case& c : cases) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            setHolding(kSouth, suit, c.south[suit]);
            setHolding(kNorth, suit, c.north[suit]);
        }
        g.chosenSuit = kNoSuit;
        Flag flag = 0;
        twoSingletonsPartnerAce(flag);
        EXPECT_EQ(flag, c.flag) << c.name;
        EXPECT_EQ(g.chosenSuit, c.chosen) << c.name;
    }
}

}  // namespace
