#include "engine/bidding/framework/six_card_two_suiter.h"

#include <string>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using SixCardTwoSuiterTest = BiddingTest;

// The second suit beside a six-card suit: the first five-card suit in the order spades, hearts,
// clubs, diamonds; with two six-card suits the one tried first after the higher; none for a
// six-four, a seven-five or a five-five.
TEST_F(SixCardTwoSuiterTest, SecondSuitOfASixCardTwoSuiter) {
    struct Row {
        const char* hand;  // PBN spades.hearts.diamonds.clubs
        char second;
    };
    const Row rows[] = {
        {"AKJ432.2.KQJ32.2", 'd'}, {"2.KQJ32.AKJ432.2", 'h'}, {"KQJ32.2.AKJ432.2", 's'},
        {"2..AKJ432.KQJ432", 'c'}, {"AKJ432.KQJ432.2.", 'h'}, {"AKJ432.32.KQJ2.2", 'b'},
        {"AKJ5432.KQJ32.2.", 'b'}, {"AKJ32.KQJ32.32.2", 'b'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        BiddingTest::SetUp();
        ASSERT_TRUE(actWithHand(row.hand));
        EXPECT_EQ(secondSuitOfSixCardTwoSuiter(), row.second);
    }
}

}  // namespace
