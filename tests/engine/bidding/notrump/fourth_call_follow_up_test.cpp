// The fourth call after a notrump start hands the call to the continuation by the response
// code: after partner's game over our three-level call and at the end of the later-auction
// rules. Hands in PBN (spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

using FourthCallFollowUpTest = FourthCallTest;

// Partner's 2NT, our three-level minor (saved call A), partner's 3NT the game: by the code of
// the responses to 2NT, thirteen points bid 6NT; seventeen pass.
TEST_F(FourthCallFollowUpTest, GameOverOurThreeLevelCallFollowsTheResponseCode) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"KQ32.A32.K32.Q32", "6t"}, {"KQ32.A32.K32.AQ2", "P"}}) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("2tN", "3cS", "3tN");
        g.nsT15To17 = 1;
        g.notrumpResponseCode = 2;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call) << "points " << g.bidderPoints;
    }
    EXPECT_EQ(g.nsSavedCallE[kCallLevel], '3') << "the pass keeps partner's 3NT";
}

// Partner's 2NT, our three clubs raised to four, the values short of a slam try: no rule of the
// later auction takes the hand, and the code of the responses to 2NT carries six clubs on to
// five at the Advanced level; below it the seat passes.
TEST_F(FourthCallFollowUpTest, LaterAuctionRulesEndInTheResponseCode) {
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "Advanced" : "Intermediate");
        southHolds("32.32.K32.QJ5432");
        partnerAnswered("2tN", "3cS", "4cN");
        raiseOurHighestSuitBid(kClubLetter);
        g.nsT15To17 = 1;
        g.levelAdvanced = advanced;
        g.notrumpResponseCode = 2;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), advanced ? "5c" : "P") << "combined " << g.combinedPoints;
    }
}

}  // namespace
