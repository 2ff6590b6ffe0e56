// Ducking, unblocking and the plan suit: South is the seat, North its partner.
#include "engine/play/support/duck_unblock.h"

#include "engine/core/card_ranks.h"
#include "engine/core/play_state.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using DuckUnblockTest = SupportPositionTest;

struct UnblockCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    bool found;
    int cardIndex;  // the card to play under partner's ace
};

void PrintTo(const UnblockCase& c, std::ostream* os) {
    *os << c.name;
}

class UnblockTest : public SupportPositionTest,
                    public ::testing::WithParamInterface<UnblockCase> {};

TEST_P(UnblockTest, UnderPartnersAce) {
    const UnblockCase& c = GetParam();
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    countHands();
    ASSERT_EQ(findSuitForUnblock(), c.found);
    if (!c.found) return;
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
    EXPECT_EQ(g.playMemoI, kHearts);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, UnblockTest,
    ::testing::Values(
        // Q-x-x under A-J: the queen and the jack touch, so the queen stays and a low card goes.
        UnblockCase{"QueenUnderAceJackPlaysLow", "Q53", "AJ4", true, 3},
        // Q-x-x under A-10: the queen blocks partner's suit and goes now.
        UnblockCase{"QueenUnderAceTenPlaysQueen", "Q53", "AT4", true, 1},
        // Partner's A-Q over the seat's small cards: the top card goes.
        UnblockCase{"SmallUnderAceQueen", "853", "AQ4", true, 1},
        // The seat's king is never unblocked.
        UnblockCase{"KingStays", "K5", "AQ4", false, 0},
        UnblockCase{"NoAceOpposite", "Q53", "KJ4", false, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(DuckUnblockTest, DuckLeavesTheSuitFoundInTheCursor) {
    // A-x-x opposite Q-x-x: duck, keeping the ace over the king.
    setHolding(kSouth, kHearts, "A43");
    setHolding(kNorth, kHearts, "Q52");
    g.curSuit = kSpades;
    g.chosenSuit = kClubs;
    EXPECT_TRUE(findSuitForDuck());
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.chosenSuit, kClubs);
}

TEST_F(DuckUnblockTest, DuckFindsNothingWithoutTheHonours) {
    setHolding(kSouth, kHearts, "943");
    setHolding(kNorth, kHearts, "852");
    g.curSuit = kSpades;
    EXPECT_FALSE(findSuitForDuck());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(DuckUnblockTest, PlannedSuitIsTrumpRestoresTheCursor) {
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "A43");
    setHolding(kNorth, kHearts, "Q52");
    g.curSuit = kClubs;
    EXPECT_TRUE(plannedSuitIsTrump());
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(DuckUnblockTest, PlanSuitOfEqualLengthKeepsTheFirst) {
    // Partner's ace over the seat's queen in spades and in hearts.
    setHolding(kSouth, kSpades, "Q4");
    setHolding(kNorth, kSpades, "A32");
    setHolding(kSouth, kHearts, "Q5");
    setHolding(kNorth, kHearts, "A62");
    combinedLengths(5, 5, 0, 0);
    ASSERT_TRUE(planSuitFromFlags(0));
    EXPECT_EQ(g.curSuit, kSpades);

    combinedLengths(5, 6, 0, 0);
    ASSERT_TRUE(planSuitFromFlags(0));
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(DuckUnblockTest, PlanSuitRestrictedNeverScansTrumps) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "Q4");
    setHolding(kNorth, kSpades, "A32");
    g.curSuit = kClubs;
    EXPECT_TRUE(planSuitFromFlags(0));
    EXPECT_EQ(g.curSuit, kSpades);
    g.curSuit = kClubs;
    EXPECT_FALSE(planSuitFromFlags(1));
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(DuckUnblockTest, AceTenaceOverOneMissingHonour) {
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, "AT4");
    setPlayed(kHearts, "KQ");  // the jack alone is out
    EXPECT_TRUE(aceTenaceOverOneMissingHonour());
    setPlayed(kHearts, "K");  // queen and jack out
    EXPECT_FALSE(aceTenaceOverOneMissingHonour());
    setHolding(kSouth, kHearts, "AJ4");  // king gone, queen out
    EXPECT_TRUE(aceTenaceOverOneMissingHonour());
}

// Rule 2 plays the seat's lowest trump under partner's ace, at the slot of the seat's own trump
// count. While dummy is on play the acting hand's count is declarer's: South, dummy with Q-J-3 in
// North's five spades, plays its three whether declarer's count is five (past dummy's trumps),
// two (dummy's jack) or three.
TEST_F(DuckUnblockTest, DummysLowTrumpUnderPartnersAceIsItsOwnLowest) {
    struct Row {
        int actingTrumps;  // the acting hand's count of trumps (declarer's)
        int cardIndex;     // the trump slot played
    };
    const Row rows[] = {{5, 3}, {2, 3}, {3, 3}};
    for (const Row& row : rows) {
        resetSharedGlobalForTests();
        contract(kNorth, kSpades, '4');
        g.levelAdvanced = 1;
        g.planTrickTarget = 9;
        setHolding(kSouth, kSpades, "QJ3");
        setHolding(kNorth, kSpades, "A8654");
        countHands();
        g.actingHeldCounts[kSpades] = row.actingTrumps;
        ASSERT_TRUE(findSuitForUnblock()) << row.actingTrumps;
        EXPECT_EQ(g.chosenSuit, kSpades) << row.actingTrumps;
        EXPECT_EQ(g.chosenCardIndex, row.cardIndex) << row.actingTrumps;
        EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard) << row.actingTrumps;
    }
}

// With the trumps drawn rule 3 does not follow rule 2, and rule 2 alone decides: dummy's Q-J-3
// under North's ace plays dummy's three whatever declarer's count of trumps on record (five,
// past dummy's trumps; two, dummy's jack; three).
TEST_F(DuckUnblockTest, DummyPlaysItsOwnLowTrumpUnderPartnersAceOnceTrumpsAreDrawn) {
    struct Row {
        int actingTrumps;  // the acting hand's count of trumps (declarer's)
        bool found;
        Suit suit;      // chosenSuit afterwards
        int cardIndex;  // the trump slot played, when found
    };
    const Row rows[] = {{5, true, kSpades, 3}, {2, true, kSpades, 3}, {3, true, kSpades, 3}};
    for (const Row& row : rows) {
        resetSharedGlobalForTests();
        contract(kNorth, kSpades, '4');
        g.levelAdvanced = 1;
        g.planTrickTarget = 9;
        setHolding(kSouth, kSpades, "QJ3");
        setHolding(kNorth, kSpades, "A8654");
        countHands();
        g.ewTrumpsPlayed = 5;  // the five trumps out are gone
        ASSERT_TRUE(trumpsAccountedFor()) << row.actingTrumps;
        g.actingHeldCounts[kSpades] = row.actingTrumps;
        g.chosenSuit = kHearts;
        EXPECT_EQ(findSuitForUnblock(), row.found) << row.actingTrumps;
        EXPECT_EQ(g.chosenSuit, row.suit) << row.actingTrumps;
        if (row.found) {
            EXPECT_EQ(g.chosenCardIndex, row.cardIndex) << row.actingTrumps;
        }
    }
}

}  // namespace
