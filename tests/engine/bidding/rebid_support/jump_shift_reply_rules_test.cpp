#include "engine/bidding/rebid_support/jump_shift_reply_rules.h"

#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class JumpShiftReplyRulesTest : public AuctionTest {
protected:
    // South has jump-shifted over North's opening; North answers with the values given.
    void northAnswers(std::int32_t points, std::int32_t combined) {
        // South's response stands as our side's last bid, as the responding rules record it.
        setCall(g.nsLastBid, "2hS");
        actAs(kSouth);
        setJumpShift(kHeartLetter);
        actAs(kNorth);
        raiseOurHighestSuitBid(kDiamondLetter);
        raiseOurHighestSuitBid(kHeartLetter);
        g.bidderHcp = points;
        g.bidderPoints = points;
        g.combinedPoints = combined;
        g.keepContractMark = 0;
        g.newBidLevel = '1';
        decided = 0;
        passWanted = 0;
        strain = kNoStrain;
        jumpShiftReplyRules(2, 3, decided, passWanted, strain);
    }

    Flag decided = 0;
    Flag passWanted = 0;
    char strain = kNoStrain;
};

// North opens 1D and South jump-shifts to 2H after the opponents' double. With three hearts
// and a strong five-card diamond suit North shows the diamonds with a jump (game forcing). When
// East has jumped to six spades the jump would pass the seven level: the bid is refused and
// North passes instead of naming an eight-level bid.
TEST_F(JumpShiftReplyRulesTest, JumpInOurOwnSuitStaysWithinTheAuction) {
    struct Case {
        std::string why;
        std::string fourth;  // East's call after South's 2H
        char level;          // the level chosen; ' ' when the bid is refused
    };
    const std::vector<Case> cases = {
        {"East passes", "P", '4'},
        {"East jumps to 6S", "6s", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:A2.KJ3.AQJ54.K32 - - -");
        calls(kNorth, {"1d", "P", "2h", c.fourth});
        g.ewBidRuleMark = 1;
        northAnswers(17, 18);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(strain, kDiamondLetter);
        if (c.level == ' ') {
            EXPECT_EQ(g.keepContractMark, 1);
            EXPECT_LE(g.newBidLevel, '7');
        } else {
            EXPECT_EQ(g.newBidLevel, c.level);
            EXPECT_EQ(g.keepContractMark, 0);
            EXPECT_EQ(madeJumpShift(), 1);
        }
    }
}

// South passed, North opened 1S in third seat and South jumped to 3C. With a minimum and two
// clubs North bids 3NT when both other suits are stopped, and otherwise passes.
TEST_F(JumpShiftReplyRulesTest, MinimumAfterPassedPartnersJumpShift) {
    struct Case {
        std::string why;
        std::int32_t kind;
        std::int32_t stopped;
        bool pass;
    };
    const std::vector<Case> cases = {
        {"both other suits stopped", 2, 2, false},
        {"no notrump stoppers asked", 3, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kSouth, "N:AQJ43.K32.K32.32 - - -");
        calls(kSouth, {"P", "P", "1s", "P", "3c", "P"});
        actAs(kSouth);
        markPassedHand();
        setJumpShift(kClubLetter);
        setCall(g.nsLastBid, "3cS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        g.bidderHcp = 13;
        g.bidderPoints = 15;
        g.combinedPoints = 15;
        g.newBidLevel = '1';
        jumpShiftReplyRules(c.stopped, c.kind, decided, passWanted, strain);
        EXPECT_EQ(passWanted, c.pass ? 1 : 0);
        if (!c.pass) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(std::string({g.newBidLevel, strain}), "3t");
        }
    }
}

}  // namespace
