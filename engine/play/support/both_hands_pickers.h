// Side-suit pickers over the two hands of a partnership: the seat under the cursor (curSeat)
// and its partner. Each picker is one holding pattern; it tries spades, hearts, clubs,
// diamonds, answers the first suit that fits in chosenSuit and returns true, and puts curSuit
// back. With no suit found chosenSuit is left as it was.
#pragma once

#include <cstdint>

bool pickSuitHonourBothLong();
bool pickSuitBothDoubletonLow();
bool pickSuitBothThreePlus();  // also playMemoSuitA := the suit
bool pickSuitSeatSingleton();
// The last suit in which the seat holds every card still out; curCardIndex := its lowest.
bool pickSuitSeatHoldsRest();
bool pickSuitBothHoldMaster();
bool pickSuitSecondCardLow();
bool pickSuitLowToPartner(bool allowPlayed);
bool pickSuitShortLow();
bool pickSuitPartnerDoubletonHonoursWin();
bool findKingSecondSevenCardFit();
bool pickSuitPartnerSingleton();
bool pickSuitQueenOutBothThree();
bool pickSuitLowThirdSevenCards();
bool pickSuitLowThirdPartnerHonour();
bool pickSuitShortFacingLength();
bool pickSuitAceDoubletonPartnerFour();
bool pickSuitAceDoubletonPartnerFive();
// A suit to lead low toward partner; on success the suit is left in curSuit (chosenSuit is
// not written).
bool suitForLowLead();
bool pickSuitSeatHoldsRestElsewhereLow();  // also curCardIndex := the seat's lowest card
bool pickSuitRuffByPartner();
bool pickSuitSeatShortPartnerVoid();
bool pickSuitSeatVoidPartnerTopCards();
bool pickSuitSeatSecondPartnerVoid();
bool pickSuitDoubletonFacingFour();
bool pickSuitPartnerVoidLongLow();
bool pickSuitSevenCardHonours();
bool pickSuitBothLowThirdAceQueenOut();
// The seat's low card in the suit of the opponents' last bid: chosenSuit, chosenCardIndex.
bool leadLowInOpponentsSuit();
bool pickDoubletonMasterOfPair();
// In curSuit: the seat's master doubleton beside a long second suit; chosenSuit := curSuit and
// chosen := true; answers curSuit when the seat holds the master, else 0.
std::int32_t doubletonMasterBesideLength(std::int32_t second, bool& chosen);
// The three suits other than curSuit are headed by the ten or lower (a void counts only when
// curSuit is trumps or the seat holds no trump).
bool otherSuitsHeadedLow();
