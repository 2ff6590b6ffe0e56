// The suit finders and plan layers the declaring side's rule sets share in a suit contract.
// Each works on the seat under the cursor (curSeat) and its partner, tries the suits spades,
// hearts, clubs, diamonds in turn and answers the first that passes in chosenSuit (unless it
// says otherwise); curSuit is put back. "Combined length" is the partnership's length as dealt
// (lengthWithDummy); a card is "located" when isRankAccountedFor finds it.
#pragma once

#include <cstdint>

// Partner is void in a side suit, and the seat's first side singleton is not its master, our
// side holds the top cards there and partner holds six or more: that singleton suit. chosenSuit
// is put back when nothing passes.
bool findSingletonToPartnersLongSuit();
// Partner holds the ace and jack on top, the seat two or more, king and queen not located, five
// or fewer between the hands, fewer than three cards played (trumps included); playMemoI too.
bool findSuitPartnerAceJack();
// The seat holds A-K to five or more, its third card the jack or lower, partner's second card
// the ten or lower, and the side at least minimumLength cards (trumps included).
bool findLongAceKingSuit(std::int32_t minimumLength);
// The side suit the seat holds as bare ace-king with fewer than seven between the hands: the
// suit number itself, 0 none; chosenSuit is not written.
std::int32_t findSuitDoubletonAceKing();
// A side suit other than chosenSuit, both hands two or more, neither our top cards nor all our
// honours winning, fewer than five played, a master sequence, six or more between the hands.
bool findLongSideSuitWithMasterSequence();
// A side suit other than chosenSuit, both hands two or more, nothing played, the ace and king
// both missing, six or more between the hands.
bool findLongSuitAceKingOut();
// A side suit hardly played that the seat holds short headed by the queen or higher opposite
// partner's queen or higher, without a master sequence.
bool findShortHonourSuitWithoutMasterRun();
// With ace-queen on top of trumps and the king and jack of trumps missing: a suit to cash or
// establish.
bool findCashSuitWithAceQueenTrumps();
// Seven or more between the hands, the ace and queen out while king, jack, ten and nine are
// located (trumps included): the card through chooseLowestOrTopInSuit, or the top card with a
// strong second card or a short jack-high holding (chosenCardIndex).
bool findSuitAceQueenWithOpponents();
// Partner's one low trump: a suit the seat holds two or more of, partner void, not planned,
// our honours not all winning, no opponent shown out, fewer than nine played.
bool findSuitForSingletonTrumpRuff();
// Five or more cards opposite partner's void (partner holding trumps) that run: the hands and
// the played cards make 13, or 12 with the seat's master.
bool findRunningLongSuit();
// A-K on top of an unplanned side suit with the queen out, partner short with trumps, fewer
// than four played: the suit to finesse the queen.
bool findSuitQueenFinesse();
// A side suit: partner K-x or longer, the seat jack-high, the queen out, the other side suits
// safe; playMemoI too.
bool findSuitPartnerKingSeatJack();
// A side suit: partner K-10-x, the seat J-x, ace and queen out, the other side suits safe;
// playMemoI too.
bool findSuitPartnerKingTenSeatJack();
// A side suit the seat holds the master of with touching top cards (or one gap already
// played), eleven or more of its cards seen.
bool findMasterSuitNearlyRun();
// A side suit partner holds two or fewer of, with the seat's jack fourth (seven or more
// between the hands) or jack-high third card opposite partner's jack or higher (six or more).
bool findSolidLongSideSuit();

// Trumps included: a suit planned for the side in which the seat holds one or two cards headed
// by the ten or better, safe to lead, without a master sequence, while trumps are planned too.
bool findPlannedShortHonourSuit();

// Plan layers: true when the plan is laid.
// Partner's K-x-x-9-x in a side suit the seat is void in, nothing above the jack played:
// planSuit, planSeat (partner), chosenSuitMemo and the suit-choice mark; chosenSuit untouched.
bool planPartnersKingNineSuit();
// The seat's master opposite dummy's singleton, nothing played, three or more with a low
// second card: the suit planned for the seat.
bool planMasterSuitOppositeDummySingleton();
// A-K-J to four or more opposite a short holding, nothing played: its ace (chosenCardIndex 1)
// and the suit noted; the caller sets the decided flag.
bool cashAceOfAceKingJackSuit();
// Partner's two-suiter with trumps, a ruff in its hand against the seat's singleton: curSuit
// := the singleton suit (curCardIndex 1) and trumps planned in partner's hand.
bool planRuffInPartnersHand();
