#include "engine/core/user_bid.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// What became of a bid the user entered.
enum class Outcome {
    Recorded,
    RefusedByBox,       // the bidding box found it insufficient or not the correction asked for
    RefusedByRecorder,  // the recorder refused it and marked the misbid
};

class UserBidTest : public AuctionTest {
protected:
    // The user types a bid ("2c", "1t") and presses Enter: the bidding box's checks, the
    // recorder, and the box's closing steps, as the table interface runs them.
    Outcome enterBid(std::string_view text) {
        g.userCallLevel = text[0];
        g.userCallStrain = text[1];
        g.userCallMark = ' ';
        g.workHandSeat = kSouth;
        // After a misbid only the misbid strain above its bound may follow.
        if (g.callEntryState > 0 && (g.userCallStrain != g.userCallCheckDigits[2] ||
                                     g.userCallLevel <= g.userCallCheckDigits[1])) {
            dismissMisbidAlert();
            return Outcome::RefusedByBox;
        }
        // A bid not above the contract is a misbid.
        const char level = g.contractCall[kCallLevel];
        const char strain = g.contractCall[kCallStrain];
        if (g.userCallLevel < level || (g.userCallLevel == level && g.userCallStrain <= strain)) {
            commitUserCall();
            misbidMarked = g.misBidMark;
            dismissMisbidAlert();
            return Outcome::RefusedByBox;
        }
        actAs(kSouth);
        g.userCallPending = 0;
        g.doubleMark = 0;
        if (g.userCallStrain == 't') {
            recordUserBid();
        } else {
            recordUserSuitBid();
        }
        misbidMarked = g.misBidMark;
        if (g.misBidMark) {
            dismissMisbidAlert();
            return Outcome::RefusedByRecorder;
        }
        g.callEntryState = 0;
        markLastBidder();
        g.userCallAccepted = 0;
        return Outcome::Recorded;
    }

    // The misbid alert's "OK".
    void dismissMisbidAlert() {
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
        g.misBidMark = 0;
    }

    std::string lastCall() const { return {g.nsLastCall[1], g.nsLastCall[2], g.nsLastCall[3]}; }

    Flag misbidMarked = 0;  // misBidMark as the recorder or commitUserCall left it
};

// ---- Sufficient bids ---------------------------------------------------------------------

TEST_F(UserBidTest, SufficientBidIsRecordedForNorthSouth) {
    struct Case {
        std::string name;
        Seat dealer;
        std::vector<std::string_view> before;  // the calls up to South's turn
        std::string bid;
        std::string history;
        char sideStrain;  // North-South's last-bid strain afterwards (a notrump bid keeps it)
        int stage;        // North-South's calls other than passes
    };
    const std::vector<Case> cases = {
        {"overcall in a higher suit", kEast, {"1h"}, "1s", "1h 1s", 's', 1},
        {"notrump overcall leaves the suit note", kEast, {"1h"}, "1t", "1h 1t", ' ', 1},
        {"raise of partner", kNorth, {"1h", "P"}, "2h", "1h P 2h", 'h', 2},
        {"jump to game", kNorth, {"1s", "2h"}, "4s", "1s 2h 4s", 's', 2},
        {"balancing after passing", kSouth, {"P", "1h", "P", "P"}, "2c", "P 1h P P 2c", 'c', 1},
        {"notrump over a double", kNorth, {"1h", "X"}, "2t", "1h Db 2t", 'h', 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(c.dealer);
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        ASSERT_EQ(enterBid(c.bid), Outcome::Recorded);
        EXPECT_EQ(history(), c.history);
        EXPECT_EQ(currentCall(), c.bid + "S");
        EXPECT_EQ(lastCall(), c.bid + "S");
        EXPECT_EQ(g.nsLastBidStrain, c.sideStrain);
        EXPECT_EQ(g.nsCallStage, c.stage);
        EXPECT_EQ(g.lastBidderSeat, kSouth);
        EXPECT_EQ(g.doubleFactor, 1);   // a bid lifts a double
        EXPECT_EQ(g.westPassCount, 0);  // South's passes are no longer counted for West
        EXPECT_EQ(g.misBidMark, 0);
        EXPECT_EQ(g.callEntryState, 0);
    }
}

// The contract record follows the computer's bids, not the user's: after North's 2D and
// South's 7NT it still reads 2D. A computer bid that finds no room above 7NT is a pass, and
// the current call stays South's 7NT, whatever the strain tried and however it was raised.
TEST_F(UserBidTest, ComputerBidAboveTheUsersSevenNotrumpLeavesItStanding) {
    struct Case {
        std::string why;
        char level;
        char strain;
        bool raiseFirst;  // the rule raised the level itself before bidding
    };
    const std::vector<Case> cases = {
        {"a cheapest spade bid", '1', 's', false},
        {"a notrump bid at the same level", '7', 't', false},
        {"a raise past seven", '1', 'h', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth);
        calls(kNorth, {"2d", "P"});
        ASSERT_EQ(enterBid("7t"), Outcome::Recorded);
        ASSERT_EQ(std::string(g.contractCall.begin() + 1, g.contractCall.end()), "2dN");
        actAs(kWest);
        g.newBidLevel = c.level;
        if (c.raiseFirst) raiseOneLevel();
        makeCall(c.strain);
        EXPECT_EQ(history(), "2d P 7t P");
        EXPECT_EQ(currentCall(), "7tS");
        EXPECT_EQ(g.ewCallStage, 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(UserBidTest, CallAlreadyOnRecordIsNotRecordedAgain) {
    for (std::string_view bid : {"1s", "1t"}) {
        SCOPED_TRACE(std::string(bid));
        newBoard(kEast);
        call(kEast, "1h");
        g.userCallAccepted = 1;
        g.userCallCheckDigits = {0, '0', 'h', ' '};
        EXPECT_EQ(enterBid(bid), Outcome::Recorded);
        EXPECT_EQ(history(), "1h");
        EXPECT_EQ(currentCall(), "1hE");
        EXPECT_EQ(g.nsCallStage, 0);
        EXPECT_EQ(g.userCallCheckDigits[2], '0');  // the misbid state is cleared all the same
    }
}

// ---- Insufficient bids and their correction ------------------------------------------------

TEST_F(UserBidTest, InsufficientBidIsRefusedUntilCorrectedHighEnough) {
    struct Case {
        std::string over;     // East's opening
        std::string misbid;   // the user's insufficient bid
        char reference;       // the level the correction must beat by two
        std::string tooLow;   // a correction still refused
        std::string correct;  // the cheapest sufficient bid in the misbid's strain
    };
    const std::vector<Case> cases = {
        {"2h", "2c", '1', "2c", "3c"},  // a lower strain at the same level
        {"2h", "1s", '0', "1s", "2s"},  // a higher strain one level too low
        {"2h", "2h", '1', "2h", "3h"},  // the same bid
        {"2s", "1t", '0', "1t", "2t"}, {"3d", "3c", '2', "3c", "4c"}, {"4s", "4h", '3', "4h", "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.misbid + " over " + c.over);
        newBoard(kEast);
        call(kEast, c.over);

        EXPECT_EQ(enterBid(c.misbid), Outcome::RefusedByBox);
        EXPECT_EQ(misbidMarked, 1);
        EXPECT_EQ(g.callEntryState, 1);
        EXPECT_EQ(g.userCallCheckDigits[1], c.reference);
        EXPECT_EQ(g.userCallCheckDigits[2], c.misbid[1]);
        EXPECT_EQ(history(), c.over);

        EXPECT_NE(enterBid(c.tooLow), Outcome::Recorded);
        EXPECT_EQ(history(), c.over);
        EXPECT_EQ(g.nsCallStage, 0);

        EXPECT_EQ(enterBid(c.correct), Outcome::Recorded);
        EXPECT_EQ(history(), c.over + " " + c.correct);
        EXPECT_EQ(currentCall(), c.correct + "S");
        EXPECT_EQ(g.userCallCheckDigits[1], '0');
        EXPECT_EQ(g.userCallCheckDigits[2], '0');
        EXPECT_EQ(g.callEntryState, 0);
        EXPECT_EQ(g.nsCallStage, 1);
    }
}

TEST_F(UserBidTest, CorrectionThatIsStillTooLowIsRefusedByTheRecorder) {
    // Over 2H the user bid 2C; should a correction to 2C reach the recorder, it refuses it.
    call(kNorth, "P");
    call(kEast, "2h");
    EXPECT_EQ(enterBid("2c"), Outcome::RefusedByBox);
    actAs(kSouth);
    g.userCallLevel = '2';
    g.userCallStrain = 'c';
    g.userCallPending = 0;
    recordUserSuitBid();
    EXPECT_EQ(g.userCallPending, 1);
    EXPECT_EQ(g.misBidMark, 1);
    EXPECT_EQ(g.callEntryState, 2);
    EXPECT_EQ(history(), "P 2h");
    EXPECT_EQ(currentCall(), "2hE");
}

TEST_F(UserBidTest, MisbidOverNorthSouthBidKeepsTheContractOnce) {
    calls(kNorth, {"1s", "P"});
    g.contractCall = {0, '1', 'd', 'E'};  // a stale copy of the contract
    EXPECT_EQ(enterBid("1c"), Outcome::RefusedByBox);
    EXPECT_EQ(g.contractCall[kCallLevel], '1');  // partner's 1S kept as the contract
    EXPECT_EQ(g.contractCall[kCallStrain], 's');
    EXPECT_EQ(g.contractCall[kCallLetter], 'N');
    g.contractCall = {0, '1', 'h', 'N'};
    g.userCallStrain = 'd';
    commitUserCall();  // a second misbid in the same turn
    EXPECT_EQ(g.callEntryState, 2);
    EXPECT_EQ(g.contractCall[kCallStrain], 'h');  // not saved again
}

// ---- The competitive rule's forced repetition -----------------------------------------------

TEST_F(UserBidTest, AfterTheCompetitiveRuleASufficientBidIsRecordedAtOnce) {
    // East's cue bid in spades over North's weak two sets the mark; South's sufficient bid
    // over it is no misbid (it was refused once, with the misbid alert, and had to be entered
    // again).
    call(kNorth, "2s");
    call(kEast, "3s");
    g.competitiveNotrumpMark = 1;

    EXPECT_EQ(enterBid("4s"), Outcome::Recorded);
    EXPECT_EQ(misbidMarked, 0);
    EXPECT_EQ(history(), "2s 3s 4s");
    EXPECT_EQ(currentCall(), "4sS");
    EXPECT_EQ(g.competitiveNotrumpMark, 0);
}

TEST_F(UserBidTest, AfterTheCompetitiveRuleAMisbidIsCorrectedInItsStrain) {
    call(kEast, "1s");
    g.competitiveNotrumpMark = 1;

    EXPECT_EQ(enterBid("1h"), Outcome::RefusedByBox);
    EXPECT_EQ(g.userCallCheckDigits[2], 'h');
    EXPECT_EQ(enterBid("2h"), Outcome::Recorded);
    EXPECT_EQ(history(), "1s 2h");
    EXPECT_EQ(currentCall(), "2hS");
    EXPECT_EQ(g.competitiveNotrumpMark, 0);
}

TEST_F(UserBidTest, BidIsNotLostWhenItsRefusalCannotBeMarked) {
    // After a refused double the misbid marks are not kept; the competitive rule must then
    // not swallow the user's sufficient bid.
    call(kEast, "1s");
    g.competitiveNotrumpMark = 1;
    g.userCallConventionMark = 1;
    EXPECT_EQ(enterBid("2h"), Outcome::Recorded);
    EXPECT_EQ(history(), "1s 2h");
    EXPECT_EQ(currentCall(), "2hS");
    EXPECT_EQ(g.userCallPending, 0);
    EXPECT_EQ(g.nsCallStage, 1);
}

}  // namespace
