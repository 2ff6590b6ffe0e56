#include "engine/bidding/opener_rebid/first_call_competitive_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class FirstCallCompetitiveRulesTest : public AuctionTest {
protected:
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'x';

    // Deals `hand` to South, plays `auction` from East and makes South the acting seat.
    void southOver(const std::string& hand, std::initializer_list<std::string_view> auction) {
        newBoard(kEast, "S:" + hand + " - - -");
        calls(kEast, auction);
        decided = 0;
        pass = 0;
        strain = 'x';
        g.newBidLevel = '1';
        actAs(kSouth);
        loadBidderHighCardPoints();
    }
};

// The overcall rule's outcomes: a pass, a takeout double, notrump with both minors, or the
// choice left to the caller's later rules.
TEST_F(FirstCallCompetitiveRulesTest, OvercallRuleOutcomes) {
    // 1. Their saved call D names a strain: pass, nothing else written.
    southOver("KQJ54.AQJ54.2.32", {"1d"});
    g.ewSavedCallD = {' ', '2', 'c', 'E'};
    firstCallOvercallRule(decided, pass, strain);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(strain, 'x');
    EXPECT_EQ(history(), "1d");

    // 2. Six spades and five hearts over their diamonds: the takeout double, with the alert.
    southOver("KQJ543.AQJ54.2.2", {"1d"});
    g.alertConsultM = 1;
    firstCallOvercallRule(decided, pass, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(g.auctionHistory.back(), "Db") << history();
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);

    // 3. Seven clubs and six diamonds without a spade suit: notrump at the four level.
    southOver("..AQJ543.KQJ5432", {"1h"});
    g.nsMichaelsCueB = 1;
    firstCallOvercallRule(decided, pass, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(ourSeatMark(), 'S');

    // 6. Nothing to say: pass.
    southOver("5432.5432.32.432", {"1h"});
    firstCallOvercallRule(decided, pass, strain);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(decided, 0);
}

// Seven spades headed by the queen, too weak in the middle for the spade overcall over
// hearts, go to the overcall chooser. Its pre-empt above the three level stands and marks our
// seat without the alert; a bid at the three level or lower is left to the caller.
TEST_F(FirstCallCompetitiveRulesTest, LongSuitOvercallStandsOnlyAboveTheThreeLevel) {
    for (const Flag vulnerable : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(vulnerable ? "vulnerable" : "not vulnerable");
        southOver("QJ98765.2.K32.32", {"1h"});
        g.nsVulnerable = vulnerable;
        g.alertConsultM = 1;
        firstCallOvercallRule(decided, pass, strain);
        // Not vulnerable the chooser pre-empts in game; vulnerable it overcalls low.
        const bool high = !vulnerable;
        EXPECT_EQ(g.newBidLevel > '3', high);
        EXPECT_EQ(pass, 0);
        EXPECT_EQ(decided, high ? 1 : 0);
        EXPECT_EQ(ourSeatMark(), high ? 'S' : ' ');
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 0);
    }
}

// The two-suited overcall always ends decided; with nothing chosen, or at their third call,
// it asks for no bid.
TEST_F(FirstCallCompetitiveRulesTest, TwoSuitedOvercallEndsDecided) {
    southOver("5432.5432.32.432", {"1h"});
    twoSuitedOvercallRule(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark, 1);

    // A strong spade suit headed by the ace over their diamonds: the suit, cheapest level.
    for (const std::int32_t theirCalls : {1, 3}) {
        SCOPED_TRACE(theirCalls);
        southOver("AKQJT98.A2.A2.32", {"1d"});
        g.ewCallStage = theirCalls;
        twoSuitedOvercallRule(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's') << g.combinedPoints;
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(g.keepContractMark, theirCalls == 3 ? 1 : 0);
    }
}

// The lead-directing double of the suit below theirs: only at their second call, we not
// vulnerable and they vulnerable, with A-K-x there.
TEST_F(FirstCallCompetitiveRulesTest, LeadDirectingDoubleAtFavourableVulnerability) {
    struct Row {
        std::string why;
        Flag weVulnerable;
        std::int32_t theyVulnerable;
        std::int32_t theirCalls;
        bool doubles;
    };
    const std::vector<Row> rows = {
        {"favourable: the double", 0, 1, 2, true},
        {"we are vulnerable", 1, 1, 2, false},
        {"they are not", 0, 0, 2, false},
        {"their first call", 0, 1, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        southOver("432.32.AK2.J5432", {"1h", "P", "2h", "P", "P"});
        g.nsVulnerable = r.weVulnerable;
        leadDirectingDoubleRule(r.theirCalls, r.theyVulnerable, decided);
        EXPECT_EQ(decided, r.doubles ? 1 : 0);
        EXPECT_EQ(g.auctionHistory.back() == "Db", r.doubles) << history();
        if (r.doubles) {
            EXPECT_EQ(g.partnerContractStrain, kDiamonds);
        }
    }
}

}  // namespace
