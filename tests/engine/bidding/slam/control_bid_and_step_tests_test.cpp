// The control-bid test and the step tests of the key-card slam rules, on South's hand in PBN
// notation (spades.hearts.diamonds.clubs); North is partner.
#include "engine/bidding/slam/control_bid_and_step_tests.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class ControlBidAndStepTestsTest : public BiddingTest {
protected:
    // North-South have agreed `agreed`; their last call (partner's answer) is `last`, standing
    // as the current call.
    void ourAuction(char agreed, const char* last) {
        g.sideHighestSuitNamed[1] = agreed;
        setCall(g.nsLastCall, last);
        setCall(g.nsLastBid, last);
        setCurrentCall(last);
    }
};

// A control bid goes on with all four kings, or with a minor agreed and three kings or
// fewer, or one king with hearts agreed; not with three aces, a short suit and 22 points
// together facing partner's bid.
TEST_F(ControlBidAndStepTestsTest, WantsControlBid) {
    struct Case {
        const char* hand;
        char agreed;
        std::int32_t combined;
        bool wants;
    };
    const std::vector<Case> cases = {
        {"KQ32.K654.K54.K2", 's', 20, true},   // four kings, spades agreed
        {"KQ32.K654.K54.32", 's', 20, false},  // three kings, spades agreed
        {"KQ32.K654.K54.32", 'd', 20, true},   // three kings, diamonds agreed
        {"KQ32.Q654.Q54.32", 'h', 20, true},   // one king, hearts agreed
        {"KQ32.K654.Q54.32", 'h', 20, false},  // two kings, hearts agreed
        {"A432.A654.A543.2", 'd', 21, true},   // three aces and a singleton, 21 points
        {"A432.A654.A543.2", 'd', 22, false},  // the same with 22
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " agreed " + c.agreed);
        ASSERT_TRUE(actWithHand(c.hand));
        ourAuction(c.agreed, "5hN");
        g.combinedPoints = c.combined;
        EXPECT_EQ(wantsControlBid(), c.wants);
    }
}

// Partner's answer one or two steps above the agreed suit, and the next step above it.
TEST_F(ControlBidAndStepTestsTest, AnswerAgainstTheAgreedSuit) {
    struct Case {
        char agreed;
        const char* answer;
        bool oneStep, twoSteps;
        char nextStep;
    };
    const std::vector<Case> cases = {
        {'c', "5dN", true, false, 'h'},  {'d', "5cN", false, false, 'h'},
        {'c', "5hN", false, true, 's'},  {'h', "5sN", true, false, 't'},
        {'h', "5tN", false, true, 'b'},  {'s', "5tN", true, false, 'b'},
        {'s', "5cN", false, false, 'b'},  // two steps above spades only at the six level
        {'s', "6cN", false, true, 'b'},  {'b', "5dN", false, false, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " agreed " + c.agreed);
        ourAuction(c.agreed, c.answer);
        EXPECT_EQ(answerIsStepAboveAgreed(1), c.oneStep);
        EXPECT_EQ(answerIsStepAboveAgreed(2), c.twoSteps);
        EXPECT_EQ(nextStepAboveAnswer(), c.nextStep);
    }
}

// Partner's queen-ask step in clubs shows three key cards, in diamonds four; our own step
// shows nothing of partner's.
TEST_F(ControlBidAndStepTestsTest, PartnerStepKeyCards) {
    struct Case {
        std::int32_t seat;
        char strain;
        std::int32_t keyCards;
    };
    const std::vector<Case> cases = {
        {1, 'c', 3}, {1, 'd', 4}, {1, 'h', 0}, {3, 'c', 0}, {2, 'd', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + c.strain);
        g.slamAskState.stepSeat = c.seat;
        g.slamAskState.stepStrain = c.strain;
        EXPECT_EQ(partnerStepKeyCards(), c.keyCards);
    }
}

// Two kings outside the agreed hearts.
TEST_F(ControlBidAndStepTestsTest, TwoSideKings) {
    struct Case {
        const char* hand;
        bool twoSideKings;
    };
    const std::vector<Case> cases = {
        {"KQ32.K654.K54.32", true},   // the heart king and two others
        {"KQ32.Q654.K54.32", true},   // two kings, neither in hearts
        {"KQ32.K654.Q54.32", false},  // the heart king and one other
        {"KQ32.Q654.K54.K2", false},  // three kings outside hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = 'h';
        EXPECT_EQ(hasTwoSideKings(), c.twoSideKings);
    }
}

}  // namespace
