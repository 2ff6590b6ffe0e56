// The cheapest step over our side's last call, stepping over the agreed suit, and whether a
// control ask in a strain passes over it.
#include <string>
#include <vector>

#include "engine/bidding/slam/slam_ask_state.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using SlamAskStepsTest = BiddingTest;

TEST_F(SlamAskStepsTest, NextStepSkippingTheAgreedSuit) {
    struct Case {
        char lastCall;
        char agreed;
        char step;
    };
    // Hearts with spades agreed give 'b', no step, instead of going on to notrump, while spades
    // with spades agreed go round to clubs.
    const std::vector<Case> cases = {
        {'c', 'h', 'd'}, {'c', 'd', 'h'}, {'d', 's', 'h'}, {'d', 'h', 's'}, {'h', 'd', 's'},
        {'h', 's', 'b'}, {'s', 'h', 't'}, {'s', 's', 'c'}, {'t', 'h', 'c'}, {'b', 'h', 'b'},
    };
    for (const Case& c : cases) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        SCOPED_TRACE((std::string{c.lastCall, ' ', c.agreed}));
        // Each row overwrites both inputs, the strain alone and not the level, so no reset is
        // needed between rows.
        g.nsLastCall[kCallStrain] = c.lastCall;
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(nextStepSkippingAgreedSuit(), c.step);
    }
}

TEST_F(SlamAskStepsTest, AskStepBelowStrain) {
    struct Case {
        char lastCall;
        char agreed;
        char strain;
        bool below;
    };
    // A step just below the agreed suit counts as that suit: after clubs with hearts agreed,
    // diamonds reads as hearts, below spades but not below hearts. An equal strain or a missing
    // step gives false.
    const std::vector<Case> cases = {
        {'t', 'd', 'h', true},  {'t', 'd', 'd', false}, {'t', 'h', 'd', true},
        {'c', 'h', 's', true},  {'c', 'h', 'h', false}, {'d', 'c', 's', true},
        {'d', 'c', 'h', false}, {'h', 's', 't', false}, {'s', 'h', 't', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((std::string{c.lastCall, ' ', c.agreed, ' ', c.strain}));
        g.nsLastCall[kCallStrain] = c.lastCall;
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(askStepBelowStrain(c.strain), c.below);
    }
}

}  // namespace
