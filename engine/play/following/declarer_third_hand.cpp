#include "engine/play/following/declarer_third_hand.h"

#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/following/declarer_third_groups.h"

bool declarerThirdHandAfterDummyLead(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    decision_trace::Watch watch(ctx.decided);
    // Plans of earlier tricks and winning cheaply over a marked opponent.
    declarerThirdOpeningRules(ctx, s);
    watch.after("declarerThirdOpeningRules");
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // Void with a trump while an opponent wins: the ruff rules; every other trick: the
    // following rules.
    const bool ruffRulesApplied = declarerThirdRuffRules(ctx, s);
    watch.after("declarerThirdRuffRules");
    if (!ruffRulesApplied) {
        g.curSuit = s.led;
        declarerThirdFollowingRules(ctx, s);
        watch.after("declarerThirdFollowingRules");
    }
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // Dummy winning, ruffs and discards under it, and trumps led from dummy.
    declarerThirdMiddleRules(ctx, s);
    watch.after("declarerThirdMiddleRules");
    if (ctx.decided || ctx.finished) return true;
    g.curSuit = s.led;
    // The master trump, and king-jack holdings in eight-card suits.
    declarerThirdTrumpRules(ctx, s);
    watch.after("declarerThirdTrumpRules");
    if (ctx.decided) return true;
    g.curSuit = s.led;
    // From here on a rule that fires ends the declarer's rules, whatever its ending: a hand-over
    // to the choice within the suit led that chooses no card (the seat void, the trick ruffed,
    // or only a low card marked), or a discard that finds no card, leaves the card to the
    // closing steps, which choose it; the later groups are not tried. Only a group in which no
    // rule fires hands on to the next group.
    // Slams, tenaces, and following under dummy's winner.
    bool ended = declarerThirdSlamTenaceRules(ctx, s);
    watch.after("declarerThirdSlamTenaceRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Dummy winning high at the Advanced level while the seat can beat it.
    const TheDeckRec& w = g.trickWinningCard;
    if (g.ewCardChosenFlag && g.levelAdvanced && w.seat == s.partner && w.rank >= kTen) {
        const bool highEnded = declarerThirdDummyHighRules(ctx, s) && ctx.decided != 0;
        watch.after("declarerThirdDummyHighRules");
        return highEnded;
    }
    // Ace-queen finesses and the tenace rule.
    ended = declarerThirdAceQueenRules(ctx, s);
    watch.after("declarerThirdAceQueenRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Unblocking in nearly exhausted suits and intermediate cards.
    ended = declarerThirdUnblockRules(ctx, s);
    watch.after("declarerThirdUnblockRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Long ace and king holdings, noted suits, and the master block.
    ended = declarerThirdMasterRules(ctx, s);
    watch.after("declarerThirdMasterRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Honour combinations and the end of a suit.
    ended = declarerThirdHonourRules(ctx, s);
    watch.after("declarerThirdHonourRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Over-ruffs, the first tricks, and holdings as dealt.
    ended = declarerThirdDealtRules(ctx, s);
    watch.after("declarerThirdDealtRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Notrump's first tricks and discards from a mastered suit.
    ended = declarerThirdNotrumpEarlyRules(ctx, s);
    watch.after("declarerThirdNotrumpEarlyRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // Slams with trumps drawn and the last tricks.
    ended = declarerThirdLateRules(ctx, s);
    watch.after("declarerThirdLateRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    // The last rules, ending in the general choice in the suit led.
    ended = declarerThirdLastRules(ctx, s);
    watch.after("declarerThirdLastRules");
    if (ended || ctx.decided) return true;
    g.curSuit = s.led;
    return false;
}
