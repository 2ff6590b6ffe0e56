#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

// Our fourth-seat 1C after three passes, partner's 1H as a passed hand, the call ours again.
class OtherSeatsPassedRulesTest : public LateBlockTest {
protected:
    const std::vector<std::string> kAuction = {"P", "P", "P", "1c", "P", "1h", "P"};

    // The three other seats are passed hands (partner unless told otherwise), with the
    // notrump range given.
    void othersPassed(Flag partnerPassed, Flag weakNotrump) {
        g.auctionCharC = 'N';
        g.seatFlagA = {};
        g.seatFlagA[2] = partnerPassed;
        g.seatFlagA[3] = 1;
        g.seatFlagA[4] = 1;
        g.nsT12To14 = weakNotrump;
        g.nsT15To17 = weakNotrump ? 0 : 1;
        g.seatFlagG = {};
    }
};

// Partner's passed-hand 1H: the raise with four hearts, 3NT with a strong club hand, 2NT with
// the jump-shift mark for a balanced 19 above our strong notrump (a weak notrump's range ends
// lower, and a good diamond suit is shown instead); a minimum, or a partner who is not a passed
// hand, leaves the call to the closing competitive rules.
TEST_F(OtherSeatsPassedRulesTest, RebidsOverPartnersHearts) {
    struct Case {
        std::string why;
        std::string north;
        Flag partnerPassed;
        Flag weakNotrump;
        std::string expected;
        Flag jumpShift;
    };
    const std::vector<Case> cases = {
        {"four hearts and 20 points: raise", "AK2.KJ32.AJ32.K2 - - -", 1, 0, "=1h", 0},
        {"20 HCP with long clubs and no shortness: 3NT", "AK2.K3.AJ2.KQ432 - - -", 1, 0, "=3t", 0},
        {"19 HCP above the strong notrump: 2NT", "AK2.32.AQJ2.KQ32 - - -", 1, 0, "=2t", 1},
        {"19 HCP above the weak notrump's range: the diamonds", "AK2.32.AQJ2.KQ32 - - -", 1, 1,
         "=1d", 0},
        {"15 points: the closing rules", "AK2.J43.A432.K32 - - -", 1, 0, "closing", 0},
        {"partner not a passed hand: the closing rules", "AK2.K3.AJ2.KQ432 - - -", 0, 0, "closing",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northBlock(otherSeatsPassedRules, c.north, kEast, kAuction, 'b',
                             [&] { othersPassed(c.partnerPassed, c.weakNotrump); }),
                  c.expected)
            << history();
        EXPECT_EQ(madeJumpShift(), c.jumpShift);
    }
}

// Our fourth-seat 1S after three passes, partner's passed-hand 2C below it: the general rebid
// rules make the call (the block records it), not the closing competitive rules.
TEST_F(OtherSeatsPassedRulesTest, TwoLevelAnswerBelowOurSuitGoesToTheGeneralRules) {
    const std::vector<std::string> auction = {"P", "P", "P", "1s", "P", "2c", "P"};
    const std::string made = northBlock(otherSeatsPassedRules, "AKJ32.K32.A2.432 - - -", kEast,
                                        auction, 's', [&] { othersPassed(1, 0); });
    EXPECT_EQ(made, "2s") << history();
}

// The whole third call: after partner's passed-hand 1H the 20-count with five clubs bids 3NT.
// Partner's 1H stands as our side's saved call A, as the responder's own call records it.
TEST_F(OtherSeatsPassedRulesTest, ThreeNotrumpThroughTheThirdCall) {
    EXPECT_EQ(northThirdCall("AK2.K3.AJ2.KQ432 - - -", kEast, kAuction, 'b',
                             [this] {
                                 othersPassed(1, 0);
                                 recordContractAsSideBid();
                             }),
              "3t")
        << history();
}

}  // namespace
