// The East-West rules' memo writers, which find a suit and note it in a play-plan memo for
// later rules and tricks (planSeat/planSuit/planFlag, defencePlan*, chosenSuitMemo with
// suitChoiceFlags[1], playMemoJ, playMemoK), and the tests whether a suit of some pattern
// exists. The seat is curSeat; suits are tried spades, hearts, clubs, diamonds and curSuit is
// put back unless one says otherwise.
#pragma once

#include "engine/core/types.h"

// Partner's signalled suit where dummy holds the master and the seat a card: the defence plan.
bool planPartnerSuitUnderDummyMaster();
// A side suit the side was dealt the ace-king of (not the queen), the jack gone, the seat down
// to two cards: chosenSuitMemo and suitChoiceFlags[1].
bool memoAceKingSuitShortSeat();
// Another planned suit where the seat's master sits just above partner's top card at the count
// that matters: chosenSuitMemo := it, playMemoK := the current suit.
bool memoSuitWithPartnerBelowMaster();
// Partner's long king-queen suit where the seat is short without the ace: chosenSuitMemo.
bool memoSuitPartnerKingQueen();
// Partner long enough in the current suit; dummy's long planned suit where the seat holds a
// singleton: chosenSuitMemo.
bool memoSingletonInDummyLongSuit();
// Eight or more cards of the current suit between the hands, the seat's ace-queen on top with
// the king and the jack out, the opponents' last bid from the left, no seat mark and no plan
// for the suit: playMemoJ := the current suit. The declaring side's third hand asks it before
// it plays the ace over the bidder.
bool memoAceQueenOverLhoBid();
// Partner's trump tenace (king or ace, ten, nine) over the queen and jack still out, while the
// seat holds the master of the current suit: planSuit := trumps, planSeat := the seat.
bool planPartnerTrumpTenace();
// Partner's jack third in a short side suit without the ace, with another side suit low in
// both hands: the plan (planSeat, planSuit, planFlag).
bool planPartnerJackThirdSuit();
// Partner is short of the seat's count in the current suit with nothing above the nine (or
// void), and running the seat's cards of it reaches the side's target (runningSuitReachesTarget).
// Dummy asks it of declarer too.
bool partnerShortLowInSuit();
// A suit other than the suit led where partnerShortLowInSuit holds: defencePlanSuit := it,
// defencePlanSeat := the seat.
bool pickDefenceSuitPartnerShort();
// Some other side suit both hands hold low, its ace and king gone: chosenSuit := a. curSuit is
// left at the last suit tested.
bool answerSuitIfOtherSuitLowBoth(Suit a);

// A side suit the seat holds two of while partner, void, has few trumps to ruff it.
bool partnerVoidSuitWithFewTrumps();
// Partner holds the ace-king-queen of a suit of five or more whose jack neither of us holds
// nor has been played, and the seat holds the ace-king-queen of a suit too: its jack likewise
// out, or at the head of partner's holding with neither hand longer than three.
bool partnerAndSeatHoldSolidTops();
// After a side suit the seat is void in, another side suit whose winners stand.
bool sideSuitWinnersAfterVoid();
// Two side suits dealt five and four with honours.
bool holdsTwoStrongSideSuits();
// The planned suit's king is out, and another short side suit headed by the ace with its king
// out too.
bool anotherAceSuitKingOut();
// A suit where the seat holds the master and partner a card.
bool masterSuitPartnerHolds();
// A side suit with the side's master sequence and partner's small second card, at a low level.
bool sideSuitMasterPartnerLow();
// In the notrump lead suit, partner holds the master of no other suit.
bool partnerHasNoOtherMasters();
// The seat heads a suit with the king and no suit with the ace.
bool holdsKingWithoutAce();
