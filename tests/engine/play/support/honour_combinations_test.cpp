// Suits judged by the honours of South and North against the honours already played.
#include "engine/play/support/honour_combinations.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using HonourCombinationsTest = SupportPositionTest;

// One row of the table: the hearts of the seat and its partner, the hearts already played, and
// whether hearts must be picked.
struct CombinationCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    // Played cards promote lower honours. Partner's K3 is accepted with "A" here and refused while
    // the ace is still out.
    std::string_view played;
    bool picks;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const CombinationCase& c, std::ostream* os) {
    *os << c.name;
}

class HonourCombinationTest : public SupportPositionTest,
                              public ::testing::WithParamInterface<CombinationCase> {};

TEST_P(HonourCombinationTest, PartnersHonourWins) {
    const CombinationCase& c = GetParam();
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    setPlayed(kHearts, c.played);
    // Spades stand as the suit already chosen, so hearts is open to the picker and a refusal shows
    // as an unchanged value.
    g.chosenSuit = kSpades;
    EXPECT_EQ(pickSuitByHonourCombination(true), c.picks);
    // A refusal must leave the earlier choice alone, not clear it.
    EXPECT_EQ(g.chosenSuit, c.picks ? kHearts : kSpades);
}

// The lambda turns each row's name into part of the test name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Holdings, HonourCombinationTest,
    ::testing::Values(CombinationCase{"PartnersAce", "54", "A3", "", true},
                      CombinationCase{"PartnersKingAfterTheAce", "54", "K3", "A", true},
                      CombinationCase{"PartnersKingWithTheAceOut", "54", "K3", "", false},
                      // Partner's ten: king, queen and jack gone, the seat's ace on top.
                      CombinationCase{"TenWithTheSeatsAce", "A", "T4", "KQJ", true},
                      // Partner's ten: ace, queen and jack gone, the seat's king on top.
                      CombinationCase{"TenWithTheSeatsKing", "K5", "T4", "AQJ", true},
                      CombinationCase{"TenWithTheAceOut", "5", "T4", "KQJ", false},
                      CombinationCase{"JackWithTheQueenOut", "5", "J4", "AK", false},
                      CombinationCase{"JackAfterTheTopThree", "5", "J4", "AKQ", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(HonourCombinationsTest, NeverTheSuitAlreadyChosenWhenLeading) {
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "A3");
    // The cards are those of the PartnersAce row, which picks hearts while spades are chosen. Only
    // the chosen suit differs, so that alone causes the refusal.
    g.chosenSuit = kHearts;
    EXPECT_FALSE(pickSuitByHonourCombination(true));
}

TEST_F(HonourCombinationsTest, NeverTheSuitLedWhenFollowing) {
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "A3");
    g.trickPosition = 2;
    g.currentTrick[1] = TheDeckRec{kTwo, kHearts, 0, kEast};
    // Clubs are chosen, so the refusal cannot come from hearts being the chosen suit; it comes
    // from East's heart lead.
    g.chosenSuit = kClubs;
    EXPECT_FALSE(pickSuitByHonourCombination(true));
    // With the lead changed to spades, the same heart holding qualifies. Passing false asks
    // without writing the answer.
    g.currentTrick[1].suit = kSpades;
    EXPECT_TRUE(pickSuitByHonourCombination(false));
    EXPECT_EQ(g.chosenSuit, kClubs);  // asked only whether one exists
}

TEST_F(HonourCombinationsTest, NothingWhileTrumpsAreOut) {
    // The heart holding alone would qualify, as in the PartnersAce row, so the refusal rests on
    // East's queen of trumps.
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "A3");
    setHolding(kEast, kSpades, "Q");  // a trump still out
    EXPECT_FALSE(pickSuitByHonourCombination(true));
}

TEST_F(HonourCombinationsTest, PromotedHonours) {
    g.chosenSuit = 0;
    setHolding(kSouth, kHearts, "Q4");
    setHolding(kNorth, kHearts, "K3");
    EXPECT_FALSE(findSuitWithPromotedHonour(false));  // the ace is still out
    // With the ace gone, partner's king and the seat's queen are the two highest hearts left.
    setPlayed(kHearts, "A");
    EXPECT_TRUE(findSuitWithPromotedHonour(false));
    EXPECT_EQ(g.chosenSuit, kHearts);
    // The cards have not changed since the call above, but hearts is now the chosen suit and the
    // argument is true.
    EXPECT_FALSE(findSuitWithPromotedHonour(true));
}

TEST_F(HonourCombinationsTest, PartnerStandsForOneHonourOnly) {
    setHolding(kSouth, kClubs, "J5");
    setHolding(kNorth, kClubs, "K3");
    setPlayed(kClubs, "A");  // the queen is still out
    EXPECT_FALSE(findSuitWithPromotedHonour(false));
    // setPlayed takes the whole list of played cards, so the ace is named again. With the queen
    // gone too, partner's king and the seat's jack are the top two; before that, the queen lay
    // between them.
    setPlayed(kClubs, "AQ");
    EXPECT_TRUE(findSuitWithPromotedHonour(false));
}

TEST_F(HonourCombinationsTest, ShortSuitWithTopThreeTakesTheLast) {
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kNorth, kSpades, "Q");
    setHolding(kSouth, kHearts, "A2");
    setHolding(kNorth, kHearts, "K2");  // no queen: two honours only
    setHolding(kSouth, kDiamonds, "AQ");
    setHolding(kNorth, kDiamonds, "K");
    // The lengths go in as spades, hearts, clubs, diamonds, and here they match the cards dealt
    // above: 3+1, 2+2, 0 and 2+1.
    combinedLengths(4, 4, 0, 3);
    ASSERT_TRUE(pickShortSuitWithTwoHonours(4));
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.playFlagsE[1], 0);
    // Only the length table changes; the hands still hold three diamonds. Diamonds now count 5,
    // equal to the argument, and are passed over, while spades at 4 are taken.
    combinedLengths(4, 4, 0, 5);
    ASSERT_TRUE(pickShortSuitWithTwoHonours(5));
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(HonourCombinationsTest, ShortSuitInTrumpsSetsThePlanFlag) {
    contract(kSouth, kClubs, '4');
    setHolding(kSouth, kHearts, "AKQ");
    combinedLengths(0, 3, 8, 0);
    ASSERT_TRUE(pickShortSuitWithTwoHonours(4));
    EXPECT_EQ(g.chosenSuit, kHearts);
    // The same kind of pick left this flag at 0 in the test above, where no trump contract was
    // set.
    EXPECT_EQ(g.playFlagsE[1], 1);
}

TEST_F(HonourCombinationsTest, LongSuitWithTopThree) {
    setHolding(kSouth, kClubs, "AQ5432");
    setHolding(kNorth, kClubs, "K76");
    combinedLengths(0, 0, 9, 0);
    ASSERT_TRUE(pickLongSuitWithTopThree());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // The cards still hold ace, king and queen, so the refusal comes from the length alone: nine
    // is enough and seven is not. Eight is not tried here.
    combinedLengths(0, 0, 7, 0);
    g.chosenSuit = 0;
    EXPECT_FALSE(pickLongSuitWithTopThree());
}

}  // namespace
