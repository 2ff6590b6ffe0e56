// Declarer's plan pickers: suits that fit the finer holding patterns of North's declarer play
// (finesse positions, honours facing a singleton honour, long fits missing an honour, suits to
// set up under partner's top card). Each answers the first suit, spades, hearts, clubs,
// diamonds, in chosenSuit with curSuit put back; many also write the play plan that carries
// the next trick (planSuit, planSeat, planFlag, chosenSuitMemo with suitChoiceFlags[1], ...).
#pragma once

bool pickSuitPartnerQueenThirdSeatNine();
bool findAceDoubletonFacingJack();
bool pickSuitPartnerAceQueenDoubleton();
bool pickSuitWorkQueenThirdPartnerVoid();
bool pickSuitPartnerSingletonAce();
bool pickSuitMasterPartnerSingleton();
bool pickSuitQueenDoubletonPartnerAce();
bool pickSuitWorkJackSecondSevenCards();
bool pickSuitFinesseAfterRhoShowsOut();
bool pickSuitJackEightFacingLow();
bool pickSuitTenJackFacingAceLong();
bool pickSuitEstablishUnderPartnerTop();
bool pickSuitEstablishUnderPartnerSecond();
bool pickSuitHighCardsAccounted();
bool pickSuitAceDoubletonPartnerFiveLow();
bool pickSuitPartnerAceLongFit();
bool pickSuitWorkJackNineSix();
bool pickSuitAceFacingShortPartner();
bool pickSuitRuffingPosition();
bool pickSuitHonourShortPartnerLongFit();
bool pickSuitPartnerQueenThirdShort();
bool pickSuitSingletonAce();
bool pickSuitLongFitAceOut();
bool pickSuitTenAfterTopFour();
bool pickSuitHonourOppositeSingletonHonour();
bool pickMemoSuitAfterLastCard();
// chosenSuit := the other suit whenever one of curSeat's two suits is trumps.
bool pickOtherOfTrumpPair();
bool pickLongerOfTwoKingJackSuits();
// Writes its suit and memo even when it then answers false.
bool pickSuitAceKingPlanWithFinesse();

// Plans written without answering a suit.
bool planSuitKingTenFacingJackEight();
bool planTwoSuitsThreeTwo();
bool clearPlanForFiveCardTops();
