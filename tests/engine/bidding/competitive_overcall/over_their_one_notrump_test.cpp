// South's competitive overcall over the opponents' one notrump, by the defence North-South play
// (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/core/auction_position.h"
#include "engine/core/seats.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

enum class Defence { Natural, Landy, Cappelletti };

struct NotrumpCase {
    std::string why;
    std::string hand;
    Defence defence;
    bool theirWeakNotrump;
    std::string expected;
};

class OverTheirOneNotrumpTest : public AuctionTest {
protected:
    // East opens one notrump and South makes the competitive overcall.
    std::string southOverOneNotrump(const NotrumpCase& c) {
        resetSharedGlobalForTests();
        g.nsNatural = c.defence == Defence::Natural ? 1 : 0;
        g.nsLandy = c.defence == Defence::Landy ? 1 : 0;
        g.nsCappelletti = c.defence == Defence::Cappelletti ? 1 : 0;
        g.ewNtRange12to14 = c.theirWeakNotrump ? 1 : 0;
        g.ewNtRange15to17 = c.theirWeakNotrump ? 0 : 1;
        newBoard(kEast, "S:" + c.hand + " - - -");
        call(kEast, "1t");
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    // East opens one notrump, South passes and West answers two clubs, noted as their side's
    // call; North then makes the competitive overcall.
    std::string northOverTheirTwoClubs(const std::string& hand) {
        resetSharedGlobalForTests();
        g.nsNatural = 1;
        newBoard(kEast, "N:" + hand + " - - -");
        calls(kEast, {"1t", "P", "2c"});
        actAs(kWest);
        recordContractAsSideBid();
        actAs(kNorth);
        loadBidderHighCardPoints();
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(OverTheirOneNotrumpTest, PenaltyDoublesByTheirRange) {
    const std::vector<NotrumpCase> cases = {
        // A balanced 17 doubles their strong notrump for penalties ...
        {"17 over a strong notrump", "AQ32.KJ2.KQ2.Q32", Defence::Natural, false, "1t Db"},
        // ... a balanced 15 does not, and has no other call.
        {"15 over a strong notrump", "AQ32.KJ2.K32.Q32", Defence::Natural, false, "1t P"},
        // Against their weak notrump 15 is enough.
        {"15 over a weak notrump", "AQ32.KJ2.K32.Q32", Defence::Natural, true, "1t Db"},
        // Cappelletti: 18 with a five-card suit and five losers makes the strong double.
        {"Cappelletti strong double", "AKQ32.K2.AQ2.432", Defence::Cappelletti, false, "1t Db"},
    };
    for (const NotrumpCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOverOneNotrump(c), c.expected);
    }
}

TEST_F(OverTheirOneNotrumpTest, NaturalDefenceSuitBids) {
    const std::vector<NotrumpCase> cases = {
        // Seven spades to the A-K-Q and an outside king: four spades not vulnerable.
        {"seven-card suit with tricks", "AKQJ987.2.K32.32", Defence::Natural, false, "1t 4s"},
        // A weak hand passes.
        {"nothing to say", "Q32.J32.5432.432", Defence::Natural, false, "1t P"},
    };
    for (const NotrumpCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOverOneNotrump(c), c.expected);
    }
}

// Over their two clubs a five-card club suit doubles to ask for the lead when its third club is
// the ten or higher, or with the king second and no four-card major.
TEST_F(OverTheirOneNotrumpTest, LeadDirectingDoubleOfTheirTwoClubs) {
    struct Case {
        std::string why;
        std::string hand;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"king second, four spades", "Q432.432.2.AK432", "1t P 2c P"},
        {"ten third", "Q432.432.2.AKT32", "1t P 2c Db"},
        {"king second, no four-card major", "Q43.432.32.AK432", "1t P 2c Db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northOverTheirTwoClubs(c.hand), c.expected);
    }
}

}  // namespace
