// The fourth call without Stayman: over the opponents' notrump, their defences and their
// runouts. South's hand, partner North opened 1NT; the branch runs on the facts the frame
// loads, with the points set where a row tests a threshold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_groups.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

class CompetitiveContinuationTest : public FourthCallTest {
protected:
    void run(std::int32_t combined = -1) {
        NotrumpFourthCallContext context = loaded();
        if (combined >= 0) g.combinedPoints = combined;
        competitiveContinuations(context);
    }
};

TEST_F(CompetitiveContinuationTest, OverTheirNotrumpShortInPartnersMinor) {
    // Partner's 3C over their 2NT: notrump with a club stopper, spades without.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"K432.Q432.J432.A", "3t"},
        {"K432.Q432.J5432.", "3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "3cN");
        theyBid("2tE");
        g.sideSeatLetterMark[2] = 'E';
        g.auctionFlagC = 1;
        run();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(CompetitiveContinuationTest, PenaltyDoubleOfTheirRunout) {
    // Their 3D over partner's 2C: the 12-14 notrump doubles with 9 HCP though our suit is a
    // minor; 8 HCP do not double.
    struct Case {
        const char* hand;
        bool doubles;
    };
    const std::vector<Case> cases = {
        {"K32.Q32.K432.J32", true},
        {"K32.J32.K432.J32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "1tN", "2cN");
        eastBidOver("3dE");
        g.sideHighestSuitNamed[1] = 'c';
        g.nsT12To14 = 1;
        run();
        EXPECT_EQ(madeCall() == "Db", c.doubles);
    }
}

TEST_F(CompetitiveContinuationTest, OurMajorOverCappellettiPassesAWeakHand) {
    // 12-14: 12 HCP with a singleton king pass (not saved as call E); with a singleton ace
    // the hand bids our hearts.
    struct Case {
        const char* hand;
        const char* call;
        char savedE;
    };
    const std::vector<Case> cases = {
        {"K.Q5432.Q432.AJ2", "P", ' '},
        {"A.Q5432.Q432.KJ2", "2h", 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "1tN", "1tN");
        eastBidOver("2dE");
        g.sideHighestSuitNamed[1] = 'h';
        g.ewCappelletti = 1;
        g.nsT12To14 = 1;
        run(13);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.nsSavedCallE[kCallStrain], c.savedE);
    }
}

TEST_F(CompetitiveContinuationTest, RunFromPartnersDoubleOfOurShortSuit) {
    // Partner doubled their 3C, our last call's suit, and the right-hand opponent passed: the
    // other suit of four cards headed by the jack, else the strictly longest suit.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"KJ32.AQ432.432.2", "3s"},
        {"5432.AQ5432.432.", "3h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "3cD");
        g.seatFlagJ[kNorth] = 1;
        g.southPassCount = 1;
        g.auctionFlagB = 1;
        run();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(CompetitiveContinuationTest, LowestOtherFourCardSuitFromDiamondsUp) {
    struct Case {
        const char* hand;
        const char* ourBid;
        const char* theirBid;
        char suit;
    };
    const std::vector<Case> cases = {
        {"K432.Q432.J432.A", "1tN", "2sE", 'd'},
        {"K432.Q432.J432.A", "1dS", "2cE", 'h'},
        {"K432.Q432.J432.A", "1dS", "2hE", 's'},
        {"K4.Q32.J432.AQ32", "1dS", "2cE", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        setCall(g.nsLastBid, c.ourBid);
        theyBid(c.theirBid);
        EXPECT_EQ(lowestOtherFourCardSuit(), c.suit);
    }
}

}  // namespace
