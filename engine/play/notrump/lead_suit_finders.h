// The holding questions the declaring side asks when it chooses its lead in notrump: is there a
// suit in which the seat on lead (curSeat) and its partner hold this pattern? Each finder scans
// spades, hearts, clubs, diamonds and stops at the first suit that fits (unless said otherwise);
// a finder that succeeds writes its suit to chosenSuit. curSeat and curSuit are kept.
#pragma once

#include <cstdint>

// J-x opposite a lower card in seven or more (not their last-bid suit), or Q-x opposite the jack
// or lower, with the cards between standing as winners.
bool findJackOrQueenTopSuit();
// A low suit (or a short ten to queen) of curSeat's that partner is void in.
bool findLowSuitPartnerVoid();
// Nine or more together with the ace, king and queen dealt to the side.
bool findLongSuitWithTopThreeHonours();
// K-Q between the hands with the ace still out.
bool findKingQueenSuitAceOut();
// curSeat's bare ace after four cards with the king on top, partner holding a doubleton honour.
bool findSingletonAceBesideDoubleton();
// Partner's K-J-x-x with seven together, ace and queen out and curSeat's third card the eight:
// noted as partner's plan suit (chosenSuit unchanged).
bool planKingJackSuitForPartner();
// A seven-card A-K suit with the acting hand's three small, then another planned A-K-Q suit of
// eight or more with its jack, ten and nine out: the second goes to chosenSuit.
bool findPlannedTopHonourSuit(std::int32_t& firstSuit);
// Untouched A-Q-x opposite partner's 10-x-x-x: noted as curSeat's plan suit.
bool planAceQueenOppositeTenSuit();
// Untouched A-x-x-x-x (second card the ten or lower) opposite the ten or lower, our length n.
bool findLongAceSuitOfLength(std::int32_t n);
// Five or more headed by the ace in either hand, both second cards the nine or lower.
bool findLongAceSuitWithLowSeconds();
// Partner's A-J-x-x or A-10-x-x opposite curSeat's short ten or jack.
bool findPartnerAceFourCardSuit();
// Untouched A-J-x opposite 10-9-x.
bool findAceJackOppositeTenNineSuit();
// Both second cards the ten or better with the ace out, not yet planned or noted.
bool findTwoHonourSuitAceOut();
// The counted longest suit, K-x-x-9-x with the ace out, when partner has an entry elsewhere.
bool chooseLongestKingSuitToDriveAce();
// Untouched x-K-J opposite three small.
bool findPartnerAceKingJackSuit();
// After the ace has gone: partner's 10-x opposite curSeat's king.
bool findKingAfterAcePlayedSuit();
// Top honours in both hands with the queen out and no entry to partner: the second card
// (chosenCardIndex := 2).
bool chooseSecondCardOfTopHonourSuit();
// Queen or king with an intermediate, the ace still out: the suit to drive the ace.
bool findHonourSuitToDriveAce();
// A-Q-x (x the nine or lower) opposite small, king out, when the finesse is worth taking.
bool findAceQueenFinesseSuit(std::int32_t minLength);
// A-K and the ten between the hands in a six-card fit.
bool findAceKingSixCardSuit();
// A suit of six or seven with one top honour (two scans).
bool findSingleTopHonourSuit();
// The suit number of an untouched A-K suit without the queen, the jack accounted for; 0 none.
std::int32_t findAceKingJackSuit();
// Seven or more with intermediates to establish.
bool findLongSuitWithIntermediates();
// A suit whose low card reaches partner: the card is picked too.
bool findSuitToReachPartner();
// Untouched A-J-x-x-x opposite 9-8-x-5.
bool findPartnerAceJackFiveSuit();
// Untouched x-K-x-x opposite a short jack.
bool findAceKingFourOppositeJackSuit();
// Untouched J-9-x dealt opposite K-10-x or K-9-x.
bool findKingOppositeDealtJackSuit();
// K-J-10 with ace and queen out in six cards, the nine beside them.
bool findKingJackTenSuitQueenOut();
// Partner's doubleton jack beside a current suit headed off by the king or ace.
bool findPartnerJackDoubletonSuit();
// A suit curSeat is void in while the side holds the top cards: the suit to cash found from it.
bool findSuitToCashWhenVoid();
// Untouched 9-8 dealt opposite x-K-J-x: noted as the chosen suit.
bool findPartnerAceKingJackFourSuit();
// Untouched K-x doubleton dealt opposite partner's long suit.
bool findKingDoubletonOppositeLongSuit();
// Partner's A-J-9 or A-J-8 of four or more opposite four lower cards; the last suit that fits.
bool findPartnerAceJackNineSuit();
// Untouched top-honour doubleton of partner's opposite four or more dealt with the king or ace.
bool findTwoTopHonoursNoQueenSuit();
// K opposite J-x-8 in seven with ace, ten and queen out.
bool findKingOppositeJackEightSuit();
// Untouched K opposite J in seven with ten and queen out.
bool findKingOppositeJackSevenSuit();
// The suit to cash or establish is solid: A-K-Q dealt, partner's Q-x-x, curSeat's four with the
// nine third, jack out. chosenSuit is put back on a false answer.
bool isChosenCashSuitSolid();
// The first untouched suit other than trumps where the side holds seven or more and curSeat
// exactly three with the queen third.
bool findQueenThirdSevenCardSuit();
// The first suit in which curSeat holds four or more, the side was dealt A-K-Q and the jack
// and the ten are out, while another suit holds the three top honours: chosenSuit := it.
// chosenSuit and curSuit are put back on a false answer.
bool findThreeHonourSuitJackTenOut();
