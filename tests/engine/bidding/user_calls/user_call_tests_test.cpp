// The auction tests of the user's call: reverse, cue bids, the fourth suit, minimum bids over
// an opponent, jumps after 3NT, the minor fits and the inverted-minor key-card ask; and the
// splinter and cue-bid records.
#include "engine/bidding/user_calls/user_call_tests.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserCallTestsTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.alertReverse = 1;
        g.alertConsultM = 1;
        g.alertSplintB = 1;
        g.alertCueB = 1;
    }
    bool gameForcing() {
        char out = 0;
        return ourSideGameForcing(out) != 0;
    }
};

// Reverses: South's higher suit at the two level after opening a lower one; not at the one
// level, not a lower suit, not over partner's two-level bid in competition (the auction was
// forcing already); over an opponent's two-level bid, a suit above both ours and theirs is one.
TEST_F(UserCallTestsTest, RecogniseReverse) {
    struct Case {
        const char* name;
        UserAuction auction;
        bool reverse;
        char alert;
    };
    const std::vector<Case> cases = {
        {"1D 1S 2H", {.user = "2h", .previous = "1sN", .lastBid = "1dS"}, true, 1},
        {"1C 1H 1S", {.user = "1s", .previous = "1hN", .lastBid = "1cS"}, false, 0},
        {"1H 1S 2D", {.user = "2d", .previous = "1sN", .lastBid = "1hS"}, false, 0},
        {"1C (1S) 2D 2H",
         {.user = "2h", .previous = "2dN", .lastBid = "1cS", .theirs = "1sW"},
         false,
         0},
        {"1D (P) P (2C) 2H",
         {.user = "2h", .previous = "2cW", .lastBid = "1dS", .theirs = "2cW"},
         true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southCalls(c.auction);
        g.callAlertFlags[kAlertReverseBid] = 0;
        EXPECT_EQ(recogniseReverse(), c.reverse);
        EXPECT_EQ(g.callAlertFlags[kAlertReverseBid], c.alert);
    }
}

// South's bid in the opponents' suit is no reverse: forcing, and the manual is consulted. A
// pass or a double answers false and changes nothing.
TEST_F(UserCallTestsTest, ReverseTestOnTheirSuitAndOnPassOrDouble) {
    southCalls({.user = "2s", .previous = "1sE", .lastBid = "1dS", .theirs = "1sE"});
    EXPECT_FALSE(recogniseReverse());
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
    EXPECT_TRUE(gameForcing());

    for (const char* call : {"p", "X"}) {
        SCOPED_TRACE(call);
        setOurSideGameForcing(0);
        g.callAlertFlags[kAlertConsultManual] = 0;
        g.callAlertFlags[kAlertReverseBid] = 7;
        southCalls({.user = call, .previous = "1sE", .lastBid = "1dS", .theirs = "1sE"});
        EXPECT_FALSE(recogniseReverse());
        EXPECT_EQ(g.callAlertFlags[kAlertReverseBid], 7);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 0);
        EXPECT_FALSE(gameForcing());
    }
}

// Cue bids: the opponents' suit once our records differ; a suit whose control a cue bid has
// shown after our suit was repeated; never during an ace ask or in a Gerber conversation.
TEST_F(UserCallTestsTest, UserCallIsCueBid) {
    const UserAuction theirSuit{.user = "3d",
                                .previous = "2hN",
                                .lastBid = "2hN",
                                .savedA = "1hN",
                                .savedD = "1sS",
                                .savedE = "2hN",
                                .theirs = "2dE",
                                .stage = 4};
    southCalls(theirSuit);
    EXPECT_TRUE(userCallIsCueBid());

    UserAuction asking = theirSuit;
    asking.askState = '0';
    southCalls(asking);
    EXPECT_FALSE(userCallIsCueBid());

    const UserAuction repeated{.user = "4c",
                               .previous = "3sN",
                               .lastBid = "3sN",
                               .savedA = "1hN",
                               .savedD = "1sS",
                               .savedE = "3sN",
                               .stage = 5};
    southCalls(repeated);
    EXPECT_FALSE(userCallIsCueBid());
    clearSuitControlFlag('c');
    EXPECT_TRUE(userCallIsCueBid());

    g.nsGerber = 1;
    southCalls({.user = "4d",
                .previous = "4cS",
                .lastBid = "1tN",
                .savedA = "1tN",
                .savedD = "4cS",
                .theirs = "4dE",
                .stage = 3});
    EXPECT_FALSE(userCallIsCueBid());
}

// A new suit above the agreed suit, above the two level and without a jump, is a cue bid;
// not the agreed suit, notrump, a jump, nor without an agreed suit or during an ask.
TEST_F(UserCallTestsTest, UserNewSuitIsCueBid) {
    struct Case {
        const char* user;
        char agreed;
        char askState;
        bool cue;
    };
    const std::vector<Case> cases = {
        {"4c", 'h', ' ', true},  {"4d", 'h', ' ', true},  {"4h", 'h', ' ', false},
        {"4t", 'h', ' ', false}, {"5c", 'h', ' ', false}, {"4c", 'b', ' ', false},
        {"4c", 'h', '1', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " agreed " + c.agreed);
        southCalls({.user = c.user,
                    .previous = "3hN",
                    .lastBid = "3hN",
                    .savedA = "1hS",
                    .stage = 3,
                    .agreed = c.agreed,
                    .askState = c.askState});
        EXPECT_EQ(userNewSuitIsCueBid(), c.cue);
    }
}

// The small auction tests, a row per case.
TEST_F(UserCallTestsTest, AuctionShapeTests) {
    // The fourth suit: four different suits, no notrump.
    southCalls({.user = "2s", .lastBid = "1hN", .savedA = "1cN", .savedD = "1dS"});
    EXPECT_TRUE(userBidsFourthSuit());
    southCalls({.user = "2t", .lastBid = "1hN", .savedA = "1cN", .savedD = "1dS"});
    EXPECT_FALSE(userBidsFourthSuit());
    southCalls({.user = "2h", .lastBid = "1hN", .savedA = "1cN", .savedD = "1dS"});
    EXPECT_FALSE(userBidsFourthSuit());

    // Minimum bid over an opponent: one level up in a lower strain, over theirs only.
    southCalls({.user = "2h", .previous = "1sE"});
    EXPECT_TRUE(isMinimumBidOverOpponent());
    southCalls({.user = "3h", .previous = "1sE"});
    EXPECT_FALSE(isMinimumBidOverOpponent());
    southCalls({.user = "2h", .previous = "1sN"});
    EXPECT_FALSE(isMinimumBidOverOpponent());
    southCalls({.user = "2s", .previous = "1hE"});
    EXPECT_FALSE(isMinimumBidOverOpponent());

    // A jump after partner's 3NT over South's three-level suit.
    southCalls({.user = "5c", .previous = "3tN", .lastBid = "3tN", .savedA = "3cS"});
    EXPECT_TRUE(userJumpAfterThreeNotrump());
    southCalls({.user = "4c", .previous = "3tN", .lastBid = "3tN", .savedA = "3cS"});
    EXPECT_FALSE(userJumpAfterThreeNotrump());

    // Saved call A is 1NT, unless South jump-shifted.
    southCalls({.user = "2c", .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
    EXPECT_TRUE(savedCallAIsOneNotrump());
    setJumpShift('h');
    EXPECT_FALSE(savedCallAIsOneNotrump());
}

// A minor partner raised after partner's major opening; the inverted-minor key-card ask.
TEST_F(UserCallTestsTest, MinorFitsAndInvertedMinorAsk) {
    const UserAuction raisedMinor{.user = "4d",
                                  .previous = "3dN",
                                  .lastBid = "3dN",
                                  .savedA = "1hN",
                                  .savedD = "2dS",
                                  .stage = 3,
                                  .agreed = 'd'};
    southCalls(raisedMinor);
    EXPECT_TRUE(minorFitWithPartnersMajor());
    UserAuction heartsAgreed = raisedMinor;
    heartsAgreed.agreed = 'h';
    southCalls(heartsAgreed);
    EXPECT_FALSE(minorFitWithPartnersMajor());

    g.nsRkc = 1;
    g.nsZelInvMinorR = 1;
    const UserAuction inverted{.user = "4t",
                               .previous = "4cS",
                               .lastBid = "2cN",
                               .savedA = "2cN",
                               .savedD = "4cS",
                               .stage = 3,
                               .agreed = 'c'};
    southCalls(inverted);
    EXPECT_FALSE(invertedMinorKeyCardAsk());  // no jump bid marked yet
    setOurJumpBid();
    EXPECT_TRUE(invertedMinorKeyCardAsk());
    UserAuction contested = inverted;
    contested.theirs = "2dE";
    southCalls(contested);
    EXPECT_FALSE(invertedMinorKeyCardAsk());
}

// The splinter record: game forcing, South and the short suit noted, the alert, partner's suit
// agreed.
TEST_F(UserCallTestsTest, RecordUserSplinter) {
    southCalls({.user = "4d", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"});
    recordUserSplinter();
    EXPECT_TRUE(gameForcing());
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], 'd');
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// The cue-bid record: the side's cue-bid mark and alert; the agreed suit's control shown when
// South holds its ace; the control of the cue-bid suit shown.
TEST_F(UserCallTestsTest, RecordUserCueBid) {
    struct Case {
        const char* hand;
        char agreed;
        std::int32_t heartFlag;
    };
    const std::vector<Case> cases = {
        {"K32.AQ32.K32.A32", 'h', 0},
        {"A32.KQ32.K32.A32", 'h', 1},
        {"K32.AQ32.K32.A32", 'b', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " agreed " + c.agreed);
        ASSERT_TRUE(actWithHand(c.hand));
        southCalls({.user = "4c", .previous = "3hN", .lastBid = "3hN", .agreed = c.agreed});
        recordUserCueBid(c.agreed);
        EXPECT_NE(sideCueBidMade(), 0);
        EXPECT_EQ(g.callAlertFlags[kAlertCueBidding], 1);
        EXPECT_EQ(suitControlFlagByLetter('h'), c.heartFlag);
        EXPECT_EQ(suitControlFlagByLetter('c'), 0);
        EXPECT_EQ(suitControlFlagByLetter('s'), 1);
    }
}

}  // namespace
