// Suit pickers by how the honours lie between the seat under the cursor (curSeat) and its
// partner, and the pickers that also record the play plan (planSuit, planSeat, planFlag) or note
// the choice (chosenSuitMemo with suitChoiceFlags[1]). Suits are tried spades, hearts, clubs,
// diamonds; the answer goes to chosenSuit; curSuit is kept unless said.
#pragma once

#include <cstdint>

// A side suit both hold in which partner's holding is low or short and neither holds the master.
bool findSuitPartnerShortOrLow();
// A planned side suit whose ace, king and queen were dealt to the side.
bool findSideSuitWithAceKingQueen();
// A side suit other than the argument dealt A-K to the side, two or more cards in each hand; 0
// when none.
std::int32_t findAceKingSuitBothHold(std::int32_t suit);
// A five-card side suit dealt A-K but not the queen, two or more in each hand, both with trumps.
bool findAceKingFiveCardSuit();
// A side suit headed by curSeat's king or ace (the suit being established only late in the play).
bool findSuitHeadedByKingOrAce();
// A suit not headed by the ace with the jack or better second, not controlled by dummy.
bool findSuitWithSecondHonour();
// A suit (trumps too) of partner's singleton, no ace on top anywhere in it yet.
bool findSuitPartnerSingletonAceOut();
// curSuit with a guarded king or ace outside trumps, else a side suit with a guarded ace.
bool findGuardedTopHonourSuit();
// The king of curSuit is the highest card played, partner's top card or curSeat's.
bool kingOnTopSomewhere();
// A suit with A-Q-J-10 on top in one hand and the king on top somewhere; planned for the side
// (curSuit left at the last suit tried).
bool findAceQueenJackTenSuit();
// A side suit whose every higher card has gone, so curSeat's top card is master, safe to cash.
bool findSuitWithFinessePosition();
// A fresh side suit to reach partner's ace-headed five-card suit; notes the choice.
bool findSuitToReachPartnersAce();
// A side suit of curSeat's ace-headed five cards to finesse for the king; notes the choice.
bool findSuitForFinesseOfKing();
// With two side suits open in both hands and a void on the side, a side suit both hold singly.
bool findBothSingletonSuit();
// At the Advanced level, curSeat's A-x (x ten or higher) of chosenSuit over dummy's split
// honours: chosenSuit, else 0.
std::int32_t aceTenaceOverDummy();
// A suit curSeat is void in that partner can run (planned, three cards, establishable or master).
bool partnerCanRunSuitSeatVoid();
// The suit led to the last trick, dummy's longest, toward partner's queen second.
bool continueLastTrickSuitToQueen();
// At a target of eight with trumps safe: another suit dealt A-K beside chosenSuit.
bool secondAceKingSuitForTarget();
// A side suit with the ace out to lead toward partner's honours; records the plan for partner.
bool planHonourSuitForLead();
// A side suit to cash before the throw-in in the planned suit; notes the choice.
bool findSuitForThrowInPlan();
// The evaluated hand's trump length suits the trick target (planTrickTarget).
bool trumpLengthPlanTest();
// The singleton suit or the suit the hand plays best, by length with dummy and between the
// hands; records the plan and notes the choice.
bool planSingletonOrChoiceSuit();
