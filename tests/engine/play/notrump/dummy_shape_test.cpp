// Dummy's shape as the notrump lead rules read it: its short suits and voids, its low suits,
// the pair of short suits around the opening lead, its only entry and the ace to attack.
#include "engine/play/notrump/dummy_shape.h"

#include "tests/engine/play/support/support_position.h"

namespace {

// East declares, West is dummy on South's left; South is the seat asked about.
class DummyShapeTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
    }
    void dummyHolds(std::string_view spades, std::string_view hearts, std::string_view clubs,
                    std::string_view diamonds) {
        setHolding(kWest, kSpades, spades);
        setHolding(kWest, kHearts, hearts);
        setHolding(kWest, kClubs, clubs);
        setHolding(kWest, kDiamonds, diamonds);
        countHands();
    }
};

TEST_F(DummyShapeTest, ShortSuitsAndVoids) {
    dummyHolds("", "7", "K5", "AQJ9876432");
    EXPECT_TRUE(dummyIsOnLeft());
    EXPECT_EQ(dummyFirstDoubletonSuit(), kClubs);
    EXPECT_EQ(dummyFirstSingleCardSuit(), kHearts);
    EXPECT_FALSE(dummyVoidInTwoSuits());
    // The spade void counts as thirteen cards: the heart singleton is the shortest.
    EXPECT_EQ(dummyShortestSuitSkippingFirstVoid(), kHearts);

    dummyHolds("", "", "K5", "AQJ98765432");
    EXPECT_TRUE(dummyVoidInTwoSuits());
    // Only the first void counts as long: the heart void is the shortest suit.
    EXPECT_EQ(dummyShortestSuitSkippingFirstVoid(), kHearts);
}

TEST_F(DummyShapeTest, HonourSuitOppositeDummyShortness) {
    dummyHolds("K5", "7", "QJ54", "AJ876");
    struct Case {
        std::string_view spades, hearts;
        Suit expected;
    };
    for (const Case c : {Case{"A93", "J4", kHearts},    // J-x opposite the singleton
                         Case{"A93", "T4", kSpades},    // three to the ace opposite K-x
                         Case{"A932", "T4", kNoSuit},   // four cards are too many
                         Case{"T93", "54", kNoSuit}}) {  // no honour
        SCOPED_TRACE(testing::Message() << c.spades << " " << c.hearts);
        setHolding(kSouth, kSpades, c.spades);
        setHolding(kSouth, kHearts, c.hearts);
        EXPECT_EQ(honourSuitOppositeDummyShortness(), c.expected);
    }
}

TEST_F(DummyShapeTest, LowSuitsNeverAVoid) {
    dummyHolds("", "Q7", "98", "AKJ876432");
    g.chosenSuit = 0;
    EXPECT_TRUE(dummyLowSuitOtherThan(kNoSuit));
    EXPECT_EQ(g.chosenSuit, kClubs);  // the void spades and the queen of hearts are passed
    g.chosenSuit = 0;
    EXPECT_FALSE(dummyLowSuitOtherThan(kClubs));
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(DummyShapeTest, OtherShortSuitOfThePairAroundTheOpeningLead) {
    struct Case {
        std::array<int, 5> lengths;  // by suit 1..4
        Suit led;
        Suit expected;  // kNoSuit: false
    };
    const Case cases[] = {
        {{0, 2, 1, 5, 5}, kSpades, kHearts},    // short in the majors only
        {{0, 2, 1, 5, 5}, kHearts, kSpades},
        {{0, 1, 2, 2, 2}, kSpades, kClubs},     // short everywhere: spades and clubs
        {{0, 2, 2, 7, 2}, kDiamonds, kSpades},  // spades, hearts, diamonds: spades and diamonds
        {{0, 5, 1, 2, 2}, kClubs, kHearts},     // hearts, clubs, diamonds: hearts and clubs
        {{0, 5, 4, 2, 2}, kClubs, kDiamonds},   // the minors only: diamonds and clubs
        {{0, 5, 4, 2, 2}, kSpades, kNoSuit},    // the lead is not in the pair
        {{0, 2, 4, 3, 4}, kSpades, kNoSuit},    // one short suit only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "led " << c.led << " expected " << c.expected);
        for (Suit suit = 1; suit <= 4; ++suit) g.dummyOriginalLengths[suit] = c.lengths[suit];
        g.ledCardSuit = c.led;
        g.chosenSuit = 0;
        EXPECT_EQ(otherDummyShortSuitThanLed(), c.expected != kNoSuit);
        EXPECT_EQ(g.chosenSuit, c.expected);
    }
}

TEST_F(DummyShapeTest, AttackDummysSideAceBeforeItsLongSuitRuns) {
    // Dummy's A-Q-J-x-x of clubs will run; its bare ace of hearts sits over South's king.
    dummyHolds("J42", "A5", "AQJ54", "73");
    setHolding(kSouth, kSpades, "Q85");
    setHolding(kSouth, kHearts, "K973");
    setHolding(kSouth, kClubs, "K2");
    setHolding(kSouth, kDiamonds, "J984");
    g.chosenSuit = 0;
    EXPECT_TRUE(findDummySuitToAttack());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);

    // A second such ace (spades) leaves no single suit to attack.
    dummyHolds("A4", "A5", "AQJ54", "732");
    setHolding(kSouth, kSpades, "K85");
    g.chosenSuit = 0;
    EXPECT_FALSE(findDummySuitToAttack());
    EXPECT_EQ(g.chosenSuit, 0);

    // An honour above the jack in a remaining suit: no attack either.
    dummyHolds("Q42", "A5", "AQJ54", "73");
    setHolding(kSouth, kSpades, "985");
    EXPECT_FALSE(findDummySuitToAttack());
}

TEST_F(DummyShapeTest, DummysSingletonMasterIsItsOnlyEntry) {
    // Dummy: K-Q-J-x-x of diamonds without the ace, the bare ace of hearts its only other card
    // that wins; South was dealt A-x-x of diamonds.
    dummyHolds("865", "A", "9743", "KQJ76");
    setHolding(kSouth, kDiamonds, "A52");
    setWorkHolding(kDiamonds, "A52");
    g.countedLongestSuit = kDiamonds;
    g.chosenSuit = 0;
    EXPECT_TRUE(dummySingletonMasterOnlyEntry());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);

    // With the ace of spades as well, the singleton is not the only entry.
    dummyHolds("A65", "A", "9743", "KQJ76");
    g.chosenSuit = 0;
    EXPECT_FALSE(dummySingletonMasterOnlyEntry());
}

}  // namespace
