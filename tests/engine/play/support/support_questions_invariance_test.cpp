// The suit pickers and holding tests of the play's support leave the cursor, the acting seat,
// the hands and the played cards as they found them, in each position of a deal in mid-play.
// (Questions that by design leave a suit in curSuit or a card in curCardIndex are not here.)
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/declarer_card/named_suit_services.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_rules/suit_plan_finders.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/sure_winners.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

// Ties one call to its own text, so that a single loop can run calls with different arguments and
// return types and still say which one failed. No expected answer is stored, because the test
// judges a question by the state it leaves and not by what it returns.
struct Question {
    // A view and not a copy: it points at the string literal made by QUESTION, which lives as long
    // as the program. A name built at run time in a temporary string would dangle here, since the
    // table outlives it.
    std::string_view name;
    // Each lambda has a type of its own; std::function gives them one common type, so they fit in
    // one vector. Arguments are fixed inside the lambda and the result is dropped, which leaves a
    // plain call without parameters.
    std::function<void()> ask;
};

// The # operator turns the argument into text as written, so QUESTION(pickSuitForExit(false)) gets
// the name "pickSuitForExit(false)" and a lambda making that same call. The comma in
// masterWithPartnerInSuit(kHearts, kClubs) is protected by the call's own parentheses; a comma
// outside parentheses would split the macro argument. The lambda captures nothing, so a call may
// use globals and constants but no local variables. The cast to void discards the answer on
// purpose.
#define QUESTION(call)              \
    Question {                      \
#call, [] { (void)(call); } \
    }

// Building the table only stores the calls and runs none of them, so it may be made before a
// position exists; each question reads the globals when it is asked. A question whose bool
// argument picks a different branch can be entered once per value, as pickSuitForExit and
// topTricksInSuit are, and its name then shows which one failed. A new entry must be a call that
// puts back whatever it moves.
const std::vector<Question>& questions() {
    static const std::vector<Question> kQuestions = {
        // Duck, unblock and plan suits.
        QUESTION(plannedSuitIsTrump()),
        QUESTION(aceTenaceOverOneMissingHonour()),
        QUESTION(kingSecondOppositeJackTop(kHearts)),
        QUESTION(seatTenaceAbovePartnerTop(kClubs)),
        QUESTION(kingQueenSplitWithPartner(kSpades)),
        QUESTION(partnerHonourPlanRules()),
        QUESTION(slamHonourPlanRule()),
        // Exit suits and entries.
        QUESTION(pickSuitForExit(false)),
        QUESTION(pickSuitForExit(true)),
        QUESTION(exitSuitDiffersFromCurrent()),
        QUESTION(masterAndPartnerEntry()),
        QUESTION(topCardsInterleaved(kDiamonds)),
        QUESTION(opponentTrumpsOverOurTop()),
        QUESTION(seatTrumpsBelowPartnerLowest()),
        QUESTION(otherSuitCashable(kSpades)),
        // Play summary and memos.
        QUESTION(firstBidSuitWithHonour()),
        QUESTION(chosenSuitMarkedForSide()),
        QUESTION(firstShownSuitOfSide()),
        QUESTION(firstMarkedSuitOfSeat()),
        QUESTION(anySuitFlagKSet()),
        QUESTION(pickSuitByMemo(kClubs)),
        QUESTION(rhoEchoedInLedSuit()),
        // Honour combinations.
        QUESTION(pickSuitByHonourCombination(true)),
        QUESTION(findSuitWithPromotedHonour(false)),
        QUESTION(pickShortSuitWithTwoHonours(7)),
        QUESTION(pickLongSuitWithTopThree()),
        QUESTION(pickLongSuitNotYetPlayed()),
        // Pickers over both hands.
        QUESTION(pickSuitHonourBothLong()),
        QUESTION(pickSuitBothDoubletonLow()),
        QUESTION(pickSuitBothThreePlus()),
        QUESTION(pickSuitSeatSingleton()),
        QUESTION(pickSuitBothHoldMaster()),
        QUESTION(pickSuitLowToPartner(true)),
        QUESTION(pickSuitShortLow()),
        QUESTION(pickSuitPartnerDoubletonHonoursWin()),
        QUESTION(findKingSecondSevenCardFit()),
        QUESTION(pickSuitPartnerSingleton()),
        QUESTION(pickSuitQueenOutBothThree()),
        QUESTION(pickSuitLowThirdSevenCards()),
        QUESTION(pickSuitShortFacingLength()),
        QUESTION(pickSuitAceDoubletonPartnerFour()),
        QUESTION(pickSuitRuffByPartner()),
        QUESTION(pickSuitSeatShortPartnerVoid()),
        QUESTION(pickSuitSeatVoidPartnerTopCards()),
        QUESTION(pickSuitDoubletonFacingFour()),
        QUESTION(findSuitBothHoldHighCards()),
        QUESTION(pickDoubletonMasterOfPair()),
        QUESTION(otherSuitsHeadedLow()),
        // Holding tests for card choice.
        QUESTION(defenderVoidPartnerOutOfTrumps()),
        QUESTION(sideSuitHonourWithoutMaster()),
        QUESTION(otherSuitOfPairWins(kSpades, kHearts)),
        QUESTION(partnerCanWinElsewhere(true)),
        QUESTION(sideSuitSeatVoidPartnerHolds()),
        QUESTION(pickShortSuitBesideMasterSequence()),
        QUESTION(dummyEndingSuitTest()),
        QUESTION(shortSuitOutlastsTrumps()),
        QUESTION(aceLongSuitHonoursOut()),
        QUESTION(chooseCurrentSuitPartnerShownOut()),
        QUESTION(masterWithPartnerInSuit(kHearts, kClubs)),
        QUESTION(guardedKingsWithoutPartnerAce()),
        QUESTION(aceSuitAfterOpponentsHighBid()),
        // Current-suit tests.
        QUESTION(playedRunBelowAce()),
        QUESTION(combinedLengthLessOwn(true)),
        QUESTION(theirSuitHeldAndMostlyPlayed()),
        QUESTION(threeSuitsVoidOrSingleMaster()),
        QUESTION(dummyWinsForFollowPlan()),
        QUESTION(seatTopCardOverDummy()),
        QUESTION(compareSecondCardsWithDummy()),
        QUESTION(sideLacksTopCardsWithCardsOut()),
        QUESTION(trumpTenaceWithFourTrumps()),
        QUESTION(hasTenaceSideSuitBesideTwoSolid()),
        QUESTION(masterPlanSuitWithLowSideSuit()),
        QUESTION(fewStoppedSuits()),
        QUESTION(aceSuitFitsChosenSuit()),
        QUESTION(seatOrPartnerHasEntry()),
        QUESTION(memoSuitLongerThanChosen()),
        QUESTION(dummyMasterJustAboveDoubleton()),
        QUESTION(leadThroughWithoutCash()),
        // Plan checks.
        QUESTION(establishSuitReadyWithMaster(kSpades, kHearts)),
        QUESTION(chooseSuitFromPlanMemo()),
        QUESTION(cashEstablishSuitMaster()),
        QUESTION(leadPlanSuitIfPlanned()),
        QUESTION(chosenSuitHoldsTenace()),
        // Establishing suits.
        QUESTION(partnerSingletonUnderSeatHonour()),
        QUESTION(bothHandsKingTenQueenOut()),
        QUESTION(kingSecondOppositeTenFourth()),
        QUESTION(evaluatedKingDoubletonOppositeJack()),
        QUESTION(plannedSuitAceOut()),
        QUESTION(opponentsSuitRuffPlan()),
        QUESTION(partnerTwoSingletons()),
        QUESTION(memoSuitAceOnlyOut()),
        QUESTION(pickSingletonOppositeLength()),
        QUESTION(singleEarlierTopSuitIsChosen()),
        QUESTION(twoAceKingSixCardSuits()),
        QUESTION(chosenSuitNotRunDown()),
        QUESTION(suitLhoShownOutToLead()),
        QUESTION(chooseSuitToEstablish()),
        QUESTION(shortSuitWithMasterSequence()),
        QUESTION(planKingJackFinesse()),
        QUESTION(partnerRuffPlanForLongSuit()),
        // Winners within a suit.
        QUESTION(topTricksInSuit(false)),
        QUESTION(topTricksInSuit(true)),
        QUESTION(bothTopsOverOpponents()),
        QUESTION(fiveTopCardsAccounted()),
        QUESTION(seatTwoHonoursSafeToPlay()),
        QUESTION(honourPairSuitWithTrumpsDrawn()),
        QUESTION(suitWithTwoHonoursSplit()),
        QUESTION(honoursSplitUnplanned()),
        QUESTION(queenJackInLeadSuit()),
        QUESTION(oneCardOfSuitOut()),
        QUESTION(touchingTopsInOtherSuit()),
        QUESTION(establishSuitCardWithSingleOther()),
        QUESTION(onlyOpponentsPlayedTrumps()),
        // Trump control.
        QUESTION(trumpCountDummyOrOwn()),
        QUESTION(opponentsHoldHighTrump()),
        QUESTION(declarerCanRuffSafely()),
        QUESTION(shouldDrawTrumps()),
        QUESTION(isTimeToDrawTrumps()),
        QUESTION(trumpsDrawableBySide()),
        QUESTION(canDrawOutstandingTrumps()),
        QUESTION(sideSuitRuffAfterTrumpJack()),
        QUESTION(trumpAceWithoutKing()),
        QUESTION(sideSuitLongerThanTrumps()),
        QUESTION(sideSuitNearTrumpCount()),
        QUESTION(seatVoidTrumpsCoverPartner()),
        QUESTION(trumpAndChosenBothHeld()),
        QUESTION(findSuitOtherHandVoid()),
        // Continuation.
        QUESTION(plannedSuitAfterEndPlay()),
        QUESTION(longSuitJackTest()),
        QUESTION(singletonHonourOppositeLength()),
        QUESTION(singletonOppositeFourCards()),
        QUESTION(secondCardUnderDummyTop()),
        QUESTION(findUnblockedCashSuitSafe()),
        // Top honours and sequences.
        QUESTION(pickSuitHeadedByAceKingQueen()),
        QUESTION(pickSuitHeadedByGuardedKing()),
        QUESTION(pickSuitAcePlayedHonoursLeft()),
        QUESTION(pickSuitPartnerKingNoAces()),
        QUESTION(pickVoidPlannedSuitPartnerTops()),
        QUESTION(sequenceJoinsPartnerTop()),
        QUESTION(partnerTopBelowPlayedRun()),
        QUESTION(sideOwnsThreeTopsInSingletonSuit()),
        QUESTION(opponentsCanRunSuit()),
        // Honour structure.
        QUESTION(chooseSuitByHonourStructure()),
        QUESTION(chooseRunningSuit()),
        QUESTION(chosenSuitHeldWithPartnerEntry()),
        QUESTION(findBlankAceOrLeadSuit()),
        QUESTION(partnerMasterSuitHighest()),
        QUESTION(partnerEntrySuitOutsideBidSuit()),
        QUESTION(pickHonourSuitForSwitch()),
        QUESTION(weakTwoSuitAfterHighThirdHand()),
        // Sure winners.
        QUESTION(countSeatSureSideWinners()),
        QUESTION(countPartnerSureSideWinners()),
        QUESTION(findKingDoubletonOppositeJackSecond()),
        // Card-choice services.
        QUESTION(ourSideHonoursAllWin()),
        QUESTION(partnerHonoursAllWinChosen()),
        QUESTION(compareCardWithDummy()),
    };
    // The vector is a function-local static, built on the first call and kept afterwards, so the
    // reference stays valid and the test walks the same table for every position without copying
    // it.
    return kQuestions;
}

using SupportQuestionsInvarianceTest = RecordTest;

// Runs every combination of position, question and current suit. A question that answers wrongly
// but restores the state still passes here; answers are checked in tests such as those for
// topTricksInSuit and oneCardOfSuitOut.
TEST_F(SupportQuestionsInvarianceTest, QuestionsLeaveThePositionAsFound) {
    for (MidPlay position : kAllMidPlays) {
        for (const Question& question : questions()) {
            // Relies on the suits being consecutive numbers from kSpades to kDiamonds. Questions
            // with a fixed suit argument go through all four as well: if
            // kingQueenSplitWithPartner(kSpades) left its argument in curSuit, the pass that
            // starts on spades could not show it, but the other three could.
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                // Set up again in the innermost loop, so that a question that disturbs the state
                // is not blamed on the ones asked after it. It comes before the two suit
                // assignments, so the setup cannot overwrite them. A failure here ends the whole
                // test, because a comparison without a valid position would mean nothing.
                ASSERT_TRUE(setUpMidPlay(position));
                g.curSuit = suit;
                // The next suit, wrapping round: 1 gives 2, 2 gives 3, 3 gives 4, and 4 gives 4 %
                // 4 + 1 = 1. The chosen suit therefore always differs from the current one when a
                // question starts, and a question that uses both sees two distinct suits.
                g.chosenSuit = suit % 4 + 1;
                // The helper receives the callable and not a result, so it can compare the state
                // on both sides of the call; both suits must be set by then. EXPECT lets the loops
                // go on after a failure, so one run reports every question that leaves something
                // changed, with its position and suit.
                EXPECT_TRUE(leavesPlayAsFound(question.name, question.ask))
                    << midPlayName(position) << ", suit " << suit;
            }
        }
    }
}

}  // namespace
