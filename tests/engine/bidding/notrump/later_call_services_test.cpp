// The notrump auctions' services for the later stages: the user's answer to the minor-suit
// key-card ask, the step of the user's reply, the long-suit rebid and the test of our three
// recorded strains. South acts; partner North.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/notrump/later_call_services.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

using LaterCallServicesTest = FourthCallTest;

TEST_F(LaterCallServicesTest, UserAnswerToTheMinorAsk) {
    struct Case {
        char agreed;
        char userStrain;
        std::int32_t count;  // 9: nothing written
        Flag fourthStep;
    };
    const std::vector<Case> cases = {
        {'d', 'h', 0, 0}, {'d', 's', 1, 0}, {'d', 't', 2, 0}, {'d', 'c', 2, 1}, {'c', 'd', 0, 0},
        {'c', 'h', 1, 0}, {'c', 's', 2, 0}, {'c', 't', 2, 1}, {'c', 'c', 9, 0}, {'h', 's', 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((std::string{c.agreed, c.userStrain}));
        southHolds("K32.Q32.A432.K32");
        g.sideHighestSuitNamed[1] = c.agreed;
        g.userCallStrain = c.userStrain;
        g.slamAskState.keyCardAnswer = 9;
        g.slamAskFlag = 0;
        g.nsSlamAskState = '1';
        recordUserMinorAskReply();
        EXPECT_EQ(g.slamAskState.keyCardAnswer, c.count);
        EXPECT_EQ(g.slamAskFlag, c.fourthStep);
        EXPECT_EQ(g.nsSlamAskState, '0');
    }
}

TEST_F(LaterCallServicesTest, StepOfTheUserReply) {
    struct Case {
        char contractStrain;
        char level, strain;
        int step;
    };
    const std::vector<Case> cases = {
        {'d', '4', 'h', 0}, {'d', '4', 's', 1}, {'d', '4', 't', 2}, {'h', '4', 's', 0},
        {'h', '4', 't', 1}, {'s', '4', 't', 0}, {'s', '6', 'c', 1}, {'s', '5', 'c', 2},
        {'t', '6', 'c', 0}, {'t', '6', 'd', 1}, {'t', '5', 'c', 2}, {'c', '4', 'd', 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((std::string{c.contractStrain, c.level, c.strain}));
        g.contractCall[kCallStrain] = c.contractStrain;
        g.userCallLevel = c.level;
        g.userCallStrain = c.strain;
        EXPECT_EQ(userReplyStep(), c.step);
    }
}

TEST_F(LaterCallServicesTest, LongSuitRebid) {
    // Over partner's 3H: seven spades headed by A-K-Q at the cheapest level; eight clubs
    // worth twelve tricks with the length at the five level; A-J-x-x-x-x-x does not rebid, and
    // the minor-suit rebid rules go back to our diamonds, the cheapest bid in them.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"AKQ5432.32.32.32", "3s"},
        {"32.32.2.AKQJ5432", "5c"},
        {"AJ65432.K2.32.32", "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "3hN");
        g.newBidLevel = '1';
        Flag decided = 0;
        longSuitRebidRules(decided);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(decided, std::string(c.call).empty() ? 0 : 1);
    }
}

TEST_F(LaterCallServicesTest, LongSuitRebidFallsBackOnTheMinorSuitRebid) {
    // No long suit to rebid: the minor-suit rebid rules choose on our saved call E (our 2C).
    // Three of partner's hearts against two clubs go back to his hearts at the level held;
    // with his hearts doubled they choose nothing, and no call is made.
    struct Case {
        const char* why;
        const char* partnersHearts;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"three of partner's hearts: hearts", "1hN", "2h"},
        {"partner's hearts doubled: nothing chosen", "1hD", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        southHolds("K432.Q32.J432.32");
        partnerAnswered("2cS", c.partnersHearts, "2dN");
        setCall(g.nsSavedCallE, "2cS");
        g.newBidLevel = '1';
        Flag decided = 0;
        longSuitRebidRules(decided);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(decided, std::string(c.call).empty() ? 0 : 1);
    }
}

TEST_F(LaterCallServicesTest, OurThreeSuitsDiffer) {
    struct Case {
        const char* savedA;
        const char* savedE;
        const char* firstBid;
        bool differ;
    };
    const std::vector<Case> cases = {
        {"2hS", "3sN", "1cN", true},
        {"2hS", "3tN", "1cN", false},
        {"2hS", "3hN", "1cN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedE);
        southHolds("K32.Q32.A432.K32");
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallE, c.savedE);
        setCall(g.nsFirstBid, c.firstBid);
        EXPECT_EQ(ourThreeSuitsDiffer(), c.differ);
    }
}

}  // namespace
