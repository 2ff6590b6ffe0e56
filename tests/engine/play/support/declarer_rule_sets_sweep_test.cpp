// The declaring side's rule sets asked in every position of a deal in mid-play, with the plan
// members and the noted suits set to each suit in turn (and to none): they stay inside the
// record's tables, the cash-or-lead rule ends decided (unless the suit is to be played from a
// leader that holds none of it), the establishment rules put the cursor back when they decide
// nothing and the entry and ruff rules always do.
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/declarer_switch_rules.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/establishment_rules.h"
#include "engine/play/support/lead_plan.h"
#include "engine/play/support/notrump_suit_rules.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

using DeclarerRuleSetsSweepTest = RecordTest;

TEST_F(DeclarerRuleSetsSweepTest, EveryPositionAndPlan) {
    for (MidPlay position : kAllMidPlays) {
        for (Suit suit = kNoSuit; suit <= kDiamonds; ++suit) {
            for (const bool advanced : {false, true}) {
                SCOPED_TRACE(::testing::Message() << midPlayName(position) << ", suit " << suit
                                                  << (advanced ? ", advanced" : ", basic"));
                ASSERT_TRUE(setUpMidPlay(position));
                const auto prepare = [&] {
                    ASSERT_TRUE(setUpMidPlay(position));
                    g.levelAdvanced = advanced ? 1 : 0;
                    g.levelBasic = advanced ? 0 : 1;
                    g.curSuit = suit == kNoSuit ? kSpades : suit;
                    g.chosenSuit = suit;
                    g.planSuit = suit;
                    g.planSeat = g.curSeat;
                    g.planFlag = 1;
                    g.planSuitCount = suit;
                    g.chosenSuitMemo = suit;
                    g.suitChoiceFlags[1] = 1;
                    g.establishSuit = suit;
                    g.notrumpLeadSuit = suit;
                    g.leadPlanSuit = suit == kNoSuit ? -1 : suit;
                    g.playMemoF = suit;
                    g.playMemoSuitC = suit;
                    g.planTrickTarget = 9;
                    g.trumpSafetyFlag = 1;
                    g.savedLeadSeat = g.curSeat;
                };
                Flag decided = 0;
                prepare();
                playCashOrLeadRule(decided);
                EXPECT_TRUE(decided == 1 || heldRank(g.savedLeadSeat, g.curSuit, 1) == kNoCard)
                    << "the cash-or-lead rule decides unless the leader holds none of the suit";

                decided = 0;
                prepare();
                northDeclarerSwitchRules(decided);

                decided = 0;
                prepare();
                const Suit entrySuit = g.curSuit;
                playEstablishSuitRule(decided);
                if (!decided) {
                    EXPECT_EQ(g.curSuit, entrySuit) << "undecided, the cursor is put back";
                }

                decided = 0;
                prepare();
                declarerEntryAndRuffRules(decided);
                EXPECT_EQ(g.curSuit, entrySuit) << "the entry and ruff rules keep the cursor";
                decided = 0;
                prepare();
                playChosenSuitHonourRule(decided);
                decided = 0;
                prepare();
                followPlanSuitRule(decided);
                prepare();
                trumpWinnersMakeContract();

                decided = 0;
                prepare();
                playNotrumpLeadSuitRules(decided);

                decided = 0;
                Flag memoDecided = 0;
                Flag toMemoRules = 0;
                prepare();
                planLeadSuitFromNotes(decided, memoDecided, toMemoRules);
            }
        }
    }
}

}  // namespace
