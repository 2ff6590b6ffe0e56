// Suit pickers over the hands of South (the seat) and North (its partner).
#include "engine/play/support/both_hands_pickers.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

using BothHandsPickersTest = SupportPositionTest;

TEST_F(BothHandsPickersTest, SingletonFacingAVoidOnlyWhenPartnerCannotRuff) {
    setHolding(kSouth, kHearts, "5");
    setHolding(kSouth, kSpades, "K");  // partner holds spades: not a singleton facing a void
    setHolding(kNorth, kSpades, "A");
    g.chosenSuit = kClubs;
    // In notrump the singleton heart facing partner's void is the suit.
    setHolding(kSouth, kSpades, "");
    setHolding(kNorth, kSpades, "");
    ASSERT_TRUE(pickSuitSeatSingleton());
    EXPECT_EQ(g.chosenSuit, kHearts);

    // With clubs trumps partner's trumps make the void a ruff, not a lead.
    contract(kSouth, kClubs, '4');
    setHolding(kNorth, kClubs, "Q32");
    g.chosenSuit = kClubs;
    EXPECT_FALSE(pickSuitSeatSingleton());
    EXPECT_EQ(g.chosenSuit, kClubs);
    setHolding(kNorth, kClubs, "");
    EXPECT_TRUE(pickSuitSeatSingleton());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(BothHandsPickersTest, LowToPartnerAcceptsHigherSecondCardsInASlam) {
    setHolding(kSouth, kHearts, "AJ3");
    setHolding(kNorth, kHearts, "KT2");
    combinedLengths(0, 6, 0, 0);
    g.curSuit = kSpades;
    contract(kSouth, kNoSuit, '6');
    g.curSuit = kSpades;
    ASSERT_TRUE(pickSuitLowToPartner(false));
    EXPECT_EQ(g.chosenSuit, kHearts);
    contract(kSouth, kNoSuit, '4');
    g.curSuit = kSpades;
    g.chosenSuit = 0;
    EXPECT_FALSE(pickSuitLowToPartner(false));
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(BothHandsPickersTest, SeatHoldsRestAnswersTheLastSuit) {
    setHolding(kSouth, kClubs, "K2");
    setPlayed(kClubs, "AQJT98765432");  // eleven played, South holds the other two
    g.suitCardsOut[kClubs][12] = TheDeckRec{};
    setHolding(kSouth, kDiamonds, "3");
    setPlayed(kDiamonds, "AKQJT98765442");
    g.suitCardsOut[kDiamonds][13] = TheDeckRec{};
    g.curSuit = kSpades;
    ASSERT_TRUE(pickSuitSeatHoldsRest());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 1);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(BothHandsPickersTest, BothDoubletonLowWithoutTheMasterSequence) {
    setHolding(kSouth, kHearts, "J4");
    setHolding(kNorth, kHearts, "T3");
    ASSERT_TRUE(pickSuitBothDoubletonLow());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kSouth, kHearts, "Q4");  // the queen heads it: too high
    g.chosenSuit = 0;
    EXPECT_FALSE(pickSuitBothDoubletonLow());
}

TEST_F(BothHandsPickersTest, BothThreePlusNotesTheSuit) {
    setHolding(kSouth, kDiamonds, "K843");
    setHolding(kNorth, kDiamonds, "Q62");
    g.curSuit = kSpades;
    ASSERT_TRUE(pickSuitBothThreePlus());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.playMemoSuitA, kDiamonds);
    g.curSuit = kDiamonds;  // the current suit is skipped
    g.playMemoSuitA = 0;
    EXPECT_FALSE(pickSuitBothThreePlus());
}

TEST_F(BothHandsPickersTest, SuitForLowLeadStaysInTheCursor) {
    setHolding(kSouth, kClubs, "A43");
    setHolding(kNorth, kClubs, "862");
    g.curSuit = kSpades;
    g.chosenSuit = kHearts;
    ASSERT_TRUE(suitForLowLead());
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kNorth, kClubs, "J62");  // partner's jack is too high
    g.curSuit = kSpades;
    EXPECT_FALSE(suitForLowLead());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(BothHandsPickersTest, OtherSuitsHeadedLowCountsVoidsOnlyWhenTheyMatter) {
    setHolding(kSouth, kSpades, "AK5");
    setHolding(kSouth, kHearts, "T4");
    setHolding(kSouth, kClubs, "93");
    g.curSuit = kSpades;
    // Diamonds void in notrump: not counted.
    EXPECT_FALSE(otherSuitsHeadedLow());
    // In a trump contract with the seat holding no trump the void counts.
    contract(kSouth, kDiamonds, '4');
    g.curSuit = kSpades;
    EXPECT_TRUE(otherSuitsHeadedLow());
}

TEST_F(BothHandsPickersTest, AceDoubletonFacingFour) {
    setHolding(kSouth, kHearts, "A5");
    setHolding(kNorth, kHearts, "J843");
    ASSERT_TRUE(pickSuitAceDoubletonPartnerFour());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kNorth, kHearts, "Q843");
    g.chosenSuit = 0;
    EXPECT_FALSE(pickSuitAceDoubletonPartnerFour());
}

TEST_F(BothHandsPickersTest, HonourBothLongNeedsThreeEachAndAKingPlaced) {
    // Hearts trumps; the clubs are looked at, with diamonds (chosen on entry) skipped.
    struct Row {
        const char* what;
        std::string_view south, north, played;
        bool found;
    };
    const Row rows[] = {
        {"partner's king second", "Q53", "AK42", "", true},
        {"both headed by the ace or king", "A53", "K42", "", true},
        {"the seat's king second", "AK5", "Q42", "", true},
        {"partner only two", "A53", "K4", "", false},
        {"a third card above the ten", "AKJ", "Q42", "", false},
        {"no king placed", "Q53", "J42", "", false},
        {"two played", "A53", "K42", "T9", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kClubs, row.south);
        setHolding(kNorth, kClubs, row.north);
        setPlayed(kClubs, row.played);
        setHolding(kSouth, kDiamonds, "AK5");
        setHolding(kNorth, kDiamonds, "Q42");
        setHolding(kSouth, kHearts, "AK5");
        setHolding(kNorth, kHearts, "Q42");
        g.chosenSuit = kDiamonds;
        g.curSuit = kSpades;
        EXPECT_EQ(pickSuitHonourBothLong(), row.found);
        EXPECT_EQ(g.chosenSuit, row.found ? kClubs : kDiamonds);
        EXPECT_EQ(g.curSuit, kSpades);
    }
}

}  // namespace
