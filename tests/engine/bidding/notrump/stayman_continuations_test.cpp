// The fourth call after our Stayman: South's hand, partner North opened 1NT and answered; the
// branch runs on the facts the frame loads, with the points set where a row tests a threshold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

class StaymanContinuationTest : public FourthCallTest {
protected:
    void afterStayman(const char* hand, const char* answer) {
        southHolds(hand);
        partnerAnswered("1tN", "2cS", answer);
        g.nsAskedStayman = 1;
    }
    void run(std::int32_t points = -1, std::int32_t combined = -1) {
        NotrumpFourthCallContext context = loaded();
        if (points >= 0) g.bidderPoints = points;
        if (combined >= 0) g.combinedPoints = combined;
        staymanContinuations(context);
    }
};

TEST_F(StaymanContinuationTest, RedoubleWithAClubStopperOnlyAtAdvanced) {
    // East doubled partner's 2D: at the Advanced level the club stopper redoubles; the
    // redouble counts as the side's call, and is not saved as call E.
    for (Flag advanced : {1, 0}) {
        SCOPED_TRACE(advanced);
        afterStayman("K32.Q32.432.AJ32", "2dN");
        g.callBidder = 'D';
        g.auctionHistory.push_back("Db");
        g.doublerLetter = 'E';
        g.doubleFactor = 2;
        g.levelAdvanced = advanced;
        g.levelIntermediate = !advanced;
        g.nsT15To17 = 1;
        run();
        if (advanced) {
            EXPECT_EQ(madeCall(), "RD");
            EXPECT_EQ(g.nsCallStage, 4);
            EXPECT_EQ(g.nsSavedCallE[kCallStrain], ' ');
        } else {
            EXPECT_NE(madeCall(), "RD");
        }
    }
}

TEST_F(StaymanContinuationTest, NoRedoubleOfPartnersUndoubledBid) {
    // East doubled our 2C and partner answered 2D: there is nothing to redouble, and the seat
    // still makes its call.
    afterStayman("K32.Q32.432.AJ32", "2dN");
    g.doublerLetter = 'E';
    g.levelAdvanced = 1;
    g.nsT15To17 = 1;
    bidFourthCallAfterNotrumpBid();
    EXPECT_FALSE(madeCall().empty());
    EXPECT_NE(madeCall(), "RD");
}

TEST_F(StaymanContinuationTest, NoRedoubleOfTheirRedouble) {
    // After Stayman East bid 2H, we doubled and West redoubled: their redouble of our double
    // cannot be redoubled, so the club stopper makes no call of it; the seat still calls, and
    // no illegal call is tried.
    afterStayman("AT8.AT952.K6.KJ8", "2cN");
    g.auctionHistory = {"P", "P", "1t", "P", "2c", "2h", "Db", "RD", "P", "P"};
    g.callBidder = 'Z';
    g.doublerLetter = 'W';
    g.levelAdvanced = 1;
    g.nsT15To17 = 1;
    bidFourthCallAfterNotrumpBid();
    EXPECT_FALSE(madeCall().empty());
    EXPECT_NE(madeCall(), "RD");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(StaymanContinuationTest, VoidInPartnersMajorBidsAGrandWithKingsAndAQueen) {
    // 25 points, two aces and a void in partner's hearts: 7NT with three kings and a queen,
    // 6NT with two kings.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"AK32..AKQ32.K432", "7t"},
        {"AQ32..AKQ32.K432", "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        afterStayman(c.hand, "2hN");
        g.levelIntermediate = 1;
        g.nsT15To17 = 1;
        run(25);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(StaymanContinuationTest, SecondAnswerWithAFitBidsSixOrSeven) {
    // Partner's second answer in hearts, five hearts headed by A-Q and a singleton: with the
    // 12-14 notrump 14 points and the queen bid seven, 13 bid six.
    struct Case {
        std::int32_t points;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{14, "7h"}, {13, "6h"}}) {
        SCOPED_TRACE(c.points);
        afterStayman("432.AQ432.AK32.2", "2hN");
        g.notrumpResponseCode = 2;
        g.nsT12To14 = 1;
        run(c.points);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
    }
}

TEST_F(StaymanContinuationTest, SplinterGoesInTheVoidBeforeTheSingleton) {
    afterStayman("A8765432.KQ32.A.", "2hN");
    g.nsSplinter = 1;
    g.alertSplintB = 1;
    g.nsT15To17 = 1;
    run(16, 10);
    EXPECT_EQ(madeCall(), "4c");
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], 'h');
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_EQ(g.nsGameForcing, 1);
}

TEST_F(StaymanContinuationTest, DenialOppositeTheWeakNotrumpBidsGameWithThirteenToEighteen) {
    // 1NT (12-14) 2C 2D: a flat hand without a major bids 3NT with 13 to 18 HCP. 12 is short
    // of game and 19 looks beyond it: the later notrump-auction rules answer them, 2NT with
    // the minimum and 4NT with 19.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"K32.A32.KJ32.Q32", "3t"},  // 13
        {"A32.AK2.KQ32.Q32", "3t"},  // 18
        {"K32.A32.QJ32.Q32", "2t"},  // 12
        {"A32.AK2.KQ32.K32", "4t"},  // 19
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        afterStayman(c.hand, "2dN");
        g.notrumpResponseCode = 1;
        g.levelIntermediate = 1;
        g.nsT12To14 = 1;
        run();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(StaymanContinuationTest, WeakHandAtAdvanced) {
    // Below 8 points at the Advanced level: 3C with six clubs, 2NT over partner's 2D,
    // otherwise a pass; the bid is saved as call D too.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"432.32.32.Q65432", "3c"},
        {"Q432.432.J432.32", "2t"},
        {"Q432.J432.5432.2", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        afterStayman(c.hand, "2dN");
        g.levelAdvanced = 1;
        g.nsT15To17 = 1;
        run(5);
        EXPECT_EQ(madeCall(), c.call);
        if (std::string(c.call) != "P") {
            EXPECT_EQ(g.nsSavedCallD[kCallStrain], c.call[1]);
        }
    }
}

}  // namespace
