// Trump holdings of the seat (curSeat) under its partner's ace of trumps.
#pragma once

// In a trump contract aiming at seven or more tricks: the seat's top two trumps are the queen
// and jack, partner's top trump is the ace and its second is neither the ten nor the king, and
// the king is not the highest trump played: chosenSuit := trumps, true.
bool trumpQueenJackUnderPartnerAce();
