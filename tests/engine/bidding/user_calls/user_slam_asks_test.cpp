// Ace and key-card asks by the user: South's 4NT and 4C recorded as asks, the ask state walked
// one step per slam call, the count South's answer shows, and South's key-card follow-ups.
#include "engine/bidding/user_calls/user_slam_asks.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserSlamAsksTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        g.nsRkc = 0;
        g.alertBlackW = 1;
        g.alertGerb = 1;
        g.alertConsultM = 1;
        g.alertAskerLetters[2] = kUnset;
    }
    bool gameForcing() {
        char out = 0;
        return ourSideGameForcing(out) != 0;
    }
};

// South's 4NT and 4C as asks: the alert, the asker mark, game forcing and the agreed suit. A
// notrump argument raises no Blackwood alert; after partner's notrump, Blackwood's 4NT makes
// South the Gerber asker with the slam switches suspended.
TEST_F(UserSlamAsksTest, FourLevelAsk) {
    struct Case {
        const char* name;
        const char* user;
        const char* savedA;
        bool blackwood;
        bool gerber;
        char argument;
        char blackwoodAlert;
        char gerberAlert;
        char gerberAsker;
        char blackwoodAsker;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"4NT in hearts", "4t", "1hN", true, false, 'h', 1, 0, 'b', 'S', 'h'},
        {"4NT, notrump argument", "4t", "1hN", true, false, 't', 0, 0, 'b', 'S', 'b'},
        {"4NT after partner's notrump", "4t", "1tN", true, false, 'h', 1, 1, 'S', 'b', 'h'},
        {"Gerber 4C", "4c", "1tN", false, true, 'c', 0, 1, 'S', 'b', 'c'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealFromPbn("N:- - - -"));
        g.nsBlackwood = c.blackwood;
        g.nsGerber = c.gerber;
        southCalls({.user = c.user, .previous = "3tN", .lastBid = "3tN", .savedA = c.savedA});
        recordUserFourLevelAsk(c.argument);
        EXPECT_EQ(g.callAlertFlags[kAlertBlackwood], c.blackwoodAlert);
        EXPECT_EQ(g.callAlertFlags[kAlertGerber], c.gerberAlert);
        EXPECT_EQ(g.auctionLetterPair[1], c.gerberAsker);
        EXPECT_EQ(g.auctionLetterPair[2], c.blackwoodAsker);
        EXPECT_TRUE(gameForcing());
        EXPECT_NE(ourSideFlagB(), 0);
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
    }
    // The suspension switched the side from Blackwood to Gerber.
    ASSERT_TRUE(dealFromPbn("N:- - - -"));
    southCalls({.user = "4t", .previous = "3tN", .lastBid = "3tN", .savedA = "1tN"});
    recordUserFourLevelAsk('h');
    EXPECT_FALSE(ourConvention("myBlackWoodF"));
    EXPECT_TRUE(ourConvention("myGerberF"));
}

// No ask: another level, an argument that names no strain, or 4NT and 4C without the
// conventions.
TEST_F(UserSlamAsksTest, FourLevelAskNeedsAnAsk) {
    struct Case {
        const char* user;
        char argument;
        bool blackwood;
    };
    const std::vector<Case> cases = {
        {"5t", 'h', true},  {"4t", 'b', true}, {"4t", 'p', true},
        {"4t", 'h', false}, {"4c", 'h', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.argument);
        g.nsBlackwood = c.blackwood;
        southCalls({.user = c.user, .previous = "3hN", .lastBid = "3hN", .savedA = "1hN"});
        recordUserFourLevelAsk(c.argument);
        EXPECT_EQ(g.auctionLetterPair[1], 'b');
        EXPECT_EQ(g.auctionLetterPair[2], 'b');
        EXPECT_FALSE(gameForcing());
        EXPECT_EQ(ourHighestSuitBid(), 'b');
    }
}

// The ask state moves one step per call, '0' to '4'; at '1' the answer's count is recorded
// first. No conversation (' ') and the last step ('4') stay.
TEST_F(UserSlamAsksTest, AdvanceAskState) {
    struct Case {
        char before;
        char after;
    };
    const std::vector<Case> cases = {
        {'0', '1'}, {'1', '2'}, {'2', '3'}, {'3', '4'}, {'4', '4'}, {' ', ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        southCalls({.user = "5d", .askState = c.before});
        g.kingsShownA = -1;
        advanceUserAskState();
        EXPECT_EQ(g.nsSlamAskState, c.after);
        EXPECT_EQ(g.kingsShownA, c.before == '1' ? 1 : -1);
    }
}

// The user's answer: kings under Blackwood (5C 0 to 5S 3), aces under Gerber (4D 0 to 4NT 3).
TEST_F(UserSlamAsksTest, AnswerCount) {
    struct Case {
        const char* user;
        bool blackwood;
        std::int32_t kings;
        std::int32_t aces;
    };
    const std::vector<Case> cases = {
        {"5c", true, 0, -1},  {"5d", true, 1, -1},   {"5h", true, 2, -1},  {"5s", true, 3, -1},
        {"5t", true, -1, -1}, {"4d", false, -1, 0},  {"4h", false, -1, 1}, {"4s", false, -1, 2},
        {"4t", false, -1, 3}, {"4c", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        g.nsBlackwood = c.blackwood;
        southCalls({.user = c.user});
        g.kingsShownA = -1;
        g.acesShownA = -1;
        recordUserAnswerCount();
        EXPECT_EQ(g.kingsShownA, c.kings);
        EXPECT_EQ(g.acesShownA, c.aces);
    }
}

// Roman Key Card follow-ups after South's 4NT and partner's 5D answer, spades agreed.
TEST_F(UserSlamAsksTest, KeyCardFollowUps) {
    const UserAuction answered{.user = "5h",
                               .previous = "5dN",
                               .lastBid = "5dN",
                               .savedA = "1sS",
                               .agreed = 's',
                               .askState = '1'};
    // Without Roman Key Card nothing is recorded, not even a sign-off.
    southCalls({.user = "5s",
                .previous = "5dN",
                .lastBid = "5dN",
                .savedA = "1sS",
                .agreed = 's',
                .askState = '1'});
    recordUserKeyCardFollowUp();
    EXPECT_EQ(g.slamSequenceDone, 0);

    g.nsRkc = 1;
    g.auctionLetterPair[2] = 'S';
    // The sign-off in spades ends the conversation; no step is recorded.
    recordUserKeyCardFollowUp();
    EXPECT_EQ(g.slamSequenceDone, 1);
    EXPECT_EQ(g.slamAskState.stepSeat, 0);
    EXPECT_EQ(g.slamAskState.cueSeat, 0);

    // 5H is South's step over the answer: the next strain up.
    g.slamSequenceDone = 0;
    southCalls(answered);
    recordUserKeyCardFollowUp();
    EXPECT_EQ(g.slamAskState.stepStrain, 'h');
    EXPECT_EQ(g.slamAskState.stepSeat, 3);
    EXPECT_EQ(g.slamAskState.stepCode, 0);
    EXPECT_EQ(g.nsSlamAskState, '1');
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);

    // When South, the asker, opened in clubs, no step is recorded.
    g.slamAskState.stepSeat = 0;
    g.slamAskState.stepStrain = '0';
    UserAuction clubOpening = answered;
    clubOpening.savedA = "1cS";
    southCalls(clubOpening);
    recordUserKeyCardFollowUp();
    EXPECT_EQ(g.slamAskState.stepSeat, 0);
    EXPECT_EQ(g.slamAskState.stepStrain, '0');
}

// South's control ask: with the side's last call below the agreed suit's step, a suit above it
// over partner's suit bid that South holds no king in.
TEST_F(UserSlamAsksTest, ControlAsk) {
    g.nsRkc = 1;
    for (const bool kingOfClubs : {false, true}) {
        SCOPED_TRACE(kingOfClubs);
        ASSERT_TRUE(actWithHand(kingOfClubs ? "AQ32.KQ32.A32.K2" : "AQ32.KQ32.A32.Q2"));
        g.alertConsultM = 1;
        g.alertAskerLetters[2] = kUnset;
        southCalls({.user = "4s",
                    .previous = "4cN",
                    .lastBid = "4cN",
                    .lastCall = "4cN",
                    .agreed = 'h',
                    .askState = '1'});
        g.slamAskState.stepSeat = 1;  // a step is on record already
        recordUserKeyCardFollowUp();
        EXPECT_EQ(g.slamAskState.cueSeat, kingOfClubs ? 0 : 3);
        EXPECT_EQ(g.slamAskState.cueStrain, kingOfClubs ? '0' : 's');
    }
}

// After the king step South's key cards pick the step: exactly three (aces and the agreed
// suit's king) clubs, otherwise diamonds. The aces are stored as shown.
TEST_F(UserSlamAsksTest, KeyCardsAfterTheKingStep) {
    g.nsRkc = 1;
    struct Case {
        const char* hand;
        std::int32_t aces;
        char step;
    };
    const std::vector<Case> cases = {
        {"KQ32.A432.A32.32", 2, 'c'},
        {"QJ32.A432.A32.32", 2, 'd'},
        {"KQ32.A432.A32.A2", 3, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        southCalls({.user = "6s",
                    .previous = "5dN",
                    .lastBid = "5dN",
                    .savedA = "1sS",
                    .agreed = 's',
                    .askState = '3'});
        g.slamAskState.stepSeat = 0;  // kept through the deal's reset
        recordUserKeyCardFollowUp();
        EXPECT_EQ(g.acesShownA, c.aces);
        EXPECT_EQ(g.slamAskState.stepStrain, c.step);
        EXPECT_EQ(g.slamAskState.stepSeat, 3);
    }
}

}  // namespace
