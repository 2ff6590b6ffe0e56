// Small tests that the East-West dummy play and root ask about dummy's and declarer's holdings
// and the trick in progress, and the last step of every East-West card choice. The seat is
// curSeat (dummy in the dummy rules), the suit curSuit.
#pragma once

#include "engine/core/types.h"

// Runs the side's plan of honour combinations for its effect on chosenSuit; always false.
bool probeSuitPlan();
// Late in the hand, the contract one trick away: the seat's king in the only suit partner has
// left (chosenSuit).
bool holdsKingInPartnersLastSuit();
// A crossruff: the side's ruffs with the longer trump holding make the contract.
bool ruffingTricksMakeContract();
// The second card, the eight or higher, covers: king and queen out, jack and ten seen, and the
// contract not yet one trick away.
bool secondCardCoversHonours();
// Partner is short behind dummy while the seat's third card is a jack or a winning ten.
bool partnerShortBehindDummy();
// Partner wins with the king while the queen is out and two or more cards remain.
bool partnerKingWinsWithQueenOut();
// The seat's master over a gap filled by partner's played card.
bool tenaceOverPartnersPlayedCard();
// Partner is void in the planned suit (planSuitCount) and holds a trump.
bool partnerCanRuffPlannedSuit();
// A side suit of a short fit where the seat holds small cards under partner's bare king or
// ace: chosenSuit.
bool pickSuitPartnerKingShort();
// K-J with the ace and queen out: the ten from K-J-10, the lowest under partner's ten, else the
// jack (curCardIndex). False when the holding does not qualify.
bool playKingJackHolding();
// The chosen suit is one the opponents bid, and the side plans to ruff it with trumps to spare.
bool opponentsSuitChosenForRuff();
// Partner cannot ruff the suit led and dummy's honours win after partner's card.
bool dummyHonoursWinAfterPartner();

// The last step of every East-West card choice: trickEndSkipFlag := the trumps are accounted
// for; then, undecided, a ruff or discard when void, a defender's last-trick count squeeze of
// a long suit, or the general card chooser kept to the suit led.
void finishEastWestCard(Flag& decided);
