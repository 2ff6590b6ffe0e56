// How many side suits a hand still holds.
#pragma once

// curSeat (its partner with usePartner) holds cards in exactly one suit other than trumps and
// holds a trump. chosenSuit := the last side suit it holds, whatever the answer.
bool onlyOneSideSuitLeft(bool usePartner);
