#include "engine/bidding/opening/negative_double_rules.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using NegativeDoubleRulesTest = AuctionTest;

struct NegativeCase {
    std::string why;
    std::string south;
    std::string opening;   // North's
    std::string overcall;  // East's
    bool doubles;
};

// Partner opens, the right-hand opponent overcalls, South doubles negatively or leaves the call
// to the other rules.
TEST_F(NegativeDoubleRulesTest, NegativeDoubleByShapeAndStrength) {
    const std::vector<NegativeCase> cases = {
        {"four spades over their hearts", "K432.32.Q432.Q32", "1c", "1h", true},
        {"five spades and values bid them", "KQ432.32.A32.K32", "1c", "1h", false},
        {"four spades and five diamonds over their clubs", "KJ32.32.KJ432.32", "1h", "2c", true},
        {"short diamonds over their clubs", "KJ32.32.K32.5432", "1h", "2c", false},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.why);
        g.alertNegDbl = 1;
        newBoard(kNorth, "S:" + c.south + " - - -");
        calls(kNorth, {c.opening, c.overcall});
        actAs(kSouth);
        Flag decided = 0;
        negativeDoubleRules(decided);
        EXPECT_EQ(decided, c.doubles ? 1 : 0);
        EXPECT_EQ(g.callAlertFlags[kAlertNegativeDouble], c.doubles ? 1 : 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        g.callAlertFlags[kAlertNegativeDouble] = 0;
    }
}


// Partner's overcall on top (their opening, partner's 2C, RHO's pass): the penalty pass with
// their hearts held and partner's clubs short still decides, though no double is legal.
TEST_F(NegativeDoubleRulesTest, PenaltyPassStandsOverPartnersBidOnTop) {
    newBoard(kWest, "S:2.AQT98.KQJ987.2 - - -");
    calls(kWest, {"1h", "2c", "P"});
    actAs(kSouth);
    g.keepContractMark = 0;
    Flag decided = 0;
    negativeDoubleRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark, 1);
}

// The fifth call over partner's 3NT, with our saved contract in the suit of their last bid:
// a balanced 19 with both unbid suits held bids notrump on. Partner's notrump names no suit, so
// it is not the suit of the current call.
TEST_F(NegativeDoubleRulesTest, FifthCallBidsNotrumpOnOverPartnersNotrump) {
    newBoard(kSouth, "S:AKQ2.AK32.K32.32 - - -");
    calls(kSouth, {"1h", "2h", "3t"});
    recordOurLastBid();
    call(kEast, "P");
    actAs(kSouth);
    g.nsSavedCallA[kCallLevel] = '1';
    g.nsSavedCallA[kCallStrain] = 'h';
    g.nsSavedCallA[kCallLetter] = 'S';
    g.keepContractMark = 0;
    g.bidderHcp = 19;  // the hand's honours as the rule counts them
    Flag decided = 0;
    fifthCallCompetitiveRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark, 0) << history();
    EXPECT_EQ(g.callStrain, 't') << history();
    EXPECT_EQ(g.callLevel, '4') << history();
}

}  // namespace
