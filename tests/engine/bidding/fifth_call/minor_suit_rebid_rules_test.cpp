#include "engine/bidding/fifth_call/fifth_call_context.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South to call after our side's records are written: partner's last call and the current
// bid, our last bid, saved calls A, D and E, the suits bid in the auction (S, H, D, C) and the
// partnership estimate.
struct Auction {
    std::string_view lastCall;  // our last call, in practice partner's
    std::string_view current;   // the current bid
    std::string_view lastBid;   // our last bid
    std::string_view savedA;
    std::string_view savedD;
    std::string_view theirLastBid;
    std::string_view suitsBid;  // "1010": spades and diamonds bid
    int combined;
};

struct Result {
    char strain;
    char decided;
    char level;  // newBidLevel after the call ('2' preset)
    char keep;   // keepContractMark
};

struct Case {
    std::string why;
    std::string_view hand;
    Auction auction;
    bool newMinor;  // "myNwMinorF"
    bool strongMark;  // our side's strong-bid mark
    Result expected;
};

class MinorSuitRebidRulesTest : public BiddingTest {
protected:
    Result run(const Case& c) {
        EXPECT_TRUE(actWithHand(c.hand));
        const Auction& a = c.auction;
        setCall(g.nsLastCall, a.lastCall);
        setCurrentCall(a.current);
        setCall(g.nsLastBid, a.lastBid);
        setCall(g.nsSavedCallA, a.savedA);
        setCall(g.nsSavedCallD, a.savedD);
        setCall(g.ewLastBid, a.theirLastBid);
        for (int i = 0; i < 4; ++i) g.suitBidInAuction[i + 1] = a.suitsBid[i] == '1' ? 1 : 0;
        g.combinedPoints = a.combined;
        g.nsNwMinor = c.newMinor ? 1 : 0;
        g.nsStrongBidMark = c.strongMark ? 1 : 0;
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = ' ';
        g.keepContractMark = 0;
        g.newBidLevel = '2';
        g.curSuit = 2;
        Flag decided = 0;
        char strain = 'x';
        minorSuitRebidRules(false, decided, strain);
        // The current suit is the one the caller left, whatever path ended the rules.
        EXPECT_EQ(g.curSuit, 2);
        return {strain, static_cast<char>(decided), g.newBidLevel, static_cast<char>(g.keepContractMark)};
    }
};

TEST_F(MinorSuitRebidRulesTest, ChoosesTheStrainAndLevel) {
    const Case cases[] = {
        // Partner's 2C over our 1S, hearts stopped: notrump, jumping to 3NT with 15 HCP.
        {"15 HCP: 3NT with the jump-shift mark", "K2.AQ3.KJ32.Q432",
         {"2cN", "2cN", "1sS", "1sS", "", "", "1001", 20}, false, false, {'t', 1, '3', 0}},
        {"13 HCP: notrump at the standing level", "K2.AQ3.K432.J432",
         {"2cN", "2cN", "1sS", "1sS", "", "", "1001", 20}, false, false, {'t', 1, '2', 0}},
        // Partner's new-minor 2D after 1C - 1H - 1NT: with the convention, notrump.
        {"new minor answered in notrump", "KJ3.Q2.J32.AJ432",
         {"2dN", "2dN", "1cS", "1hN", "", "", "0111", 12}, true, true, {'t', 1, '2', 0}},
        {"without new-minor forcing: back to partner's hearts", "KJ3.Q2.J32.AJ432",
         {"2dN", "2dN", "1cS", "1hN", "", "", "0111", 12}, false, true, {'h', 1, '2', 0}},
        // Partner's 5D in competition over our hearts.
        {"five of partner's minor under 16: let it stand", "K2.AQ432.J32.Q32",
         {"5dN", "5dN", "1hS", "1hS", "", "4sE", "1110", 15}, false, false, {'h', 0, '2', 1}},
        {"with 16 the recorded hearts stand", "K2.AQ432.J32.Q32",
         {"5dN", "5dN", "1hS", "1hS", "", "4sE", "1110", 16}, false, false, {'h', 1, '2', 0}},
        // Our doubled hearts and longer hearts than partner's clubs: no strain.
        {"doubled record, longer in it: no strain", "K2.AQ4.J5432.Q32",
         {"4cN", "4cN", "1hS", "1hD", "", "", "0101", 15}, false, false, {'b', 0, '2', 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Result r = run(c);
        EXPECT_EQ(r.strain, c.expected.strain);
        EXPECT_EQ(r.decided, c.expected.decided);
        EXPECT_EQ(r.level, c.expected.level);
        EXPECT_EQ(r.keep, c.expected.keep);
    }
}

}  // namespace
