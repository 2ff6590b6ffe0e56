// Play tests that several East-West rule sets share: the longest suits of the hands, runs of
// touching cards, the sure tricks of the side, and suits to plan for the declaring side or the
// defence.
#pragma once

#include <cstdint>

// The suit whose held count is greater than each other suit's, 0 on a tie: dummy's counts when
// dummy is the acting seat's partner, else the acting hand's.
std::int32_t strictlyLongestSuit();

// Partner is winning, and the seat's cards below its top card run down in sequence to the card
// just above the card to beat.
bool runBelowTopTouchesPartnerWinner();

// Adds to counter partner's cards of curSuit that run down in sequence from its top card.
void countPartnerRunBelowTop(std::int32_t& counter);

// The sure tricks of the seat's side-suit masters, partner's winners and the longer trump
// holding would not make the contract. curSuit restored.
bool sureTricksFallShort();
// The tricks the side has won and the sure tricks of the seat's side-suit masters and partner's
// winners (the suits other than trumps; every suit in notrump) make the contract. Only curSuit
// moves, and it is put back; chosenSuit, the card index and the held counts are left as they
// were.
bool countWinnersToCash();

// A suit of five cards with dummy missing only the ace, both hands holding two or more headed
// by the queen or better; with store, chosenSuit := the last such suit.
bool findSuitMissingOnlyAce(bool store);

// The counted longest suit when the seat holds it and dummy holds six or more with a good
// fifth or third card: chosenSuit.
bool findDummyHighCardSuit();

// A side suit where dummy holds a low doubleton and the seat a holding headed by the queen or
// better with a low second card, when dummy holds an ace elsewhere: noted as the defence plan
// (the last such suit stays).
bool planDummyDoubletonSuit();

// The first suit the seat holds that is a sure winner: planSuit, planSeat := the seat,
// planFlag := clear.
bool planSuitWithSureWinner();

// One hand holds ace-queen on top and the other has not the king on top.
bool aceQueenTenaceHeld();

// With a suit planned for the side: the opening-lead suit headed by the seat's ace over a low
// second card with partner's second card low, or a slam with three suits planned and an
// ace-queen tenace; sets the first byte of playFlagsE.
bool noteTopCardsForLeadSuit();

// With curSuit the trump suit: the seat holds the master trump, the side's honours do not all
// win and one more trick would not set the contract.
bool trumpMasterCannotSet();

// The first side suit where the seat holds the master in a doubleton, partner holds no trump,
// the side's honours do not all win, fewer than six cards are played and the hands were dealt
// fewer than six between them: chosenSuit. curSuit restored.
bool firstShortMasterSuit();

// Of the cards above the card led, exactly three are not located in the seat's hand, its
// partner's (dummy's for a defender) or the trick.
bool countHigherCardsOutstanding();
// Second hand or later in the suit led: counts the higher cards not yet located and, with
// three of them out or a known split, chooses the card (top, second, lowest) or answers that
// the seat keeps the card it has. True when a card was chosen or is to be kept.
bool playByHigherCardsOutstanding();
