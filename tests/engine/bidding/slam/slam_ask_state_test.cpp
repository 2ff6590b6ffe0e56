// The strain steps of a slam conversation: one or two steps above the current call, the next
// asking step above our side's last call that steps over the agreed suit, and whether that
// step ranks below a strain. South acts; North-South's last call and agreed suit are set.
#include "engine/bidding/slam/slam_ask_state.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class SlamAskStateTest : public BiddingTest {
protected:
    // North-South's last call is `last` ("5hN") with `agreed` their highest suit named.
    void ourAuction(const char* last, char agreed) {
        setCall(g.nsLastCall, last);
        g.sideHighestSuitNamed[1] = agreed;
    }
};

// One step above five diamonds is hearts, two steps spades; above notrump the steps go round
// to clubs and diamonds; above clubs there is no step.
TEST_F(SlamAskStateTest, StepsAboveTheCurrentCall) {
    struct Case {
        char current, one, two;
    };
    const std::vector<Case> cases = {
        {'c', 'b', 'b'}, {'d', 'h', 's'}, {'h', 's', 't'},
        {'s', 't', 'c'}, {'t', 'c', 'd'}, {'b', 'b', 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.current));
        g.callStrain = c.current;
        EXPECT_EQ(stepAboveCallStrain(1), c.one);
        EXPECT_EQ(stepAboveCallStrain(2), c.two);
    }
}

// The next step above our last call steps over the agreed suit: after five clubs with diamonds
// agreed the step is hearts; after five hearts with spades agreed there is none; after spades
// with spades agreed it goes round to clubs. Then the step, read as the agreed suit where it
// sits just below it, against a strain.
TEST_F(SlamAskStateTest, AskingStepSkipsTheAgreedSuit) {
    struct Case {
        const char* last;
        char agreed, step, against;
        bool below;
    };
    const std::vector<Case> cases = {
        {"5cN", 'h', 'd', 'h', false}, {"5cN", 'd', 'h', 'h', false}, {"5cN", 'd', 'h', 's', true},
        {"5dN", 'c', 'h', 'h', false}, {"5dN", 'h', 's', 't', true},  {"5hN", 'c', 's', 't', true},
        {"5hN", 's', 'b', 't', false}, {"5sN", 'h', 't', 't', false}, {"5sN", 's', 'c', 'd', true},
        {"5tN", 'd', 'c', 'd', false}, {"5tN", 'd', 'c', 'h', true},  {"0bN", 's', 'b', 't', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last) + " agreed " + c.agreed);
        ourAuction(c.last, c.agreed);
        EXPECT_EQ(nextStepSkippingAgreedSuit(), c.step);
        EXPECT_EQ(askStepBelowStrain(c.against), c.below);
    }
}

}  // namespace
