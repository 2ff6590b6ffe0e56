#include "engine/bidding/opener_rebid/strong_suit_below.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using StrongSuitBelowTest = BiddingTest;

TEST_F(StrongSuitBelowTest, SuitBelowTheirsWhenHeldWell) {
    struct Case {
        std::string hand;
        char theirStrain;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"432.432.AK2.5432", 'h', kDiamonds},  // A-K-x of diamonds below their hearts
        {"5432.432.AK.5432", 'h', 0},          // A-K doubleton
        {"432.32.KJ432.432", 'h', kDiamonds},  // five cards, the jack second
        {"432.32.Q9432.432", 'h', 0},          // five cards, the nine second
        {"5432.32.QT32.432", 'h', kDiamonds},  // four cards, Q-10 on top
        {"5432.32.JT32.432", 'h', 0},          // four cards headed by the jack
        {"AK2.432.5432.432", 'c', kSpades},    // clubs go round to spades
        {"432.AK2.5432.432", 's', kHearts},   {"432.432.5432.AK2", 'd', kClubs},
        {"432.432.AK2.5432", 't', 0},  // no suit below notrump
        {"432.432.AK2.5432", ' ', 0},  // they have not bid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " below " + c.theirStrain);
        ASSERT_TRUE(actWithHand(c.hand));
        g.ewLastBidStrain = c.theirStrain;
        EXPECT_EQ(strongSuitBelowTheirBid(), c.expected);
    }
}

}  // namespace
