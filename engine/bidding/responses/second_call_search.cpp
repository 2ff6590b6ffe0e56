#include "engine/bidding/responses/second_call_search.h"

#include "engine/core/global.h"
#include "engine/core/stoppers.h"

void searchSecondCallGroups(SecondCallContext& c) {
    // 5. The middle block runs only while we are not the pending doubler, with the stage retry
    //    cleared. The suits stopped outside our side's last-call suit are counted after it, and
    //    on the pending doubler's path too, for the rules that read them later.
    if (!c.pendingDoubler) sharedGlobal().stageRetryMark = 0;
    c.stoppedSuits = stoppedSuitCount(false);
}
