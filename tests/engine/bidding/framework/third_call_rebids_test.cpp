// Opener's rebid for strong hands: South opened 2C and North answered; South's hand in PBN
// (spades.hearts.diamonds.clubs), its points set by each case.
#include "engine/bidding/framework/third_call_rebids.h"

#include <string>
#include <vector>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class ThirdCallRebidTest : public BiddingTest {
protected:
    // South 2C, West pass, North `answer`, East `theirs` ("" for a pass).
    void afterAnswer(std::string_view answer, std::string_view theirs) {
        setCall(g.nsLastBid, "2cS");
        setCall(g.nsSavedCallA, "2cS");
        setCall(g.nsLastCall, answer);
        setCurrentCall(answer);
        g.auctionHistory = {"2c", "P", std::string(answer.substr(0, 2))};
        if (!theirs.empty()) {
            setCall(g.ewLastBid, theirs);
            g.ewLastBidStrain = theirs[1];
            setCurrentCall(theirs);
            g.auctionHistory.push_back(std::string(theirs.substr(0, 2)));
        } else {
            g.auctionHistory.push_back("P");
        }
        g.newBidLevel = '1';
        g.nsTwoStrongBid = 1;
        g.levelIntermediate = 1;
    }
};

TEST_F(ThirdCallRebidTest, BalancedGiantAfterTheRelayBidsSlamInNotrump) {
    struct Case {
        const char* name;
        const char* hand;
        char level;
    };
    const std::vector<Case> cases = {
        {"one loser: 6NT", "AKQ2.AKQ.AKQ.AQ2", '6'},
        {"no loser: 7NT", "AKQ2.AKQ.AKQ.AKQ", '7'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        afterAnswer("2dN", "");
        g.bidderPoints = 33;
        Flag decided = 0;
        char strain = 'b';
        thirdCallRebidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 't');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(ThirdCallRebidTest, BenjaminTwoClubsAfterTheRelayRebidsTheMajorByItsPoints) {
    // Benjamin twos: South's 2C shows about eight playing tricks and North's 2D is the relay.
    // With a long major the opener's rebid follows the hand's honour-and-length points: 17 (or
    // only five cards) the cheapest level, 18 a jump to three, 19 to 23 straight to game.
    struct Case {
        const char* name;
        const char* hand;
        char level;
    };
    const std::vector<Case> cases = {
        {"six spades, 17 points: the cheapest level", "AKQJ32.Q32.AK.32", '1'},
        {"six spades, 18 points: the jump to 3S", "AKQJ32.AK2.A2.32", '3'},
        {"seven spades, 20 points: game", "AKQJ432.AK2.A2.2", '4'},
        {"five spades only: the cheapest level", "AKQJ2.AKQ2.AK2.2", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        afterAnswer("2dN", "");
        g.nsBenj = 1;
        Flag decided = 0;
        char strain = 'b';
        thirdCallRebidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(ThirdCallRebidTest, TheirCallInOurLongSuitAfterTheRelayIsDoubled) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirs;
    };
    const std::vector<Case> cases = {
        {"their hearts, our six hearts", "A2.AKQJ32.A2.K32", "3hE"},
        {"their notrump, no suit longer than the others", "AKQ2.AKQ2.AK2.K2", "2tE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        afterAnswer("2dN", c.theirs);
        g.bidderPoints = 22;
        Flag decided = 0;
        char strain = 'b';
        thirdCallRebidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.auctionHistory.back(), "Db");
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Their 3D overcall in our long suit, then partner's own 4D: partner's bid is the current call,
// so there is nothing of theirs to double and the rule decides nothing (no empty call is made).
TEST_F(ThirdCallRebidTest, PartnersBidOverTheirCallInOurSuitIsNotDoubled) {
    ASSERT_TRUE(actWithHand("AKT42..AKQJ73.J9"));
    setCall(g.nsLastBid, "4dN");
    setCall(g.nsSavedCallA, "2cS");
    setCall(g.nsLastCall, "4dN");
    setCall(g.ewLastBid, "3dW");
    g.ewLastBidStrain = 'd';
    setCurrentCall("4dN");
    g.auctionHistory = {"2c", "3d", "4d", "P"};
    g.newBidLevel = '1';
    g.nsTwoStrongBid = 1;
    g.levelIntermediate = 1;
    g.bidderPoints = 22;
    Flag decided = 0;
    char strain = 'b';
    thirdCallRebidRules(decided, strain);
    EXPECT_FALSE(decided == 1 && strain == 'b') << "a decision without a call";
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(ThirdCallRebidTest, SolidSuitOverTheirDoubleOfOurFiveLevelCallBidsSix) {
    // South's 5S doubled by the opponents (who bid diamonds), partner passed: eight spades to
    // A-K-Q, one loser and 30 combined points go on to six.
    ASSERT_TRUE(actWithHand("AKQJ5432.A.AK2.A"));
    setCall(g.nsLastBid, "5sS");
    setCall(g.nsSavedCallA, "2cS");
    setCall(g.nsLastCall, "0b");
    setCall(g.ewLastBid, "3dW");
    g.ewLastBidStrain = 'd';
    setCurrentCall("5sD");
    g.newBidLevel = '1';
    g.levelIntermediate = 1;
    g.bidderPoints = 26;
    g.combinedPoints = 30;
    Flag decided = 0;
    char strain = 'b';
    thirdCallRebidRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '6');
}

TEST_F(ThirdCallRebidTest, PartnerPassedOverTheirTwoLevelCallFourWithTheJackThirdInOurSuit) {
    // South 2C, North's waiting 2D, West 2H, North pass: with 28 combined points, three aces,
    // their hearts stopped and the jack third in spades, the long suit goes to the four level;
    // with the ten third it stays at the cheapest level.
    struct Case {
        const char* name;
        const char* hand;
        char level;
    };
    const std::vector<Case> cases = {
        {"A-K-J third: four", "AKJ32.K32.AQ2.A2", '4'},
        {"A-K-10 third: the cheapest level", "AKT32.K32.AQ2.A2", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, "2cS");
        setCall(g.nsSavedCallA, "2dN");
        setCall(g.nsLastCall, "0b");
        setCall(g.ewLastBid, "2hW");
        g.ewLastBidStrain = 'h';
        setCurrentCall("2hW");
        g.newBidLevel = '1';
        g.levelIntermediate = 1;
        g.bidderPoints = 22;
        g.combinedPoints = 28;
        Flag decided = 0;
        char strain = 'b';
        thirdCallRebidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(ThirdCallRebidTest, BothMajorsOverPartnersNotrumpAskWithStayman) {
    ASSERT_TRUE(actWithHand("AK32.AQ32.K2.Q32"));
    afterAnswer("2tN", "");
    g.bidderPoints = 20;
    Flag decided = 0;
    char strain = 'b';
    thirdCallRebidRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(ourSideBidStayman(), 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
}

TEST_F(ThirdCallRebidTest, DecisionMadeBeforeTheRuleSetStands) {
    ASSERT_TRUE(actWithHand("AK32.AQ32.K2.Q32"));
    afterAnswer("2tN", "");
    Flag decided = 1;
    char strain = 'h';
    thirdCallRebidRules(decided, strain);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(ourSideBidStayman(), 0);
}

TEST_F(ThirdCallRebidTest, DoubledClubGameWithShortnessInTheirSuitGoesToSlam) {
    // East 3H, South 5C, West and North pass, East doubles: with 29 combined points, three
    // aces, the singleton heart and seven clubs to the jack third, six clubs; with only the ten
    // third the suit is not good enough for the slam.
    struct Case {
        const char* name;
        const char* hand;
        bool slam;
    };
    const std::vector<Case> cases = {
        {"A-K-J third: six clubs", "A32.2.A2.AKJ5432", true},
        {"A-K-10 third: no slam", "A32.2.A2.AKT5432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, "5cS");
        setCall(g.nsSavedCallA, "5cS");
        setCall(g.nsLastCall, "0b");
        setCall(g.ewLastBid, "3hE");
        g.ewLastBidStrain = 'h';
        setCurrentCall("5cD");
        g.newBidLevel = '1';
        g.levelIntermediate = 1;
        g.bidderPoints = 20;
        g.combinedPoints = 29;
        Flag decided = 0;
        char strain = 'b';
        thirdCallRebidRules(decided, strain);
        EXPECT_EQ(decided == 1 && strain == 'c' && g.newBidLevel == '6', c.slam);
    }
}

// T.21e (1) East's 3H preempt, South's 4C, two passes and East's double: partner passed and
// no answer of his is on record, so the rebid is the strong one over their call. South doubles
// for defence, and over their double of our own bid that call is the redouble.
TEST_F(ThirdCallRebidTest, DefenceDoubleOverTheirDoubleOfOurBidIsTheRedouble) {
    ASSERT_TRUE(actWithHand("A2.K2.Q32.KQJ983"));
    setCall(g.nsLastBid, "4cS");
    setCall(g.nsLastCall, "0b");
    setCall(g.ewLastBid, "3hE");
    g.ewLastBidStrain = 'h';
    setCurrentCall("4cS");
    g.auctionHistory = {"3h", "4c", "P", "P"};
    // East's preempt noted for his side, and his double recorded as a rule records it.
    actAs(kEast);
    recordOurSeatMark();
    recordDouble();
    recordDoubleOrRedouble();
    actAs(kSouth);
    g.newBidLevel = '1';
    g.levelIntermediate = 1;
    g.bidderPoints = 16;
    g.combinedPoints = 20;
    Flag decided = 0;
    char strain = 'b';
    thirdCallRebidRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "RD");
    EXPECT_EQ(g.doubleFactor, 4);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

}  // namespace
