#include "engine/bidding/continuations/second_call_acol_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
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
    int own = -1;  // when not negative, stands for South's points
    bool limitRaises = false;
};

class SecondCallAcolRulesTest : public AuctionTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        newBoard(kNorth, southHolds(r.hand));
        calls(kNorth, r.calls);
        g.nsModernTkOutResponse = r.modern ? 1 : 0;
        g.nsAcol = r.acol ? 1 : 0;
        g.nsLmtR = r.limitRaises ? 1 : 0;
        actAs(kSouth);
        stageRoutinePreamble(PreambleMarks::KeepAsFound);  // the hand valued as the callers do
        g.combinedPoints = r.combined;
        if (r.own >= 0) g.bidderPoints = r.own;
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

// With the modern take-out responses and a weak hand over their double of partner's 1H: the
// pre-emptive raise, to four with five losers, to three with seven and a half, with three
// small hearts only without ACOL (with it, three to the jack); with more losers the jump raise
// to three on 10 combined, four clubs only under ACOL.
TEST_F(SecondCallAcolRulesTest, WeakHandsWithModernResponses) {
    check({
        {"five hearts, five losers: 4H", "2.KQ432.KQ432.32", {"1h", "x"}, true, false, 14, "4h",
         6},
        {"four hearts, 8.5 losers, 14 combined: 3H", "32.K432.Q5432.32", {"1h", "x"}, true, false, 14, "3h",
         6},
        {"three small hearts without ACOL: 3H", "2.432.KQ543.Q432", {"1h", "x"}, true, false, 8,
         "3h"},
        {"three hearts to the jack with ACOL: 3H", "2.J32.KQ543.Q432", {"1h", "x"}, true, true, 8,
         "3h"},
        {"four clubs, eleven losers, 10 combined, ACOL: 3C", "432.432.432.K432", {"1c", "1s"},
         true, true, 10, "3c", 6},
    });
}

// Weak hands with five spades over their double of partner's 1H: 1S with a doubleton heart;
// with three small hearts under ACOL (no raise for them) the cheapest hearts.
TEST_F(SecondCallAcolRulesTest, FiveSpadesOverTheirDoubleOfPartnersHearts) {
    check({
        {"five spades, two hearts: 1S", "KQ432.32.Q432.32", {"1h", "x"}, true, false, 8, "1s"},
        {"five spades, three small hearts, ACOL: 2H", "KQ432.432.Q43.32", {"1h", "x"}, true,
         true, 8, "2h"},
    });
}

// Five points and three hearts over their double of partner's 1H: the raise to two, to three
// with limit raises and 10 combined.
TEST_F(SecondCallAcolRulesTest, RaisesWithFivePoints) {
    check({
        {"three hearts, 5 points: 2H", "32.Q32.KQ432.432", {"1h", "x"}, true, false, 8, "2h", 5},
        {"limit raises, 10 combined: 3H", "32.Q32.KQ432.432", {"1h", "x"}, true, false, 10, "3h",
         5, true},
        {"limit raises, 9 combined: 2H", "32.Q32.KQ432.432", {"1h", "x"}, true, false, 9, "2h",
         5, true},
    });
}

// Weak hands over their 1S overcall of partner's 1C, short in clubs: a five-card diamond suit
// with the jack second, or 1NT with a balanced 8 HCP when the diamonds are weak.
TEST_F(SecondCallAcolRulesTest, WeakAnswersOverTheirOvercall) {
    check({
        {"K-J fifth of diamonds, 6 HCP: 2D", "Q32.432.KJ432.32", {"1c", "1s"}, true, false, 10,
         "2d"},
        {"five small diamonds, balanced 8 HCP: 1NT", "K32.Q32.J5432.Q2", {"1c", "1s"}, true,
         false, 12, "1t"},
    });
}

// After partner's take-out double of their 2D he has named no suit: the pre-emptive raise of
// his suit does not hand a strain that names nothing to the call; the seat passes, leaving his
// double in.
TEST_F(SecondCallAcolRulesTest, NoRaiseOfPartnersDouble) {
    check({
        {"five diamonds to the king-queen-jack, 8 losers: pass", "32.Q32.KQJ32.432",
         {"P", "2d", "P", "P", "X", "P"}, true, false, 8, "P", 8},
    });
}

}  // namespace
