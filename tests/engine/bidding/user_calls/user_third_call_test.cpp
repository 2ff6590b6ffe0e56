// The reading of the user's call at North-South's third call: the user's Blackwood and Gerber,
// the grand-slam force, a pass that reaches none of the rules for a bid, and the notrump
// continuation after partner's transfer, which either ends the reading at once or restarts the
// side's stages at the notrump bid and still closes the record.
#include <string>
#include <vector>

#include "engine/bidding/user_calls/user_call_entry.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserThirdCallTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.nsGerber = 1;
        g.alertBlackW = 1;
        g.alertGerb = 1;
        g.alert5NTGrandSlamF = 1;
        g.auctionLetterPair[1] = 'b';
        g.auctionLetterPair[2] = 'b';
        g.alertAskerLetters = {kUnset, kUnset, kUnset};
    }

    bool gameForcing() {
        char out = 0;
        return ourSideGameForcing(out) != 0;
    }
};

// South opened 1s and North raised: 4NT asks for aces (Blackwood), 5NT with nothing asked
// forces to a grand slam, and after North's 1NT response 4c is Gerber (no splinters). Each
// bid then becomes the contract and saved call D.
TEST_F(UserThirdCallTest, AsksAfterPartnersRaiseOrNotrump) {
    struct Case {
        const char* user;
        const char* partner;  // North's response, the bid before the user's call
        char agreed;
        bool splinters;
        char gerberAsker;
        char blackwoodAsker;
        Flag blackwoodAlert;
        Flag gerberAlert;
        char grandSlamForcer;
        bool forcing;
    };
    const std::vector<Case> cases = {
        {"4t", "3sN", 's', true, 'b', 'S', 1, 0, kUnset, true},
        {"5t", "3sN", 's', true, 'b', 'b', 0, 0, 'S', false},
        {"4c", "1tN", 'b', false, 'S', 'b', 0, 1, kUnset, true},
        // The raise to game asks nothing and forces nothing.
        {"4s", "3sN", 's', true, 'b', 'b', 0, 0, kUnset, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " over " + c.partner);
        SetUp();
        g.nsSplinter = c.splinters;
        setOurSideGameForcing(0);
        southCalls({.user = c.user,
                    .previous = c.partner,
                    .lastBid = c.partner,
                    .savedA = c.partner,
                    .stage = 3,
                    .agreed = c.agreed});
        interpretUserCall();
        EXPECT_EQ(g.auctionLetterPair[1], c.gerberAsker);
        EXPECT_EQ(g.auctionLetterPair[2], c.blackwoodAsker);
        EXPECT_EQ(g.callAlertFlags[kAlertBlackwood], c.blackwoodAlert);
        EXPECT_EQ(g.callAlertFlags[kAlertGerber], c.gerberAlert);
        EXPECT_EQ(g.grandSlamForceLetter(), c.grandSlamForcer);
        EXPECT_EQ(gameForcing(), c.forcing);
        EXPECT_EQ(callText(g.nsSavedCallD), std::string(c.user) + "S");
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

// A pass at the third call reads none of the rules for a bid: no closing record.
TEST_F(UserThirdCallTest, PassLeavesTheRecordsForABid) {
    g.lastCallerLetter = 'N';
    southCalls({.user = "p",
                .previous = "3sN",
                .lastBid = "3sN",
                .savedA = "3sN",
                .savedD = "1sS",
                .stage = 3,
                .agreed = 's'});
    interpretUserCall();
    EXPECT_EQ(callText(g.nsSavedCallD), "1sS");
    EXPECT_EQ(g.auctionLetterPair[2], 'b');
    EXPECT_EQ(g.lastCallerLetter, 'N');
}

// After North's transfer over South's 1NT: over an opponent's bid with no saved call D, the
// call is kept as saved call E and the reading ends at once, the stages untouched; over
// partner's transfer the side restarts at its notrump bid (stage 1) and the closing record
// still makes the call saved call D.
TEST_F(UserThirdCallTest, NotrumpContinuationAfterTheTransfer) {
    struct Case {
        const char* previous;
        const char* savedD;
        std::int32_t stage;
        const char* savedE;
        const char* savedDAfter;
    };
    const std::vector<Case> cases = {
        {"2hE", "", 3, "3hS", "   "},
        {"2dN", "1tS", 1, "   ", "2hS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        SetUp();
        const char* user = c.previous[2] == 'E' ? "3h" : "2h";
        southCalls({.user = user,
                    .previous = c.previous,
                    .lastBid = "2dN",
                    .savedA = "2dN",
                    .savedD = c.savedD,
                    .stage = 3});
        g.auctionFlagC = 1;
        g.auctionFlagB = 0;
        interpretUserCall();
        EXPECT_EQ(g.auctionFlagB, 1);
        EXPECT_EQ(g.auctionFlagC, 0);
        EXPECT_EQ(g.nsCallStage, c.stage);
        EXPECT_EQ(callText(g.nsSavedCallE), c.savedE);
        EXPECT_EQ(callText(g.nsSavedCallD), c.savedDAfter);
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

// East opened 2C, South overcalled 2NT and North answered 3D; over East's 3NT South bids 3H.
// Their last bid is the notrump (the strain record of their suits still holds the clubs of
// 2C): our side's highest suit becomes diamonds, the suit the step over their notrump shows.
// Over their 3C no suit is agreed.
TEST_F(UserThirdCallTest, NotrumpContinuationOverTheirLastBid) {
    struct Case {
        const char* theirs;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"3tE", 'd'},
        {"3cE", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirs);
        SetUp();
        southCalls({.user = "3h",
                    .previous = c.theirs,
                    .lastBid = "3dN",
                    .savedA = "2tS",
                    .savedD = "2tS",
                    .theirs = c.theirs,
                    .stage = 3});
        g.ewLastBidStrain = kClubLetter;
        g.nsSideMarkF = 1;
        g.auctionFlagC = 1;
        g.auctionFlagB = 0;
        interpretUserCall();
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.agreed);
    }
}

// West opened 1H, North cue-bid 3H as a limit raise and East raised to 4H: with no suit of
// ours named, the strong-bid case matches South's 5H though it is no new strain, so the cue
// bids end there and 5H is not read as a cue bid over partner's limit raise; nor is a new
// strain, the strong bid itself.
TEST_F(UserThirdCallTest, NoSuitNamedEndsTheCueBidsAtTheStrongBidCase) {
    for (const char* user : {"5h", "5c"}) {
        SCOPED_TRACE(user);
        SetUp();
        g.nsLmtR = 1;
        southCalls({.user = user,
                    .previous = "4hE",
                    .lastBid = "3hN",
                    .savedA = "3hN",
                    .theirs = "4hE",
                    .stage = 3});
        g.auctionCharsA[3] = 'N';  // the side's noted bid was North's
        interpretUserCall();
        EXPECT_FALSE(sideCueBidMade());
    }
}

}  // namespace
