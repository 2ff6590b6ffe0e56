// The suit to play when the acting hand is void in two suits, and the side's count of sure
// winners plus tricks won. South is the acting hand and the seat under the cursor, North the
// dummy.
#include <ostream>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/support/void_suit_choice.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

// Counts per suit in the engine's order: spades, hearts, clubs, diamonds.
using Counts = PerSuit<std::int32_t>;

Counts counts(std::int32_t spades, std::int32_t hearts, std::int32_t clubs, std::int32_t diamonds) {
    return {0, spades, hearts, clubs, diamonds};
}

class VoidSuitChoiceTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        g.dummyLetter = 'N';
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSeat = kSouth;
    }

    // South's holding written into its hand in play and its acting counts.
    void southHolds(Suit suit, std::string_view ranks) {
        setHolding(kSouth, suit, ranks);
        g.actingHeldCounts[suit] = static_cast<std::int32_t>(ranks.size());
    }
};

// ---- pickSuitAgainstTwoVoids and planSuitPlay ----------------------------------------------

struct PickCase {
    const char* name;
    Counts acting;
    Counts dummy;
    Suit pickAgainstVoids;  // 0: false
    Suit planned;           // 0: false
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoVoidPickTest : public VoidSuitChoiceTest,
                        public ::testing::WithParamInterface<PickCase> {};

TEST_P(TwoVoidPickTest, PicksBetweenTheTwoSuitsHeld) {
    const PickCase& c = GetParam();
    for (Suit suit = 1; suit <= 4; ++suit) {
        southHolds(suit,
                   std::string_view("5432").substr(0, static_cast<std::size_t>(c.acting[suit])));
    }
    g.dummyHeldCounts = c.dummy;

    g.chosenSuit = kDiamonds;
    EXPECT_EQ(pickSuitAgainstTwoVoids(), c.pickAgainstVoids != 0);
    EXPECT_EQ(g.chosenSuit, c.pickAgainstVoids);

    g.chosenSuit = kDiamonds;
    EXPECT_EQ(planSuitPlay(), c.planned != 0);
    EXPECT_EQ(g.chosenSuit, c.planned);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TwoVoidPickTest,
    ::testing::Values(
        // Only a hand void in exactly two suits takes part.
        PickCase{"FourSuitsHeld", counts(3, 3, 3, 4), counts(3, 0, 3, 3), 0, 0},
        PickCase{"ThreeVoids", counts(4, 0, 0, 0), counts(0, 3, 3, 3), 0, 0},
        // Void in clubs and diamonds: dummy holds spades but not hearts; hearts are planned.
        PickCase{"DummyHoldsOnlyTheFirst", counts(3, 4, 0, 0), counts(2, 0, 3, 3), kSpades,
                 kHearts},
        // ... hearts but not spades; with clubs too, spades are planned for dummy's ruffs.
        PickCase{"DummyHoldsOnlyTheSecond", counts(3, 4, 0, 0), counts(0, 3, 2, 0), kHearts,
                 kSpades},
        // Dummy holds both suits: no pick; with only hearts beside, no plan either.
        PickCase{"DummyHoldsBoth", counts(3, 4, 0, 0), counts(2, 3, 0, 0), 0, 0},
        PickCase{"DummyHoldsOnlyHearts", counts(3, 4, 0, 0), counts(0, 3, 0, 0), kHearts, 0},
        // Void in hearts and diamonds: clubs when dummy is void there and holds spades.
        PickCase{"ClubsAgainstDummysSpades", counts(3, 0, 4, 0), counts(2, 0, 0, 0), kSpades,
                 kClubs}),
    [](const auto& info) { return info.param.name; });

// ---- planDefencePlay -------------------------------------------------------------------------

struct DefenceCase {
    const char* name;
    Suit x, y;  // the two suits the acting hand holds
    std::int32_t hx, hy, dx, dy;
    std::string_view workX, workY;  // the honours of the hand under evaluation
    std::int32_t playedY;           // cards of y already played
    std::int32_t playedX;
    Suit expected;
};

void PrintTo(const DefenceCase& c, std::ostream* os) {
    *os << c.name;
}

class DefencePlayTest : public VoidSuitChoiceTest,
                        public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(DefencePlayTest, PlaysTheSuitWhereDummyIsShorter) {
    const DefenceCase& c = GetParam();
    constexpr std::string_view kLow = "5432";
    southHolds(c.x, kLow.substr(0, static_cast<std::size_t>(c.hx)));
    southHolds(c.y, kLow.substr(0, static_cast<std::size_t>(c.hy)));
    g.dummyHeldCounts[c.x] = c.dx;
    g.dummyHeldCounts[c.y] = c.dy;
    setWorkHolding(c.x, c.workX);
    setWorkHolding(c.y, c.workY);
    setPlayed(c.x, std::string_view("AKQJT9876").substr(0, static_cast<std::size_t>(c.playedX)));
    setPlayed(c.y, std::string_view("AKQJT9876").substr(0, static_cast<std::size_t>(c.playedY)));
    g.curSuit = kHearts;

    EXPECT_EQ(planDefencePlay(), c.expected != 0);
    EXPECT_EQ(g.chosenSuit, c.expected);
    EXPECT_EQ(g.curSuit, kHearts);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DefencePlayTest,
    ::testing::Values(
        // Dummy shorter than the hand in one suit only.
        DefenceCase{"DummyShortInTheFirst", kSpades, kClubs, 4, 2, 2, 3, "", "", 0, 0, kSpades},
        DefenceCase{"DummyShortInTheSecond", kSpades, kClubs, 2, 4, 3, 2, "", "", 0, 0, kClubs},
        // Equal lengths, dummy shorter in both: dummy's shorter suit.
        DefenceCase{"EqualLengthsDummyShorterInFirst", kSpades, kClubs, 4, 4, 1, 3, "", "", 0, 0,
                    kSpades},
        // Equal lengths and equal dummy counts: the weaker suit, clubs on equal points.
        DefenceCase{"EqualEverythingTakesTheSecond", kSpades, kClubs, 3, 3, 2, 2, "", "", 0, 0,
                    kClubs},
        DefenceCase{"WeakerSuitByPoints", kSpades, kClubs, 3, 3, 2, 2, "J", "K", 0, 0, kSpades},
        // Spades are all placed (three held, two in dummy, eight played): switch to them.
        DefenceCase{"SwitchesWhenTheOtherSuitIsPlaced", kSpades, kClubs, 3, 3, 2, 2, "", "", 0, 8,
                    kSpades},
        // Hearts and diamonds: hearts on equal points.
        DefenceCase{"HeartsOnEqualPoints", kHearts, kDiamonds, 3, 3, 2, 2, "", "", 0, 0, kHearts},
        // Hearts and diamonds, dummy shorter in hearts: hearts, but diamonds when all of
        // them are placed.
        DefenceCase{"HeartsWhenDummyShorter", kHearts, kDiamonds, 4, 4, 1, 3, "", "", 0, 0,
                    kHearts},
        DefenceCase{"DiamondsPlacedAfterAll", kHearts, kDiamonds, 4, 4, 1, 3, "", "", 6, 0,
                    kDiamonds},
        // Dummy as long as the hand in both: nothing.
        DefenceCase{"DummyNotShorter", kSpades, kClubs, 3, 2, 3, 2, "", "", 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

// ---- switchSuitAgainstTwoVoids -----------------------------------------------------------------

TEST_F(VoidSuitChoiceTest, SwitchMovesFromAHighCardToTheOtherLongHonourSuit) {
    struct Case {
        const char* name;
        std::int32_t cardIndex;
        std::int32_t dummyDiamonds;
        Suit expectedSuit;
    };
    for (const Case c : {Case{"ToClubs", 2, 0, kClubs}, Case{"TopCardStays", 1, 0, kDiamonds},
                         Case{"DummyFollowsStays", 2, 2, kDiamonds}}) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        SetUp();
        southHolds(kClubs, "K85");
        southHolds(kDiamonds, "AQ4");
        g.dummyHeldCounts[kDiamonds] = c.dummyDiamonds;
        g.curSuit = kDiamonds;
        g.curCardIndex = c.cardIndex;
        g.chosenSuit = kHearts;
        EXPECT_FALSE(switchSuitAgainstTwoVoids());
        EXPECT_EQ(g.curSuit, c.expectedSuit);
        EXPECT_EQ(g.chosenSuit, 0);
    }
}

TEST_F(VoidSuitChoiceTest, SwitchStaysWhileDummyCanRuff) {
    g.trumpContract = 1;
    g.trumpSuit = kHearts;
    southHolds(kClubs, "K85");
    southHolds(kDiamonds, "AQ4");
    setHolding(kNorth, kHearts, "52");
    g.curSuit = kDiamonds;
    g.curCardIndex = 2;
    EXPECT_FALSE(switchSuitAgainstTwoVoids());
    EXPECT_EQ(g.curSuit, kDiamonds);
}

// ---- sideWinnersPlusTricks ---------------------------------------------------------------------

TEST_F(VoidSuitChoiceTest, WinnersCountTheHonoursAndTheRunningLength) {
    // Spades: A-K-Q-J with partner, eight cards together: all eight run.
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "J543");
    g.ourSuitLengths[kSpades] = 8;
    // Hearts: the ace has gone and South holds the king: one winner.
    setPlayed(kHearts, "A");
    setHolding(kSouth, kHearts, "K74");
    // Clubs: the king and queen without the ace make nothing.
    setHolding(kNorth, kClubs, "KQ3");
    // Diamonds: the ace alone.
    setHolding(kSouth, kDiamonds, "A5");
    g.nsTricksWon = 2;
    g.tricksPlayed = 3;
    g.curSuit = kClubs;

    EXPECT_EQ(sideWinnersPlusTricks(), 8 + 1 + 0 + 1 + 2);
    EXPECT_EQ(g.curSuit, kClubs);

    // East counts the tricks East-West have won.
    g.curSeat = kEast;
    EXPECT_EQ(sideWinnersPlusTricks(), 1);
}

}  // namespace
