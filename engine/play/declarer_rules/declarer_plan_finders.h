// The declaring side's suit finders in a suit contract that look a few tricks ahead: ruffs in
// partner's hand, suits that run to the contract, slam trump patterns and the suits to lead
// towards partner's honours. Several record a plan (planSuit, planSeat, chosenSuitMemo) for
// later tricks. They read the seat under the cursor (curSeat), its partner, the hand as dealt
// (workHand) and the played cards; curSeat and curSuit are put back unless said.
#pragma once

#include <cstdint>

// Nine or more trumps between the hands with the ace, king and queen of trumps out and the
// jack and ten located.
bool trumpHonoursOutWithNineFit();
// A short or low suit of partner's, and the seat's ace in a suit partner is void in (left in
// chosenSuit). False clears playRuleFlagA.
bool aceInSuitPartnerIsVoidIn();
// Partner's low singleton in a side suit other than the noted one (planSideSuit), the seat
// short with the jack third as dealt and partner holding three trumps, while the noted suit
// is held K-x-x / A-x-x with low companions in both hands.
bool findPartnerLowSingletonSuit();
// An unplayed side suit the seat holds without the ace, partner's five or more with the queen
// second and the ten or better third, not ace-high.
bool findPartnerQueenSecondLongSuit();
// The seat's A-x-x opposite partner's bare or doubleton queen, after a side suit where the
// seat holds A-x opposite partner's three low.
bool findAceSuitOppositeQueenDoubleton();
// In chosenSuit: trumps planned, no exit, one card out, the seat two or more with partner
// void. chosenSuit and curSuit are put back.
bool chosenSuitOneOutPartnerVoid();
// The seat's A-J (or A-Q, A-K) doubleton opposite partner's three headed by the jack or
// better, the king missing: the suit planned for the seat.
bool planAceDoubletonOppositeThree();
// Trumps to ruff in partner's hand with high trumps to spare: trumps answered and planned
// (planSuit, planSeat, planFlag, playRuleFlagA, playMemoG).
bool planTrumpRuffPlay();
// With exactly two side suits unguarded, a suit towards partner's king: the first side suit
// after the one partner holds K-x-x in, that the left-hand opponent has not marked.
bool findSuitToLeadTowardsPartnerKing();
// The seat's long side suit (of a two-suited remaining hand) with one card out and the seat
// holding two or more.
bool longSideSuitOneOutstanding();
// The trumps are located (jack and ten, or all of them) and chosenSuit is a long suit with
// four or more in the hand as dealt.
bool chosenSuitLongInEvaluatedHand();
// Dummy's 9-x of trumps with the jack of trumps out and the seat's fifth trump low.
bool dummyNineDoubletonTrump();
// The first side suit dealt to us with ace, king and queen and nothing above the jack
// played: chosenSuitMemo := it.
bool findUnplayedAceKingQueenSuit();
// A side suit fully accounted in which one hand holds five or more and the other none.
bool findFiveCardSuitOppositeVoid();
// The long suit opposite a void and the masters elsewhere make the contract.
bool longSuitRunsToContract();
// slamTrumpPatternTest of the trump suit.
bool trumpPatternForSlamRule(std::int32_t type);
// A grand-slam trump pattern of curSuit (types 1 and 2) with chosenSuitMemo as the suit of
// partner's queen; other types false.
bool slamTrumpPatternTest(std::int32_t type);
// The seat's long suit with the king second and the queen out, the hand ace and king in every
// suit: chosenCardIndex := 5 and playRuleFlagA; the caller chooses the suit.
bool kingSecondLongSuitRule();
// A side suit other than the noted one (planSideSuit), six or fewer between the hands, both
// hands low in it. Answers nothing.
bool sideSuitWithoutHonoursBothHold();
