// The passed hand's response to partner's third-seat opening: South passed as dealer, North
// opened one heart after West's pass, and South answers with the forcing notrump switched on.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/second_call_after_suit_bid.h"
#include "engine/bidding/responses/suit_opening_response_rules.h"
#include "engine/core/stoppers.h"

#include <vector>

#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

TEST_F(ResponseTest, PassedHandForcingNotrumpNeedsThirteenPoints) {
    struct Case {
        const char* name;
        const char* hand;
        const char* auction;
        bool forcingAlert;
    };
    Switches forcing;
    forcing.forcingNotrump = true;
    const std::vector<Case> cases = {
        // Twelve HCP and five diamonds make thirteen points: the forcing 1NT, alerted.
        {"thirteen points: forcing 1NT", "K32.2.AQ432.K432", "P P 1h P 1t", true},
        // One point less (the club queen for the king): no forcing notrump, the diamonds.
        {"twelve points: two diamonds", "K32.2.AQ432.Q432", "P P 1h P 2d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kSouth, {"P", "P", "1h", "P"}, forcing), c.auction);
        EXPECT_EQ(g.callAlertFlags[kAlertForcing1NT], c.forcingAlert ? 1 : 0);
    }
}

// Their four-level major over partner's major: with nine points the response rules make the
// answer at once by the cue bid, the raise or the penalty double; three trumps never raise. In
// the whole second call their 4S is answered earlier, by the strong-hand rules of a first call,
// which find nothing for this hand: the seat passes.
TEST_F(ResponseTest, AnswerToTheirFourLevelMajorIsMadeAtOnce) {
    prepareTurn("AQ2.KJ3.K5432.32", kNorth, {"1h", "4s"}, {});
    SecondCallContext c;
    ASSERT_TRUE(setUpSecondCall(c));
    suitOpeningResponseRules(stoppedSuitCount(false), c.decided, c.forcingMark, c.constructiveMark,
                             c.raiseMark, c.passWanted, c.callMade, c.protectedCallMark, c.strain);
    EXPECT_EQ(c.callMade, 1);
    EXPECT_EQ(history(), "1h 4s Db");
    EXPECT_EQ(g.auctionHistory.size(), 3U);

    EXPECT_EQ(respond("AQ2.KJ3.K5432.32", kNorth, {"1h", "4s"}, {}), "1h 4s P");
    EXPECT_EQ(g.auctionHistory.size(), 3U);
}

}  // namespace
