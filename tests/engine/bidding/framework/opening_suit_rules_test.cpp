// The opening suit and the strong-two rules on South's hand (PBN, spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/opening_suit_rules.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using OpeningSuitTest = BiddingTest;

TEST_F(OpeningSuitTest, OneLevelOpeningSuit) {
    struct Case {
        const char* name;
        const char* hand;
        char suit;
    };
    const std::vector<Case> cases = {
        {"four-four majors, three-two minors: hearts", "AK32.KQ32.432.32", 'h'},
        {"4-4-4-1 with a singleton club: hearts", "AK32.KQ32.Q432.2", 'h'},
        {"4-4-4-1 with a singleton diamond: clubs", "AK32.KQ32.2.Q432", 'c'},
        {"strong hand: the longest suit", "AKQ32.K32.K32.32", 's'},
        {"five-five spades and clubs, a minimum: clubs", "AQ432.2.32.KJ432", 'c'},
        // Only five clubs exactly beside the spades turn a minimum black two-suiter into clubs.
        {"six-six spades and clubs, a minimum: spades", "KQ5432..7.AJ5432", 's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.callBidder = kUnset;
        Flag decided = 0;
        char strain = 'b';
        chooseOpeningSuit(decided, strain);
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.suit);
    }
}

// An 11-point hand with five spades beside six or seven clubs: the minimum's club clause
// opens the longer clubs.
TEST_F(OpeningSuitTest, MinimumFiveSpadesBesideLongerClubsOpensClubs) {
    for (const char* hand : {"AQJ43..72.KJ5432", "AQJ43..2.KJ65432"}) {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(actWithHand(hand));
        ASSERT_EQ(g.bidderHcp, 11);
        g.callBidder = kUnset;
        Flag decided = 0;
        char strain = 'b';
        chooseOpeningSuit(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'c');
    }
}

TEST_F(OpeningSuitTest, StrongTwoValuesNeverInClubsNorBenjaminDiamonds) {
    ASSERT_TRUE(actWithHand("A2.K2.K32.AKQJ32"));
    EXPECT_FALSE(strongTwoOpeningValues());
    ASSERT_TRUE(actWithHand("A2.K2.AKQJ32.K32"));
    g.nsBenj = 1;
    EXPECT_FALSE(strongTwoOpeningValues());
}

TEST_F(OpeningSuitTest, NegativeAnswerToPartnersStrongTwo) {
    for (const bool herbert : {false, true}) {
        SCOPED_TRACE(herbert ? "Herbert negatives" : "2NT negative");
        ASSERT_TRUE(actWithHand("Q32.J432.K32.432"));
        g.nsHerbNeg = herbert;
        g.alertHerbNegB = 1;
        setCall(g.nsLastBid, "2hN");
        setCall(g.nsLastCall, "2hN");
        setCurrentCall("2hN");
        char strain = 'b';
        Flag decided = 0;
        strongTwoResponse(strain, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, herbert ? 's' : 't');  // the step over hearts
        EXPECT_EQ(g.responseMeaningA, 1);
        EXPECT_EQ(g.callAlertFlags[kAlertHerbertNegative], herbert ? 1 : 0);
    }
}

TEST_F(OpeningSuitTest, ResponderWithAVoidPassesPartnersNotrump) {
    ASSERT_TRUE(actWithHand("5432.5432.65432."));
    setCall(g.nsLastCall, "2tN");
    setCurrentCall("2tN");
    g.auctionHistory = {"2t", "P"};
    Flag decided = 0;
    strongTwoResponderRebid(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "P");
}

// After partner's Benjamin 2C, our 2D relay and his suit, a weak responder keeps the round
// open: he raises with three cards, else bids notrump. An overcall on our right ends that
// duty: with nothing, he passes rather than bid game in notrump or raise over it.
TEST_F(OpeningSuitTest, WeakResponderAfterBenjaminRelayAnswersHisSuitUnlessTheyBid) {
    struct Case {
        const char* name;
        const char* hand;
        const char* current;  // the call on our right's turn: partner's suit, or their overcall
        const char* call;
    };
    const std::vector<Case> cases = {
        {"partner's 2h passed round: raise with six", "AQ8.876532.5.J54", "2hN", "3h"},
        {"partner's 2h passed round, a doubleton: notrump", "Q8765.32.8542.J5", "2hN", "2t"},
        {"their 3s over partner's 2h, a doubleton: pass", "Q8765.32.8542.J5", "3sE", "P"},
        {"their 3s over partner's 2h, six hearts: pass", "Q8.876532.52.J54", "3sE", "P"},
        // Their double leaves partner's suit the contract, but partner has another turn.
        {"their double of partner's 2h, a doubleton: pass", "Q8765.32.8542.J5", "2hD", "P"},
        {"their double of partner's 2h, six hearts: pass", "Q8.876532.52.J54", "2hD", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsBenj = 1;
        setCall(g.nsLastCall, "2hN");
        setCall(g.nsLastBid, "2hN");
        setCurrentCall(c.current);
        g.auctionHistory = {"2c", "P", "2d", "P", "2h"};
        if (c.current[2] == 'D') {
            g.auctionHistory.push_back("X");
        } else if (c.current[1] != 'h') {
            g.auctionHistory.push_back(std::string(c.current, 2));
        }
        Flag decided = 0;
        strongTwoResponderRebid(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.auctionHistory.back(), c.call);
    }
}

}  // namespace
