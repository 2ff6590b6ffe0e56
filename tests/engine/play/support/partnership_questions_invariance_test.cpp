// The partnership tests, the lead, plan, ruff and entry pickers and the declarer's tests leave
// the cursor, the acting seat, the hands and the played cards as they found them, in each
// position of a deal in mid-play.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/trump_holding_tests.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

// A call to run and the text to report it by. The call's result is dropped, because this test
// looks only at the state left behind.
struct Question {
    std::string_view name;
    // One signature without arguments or result lets tests that return a bool, counts and pickers
    // with different parameters share one list.
    std::function<void()> ask;
};

// Builds one Question from a call expression. QUESTION(holdsNoAce()) becomes the text
// "holdsNoAce()" and a lambda that runs it and casts the result to void. The lambda captures
// nothing, so arguments must be constants or globals. Commas inside the call's own parentheses do
// not split the macro argument, so calls with two arguments work. The name is a string literal,
// which lives as long as the program, so the string_view in Question stays valid.
#define QUESTION(call)            \
    {                             \
#call, [] { (void)call; } \
    }

// The list of calls under test. A new test or picker is covered only once it has a line here. The
// order does not matter, because the position is set up again before each call.
const std::vector<Question>& questions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the loops below do not rebuild the list for each position.
    static const std::vector<Question> kQuestions = {
        // Partnership holding tests and counts.
        QUESTION(countPartnershipNinesOrBetter(0)),
        QUESTION(partnershipHasNinesOrBetter(kHearts, true)),
        QUESTION(threeTrumpHonoursBetweenHands()),
        QUESTION(bottomOfPlayedRun()),
        QUESTION(partnerWinnersAtLeast(2)),
        QUESTION(kingDoubletonOppositeLow()),
        QUESTION(bothHandsLowInSuit()),
        QUESTION(oneTopHonourOutJackAccounted()),
        QUESTION(holdsNoAce()),
        QUESTION(partnersOnlySuit()),
        QUESTION(partnerLacksWinner()),
        QUESTION(partnerHasBlankAceOppositeLength()),
        QUESTION(seatMasterInPartnersVoid()),
        QUESTION(partnerOtherLongSuitReady()),
        QUESTION(partnerMasterIsJack()),
        QUESTION(partnerMasterTrumpAndHonoursWin()),
        QUESTION(dummyHoldsRemainingTrumps()),
        QUESTION(ledCardTouchesInDummysShortSuit()),
        QUESTION(chosenSuitTopHonourOut()),
        QUESTION(chosenMasterWithoutExit()),
        QUESTION(memoSuitTopFourNotLast()),
        QUESTION(partnershipDealtHonoursAre(kSpades, true)),
        QUESTION(longestSuitRunsFree()),
        // Lead-suit pickers.
        QUESTION(findMasterSuitWithMiddleCards()),
        QUESTION(findPartnerBlankHonourSuit()),
        QUESTION(findUnplayedSuitWithPartnerHonours()),
        QUESTION(findHonourDoubletonSuit()),
        QUESTION(findPartnerKingQueenWithVoidMaster()),
        QUESTION(findThreeCardSuitTwoOut()),
        QUESTION(findSuitPartnerVoidOneOut()),
        QUESTION(findSuitOneCardOut()),
        QUESTION(findLongFitSuitAceOut()),
        QUESTION(findAceFiveCardSuitOppositeTen()),
        QUESTION(findLedSuitHonourToReturn()),
        QUESTION(findSuitOpponentShowedOut()),
        QUESTION(findAceOppositeTenSuit()),
        QUESTION(findPlannedSuitWithSixNines()),
        // Pickers that record a plan.
        QUESTION(planAceSuitWithTens()),
        QUESTION(planAceSuitUnplayed()),
        QUESTION(planShortHonoursOppositeLength()),
        QUESTION(planHonourFourCardSuit()),
        QUESTION(findAceKingLongSuitWithEntry(true)),
        QUESTION(findSolidSuitWithEntry()),
        QUESTION(planPartnerAceSuit()),
        QUESTION(planAceSuitWithKingQueenGone()),
        QUESTION(findPlannedSuitWithTopFour()),
        QUESTION(chooseBetweenTiedLongSuits()),
        // Trump holding tests.
        QUESTION(longSuitPairHasTrumps()),
        QUESTION(trumpsOutstandingMore()),
        QUESTION(trumpControlTest()),
        QUESTION(countWinnersForContract()),
        QUESTION(trumpsAndWinnersMakeContract()),
        QUESTION(ruffPlanWhenPartnerTrumpHigher()),
        // Ruff, entry and crossing pickers.
        QUESTION(findVoidSuitPartnerSingleton()),
        QUESTION(findWinningSingletonWithoutCash()),
        QUESTION(findSuitForRuffOrCrossing()),
        QUESTION(findPartnerSingletonWithSeatEntry()),
        QUESTION(findTopHonourSuitBesideVoid()),
        QUESTION(findCrossSuitBesideSingleton()),
        QUESTION(pickSuitWithPartnershipHonours()),
        QUESTION(findEntryToPartnerInPlannedSuit()),
        QUESTION(findPartnerSideSuitToEstablish()),
        QUESTION(findPartnerSuitToEstablish()),
        // Declarer's tests and plan pickers.
        QUESTION(partnerTrumpWinnerTest()),
        QUESTION(partnerVoidLongSuitWinners()),
        QUESTION(twoShortSuitsFacingDoubleton()),
        QUESTION(chosenSuitRuffsMakeContract()),
        QUESTION(memoSuitRunMakesContract()),
        QUESTION(lastSideSuitWinnersTest()),
        QUESTION(noOtherTopCardsWhenSafe()),
        QUESTION(longSuitOnlyTopCards()),
        QUESTION(countTopHonoursOut()),
        QUESTION(pickSuitEstablishUnderPartnerTop()),
        QUESTION(pickSuitHighCardsAccounted()),
        QUESTION(pickSuitFinesseAfterRhoShowsOut()),
        QUESTION(pickLongerOfTwoKingJackSuits()),
        QUESTION(pickSuitAceKingPlanWithFinesse()),
        QUESTION(planTwoSuitsThreeTwo()),
        QUESTION(pickOtherOfTrumpPair()),
        QUESTION(pickMemoSuitAfterLastCard()),
    };
    return kQuestions;
}

#undef QUESTION

using PartnershipQuestionsInvarianceTest = RecordTest;

// Runs each question in each mid-play position with the cursor on each suit in turn. What a
// question answers is not checked here; pickers may write their answer to g.chosenSuit, but the
// cursor, the acting seat, the hands and the played cards must come back unchanged.
TEST_F(PartnershipQuestionsInvarianceTest, QuestionsLeaveThePositionAsFound) {
    for (MidPlay position : kAllMidPlays) {
        for (const Question& question : questions()) {
            // A question can take a different path for each current suit, and a cursor that is not
            // put back may show up from one starting suit and not from another.
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                // The position is rebuilt inside the innermost loop, so whatever one question
                // writes, such as a chosen suit or a plan, cannot reach the next. A failed setup
                // ends the whole test, since checks on a half-built position would mean nothing.
                ASSERT_TRUE(setUpMidPlay(position));
                // These fields are set after the position is built, so that the setup cannot
                // overwrite them, and before the check, so that they belong to the state the
                // question starts from.
                g.curSuit = suit;
                // Steps to the next suit and wraps round: 1 gives 2, and 4 gives 1. The chosen
                // suit therefore always differs from the current one, and a question that leaves
                // the cursor on the chosen suit is noticed instead of being hidden by equal
                // values.
                g.chosenSuit = suit % 4 + 1;
                // The memo follows the cursor, so it too differs from the chosen suit in each
                // round.
                g.chosenSuitMemo = suit;
                g.suitChoiceFlags[1] = 1;
                // An EXPECT lets the loops go on after a failure, so one run reports each question
                // that disturbs the play, with its position and suit number.
                EXPECT_TRUE(leavesPlayAsFound(question.name, question.ask))
                    << midPlayName(position) << ", suit " << suit;
            }
        }
    }
}

}  // namespace
