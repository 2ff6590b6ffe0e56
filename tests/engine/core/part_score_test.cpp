#include "engine/core/part_score.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using PartScoreTest = AuctionTest;

// Below-the-line totals of the rubber so far: North-South's three games, East-West's three.
struct Rows {
    std::int32_t ns1 = 0, ns2 = 0, ns3 = 0, ew1 = 0, ew2 = 0, ew3 = 0;
};

void writeRows(AGlobal& g, const Rows& rows) {
    const std::int32_t totals[] = {rows.ns1, rows.ns2, rows.ns3, rows.ew1, rows.ew2, rows.ew3};
    for (std::size_t row = 1; row <= 6; ++row) g.scoreRows[row][6] = totals[row - 1];
}

// An opening, a pass by the next seat, and the opener's partner's bid.
struct Case {
    std::string name;
    Rows rows;
    Seat opener;
    std::string opening;
    std::string response;
    std::string history;  // the auction as recorded
    std::string current;  // the current call afterwards
};

TEST_F(PartScoreTest, BidIsFittedToThePartScore) {
    const std::vector<Case> cases = {
        // Partner's 2h with 40 below the line already makes game: pass.
        {"40 over 2h", {40}, kNorth, "2h", "4h", "2h P P", "2hN"},
        {"10 changes nothing", {10}, kNorth, "2h", "4h", "2h P 4h", "4hS"},
        {"a game below the line changes nothing", {100}, kNorth, "2h", "4h", "2h P 4h", "4hS"},
        {"second game, 40 over 2h", {120, 40}, kNorth, "2h", "4h", "2h P P", "2hN"},
        // 70 and partner's 1h is game already.
        {"70 over 1h", {70}, kNorth, "1h", "3h", "1h P P", "1hN"},
        // Notrump over partner's one-level suit is never adjusted.
        {"70, notrump over 1h", {70}, kNorth, "1h", "3t", "1h P 3t", "3tS"},
        // 70 needs only two notrump over partner's 2h.
        {"70, notrump over 2h", {70}, kNorth, "2h", "4t", "2h P 2t", "2tS"},
        {"80 over 1s", {80}, kNorth, "1s", "4s", "1s P P", "1sN"},
        // With 40, two spades over partner's 1s is game; with 20 or 30 it takes three.
        {"40 raising 1s", {40}, kNorth, "1s", "4s", "1s P 2s", "2sS"},
        {"30 raising 1s", {30}, kNorth, "1s", "4s", "1s P 3s", "3sS"},
        {"20 raising 1s", {20}, kNorth, "1s", "4s", "1s P 3s", "3sS"},
        // East-West in the third game: every threshold is compared with their 45 (or 35).
        {"East-West 45 in the third game",
         {120, 0, 0, 0, 100, 45},
         kWest,
         "2h",
         "4h",
         "2h P P",
         "2hW"},
        {"East-West 35 in the third game",
         {120, 0, 0, 0, 100, 35},
         kWest,
         "2h",
         "4h",
         "2h P 4h",
         "4hE"},
        // North-South's part score does not count for East-West.
        {"East-West without a part score", {40}, kEast, "2h", "4h", "2h P 4h", "4hW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(c.opener);
        writeRows(g, c.rows);
        calls(c.opener, {c.opening, "P", c.response});
        EXPECT_EQ(history(), c.history);
        EXPECT_EQ(currentCall(), c.current);
    }
}

// North opens 1s, South answers 2c and North raises to 3c (or bids 3h); South bids game in
// spades. Partner's three-level contract is refused only when it already makes game: three
// of a major always, three of a minor (60) with 40 or more, or doubled (120) with any part score.
TEST_F(PartScoreTest, MajorGameOverPartnersThreeLevelContract) {
    struct ThreeLevelCase {
        std::string name;
        std::int32_t partScore;
        std::string threeLevel;
        std::string overIt;  // East's call over North's three-level bid
        std::string history;
    };
    const std::vector<ThreeLevelCase> cases = {
        {"30 over 3c: 90 is no game", 30, "3c", "P", "1s P 2c P 3c P 4s"},
        {"20 over 3c: 80 is no game", 20, "3c", "P", "1s P 2c P 3c P 4s"},
        {"40 over 3c makes game", 40, "3c", "P", "1s P 2c P 3c P P"},
        {"30 over 3c doubled makes game", 30, "3c", "X", "1s P 2c P 3c Db P"},
        {"30 over 3h makes game", 30, "3h", "P", "1s P 2c P 3h P P"},
    };
    for (const ThreeLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kNorth);
        writeRows(g, {c.partScore});
        calls(kNorth, {"1s", "P", "2c", "P", c.threeLevel, c.overIt});
        g.sideHighestSuitNamed[1] = 's';  // spades stay the side's highest suit
        call(kSouth, "4s");
        EXPECT_EQ(history(), c.history);
    }
}

TEST_F(PartScoreTest, NoAdjustmentUnderChicagoScoringOrWhenReplaying) {
    for (Flag AGlobal::*mode : {&AGlobal::scoringMode, &AGlobal::optNY, &AGlobal::noScoreMode}) {
        newBoard(kNorth);
        writeRows(g, {40});
        g.*mode = 1;
        calls(kNorth, {"2h", "P", "4h"});
        EXPECT_EQ(history(), "2h P 4h");
    }
}

TEST_F(PartScoreTest, RefusedBidOnAHintMarksTheSeatAsPassed) {
    writeRows(g, {40});
    calls(kNorth, {"2h", "P"});
    g.hintRequested = 1;
    call(kSouth, "4h");
    EXPECT_EQ(history(), "2h P P");
    EXPECT_EQ(g.seatFlagD[static_cast<std::size_t>(seatIndexNSWE(kSouth))], 1);
}

TEST_F(PartScoreTest, PartnersDoubledContractStaysDoubledWhenTheBidIsRefused) {
    writeRows(g, {40});
    calls(kNorth, {"2h", "X"});
    call(kSouth, "4h");
    EXPECT_EQ(history(), "2h Db P");
    EXPECT_EQ(currentCall(), "2hD");
    EXPECT_EQ(g.doubleFactor, 2);
}

TEST_F(PartScoreTest, WeakBidRefusedInCompetitionLeavesTheCurrentCallAlone) {
    writeRows(g, {80});
    calls(kNorth, {"1h", "P", "1s", "P", "2h", "P"});
    g.sideHighestSuitNamed[1] = 'h';
    actAs(kSouth);
    g.bidderPoints = 5;
    g.newBidLevel = '4';
    makeCall('d');
    EXPECT_EQ(history(), "1h P 1s P 2h P P");
    EXPECT_EQ(currentCall(), "2hN");
}

TEST_F(PartScoreTest, CheapestBidClearsTheJumpAlerts) {
    writeRows(g, {70});
    calls(kNorth, {"2h", "P"});
    g.callAlertFlags[kAlertJumpBid] = 1;
    g.callAlertFlags[kAlertLimitRaise] = 1;
    g.alertLimitR = 1;
    call(kSouth, "4t");
    EXPECT_EQ(history(), "2h P 2t");
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertLimitRaise], 0);
}

// South's own bid is not kept as the contract until its side calls again; when West doubles
// it at once, North's 3NT with 70 below the line must not come down to a level under the bid
// it answers.
TEST_F(PartScoreTest, CheapestBidIsNeverInsufficientWhenTheContractRecordLags) {
    newBoard(kSouth);
    writeRows(g, {70});
    call(kSouth, "1h");
    g.contractCall = {kUnset, kNoLevel, kNoStrain, kUnset};
    call(kWest, "x");
    call(kNorth, "3t");
    EXPECT_EQ(history(), "1h Db 3t");
    EXPECT_EQ(currentCall(), "3tN");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(PartScoreTest, CompetitiveRaiseOfPartnerOverTheirThreeLevelBid) {
    struct RaiseCase {
        std::string theirBid;
        char raise;
        bool expected;
    };
    const std::vector<RaiseCase> cases = {
        {"3d", 'h', true},   // partner's 3h over their 3d, raised
        {"2d", 'h', false},  // they stayed at the two level
        {"3d", 's', false},  // a new suit is no raise
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.theirBid + " " + c.raise);
        newBoard(kNorth);
        calls(kNorth, {"1h", c.theirBid, "P", "P", "3h"});
        actAs(kSouth);
        g.newBidStrain = c.raise;
        g.callLevel = '4';
        EXPECT_EQ(isCompetitiveRaiseOfPartner(), c.expected);
    }
}

}  // namespace
