#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <cstdint>
#include <string>

#include "engine/bidding/framework/later_call_entry.h"
#include "engine/bidding/competitive_support/third_call_competitive_rules.h"
#include "engine/core/hand_strength.h"
#include "engine/bidding/opener_rebid/rebid_after_negative_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// No call from this seat.
void passHere() {
    recordPass();
    countPassForLho();
}

}  // namespace

void bidThirdCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    if (!startLaterCallAfterSuitBid()) return;

    Flag decided = 0;
    std::int32_t shown = 3;
    std::int32_t stoppedSum = 0;
    stoppedShownSuitPair(decided, shown, stoppedSum);
    // Partner's negative double: the opener's rebid makes the call, passes to leave the double
    // in, or chooses a bid; with none of them the competitive rules go on.
    if (g.auctionCharB == partnerLetter()) {
        Flag rebidDecided = 0;
        Flag passRequested = 0;
        Flag doubled = 0;
        Flag done = 0;
        char chosen = kNoStrain;
        rebidAfterNegativeDouble(rebidDecided, passRequested, doubled, done, chosen);
        if (done) {
            g.keepContractMark = 0;
            return;
        }
        if (passRequested || (rebidDecided && !isStrainChar(chosen))) {
            passHere();
            g.keepContractMark = 0;
            return;
        }
        if (rebidDecided) {
            makeCall(chosen);
            saveCallD();
            g.keepContractMark = 0;
            return;
        }
    }
    Flag handled = 0;
    char strain = kNoStrain;
    thirdCallCompetitiveRules(shown, stoppedSum, decided, handled, strain);
    // A pass chosen by the rules leaves its mark; the next call starts without it.
    g.keepContractMark = 0;
}
