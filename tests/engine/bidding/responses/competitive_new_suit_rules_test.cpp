// South's second call in competition after the rebids over their bid: the balancing rebid
// under the raise switches, the double of their 1NT, the long suit with the king second, the
// side suit that needs the values of a reverse and the long-suit rebid choice. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, BalancingAfterPartnersDoubleJumpsOnlyWithoutLimitRaises) {
    // West opened 1S, partner doubled, East passed: South's six hearts jump to 3H whatever the
    // hand while limit raises are off. With them on (and the seat mark on South, so that the
    // overcall rules stay out) the weak hand finds nothing and passes.
    struct Case {
        const char* name;
        bool limitRaises;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"limit raises off: the jump", false, "3h"},
        {"limit raises on: no bid", true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("2.KJ8765.Q32.432", kWest, {"1s", "X", "P"});
        g.nsLmtR = c.limitRaises;
        g.sideSeatLetterMark[1] = 'S';
        SecondCallContext ctx = enter();
        const Resume resume = competitiveNewSuitRules(ctx);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(resume, c.limitRaises ? Resume::NextGroup : Resume::OverTheirFourLevelMajor);
    }
}

TEST_F(LateGroupTest, BalancingJumpAfterPartnersMarkedDoubleIsLeftToBeMade) {
    // (1S) X (P): partner's take-out double carries our side's bid-rule mark. South's jump to
    // 3H is chosen, not yet made: the search goes on with it rather than returning with no
    // call in the auction.
    auction("2.KJ8765.Q32.432", kWest, {"1s", "X", "P"});
    g.nsBidRuleMark = 1;
    SecondCallContext ctx = enter();
    EXPECT_EQ(competitiveNewSuitRules(ctx), Resume::OverTheirFourLevelMajor);
    EXPECT_EQ(choice(ctx), "3h");
    EXPECT_FALSE(ctx.callMade);
    EXPECT_EQ(southsCalls(), "");
}

TEST_F(LateGroupTest, BalancingDoubleOfTheirMinorWithBothMajors) {
    // 1D (2C) P (P): with four good cards in each major and eighteen points South doubles, and
    // the double with the side's bid-rule mark is the call itself. With the hearts headed by
    // the nine there is no double: the good four-card spades are bid instead.
    auction("AJ32.KJ54.AKQ3.2", kSouth, {"1d", "2c", "P", "P"});
    SecondCallContext ctx = enter();
    EXPECT_EQ(competitiveNewSuitRules(ctx), Resume::CallMade);
    EXPECT_EQ(southsCalls(), "Db");
    EXPECT_TRUE(ctx.callMade);

    auction("AJ32.9854.AKQ3.A", kSouth, {"1d", "2c", "P", "P"});
    ctx = enter();
    EXPECT_EQ(competitiveNewSuitRules(ctx), Resume::OverTheirFourLevelMajor);
    EXPECT_EQ(choice(ctx), "1s");
    EXPECT_EQ(southsCalls(), "");
}

TEST_F(LateGroupTest, DoubleOfTheirBalancingNotrumpNeedsNineteen) {
    // 1H P P (1NT): the double at the Advanced level is made at once with nineteen points.
    struct Case {
        const char* name;
        const char* hand;
        const char* calls;
    };
    const std::vector<Case> cases = {
        {"nineteen: double", "AK2.AKQJ5.K32.32", "Db"},
        {"sixteen: no double", "AK2.AKJT5.J32.32", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kSouth, {"1h", "P", "P", "1t"});
        SecondCallContext ctx = enter();
        competitiveNewSuitRules(ctx);
        EXPECT_EQ(southsCalls(), c.calls);
    }
}

TEST_F(LateGroupTest, LongSuitWithTheKingSecondAfterTheirConventionalCall) {
    // 1H P P (2C): six hearts headed by the ace and king and ten points are bid again over
    // their call when it carries their bid-rule mark; without it the long-suit rebids find
    // nothing for ten points and the call is no bid.
    struct Case {
        const char* name;
        Flag theirMark;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"their mark: hearts again", 1, "1h"},
        {"no mark: no bid", 0, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("Q32.AKJ876.32.32", kSouth, {"1h", "P", "P", "2c"});
        g.ewBidRuleMark = c.theirMark;
        SecondCallContext ctx = enter();
        EXPECT_EQ(competitiveNewSuitRules(ctx), Resume::NextGroup);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, SideSuitAboveOurSuitNeedsTheValuesOfAReverse) {
    // 1H P P (2C): four good spades beside five hearts. Fourteen points do not reverse into
    // 2S; seventeen do.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"fourteen: no bid", "AKJ2.KQJ87.32.32", "P"},
        {"seventeen: the side suit", "AKJ2.AKQ87.32.32", "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kSouth, {"1h", "P", "P", "2c"});
        SecondCallContext ctx = enter();
        competitiveNewSuitRules(ctx);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, LongSuitRebidChoiceOverTheirRaiseNeedsSixteen) {
    // 1H (2C) P (3C): six hearts to the ace-king-queen-jack, worth bidding at the three level.
    // With seventeen points the long-suit choice jumps two levels over their raise, and the
    // search goes on past the strong-hand group; with twelve points the choice stays out and the
    // long-suit rebids, with no saved call of theirs to read, find no bid.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
        Resume resume;
    };
    const std::vector<Case> cases = {
        {"seventeen: the jump to 5H", "K32.AKQJ87.A2.32", "5h", Resume::OverTheirFourLevelMajor},
        {"twelve: no bid", "Q32.AKQJ87.32.32", "P", Resume::NextGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kSouth, {"1h", "2c", "P", "3c"});
        SecondCallContext ctx = enter();
        EXPECT_EQ(competitiveNewSuitRules(ctx), c.resume);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(southsCalls(), "");
    }
}

TEST_F(LateGroupTest, ACallAlreadySettledPassesOver) {
    auction("AKJ2.AKQ87.32.32", kSouth, {"1h", "P", "P", "2c"});
    SecondCallContext ctx = enter();
    ctx.choose('3', kHeartLetter);
    g.newBidLevel = '3';
    EXPECT_EQ(competitiveNewSuitRules(ctx), Resume::NextGroup);
    EXPECT_EQ(choice(ctx), "3h");
}

}  // namespace
