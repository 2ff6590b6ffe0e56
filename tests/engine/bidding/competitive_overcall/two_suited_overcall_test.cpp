// South's two-suited notrump overcall over East's opening (PBN, spades.hearts.diamonds.clubs).
#include "engine/bidding/competitive_overcall/two_suited_overcall.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

class TwoSuitedOvercallTest : public AuctionTest {
protected:
    std::string overcall(const std::string& hand, std::string_view opening, int points,
                         bool weVulnerable) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        g.nsVulnerable = weVulnerable ? 1 : 0;
        g.ewVulnerable = 0;
        call(kEast, opening);
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = points;
        g.bidderExtraPoints = 0;
        decided = 0;
        twoSuitedOvercall(decided);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    Flag decided = 0;
};

// Five-five in the minors over their heart with a weak hand (below eight points, so the
// notrump defence test is not asked): the notrump shows them when both suits have the ten
// second and we are not vulnerable.
TEST_F(TwoSuitedOvercallTest, EqualMinorsOverTheirMajorNeedTheTens) {
    struct Case {
        const char* note;
        const char* hand;
        bool weVulnerable;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"tens in both minors, not vulnerable: the jump to 2NT", "2.32.KT987.QT987", false,
         "1h 2t"},
        {"nines second: no call", "2.32.K9876.Q9876", false, "1h"},
        {"tens but vulnerable: no call", "2.32.KT987.QT987", true, "1h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(overcall(c.hand, "1h", 7, c.weVulnerable), c.expected);
        EXPECT_EQ(decided, std::string(c.expected) == "1h 2t" ? 1 : 0);
    }
}

// A single-suited hand never makes the two-suited call.
TEST_F(TwoSuitedOvercallTest, OneLongSuitMakesNoCall) {
    EXPECT_EQ(overcall("2.32.KQT9876.QT9", "1h", 10, false), "1h");
    EXPECT_EQ(decided, 0);
}

}  // namespace
