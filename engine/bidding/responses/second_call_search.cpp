#include "engine/bidding/responses/second_call_search.h"

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "engine/bidding/responses/second_call_late_search.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/global.h"
#include "engine/core/stoppers.h"

namespace {

using ResumingGroup = SecondCallResume (*)(SecondCallContext&);

// The groups from the strong hands to the rebids over their bid, in the search's order; each
// says where the search goes next.
constexpr ResumingGroup kMiddleGroups[] = {
    strongHandAndMichaelsRules,       // 6. strong hands, Michaels follow-ups, Jacoby 2NT, splinters
    openerRebidAfterPartnersPass,     // 7. the opener's rebid after partner's pass in competition
    competitionRaiseAndPassedNotrump, // 8. raises in competition, a passed partnership's notrump
    competitiveRebidsAfterPartnersPass,  // 9. competitive rebids and defences after partner's pass
    rebidsOverTheirBid,               // 10. rebids over their bid (the later groups follow)
};

}  // namespace

void searchSecondCallGroups(SecondCallContext& c) {
    // 1. Opening rules, pre-rules and the ace ask; the pending doubler is fixed here.
    secondCallOpeningRules(c);
    if (c.callMade) return;
    // 2. The transfer escape, our double of their 1NT, partner's conventional defence.
    overTheirNotrumpSecondCall(c);
    if (c.callMade) return;
    // 3. The advances over their 1NT.
    advanceOverTheirNotrump(c);
    if (c.callMade) return;
    // 4. The redouble escape, for every path.
    redoubleEscapeRules(c);
    if (c.callMade) return;
    // 5. The middle block runs only while we are not the pending doubler, with the stage retry
    //    cleared. The suits stopped outside our side's last-call suit are counted after it, and
    //    on the pending doubler's path too, for the rules that read them later.
    if (!c.pendingDoubler) {
        sharedGlobal().stageRetryMark = 0;
        middleBlockRules(c);
        if (c.callMade) return;
    }
    c.stoppedSuits = stoppedSuitCount(false);
    // 6 to 10, then the later groups from wherever a group sends the search.
    SecondCallResume next = SecondCallResume::NextGroup;
    for (ResumingGroup group : kMiddleGroups) {
        next = group(c);
        if (next == SecondCallResume::CallMade || c.callMade) return;
        if (next != SecondCallResume::NextGroup) break;
    }
    if (searchLateSecondCallGroups(c, next) == SecondCallResume::CallMade) c.callMade = 1;
}
