// Who on our side has asked for aces: the seat that bid 4C as Gerber and the seat that bid 4NT
// as Blackwood, each 'b' while nobody has.
#pragma once

#include "engine/core/global.h"
#include "engine/core/strain_letters.h"

inline char gerberAsker() {
    return sharedGlobal().auctionLetterPair[1];
}
inline char blackwoodAsker() {
    return sharedGlobal().auctionLetterPair[2];
}
// Nobody has asked for aces with 4C or 4NT.
inline bool noAceAsker() {
    return gerberAsker() == kNoStrain && blackwoodAsker() == kNoStrain;
}
