// The small suit questions the declaring side's fallback rules ask in a suit contract: one
// holding pattern of the seat under the cursor (curSeat) and its partner per finder. A finder
// tries spades, hearts, clubs, diamonds in turn and answers the first suit that passes in
// chosenSuit (chosenSuit untouched when none passes); curSuit is put back unless said.
// "Combined length" is the partnership's dealt length (lengthWithDummy); a card is "located"
// when isRankAccountedFor finds it with us or among the played cards.
#pragma once

#include <cstdint>

// Any suit in which the seat (its partner with usePartner) holds exactly ace-queen.
bool findAceQueenDoubletonSuit(bool usePartner);
// A side suit: the seat K-x-x with a low third card (jack or lower), partner's top card the jack
// or lower, and at least minLength between the hands.
bool findKingSecondSuitOverLowPartner(std::int32_t minLength);
// Any suit not dealt to us with ace and king, fewer than three cards played, none above the ten,
// both hands three or more headed by the jack or better.
bool findSuitWithoutAceKingFewPlayed();
// An untouched side suit of six between the hands, both headed by king or ace with the nine or
// better second, the seat three or more, queen and jack out.
bool findSixCardSuitBothKingHigh();
// Some side suit dealt to us with ace and king but not the queen, fewer than six played, both
// second cards the nine or lower, the seat three cards and partner five or more. Answers nothing.
bool sideSuitAceKingWithoutQueenLong();
// Any suit: the seat's queen-or-better doubleton opposite partner's queen-or-better tripleton,
// at most one card played, the ace out.
bool findSuitHighDoubletonOppositeHighThree();
// A side suit: the seat x-x (nine or lower) opposite partner's Q-10-x.
bool findPartnerQueenTenThirdSuit();
// An untouched side suit: partner's Q-J-x opposite the seat's doubleton headed by the ten or
// lower.
bool findPartnerQueenJackThirdSuit();
// An untouched side suit: the dealt hand's K-10 or better opposite partner's three cards headed
// by the ten or better with a low second, ace and queen out.
bool findEvaluatedKingSuitOppositeThree();
// A side suit: the seat's singleton below partner's second card, the ten or better, partner
// three or more, four of the high cards located.
bool findSingletonUnderPartnerSuit();
// An untouched side suit: the dealt hand's K-x-x opposite partner's J-x.
bool findEvaluatedKingThirdOppositeJackSuit();
// The seat holds two suits: the side one (the first unless that is trumps) headed by the king
// with three trumps, or by the queen third with four trumps, its top honours still to lose.
bool longSideSuitNeedsTrumpControl();
// Any suit: the seat K-x-x or better opposite partner's A-J or K-J to three or more, the queen
// out. Leaves the suit in curSuit (not put back); chosenSuit untouched.
bool findSuitBothHighPartnerJackSecond();
// With the seat's two suits, one of them as above: the other, four cards gone, seven between
// the hands, the seat's master without the rest of the top cards, the seat three or more,
// partner two or fewer and a trump. Answers it and plans it for the seat.
bool planOtherLongSuitAfterFourPlayed();
// An untouched side suit, ace and king out: the seat Q-10 to four or more, partner a doubleton
// headed by the ten or better with the eight or better.
bool findQueenFourthOppositeDoubletonSuit();
// A side suit of five or fewer between the hands: one hand K-x, the other a singleton, the queen
// out.
bool findKingSecondOppositeSingletonSuit();
// The seat holds trumps and one side suit, nothing to cash, and that suit is part way through
// with our honours not all winners and trumps drawn.
bool longSideSuitInProgress();
// A side suit other than chosenSuit, fewer than four played: partner's K with the seven or
// better, ace and queen out, seven or more between the hands, the seat's lowest card the seven or
// better. Also playMemoI and chosenSuitMemo.
bool findPartnerKingSuitWithHighSpot();
// A side suit of two or more in the seat whose every card is counted (twelve seen and not the
// seat's master when leading; thirteen seen, not the current suit, otherwise): answered and
// planned for the seat.
bool findSuitWithAllCardsCounted();
// A side suit in which the seat holds two or more, partner a singleton and trumps enough to ruff
// the rest, the master with the opponents.
bool findSuitForPartnerSingletonRuff();
// The suit led to the last trick, with our cards and the played ones above eleven. chosenSuit
// := that suit whatever the answer.
bool lastLedSuitNearlyRunOut();
