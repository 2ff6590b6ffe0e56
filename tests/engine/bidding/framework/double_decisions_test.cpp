// Double decisions and the long-suit competitive call on South's hand (PBN,
// spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/double_decisions.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using DoubleDecisionsTest = BiddingTest;

TEST_F(DoubleDecisionsTest, DefenceBeatsTheContractByQuickTricks) {
    struct Case {
        std::int32_t kind;
        char level;
        std::int32_t quickTricks;  // in half tricks
        bool beats;
    };
    const std::vector<Case> cases = {
        {2, '4', 4, true},    // 2 + 1 >= 3
        {2, '4', 3, false},   // 1 + 1 < 3
        {3, '2', 4, true},    // 2 + 3 >= 5
        {3, '2', 3, false},   // 1 + 3 < 5
        {0, '7', 20, false},  // no test of that kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + c.level + " " + std::to_string(c.quickTricks));
        g.seatHandValueB[kSouth] = c.quickTricks;
        g.callLevel = c.level;
        EXPECT_EQ(defenceBeatsContract(c.kind), c.beats);
    }
}

TEST_F(DoubleDecisionsTest, PenaltyTestWaitsWhileARedoubleIsRecorded) {
    g.redoubleCallMark = 1;
    std::int32_t kind = 9;
    Flag decided = 1;
    decidePenaltyDoubleByTricks(kind, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(kind, 9);
}

TEST_F(DoubleDecisionsTest, PartnersBidAtTheTwoLevelUsesTheGenerousTest) {
    // Partner's 2H overcalled their 1S; their 3S is doubled with two quick tricks (2 + 3 >= 4).
    ASSERT_TRUE(actWithHand("AK32.32.A432.432"));
    setCall(g.nsLastBid, "2hN");
    setCurrentCall("3sW");
    g.auctionHistory = {"1s", "2h", "3s"};
    g.seatHandValueB[kSouth] = 4;
    std::int32_t kind = 0;
    Flag decided = 0;
    decidePenaltyDoubleByTricks(kind, decided);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

TEST_F(DoubleDecisionsTest, CompetitiveLongSuitCall) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirSaved;  // "" when nothing is saved
        const char* call;        // "" when no call is made
        bool partnerDoubled = false;  // North has doubled their 2d after two passes
    };
    const std::vector<Case> cases = {
        {"nothing of theirs saved: no call", "32.KJ32.432.AJ32", "", ""},
        {"four of their diamonds, the ten second: double", "32.KJ3.KT32.AJ32", "2dE", "Db"},
        {"four hearts: raise partner", "32.KJ32.432.AJ32", "2dE", "2h"},
        {"no support: the longest suit", "AQJ432.2.432.J32", "2dE", "2s"},
        // A second double is no call (it was refused as a logic error): partner's stands.
        {"four of their diamonds, partner's double standing: pass", "32.KJ3.KT32.AJ32", "2dE",
         "P", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.ewSavedCallA, c.theirSaved);
        setCall(g.nsLastCall, "1hN");
        setCall(g.ewLastBid, "2dE");
        setCurrentCall(c.partnerDoubled ? "2dD" : "2dE");
        g.auctionHistory = c.partnerDoubled
                               ? std::vector<std::string>{"1h", "2d", "P", "P", "Db", "P"}
                               : std::vector<std::string>{"1h", "2d"};
        const std::size_t before = g.auctionHistory.size();
        competitiveLongSuitCall();
        EXPECT_EQ(g.auctionHistory.size() == before + 1 ? g.auctionHistory.back() : "", c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
