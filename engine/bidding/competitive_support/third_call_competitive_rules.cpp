#include "engine/bidding/competitive_support/third_call_competitive_rules.h"

#include <cstddef>

#include "engine/bidding/competitive_support/competitive_support_rules.h"
#include "engine/bidding/rebid_support/third_call_support_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"

void thirdCallCompetitiveRules(std::int32_t shown, std::int32_t stoppedSum, Flag& decided,
                               Flag& handled, char& strain) {
    handled = 0;
    // The cue-bid flags of this call, shared with the support rules (the special-call flag,
    // set with some notrump and cue bids, is also the competitive support rules' strong-hand
    // flag, copied into our side's strong-bid mark), and the support rules' pass request.
    Flag cueRefused = 0;
    Flag specialCall = 0;
    Flag supportPass = 0;
    // The support rules for a fit or a strong hand come first: a pass they ask for is recorded
    // here; a call they made ends the routine.
    thirdCallSupportRules(shown, stoppedSum, cueRefused, specialCall, decided, handled, supportPass,
                          strain);
    if (supportPass) {
        recordPass();
        countPassForLho();
        handled = 1;
        return;
    }
    if (handled) return;
    const std::size_t before = sharedGlobal().auctionHistory.size();
    competitiveSupportRules(shown, stoppedSum, specialCall, decided, strain);
    // The routine makes the acting seat's call. A double the support rules left pending that
    // the auction does not allow (their bid doubled already, or partner's bid on top) was never
    // recorded: the seat passes.
    if (sharedGlobal().auctionHistory.size() == before) {
        recordPass();
        countPassForLho();
    }
}
