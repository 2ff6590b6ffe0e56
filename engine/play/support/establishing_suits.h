// The declaring side's choice of a suit to set up (establish) or a suit plan to follow: long
// suits with honours, short suits with the master sequence, king-jack finesses, and suits in
// which partner can ruff. Each answers true when it chose (its suit in chosenSuit unless it
// says otherwise).
#pragma once

#include <cstdint>

bool partnerSingletonUnderSeatHonour();
bool singletonHonourWithDealtTops();  // also sets playRuleFlagA
bool bothHandsKingTenQueenOut();
bool kingSecondOppositeTenSecond();
bool aceTenOppositeKingEightCards();   // also northPlanRecord
bool kingSecondOppositeTenFourth();    // also chosenSuitMemo
bool jackAfterAcePlayedPartnerVoid();  // leaves the suit in curSuit
bool evaluatedKingDoubletonOppositeJack();
bool plannedSuitAceOut();
bool opponentsSuitRuffPlan();  // writes the plan, not chosenSuit
bool partnerTwoSingletons();   // the last qualifying suit
bool memoSuitAceOnlyOut();
bool singletonKingUnplayed();  // curSuit := the suit
bool singleEarlierTopSuitIsChosen();  // writes nothing
bool twoAceKingSixCardSuits();        // chosenSuitMemo := the earlier suit
bool chosenSuitNotRunDown();
bool suitLhoShownOutToLead();

bool chooseSuitToEstablish();
// The long suit to establish (also playMemoF); 0 when none.
std::int32_t chooseLongSuitToEstablish();
bool shortSuitWithMasterSequence();
bool sideHasThreeTopHonours();
bool planKingJackFinesse();
bool planTrumpsBeforePartnerSuit();
// The seat down to trumps and a long side suit (the king second in six or more as dealt) that
// partner is void in: partner is to ruff it. Notes the plan (planMemoC, and partner's lead of
// a suit the seat is void in while few trumps are out) and answers the side suit in
// chosenSuit. It raises the seventeenth alert byte that the suit-contract declarer's rules
// share, also when the declaring side's named-suit rule asks it.
bool partnerRuffPlanForLongSuit();
