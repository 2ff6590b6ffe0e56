#include "engine/bidding/rebid_general/third_call_general_rules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/stoppers.h"
#include "tests/engine/bidding/framework/noted_bids_fixture.h"

namespace {

// The switches a case turns on for North-South.
struct Switches {
    Flag acol = 0;
    Flag forcingNotrump = 0;
    Flag splinter = 0;
};

struct Case {
    std::string why;
    std::string north;
    Seat first;
    std::vector<std::string> auction;
    std::int32_t points;    // bidderPoints
    std::int32_t combined;  // combinedPoints
    std::int32_t stopped;   // the driver's stopper count ...
    std::int32_t mode;      // ... and its mode
    Switches switches;
    std::string expected;  // North's call as the auction history shows it
};

class GeneralRulesTest : public NotedBidsTest {
protected:
    // North with `hand`; the auction from `first`, every bid made as a decided one and the
    // side's first bid kept as its last bid; partner's bid is our side's recorded call, and
    // the suits named are marked; North to call.
    void deal(const Case& c) {
        dealNorth(c.north, c.first);
        g.bidDecidedFlag = 1;
        Seat seat = c.first;
        for (const std::string& text : c.auction) {
            call(seat, text);
            if (seat == kSouth && text != "P" && text != "X") recordContractAsSideBid();
            seat = seat % 4 + 1;
        }
        g.bidDecidedFlag = 0;
        markSuitsBidBySide();
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.bidderPoints = c.points;
        g.combinedPoints = c.combined;
        g.nsAcol = c.switches.acol;
        g.nsForcing1NT = c.switches.forcingNotrump;
        g.nsSplinter = c.switches.splinter;
    }

    std::string rebid(const Case& c) {
        deal(c);
        const std::size_t before = g.auctionHistory.size();
        thirdCallGeneralRules(0, kNoStrain, c.stopped, c.mode);
        EXPECT_EQ(g.auctionHistory.size(), before + 1) << "exactly one call";
        return g.auctionHistory.back();
    }

    void expectRebids(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.why);
            EXPECT_EQ(rebid(c), c.expected) << history();
        }
    }
};

// The entry and the contested auction: an opponent's pending double passes, their four-level
// bid over partner's suit is doubled, over their three level a good major is shown.
TEST_F(GeneralRulesTest, EntryAndContestedAuction) {
    expectRebids({
        {"their double of partner's 2C is pending: pass", "AKQ32.K32.AQ2.32", kNorth,
         {"1s", "P", "2c", "X"}, 17, 17, 0, 3, {}, "P"},
        {"their 4H, two clubs, not redoubled: double", "AKQ32.K32.AQ2.32", kNorth,
         {"1s", "P", "2c", "4h"}, 17, 17, 0, 3, {}, "Db"},
        {"their 4H doubled by partner, a minimum: pass, no second double",
         "AKQ32.K32.AQ2.32", kNorth, {"1s", "P", "2c", "4h", "P", "P", "X", "P"}, 15, 15, 0, 3,
         {}, "P"},
        {"their 4H, partner's 5C standing, a minimum: pass, partner's bid is not doubled",
         "AKQ32.K32.AQ2.32", kNorth, {"1s", "4h", "5c", "P"}, 15, 15, 0, 3, {}, "P"},
        {"both minors ours, their 3S, four spades A-Q and four hearts: hearts",
         "AQ32.KJ32.AK32.2", kNorth, {"1d", "P", "2c", "3s"}, 19, 19, 0, 3, {}, "4h"},
        {"the same with five spades A-Q: spades", "AQ432.KJ32.AK3.2", kNorth,
         {"1d", "P", "2c", "3s"}, 19, 19, 0, 3, {}, "4s"},
    });
}

// Strong hands: the jump to 3NT with the other pair stopped, and the splinter in support of
// partner's good minor.
TEST_F(GeneralRulesTest, StrongHands) {
    Switches splinter;
    splinter.splinter = 1;
    expectRebids({
        {"4-3-3-3 with nineteen, the other pair stopped: 3NT", "AQ32.KQ2.KJ2.A32", kNorth,
         {"1s", "P", "2c", "P"}, 19, 19, 2, 2, {}, "3t"},
        {"four diamonds K-Q, a heart singleton, splinters on: 4H", "AKJ32.2.KQ32.A32", kNorth,
         {"1s", "P", "2d", "P"}, 17, 17, 0, 3, splinter, "4h"},
    });
    EXPECT_EQ(g.auctionLetters[3], 'N');
    EXPECT_EQ(g.auctionLetters[4], kHeartLetter);
}

// Long suits, notrump and the last rules: the six-card suit over their 2NT, the minimum
// balanced hand's 2NT or its hearts beside our spades, the minors' notrump by the stoppers,
// and the weak hand's pass.
TEST_F(GeneralRulesTest, LongSuitsNotrumpAndPasses) {
    Switches acol;
    acol.acol = 1;
    expectRebids({
        {"six spades, ten half losers, their 2NT: spades at the cheapest level",
         "AKQ432.AK2.32.32", kNorth, {"1s", "1t", "P", "2t"}, 16, 16, 0, 3, {}, "3s"},
        {"13 points 5-3-3-2, hearts and diamonds stopped: 2NT", "AKJ32.Q32.K32.32", kNorth,
         {"1s", "P", "2c", "P"}, 13, 13, 0, 3, {}, "2t"},
        {"5-4-2-2 with four hearts and 15 in support: hearts", "AKJ32.QJ32.K2.32", kNorth,
         {"1s", "P", "2c", "P"}, 14, 15, 0, 3, {}, "2h"},
        {"both minors, 16 points, the majors stopped, partner's diamonds: 3NT",
         "K32.K32.AJ2.KQ32", kNorth, {"1c", "P", "1d", "P"}, 16, 16, 0, 3, {}, "3t"},
        {"partner's clubs, two majors stopped, strong twos: 2NT", "K32.K32.KQ32.AJ2", kNorth,
         {"1d", "P", "2c", "P"}, 16, 16, 0, 3, acol, "2t"},
        {"the same without strong twos: two stoppers are not enough, clubs raised",
         "K32.K32.KQ32.AJ2", kNorth, {"1d", "P", "2c", "P"}, 16, 16, 0, 3, {}, "3c"},
        {"12 points 4-4-3-2, two clubs, their 2D over partner: pass", "AQ32.KJ32.432.Q2",
         kNorth, {"1s", "P", "2c", "2d"}, 12, 13, 0, 3, {}, "P"},
        {"partner's four spades: pass", "AKQ32.K32.AQ2.32", kNorth, {"1s", "P", "4s", "P"}, 17,
         17, 0, 3, {}, "P"},
    });
}

// A strong seven-card major short in partner's suit cue-bids their suit, with the "Consult
// Manual" alert while its switch is on.
TEST_F(GeneralRulesTest, CueBidOfTheirSuitWithASevenCardMajor) {
    g.alertConsultM = 1;
    const Case c{"seven hearts A-10, 18 points, their spades: 2S", "2.AT98765.AK2.K2", kNorth,
                 {"1h", "1s", "2c", "P"}, 18, 18, 0, 3, {}, "2s"};
    EXPECT_EQ(rebid(c), c.expected) << history();
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

// An opponent's splinter on record: no bid where the hand would otherwise rebid 2NT; our own
// side's splinter changes nothing.
TEST_F(GeneralRulesTest, OpponentsSplinterOnRecordPasses) {
    const Case c{"13 points 5-3-3-2 after partner's 2C", "AKJ32.Q32.K32.32", kNorth,
                 {"1s", "P", "2c", "P"}, 13, 13, 0, 3, {}, ""};
    struct Row {
        char splinterer;
        std::string expected;
    };
    for (const Row& row : std::vector<Row>{{'E', "P"}, {'S', "2t"}}) {
        SCOPED_TRACE(row.splinterer);
        deal(c);
        g.auctionLetters[3] = row.splinterer;
        thirdCallGeneralRules(0, kNoStrain, c.stopped, c.mode);
        EXPECT_EQ(g.auctionHistory.back(), row.expected) << history();
    }
}

// Nineteen high-card points with no unnamed suit to show: the strain carried in goes to the
// three level; no strain, or partner's, leaves the call to the later rules (here the raise).
TEST_F(GeneralRulesTest, StrongHandCarriesItsStrainToTheThreeLevel) {
    const Case c{"seven spades and six hearts, 19 HCP, partner's 2H", "AKQJ432.AKQ432..", kNorth,
                 {"1s", "P", "2h", "P"}, 16, 16, 0, 3, {}, ""};
    struct Row {
        char carried;
        std::string expected;
    };
    for (const Row& row : std::vector<Row>{
             {kSpadeLetter, "3s"}, {kNoStrain, "3h"}, {kHeartLetter, "3h"}}) {
        SCOPED_TRACE(row.carried);
        deal(c);
        thirdCallGeneralRules(0, row.carried, c.stopped, c.mode);
        EXPECT_EQ(g.auctionHistory.back(), row.expected) << history();
    }
}

}  // namespace
