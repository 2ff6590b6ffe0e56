// Suit pickers by a fixed pattern of the seat's (curSeat's) and its partner's (or dummy's)
// holdings, the cards played and the side's memory. Suits are scanned spades, hearts, clubs,
// diamonds with curSuit on each; the first suit found goes to chosenSuit, curSuit is put back,
// and nothing is written when no suit is found. Pickers marked "last" keep the last suit found.
// The second family also records the choice as the plan memo (chosenSuitMemo, with
// suitChoiceFlags[1] set) unless it says otherwise.
#pragma once

#include <cstdint>

// A side suit the side plans in which chooseSuitForSeat(true) leads the nine or lower.
bool pickPlannedSuitWithLowCard();
// A side suit (fewer than six played) with an ace over low cards in one hand and two or more
// low cards in the other.
bool pickAceSuitWithLowCards();
// A side suit not planned in which neither hand holds the master and the higher top card is low
// or the ace has gone.
bool pickSideSuitWithoutMaster();
// Partner's A-J-10 over our two cards with king and queen out, eight cards or fewer together;
// playMemoI. The long version takes any suit with a fourth card of partner's (or trumps).
bool findPartnerAceJackTenSuit();
bool findPartnerAceJackTenLongSuit();
// A suit curSeat is void in while the side holds the top cards, safe from ruffs.
bool findSuitToLeadThrough();
// Last: a side suit of partner's singleton in which curSeat is void.
bool findSuitPartnerSingleton();
// The first suit of dummy's (partner's when dummy acts) at least 6 - n long, when its third card
// is the jack or higher (ten with tenEnough): left in curSuit and playMemoSuitD.
bool findSuitByLength(std::int32_t n, bool tenEnough);
// A suit of curSeat's ace (else king with a second card) to lead against dummy, neither trumps
// nor chosenSuit; 0 when none.
std::int32_t findAceSuitAgainstDummy();
// With partner holding at most two cards of curSuit: a suit where curSeat holds the master and
// partner is void.
bool switchToMasterSuitPartnerVoid();
// Our K-x (x the nine or higher) with ace and queen out, partner's singleton with trumps, seven
// cards or more together.
bool findKingSuitOppositeSingleton();
// Partner's K-J-x with ace and queen out while curSeat holds the suit (not curSuit); playMemoI.
bool findPartnerKingJackSuit();
// A side suit only curSeat holds of all the cards still out.
bool findSuitOnlySeatHolds();
// A side suit partner can ruff with one card of it left with the opponents.
bool findRuffingSuitOneOut();
// Our singleton with ace and king out and queen and jack ours, five or more together.
bool findSingletonUnderMissingAceKing();
// A side suit other than the suit led headed by curSeat's ace that dummy does not control.
bool findAceSuitOtherThanLead();
// A side suit with the jack second and four or more cards.
bool findSuitJackSecondFourCards();
// Partner's singleton honour opposite our two honours and a third card.
bool findTwoHonoursOppositeSingletonHonour();
// A side suit dummy is void in (safe from its ruff) in which curSeat holds the master.
bool findMasterSuitDummyVoid();
// A suit other than chosenSuit where partner's king (or queen) is guarded, the ace (and king) of
// curSuit out.
bool findPartnerGuardedHonourSuit();

// Pickers that record a plan.
// A side suit of the side's dealt A-K-Q, seven long, the jack out; the memo only with the top
// trumps dealt to the side and the jack of trumps accounted for, which is the answer.
bool findSuitToRuffOrEstablish();
// A solid suit (A-K-Q dealt, the jack accounted for) beside a long suit (A-K-Q dealt, seven long,
// the jack out): the solid suit.
bool findSolidSuitBesideLongSuit();
// A suit with the queen third as dealt and the jack and ten out, beside such a long suit.
bool findDealtTopThreeBesideLongSuit();
// The long suit beside the solid suit; the memo keeps the solid suit when empty.
bool findLongSuitBesideSolidSuit();
// A long suit (A-K-Q dealt, seven long, the jack out, the ten accounted for).
bool findLongSuitWithTenAccounted();
// With the side's A-K-Q dealt in the suit the hand plays best and partner void in two of the
// others: the first side suit (partner void in all three) or partner's first side singleton;
// chosenSuit only.
bool findSuitForPartnerShortness();
// A side suit curSeat ruffs with one card of it left out; the memo only.
bool findRuffSuitOneCardOut();
// Our low doubleton opposite partner's queen second, six cards or fewer, the ace out: the plan.
bool findLowDoubletonOppositeQueenSecond();
// Our honour doubleton opposite partner's honour with the nine and eight, queen and jack out.
bool findHonourDoubletonOppositeHonourNineEight();
