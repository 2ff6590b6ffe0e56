#include "engine/bidding/responder_rebid/fourth_call_support_rules.h"

#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/convention_tail_fixture.h"

namespace {

class FourthCallSupportRulesTest : public ConventionTailTest {
protected:
    std::string run() {
        fourthCallSupportRules(passWanted_);
        return outcome();
    }
};

// Four of partner's hearts with 19 combined points over their two-level overcall: game,
// unless negative doubles or splinters are played; then three hearts and 16 points raise at
// the cheapest level.
TEST_F(FourthCallSupportRulesTest, GameRaiseOfPartnersSuitGivesWayToNegativeDoublesAndSplinters) {
    struct Row {
        Flag negativeDoubles;
        Flag splinters;
        const char* expected;
    };
    const Row rows[] = {{0, 0, "4h"}, {1, 0, "2h"}, {0, 1, "2h"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "negative doubles " << int{row.negativeDoubles}
                                          << ", splinters " << int{row.splinters});
        southHolds("K8.KQ54.A743.J65", 19);
        g.nsNegDbl = row.negativeDoubles;
        g.nsSplinter = row.splinters;
        g.auctionCharB = kUnset;
        ourCalls("1hN", "1hN", "1hN", 'b');
        theirCalls("2cE");
        currentBid("2cE");
        EXPECT_EQ(run(), row.expected);
        EXPECT_EQ(passWanted_, 0);
    }
}

// Their four-level contract over our auction: four trumps headed by the jack double; three do
// not, and with nothing else to say the side passes.
TEST_F(FourthCallSupportRulesTest, FourGoodTrumpsDoubleTheirFourLevelContract) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"AQ87.5.KJ98.Q652", "Db"}, {"AQ87.54.KJ9.Q652", "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 15);
        ourCalls("1hN", "1sS", "1hN", 's');
        theirCalls("4dE");
        currentBid("4dE");
        EXPECT_EQ(run(), row.expected);
        EXPECT_EQ(callsMade(), std::string(row.expected) == "Db" ? 1U : 0U);
    }
}

// Their game over partner's raise, with their bid-rule mark: four of their trumps headed by the
// jack and 14 HCP double, and the double is the side's only call (saved as call E, no pass
// asked for after it); with three trumps the side passes.
TEST_F(FourthCallSupportRulesTest, TheirGameDoubledWithFourGoodTrumpsIsTheOnlyCall) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"KJ87.AQ5.K43.Q65", "Db"}, {"KJ8.AQ54.K43.Q65", "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 24);
        g.ewBidRuleMark = 1;
        ourCalls("1hN", "2dS", "3hN", 'h');
        theirCalls("4sE");
        currentBid("4sE");
        EXPECT_EQ(run(), row.expected);
        const bool doubled = std::string(row.expected) == "Db";
        EXPECT_EQ(callsMade(), doubled ? 1U : 0U);
        EXPECT_EQ(passWanted_, doubled ? 0 : 1);
        if (doubled) {
            EXPECT_EQ(callText(g.nsSavedCallE), "4sD");
        }
    }
}

// Their sacrifice over partner's game is doubled with 12 points; the double stands alone though
// the hand would otherwise bid on in our major with 22 combined points.
TEST_F(FourthCallSupportRulesTest, DoubleOfTheirSacrificeIsTheOnlyCall) {
    southHolds("AQ87.K5.A43.J652", 22);
    ourCalls("1hN", "1sS", "4sN", 's');
    theirCalls("5dE");
    currentBid("5dE");
    EXPECT_EQ(run(), "Db");
    EXPECT_EQ(callsMade(), 1U);
    EXPECT_EQ(passWanted_, 0);
    EXPECT_EQ(callText(g.nsSavedCallE), "5dD");  // the doubled contract, kept as our call E
}

// Their grand slam is doubled with the ace of their suit; with its king the side passes.
TEST_F(FourthCallSupportRulesTest, GrandSlamDoubledWithTheAceOfTheirSuit) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"K87.Q54.A943.Q65", "Db"}, {"K87.Q54.K943.Q65", "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 19);
        g.bidderPoints = 19;
        g.sideSeatLetterMark[2] = 'E';
        g.sideHighestSuitNamed[2] = 'd';
        ourCalls("1hN", "1hN", "0bN", 'h');
        theirCalls("7dE");
        currentBid("7dE");
        EXPECT_EQ(run(), row.expected);
    }
}

// Our weak two raised by partner, a passed hand: from the three level the side passes; over
// their two-level bid four of our suit with 16 combined points still bid it at the cheapest.
TEST_F(FourthCallSupportRulesTest, WeakTwoRaisedByAPassedPartnerPassesFromTheThreeLevel) {
    struct Row {
        const char* current;
        const char* expected;
    };
    const Row rows[] = {{"3dE", "pass"}, {"2dE", "2h"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        southHolds("85.KQJ876.K43.52", 16);
        g.nsTwoWeakBid = 1;
        g.seatFlagA[1] = 1;  // North is a passed hand
        g.levelAdvanced = 1;
        ourCalls("2hS", "2hS", "0bN", 'h');
        setCall(g.nsSavedCallD, "3hN");
        theirCalls(row.current);
        currentBid(row.current);
        EXPECT_EQ(run(), row.expected);
    }
}

// Their double of partner's two-level bid after his 1NT answer: a six-card suit with 14 points
// and two stoppers redoubles; with 13 points the suit is bid again.
TEST_F(FourthCallSupportRulesTest, RedoubleNeedsFourteenPointsWithTheSixCardSuit) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"AKJ876.Q54.K3.Q2", "RD"}, {"AKJ876.Q54.K3.52", "2s"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 16);
        g.nsForcing1NT = 0;
        g.ewBidRuleMark = 1;
        g.auctionCharC = 'E';
        ourCalls("1tN", "1sS", "2hN", 's');
        theirCalls("2cE");
        currentBid("2hD");
        g.auctionHistory.push_back("Db");  // East doubled partner's 2h
        g.doubleFactor = 2;
        g.doublerLetter = 'E';
        EXPECT_EQ(run(), row.expected);
    }
}

// A two-suiter with 19 combined points goes back to our first suit; with no first suit on
// record no call is made in its place and the side passes.
TEST_F(FourthCallSupportRulesTest, TwoSuiterBackToOurFirstSuitNeedsOneOnRecord) {
    struct Row {
        const char* savedD;
        const char* expected;
    };
    const Row rows[] = {{"1dS", "3d"}, {"", "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.savedD);
        southHolds("AKJ76.Q4.KQ876.5", 19);
        ourCalls("1hN", "2sS", "1hN", 's');
        setCall(g.nsSavedCallD, row.savedD);
        theirCalls("3cE");
        currentBid("3cE");
        EXPECT_EQ(run(), row.expected);
        EXPECT_EQ(callsMade(), std::string(row.expected) == "pass" ? 0U : 1U);
    }
}

// Our strong 2C (weak twos on, their side marked for it) and partner's pass over their 2S: a
// seven-card suit with the queen third and a singleton bids the suit again, unless a splinter
// bidder is on record (the third seat letter). Another seat letter noted earlier does not
// stand in its way.
TEST_F(FourthCallSupportRulesTest, StrongTwoLongSuitAgainUnlessASplinterIsOnRecord) {
    struct Row {
        const char* name;
        char secondLetter;
        char splinterSeat;
        const char* expected;
    };
    const Row rows[] = {
        {"a seat letter noted, no splinter", 'N', kUnset, "3h"},
        {"partner's splinter on record", kUnset, 'N', "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds("A.AKQ8765.K32.A2", 24);
        g.bidderPoints = 23;
        g.levelAdvanced = 0;
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;
        g.auctionLetters[2] = row.secondLetter;
        g.auctionLetters[3] = row.splinterSeat;
        ourCalls("2cS", "2cS", "0bN", 'b');
        theirCalls("2sW");
        currentBid("2sW");
        EXPECT_EQ(run(), row.expected);
    }
}

}  // namespace
