#include "engine/bidding/responder_rebid/void_outside_partners_suits.h"

#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

namespace {

// Partner made the call record (strain, caller) and it names the void's strain.
bool partnerNamed(char voidSuit, char strain, char caller) {
    return caller == partnerLetter() && strain == voidSuit;
}

}  // namespace

bool voidNotInPartnersSuit() {
    // 1. The first void suit ('b' none).
    const char voidSuit = suitWithLength(0);
    // 2. Partner's last bid, saved call A, D or E names it: false.
    const CallChars lastBid = ourLastBidCopy();
    if (partnerNamed(voidSuit, lastBid[kCallStrain], lastBid[kCallLetter])) return false;
    if (partnerNamed(voidSuit, ourSavedCallA(kCallStrain), ourSavedCallA(kCallLetter))) {
        return false;
    }
    if (partnerNamed(voidSuit, ourSavedCallD(kCallStrain), ourSavedCallD(kCallLetter))) {
        return false;
    }
    // 3. Otherwise true.
    return !partnerNamed(voidSuit, ourSavedCallE(kCallStrain), ourSavedCallE(kCallLetter));
}
