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
    void (*setup)(AGlobal&) = nullptr;  // further switches and marks
};

void advanced(AGlobal& g) {
    g.levelAdvanced = 1;
}
void advancedWeakJumps(AGlobal& g) {
    g.levelAdvanced = 1;
    g.nsWeakOvercall = 1;
    g.alertWkJpOvercall = 1;
}
void advancedWeakJumpsVulnerable(AGlobal& g) {
    advancedWeakJumps(g);
    g.nsVulnerable = 1;
}
void weakJumpsOnly(AGlobal& g) {
    g.nsWeakOvercall = 1;
}
void truscottAlert(AGlobal& g) {
    g.alertTruscottB = 1;
}
// Our side's negative double marked (the branch reads the mark, whatever call set it).
void afterOurDouble(AGlobal& g) {
    g.auctionCharB = 'S';
}
// West (our left-hand opponent) a passed hand, with the vulnerability and notrump range named.
void westPassed(AGlobal& g) {
    g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kWest))] = 1;
}
void westPassedWeHaveVulnerable(AGlobal& g) {
    westPassed(g);
    g.nsVulnerable = 1;
}
void westPassedWeakNotrump(AGlobal& g) {
    westPassed(g);
    g.nsT12To14 = 1;
}
// North (partner) marked as the seat that doubled for take-out.
void northTookOut(AGlobal& g) {
    g.auctionCharC = 'N';
}
void bothVulnerable(AGlobal& g) {
    g.nsVulnerable = 1;
    g.ewVulnerable = 1;
}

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
        if (r.setup != nullptr) r.setup(g);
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

// Strong hands with the modern take-out responses. Over their double of partner's 1H: the 2NT
// raise with four hearts when a good four-card spade suit is free; without the free major, on
// to the jump raise. Over his minor: five of it with five cards to the jack second and 15
// combined; with our double marked over their 1S, the double with five good hearts (the other
// major), the hearts with weaker ones; without it a balanced hand short in his minor doubles
// their 1S. A two-suiter at the Advanced level bids its higher suit.
TEST_F(SecondCallAcolRulesTest, StrongHandsWithModernResponses) {
    check({
        {"four hearts, K-J fourth of spades: 2NT", "KJ32.K432.A32.32", {"1h", "x"}, true, false,
         22, "2t", -1, false, truscottAlert},
        {"four hearts, no free major: the jump raise", "K32.K432.A32.432", {"1h", "x"}, true,
         false, 22, "3h"},
        {"A-K-J fifth of diamonds, 18 combined: 5D", "32.432.AKJ32.K32", {"1d", "2c"}, true,
         false, 18, "5d"},
        {"our double marked, A-K-J fifth of hearts: double", "32.AKJ54.Q32.K32", {"1c", "1s"},
         true, false, 24, "Db", -1, false, afterOurDouble},
        {"our double marked, Q-10 fifth of hearts: 2H", "32.QT954.K32.AK2", {"1c", "1s"}, true,
         false, 24, "2h", -1, false, afterOurDouble},
        {"balanced 11, three diamonds over 1D-1S: double", "KJ3.K432.Q32.Q32", {"1d", "1s"}, true,
         false, 22, "Db"},
        {"5-5 in the minors at the Advanced level: diamonds", "2.32.AKJ32.KQ432", {"1h", "1s"},
         true, false, 24, "2d", -1, false, advanced},
    });
}

// The Truscott alert marks the 2NT raise only when its switch is on.
TEST_F(SecondCallAcolRulesTest, TwoNotrumpRaiseAlert) {
    run({"alert on", "KJ32.K432.A32.32", {"1h", "x"}, true, false, 22, "2t", -1, false,
         truscottAlert});
    EXPECT_EQ(g.callAlertFlags[kAlertTruscott], 1);
    run({"alert off", "KJ32.K432.A32.32", {"1h", "x"}, true, false, 22, "2t"});
    EXPECT_EQ(g.callAlertFlags[kAlertTruscott], 0);
}

// A strong hand that none of the rules places (ten points, five diamonds, short in partner's
// hearts, nothing in their spades) passes rather than leave its turn without a call.
TEST_F(SecondCallAcolRulesTest, StrongHandWithNoCallPasses) {
    check({
        {"five diamonds, two hearts over 1H-1S: pass", "32.32.AKJ32.Q432", {"1h", "1s"}, true,
         false, 22, "P"},
    });
}

// The last weak hands. Six hearts to the king-ten over 1C-1S: the weak jump at the Advanced level
// with weak jump overcalls, its alert on; below it the cheapest hearts (the suit is not good
// enough to jump). Under 6 points: the pre-emptive jump raise with four hearts over their
// double, a pass with three small.
TEST_F(SecondCallAcolRulesTest, LastWeakHandsWithModernResponses) {
    check({
        {"K-10 sixth of hearts, Advanced, weak jumps: 3H", "2.KT5432.AQ2.432", {"1c", "1s"},
         true, false, 14, "3h", 8, false, advancedWeakJumps},
        {"K-10 sixth of hearts, no weak jumps: 2H", "2.KT5432.AQ2.432", {"1c", "1s"}, true,
         false, 14, "2h", 8, false, weakJumpsOnly},
        {"four small hearts, 2 points: 3H", "32.5432.5432.432", {"1h", "x"}, true, false, 5,
         "3h", 2},
        {"three small hearts, 2 points: pass", "32.432.5432.5432", {"1h", "x"}, true, false, 5,
         "P", 2},
    });
}

// The standard responses. Their double of partner's 1H with 11 HCP: redouble. Over their 1S
// overcall: four hearts pre-empt to three under 10 combined and raise to two with more; under 6
// points the raise is to two, a jump at the Advanced level; a six-card diamond suit to the
// king-jack jumps; a balanced 8 short in hearts bids 1NT.
TEST_F(SecondCallAcolRulesTest, StandardResponses) {
    check({
        {"11 HCP over their double: redouble", "K32.Q32.KJ32.Q32", {"1h", "x"}, false, false, 20,
         "RD"},
        {"four hearts, 8 combined: 3H", "32.Q432.K432.432", {"1h", "1s"}, false, false, 8, "3h",
         7},
        {"four hearts, 12 combined: 2H", "32.Q432.K432.432", {"1h", "1s"}, false, false, 12, "2h",
         7},
        {"four small hearts, 2 points: 2H", "32.5432.5432.432", {"1h", "1s"}, false, false, 5,
         "2h", 2},
        {"four small hearts, 2 points, Advanced: 3H", "32.5432.5432.432", {"1h", "1s"}, false,
         false, 5, "3h", 2, false, advanced},
        {"A-K-J sixth of diamonds: 3D", "32.32.AKJ543.432", {"1h", "1s"}, false, false, 14, "3d",
         8},
        {"balanced 8, two hearts: 1NT", "Q32.32.KJ32.Q432", {"1h", "1s"}, false, false, 14, "1t"},
    });
}

// The standard responses over their double by a passed hand. Six hearts and a weak hand: game
// not vulnerable, the pre-emptive jump to three vulnerable. Five hearts: game only without
// ACOL (with it, the jump raise to three). Over our own 1D doubled and left in: 1NT with a
// balanced 12 to 14 and both majors stopped, not with the weak notrump (15 needed).
TEST_F(SecondCallAcolRulesTest, StandardAnswersOverTheirDoubleByPassedHand) {
    check({
        {"six hearts, not vulnerable: 4H", "2.KJ5432.Q32.432", {"1h", "x"}, false, false, 10,
         "4h", -1, false, westPassed},
        {"six hearts, vulnerable: 3H", "2.KJ5432.Q32.432", {"1h", "x"}, false, false, 10, "3h",
         -1, false, westPassedWeHaveVulnerable},
        {"five hearts, no ACOL: 4H", "32.KJ432.Q32.432", {"1h", "x"}, false, false, 8, "4h", -1,
         false, westPassed},
        {"five hearts, ACOL: 3H", "32.KJ432.Q32.432", {"1h", "x"}, false, true, 8, "3h", -1,
         false, westPassed},
        {"balanced 14, majors stopped: 1NT", "K32.K32.AQ32.Q32", {"P", "P", "1d", "x", "P", "P"},
         false, false, 14, "1t", -1, false, westPassed},
        {"balanced 14, weak notrump: no 1NT", "K32.K32.AQ32.Q32",
         {"P", "P", "1d", "x", "P", "P"}, false, false, 14, "P", -1, false,
         westPassedWeakNotrump},
    });
}

// Under 6 points with five clubs over 1C-1S: the pre-emptive jump to three, a simple raise
// when both sides are vulnerable.
TEST_F(SecondCallAcolRulesTest, WeakClubRaiseByVulnerability) {
    check({
        {"five clubs, 2 points: 3C", "432.432.32.Q5432", {"1c", "1s"}, false, false, 5, "3c", 2},
        {"five clubs, 2 points, both vulnerable: 2C", "432.432.32.Q5432", {"1c", "1s"}, false,
         false, 5, "2c", 2, false, bothVulnerable},
    });
}

// Their double of a suit bid by the seat that doubled for take-out: six of it with a weak
// hand raises to game; 11 points pass for penalty, 10 only when short in his major (without the mark, the same 11 redouble and
// the six-card hand takes the ordinary pre-emptive raise).
TEST_F(SecondCallAcolRulesTest, TheirDoubleOfTheTakeoutDoublersSuit) {
    check({
        {"six hearts, partner the doubler: 4H", "2.KJ5432.Q32.432", {"1h", "x"}, false, false,
         10, "4h", -1, false, northTookOut},
        {"six hearts, no doubler: 3H", "2.KJ5432.Q32.432", {"1h", "x"}, false, false, 10, "3h"},
        {"11 points, partner the doubler: pass", "K32.Q32.KJ32.Q32", {"1h", "x"}, false, false,
         20, "P", 11, false, northTookOut},
        {"10 points, three hearts, partner the doubler: redouble", "K32.Q32.KJ32.Q32",
         {"1h", "x"}, false, false, 20, "RD", 10, false, northTookOut},
    });
}

// The weak jump in our own six-card suit over 1C-1S needs 6 HCP, 8 when vulnerable: with 6
// vulnerable the cheapest hearts.
TEST_F(SecondCallAcolRulesTest, WeakJumpNeedsMoreWhenVulnerable) {
    check({
        {"K-10 sixth of hearts, 6 HCP: 3H", "2.KT5432.K32.432", {"1c", "1s"}, true, false, 14,
         "3h", 8, false, advancedWeakJumps},
        {"K-10 sixth of hearts, 6 HCP, vulnerable: 2H", "2.KT5432.K32.432", {"1c", "1s"}, true,
         false, 14, "2h", 8, false, advancedWeakJumpsVulnerable},
    });
}

}  // namespace
