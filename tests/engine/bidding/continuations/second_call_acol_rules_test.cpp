#include "engine/bidding/continuations/second_call_acol_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// A row: South's hand, the calls from North (dealer) up to South's turn, the switches and the
// partnership's points -> South's call (the last entry of the auction, "none" without one).
struct Row {
    const char* why;
    const char* hand;
    std::initializer_list<std::string_view> calls;
    bool modern;  // the modern take-out responses
    bool acol;
    int combined;
    const char* expected;
};

class SecondCallAcolRulesTest : public AuctionTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        newBoard(kNorth, southHolds(r.hand));
        calls(kNorth, r.calls);
        g.nsModernTkOutResponse = r.modern ? 1 : 0;
        g.nsAcol = r.acol ? 1 : 0;
        actAs(kSouth);
        g.combinedPoints = r.combined;
        const std::size_t before = g.auctionHistory.size();
        secondCallAcolRules();
        if (g.auctionHistory.size() == before) return "none";
        if (g.auctionHistory.size() > before + 1) return "many";
        return g.auctionHistory.back();
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

// Their double of partner's 1H with 16 points and short hearts: redouble, which is the call
// (no bid follows it). With three hearts and the modern take-out responses the redouble
// waits for ACOL.
TEST_F(SecondCallAcolRulesTest, RedoubleOfTheirDouble) {
    check({
        {"19 points, a doubleton heart: redouble", "AK32.32.KQ32.AK2", {"1h", "x"}, true, false,
         24, "RD"},
        {"three hearts, modern responses and ACOL: redouble", "AK2.432.KQ32.AK2", {"1h", "x"},
         true, true, 24, "RD"},
        {"three hearts, standard responses: redouble", "AK2.432.KQ32.AK2", {"1h", "x"}, false,
         false, 24, "RD"},
    });
}

// With the modern take-out responses, their double of partner's 1C and six points: a four-card
// major, hearts when as long as spades, and our side's strong-bid mark after the one-level bid.
TEST_F(SecondCallAcolRulesTest, MajorOverTheirDoubleOfPartnersMinor) {
    check({
        {"four of each major: 1H", "Q432.KJ32.32.432", {"1c", "x"}, true, false, 26, "1h"},
        {"five spades, four hearts: 1S", "Q5432.KJ32.2.432", {"1c", "x"}, true, false, 26, "1s"},
    });
    EXPECT_EQ(g.nsStrongBidMark, 1);
}

}  // namespace
