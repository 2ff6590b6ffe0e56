// The holding tests of the declaring side's first lead rules in notrump (several are asked by
// the suit-contract declarer rules and East-West play too). curSeat is the seat on lead, its
// partner the other hand of the side. A finder that succeeds writes its suit to chosenSuit;
// scans run spades, hearts, clubs, diamonds and stop at the first suit that fits. The cursor is
// kept.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Untouched A-Q-x opposite three small.
bool findAceQueenOppositeThreeSmall();
// A six-card fit with curSeat's doubleton honour, ace and jack out, partner's seven fourth,
// whose honours will win.
bool findSixCardHonourSuit();
// A suit the side runs to the end that brings the contract home.
bool findRunningSuitThatMakesContract();
// Q-J-10-9 as dealt in one hand opposite two small: noted as the chosen suit.
bool findQueenJackTenNineBlock();
// The acting hand's doubleton of two top honours with A-K-Q dealt: noted as curSeat's plan suit.
bool findHonourDoubletonToUnblock();
// Ten or more with A-K-Q dealt whose tricks make the contract.
bool findLongSuitThatMakesContract();
// Untouched A-Q doubleton opposite K-x-x-8-x: noted as partner's plan suit.
bool planAceQueenDoubletonOppositeKing();
// A singleton master to cash before partner's suit (second look: a singleton beside the top
// cards).
bool findSingletonMasterToCash();
// A suit curSeat runs alone, partner void.
bool findSuitSeatRunsAlone();
// Untouched honours in both hands of a four-card fit, the ace out.
bool findKingQueenFourCardSuitAceOut();
// Partner's A-Q-10 or A-Q-9 opposite the nine or better.
bool findPartnerAceQueenTenSuit();
// Untouched middle honours in both hands (shorter holdings with allowShorter).
bool findMiddleHonourSuit(bool allowShorter);
// Untouched A-K-J opposite three or more to the ten: the ace, partner's plan suit.
bool planAceKingJackTripleton();
// A planned untouched doubleton of two top honours opposite an honour, jack and ten out.
bool findHonourDoubletonSuitSafeToCash();
// Another planned suit, A-K-Q dealt, with more than three tens or better between the hands.
bool findOtherSolidPlannedSuit();
// A planned suit where the side holds the top cards (not chosenSuit with skipChosen).
bool findPlannedSuitWithTopCards(bool skipChosen);
// Untouched A-K split between the hands without the queen, four or more in the acting hand.
bool findSplitAceKingLongSuitWithoutQueen();
// An eight-card fit headed by top honours in both hands, the ten and six in curSeat's.
bool findEightCardHonourSuit();

// The hand under evaluation is a flat 4-3-3-3 with four aces, two kings and two queens.
bool flatFourAceHand();
// The side has a master sequence in exactly n suits.
bool masterSuitCountEquals(std::int32_t n);
// The number of suits (curSuit left out with skipCurrent) in which the side has a master
// sequence; curSuit is kept.
std::int32_t countMasterSequenceSuits(bool skipCurrent);
// In the suit of the opening lead: Q-10 left after the ace and jack went, dummy dealt one card.
// The suit goes to chosenSuit.
bool ledSuitQueenTenAfterAceJack();
// The counted longest suit misses only its master while three suits stand: noted in
// chosenSuitMemo.
bool longSuitMissingOnlyMaster();
// The counted longest suit is one of partner's two suits and partner holds its master.
bool dummyLongestSuitRunsWithPartner();
// A suit partner is void in whose master curSeat holds, beside partner's short chosenSuit.
bool findVoidSuitMasterBesideChosen();
// Partner's eight fourth in chosenSuit: the plan moves to the suit.
bool replanSuitWhenPartnerHoldsEight(std::int32_t suit);
// Some untouched suit with A-K split between the hands, no queen, partner's length behind it.
bool existsSplitAceKingSuitWithoutQueen();
// Partner can follow to curSuit as long as the hand on lead, with a card below its top card.
bool partnerCanFollowBelowTopCard();
// Eight or more of chosenSuit gone and curSeat holds its master with two or more.
bool chosenSuitMasterAfterEightPlayed();
// Partner short in curSuit while the side holds the top cards.
bool partnerShortWithTopCards();
// curSeat's top card of chosenSuit is the next card below the played top cards and is master.
bool chosenSuitMasterBelowPlayedRun();
// The side's honours of curSuit all win and partner can overtake: outSuit := curSuit; otherwise
// failFlag := 1.
void partnerOvertakesInSolidSuit(Flag& failFlag, std::int32_t& outSuit);
// One of curSeat's two suits runs with partner overtaking and partner holds an entry outside.
bool longSuitWithPartnerEntry();
// Partner's bare K-J in the suit of the opening lead, the ten or lower gone.
bool partnerKingJackInLedSuit();
// Suits headed by the ace in curSeat's hand plus those in partner's.
std::int32_t countPartnershipAces();

// The card and plan for chosenSuit: from a bare ace or A-x the lowest card with partner's plan;
// from A-K or A-Q the second card; otherwise the top card.
void setLeadCardAndPlanForChosenSuit();
