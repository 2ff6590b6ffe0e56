// South's second call with our side's bid-rule mark or after partner's two-level opening: the
// strong hand in competition and the pass mark it leaves, the strong hand's own rules, and the
// game raise of partner's weak two. Hands in PBN (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, StrongHandInCompetitionLeavesThePassMark) {
    // (1H) X (2H) P (P): our double carries the bid-rule mark. A balanced 23 with the hearts
    // stopped jumps to 3NT over partner's pass; a weak hand finds nothing, and the pass mark
    // tells the later rules so. Either way the search goes on at the join.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
        Flag passMark;
    };
    const std::vector<Case> cases = {
        {"balanced 23: 3NT", "AQ2.KQ3.AKJ2.KJ2", "3t", 0},
        {"weak: nothing, pass mark", "8432.432.5432.32", "-", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kEast, {"1h", "X", "2h", "P", "P"});
        g.nsBidRuleMark = 1;
        SecondCallContext ctx = enter();
        EXPECT_EQ(strongHandInCompetitionGroup(ctx), Resume::AfterStrongHandJoin);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(ctx.passMark, c.passMark);
    }
}

TEST_F(LateGroupTest, StrongHandRulesByShapeAndStoppers) {
    // The strong hand's own rules over (1H) X (2H) P (P), each row one rule.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
    };
    const std::vector<Case> cases = {
        // A cue bid of their suit with 23 high-card points, a long suit and a void.
        {"void and 23: the cue bid", "AKQJ32..AKQ2.AK2", "1h"},
        // 4-4-3-2 with 19 and the hearts stopped: notrump at the cheapest level.
        {"semi-balanced 19: notrump", "AQ32.KQ3.AJ83.K2", "1t"},
        // A five-card suit and 19 points: the long suit, ahead of notrump.
        {"long suit and 19: the suit", "AQ2.KQ3.AJ832.K2", "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kEast, {"1h", "X", "2h", "P", "P"});
        g.nsBidRuleMark = 1;
        g.levelAdvanced = 0;
        SecondCallContext ctx = enter();
        // A rule that names only the strain leaves the level standing: the cheapest here.
        g.newBidLevel = '1';
        Flag scratch = 0;
        strongHandCompetitionRules(ctx.decided, scratch, ctx.strain);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, GameRaiseOfPartnersWeakTwoNeedsThreeTrumpsWithAnHonour) {
    // P (P) 2S (P) P (3C) P (P): South, a passed hand, raises partner's weak two to game over
    // their 3C with three spades to the king and values; with two spades the passed hand
    // stays out.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"three to the king: game", "K32.AKQ2.2.Q5432", "4s"},
        {"two spades: no bid", "K2.AKQ2.32.Q5432", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kSouth, {"P", "P", "2s", "P", "P", "3c", "P", "P"});
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;
        SecondCallContext ctx = enter();
        EXPECT_EQ(strongHandInCompetitionGroup(ctx), Resume::NextGroup);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, ASettledCallGoesOnToTheFourLevelMajorGroup) {
    auction("AQ2.KQ3.AKJ2.KJ2", kEast, {"1h", "X", "2h", "P", "P"});
    g.nsBidRuleMark = 1;
    SecondCallContext ctx = enter();
    ctx.noBid();
    EXPECT_EQ(strongHandInCompetitionGroup(ctx), Resume::OverTheirFourLevelMajor);
    EXPECT_EQ(ctx.passMark, 0);
}

}  // namespace
