#include "engine/core/partnership_trumps.h"

#include "engine/core/play_state.h"

std::int32_t trumpsWithPartnerCount() {
    // The acting hand's count is read before partner's recount replaces it.
    const std::int32_t held = trumpHeldCount();
    return held + partnerTrumpCount();
}
