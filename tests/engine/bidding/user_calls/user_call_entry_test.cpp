// Reading the user's call: the snapshot of the side's records, the end of cue bidding when the
// user answers partner's cue bid with Blackwood, the six-level minor alert after an ace ask,
// and the bidding box reaching the reading for a bid and for a redouble before the computer
// seats call on.
#include "engine/bidding/user_calls/user_call_entry.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "tests/engine/core/auction_fixture.h"
#include "tests/support/auction_state.h"
#include "ui/logic/call_entry.h"

namespace {

// South is to read its call with North-South's records written straight into the record:
// hearts agreed, North's 5♥ the last bid after South's Blackwood, no ask pending ('0'), the
// Advanced level and Blackwood on. Alerts are off unless a row turns them on, so the mark the
// reading leaves is seen as it stands.
class UserCallEntryTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        actAsTestSeat(kSouth);
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.optStopConvAlerts = 1;
        g.nsSlamAskState = '0';
        g.sideHighestSuitNamed[1] = 'h';
        g.nsCallStage = 6;
        setCall(g.nsSavedCallA, "1hN");
        setCall(g.nsSavedCallD, "4tS");
        setCall(g.nsLastBid, "5hN");
        g.auctionLetterPair[2] = 'S';
        g.alertAskerLetters = {kUnset, kUnset, kUnset};
    }

    // The user's call as the bidding box leaves it: "6c", "P", or "X" for a double.
    void userCalls(std::string_view call) {
        g.userCallLevel = call == "P" || call == "X" ? kUnset : call[0];
        g.userCallStrain = call == "P" ? 'p' : call == "X" ? kUnset : call[1];
        interpretUserCall();
    }
};

// ---- The snapshot ----------------------------------------------------------------------------

TEST_F(UserCallEntryTest, SnapshotTakesTheSidesRecordsAsTheyStand) {
    setCall(g.nsLastCall, "6cS");
    setCall(g.ewLastBid, "5dE");
    setCall(g.nsSavedCallE, "2cS");
    setCall(g.nsSavedCallF, "3hN");
    g.nsGameForcing = 1;
    g.nsCueBidMade = 1;

    const UserCallSnapshot s = takeUserCallSnapshot();
    EXPECT_EQ(callText(s.ourLastBid), "5hN");
    EXPECT_EQ(callText(s.recordedCall), "6cS");
    EXPECT_EQ(callText(s.theirLastBid), "5dE");
    EXPECT_EQ(callText(s.savedCallA), "1hN");
    EXPECT_EQ(callText(s.savedCallD), "4tS");
    EXPECT_EQ(callText(s.savedCallE), "2c ") << "the bidder is read when needed";
    EXPECT_EQ(callText(s.savedCallF), "3h ");
    EXPECT_TRUE(s.gameForcing);
    EXPECT_EQ(s.askState, '0');
    EXPECT_EQ(s.highestSuit, 'h');
    EXPECT_TRUE(s.suitNamed());
    EXPECT_TRUE(s.cueBidMade);
    EXPECT_FALSE(s.jumpShiftMade);
}

TEST_F(UserCallEntryTest, EveryCallIsReadWithSouthActingAndNothingDecided) {
    for (const std::string_view call : {"P", "X", "2c"}) {
        SCOPED_TRACE(std::string(call));
        g.bidDecidedFlag = 1;
        g.actingLetter = 'N';
        userCalls(call);
        EXPECT_EQ(g.bidDecidedFlag, 0);
        EXPECT_EQ(g.actingLetter, 'S');
    }
}

// ---- Partner's cue bid answered by Blackwood -------------------------------------------------

TEST_F(UserCallEntryTest, BlackwoodOverPartnersCueBidEndsTheCueBidding) {
    struct Case {
        std::string name;
        std::string_view call;
        bool blackwood;
        bool cueBidAfter;
    };
    const std::vector<Case> cases = {
        {"4NT asks for aces: the cue bidding is over", "4t", true, false},
        {"5NT is no ace ask", "5t", true, true},
        {"four of the suit goes on cue bidding", "4h", true, true},
        {"without Blackwood 4NT is no ask", "4t", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.nsCueBidMade = 1;
        g.nsBlackwood = c.blackwood;
        userCalls(c.call);
        EXPECT_EQ(g.nsCueBidMade != 0, c.cueBidAfter);
    }
}

// ---- The six-level minor after an ace ask ----------------------------------------------------

// After hearts are agreed and the aces asked, a six-level bid in a new minor is alerted
// (South's mark); a bid in the agreed suit, in notrump, below the six level, or back in a
// minor the auction has already named as partner's or our own is not. North's mark from an
// earlier six-level minor is dropped by any other call of the user but a notrump bid.
TEST_F(UserCallEntryTest, SixLevelMinorAfterAnAceAskIsMarkedForItsAlert) {
    struct Case {
        std::string name;
        std::string_view call;
        std::function<void(AGlobal&)> setup;
        char mark;  // alertAskerLetters[2] afterwards
    };
    const auto none = [](AGlobal&) {};
    const std::vector<Case> cases = {
        {"6c, a new minor", "6c", none, 'S'},
        {"6d, a new minor", "6d", none, 'S'},
        {"6h, the agreed suit", "6h", none, ' '},
        {"6NT", "6t", none, ' '},
        {"5c, below the six level", "5c", none, ' '},
        {"6c after our last bid in clubs", "6c", [](AGlobal& r) { setCall(r.nsLastBid, "5cN"); },
         ' '},
        {"6c: partner opened 1c and asked for aces", "6c",
         [](AGlobal& r) {
             setCall(r.nsSavedCallA, "1cN");
             r.auctionLetterPair[2] = 'N';
         },
         ' '},
        {"6c: the asker made our last bid over our saved club call", "6c",
         [](AGlobal& r) {
             setCall(r.nsSavedCallD, "3cS");
             r.auctionLetterPair[2] = 'N';
         },
         ' '},
        {"6c at the Intermediate level", "6c",
         [](AGlobal& r) {
             r.levelAdvanced = 0;
             r.levelIntermediate = 1;
         },
         ' '},
        {"6c with no suit named", "6c", [](AGlobal& r) { r.sideHighestSuitNamed[1] = 'b'; }, ' '},
        {"6c while an ask is answered", "6c", [](AGlobal& r) { r.nsSlamAskState = '1'; }, ' '},
        {"6c without Blackwood", "6c", [](AGlobal& r) { r.nsBlackwood = 0; }, ' '},
        {"North's mark stays over a six-level minor", "6d",
         [](AGlobal& r) {
             r.nsSlamAskState = '1';
             r.alertAskerLetters[2] = 'N';
         },
         'N'},
        {"North's mark dropped by 6h", "6h", [](AGlobal& r) { r.alertAskerLetters[2] = 'N'; }, ' '},
        {"North's mark dropped by a pass", "P", [](AGlobal& r) { r.alertAskerLetters[2] = 'N'; },
         ' '},
        {"North's mark dropped by a double", "X", [](AGlobal& r) { r.alertAskerLetters[2] = 'N'; },
         ' '},
        {"North's mark kept over a notrump bid", "6t",
         [](AGlobal& r) { r.alertAskerLetters[2] = 'N'; }, 'N'},
        {"North's mark kept at the Intermediate level", "P",
         [](AGlobal& r) {
             r.alertAskerLetters[2] = 'N';
             r.levelAdvanced = 0;
         },
         'N'},
        {"with alerts on and nothing else to explain, the alert check drops the mark", "6c",
         [](AGlobal& r) { r.optStopConvAlerts = 0; }, ' '},
        {"with alerts on and partner's Blackwood still to explain, the mark stays", "6c",
         [](AGlobal& r) {
             r.optStopConvAlerts = 0;
             r.alertBlackW = 1;
             r.callAlertFlags[kAlertBlackwood] = 1;
         },
         'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(g);
        userCalls(c.call);
        EXPECT_EQ(g.alertAskerLetters[2], c.mark);
    }
}

// ---- Reached from the bidding box ------------------------------------------------------------

// The bidding box reads South's call after recording it and before the computer seats call on.
class UserCallFromBiddingBoxTest : public AuctionTest {
protected:
    // A bidding box whose computer seats only note what the record holds when they are asked
    // to call.
    ui_logic::CallEntry biddingBox(std::function<void()> atComputerCalls) {
        ui_logic::CallEntryHooks hooks;
        hooks.runComputerBids = std::move(atComputerCalls);
        return ui_logic::CallEntry(std::move(hooks));
    }
};

// North's 4♣ cue bid in agreed hearts; South's 4NT on the box asks for aces, so by the time
// the computer seats call the side's cue bidding is over.
TEST_F(UserCallFromBiddingBoxTest, BlackwoodEnteredOnTheBoxEndsTheCueBidding) {
    g.optFastPlay = 1;
    g.nsBlackwood = 1;
    calls(kNorth, {"1h", "P", "3h", "P", "4c", "P"});
    g.nsCueBidMade = 1;

    int computerTurns = 0;
    Flag cueBidAtComputerCalls = 1;
    ui_logic::CallEntry box = biddingBox([&] {
        ++computerTurns;
        cueBidAtComputerCalls = g.nsCueBidMade;
    });
    box.reset();
    ASSERT_FALSE(ui_logic::enterCall(box, '4', 't').has_value());
    ASSERT_EQ(history(), "1h P 3h P 4c P 4t");
    EXPECT_EQ(computerTurns, 1);
    EXPECT_EQ(cueBidAtComputerCalls, 0);
}

// South's redouble of East's double is read too: North's six-level minor mark from before is
// dropped before the computer seats call.
TEST_F(UserCallFromBiddingBoxTest, RedoubleOnTheBoxIsReadBeforeTheComputerCalls) {
    newBoard(kNorth, "N:T98.JT9.JT9.JT98 765.876.876.7654 AKQJ.AKQ.AKQ.AKQ 432.5432.5432.32");
    g.optFastPlay = 1;
    g.optStopConvAlerts = 1;
    g.levelAdvanced = 1;
    g.nsBlackwood = 1;
    calls(kNorth, {"P", "1d", "4c", "P", "P", "X"});
    g.sideHighestSuitNamed[1] = 'c';
    g.alertAskerLetters[2] = 'N';

    char markAtComputerCalls = 'N';
    ui_logic::CallEntry box = biddingBox([&] { markAtComputerCalls = g.alertAskerLetters[2]; });
    box.reset();
    box.press(ui_logic::BoxButton::Double);
    ASSERT_FALSE(box.lastRefusal().has_value());
    ASSERT_EQ(history(), "P 1d 4c P P Db RD");
    EXPECT_EQ(markAtComputerCalls, kUnset);
}

}  // namespace
