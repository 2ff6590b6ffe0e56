// Reading the user's call at North-South's fourth call (asks, new minor forcing, jumps and
// splinters, the closing tests) and at the sixth and later calls (slam calls: answers, cue bids,
// Blackwood after cue bids, the sign-off), driven through the entry as the bidding box calls it.
#include <string>
#include <vector>

#include "engine/bidding/user_calls/user_call_entry.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserStageReaderTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        ASSERT_TRUE(dealFromPbn("N:- - - -"));
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        g.nsRkc = 0;
        g.nsSplinter = 1;
        g.alertBlackW = 1;
        g.alertGerb = 1;
        g.alertNwMinF = 1;
        g.alertSplintB = 1;
        g.optStopConvAlerts = 1;
        g.alertAskerLetters[2] = kUnset;
        g.lastCallerLetter = 'N';
    }
    // South calls with the records as written, and the call is read.
    void read(const UserAuction& a) {
        southCalls(a);
        interpretUserCall();
    }
    bool gameForcing() {
        char out = 0;
        return ourSideGameForcing(out) != 0;
    }
};

// ---- The fourth call ---------------------------------------------------------------------------

// South's 4NT with hearts agreed over partner's 3h is Blackwood: South the asker, game forcing,
// the strong-bid mark, and the alert only under its switch.
TEST_F(UserStageReaderTest, FourthCallBlackwoodWithASuitAgreed) {
    for (const Flag alert : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(alert);
        SetUp();
        g.alertBlackW = alert;
        read({.user = "4t",
              .previous = "3hN",
              .lastBid = "3hN",
              .savedA = "1hN",
              .savedD = "2cS",
              .stage = 4,
              .agreed = 'h'});
        EXPECT_EQ(g.auctionLetterPair[2], 'S');
        EXPECT_EQ(g.auctionLetterPair[1], 'b');
        EXPECT_TRUE(gameForcing());
        EXPECT_NE(ourSideFlagB(), 0);
        EXPECT_EQ(g.callAlertFlags[kAlertBlackwood], alert);
    }
}

// 4C over partner's 2NT with no suit agreed, Blackwood on: Gerber, the slam switches suspended.
TEST_F(UserStageReaderTest, FourthCallFourClubsOverNotrumpIsGerber) {
    read({.user = "4c",
          .previous = "2tN",
          .lastBid = "2tN",
          .savedA = "1dN",
          .savedD = "1sS",
          .stage = 4});
    EXPECT_EQ(g.auctionLetterPair[1], 'S');
    EXPECT_EQ(g.auctionLetterPair[2], 'b');
    EXPECT_EQ(g.callAlertFlags[kAlertGerber], 1);
    EXPECT_FALSE(ourConvention("myBlackWoodF"));
    EXPECT_TRUE(ourConvention("myGerberF"));
    EXPECT_TRUE(gameForcing());
}

// After partner's 1NT rebid, South's minor at two is new minor forcing, but not a return to
// partner's own minor or 2NT.
TEST_F(UserStageReaderTest, FourthCallNewMinorForcing) {
    struct Case {
        const char* user;
        char alert;
    };
    const std::vector<Case> cases = {{"2d", 1}, {"2c", 0}, {"2t", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        SetUp();
        g.nsNwMinor = 1;
        read({.user = c.user, .previous = "1tN", .lastBid = "1cN", .savedA = "1hS", .stage = 4});
        EXPECT_EQ(g.callAlertFlags[kAlertNewMinorForcing], c.alert);
    }
}

// A low point count closes the slam conversation after partner's 1NT: the 4NT is no new ask.
// With more points the 4NT asks for aces.
TEST_F(UserStageReaderTest, FourthCallLowPointsCloseTheSlamConversation) {
    struct Case {
        std::int32_t points;
        Flag done;
        char askState;
        char asker;
    };
    const std::vector<Case> cases = {{19, 1, ' ', 'b'}, {20, 0, '2', 'S'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        SetUp();
        g.auctionFlagB = 1;
        g.slamSequenceDone = 0;
        southCalls({.user = "4t",
                    .previous = "1tN",
                    .lastBid = "1tN",
                    .savedA = "1hS",
                    .savedD = "1tN",
                    .stage = 4,
                    .agreed = 'h',
                    .askState = '1'});
        g.bidderPoints = c.points;
        interpretUserCall();
        EXPECT_EQ(g.slamSequenceDone, c.done);
        EXPECT_EQ(ourSlamAskState(), c.askState);
        EXPECT_EQ(g.auctionLetterPair[2], c.asker);
    }
}

// 1H 2C (two over one) 2D 3S: the jump shift after our two-over-one is a splinter agreeing
// partner's diamonds, and the reading ends there: the call is not recorded as the contract, nor
// South as the last caller.
TEST_F(UserStageReaderTest, FourthCallSplinterAfterTwoOverOneEndsTheReading) {
    southCalls({.user = "3s",
                .previous = "2dN",
                .lastBid = "2dN",
                .savedA = "1hN",
                .savedD = "2cS",
                .stage = 4});
    setOurTwoOverOne();
    interpretUserCall();
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], 's');
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_EQ(ourHighestSuitBid(), 'd');
    EXPECT_NE(madeJumpShift(), 0);
    EXPECT_EQ(g.lastCallerLetter, 'N');
    EXPECT_EQ(callText(g.contractCall), "2dN");
}

// Partner's 1NT answer and a three-level saved call E: after the user's call the side is no
// longer game forcing; at two it stays as it was.
TEST_F(UserStageReaderTest, FourthCallClosingAfterPartnersNotrump) {
    struct Case {
        const char* savedE;
        bool forcing;
    };
    const std::vector<Case> cases = {{"3hS", false}, {"2hS", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedE);
        SetUp();
        southCalls({.user = "p",
                    .previous = "1tN",
                    .lastBid = "1tN",
                    .savedA = "1hS",
                    .savedD = "1tN",
                    .savedE = c.savedE,
                    .stage = 4});
        setOurSideGameForcing(1);
        interpretUserCall();
        EXPECT_EQ(gameForcing(), c.forcing);
    }
}

// ---- The sixth and later calls -----------------------------------------------------------------

// A pass late in the auction changes nothing.
TEST_F(UserStageReaderTest, LaterCallPassChangesNothing) {
    read({.user = "p",
          .previous = "5hN",
          .lastBid = "5hN",
          .savedA = "1hN",
          .stage = 6,
          .agreed = 'h',
          .askState = '2'});
    EXPECT_EQ(g.lastCallerLetter, 'N');
    EXPECT_EQ(ourSlamAskState(), '2');
    EXPECT_EQ(ourSideFlagB(), 0);
}

// After partner's key-card answer, six of the agreed suit ends the slam conversation; another
// suit does not.
TEST_F(UserStageReaderTest, LaterCallSignOffInTheAgreedSuit) {
    struct Case {
        const char* user;
        Flag done;
    };
    const std::vector<Case> cases = {{"6h", 1}, {"6s", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        SetUp();
        g.nsRkc = 1;
        g.slamSequenceDone = 0;
        g.auctionLetterPair[2] = 'N';
        read({.user = c.user,
              .previous = "5hN",
              .lastBid = "5hN",
              .savedA = "1hN",
              .stage = 7,
              .agreed = 'h',
              .askState = '2'});
        EXPECT_EQ(g.slamSequenceDone, c.done);
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

// Blackwood after the side's cue bids, with a first-round control still unshown: South asks,
// the cue bidding is over, the ask is the contract, and the reading ends at once.
TEST_F(UserStageReaderTest, LaterCallBlackwoodAfterCueBidsEndsTheReading) {
    southCalls({.user = "4t",
                .previous = "4dN",
                .lastBid = "4dN",
                .savedA = "1hN",
                .stage = 6,
                .agreed = 'h'});
    g.nsCueBidMade = 1;
    g.firstRoundControls[1] = 1;
    interpretUserCall();
    EXPECT_EQ(g.auctionLetterPair[2], 'S');
    EXPECT_EQ(sideCueBidMade(), 0);
    EXPECT_TRUE(gameForcing());
    EXPECT_EQ(callText(g.contractCall), "4tS");
    EXPECT_EQ(g.lastCallerLetter, 'S');
    EXPECT_EQ(ourFirstBid(kCallLevel), kUnset) << "the closing record does not run";
}

// South answers partner's Blackwood 4NT with 5h: two aces, and the ask stays open for
// partner's next step.
TEST_F(UserStageReaderTest, LaterCallAnswersPartnersBlackwood) {
    g.acesShownA = -1;
    read({.user = "5h",
          .previous = "4tN",
          .lastBid = "4tN",
          .savedA = "1hN",
          .stage = 6,
          .agreed = 'h'});
    EXPECT_EQ(g.acesShownA, 2);
    EXPECT_EQ(ourSlamAskState(), '0');
}

}  // namespace
