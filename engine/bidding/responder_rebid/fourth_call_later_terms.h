// The small terms the fourth call's later rule groups share: the opponents have bid, partner's
// notrump, a card of partner's suit, who holds a letter, and the shapes the rules name.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

namespace fourth_call_terms {

// The opponents have bid in this auction (their last strain is set).
inline bool opponentsBid(const FourthCallContext& ctx) {
    return ctx.theirStrain != kUnset;
}
// Partner's last call was in notrump.
inline bool partnersNotrump(const FourthCallContext& ctx) {
    return ctx.ourCall.strain == kNotrumpLetter;
}
// The k-th card of partner's suit (the strain of our last call).
inline Rank partnerCard(const FourthCallContext& ctx, std::int32_t k) {
    return cardOf(ctx.ourCall.strain, k);
}
inline bool isPartner(char letter) {
    return letter == partnerLetter();
}
inline bool isActingSeat(char letter) {
    return letter == sharedGlobal().actingLetter;
}
inline bool fourThreeThreeThree() {
    return notFour333() == 0;
}

}  // namespace fourth_call_terms
