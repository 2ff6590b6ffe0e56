#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_later_fixture.h"

namespace {

using NotrumpAuctionRulesTest = FifthCallMainLaterTest;

// South opened 1NT (15-17, transfers played): after Stayman partner's 5NT is raised to 6NT
// with 23 points and his two-level major raised with three cards; his 2NT after our 2S answer
// is passed below the range and raised to 3NT with the hearts guarded; without Stayman his
// 6NT goes to 7NT with 18 HCP. In an auction the opponents entered, the later notrump call
// makes the call. Without the notrump-auction flag the group does not apply.
TEST_F(NotrumpAuctionRulesTest, NotrumpAuctionCalls) {
    struct Row {
        const char* hand;
        Flag stayman;
        const char* lastCall;  // partner's, also our last bid and the current call
        const char* savedD;    // our answer to Stayman
        const char* theirs;    // their last bid, "" none (it is then the current call)
        Flag notrumpAuction;
        const char* call;
    };
    const Row rows[] = {
        // 124 Partner's 5NT after Stayman, 23 points: 6NT.
        {"AKQ2.AK2.AQ2.Q32", 1, "5tN", "2dS", "", 1, "6t"},
        // 126 Partner's 6NT without Stayman, 18 HCP: 7NT.
        {"AKQ2.AK2.Q32.J32", 0, "6tN", "", "", 1, "7t"},
        // 129 Partner's 2H after our 2D, three hearts: 3H.
        {"AK32.K32.KQ32.32", 1, "2hN", "2dS", "", 1, "3h"},
        // 135 Partner's 2NT after our 2S, 14 HCP with the 15-17 range: pass.
        {"AQ32.K32.K32.J32", 1, "2tN", "2sS", "", 1, "P"},
        // 136 The same with 17 HCP and hearts to the king-jack: 3NT.
        {"AQ32.KJ2.K32.A32", 1, "2tN", "2sS", "", 1, "3t"},
        // Without the notrump-auction flag: no call.
        {"AQ32.KJ2.K32.A32", 1, "2tN", "2sS", "", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.lastCall + " " + row.call);
        newRow(row.hand, 20);
        g.nsT15To17 = 1;
        g.nsJtb = 1;
        g.nsAskedStayman = row.stayman;
        g.nsNotrumpAuction = row.notrumpAuction;
        auctionSoFar({"P", "P", "1t", "P", std::string(row.lastCall).substr(0, 2), "P"});
        ourRecords(row.lastCall, "1tS", row.lastCall);
        setCall(g.nsSavedCallD, row.savedD);
        EXPECT_EQ(run(mainNotrumpAuctionRules), row.call);
        EXPECT_EQ(ended() != 0, std::string(row.call) != "");
    }
}

// Partner's 3C over our 1NT, then East's 3D: the opponents are in the auction, so the later
// notrump call makes South's call, and the fifth call is decided.
TEST_F(NotrumpAuctionRulesTest, InterferedAuctionHandsOverToTheLaterNotrumpCall) {
    newRow("AQ32.KJ2.K32.A32", 20);
    g.nsT15To17 = 1;
    g.nsNotrumpAuction = 1;
    auctionSoFar({"P", "P", "1t", "P", "3c", "3d"});
    ourRecords("3cN", "1tS", "3cN");
    theyBid("3dE");
    setCurrentCall("3dE");
    const std::string call = run(mainNotrumpAuctionRules);
    EXPECT_FALSE(call.empty());
    EXPECT_EQ(decided(), 1);
    EXPECT_EQ(ended(), 1);
}

// South's 1NT, West's artificial 2C (Landy), partner's Lebensohl 2NT and his 3D: with 16 HCP,
// the diamonds stopped and four hearts, South shows the hearts at the held level (with four
// spades and three hearts, the spades); with 13 HCP at most, notrump.
TEST_F(NotrumpAuctionRulesTest, MajorOverTheirArtificialDefence) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        // 153 Four hearts, diamonds stopped, 16 HCP with the 15-17 range: 3H.
        {"A32.KQ32.KJ2.A32", "3h"},
        // 153 Four spades and three hearts: 3S.
        {"KQ32.A32.KJ2.A32", "3s"},
        // 153 12 HCP: notrump.
        {"Q32.KQ32.KJ2.J32", "3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.call);
        newRow(row.hand, 20);
        g.nsT15To17 = 1;
        g.nsLebensohl = 1;
        g.ewLandy = 1;
        g.nsNotrumpAuction = 1;
        g.newBidLevel = '1';
        auctionSoFar({"P", "P", "1t", "2c", "2t", "P", "3c", "P", "3d", "P"});
        ourRecords("1tS", "2tN", "3dN");
        theyBid("2cW");
        EXPECT_EQ(run(mainNotrumpAuctionRules), row.call);
        EXPECT_EQ(decided(), 1);
    }
}

// Partner's 5NT over our 3NT, two four-card suits, the side's bid flag set and no notrump
// guard in partner's first suit: South names the first suit with an honour followed by a low
// third card, the king-ten-five of hearts among them.
TEST_F(NotrumpAuctionRulesTest, SuitWithHonourAndLowThirdCardOverFiveNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        // 158 The queen second in diamonds, no third card: 6D.
        {"AT98.AT5.KQ.8762", "6d"},
        // 158 The king on top of hearts with the five third: 6H.
        {"AT98.KT5.A9.8762", "6h"},
        // 158 No honour over a low third card: notrump.
        {"AT98.AT5.A9.8762", "6t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.call);
        newRow(row.hand, 20);
        g.nsNotrumpAuction = 1;
        g.auctionFlagB = 1;
        g.newBidLevel = '1';
        auctionSoFar({"P", "P", "1c", "P", "1d", "P", "3t", "P", "5t", "P"});
        ourRecords("3tS", "1cN", "5tN");
        setCall(g.nsSavedCallF, "3tS");
        EXPECT_EQ(run(mainNotrumpAuctionRules), row.call);
        EXPECT_EQ(decided(), 1);
    }
}

// Partner redoubled after our 1NT and his Stayman, and East's 4S is the current call: the
// answer over their interference names nothing (no four-card major, the four level), so the
// rules go on and the later notrump call makes South's call; a bid with no strain is never
// tried.
TEST_F(NotrumpAuctionRulesTest, RedoubleAnswerWithNothingToBidGoesOn) {
    newRow("AK2.K32.KQ32.J32", 20);
    g.nsT15To17 = 1;
    g.nsNotrumpAuction = 1;
    g.nsAskedStayman = 1;
    g.redoublerLetter = 'N';
    auctionSoFar({"P", "P", "1t", "P", "2c", "Db", "2d", "P", "3t", "4s"});
    ourRecords("3tN", "1tS", "3tN");
    setCall(g.nsSavedCallD, "2dS");
    theyBid("4sE");
    const std::string call = run(mainNotrumpAuctionRules);
    EXPECT_FALSE(call.empty());
    EXPECT_EQ(decided(), 1);
    EXPECT_EQ(ended(), 1);
    EXPECT_FALSE(g.logicErrorFlag);
}

}  // namespace
