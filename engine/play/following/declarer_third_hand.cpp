#include "engine/play/following/declarer_third_hand.h"

#include "engine/core/global.h"
#include "engine/play/following/declarer_third_groups.h"

bool declarerThirdHandAfterDummyLead(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    // Plans of earlier tricks and winning cheaply over a marked opponent.
    declarerThirdOpeningRules(ctx, s);
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // Void with a trump while an opponent wins: the ruff rules; every other trick: the
    // following rules.
    if (!declarerThirdRuffRules(ctx, s)) {
        g.curSuit = s.led;
        declarerThirdFollowingRules(ctx, s);
    }
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // Dummy winning, ruffs and discards under it, and trumps led from dummy.
    declarerThirdMiddleRules(ctx, s);
    if (ctx.decided || ctx.finished) return true;
    g.curSuit = s.led;
    // The master trump, and king-jack holdings in eight-card suits.
    declarerThirdTrumpRules(ctx, s);
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // Slams, tenaces, and following under dummy's winner.
    declarerThirdSlamTenaceRules(ctx, s);
    g.curSuit = s.led;
    return ctx.decided != 0;
}
