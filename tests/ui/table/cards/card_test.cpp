/*
 * Checks the card value type by building cards directly and comparing their equality, starting
 * flags and text, including ranks and suits just outside the valid range.
 */
#include "ui/table/cards/card.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_printers.h"

namespace {

TEST(CardTest, CardsAreEqualByRankAndSuitOnly) {
    Card ace(13, 1);
    Card other(13, 1);
    // Both flags are moved away from the values a new card has, so the equality below would fail
    // if either took part in it.
    other.setFaceUp(false);
    other.setSelected(true);
    EXPECT_TRUE(ace == other);
    EXPECT_FALSE(ace == Card(13, 2));
    EXPECT_FALSE(ace == Card(12, 1));
    EXPECT_TRUE(isSameCard(makeCard(9, 4), makeCard(9, 4)));
    EXPECT_FALSE(isSameCard(makeCard(9, 4), nullptr));  // the placeholder equals no card
    EXPECT_FALSE(isSameCard(nullptr, nullptr));
}

TEST(CardTest, ANewCardIsFaceUpAndNotSelected) {
    const Card card(5, 3);
    EXPECT_TRUE(card.isFaceUp());
    EXPECT_FALSE(card.isSelected());
}

TEST(CardTest, TextForms) {
    struct Case {
        int rank, suit;
        const char* rankText;  // null: no string
        const char* suitText;
        const char* description;
    };
    // Ranks count from the two, so rank 9 is the ten and 13 the ace. The last two rows step off
    // both ends: rank 0 or 14, suit 5 or 0.
    const Case cases[] = {
        {1, 1, "2", "kSuitSpades", "Card: [2-kSuitSpades]"},
        {9, 2, "10", "kSuitHearts", "Card: [10-kSuitHearts]"},
        {10, 3, "J", "kSuitClubs", "Card: [J-kSuitClubs]"},
        {13, 4, "A", "kSuitDiamonds", "Card: [A-kSuitDiamonds]"},
        {0, 5, nullptr, nullptr, "Card: [(null)-(null)]"},
        {14, 0, nullptr, nullptr, "Card: [(null)-(null)]"},
    };
    for (const Case& c : cases) {
        const Card card(c.rank, c.suit);
        if (c.rankText) {
            EXPECT_EQ(card.stringValueOfRank(), c.rankText);
        } else {
            // A null QString also equals an empty one, so isNull is the stricter check.
            EXPECT_TRUE(card.stringValueOfRank().isNull());
        }
        if (c.suitText) {
            EXPECT_EQ(card.stringValueOfSuit(), c.suitText);
        } else {
            EXPECT_TRUE(card.stringValueOfSuit().isNull());
        }
        EXPECT_EQ(card.description(), c.description);
    }
}

}  // namespace
