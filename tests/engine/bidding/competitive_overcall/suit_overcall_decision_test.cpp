// South's suit overcall decision over East's opening (PBN, spades.hearts.diamonds.clubs). The
// points and the playing tricks are given as the competitive overcall rules hand them over.
#include "engine/bidding/competitive_overcall/suit_overcall_decision.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

struct DecisionCase {
    const char* note;
    const char* opening;
    const char* hand;
    char strain;
    int trickValue;
    int points;
    bool weakOvercalls;
    bool weVulnerable;
    const char* expected;
};

class SuitOvercallDecisionTest : public AuctionTest {
protected:
    std::string decide(const DecisionCase& c) {
        resetSharedGlobalForTests();
        g.nsWeakOvercall = c.weakOvercalls ? 1 : 0;
        g.alertWkJpOvercall = 1;
        g.alertPreempt = 1;
        newBoard(kEast, std::string("S:") + c.hand + " - - -");
        g.nsVulnerable = c.weVulnerable ? 1 : 0;
        g.ewVulnerable = 0;
        call(kEast, c.opening);
        // East-West's highest suit named, as their bidding rules record it, when a case sets it.
        if (theirHighestSuit != 0) g.sideHighestSuitNamed[2] = theirHighestSuit;
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = c.points;
        passMade = 0;
        settled = 0;
        decideSuitOvercall(passMade, c.strain, c.trickValue, settled);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    Flag passMade = 0;
    Flag settled = 0;
    char theirHighestSuit = 0;
};

// The acceptance tests by the level the suit needs, and what an accepted or rejected suit
// becomes; each expectation is worked out from the overcall rules in bridge terms.
TEST_F(SuitOvercallDecisionTest, AcceptanceByLevelAndTheCallMade) {
    const std::vector<DecisionCase> cases = {
        {"five spades, seven tricks and nine HCP: the simple overcall", "1c", "KQJ32.K32.432.32",
         's', 7, 10, false, false, "1c 1s"},
        {"six tricks are too few for the one level: pass", "1c", "KQJ32.K32.432.32", 's', 6, 10,
         false, false, "1c P"},
        {"seven spades, ten tricks, six HCP, no side controls: the four-level pre-empt", "1c",
         "KQJ8765.32.32.32", 's', 10, 8, false, false, "1c 4s"},
        {"ten HCP and seven spades with weak overcalls: the weak jump", "1c", "JT98765.A2.K2.Q2",
         's', 8, 12, true, false, "1c 2s"},
        {"the same hand without weak overcalls: the simple overcall", "1c", "JT98765.A2.K2.Q2",
         's', 8, 12, false, false, "1c 1s"},
        {"an accepted club suit over their two clubs is passed", "2c", "AK.K32.432.AKQ32", 'c', 9,
         19, false, false, "2c P"},
        {"a bare king with ten HCP holds the two level to nine tricks: pass", "1s",
         "K.QJ432.A432.432", 'h', 8, 10, false, false, "1s P"},
        {"no short honour: eight tricks and ten points overcall at the two level", "1s",
         "2.QJ432.A432.K32", 'h', 8, 10, false, false, "1s 2h"},
        {"the same values vulnerable against not, with a weak suit: pass", "1s",
         "2.Q9432.A432.K32", 'h', 8, 10, false, true, "1s P"},
        {"the same hand not vulnerable: the two-level overcall", "1s", "2.Q9432.A432.K32", 'h', 8,
         10, false, false, "1s 2h"},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(decide(c), c.expected);
    }
}

// Eight tricks reach the three level only with a void in their suit. Over their 2NT they have
// bid no suit, so a hand with no void has none in it and passes; a real void in their spades
// counts, and the same hearts go to the three level.
TEST_F(SuitOvercallDecisionTest, ThreeLevelVoidNeedsASuitOfTheirs) {
    EXPECT_EQ(decide({"over their 2NT, six hearts, eight tricks, no void", "2t",
                      "K2.KQJ932.A32.32", 'h', 8, 12, false, false, ""}),
              "2t P");
    theirHighestSuit = kSpadeLetter;
    EXPECT_EQ(decide({"over their two spades, void in spades", "2s", ".KQJ932.A432.432", 'h', 8,
                      12, false, false, ""}),
              "2s 3h");
}

// A suit that is bid is settled; a pass marks the pass made and keeps their contract.
TEST_F(SuitOvercallDecisionTest, MarksOfTheCallMade) {
    decide({"accepted", "1c", "KQJ32.K32.432.32", 's', 7, 10, false, false, "1c 1s"});
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(g.bidDecidedFlag, 1);

    decide({"rejected", "1c", "KQJ32.K32.432.32", 's', 6, 10, false, false, "1c P"});
    EXPECT_EQ(settled, 0);
    EXPECT_EQ(passMade, 1);
    EXPECT_EQ(g.keepContractMark, 1);

    decide({"weak jump", "1c", "JT98765.A2.K2.Q2", 's', 8, 12, true, false, "1c 2s"});
    EXPECT_EQ(g.callAlertFlags[kAlertWeakJumpOvercall], 1);
    EXPECT_EQ(g.weakJumpOvercallLetter(), 'S');

    decide({"pre-empt", "1c", "KQJ8765.32.32.32", 's', 10, 8, false, false, "1c 4s"});
    EXPECT_EQ(g.overcallMark, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertPreemptiveBid], 1);
}

}  // namespace
