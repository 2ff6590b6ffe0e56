// Holding tests and suit pickers of the declaring side's choice of suit, shared with the
// notrump play, North's defence and East-West's defenders. Each reads the seat under the
// cursor (curSeat), its partner, the hand as dealt (workHand), dummy and the played cards.
// A picker tries spades, hearts, clubs, diamonds with curSuit set to each, answers the first
// that passes in chosenSuit (and the fields it names) and puts curSuit back; a test writes
// nothing. "In the chosen suit" means in chosenSuit.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Nothing played, partner three or more (nine or better second, third low), the seat exactly
// two (nine or better second), the ace and queen out.
bool findUnplayedSuitShortOppositeLength();
// In the chosen suit partner's top card makes a tenace over the seat's top card.
bool partnerTenaceInChosen();
// The suit led is short between the hands and stopped by the seat's queen or better with the
// ten or lower next; partner's king or ace with the jack second in the untouched chosen suit:
// answers whether the seat's top card there is the king or better.
bool chosenKingJackWithLedSuitStopped();
// A short suit, hardly played, without our master sequence and low in at least one hand.
bool someShortWeakSuit();
// The ace out with king, queen and jack located, six or fewer between the hands.
bool findShortSuitOnlyAceOut();
// A major (spades or hearts only) without the ace in which the seat holds a fourth card of
// nine or better.
bool findMajorWithFourthCardNoAce();
// King or ace with a nine or better second in both hands, the queen out, hardly played and
// not planned: playMemoI and playRuleFlagF too.
bool findUnplannedSuitBothHighMissingQueen();
// The hand as dealt holds the queen second without the ace, partner J-x-x, nothing played.
bool findWorkQueenSuitPartnerJackThird();
// A planned or noted side suit where the seat holds two honours (queen or better second)
// opposite partner's jack second: planned for the seat.
bool planSuitDoubletonHonoursOppositeJack();
// The tricks the seat's masters take would set the contract.
bool mastersWouldSetContract();
// Dummy's points sit at the top of the opponents' notrump range.
bool dummyStrongForNotrumpRange();
// The chosen suit was not named in the auction and two of the other suits have had four or
// more cards played.
bool chosenSuitUnbidOthersPlayed();
// A suit other than curSuit where the seat holds A-J-x over dummy's short low cards:
// defencePlanSuit and defencePlanSeat too.
bool findAceJackSuitOverWeakDummy();
// The last bid of our side, or our saved call, was partner's.
bool partnerBidLastOrSavedCall();
// The seat's A-x-10-x in curSuit over dummy's K-x, a hand with one ace and one king at most:
// true when partner bid last.
bool aceJackOverDummyKingTest();
// Two suits dealt to us with ace and king: the first of exactly seven cards seen from partner
// (into out), then another of eight or more (answered).
bool findSecondAceKingSuit(std::int32_t& out);
// The seat's Q-third in a five-card holding of a nine-card fit, the jack out and no entry for
// partner elsewhere: chosenSuitMemo and planMemoC (partner, the suit) too.
bool findQueenThirdSuitNineCards();
// The ace out, six or more between the hands, and a queen doubleton opposite the ten second:
// the suit planned for the hand with the queen.
bool planQueenDoubletonOppositeTen();
// The seat continues the suit of the last trick's winning card when it holds its master, or
// after an opponent showed out plays towards the hand with the long-suit honours.
void playWinnerSuitContinuation(Flag& decided);
// Of the two suits not led to this trick nor the last, dummy strong in one and weak in the
// other, the seat K/A-x or better in the weak one: that suit.
bool findSuitDummyWeakSeatHigh();
// Dummy's sure and long-suit tricks, plus one, reach the contract.
bool dummyTricksReachContract();
