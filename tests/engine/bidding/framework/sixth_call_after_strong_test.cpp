// The sixth call of a side whose strong 2C is being continued: South opened 2C, North answered
// 2D; South's hand in PBN (spades.hearts.diamonds.clubs), the later records set by each test.
#include "engine/bidding/framework/sixth_call_after_strong.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Drives sixthCallSlamRules, which takes no arguments, from an auction written by hand into the
// shared state g. Each test deals South's hand, calls continued for the records, and then sets the
// points and switches its case depends on. A new bid is read from the end of g.auctionHistory; a
// pass shows as the keep-contract mark with the history no longer than before.
class SixthCallTest : public BiddingTest {
protected:
    // South 2C, North 2D; then our saved call D `ours`, saved call E and last call `partners`,
    // the current call `current`.
    void continued(std::string_view ours, std::string_view partners, std::string_view current) {
        // The opening sits in the last-bid record, not in a saved call, and partner's latest call
        // fills both saved call E and the last call.
        setCall(g.nsLastBid, "2cS");
        setCall(g.nsSavedCallA, "2dN");
        setCall(g.nsSavedCallD, ours);
        setCall(g.nsSavedCallE, partners);
        setCall(g.nsLastCall, partners);
        setCurrentCall(current);
        // South dealt and the opponents passed throughout, so after these eight calls it is
        // South's turn again.
        g.auctionHistory = {"2c",
                            "P",
                            "2d",
                            "P",
                            std::string(ours.substr(0, 2)),
                            "P",
                            std::string(current.substr(0, 2)),
                            "P"};
        g.sideHighestSuitNamed[1] = 'b';
        g.nsTwoStrongBid = 1;
        g.newBidLevel = '1';
    }
};

TEST_F(SixthCallTest, PartnersThreeNotrumpWithoutALongSuitIsPassed) {
    ASSERT_TRUE(actWithHand("AK32.KQ2.AQ2.K32"));
    continued("2tS", "3tN", "3tN");
    // Taken before the rules run, so that any call they append would show.
    const std::size_t calls = g.auctionHistory.size();
    sixthCallSlamRules();
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_EQ(g.auctionHistory.size(), calls);
}

TEST_F(SixthCallTest, FiveNotrumpIsTheGrandSlamForceOnlyWithoutKeyCards) {
    // The alert switches are on in both runs, leaving nsRkc alone to pick which alert is raised.
    for (const Flag keyCards : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(keyCards);
        ASSERT_TRUE(actWithHand("K32.KQ432.K32.32"));
        continued("2tS", "3hN", "3hN");
        g.auctionFlagB = 1;
        g.combinedPoints = 12;
        g.nsRkc = keyCards;
        g.alertConsultM = 1;
        g.alert5NTGrandSlamF = 1;
        // Blanked for each run, so the letter checked below comes from this call and not the
        // previous run.
        g.grandSlamForceLetter() = ' ';
        sixthCallSlamRules();
        EXPECT_EQ(g.auctionHistory.back(), "5t");
        EXPECT_EQ(g.grandSlamForceLetter(), keyCards ? ' ' : 'S');
        EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], keyCards ? 0 : 1);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], keyCards ? 1 : 0);
    }
}

TEST_F(SixthCallTest, PartnersFiveNotrumpChoosesTheMinorAndLeavesTheCursorOnClubs) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    // Both minors are four cards long, so length cannot decide: A-K against the queen is 7 points
    // to 2, and the second hand swaps them.
    const std::vector<Case> cases = {
        {"more points in clubs: six clubs", "K32.32.Q432.AK32", "6c"},
        {"more points in diamonds: six diamonds", "K32.32.AK32.Q432", "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        continued("3tS", "5tN", "5tN");
        g.levelAdvanced = 1;
        g.combinedPoints = 8;
        sixthCallSlamRules();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        // Holds for the six-diamond answer too, so the cursor does not tell which suit was chosen.
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

}  // namespace
