#include <string>
#include <vector>

#include "engine/bidding/opening/first_call_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class RestartRulesTest : public AuctionTest {
protected:
    // Deals North's hand, plays the calls from `dealer`, marks the opponents' bid-rule flag and
    // the redouble by `redoubler`, and runs North's restart rules. The result: the level and
    // strain of a bid, "pass" for a pass at once, "none" when nothing is decided.
    std::string northRestart(const std::string& north, Seat dealer,
                             const std::vector<std::string>& auction, char redoubler,
                             int combined) {
        newBoard(dealer, "N:" + north + " - - -");
        Seat seat = dealer;
        for (const std::string& text : auction) {
            g.bidDecidedFlag = 1;
            call(seat, text);
            if (text != "P") recordOurLastBid();
            seat = seat % 4 + 1;
        }
        actAs(kEast);
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        g.auctionFlagD = 0;
        actAs(kNorth);
        resetOurStage();
        g.auctionFlagA = 1;
        g.redoublerLetter = redoubler;
        loadHandForEvaluation();
        countDealtSuitLengths();
        loadBidderHighCardPoints();
        g.combinedPoints = combined;
        std::int32_t stopped = 0;
        FirstCallState s{stopped};
        s.longSuit = longestSuit();
        s.longSuitLetter = s.longSuit == 0 ? kNotrumpLetter : strainChar(s.longSuit);
        s.longLength = longestSuitLength();
        s.ourCallStrain = ourLastCall(kCallStrain);
        s.theirBidStrain = theirLastBid(kCallStrain);
        s.theirSavedStrain = theirSavedCallA(kCallStrain);
        ourLastBid(s.ourBid);
        firstCallRestartRules(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        if (s.passNow) return "pass";
        if (!s.decided) return "none";
        return std::string{g.newBidLevel, s.bidStrain};
    }
};

// Partner's redouble after our pass: a good six-card major with fifteen combined points is
// bid, any other hand passes at once.
TEST_F(RestartRulesTest, PartnersRedoubleAfterOurPass) {
    struct Case {
        std::string why;
        std::string north;
        int combined;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"six spades with the jack second and fifteen points", "KJ5432.32.K2.432", 15, "1s"},
        {"fourteen points: pass", "KJ5432.32.K2.432", 14, "pass"},
        {"the nine second: pass", "K95432.32.K2.A32", 15, "pass"},
        {"six clubs: pass", "32.K2.432.KJ5432", 15, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northRestart(c.north, kEast, {"1d", "P", "P"}, 'S', c.combined), c.expected)
            << history();
    }
}

// Our own redouble before their pass: our five clubs rebid at the cheapest level.
TEST_F(RestartRulesTest, OurRedoubleRebidsOurMinor) {
    EXPECT_EQ(northRestart("32.K32.K32.AQ432", kNorth, {"1c", "1d", "P", "2d"}, 'N', 12), "1c")
        << history();
    EXPECT_EQ(ourHighestSuitBid(), kClubLetter);
}

}  // namespace
