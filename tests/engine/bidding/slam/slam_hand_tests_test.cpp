// The hand and auction tests of the slam rules, on South's hand in PBN notation
// (spades.hearts.diamonds.clubs). While the auction lasts no suit is trumps.
#include "engine/bidding/slam/slam_hand_tests.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class SlamHandTestsTest : public BiddingTest {
protected:
    void SetUp() override {
        BiddingTest::SetUp();
        g.trumpSuit = kNoSuit;
    }
};

// Short, long and side suits without their top honours; with a suit named as trumps that
// suit no longer counts.
TEST_F(SlamHandTestsTest, WeakSideSuits) {
    struct Case {
        const char* hand;
        Suit trumps;
        bool weakDoubleton, weakSecondCard, noAceKing;
    };
    const std::vector<Case> cases = {
        // J-x of diamonds is a weak doubleton; A-T-x-x of spades has a weak second card.
        {"AT32.AK32.J2.KQ2", kNoSuit, true, true, false},
        {"AT32.AK32.J2.KQ2", kDiamonds, false, true, false},
        {"AT32.AK32.J2.KQ2", kSpades, true, false, false},
        // Q-x is no weak doubleton; Q-x-x of diamonds has neither ace nor king.
        {"AJ32.AK32.Q32.A2", kNoSuit, false, false, true},
        {"AJ32.AK32.Q32.A2", kDiamonds, false, false, false},
        {"AK32.AK32.KQ2.A2", kNoSuit, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " trumps " + std::to_string(c.trumps));
        ASSERT_TRUE(actWithHand(c.hand));
        g.trumpSuit = c.trumps;
        EXPECT_EQ(hasWeakDoubletonOutsideTrump(), c.weakDoubleton);
        EXPECT_EQ(hasLongSuitWithWeakSecondCard(), c.weakSecondCard);
        EXPECT_EQ(hasSideSuitWithoutAceKing(), c.noAceKing);
    }
}

// Spades and hearts have been bid: the minors need the ace, a guarded king or a void.
TEST_F(SlamHandTestsTest, UnbidSuitControl) {
    struct Case {
        const char* hand;
        bool lacksControl;
    };
    const std::vector<Case> cases = {
        {"AQ32.KQ32.K.AQ32", true},   // a singleton king of diamonds
        {"AQ32.KQ3.K2.A432", false},  // K-x and the ace
        {"AQ32.KQ32.KQ432.", false},  // K-x-x-x-x and a club void
        {"AQ32.KQ32.A5432.", false},  // the ace and a club void
        {"AQ32.KQ3.Q32.A32", true},   // Q-x-x of diamonds
        {"Q432.Q432.A2.A32", false},  // the weak majors have been bid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.suitBidInAuction[suitIndexSHDC(kSpades)] = 1;
        g.suitBidInAuction[suitIndexSHDC(kHearts)] = 1;
        EXPECT_EQ(unbidSuitLacksControl(), c.lacksControl);
    }
}

// The agreed suit's jack, and kings enough for the agreed strain.
TEST_F(SlamHandTestsTest, AgreedSuitHonours) {
    struct Case {
        const char* hand;
        char agreed;
        bool jack, enoughKings;
    };
    const std::vector<Case> cases = {
        {"A2.AQJ2.Q32.A432", 'h', true, false},   // no king, hearts agreed
        {"A2.AQ32.Q32.AJ32", 'h', false, false},  // the jack is in clubs
        {"A2.KQJ2.Q32.A432", 'b', false, true},   // no suit agreed: no jack; one king is enough
        {"A2.AQJ2.Q32.A432", 'b', false, false},  // but no king is not
        {"A2.AQ32.Q32.AJ32", 'c', true, true},    // clubs agreed needs no king
        {"A2.AQ32.Q32.AJ32", 'd', false, false},  // diamonds agreed needs one
        {"A2.KQ32.Q32.AJ32", 'd', false, true},
        {"A2.KQ32.Q32.AJ32", 's', false, false},  // a major needs two
        {"K2.KQ32.Q32.AJ32", 's', false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " agreed " + c.agreed);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(holdsAgreedSuitJack(), c.jack);
        EXPECT_EQ(enoughKingsForAgreedStrain(), c.enoughKings);
    }
}

// Partner's answer (our last call) counted in steps below a strain.
TEST_F(SlamHandTestsTest, AnswerStepsBelowStrain) {
    struct Case {
        const char* answer;
        char strain;
        std::int32_t steps;
    };
    const std::vector<Case> cases = {
        {"5dN", 't', 2}, {"5dN", 's', 1}, {"5dN", 'h', 0}, {"5hN", 'c', 2}, {"6hN", 'c', 0},
        {"5hN", 't', 1}, {"5sN", 'd', 2}, {"5sN", 'c', 1}, {"6sN", 'c', 0}, {"6tN", 'h', 2},
        {"6tN", 'd', 1}, {"5tN", 'h', 0}, {"5cN", 'd', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " over " + c.strain);
        setCall(g.nsLastCall, c.answer);
        EXPECT_EQ(answerStepsOverStrain(c.strain), c.steps);
    }
}

}  // namespace
