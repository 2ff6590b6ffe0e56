// Who on our side has asked for aces: the seat that bid 4C as Gerber and the seat that bid 4NT
// as Blackwood, each 'b' while nobody has.
#pragma once

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

inline char gerberAsker() {
    return sharedGlobal().auctionLetterPair[1];
}
inline char blackwoodAsker() {
    return sharedGlobal().auctionLetterPair[2];
}
// Partner is on record as our side's Gerber asker. A 4C of his that made no ask (a raise or
// rebid of clubs, a cue bid) is a natural call and gets no ace answer.
inline bool partnerIsGerberAsker() {
    const char partner = partnerLetter();
    return partner != '\0' && gerberAsker() == partner;
}
// Partner is on record as our side's ace asker, by Gerber or by Blackwood (the user's 4C ask
// over a suit of ours is noted as the Blackwood asker's while Blackwood is played).
inline bool partnerIsAceAsker() {
    const char partner = partnerLetter();
    return partner != '\0' && (gerberAsker() == partner || blackwoodAsker() == partner);
}
// Nobody has asked for aces with 4C or 4NT.
inline bool noAceAsker() {
    return gerberAsker() == kNoStrain && blackwoodAsker() == kNoStrain;
}
