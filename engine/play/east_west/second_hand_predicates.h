// The questions the East-West second-hand rules ask about the seat to play, its partner and
// the suit led (curSuit), and the plans a few of them note. curSuit is restored unless a test
// says otherwise.
#pragma once

#include <cstdint>

// A side suit with partner's ace-king doubleton opposite the seat's jack second with a third
// card behind it, no card of it played.
bool partnerAceKingDoubletonOppositeJack();

// A long planned suit missing the ace that partner holds five or more of and the seat was dealt
// two or more of, not a suit whose honours will win: planned for the seat and noted.
bool planLongSuitMissingAce();

// A test of the second-hand rules that never passes.
bool secondHandStubTest();

// Queen second and a low third with the ace out, partner's two or more not headed by the jack,
// a middle card led below the seat's top card: the seat does not cover.
bool queenThirdCoverTest();

// A slam, a short combined suit led that the seat will not follow, and only trumps in the
// seat's hand. Leaves curSuit at the trump suit.
bool slamTrumpOnlyAfterLead();

// The partnership's honour count for the notrump play of the first trick, in defenceMemoB.
void countCombinedHonours();

// A seven-card suit other than curSuit with partner's king second and nine or better third,
// the queen and the jack out: planned for the seat with playMemoI.
bool planSevenCardSuitAceKing();

// Each suit where the seat holds a singleton and partner five or more with the queen third and
// the eight or better fourth is noted as partner's plan (the last one stays).
bool noteSingletonOppositeQueenThird();

// The first suit where the seat holds one or two cards opposite partner's six or more with the
// queen third, nine or more between the hands: chosenSuit.
bool pickShortSuitOppositeQueenThird();

// At the first trick a ten or higher led below partner's top card.
bool partnerTopAboveHighLead();

// The card to beat lies inside the unbroken run of played cards down from the ace.
bool cardToBeatTopsPlayedRun();

// The card to beat is the ace of the suit led or of trumps, or tops the played run.
bool cardToBeatIsSureWinner();

// Jack-ten on top with the king and queen out, or the queen over the ten or better with the
// king out.
bool jackTenOrQueenTenHigh();

// The cards of curSuit the opponents still hold beyond the margin the rules count.
std::int32_t remainingLengthMargin();

// The first suit where the seat holds four or more headed by the king or ace with the jack or
// better second over dummy's four or more, no card played: chosenSuit.
bool pickSuitHighOverDummyFour();

// Partner's trumps are the king and the jack second and third with a fourth card, the queen
// out. curSuit is restored.
bool partnerKingJackTrumpsQueenOut();

// A suit of seven to ten cards between the hands with partner's queen second over a low third,
// the seat's top card low and the king out.
bool partnerQueenSecondLowSuit();

// Partner holds two or more cards of curSuit.
bool partnerHoldsTwoOrMore();

// The acting hand holds more than two cards of curSuit, as many as dummy.
bool heldCountMatchesDummy();

// A side suit where the seat holds the ace, king and queen alone, three cards at most, and
// partner holds cards too: chosenSuit and chosenSuitMemo, and the suit-choice flag set.
bool pickTopThreeSuitPartnerHolds();

// The seat's top card of the suit led runs on from the played cards: asked up to four times,
// true at the first yes (each answer places the card at the cursor).
bool repeatLeadSuitRunTest();
