// Slam tries after partner's 3NT or game: South's hand, partner North; the group runs on the
// facts the frame loads, with the points set where a row tests a threshold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_groups.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

class SlamTriesTest : public FourthCallTest {
protected:
    // Runs the group with the points given (a negative value keeps the hand's own).
    void run(std::int32_t points = -1, std::int32_t combined = -1) {
        NotrumpFourthCallContext context = loaded();
        if (points >= 0) g.bidderPoints = points;
        if (combined >= 0) g.combinedPoints = combined;
        slamTriesAfterGame(context);
    }
};

TEST_F(SlamTriesTest, GameInPartnersMajorWithExactlySixPoints) {
    // With the 15-17 notrump exactly 6 points raise partner's 3H to game; 7 do not.
    struct Case {
        std::int32_t points;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{6, "4h"}, {7, ""}}) {
        SCOPED_TRACE(c.points);
        southHolds("K32.Q32.J432.432");
        partnerAnswered("1tN", "2dS", "3hN");
        g.nsT15To17 = 1;
        run(c.points);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(SlamTriesTest, LongMajorOverPartnersThreeNotrumpSignsOff) {
    southHolds("KT5432.K32.Q2.32");
    partnerAnswered("1tN", "2cS", "3tN");
    g.nsT15To17 = 1;
    run();
    EXPECT_EQ(madeCall(), "4s");
}

TEST_F(SlamTriesTest, VoidAnswerToPartnersFourNotrump) {
    // Our diamonds after our transfer, partner's 4NT: with a void above our suit one ace bids
    // six of our suit, two aces 5NT.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {".432.AKJ432.K432", "6d"},
        {".A32.AKJ432.K432", "5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("2dS", "3dS", "4tN");
        g.sideHighestSuitNamed[1] = 'd';
        g.auctionLetterPair[2] = 'N';
        g.auctionFlagB = 1;
        g.nsT15To17 = 1;
        run();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(SlamTriesTest, SlamOrGrandAfterGameInOurMajor) {
    // Game in our hearts after our two-level transfer, two aces: the 15-17 notrump bids seven
    // with 12 points and 15 combined; the 12-14 needs 18 combined and 15 points.
    struct Case {
        const char* name;
        Flag t12, t15;
        std::int32_t points, combined;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"15-17, 12 and 15: grand", 0, 1, 12, 15, "7h"},
        {"12-14, 15 and 15: small", 1, 0, 15, 15, "6h"},
        {"12-14, 15 and 18: grand", 1, 0, 15, 18, "7h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds("A32.K432.A432.32");
        partnerAnswered("2dS", "2dS", "4hN");
        g.sideHighestSuitNamed[1] = 'h';
        g.auctionFlagB = 1;
        g.nsT12To14 = c.t12;
        g.nsT15To17 = c.t15;
        run(c.points, c.combined);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(SlamTriesTest, FiveNotrumpOverPartnersThreeNotrump) {
    // Partner's 3NT after our transfer. At the Advanced level, five-five in the majors with a
    // void: 5NT, a jump bid; at the Intermediate level the hand shows its side suit headed by
    // the jack instead.
    struct Case {
        Flag advanced;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{1, "5t"}, {0, "4s"}}) {
        SCOPED_TRACE(c.call);
        southHolds("AKQ32.AQJ32.K32.");
        partnerAnswered("1tN", "2dS", "3tN");
        g.auctionFlagB = 1;
        g.levelAdvanced = c.advanced;
        g.levelIntermediate = !c.advanced;
        g.nsT15To17 = 1;
        run();
        EXPECT_EQ(madeCall(), c.call);
        if (c.advanced) {
            EXPECT_EQ(g.sideFlagE[1], 1);
        }
    }
}

TEST_F(SlamTriesTest, RomanKeyCardFiveNotrumpWithAFiveFourHand) {
    // The 12-14 notrump, 21 HCP and 20 points with five spades and four good hearts: 5NT, and
    // the side's strong-bid mark.
    southHolds("AKQ32.AQJ2.K2.Q2");
    partnerAnswered("1tN", "2dS", "3tN");
    g.auctionFlagB = 1;
    g.nsRkc = 1;
    g.nsT12To14 = 1;
    run(20);
    EXPECT_EQ(madeCall(), "5t");
    EXPECT_EQ(g.nsStrongBidMark, 1);
}

TEST_F(SlamTriesTest, SideSuitHeadedByJackSkipsOurSuits) {
    // Spades are saved call E's strain and hearts our highest suit: clubs, J-x-x.
    southHolds("AK32.KQ32.42.J32");
    setCall(g.nsSavedCallE, "2sS");
    g.sideHighestSuitNamed[1] = 'h';
    EXPECT_TRUE(sideSuitHeadedByJack());
    EXPECT_EQ(g.chosenSuit, kClubs);
    southHolds("AK32.KQ32.42.432");
    setCall(g.nsSavedCallE, "2sS");
    g.sideHighestSuitNamed[1] = 'h';
    EXPECT_FALSE(sideSuitHeadedByJack());
}

TEST_F(SlamTriesTest, StrongSecondFiveCardSuitNeedsAnEqualTwoSuiter) {
    struct Case {
        const char* hand;
        bool strong;
    };
    const std::vector<Case> cases = {
        {"AQ432.KQ432.2.32", true},
        {"AQ432.K5432.2.32", false},
        {"AQ432.KQ42.32.32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        EXPECT_EQ(strongSecondFiveCardSuit(), c.strong);
    }
}

}  // namespace
