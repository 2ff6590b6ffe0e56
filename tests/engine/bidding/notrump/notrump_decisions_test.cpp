// The shared notrump decisions on South's hand (spades.hearts.diamonds.clubs): the suit shown at
// the three level, the other stopped suit, and the notrump bidder's reply to partner's response.
#include "engine/bidding/notrump/notrump_decisions.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using NotrumpDecisionsTest = BiddingTest;

TEST_F(NotrumpDecisionsTest, TheSuitToShowAtTheThreeLevel) {
    struct Case {
        const char* hand;
        Flag answered;
        char strain;  // 'x' where the strain is left as it was
    };
    const std::vector<Case> cases = {
        {"AQ2.K32.32.KJ432", 0, 'c'},  // the longest suit
        {"AQ432.2.KJ432.32", 0, 's'},  // two five-card suits: the higher
        {"AQ432.2.KJ432.32", 1, 'd'},  // after the answer: the other stopped suit
        {"AQ32.K432.32.K32", 0, 'x'},  // two four-card suits: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.auctionFlagB = c.answered;
        g.newBidLevel = '1';
        char strain = 'x';
        chooseNtResponseSuit(strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '3');
    }
}

TEST_F(NotrumpDecisionsTest, TheOtherStoppedSuitIsNeverTheLongSuit) {
    struct Case {
        const char* hand;
        char strain;
    };
    const std::vector<Case> cases = {
        {"AKJ432.J432.32.2", 'h'},  // four hearts headed by the jack
        {"AKJ432.A32.32.32", 'b'},  // a side suit of three cards does not count
        {"AKJ43.T432.32.A2", 'b'},  // four hearts headed by the ten do not count
        {"AQ432.2.KJ432.32", 'd'},  // beside the two-suiter's top suit
        {"AQ32.K432.32.K32", 'b'},  // no long suit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(otherStoppedSuit(), c.strain);
    }
}

// North replies to South's response; with transfers the transfer is completed whatever the
// hand, without them the reply follows the hand.
TEST_F(NotrumpDecisionsTest, TheNotrumpBiddersReplyToPartnersResponse) {
    struct Case {
        const char* name;
        const char* hand;
        bool transfers;
        const char* response;
        char strain;  // 'x': none chosen
        Flag pass;
    };
    const std::vector<Case> cases = {
        {"transfers: 2D shows hearts", "AQ32.K2.KJ32.Q32", true, "2dS", 'h', 0},
        {"transfers: 2H shows spades", "AQ3.K32.KJ32.Q32", true, "2hS", 's', 0},
        {"transfers: 2C is answered with diamonds", "AQ3.K32.KJ32.Q32", true, "2cS", 'd', 0},
        {"natural 2H: spades with three as long as the hearts", "AQ3.K32.KJ32.Q32", false, "2hS",
         's', 0},
        {"natural 2H: two spades, a pass", "AQ.K32.KJ32.Q432", false, "2hS", 'x', 1},
        {"natural 2D: support and short majors, a pass", "A2.K2.KJ32.Q5432", false, "2dS", 'x', 1},
        {"three-level hearts, four of them and 16 points: the raise", "AQ3.KJ32.KJ2.K32", false,
         "3hS", 'h', 0},
        {"three-level hearts, three of them: a pass", "AQ3.KJ3.KJ32.Q32", false, "3hS", 'x', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand, kNorth));
        g.nsT15To17 = 1;
        g.nsJtb = c.transfers;
        g.alertConsultM = 1;
        g.callAlertFlags[kAlertConsultManual] = 0;
        setCall(g.nsLastCall, c.response);
        setCurrentCall(c.response);
        Flag decided = 0;
        Flag pass = 0;
        Flag made = 0;
        char strain = 'x';
        answerPartnersNotrumpResponse(decided, pass, made, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(pass, c.pass);
        EXPECT_EQ(made, 0);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], c.pass ? 0 : 1);
    }
}

TEST_F(NotrumpDecisionsTest, TheReplyWithTransfers) {
    struct Case {
        const char* name;
        const char* hand;
        bool transfers;
        const char* response;
        char strain;
        Flag decided;
        Flag pass;
    };
    const std::vector<Case> cases = {
        {"transfers off: nothing chosen", "AQ3.K32.KJ32.Q32", false, "2tS", 'x', 0, 1},
        {"2NT: the longer minor", "AQ3.K32.KJ432.Q2", true, "2tS", 'd', 1, 0},
        {"2NT: clubs when the diamonds are not longer", "AQ3.K32.KJ3.Q432", true, "2tS", 'c', 1, 0},
        {"three-level hearts with a maximum: the raise", "AQ3.KJ3.KQJ2.A32", true, "3hS", 'h', 1,
         0},
        {"three-level hearts with 17: a pass", "AQ3.KJ3.KJ32.A32", true, "3hS", 'x', 1, 1},
        {"two-level spades, four of them: the raise", "AQ32.K32.KJ2.Q32", true, "2sS", 's', 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand, kNorth));
        g.nsT15To17 = 1;
        g.nsJtb = c.transfers;
        setCall(g.nsLastCall, c.response);
        setCurrentCall(c.response);
        Flag decided = 0;
        Flag pass = 0;
        char strain = 'x';
        answerPartnersResponseWithTransfers(decided, pass, strain);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(pass, c.pass);
        EXPECT_EQ(strain, c.strain);
    }
}

}  // namespace
