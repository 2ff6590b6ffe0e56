// The frame of the fourth call after a notrump start: the weak notrump's pass of partner's
// rescue, and the saved call E after the call.
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

using FourthCallFrameTest = FourthCallTest;

TEST_F(FourthCallFrameTest, WeakNotrumpLeavesPartnersRescueAfterOurRedouble) {
    // Partner ran to 2H after our redouble of the double of the 1NT: with the 12-14 notrump
    // the seat passes (the pass noted as saved call E); with the 15-17 the transfer rules
    // take the hand on to 2NT.
    struct Case {
        Flag t12, t15;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{1, 0, "P"}, {0, 1, "2t"}}) {
        SCOPED_TRACE(c.call);
        southHolds("K432.Q2.J432.432");
        partnerAnswered("1tN", "", "2hN");
        g.redoublerLetter = 'S';
        g.nsT12To14 = c.t12;
        g.nsT15To17 = c.t15;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.nsSavedCallE[kCallStrain], std::string(c.call) == "P" ? 'h' : 't');
    }
}

}  // namespace
