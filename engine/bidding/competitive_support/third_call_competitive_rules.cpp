#include "engine/bidding/competitive_support/third_call_competitive_rules.h"

#include "engine/bidding/competitive_support/competitive_support_rules.h"

void thirdCallCompetitiveRules(std::int32_t shown, std::int32_t stoppedSum, Flag& decided,
                               Flag& handled, char& strain) {
    handled = 0;
    // The strong-hand flag of this call, set by the support rules and copied into our side's
    // strong-bid mark.
    Flag extraFlag = 0;
    competitiveSupportRules(shown, stoppedSum, extraFlag, decided, strain);
}
