#include "engine/core/call_recording.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/user_bid.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using CallRecordingTest = AuctionTest;

// ---- Fitting a bid above the current call ------------------------------------------------

TEST_F(CallRecordingTest, BidIsPlacedAtTheLevelItNeeds) {
    struct Case {
        std::string opening;  // East's bid ("" when nobody has bid)
        char level;           // the level South's rule asks for
        char strain;
        std::string made;  // the bid South makes
    };
    const std::vector<Case> cases = {
        {"", '1', 'c', "1c"},   {"1h", '1', 's', "1s"},  // a higher strain fits at the same level
        {"1h", '1', 'd', "2d"},                          // a lower strain needs the next level
        {"3d", '2', 's', "4s"},  // a level too low becomes one above the current call
        {"1h", '3', 'h', "3h"}, {"2s", '2', 's', "3s"},  // the same bid again goes one higher
        {"1c", '4', 't', "4t"}, {"6s", '1', 't', "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening + " then " + c.level + c.strain);
        newBoard(kEast);
        if (!c.opening.empty()) call(kEast, c.opening);
        actAs(kSouth);
        g.newBidLevel = c.level;
        makeCall(c.strain);
        EXPECT_EQ(g.auctionHistory.back(), c.made);
        EXPECT_EQ(currentCall(), c.made + "S");
        EXPECT_EQ(g.contractCall[kCallLevel], c.made[0]);
        EXPECT_EQ(g.contractCall[kCallStrain], c.made[1]);
        EXPECT_EQ(g.contractCall[kCallLetter], 'S');
        EXPECT_EQ(g.nsLastCall[kCallLevel], c.made[0]);
        EXPECT_EQ(g.nsLastCall[kCallStrain], c.made[1]);
        EXPECT_EQ(g.nsLastCall[kCallLetter], 'S');
        EXPECT_EQ(g.nsCallStage, 1);
        EXPECT_EQ(g.lastBidderSeat, kSouth);
        EXPECT_EQ(g.doubleFactor, 1);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(CallRecordingTest, BidClearsTheBiddersAndTheNextSeatsPassCounts) {
    calls(kNorth, {"1c", "P", "P"});
    ASSERT_EQ(g.westPassCount, 1);  // South passed
    ASSERT_EQ(g.northPassCount, 0);
    call(kWest, "1h");
    EXPECT_EQ(g.westPassCount, 0);   // West's own counter
    EXPECT_EQ(g.northPassCount, 0);  // its left-hand opponent's
    EXPECT_EQ(g.southPassCount, 1);  // East's pass is still counted for South
    EXPECT_EQ(g.ewCallStage, 1);
    EXPECT_EQ(g.nsCallStage, 1);
}

TEST_F(CallRecordingTest, OnlyASuitBidChangesTheSidesLastBidStrain) {
    call(kNorth, "1h");
    EXPECT_EQ(g.nsLastBidStrain, 'h');
    call(kEast, "P");
    call(kSouth, "2t");
    EXPECT_EQ(g.nsLastBidStrain, 'h');
    EXPECT_EQ(g.ewLastBidStrain, kUnset);
}

// A side's last-bid record keeps the bid its first-call rules recorded: a later bid, whether a
// rule or the user makes it, moves only the side's last call, the current call and (for a suit)
// the last-bid strain. The rules over the opponents' notrump read "their bid" as the notrump
// opening and the suit they ran to from that strain and their recorded call.
TEST_F(CallRecordingTest, LaterBidLeavesTheSidesRecordedBidAndMovesItsStrain) {
    for (const bool userBid : {false, true}) {
        SCOPED_TRACE(userBid ? "South's 3C entered by the user" : "South's 3C made by a rule");
        newBoard(kNorth);
        calls(kNorth, {"1t", "P", "P", "2h", "P", "P"});
        if (userBid) {
            actAs(kSouth);
            g.workHandSeat = kSouth;
            g.userCallLevel = '3';
            g.userCallStrain = 'c';
            g.userCallPending = 0;
            recordUserSuitBid();
            markLastBidder();
        } else {
            call(kSouth, "3c");
        }
        calls(kWest, {"P", "P", "X", "P"});
        ASSERT_EQ(history(), "1t P P 2h P P 3c P P Db P");

        actAs(kWest);
        EXPECT_EQ(std::string({theirLastBid(kCallLevel), theirLastBid(kCallStrain),
                               theirLastBid(kCallLetter)}),
                  "1tN");
        EXPECT_EQ(theirLastBidStrain(), 'c');
        EXPECT_EQ(theirLastCall(kCallStrain), 'b');  // South's pass is their last call
        actAs(kNorth);
        CallChars ours{};
        ourLastBid(ours);
        EXPECT_EQ(std::string({ours[kCallLevel], ours[kCallStrain], ours[kCallLetter]}), "1tN");
    }
}

// ---- Bids that cannot be made --------------------------------------------------------------

TEST_F(CallRecordingTest, BidBelowASevenLevelContractIsRecordedAsAPass) {
    calls(kNorth, {"7s"});
    actAs(kEast);
    const std::int32_t southPasses = g.southPassCount;
    g.newBidLevel = '7';
    makeCall('h');
    EXPECT_EQ(history(), "7s P");
    EXPECT_EQ(currentCall(), "7sN");
    EXPECT_EQ(g.ewCallStage, 0);
    EXPECT_EQ(g.southPassCount, southPasses + 1);
    EXPECT_EQ(g.keepContractMark, 0);  // auctionCharB is blank after the deal's reset
}

TEST_F(CallRecordingTest, RefusedBidKeepsTheMarkWhileTheRulesNoteASequence) {
    calls(kNorth, {"7s"});
    g.auctionCharB = 'S';
    actAs(kEast);
    g.newBidLevel = '1';
    makeCall('d');
    EXPECT_EQ(history(), "7s P");
    EXPECT_EQ(g.keepContractMark, 1);
}

TEST_F(CallRecordingTest, RefusedBidLeavesADoubleOnTheContract) {
    calls(kNorth, {"7s", "X"});
    ASSERT_EQ(g.callBidder, 'D');
    actAs(kSouth);
    g.newBidLevel = '7';
    makeCall('h');
    EXPECT_EQ(history(), "7s Db P");
    EXPECT_EQ(currentCall(), "7sD");
    EXPECT_EQ(g.doubleFactor, 2);
}

// The seat's double or redouble is already in the auction when the call is closed: a refused
// bid kept from earlier adds no pass after it.
TEST_F(CallRecordingTest, KeptRefusalAddsNoPassAfterTheSeatsOwnDouble) {
    for (const std::string& own : {std::string{"X"}, std::string{"XX"}}) {
        SCOPED_TRACE(own);
        newBoard(kNorth);
        own == "X" ? calls(kNorth, {"3d", "X"}) : calls(kNorth, {"3d", "X", "XX"});
        const std::string made = history();
        actAs(own == "X" ? kEast : kSouth);
        ASSERT_EQ(g.doublerLetter, g.actingLetter);
        g.doubleMark = 1;
        g.keepContractMark = 1;
        g.auctionCharB = 'S';
        makeCall(kNoStrain);
        EXPECT_EQ(history(), made);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// A raise past seven is refused; the current call stands as it is (the contract record is not
// read: it need not hold the current call).
TEST_F(CallRecordingTest, RaisingPastSevenIsRefusedAndTheCurrentCallStands) {
    struct Case {
        char level;
        bool twoLevels;
        char newLevel;  // the level asked for
        bool refused;
    };
    const std::vector<Case> cases = {
        {'1', false, '2', false}, {'6', false, '7', false}, {'7', false, '5', true},
        {'3', true, '5', false},  {'5', true, '7', false},  {'6', true, '5', true},
        {'7', true, '5', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.level} + (c.twoLevels ? " two levels" : " one level"));
        newBoard(kNorth);
        call(kNorth, "5c");  // the contract
        g.callLevel = c.level;
        g.callStrain = 's';
        g.callBidder = 'E';
        g.keepContractMark = 0;
        c.twoLevels ? raiseTwoLevels() : raiseOneLevel();
        EXPECT_EQ(g.newBidLevel, c.refused ? c.level : c.newLevel);
        EXPECT_EQ(g.keepContractMark, c.refused ? 1 : 0);
        EXPECT_EQ(currentCall(), (std::string{c.level, 's', 'E'}));
    }
}

TEST_F(CallRecordingTest, WeakHandDoesNotIntroduceALowerSuitInCompetition) {
    struct Case {
        int points;
        bool refused;
    };
    for (const Case& c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.points);
        newBoard(kNorth);
        calls(kNorth, {"1s", "2h"});
        actAs(kSouth);
        g.bidderPoints = c.points;
        g.newBidLevel = '2';
        makeCall('d');
        if (c.refused) {
            EXPECT_EQ(history(), "1s 2h P");
            EXPECT_EQ(currentCall(), "2hE");
            EXPECT_EQ(g.nsCallStage, 1);
            EXPECT_EQ(g.westPassCount, 1);
        } else {
            EXPECT_EQ(history(), "1s 2h 3d");
            EXPECT_EQ(g.nsCallStage, 2);
        }
    }
}

TEST_F(CallRecordingTest, WeakHandStillBidsInAGameForcingOrNotrumpAuction) {
    for (Flag AGlobal::*mark : {&AGlobal::nsGameForcing, &AGlobal::nsNotrumpAuction}) {
        newBoard(kNorth);
        calls(kNorth, {"1s", "2h"});
        g.*mark = 1;
        actAs(kSouth);
        g.bidderPoints = 5;
        g.newBidLevel = '2';
        makeCall('d');
        EXPECT_EQ(history(), "1s 2h 3d");
    }
}

// ---- Passes ---------------------------------------------------------------------------------

TEST_F(CallRecordingTest, PassIsRecordedForTheSeatThatPasses) {
    struct Case {
        Seat passer;
        Flag southEntry;
        char letter;
    };
    const std::vector<Case> cases = {
        {kNorth, 0, 'N'}, {kEast, 0, 'E'}, {kSouth, 1, 'S'}, {kWest, 0, 'W'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        newBoard(kNorth);
        g.callEntryFlag = 0;
        call(c.passer, "P");
        EXPECT_EQ(history(), "P");
        EXPECT_EQ(g.callEntryFlag, c.southEntry);
        EXPECT_EQ(g.lastPasserLetter, c.letter);
        const CallChars& last =
            (c.passer == kNorth || c.passer == kSouth) ? g.nsLastCall : g.ewLastCall;
        EXPECT_EQ(std::string(last.begin() + 1, last.end()), "0b ");
        EXPECT_EQ(currentCall(), "0b ");
    }
}

TEST_F(CallRecordingTest, StrainWithNothingToRecordIsALogicError) {
    actAs(kNorth);
    makeCall('b');
    EXPECT_EQ(g.logicErrorFlag, 1);
    EXPECT_TRUE(g.auctionHistory.empty());
}

// A call with no strain leaves the records of the calls alone: no last bidder, no stage, no
// contract of the seat's, so the seat's turn is still open and a pass can follow it.
TEST_F(CallRecordingTest, StrainWithNothingToRecordLeavesTheRecordsAlone) {
    for (const char strain : {'b', ' ', '0'}) {  // no strain; a strain read from empty records
        SCOPED_TRACE(strain);
        SetUp();
        calls(kEast, {"1h"});
        actAs(kSouth);
        makeCall(strain);
        EXPECT_EQ(g.logicErrorFlag, 1);
        EXPECT_EQ(g.auctionHistory, std::vector<std::string>{"1h"});
        EXPECT_EQ(g.lastBidderSeat, kEast);
        EXPECT_EQ(g.nsCallStage, 0);
        EXPECT_EQ(g.contractCall[kCallLetter], 'E');
        EXPECT_EQ(currentCall(), "1hE");
    }
}

// ---- Bids over doubles ------------------------------------------------------------------------

TEST_F(CallRecordingTest, BidOverADoubleLiftsIt) {
    calls(kNorth, {"1c", "X", "1h"});
    EXPECT_EQ(history(), "1c Db 1h");
    EXPECT_EQ(currentCall(), "1hS");
    EXPECT_EQ(g.doubleMark, 0);
    EXPECT_EQ(g.doubleFactor, 1);
    EXPECT_EQ(g.doublerLetter, '0');
}

TEST_F(CallRecordingTest, BidOverARedoubleLiftsIt) {
    calls(kNorth, {"1c", "X", "XX", "1h"});
    EXPECT_EQ(history(), "1c Db RD 1h");
    EXPECT_EQ(currentCall(), "1hW");
    EXPECT_EQ(g.doubleMark, 0);
    EXPECT_EQ(g.doubleFactor, 1);
    EXPECT_EQ(g.doublerLetter, '0');
    EXPECT_EQ(std::string(g.contractCall.begin() + 1, g.contractCall.end()), "1hW");
}

// ---- The laws of the auction --------------------------------------------------------------

TEST(CallLegalityTest, EachCallIsCheckedAgainstTheAuctionSoFar) {
    struct Case {
        std::vector<std::string> auction;
        std::string call;
        bool legal;
    };
    const std::vector<Case> cases = {
        {{}, "P", true},
        {{}, "1c", true},
        {{}, "Db", false},               // nothing to double
        {{"1h"}, "1s", true},            // a higher strain at the same level
        {{"1h"}, "1d", false},           // a lower strain needs the next level
        {{"1h"}, "1h", false},           // the same bid again
        {{"1s", "P", "P"}, "1t", true},  // passes do not count
        {{"3t"}, "4c", true},
        {{"7t"}, "7t", false},
        {{"1h"}, "Db", true},                  // right-hand opponent's bid
        {{"1h", "P", "P"}, "Db", true},        // the pass-out seat doubles the opening
        {{"1h", "P"}, "Db", false},            // partner's bid
        {{"1h", "Db"}, "Db", false},           // already doubled
        {{"1h", "Db"}, "RD", true},            // the opener's partner redoubles
        {{"1h", "Db", "P", "P"}, "RD", true},  // the opener redoubles
        {{"1h", "Db", "P"}, "RD", false},      // the doubler's partner
        {{"1h", "Db", "RD"}, "Db", false},     // a redoubled bid cannot be doubled
        {{"1h", "Db", "RD"}, "RD", false},
        {{"1h", "Db", "2c"}, "Db", true},  // a new bid lifts the double
        {{"1h"}, "8c", false},             // no call at all
        {{"1h"}, "2x", false},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const std::string& call : c.auction) text += call + ' ';
        SCOPED_TRACE(text + "then " + c.call);
        EXPECT_EQ(callIsLegal(c.auction, c.call), c.legal);
    }
}

TEST_F(CallRecordingTest, IllegalCallIsNeverRecordedAndIsALogicError) {
    calls(kNorth, {"1h", "P"});
    EXPECT_FALSE(recordLegalCall("1c"));
    EXPECT_FALSE(recordLegalCall("Db"));
    EXPECT_EQ(history(), "1h P");
    EXPECT_EQ(g.logicErrorFlag, 1);
    g.logicErrorFlag = 0;
    EXPECT_TRUE(recordLegalCall("2c"));
    EXPECT_EQ(history(), "1h P 2c");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(CallRecordingTest, InsufficientBidOutOfStepWithTheHistoryBecomesAPass) {
    // The history holds 2S while the current call was left at 1H: the bid that makeCall
    // places above the current call is not sufficient, so the seat passes and the engine
    // reports the fault.
    calls(kNorth, {"1h"});
    g.auctionHistory.back() = "2s";
    actAs(kEast);
    g.newBidLevel = '1';
    makeCall('s');
    EXPECT_EQ(history(), "2s P");
    EXPECT_EQ(g.logicErrorFlag, 1);
    EXPECT_EQ(currentCall(), "1hN");
}

}  // namespace
