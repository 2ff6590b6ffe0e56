// Recording the user's call for North-South: the agreed suit a call fixes, the side's bid,
// saved call A, the two-over-one, the transfer and the notrump response code.
#include "engine/bidding/user_calls/user_call_recording.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserCallRecordingTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
    }
};

// The agreed suit after the user's bid, with Blackwood played: a raise or support of partner's
// suit agrees it; a new suit, a rebid of South's own suit after South bid last, or a bid in the
// opponents' suit agrees nothing; once a suit is agreed only a return to partner's suit at the
// sixth call moves it.
TEST_F(UserCallRecordingTest, AgreedSuitAfterTheUsersBid) {
    struct Case {
        const char* name;
        UserAuction auction;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"raise of partner's opening",
         {.user = "3h", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"},
         'h'},
        {"new suit over partner's opening",
         {.user = "1s", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"},
         'b'},
        {"cue bid of their overcall",
         {.user = "3d", .previous = "2dE", .lastBid = "1hN", .savedA = "1hN", .theirs = "2dE"},
         'b'},
        {"back to partner's opening suit after South bid last",
         {.user = "3d",
          .previous = "2hW",
          .lastBid = "1sS",
          .savedA = "1dN",
          .theirs = "2hW",
          .stage = 3},
         'd'},
        {"South rebids own suit after bidding last",
         {.user = "2s",
          .previous = "2hW",
          .lastBid = "1sS",
          .savedA = "1dN",
          .theirs = "2hW",
          .stage = 3},
         'b'},
        {"fourth call: partner's first suit after South's rebid",
         {.user = "3s",
          .previous = "2dW",
          .lastBid = "2hS",
          .savedA = "1hS",
          .savedD = "1sN",
          .theirs = "2dW",
          .stage = 4},
         's'},
        {"fourth call: South's own suit again agrees nothing",
         {.user = "4h",
          .previous = "2dW",
          .lastBid = "2hS",
          .savedA = "1hS",
          .savedD = "1sN",
          .theirs = "2dW",
          .stage = 4},
         'b'},
        {"fifth call: South's first suit again at a higher level",
         {.user = "4d",
          .previous = "3cN",
          .lastBid = "3cN",
          .savedA = "1cN",
          .savedD = "1dS",
          .stage = 5},
         'd'},
        {"sixth call: back to partner's suit moves the agreed suit",
         {.user = "5d",
          .previous = "4dN",
          .lastBid = "4dN",
          .savedA = "1hS",
          .stage = 6,
          .agreed = 'h'},
         'd'},
        {"fifth call: the agreed suit stays",
         {.user = "5d",
          .previous = "4dN",
          .lastBid = "4dN",
          .savedA = "1hS",
          .stage = 5,
          .agreed = 'h'},
         'h'},
        {"sixth call: over their bid the agreed suit stays",
         {.user = "5d",
          .previous = "4sE",
          .lastBid = "4dN",
          .savedA = "1hS",
          .theirs = "4sE",
          .stage = 6,
          .agreed = 'h'},
         'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southCalls(c.auction);
        recordAgreedSuitAfterUserCall();
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
    }
}

// An ace ask marked for the side keeps the agreed suit at the sixth call.
TEST_F(UserCallRecordingTest, AgreedSuitStaysOnceAnAceAskIsMarked) {
    southCalls({.user = "5d",
                .previous = "4dN",
                .lastBid = "4dN",
                .savedA = "1hS",
                .stage = 6,
                .agreed = 'h'});
    g.auctionLetterPair[2] = 'N';
    recordAgreedSuitAfterUserCall();
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// Under Gerber, 4C over partner's notrump asks for aces and agrees nothing; 4C raising
// partner's clubs agrees clubs.
TEST_F(UserCallRecordingTest, GerberFourClubsAgreesNothing) {
    g.nsGerber = 1;
    g.nsBlackwood = 0;
    southCalls({.user = "4c", .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
    recordAgreedSuitAfterUserCall();
    EXPECT_EQ(ourHighestSuitBid(), 'b');
    southCalls({.user = "4c", .previous = "1cN", .lastBid = "1cN", .savedA = "1cN"});
    recordAgreedSuitAfterUserCall();
    EXPECT_EQ(ourHighestSuitBid(), 'c');
}

// The asks that imply a suit: 4NT over partner's 1NT and South's 3D (with the transfer flags)
// agrees diamonds unless transfers are for the majors only; South's 5NT after South's own 4NT
// agrees partner's last suit.
TEST_F(UserCallRecordingTest, AsksThatImplyTheSuit) {
    for (const bool majorsOnly : {false, true}) {
        SCOPED_TRACE(majorsOnly);
        g.nsMajOnly = majorsOnly;
        southCalls(
            {.user = "4t", .previous = "3tN", .lastBid = "3tN", .savedA = "1tN", .savedD = "3dS"});
        g.auctionFlagB = 1;
        recordAgreedSuitAfterUserCall();
        EXPECT_EQ(ourHighestSuitBid(), majorsOnly ? 'b' : 'd');
    }
    southCalls({.user = "5t",
                .previous = "5hN",
                .lastBid = "5hN",
                .savedA = "1hN",
                .savedD = "2cS",
                .stage = 3});
    g.auctionLetterPair[2] = 'S';
    recordAgreedSuitAfterUserCall();
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// After South's pass the contract stays and no side bid is recorded; a bid becomes the
// contract and the side's bid, South the last caller, and may agree the suit.
TEST_F(UserCallRecordingTest, UserBidBecomesTheSidesBid) {
    southCalls({.user = "p", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"});
    g.lastCallerLetter = 'N';
    recordUserBidAsSideBid();
    EXPECT_EQ(callText(g.contractCall), "1hN");
    EXPECT_EQ(callText(g.nsSavedCallA), "1hN");
    EXPECT_EQ(g.lastCallerLetter, 'N');

    southCalls({.user = "3h", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"});
    recordUserBidAsSideBid();
    EXPECT_EQ(callText(g.contractCall), "3hS");
    EXPECT_EQ(callText(g.nsSavedCallA), "3hS");
    EXPECT_EQ(g.lastCallerLetter, 'S');
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// Saved call A takes the user's call with its mark: after a double, the double mark.
TEST_F(UserCallRecordingTest, SavedCallATakesTheUsersCall) {
    southCalls({.user = "X", .previous = "1sE", .theirs = "1sE", .stage = 1});
    saveUserCallAsSavedCallA();
    EXPECT_EQ(callText(g.nsSavedCallA), "  D");
    EXPECT_EQ(callText(g.ewSavedCallA), "   ");
}

// A two-level new suit ranking below partner's suit is a two-over-one; it also makes the
// auction game forcing under the forcing 1NT.
TEST_F(UserCallRecordingTest, TwoOverOne) {
    struct Case {
        const char* user;
        const char* partner;
        bool twoOverOne;
    };
    const std::vector<Case> cases = {
        {"2h", "1sN", true},  {"2d", "1hN", true},  {"2s", "1hN", false},
        {"3h", "1sN", false}, {"2c", "1tN", false}, {"2h", "1hN", false},
    };
    g.nsForcing1NT = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " over " + c.partner);
        clearOurTwoOverOne();
        setOurSideGameForcing(0);
        southCalls({.user = c.user,
                    .previous = c.partner,
                    .lastBid = c.partner,
                    .savedA = c.partner,
                    .stage = 1});
        EXPECT_EQ(markUserTwoOverOne(), c.twoOverOne);
        EXPECT_EQ(ourSideMadeTwoOverOne() != 0, c.twoOverOne);
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing) != 0, c.twoOverOne);
    }
}

// The notrump response code follows the level of partner's notrump bid, 1 to 3; a higher level
// or no bid leaves it.
TEST_F(UserCallRecordingTest, NotrumpResponseCodeFromTheLastBid) {
    struct Case {
        const char* lastBid;
        char level;
        std::int32_t code;
    };
    const std::vector<Case> cases = {
        {"1tN", '1', 1}, {"2tN", '2', 2}, {"3tN", '3', 3}, {"4tN", '4', 9}, {"", ' ', 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastBid);
        southCalls({.user = "2c", .previous = c.lastBid, .lastBid = c.lastBid});
        g.notrumpResponseCode = 9;
        EXPECT_EQ(setNotrumpResponseCodeFromLastBid(), c.level);
        EXPECT_EQ(g.notrumpResponseCode, c.code);
    }
}

// The user's transfer over partner's 1NT: alerted, the notrump sequence marked, the bid
// recorded as the side's bid and the contract; over an opponent's double the manual is
// consulted. A transfer the rules already took as natural records nothing.
TEST_F(UserCallRecordingTest, TransferCall) {
    g.alertTransfB = 1;
    g.alertConsultM = 1;
    southCalls({.user = "2d", .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
    g.auctionFlagB = 1;
    markUserTransferCall();
    EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 0);
    EXPECT_EQ(g.auctionFlagC, 0);
    EXPECT_EQ(callText(g.contractCall), "1tN");

    g.auctionFlagB = 0;
    markUserTransferCall();
    EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 1);
    EXPECT_EQ(g.auctionFlagC, 1);
    EXPECT_EQ(callText(g.nsSavedCallA), "2dS");
    EXPECT_EQ(callText(g.contractCall), "2dS");
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 0);

    g.seatFlagJ[2] = 1;  // East has doubled
    markUserTransferCall();
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

}  // namespace
