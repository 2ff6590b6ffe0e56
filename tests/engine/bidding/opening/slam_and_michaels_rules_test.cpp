#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/opening/first_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class SlamAndMichaelsTest : public AuctionTest {
protected:
    // Deals `hand` to South (spades.hearts.diamonds.clubs), plays `auction` from `dealer` up
    // to South, and lets South's first call choose. Returns South's call.
    std::string southCalls(const std::string& hand, Seat dealer,
                           std::initializer_list<std::string_view> auction, Flag michaels = 0) {
        newBoard(dealer, "S:" + hand + " - - -");
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.nsT15To17 = 1;
        g.nsStrongNtRange = "T15_17";
        g.nsMichaelsCueB = michaels;
        calls(dealer, auction);
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return g.auctionHistory.empty() ? std::string() : g.auctionHistory.back();
    }
};

struct Case {
    std::string why;
    std::string hand;
    std::string expected;
};

// The slam openings of the first seat: an eight-card suit or longer with its honours and the
// aces, and suits headed by ace, king and queen.
TEST_F(SlamAndMichaelsTest, SlamOpeningsInTheFirstSeat) {
    const std::vector<Case> cases = {
        {"eleven clubs headed by A-K with three aces: the grand slam", "A.A..AKT98765432", "7c"},
        {"the same clubs with two aces: the small slam", "K.A..AKT98765432", "6c"},
        {"twelve spades headed by the ace, the queen second: the small slam", "AQJT98765432.A..",
         "6s"},
        {"nine hearts A-K-Q-J and solid clubs, one loser: the small slam", ".AKQJ65432.2.AKQ",
         "6h"},
        {"four suits headed by ace, king and queen: 7NT", "AKQ2.AKQ.AKQ.AKQ", "7t"},
        {"three solid suits, every ace and king, 34 points: 6NT", "AKQ.AKQ2.AK3.AKQ", "6t"},
        {"three solid suits, seven spades and a void: seven spades", "AKQJ432.AKQ..AKQ", "7s"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southCalls(c.hand, kSouth, {}), c.expected) << history();
    }
}

// The Michaels cue bid over their one heart shows spades and a minor, with the switch on;
// without it the hand overcalls its spades.
TEST_F(SlamAndMichaelsTest, MichaelsCueBidOverTheirMajor) {
    struct Row {
        std::string why;
        Flag michaels;
        std::string hand;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"five spades and five clubs, eleven points: the cue bid", 1, "KQJ54.2.32.KQT54", "2h"},
        {"the switch off: the spade overcall", 0, "KQJ54.2.32.KQT54", "1s"},
        {"five spades without a second five-card suit: the overcall", 1, "KQJ54.2.8632.KQ5", "1s"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(southCalls(r.hand, kEast, {"1h"}, r.michaels), r.expected) << history();
    }
    // Over their weak two the cue bid goes to the three level.
    EXPECT_EQ(southCalls("KQJ54.2.32.KQT54", kEast, {"2h"}, 1), "3h") << history();
}

// A pending double is never settled by doubling partner's own bid: the seat's call is made
// by the later rules, without a logic error.
TEST_F(SlamAndMichaelsTest, APendingDoubleNeverDoublesPartnersBid) {
    newBoard(kNorth, "S:A432.K42.Q52.J73 - - -");
    g.nsT12To14 = 1;
    g.bidDecidedFlag = 1;
    call(kNorth, "1h");
    recordOurLastBid();
    calls(kEast, {"P"});
    actAs(kSouth);
    g.doubleStateMark = 1;
    std::int32_t stopped = 0;
    bidFirstCall(stopped);
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_NE(history(), "1h P Db");
}

// Their Jacoby 2NT raise of their heart opening, then their three-level shortness: a passed
// hand with six spades doubles their new suit to compete.
TEST_F(SlamAndMichaelsTest, DoubleOfTheirShortnessAfterTheirJacobyTwoNotrump) {
    struct Row {
        std::string why;
        Flag jacoby;
        std::string hand;
        bool doubles;
    };
    const std::vector<Row> rows = {
        {"six spades: double their clubs", 1, "KQT987.32.432.32", true},
        {"five spades: no double", 1, "KQT98.32.5432.32", false},
        {"their 2NT is no Jacoby raise: no double", 0, "KQT987.32.432.32", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kNorth, "S:" + r.hand + " - - -");
        g.levelAdvanced = 1;
        g.ewJacoby2NT = r.jacoby;
        calls(kNorth, {"P", "1h", "P", "2t", "P", "3c"});
        actAs(kSouth);
        markPassedHand();
        actAs(kNorth);
        markPassedHand();
        actAs(kWest);
        setJumpShift(kNotrumpLetter);
        g.ewSavedCallA = {' ', '2', kNotrumpLetter, 'W'};
        g.ewSavedCallD = {' ', '3', kClubLetter, 'E'};
        actAs(kSouth);
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back() == "Db", r.doubles) << history();
    }
}

// Their 3NT with our weak twos at the Advanced level: the rules over their pre-empt double
// with the king second in both minors, and alert the double.
TEST_F(SlamAndMichaelsTest, OverTheirThreeNotrumpTheRulesOverTheirPreemptDouble) {
    for (const Flag weakTwos : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(weakTwos ? "weak twos" : "no weak twos");
        newBoard(kEast, "S:32.5432.AK32.AK3 - - -");
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = weakTwos;
        g.alertConsultM = 1;
        calls(kEast, {"3t"});
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], weakTwos) << history();
        if (weakTwos) {
            EXPECT_EQ(history(), "3t Db");
        }
    }
}

// Their 1NT answered with a transfer: the first call asks the notrump overcall rules. Both
// minors bid the unusual 2NT; a strong hand short in their diamonds cue-bids the hearts they
// show, a call the rules make themselves, so the first call makes no second one.
TEST_F(SlamAndMichaelsTest, OverTheirTransferTheNotrumpOvercallRulesCall) {
    struct Row {
        std::string why;
        std::string hand;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"both minors: the unusual 2NT", "2.32.KQJ54.KQT54", "1t P 2d 2t"},
        {"short in their suit with values: the cue bid of theirs", "AQ32.AK32.2.K432",
         "1t P 2d 2h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kWest, "S:" + r.hand + " - - -");
        g.alertUnusualNT = 1;
        calls(kWest, {"1t", "P", "2d"});
        g.auctionFlagC = 1;
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(history(), r.expected);
    }
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual] + g.callAlertFlags[kAlertUnusualNotrump], 0);
}

// Their Jacoby 2NT after a jump shift without their three-level shortness: a major two-suiter
// doubles for takeout; with their saved call D named the seat passes.
TEST_F(SlamAndMichaelsTest, OverTheirJacobyTwoNotrumpTheOvercallRuleDecides) {
    struct Row {
        std::string why;
        std::string hand;
        bool savedD;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"spades and diamonds five-five: the takeout double", "KQJ54.2.AQJ54.32", false, "Db"},
        {"their saved call D named: pass", "KQJ54.2.AQJ54.32", true, "P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kNorth, "S:" + r.hand + " - - -");
        g.levelAdvanced = 1;
        g.ewJacoby2NT = 1;
        calls(kNorth, {"P", "1h", "P", "2t", "P", "3c"});
        actAs(kSouth);
        markPassedHand();
        actAs(kNorth);
        markPassedHand();
        actAs(kWest);
        setJumpShift(kNotrumpLetter);
        g.ewSavedCallA = {' ', '2', kNotrumpLetter, 'W'};
        g.ewSavedCallD = {' ', ' ', r.savedD ? kClubLetter : ' ', ' '};
        actAs(kSouth);
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
    }
}

// A seat noted by the two-suited calls and their raise above the two level: the two-suited
// overcall rule. At their second call, we not vulnerable and they vulnerable, A-K-x below
// their hearts doubles for the lead; a hand with nothing passes.
TEST_F(SlamAndMichaelsTest, TwoSuitedContinuationDoublesForTheLeadOrPasses) {
    struct Row {
        std::string why;
        std::string hand;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"A-K-x of diamonds: the lead-directing double", "432.32.AK2.J5432", "Db"},
        {"nothing: pass", "5432.5432.32.432", "P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kEast, "S:" + r.hand + " - - -");
        g.ewVulnerable = 1;
        calls(kEast, {"1h", "P", "3h", "P", "P"});
        g.ewSavedCallA = {' ', '1', kHeartLetter, 'E'};
        g.auctionLetters[3] = 'E';
        actAs(kSouth);
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
    }
}

// When the two-suited overcall rule finds no call for a strong hand, its kept contract goes
// through the closing block: the seat passes, the kept-contract mark stays for the later calls
// and, while their bid rule stands, our side's last-bid strain is cleared and the bidder's
// side is marked as the one whose bid was refused.
TEST_F(SlamAndMichaelsTest, TwoSuitedContinuationWithNoCallPassesThroughTheClosingBlock) {
    struct Row {
        std::string why;
        Flag theirBidRule;
        Flag sideFlag;
        char lastStrain;
    };
    const std::vector<Row> rows = {
        {"their bid rule stands: the refused-bid pass", 1, 1, ' '},
        {"no bid rule of theirs: the plain pass", 0, 0, kSpadeLetter},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kEast, "S:AKQ2.32.AK32.Q32 - - -");
        calls(kEast, {"1h", "P", "3h", "P", "P"});
        g.ewSavedCallA = {' ', '1', kHeartLetter, 'E'};
        g.auctionLetters[3] = 'E';
        g.ewBidRuleMark = r.theirBidRule;
        g.nsLastBidStrain = kSpadeLetter;
        actAs(kSouth);
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back(), "P") << history();
        EXPECT_EQ(g.keepContractMark, 1);
        EXPECT_EQ(g.bidderSideFlagNs, r.sideFlag);
        EXPECT_EQ(g.nsLastBidStrain, r.lastStrain);
    }
}

}  // namespace
