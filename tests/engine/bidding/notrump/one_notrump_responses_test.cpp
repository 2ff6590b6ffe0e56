#include "engine/bidding/notrump/one_notrump_responses.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// One row: North's hand, the auction from South's 1NT to North's turn, and North's call. A
// call written "!3t" means any call but 3NT: the hand is left to the later response groups
// (transfers, Stayman, raises), which these rules do not reach.
struct Row {
    std::string why;
    std::string north;
    std::vector<std::string> auction;  // from South, the dealer: "1t" first
    std::string expected;
};

class OneNotrumpResponseTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        g.levelIntermediate = 1;
    }

    // Deals North's hand, plays the auction from South as the rules record it, and lets
    // North answer partner's notrump.
    std::string northCall(const Row& row) {
        newBoard(kSouth, "N:" + row.north + " - - -");
        Seat seat = kSouth;
        for (const std::string& text : row.auction) {
            g.bidDecidedFlag = 1;
            call(seat, text);
            if (text != "P") recordContractAsSideBid();
            seat = seat % 4 + 1;
        }
        EXPECT_EQ(seat, kNorth) << "the auction must end with North to call";
        if (theirSeatMark) {
            actAs(kWest);
            recordOurSeatMark();
        }
        actAs(kNorth);
        g.bidDecidedFlag = 0;
        const std::size_t before = g.auctionHistory.size();
        bidAfterPartnersOneNotrump();
        EXPECT_EQ(g.logicErrorFlag, 0) << history();
        EXPECT_EQ(g.auctionHistory.size(), before + 1) << "exactly one call: " << history();
        return g.auctionHistory.empty() ? "" : g.auctionHistory.back();
    }

    void runRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.why);
            const std::string made = northCall(row);
            if (row.expected.starts_with("!")) {
                EXPECT_NE(made, row.expected.substr(1)) << history();
            } else {
                EXPECT_EQ(made, row.expected) << history();
            }
        }
    }

    // North-South's notrump range.
    void playRange(Flag AGlobal::*range) {
        g.nsT12To14 = g.nsT15To17 = g.nsT16To18 = 0;
        g.*range = 1;
    }

    bool theirSeatMark = false;  // West carries East-West's seat mark
};

// The frame: a hand no rule answers passes, and is marked a passed hand unless it has passed
// since its left-hand opponent last called; a flat hand counts one point more.
TEST_F(OneNotrumpResponseTest, FrameEndsInAPassAndValuesTheFlatHand) {
    playRange(&AGlobal::nsT15To17);
    EXPECT_EQ(northCall({"a weak flat hand", "Q432.432.432.432", {"1t", "P"}, "P"}), "P");
    EXPECT_TRUE(isPassedHand());
    EXPECT_EQ(g.bidderPoints, g.seatPoints[kNorth] + 1) << "4-3-3-3 adds a point";

    // North passed in first seat: its left-hand opponent's pass counter stands, so the pass is
    // not a passed hand's.
    newBoard(kNorth, "N:Q432.432.432.432 - - -");
    calls(kNorth, {"P", "P", "1t", "P"});
    actAs(kNorth);
    bidAfterPartnersOneNotrump();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_FALSE(isPassedHand());
}

// Partner's 1NT doubled: 6NT against D.O.N.T. with slam values and no major; the same hand
// against a natural double finds no rescue and passes.
TEST_F(OneNotrumpResponseTest, OverTheirDoubleOfPartnersNotrump) {
    playRange(&AGlobal::nsT15To17);
    g.ewDont = 1;
    runRows({
        {"17 HCP 3-3-4-3 over D.O.N.T.'s double: 6NT", "AK2.KJ2.QJ32.K32", {"1t", "X"}, "6t"},
    });
    g.ewDont = 0;
    g.ewNatural = 1;
    runRows({
        {"the same hand over a natural double", "AK2.KJ2.QJ32.K32", {"1t", "X"}, "P"},
        {"a five-card suit and 6 HCP redouble", "KJ432.32.Q32.432", {"1t", "X"}, "RD"},
        {"2 HCP and 4-3-3-3 pass", "Q432.432.432.432", {"1t", "X"}, "P"},
    });
    // The weak-hand rescue with both minors: two diamonds against the weak notrump; against
    // the strong notrump the rescue finds no single suit and passes.
    playRange(&AGlobal::nsT12To14);
    runRows({{"3 HCP and both minors run to diamonds", "2.32.J5432.Q5432", {"1t", "X"}, "2d"}});
    playRange(&AGlobal::nsT15To17);
    runRows({{"the same hand opposite 15-17 passes", "2.32.J5432.Q5432", {"1t", "X"}, "P"}});
}

// The Advanced double of D.O.N.T.'s two-level bid, and the double of Cappelletti's 2C as
// Stayman within the range's window.
TEST_F(OneNotrumpResponseTest, DoublesOfConventionalOvercalls) {
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    g.ewDont = 1;
    theirSeatMark = true;
    playRange(&AGlobal::nsT15To17);
    runRows({{"9 HCP 3-3-4-3 over D.O.N.T.'s 2D: double", "K32.Q32.K432.J32", {"1t", "2d"}, "Db"}});
    playRange(&AGlobal::nsT12To14);
    runRows({{"the same 9 HCP opposite 12-14", "K32.Q32.K432.J32", {"1t", "2d"}, "P"}});

    g.levelAdvanced = 0;
    g.levelIntermediate = 1;
    g.ewDont = 0;
    g.ewCappelletti = 1;
    theirSeatMark = false;
    runRows({
        {"four hearts, a club stopper and 12 HCP double 2C",
         "Q32.KJ32.Q32.A32",
         {"1t", "2c"},
         "Db"},
        {"22 HCP are past the window", "AQ2.AKJ2.KJ2.A32", {"1t", "2c"}, "!Db"},
    });
    EXPECT_EQ(ourSideBidStayman(), 0);
}

// Lebensohl over their four-level bid: a long suit of our own bids, and a hand no rule meets
// passes.
TEST_F(OneNotrumpResponseTest, LebensohlOverTheirHighBid) {
    playRange(&AGlobal::nsT12To14);
    g.nsLebensohl = 1;
    g.ewNatural = 1;
    runRows({
        {"six spades and 12 HCP over 4H: four spades", "KQJ432.32.A32.Q2", {"1t", "4h"}, "4s"},
        {"8 HCP and nothing in hearts: pass", "KJ32.32.Q432.Q32", {"1t", "4h"}, "P"},
        {"A-K-Q of their hearts and no double of their game: pass",
         "32.AKQ2.5432.432",
         {"1t", "4h"},
         "P"},
    });
}

// The cue bid of their natural suit as Stayman: by the Lebensohl rules when the switch is on,
// by the later rules over their minor; over their major only Lebensohl cue-bids.
TEST_F(OneNotrumpResponseTest, StaymanCueBidOverANaturalOvercall) {
    playRange(&AGlobal::nsT12To14);
    g.ewNatural = 1;
    g.nsLebensohl = 1;
    runRows(
        {{"Lebensohl: four spades and 11 HCP cue-bid 2H", "KQ32.32.A432.Q32", {"1t", "2h"}, "3h"}});
    EXPECT_EQ(ourSideBidStayman(), 1);
    g.nsLebensohl = 0;
    runRows({
        {"without Lebensohl no cue bid over hearts", "KQ32.32.A432.Q32", {"1t", "2h"}, "!3h"},
        {"without Lebensohl the cue bid over diamonds", "KQ32.K32.32.A432", {"1t", "2d"}, "3d"},
    });
}

// The penalty double of their natural suit: four of it with the jack or better second, and at
// most 10, 8 or 7 HCP by partner's range.
TEST_F(OneNotrumpResponseTest, PenaltyDoubleOfTheirNaturalSuit) {
    g.ewNatural = 1;
    playRange(&AGlobal::nsT12To14);
    runRows({
        {"7 HCP and K-J-x-x-x of hearts", "32.KJ432.Q32.J32", {"1t", "2h"}, "Db"},
        {"9 HCP opposite 12-14", "32.KJ432.K32.Q32", {"1t", "2h"}, "Db"},
    });
    playRange(&AGlobal::nsT15To17);
    runRows({
        {"7 HCP opposite 15-17", "32.KJ432.Q32.J32", {"1t", "2h"}, "Db"},
        {"9 HCP is too much opposite 15-17", "32.KJ432.K32.Q32", {"1t", "2h"}, "!Db"},
    });
}

// Notrump over Cappelletti's three-level clubs, by partner's range; over Becker's 2C at the
// Advanced level, 3NT with both minors stopped and the jump-bid alert.
TEST_F(OneNotrumpResponseTest, NotrumpOverTheirDefence) {
    playRange(&AGlobal::nsT15To17);
    g.ewCappelletti = 1;
    runRows({
        {"10 points and 3C: 3NT", "K32.Q32.KJ32.J32", {"1t", "3c"}, "3t"},
        {"9 points and 3C: pass", "K32.Q32.K432.J32", {"1t", "3c"}, "P"},
    });
    // Lebensohl does not take their three-level bid: the same answers.
    g.nsLebensohl = 1;
    runRows({
        {"Lebensohl, 10 points and 3C: 3NT", "K32.Q32.KJ32.J32", {"1t", "3c"}, "3t"},
        {"Lebensohl, 9 points and 3C: pass", "K32.Q32.K432.J32", {"1t", "3c"}, "P"},
    });
    g.nsLebensohl = 0;
    g.ewCappelletti = 0;
    g.ewBecker = 1;
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    g.alertJumpB = 1;
    runRows({{"11 HCP, 4-3-3-3, both minors stopped", "Q432.Q32.K32.A32", {"1t", "2c"}, "3t"}});
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 1);
    runRows({{"10 HCP is not enough", "J432.Q32.K32.A32", {"1t", "2c"}, "!3t"}});
}

// The 5-3-3-2 family: 3NT with a five-card minor and invitational values, and the notrump
// slams with a long minor.
TEST_F(OneNotrumpResponseTest, FiveThreeThreeTwoHands) {
    playRange(&AGlobal::nsT12To14);
    runRows({
        {"3-3-2-5 and 15 HCP: 3NT", "KQ2.K32.J2.AQ432", {"1t", "P"}, "3t"},
        {"25 HCP and a five-card minor: 7NT", "AK2.AKQ.K2.AQ432", {"1t", "P"}, "7t"},
        {"24 HCP: 6NT", "AK2.AKJ.K2.AQ432", {"1t", "P"}, "6t"},
    });
}

// Strong balanced hands without a major: 6NT with two kings, the quantitative 4NT with one;
// the slam ask without a single longest suit needs 20 HCP opposite 12-14, 17 opposite 15-17.
TEST_F(OneNotrumpResponseTest, StrongBalancedHands) {
    playRange(&AGlobal::nsT15To17);
    runRows({
        {"19 HCP, two aces and two kings: 6NT", "AQ2.KQ2.A32.KJ32", {"1t", "P"}, "6t"},
        {"19 HCP, one king, clubs headed by the five: 4NT", "AQJ.AQJ.KQ2.5432", {"1t", "P"}, "4t"},
    });
    g.nsSplinter = 1;  // keeps the flat hand's own ace ask out of the way
    runRows(
        {{"17 HCP, 3-2-4-4, opposite 15-17: the ace ask", "K32.AQ.K432.AJ32", {"1t", "P"}, "4c"}});
    playRange(&AGlobal::nsT12To14);
    runRows({
        {"20 HCP opposite 12-14: the ace ask", "K32.AQ.KQ32.AQ32", {"1t", "P"}, "4c"},
        {"19 HCP opposite 12-14 is not enough", "K32.AJ.KQ32.AQ32", {"1t", "P"}, "!4c"},
    });
}

// Lebensohl over their three-level bid: notrump with their suit stopped, the double of their
// minor with a four-card major (never of partner's bid over it); without Lebensohl the double
// of their major instead.
TEST_F(OneNotrumpResponseTest, OverTheirThreeLevelBid) {
    playRange(&AGlobal::nsT12To14);
    g.ewNatural = 1;
    g.nsLebensohl = 1;
    runRows({
        {"14 HCP, hearts stopped: 3NT", "K32.Q32.KQ32.A32", {"1t", "3h"}, "3t"},
        {"14 HCP, hearts not stopped: pass", "KQ2.432.KQ32.A32", {"1t", "3h"}, "P"},
        {"13 HCP and four spades over 3D: double", "KQ32.KJ2.432.A32", {"1t", "3d"}, "Db"},
        {"13 HCP and four spades over 3C: double", "KQ32.KJ2.A32.432", {"1t", "3c"}, "Db"},
        // Partner has bid over their minor: his 3D stands, there is no double of it, and the
        // hand makes a call of its own.
        {"partner's 3D over their 3C: no double", "KQ32.KJ2.A32.432",
         {"1t", "3c", "P", "P", "3d", "P"}, "!Db"},
        {"no major and no stopper over 3H: pass", "K32.Q2.KQ32.A432", {"1t", "3h"}, "P"},
    });
    g.nsLebensohl = 0;
    runRows(
        {{"without Lebensohl the same hand doubles 3H", "K32.Q2.KQ32.A432", {"1t", "3h"}, "Db"}});
}

// Brozel's 2H (hearts and a minor): with Lebensohl a good five-card spade suit jumps to three
// spades; without it the hand bids game in the other major, short in theirs.
TEST_F(OneNotrumpResponseTest, LongSuitOverBrozel) {
    playRange(&AGlobal::nsT12To14);
    g.ewBrozel = 1;
    g.alertJumpShift = 1;
    g.nsLebensohl = 1;
    runRows({{"Lebensohl: three spades", "AQJ32.2.K32.K432", {"1t", "2h"}, "3s"}});
    EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], 1);
    g.nsLebensohl = 0;
    runRows({{"without Lebensohl: four spades", "AQJ32.2.K32.K432", {"1t", "2h"}, "4s"}});
}

// Advanced: the jump in a five-card major over D.O.N.T.'s two-level bid needs 10, 7 or 6 HCP by
// partner's range.
TEST_F(OneNotrumpResponseTest, JumpInAMajorOverDont) {
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    g.ewDont = 1;
    theirSeatMark = true;
    playRange(&AGlobal::nsT15To17);
    runRows({{"9 HCP and five spades opposite 15-17", "KQJ32.32.K32.432", {"1t", "2h"}, "3s"}});
    playRange(&AGlobal::nsT12To14);
    runRows({{"the same opposite 12-14", "KQJ32.32.K32.432", {"1t", "2h"}, "!3s"}});
}

// A seven-card suit against a shape-showing defence at the three level; Cappelletti's 2C
// answered like a take-out double by the jump that shows long clubs.
TEST_F(OneNotrumpResponseTest, LongSuitsAgainstConventionalDefences) {
    playRange(&AGlobal::nsT12To14);
    g.ewLandy = 1;
    runRows({{"seven spades and 13 HCP over Landy's 3D", "KQJ5432.32.A2.K2", {"1t", "3d"}, "3s"}});
    g.ewLandy = 0;
    g.ewCappelletti = 1;
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    runRows({{"six clubs without a stopper and four hearts over 2C: three spades",
              "2.KQ32.AQ.J98765",
              {"1t", "2c"},
              "3s"}});
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(ourSideFlagB(), 1) << "the answer ranks above their clubs";
}

// Strong Stayman with five hearts and four spades, and an eight-card minor: five of it when
// the values stop short of a slam.
TEST_F(OneNotrumpResponseTest, StrongStaymanAndTheLongMinor) {
    playRange(&AGlobal::nsT12To14);
    runRows(
        {{"20 HCP, four spades and five hearts: Stayman", "AK32.AQJ32.K2.K2", {"1t", "P"}, "2c"}});
    EXPECT_EQ(ourSideBidStayman(), 1);
    runRows(
        {{"eight diamonds headed by A-K: five diamonds", "2.K2.AK765432.32", {"1t", "P"}, "5d"}});
}

// Our transfer doubled for the lead ("x": no penalty double noted) and partner passed it: the
// transferred suit at the cheapest level.
TEST_F(OneNotrumpResponseTest, CompletingOurDoubledTransfer) {
    playRange(&AGlobal::nsT12To14);
    newBoard(kSouth, "N:32.KJ432.432.432 - - -");
    calls(kSouth, {"1t", "P", "2d", "x", "P", "P"});
    g.auctionFlagB = 1;  // partner has answered the transfer, by passing it
    g.auctionFlagH = 1;
    actAs(kNorth);
    bidAfterPartnersOneNotrump();
    EXPECT_EQ(g.auctionHistory.back(), "2h") << history();
}

// Partner has answered our transfer and an opponent has doubled: with transfers a six-card
// major and the values run on in it, by the range to game; a five-card major, or no transfers,
// leaves the double in.
TEST_F(OneNotrumpResponseTest, OverTheirDoubleAfterPartnerAnsweredOurTransfer) {
    struct Case {
        std::string why;
        std::string north;
        std::vector<std::string> auction;  // from South, the dealer
        Flag transfers;
        std::string expected;
    };
    const std::vector<std::string> completed = {"1t", "P", "2d", "P", "2h", "X"};
    const std::vector<std::string> passed = {"1t", "P", "2d", "X", "P", "P"};
    const std::vector<Case> cases = {
        {"six hearts and 9 HCP: three hearts", "32.KQ5432.K32.32", completed, 1, "3h"},
        {"six hearts and 12 HCP: four hearts", "32.KQ5432.A32.K2", completed, 1, "4h"},
        {"five hearts: the double stands", "Q32.KQ543.K32.32", completed, 1, "P"},
        {"without transfers no run from hearts", "32.KQ5432.K32.32", completed, 0, "P"},
        {"partner passed our transfer doubled for penalty: no run", "32.KJ432.432.432", passed, 1,
         "P"},
    };
    playRange(&AGlobal::nsT12To14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.nsJtb = c.transfers;
        newBoard(kSouth, "N:" + c.north + " - - -");
        Seat seat = kSouth;
        for (const std::string& text : c.auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        const bool partnerCompleted = c.auction == completed;
        g.auctionFlagB = 1;                         // partner has answered our transfer
        g.auctionFlagH = partnerCompleted ? 0 : 1;  // by passing it, short in hearts
        setCall(g.nsSavedCallD, partnerCompleted ? "2hS" : "");
        actAs(kNorth);
        bidAfterPartnersOneNotrump();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0) << history();
    }
}

// D.O.N.T.'s double of partner's 1NT: a good five-card suit, a king-headed doubleton and slam
// values ask for aces at once, after the slam switches are suspended (Gerber).
TEST_F(OneNotrumpResponseTest, SlamAskOverDontDouble) {
    playRange(&AGlobal::nsT15To17);
    g.ewDont = 1;
    g.nsBlackwood = 1;
    newBoard(kSouth, "N:AKJT2.KQ.A32.432 - - -");
    calls(kSouth, {"1t", "X"});
    setCall(g.ewLastBid, "1tD");  // their last action on partner's notrump was a double
    actAs(kNorth);
    g.nsNotrumpAuction = 1;
    bidAfterPartnersOneNotrump();
    EXPECT_EQ(g.auctionHistory.back(), "4c") << history();
    EXPECT_FALSE(ourNotrumpAuction());
}

// Lebensohl over their transfer overcall of partner's 1NT: a balanced hand with a good
// five-card suit and the king or ace of the suit their transfer shows asks for aces opposite
// 15-17 with 16 HCP; the queen of that suit does not, nor the ace of the suit they bid;
// opposite 12-14 never.
TEST_F(OneNotrumpResponseTest, SlamAskOverTheirTransferWithTheShownSuitHeld) {
    g.ewTransferOvercalls = 1;
    g.nsLebensohl = 1;
    playRange(&AGlobal::nsT15To17);
    runRows({
        {"2D shows hearts, king of hearts: the ace ask", "AKJT2.K32.A2.Q32", {"1t", "2d"}, "4c"},
        {"2H shows spades, ace of spades: the ace ask", "AJ2.32.KQJT2.AQ2", {"1t", "2h"}, "4c"},
        {"queen of hearts, ace of their diamonds", "AKJT2.Q32.A2.K32", {"1t", "2d"}, "!4c"},
    });
    playRange(&AGlobal::nsT12To14);
    runRows({{"opposite 12-14", "AKJT2.K32.A2.Q32", {"1t", "2d"}, "!4c"}});
}

// The late checks run below the Advanced level only: an eight-card minor over their 2H bids
// five of it at the Intermediate level, three of it by the Advanced rules.
TEST_F(OneNotrumpResponseTest, LateChecksWaitBelowTheAdvancedLevel) {
    playRange(&AGlobal::nsT12To14);
    g.ewNatural = 1;
    runRows({{"Intermediate: five diamonds", "2.K2.AK765432.32", {"1t", "2h"}, "5d"}});
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    runRows({{"Advanced: three diamonds", "2.K2.AK765432.32", {"1t", "2h"}, "3d"}});
}

// Both good majors against Landy's 2C: the double of their 2C standing undoubled. Once it is
// doubled by partner, or partner has bid over it, no double is there to make: the hand passes,
// as it does without the good majors.
TEST_F(OneNotrumpResponseTest, BothMajorsAgainstLandyDoubleOnlyTheirCallUndoubled) {
    playRange(&AGlobal::nsT15To17);
    g.ewLandy = 1;
    runRows({
        {"their 2C: double", "KJ32.QJ32.432.32", {"1t", "2c"}, "Db"},
        {"their 2C doubled by partner: pass", "KJ32.QJ32.432.32", {"1t", "2c", "P", "P", "X", "P"},
         "P"},
        {"partner's 2D over their 2C: pass", "KJ32.QJ32.432.32",
         {"1t", "2c", "P", "P", "2d", "P"}, "P"},
    });
}

// Our doubled transfer after partner's mark, a six-card suit and a singleton: the other
// good four-card suit, game forcing.
TEST_F(OneNotrumpResponseTest, SecondSuitInOurDoubledContract) {
    playRange(&AGlobal::nsT15To17);
    g.ewNatural = 1;
    newBoard(kSouth, "N:AJ32.2.KQJ432.K2 - - -");
    calls(kSouth, {"1t", "2c", "2d", "X", "P", "P"});
    g.auctionFlagB = 1;
    g.auctionFlagG = 1;
    actAs(kNorth);
    bidAfterPartnersOneNotrump();
    EXPECT_EQ(g.auctionHistory.back(), "2s") << history();
    EXPECT_EQ(ourSideFlagB(), 1);
}

// Advanced, a weak hand over their two-level bid (one they made without keeping it as their
// saved call, as the conventional defences do) bids its longest suit when that suit ranks
// above theirs. A hand with no single longest suit has no such suit to show: 4-4 in the
// majors does not turn into notrump on five points.
TEST_F(OneNotrumpResponseTest, WeakHandBidsOnlyASingleLongestSuitAboveTheirs) {
    playRange(&AGlobal::nsT15To17);
    g.ewNatural = 1;
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    const auto answer = [this](std::string_view north) {
        newBoard(kSouth, "N:" + std::string(north) + " - - -");
        calls(kSouth, {"1t", "2d"});
        actAs(kNorth);
        bidAfterPartnersOneNotrump();
        return g.auctionHistory.back();
    };
    EXPECT_EQ(answer("K43.Q5432.J32.32"), "2h") << history();
    EXPECT_EQ(answer("K432.Q432.J32.32"), "P") << history();
}

}  // namespace
