#include "engine/bidding/framework/control_tests.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// The first-round flags as spades, hearts, diamonds, clubs (the table's own order).
using ControlFlags = std::array<Flag, 4>;

class ControlTestsTest : public BiddingTest {
protected:
    void setFlags(const ControlFlags& flags) {
        for (std::size_t i = 0; i < 4; ++i) g.firstRoundControls[static_cast<int>(i) + 1] = flags[i];
    }
    ControlFlags flags() const {
        ControlFlags out{};
        for (std::size_t i = 0; i < 4; ++i) out[i] = g.firstRoundControls[static_cast<int>(i) + 1];
        return out;
    }
    // Our side (North-South) has named `suit` as its highest suit.
    void setOurHighestSuit(char suit) { g.sideHighestSuitNamed[1] = suit; }
};

// The one suit still lacking its control, in suit numbers (clubs 3, diamonds 4) although the
// flags lie spades, hearts, diamonds, clubs.
TEST_F(ControlTestsTest, SingleSuitNeedingControl) {
    struct Case {
        ControlFlags flags;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},
        {{1, 0, 0, 0}, 1},  // spades
        {{0, 1, 0, 0}, 2},  // hearts
        {{0, 0, 0, 1}, 3},  // clubs: the fourth byte
        {{0, 0, 1, 0}, 4},  // diamonds: the third byte
        {{1, 1, 0, 0}, 0},  // two suits missing
        {{1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(singleSuitNeedingControl(), c.expected);
        EXPECT_EQ(flags(), c.flags);  // reading changes nothing
    }
}

// The hand's aces and voids account for the suits still missing; what it clears stays cleared
// even when the answer is no.
TEST_F(ControlTestsTest, AllSuitsControlledClearsWhatTheHandHolds) {
    struct Case {
        std::string_view hand;  // spades.hearts.diamonds.clubs
        ControlFlags before;
        bool expected;
        ControlFlags after;
    };
    const Case cases[] = {
        // Nothing missing: true whatever the hand.
        {"5432.5432.543.32", {0, 0, 0, 0}, true, {0, 0, 0, 0}},
        // Spade ace found, clubs still missing; the suit left is clubs (3).
        {"A432.5432.543.32", {1, 0, 0, 1}, false, {0, 0, 0, 1}},
        // A club void is a first-round control.
        {"A5432.5432.5432.", {1, 0, 0, 1}, true, {0, 0, 0, 0}},
        // The diamond ace clears the diamond byte, not the club byte.
        {"5432.5432.A43.32", {0, 0, 1, 1}, false, {0, 0, 0, 1}},
        // A king is no first-round control.
        {"K432.5432.543.32", {1, 0, 0, 0}, false, {1, 0, 0, 0}},
        // An ace in a suit already shown leaves the others alone.
        {"A432.K432.543.32", {0, 1, 0, 0}, false, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setFlags(c.before);
        EXPECT_EQ(allSuitsControlled(), c.expected);
        EXPECT_EQ(flags(), c.after);
    }
    // After the second row the club flag alone is left: the one suit still to show is clubs.
    ASSERT_TRUE(actWithHand("A432.5432.543.32"));
    setFlags({1, 0, 0, 1});
    allSuitsControlled();
    EXPECT_EQ(singleSuitNeedingControl(), 3);
}

TEST_F(ControlTestsTest, KingOrVoidInEverySuit) {
    struct Case {
        std::string_view hand;
        bool expected;
    };
    const Case cases[] = {
        {"AK32.K432.KQ432.", true},     // A-K, K-x, K-Q-x and a void
        {"AK32.K32.KQ432.2", false},    // a club singleton without the king
        {"AQ32.K32.KQ432.K", false},    // the ace without the king
        {"K432.K432.K432.K", true},
        {"KQ32.AK432.AK32.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(kingOrVoidInEverySuit(), c.expected);
    }
}

// Queens under a higher honour (or voids) in exactly three suits, unless the hand holds the
// top three honours of our agreed suit.
TEST_F(ControlTestsTest, QueenOrVoidInThreeSuits) {
    struct Case {
        std::string_view hand;
        char ourSuit;
        bool expected;
    };
    const Case cases[] = {
        // A-Q-x, K-Q-x, a void and Q-J-x: the bare-topped queen does not count.
        {"AQ32.KQ32..QJ432", 's', true},
        // A-Q-x in the fourth suit as well: four suits count.
        {"AQ32.KQ32..AQ432", 's', false},
        // Two suits only.
        {"AQ32.K432.5.QJ43", 's', false},
        // Three count but the hand holds A-K-Q of our spades.
        {"AKQ2.KQ32..65432", 's', false},
        // The same hand with hearts agreed: A-K-Q of spades does not matter.
        {"AKQ2.KQ32..65432", 'h', true},
        // No suit named: three counting suits suffice.
        {"AKQ2.KQ32..65432", 'b', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setOurHighestSuit(c.ourSuit);
        EXPECT_EQ(queenOrVoidInThreeSuits(), c.expected);
    }
}

}  // namespace
