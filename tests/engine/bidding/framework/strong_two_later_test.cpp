// The last stretch of the strong-two continuation rules, entered with the terms read from the
// record; South's hand in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/strong_two_later.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using StrongTwoLaterTest = BiddingTest;

TEST_F(StrongTwoLaterTest, ExactlyTwentyOneWithALongMajorBidsIt) {
    struct Case {
        const char* name;
        std::int32_t hcp;
        bool bidsSpades;
    };
    const std::vector<Case> cases = {
        {"21 high-card points: three spades", 21, true},
        {"20 high-card points go on", 20, false},
        {"22 high-card points go on", 22, false},
    };
    // The three rows share one hand and one auction and differ only in the point count, so they
    // pin both edges: 3S comes at 21 and not at 20 or 22.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("AKQ432.K32.A2.32"));
        // The third character of a stored call is the bidder's seat: South's 2H and 2S, then
        // North's 3C. With the opponents silent, that 3C is also the side's last bid, its last
        // call and the current call.
        setCall(g.nsSavedCallA, "2hS");
        setCall(g.nsSavedCallD, "2sS");
        setCall(g.nsSavedCallE, "3cN");
        setCall(g.nsLastBid, "3cN");
        setCall(g.nsLastCall, "3cN");
        setCurrentCall("3cN");
        g.auctionHistory = {"2h", "P", "2t", "P", "2s", "P", "3c", "P"};
        g.sideHighestSuitNamed[1] = 'b';
        g.newBidLevel = '1';
        // The terms are taken from the record here, so the calls above have to be in place first.
        const StrongTwoTerms terms = readStrongTwoTerms();
        // The hand itself counts 16 high-card points (9 in spades, 3 in hearts, 4 in diamonds).
        // The row's figure has to be written after the deal to take its place.
        g.bidderHcp = c.hcp;
        strongTwoLaterRules(terms, false);
        // Eight calls were on record, so nine means the rules added exactly one. The assertion
        // stops the row here if they added none, when the last entry would still be West's pass.
        ASSERT_EQ(g.auctionHistory.size(), 9u);
        // Only the 21-point row fixes the call. The other two accept whatever call was added, as
        // long as it is not 3S.
        EXPECT_EQ(g.auctionHistory.back() == "3s", c.bidsSpades) << g.auctionHistory.back();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StrongTwoLaterTest, AllTheAcesAndKingsWithOurSuitAgreedBidTheGrandSlam) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    // The hands differ in one card: the club king becomes the queen, leaving four aces and three
    // kings.
    const std::vector<Case> cases = {
        {"every ace and king: seven hearts", "AK32.AK2.AK2.AK2", "7h"},
        {"a king missing: no grand slam", "AK32.AK2.AK2.AQ2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallA, "2dN");
        setCall(g.nsSavedCallD, "2hS");
        setCall(g.nsSavedCallE, "3hN");
        setCall(g.nsLastBid, "3hN");
        setCall(g.nsLastCall, "3hN");
        setCurrentCall("3hN");
        g.auctionHistory = {"2c", "P", "2d", "P", "2h", "P", "3h", "P"};
        // Hearts are entered as the agreed suit, matching South's 2H and North's 3H. The tests
        // without agreement put 'b' here.
        g.sideHighestSuitNamed[1] = 'h';
        g.newBidLevel = '1';
        strongTwoLaterRules(readStrongTwoTerms(), false);
        // An empty call asks only that the last entry is not 7H. That also holds when the rules
        // record nothing and West's pass is still last.
        if (std::string(c.call).empty()) {
            EXPECT_NE(g.auctionHistory.back(), "7h");
        } else {
            EXPECT_EQ(g.auctionHistory.back(), c.call);
        }
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StrongTwoLaterTest, VoidInPartnersSuitWithTheOtherSuitsStoppedBidsNotrump) {
    // 2H-(P)-2NT-(P)-2S-(P)-3C-(P), no suit agreed: South is void in partner's clubs, which
    // it therefore cannot stop, and holds the spades, hearts and diamonds: 3NT (step 8). With
    // the diamonds open as well notrump is not bid.
    struct Case {
        const char* name;
        const char* hand;
        bool notrump;
    };
    // Nothing after the last dot in the PBN hand is the club void. The second row swaps only the
    // king and queen of diamonds for small cards.
    const std::vector<Case> cases = {
        {"the other three suits stopped: 3NT", "AK32.AKJ32.KQ32.", true},
        {"the diamonds open too: no notrump", "AK32.AKJ32.5432.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallA, "2hS");
        setCall(g.nsSavedCallD, "2sS");
        setCall(g.nsSavedCallE, "3cN");
        setCall(g.nsLastBid, "3cN");
        setCall(g.nsLastCall, "3cN");
        setCurrentCall("3cN");
        g.auctionHistory = {"2h", "P", "2t", "P", "2s", "P", "3c", "P"};
        g.sideHighestSuitNamed[1] = 'b';
        g.newBidLevel = '1';
        strongTwoLaterRules(readStrongTwoTerms(), false);
        // Notrump counts only if it is the single call added to the eight on record. The second
        // row therefore passes with no call as well as with a different one.
        EXPECT_EQ(g.auctionHistory.size() == 9u && g.auctionHistory.back() == "3t", c.notrump)
            << g.auctionHistory.back();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StrongTwoLaterTest, TheirNotrumpGameIsNotTheSuitOurShortnessFaces) {
    // 2C-(P)-2D-(2S)-3H-(P)-4H-(4NT): the singleton spade and the singleton diamond make no
    // slam shape against East's last bid, which is notrump, not spades: hearts at the cheapest
    // level, not six.
    ASSERT_TRUE(actWithHand("2.AKQ543.2.A5432"));
    setCall(g.nsSavedCallA, "2dN");
    setCall(g.nsSavedCallD, "3hS");
    setCall(g.nsSavedCallE, "4hN");
    setCall(g.nsLastBid, "4hN");
    setCall(g.nsLastCall, "4hN");
    setCall(g.ewLastBid, "4tE");
    // The strain field still names the spades of East's 2S while the last bid is 4NT. The two
    // disagree on purpose here: a rule that took the suit from this field would find South's
    // singleton spade facing it.
    g.ewLastBidStrain = 's';
    setCurrentCall("4tE");
    g.auctionHistory = {"2c", "P", "2d", "2s", "3h", "P", "4h", "4t"};
    g.sideHighestSuitNamed[1] = 'h';
    g.newBidLevel = '1';
    strongTwoLaterRules(readStrongTwoTerms(), false);
    // Hearts rank below notrump, so over 4NT the cheapest heart bid is at level five, although the
    // pending level was set to one.
    EXPECT_EQ(g.auctionHistory.back(), "5h");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

}  // namespace
