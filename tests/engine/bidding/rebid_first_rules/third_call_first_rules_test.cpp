// The entry of the third call's first rules: the working values it loads, the outcomes it
// hands back to the driver, and the one call a seat makes.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// Partner's Jacoby 2NT over our 1H.
void partnersJacoby(AGlobal& g) {
    g.nsJacoby2NT = 1;
    raiseOurHighestSuitBid(kHeartLetter);
    actAsNorth();
    setJumpShift(kNotrumpLetter);
}

struct Outcome {
    Flag decided = 0;
    Flag callMade = 0;
    Flag passFlag = 0;
    char strain = kNoStrain;
};

class ThirdCallFirstRulesTest : public FirstRulesGroupTest {
protected:
    // Runs the entry as the driver calls it, after the row's auction.
    Outcome runEntry(const GroupRow& row, Flag passIn = 0) {
        enterFirstRules(row);
        Outcome out;
        out.passFlag = passIn;
        thirdCallFirstRules(3, 0, out.decided, out.callMade, out.passFlag, out.strain);
        return out;
    }
};

TEST_F(ThirdCallFirstRulesTest, LoadsTheWorkingValues) {
    const GroupRow row{"", "AKxx.AQxxx.Kx.xx", kSouth, {"1h", "1s", "2t", "P"}, nullptr, ""};
    const FirstRulesContext c = enterFirstRules(row);
    EXPECT_EQ(std::string({c.lastCallLevel, c.lastCallStrain, c.lastCallCaller}), "2tN");
    EXPECT_EQ(std::string({c.ourBidLevel, c.ourBidStrain, c.ourBidCaller}), "1hS");
    EXPECT_EQ(std::string({c.theirLevel, c.theirStrain, c.theirBidder}), "1sW");
    EXPECT_EQ(c.theirLastStrain, kSpadeLetter);
    EXPECT_EQ(c.longestLength, 5);
    EXPECT_EQ(c.longestSuit, kHearts);
    EXPECT_EQ(c.longestStrain, kHeartLetter);
    EXPECT_EQ(c.lastCallLength, 0);  // partner's notrump
    EXPECT_EQ(c.lastBidLength, 5);
    EXPECT_EQ(c.ourHighestSuit, kNoStrain);
    EXPECT_EQ(c.callMade, 0);
}

TEST_F(ThirdCallFirstRulesTest, LongestStrainIsNotrumpWhenTheLongestLengthIsShared) {
    const GroupRow row{"", "AKxx.AQxx.Kxx.xx", kSouth, {"1h", "P", "2h", "P"}, nullptr, ""};
    const FirstRulesContext c = enterFirstRules(row);
    EXPECT_EQ(c.longestLength, 0);
    EXPECT_EQ(c.longestSuit, 0);
    EXPECT_EQ(c.longestStrain, kNotrumpLetter);
}

// The driver reads a bid chosen by a group, a pass, or a call made here.
TEST_F(ThirdCallFirstRulesTest, HandsTheOutcomeBackToTheDriver) {
    const Outcome bid = runEntry(
        {"", "AJx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "P"}, partnersJacoby, ""});
    EXPECT_EQ(bid.decided, 1);
    EXPECT_EQ(bid.strain, kNotrumpLetter);
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(bid.passFlag, 0);
    EXPECT_EQ(bid.callMade, 0);

    const Outcome pass = runEntry({"", "x.KQJxxxx.xxx.xx", kSouth, {"3h", "P", "6c", "P"},
                                          nullptr, ""});
    EXPECT_EQ(pass.passFlag, 1);
    EXPECT_EQ(pass.callMade, 0);

    const Outcome made = runEntry(
        {"", "AJx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "4s"}, partnersJacoby, ""});
    EXPECT_EQ(made.callMade, 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

// With nothing decided by any group the driver's own rules go on.
TEST_F(ThirdCallFirstRulesTest, NothingSettledLeavesTheCallToTheDriver) {
    const Outcome none =
        runEntry({"", "AKxx.AQxxx.Kx.xx", kSouth, {"1h", "P", "2h", "P"}, nullptr, ""});
    EXPECT_EQ(none.decided, 0);
    EXPECT_EQ(none.callMade, 0);
    EXPECT_EQ(none.passFlag, 0);
    EXPECT_EQ(none.strain, kNoStrain);
}

// A pass asked for by a rule that lets the rules go on (given here as the flag the routine
// starts with), then a double made by a later rule (their 3H in our suit over partner's
// Jacoby 2NT, doubled with 15 points): the double is the seat's one call, and the driver is
// not told to pass as well.
TEST_F(ThirdCallFirstRulesTest, ACallMadeDropsAnEarlierPass) {
    const std::size_t callsBefore = 4;
    const Outcome out = runEntry(
        {"", "AJx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "3h"}, partnersJacoby, ""}, 1);
    EXPECT_EQ(out.callMade, 1);
    EXPECT_EQ(out.passFlag, 0);
    EXPECT_EQ(g.auctionHistory.size(), callsBefore + 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

// With nothing settled by any group, the second-round support rules have the last word: a
// balanced 20 with the heart king after partner's cue bid of their 1H over our 1C jumps to
// 3NT (the driver bids it), and after our 2NT partner's 3C with no values to spare is passed.
// Partner's last bid stands as our side's saved call A, as partner's own call records it;
// over partner's plain 1H response the notrump rebid there is not for an uncontested auction
// and the call stays open.
TEST_F(ThirdCallFirstRulesTest, NothingSettledGoesToTheSecondRoundRules) {
    const auto partnersBidOnRecord = [](AGlobal&) { recordContractAsSideBid(); };
    const Outcome notrump = runEntry(
        {"", "AKx.Kx.AJx.KQxxx", kSouth, {"1c", "1h", "2h", "P"}, partnersBidOnRecord, ""});
    EXPECT_EQ(notrump.decided, 1);
    EXPECT_EQ(notrump.strain, kNotrumpLetter);
    EXPECT_EQ(g.newBidLevel, '3');
    EXPECT_EQ(notrump.passFlag, 0);
    EXPECT_EQ(notrump.callMade, 0);
    EXPECT_EQ(madeJumpShift(), 1);

    const Outcome open = runEntry(
        {"", "AKx.Kx.AJx.KQxxx", kSouth, {"1c", "P", "1h", "P"}, partnersBidOnRecord, ""});
    EXPECT_EQ(open.decided, 0) << open.strain;
    EXPECT_EQ(open.passFlag, 0);
    EXPECT_EQ(open.callMade, 0);

    enterFirstRules({"", "AK.AQx.KQx.Kxxxx", kSouth, {"2t", "P", "3c", "P"},
                     [](AGlobal&) { recordOurSeatMark(); }, ""});
    g.combinedPoints = 21;
    Outcome pass;
    thirdCallFirstRules(3, 0, pass.decided, pass.callMade, pass.passFlag, pass.strain);
    EXPECT_EQ(pass.passFlag, 1) << history();
    EXPECT_EQ(pass.decided, 0);
    EXPECT_EQ(pass.callMade, 0);
}

}  // namespace
