#include "engine/bidding/opener_rebid/notrump_overcall_rules.h"

#include <string>
#include <vector>

#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// West opens 1NT, North passes and East transfers with two diamonds (hearts); South holds
// `hand` and is to call.
class NotrumpOvercallRulesTest : public AuctionTest {
protected:
    Flag decided = 0;
    Flag done = 0;
    char strain = 'x';

    void overTheirTransfer(const std::string& hand) {
        newBoard(kWest, "S:" + hand + " - - -");
        calls(kWest, {"1t", "P", "2d"});
        g.auctionFlagC = 1;
        g.newBidLevel = '9';
        decided = 0;
        done = 0;
        strain = 'x';
        actAs(kSouth);
        loadBidderHighCardPoints();
    }
};

// Both minors: the unusual 2NT, with its alert only while the switch is on.
TEST_F(NotrumpOvercallRulesTest, BothMinorsBidTheUnusualNotrump) {
    for (const Flag alert : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(alert ? "alert on" : "alert off");
        overTheirTransfer("2.32.KQJ54.KQT54");
        g.alertUnusualNT = alert;
        notrumpOvercallRules(decided, done, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(g.newBidLevel, '2');
        EXPECT_EQ(strain, 't');
        EXPECT_EQ(ourSeatMark(), 'S');
        EXPECT_EQ(g.callAlertFlags[kAlertUnusualNotrump], alert);
    }
}

// Eight diamonds headed by A-K-10 in their transfer suit: the pre-empt at the four level in
// the long suit, with the overcall mark on the acting seat.
TEST_F(NotrumpOvercallRulesTest, EightCardsOfTheirTransferSuitPreemptAtTheFourLevel) {
    overTheirTransfer("2.32.AKT65432.32");
    g.alertPreempt = 1;
    notrumpOvercallRules(decided, done, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(g.overcallMark, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertPreemptiveBid], 1);
}

// K-Q-10 fifth in their transfer suit: the lead-directing double, with the suit noted.
TEST_F(NotrumpOvercallRulesTest, GoodFiveCardsOfTheirTransferSuitDoubleForTheLead) {
    overTheirTransfer("32.32.KQT54.5432");
    notrumpOvercallRules(decided, done, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db") << history();
    EXPECT_EQ(g.partnerContractStrain, kDiamonds);
}

// Short in their diamonds with raise values and the Michaels switch off: the cue bid of the
// hearts they show, made at once; the done flag tells the caller. With the switch on the
// routine makes no such call.
TEST_F(NotrumpOvercallRulesTest, CueBidOfTheShownSuitIsMadeAtOnce) {
    overTheirTransfer("AQ32.AK32.2.K432");
    g.alertConsultM = 1;
    notrumpOvercallRules(decided, done, strain);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "2h") << history();
    EXPECT_EQ(g.auctionFlagD, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);

    overTheirTransfer("AQ32.AK32.2.K432");
    g.nsMichaelsCueB = 1;
    notrumpOvercallRules(decided, done, strain);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(history(), "1t P 2d");
}

// No rule fires: nothing is written.
TEST_F(NotrumpOvercallRulesTest, NothingFiresNothingWritten) {
    overTheirTransfer("5432.5432.32.432");
    notrumpOvercallRules(decided, done, strain);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(strain, 'x');
    EXPECT_EQ(g.newBidLevel, '9');
    EXPECT_EQ(history(), "1t P 2d");
}

}  // namespace
