// The small terms the late stages' rules read again and again: the seats of the slam
// conversation (who asked with 4C, with 4NT and with 5NT), partner's and our own letter, and
// the current bid.
#pragma once

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/ace_askers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

inline char bidderLetter() {
    return sharedGlobal().actingLetter;
}
// The seat that last bid 5NT as a king ask.
inline char fiveNtAsker() {
    return sharedGlobal().grandSlamForceLetter();
}
// The current bid is `level` in `strain`.
inline bool currentBidIs(char level, char strain) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == level && g.callStrain == strain;
}
inline bool currentBidByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
// Partner's 5NT grand slam force is the current bid, doubled or redoubled or not: it waits for
// our answer.
inline bool partnersFiveNotrumpStands() {
    const AGlobal& g = sharedGlobal();
    return fiveNtAsker() == partnerLetter() && currentBidIs('5', kNotrumpLetter) &&
           g.callBidder != g.actingLetter;
}

// Two short suits of any kind: a void and a singleton, two voids, or two or more singletons.
inline bool twoShortSuitsOfAnyKind() {
    return (hasVoid() && hasSingleton()) || hasTwoVoids() || hasTwoOrMoreSingletons();
}
