// The frame of the fourth call after a notrump start: the weak notrump's pass of partner's
// rescue, the saved call E after the call, and the standing level a rule that names none bids.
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

// The later notrump-auction rules name no level for the long suit over 4D (N45) or for the
// raise of partner's three-level major over their doubled Brozel bid (N56): the suit goes in
// at the cheapest level over the standing bid, whatever level another seat's turn left in the
// call under construction (a slam level an opponent tried in the turn he passed). Rows: the
// Stayman continuations and the continuations over their Cappelletti after our Stayman, the
// two places the fourth call hands the hand to those rules.
TEST_F(FourthCallFrameTest, LaterNotrumpRulesBidAtTheStandingLevelWhateverAnotherSeatLeft) {
    struct Case {
        const char* name;
        const char* hand;
        const char* answer;  // partner's call over our Stayman, the current bid
        const char* theirs;  // their last bid
        Flag brozel, cappelletti;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"Stayman, partner's 3S over their doubled Brozel 2D, three spades (N56)",
         "Q32.A32.KJ32.A32", "3sN", "2dD", 1, 0, "4s"},
        {"their Cappelletti 2C, partner's 4D, seven solid spades (N45)", "AKQJT98.A2.32.A2",
         "4dN", "2cE", 0, 1, "4s"},
    };
    for (const Case& c : cases) {
        for (const char leftover : {'5', '6'}) {
            SCOPED_TRACE(std::string(c.name) + ", left " + leftover);
            southHolds(c.hand);
            partnerAnswered("1tN", "2cS", c.answer);
            theyBid(c.theirs);
            // Partner opened the 1NT; our saved call D is his, so that the Stayman rules
            // still apply over their bid.
            g.sideSeatLetterMark[1] = 'N';
            setCall(g.nsSavedCallD, c.answer);
            g.nsAskedStayman = 1;
            g.nsT15To17 = 1;
            g.notrumpResponseCode = 1;
            g.ewBrozel = c.brozel;
            g.ewCappelletti = c.cappelletti;
            g.newBidLevel = leftover;  // left by another seat's turn
            bidFourthCallAfterNotrumpBid();
            EXPECT_EQ(madeCall(), c.call);
        }
    }
}

}  // namespace
