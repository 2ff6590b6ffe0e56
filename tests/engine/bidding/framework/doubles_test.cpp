/*
 * Checks how doubles and redoubles are recorded in the shared auction state. The cases replay
 * calls from North, and some then put a seat on turn with actAs and run the recording functions
 * directly, since those act for that seat. A refused call must leave the history and the double
 * factor as they were. The last three cases cover the takeout double, which also counts as the
 * side's bid, against a penalty double, which does not.
 */
#include "engine/bidding/framework/doubles.h"

#include <string>

#include "engine/core/seat_order.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using DoublesTest = AuctionTest;

std::string record(const CallChars& call) {
    return {call[kCallLevel], call[kCallStrain], call[kCallLetter]};
}

TEST_F(DoublesTest, PartnersBidIsNeverDoubled) {
    calls(kNorth, {"1h", "P"});
    actAs(kSouth);
    recordDouble();
    recordDoubleOrRedouble();
    EXPECT_EQ(history(), "1h P");
    EXPECT_EQ(currentCall(), "1hN");
    EXPECT_EQ(g.doubleMark, 0);
    EXPECT_EQ(g.doubleFactor, 1);
}

TEST_F(DoublesTest, DoubleMarksTheContractAndTheDoublersLastCall) {
    calls(kNorth, {"2h", "X"});
    EXPECT_EQ(history(), "2h Db");
    // The double's D replaces the bidder's letter here, so only doubledContract still shows that
    // North owns the 2h.
    EXPECT_EQ(currentCall(), "2hD");
    EXPECT_EQ(record(g.doubledContract), "2hN");
    EXPECT_EQ(record(g.ewLastCall), "2hD");
    EXPECT_EQ(g.doubleMark, 1);
    EXPECT_EQ(g.doubleFactor, 2);
    EXPECT_EQ(g.doublerLetter, 'E');
}

TEST_F(DoublesTest, RedoubleMultipliesByFourAndSettlesTheDouble) {
    calls(kNorth, {"1c", "X", "XX"});
    EXPECT_EQ(history(), "1c Db RD");
    EXPECT_EQ(currentCall(), "1cZ");
    EXPECT_EQ(g.doubleFactor, 4);
    EXPECT_EQ(g.doubleStateMark, 0);
    EXPECT_EQ(g.redoublerLetter, 'S');
    // East doubled, but the redouble overwrites this letter too, so afterwards it no longer tells
    // who doubled.
    EXPECT_EQ(g.doublerLetter, 'S');
    EXPECT_EQ(record(g.nsLastCall), "  Z");  // a redouble names no level or strain
    EXPECT_EQ(record(g.doubledContract), "1cN");
}

TEST_F(DoublesTest, DoublingARedoubledBidIsRefusedAsALogicError) {
    calls(kNorth, {"1c", "X", "XX"});
    actAs(kWest);
    recordDouble();
    recordDoubleOrRedouble();
    EXPECT_EQ(history(), "1c Db RD");
    EXPECT_EQ(g.doubleFactor, 4);
    EXPECT_EQ(g.callBidder, 'Z');
    EXPECT_EQ(record(g.doubledContract), "1cN");
    EXPECT_EQ(g.logicErrorFlag, 1);
}

TEST_F(DoublesTest, RedoublingOneselfOrPartnersDoubleIsRefused) {
    // East doubles North's 1C; West (East's partner) cannot redouble East's double.
    calls(kNorth, {"1c", "X", "P"});
    actAs(kWest);
    // The marks are set by hand to ask for a redouble instead of a double.
    g.doubleCallMark = 0;
    g.redoubleCallMark = 1;
    recordDoubleOrRedouble();
    EXPECT_EQ(history(), "1c Db P");
    EXPECT_EQ(g.doubleFactor, 2);
    EXPECT_EQ(g.logicErrorFlag, 1);
}

TEST_F(DoublesTest, TakeoutDoubleAsFirstCallStandsForTheSidesBid) {
    call(kNorth, "1h");
    actAs(kEast);
    bool decided = false;
    EXPECT_EQ(decideTakeoutDouble(decided), 'E');
    EXPECT_TRUE(decided);
    EXPECT_EQ(history(), "1h Db");
    // East named no suit, yet the side's bid record now carries his letter.
    EXPECT_EQ(g.ewLastBid[kCallLetter], 'E');
    EXPECT_EQ(g.auctionFlagD, 1);
    EXPECT_EQ(g.ewBidRuleMark, 1);
    EXPECT_EQ(g.doubleFactor, 2);
}

TEST_F(DoublesTest, PenaltyDoubleLeavesTheSidesBidAlone) {
    calls(kNorth, {"1h", "X"});
    EXPECT_EQ(g.ewLastBid[kCallLetter], kUnset);
}

TEST_F(DoublesTest, ReopeningDoubleBehindAPassedPartnerIsNoted) {
    for (const bool partnerPassedHand : {true, false}) {
        SCOPED_TRACE(partnerPassedHand);
        newBoard(kNorth);
        calls(kNorth, {"1h", "P", "P"});
        // East is the partner of West, who doubles; with this flag set the doubler's letter is
        // noted, otherwise '0'.
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kEast))] = partnerPassedHand;
        actAs(kWest);
        Flag decided = 0;
        decideTakeoutDouble(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.auctionCharC, partnerPassedHand ? 'W' : '0');
    }
}

}  // namespace
