// The asker's late key-card decision (the sixth call or later), asked for South (partner North):
// the key cards and kings between us place the contract, ask once more, pass or sign off.
#include "engine/bidding/slam/key_card_late_decision.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/slam/key_card_decision_fixture.h"

namespace {

class KeyCardLateDecisionTest : public KeyCardDecisionTest {};

TEST_F(KeyCardLateDecisionTest, RulesByKeyCardsBetweenUs) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view answer;  // partner's answer: our last call and last bid
        std::string_view current;
        char agreed;
        int code;  // the key-card answer code partner's answer recorded
        int combined;
        std::string expected;
        Ends ends;
    };
    const Case cases[] = {
        // Five key cards: our two (ace and king of diamonds) and partner's three.
        {"L1 trump queen third, a void, three kings: seven", "K2.K432.AKQ5432.", "5cN", "5cN",
         'd', 0, 20, "7d", Ends::Final},
        {"L1 the same with two kings: six", "Q2.K432.AKQ5432.", "5cN", "5cN", 'd', 0, 20, "6d",
         Ends::Final},
        // Our trump king facing partner's four.
        {"L2 a small singleton, two side kings and the queen: seven as an ask",
         "2.K32.KQ5432.K32", "5dN", "5dN", 'd', 1, 20, "7d", Ends::Ask},
        {"L3 two side kings and the queen, no shortness: the step above partner's clubs",
         "A2.K32.KQ543.K32", "5cN", "5cN", 'd', 0, 20, "1h", Ends::Ask},
        {"L4 every king but no trump queen: the five-level queen ask", "32.K32.K32.K5432",
         "5dN", "5dN", 'c', 1, 20, "5h", Ends::Ask},
        {"L4 every king and the trump queen: seven", "A2.A32.K32.KQ432", "5hN", "5hN", 'c', 2,
         20, "7c", Ends::Final},
        {"L5 four key cards facing one, 19 points: six as an ask", "AQ2.AQ2.32.AK432", "5dN",
         "5dN", 'c', 1, 22, "6c", Ends::Ask},
        // Four key cards between us.
        {"L8 with the trump queen: six", "A32.AKQ32.32.432", "5dN", "5dN", 'h', 1, 24, "6h",
         Ends::Final},
        {"L9 no queen, jack or extra length: the cheapest step past hearts",
         "A32.AK432.32.432", "5dN", "5dN", 'h', 1, 24, "1s", Ends::Ask},
        // Three key cards between us.
        {"L10 at game in the agreed suit: pass", "A32.A32.32.K5432", "5cN", "5cN", 'c', 0, 24,
         "pass", Ends::Pass},
        {"L11 below game: the cheapest clubs", "A32.A32.32.K5432", "4cN", "4cN", 'c', 0, 24,
         "1c", Ends::Settle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.current, .lastCall = c.answer, .lastBid = c.answer,
                       .savedA = "2cS", .highSuit = c.agreed, .stage = 6},
              c.combined, 0);
        g.slamAskState.keyCardAnswer = c.code;
        g.slamAskFlag = 0;
        g.alertConsultM = 1;
        g.callAlertFlags[kAlertConsultManual] = 0;
        EXPECT_EQ(run(decideLateKeyCardSlam), c.expected);
        expectEnding(c.ends);
    }
}

// The asks of rules L3, L4 and L9 carry the consult-manual alert when it is switched on.
TEST_F(KeyCardLateDecisionTest, StepAsksRaiseTheManualAlert) {
    for (const Flag alert : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(static_cast<int>(alert));
        start("A32.AK432.32.432", {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedA = "2cS", .highSuit = 'h', .stage = 6},
              24, 0);
        g.slamAskState.keyCardAnswer = 1;
        g.alertConsultM = alert;
        g.callAlertFlags[kAlertConsultManual] = 0;
        EXPECT_EQ(run(decideLateKeyCardSlam), "1s");
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], alert);
    }
}

// With spades agreed over partner's five hearts no step lies between his answer and our suit:
// the queen ask of rule L9 has no strain, and the seat signs off in spades instead of being
// left without a call.
TEST_F(KeyCardLateDecisionTest, NoQueenAskStepBelowOurSpades) {
    start("A32.32.432.AK432", {.current = "5hN", .lastCall = "5hN", .lastBid = "5hN",
                               .savedA = "2sS", .highSuit = 's', .stage = 6},
          24, 0);
    g.slamAskState.keyCardAnswer = 2;
    g.slamAskFlag = 0;
    EXPECT_EQ(run(decideLateKeyCardSlam), "1s");
    expectEnding(Ends::Settle);
}

}  // namespace
