// Suit tests of the declaring side's planned play: a suit of a given shape for the seat under
// the cursor (curSeat) and its partner, left in chosenSuit when one fits. Suits are tried
// spades, hearts, clubs, diamonds; curSuit is kept unless a test says otherwise.
#pragma once

#include <cstdint>

// A suit in which partner's top card will win and the seat can reach it (the entry rules, in
// order). Leaves curSuit at the last suit tried.
bool playEntryCheck();

// A side suit untouched, the seat's honour doubleton, partner's top card the jack or higher,
// six cards between the hands and no master sequence.
bool pickSixCardSuitHonourDoubleton();

// A short side suit untouched, a singleton honour dealt to the seat, partner's second card the
// ten or higher: also plans trumps from the seat (planSuit, planSeat, planFlag).
bool pickShortSuitSingletonHonour();

// A short side suit partner holds fewer of, with partner's trumps fit to ruff it.
bool pickSuitForRuffByPartner();

// The seat's queen-x-ten-x opposite partner's ace-third, the king not yet played.
bool pickQueenTenSuitOppositeAce();

// Beside a singleton of the seat: a suit to cash or establish in which the side keeps winners
// and the seat holds one card.
bool pickCashSuitBesideSingleton();

// The last side suit of the seat's master with partner void, while another side suit is small
// in both hands and not all placed.
bool pickMasterSuitPartnerVoidSmallElsewhere();

// A side suit of the seat's master doubleton with a small second, partner void and holding
// trumps.
bool pickMasterDoubletonPartnerRuffs();

// Trumps planned, a trump lead chosen and a master doubleton for partner to ruff: the
// declarer's trumps plus two make the contract.
bool trumpLeadAndRuffMakeContract();

// The top trumps gone but the jack, the left-hand opponent out of trumps: a suit to cash or
// establish, else one partner is void in.
bool chooseSuitAfterTopTrumps();

// The first side suit of the seat's ace doubleton with a small second; 0 if none.
std::int32_t aceDoubletonSideSuit();

// The last suit in which curSeat holds the master while partner is void is noted; then, when
// some suit without our master sequence has partner holding one card or none and the seat
// holding cards, chosenSuit := the noted master suit, true. curSuit is left where the second
// search stopped.
bool leadToPartnerVoidMaster();

// In chosenSuitMemo: the seat's trumps, partner's cards of the suit and the side's tricks
// reach the contract's level number.
bool memoSuitTrumpTrickCount();

// Every card of chosenSuitMemo is played or held by the seat and partner.
bool memoSuitAllInHands();

// The foot of the seat's run of touching top cards in curSuit is one above partner's top card
// (the two when partner is void).
bool seatSequenceMeetsPartnerTop();
