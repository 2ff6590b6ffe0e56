// Lead-suit pickers by partnership holding: for the seat on lead (curSeat), the first suit
// (spades, hearts, clubs, diamonds) whose cards in the seat's and partner's hands fit a
// pattern, such as a bare honour opposite length, an ace-king doubleton facing the jack, or a
// suit with one card still out. Each answers the suit in chosenSuit and true; on false
// chosenSuit is left alone unless said. curSuit is put back. The card is the caller's choice.
#pragma once

bool findMasterSuitWithMiddleCards();
bool findPartnerBlankHonourSuit();
bool findUnplayedSuitWithPartnerHonours();
bool findHonourDoubletonSuit();  // chosenCardIndex as the entry step left it
bool findPartnerQueenDoubletonSuit();
bool findKingOppositeJackSuit();
bool findSuitHeldOnlyByUsAndDummy();
bool findPartnerAceSuitWithTen();
bool findSuitWithQueenJackAccounted();
bool findPartnerKingQueenSuit();
// Partner's K-Q suit, while partner's master of another suit is one the seat is void in.
// On failure chosenSuit may keep the last suit tried.
bool findPartnerKingQueenWithVoidMaster();
bool findAceTripletOppositeQueenTriplet();
bool findThreeCardSuitTwoOut();
bool currentSuitHonoursAfterHighLead();  // curSuit only
bool findPartnerKingSuitUnbidByLho();
bool findSuitPartnerVoidOneOut();
bool findAceKingDoubletonOppositeJack();  // also chosenSuitMemo
bool findSuitOneCardOut();
bool findDealtHonourSuitDummyShort();
bool findLongFitSuitAceOut();
bool findAceFiveCardSuitOppositeTen();
bool pickVoidableSideSuit();
bool findQueenThirdLongSuit();
bool findLedSuitHonourToReturn();
bool findPlanSuitMissingOneTop();
bool pickSuitWithTenaceOverDummy();
bool findKingNineOrEightAfterAce();
bool findKingDoubletonSuit();
bool findKingDoubletonOppositeHonourTriplet();
bool findPartnerAceSuit();  // chosenSuit := 0 when none
bool findKingQueenAfterAce();
bool findSingletonAceWithTopCards();
bool findSuitOpponentShowedOut();
bool findAceOppositeTenSuit();
bool findQueenJackSplitShortSuit();
bool findPlannedSuitWithSixNines();

// The entry step beside an honour doubleton in curSuit: a card is chosen in another planned or
// noted suit whose top cards are ours, or in a suit to cash or establish. curSuit is kept.
bool chooseEntryCardBesideDoubleton();
