// Partner's redouble and the raises after it, the call over their 3NT, the Truscott 3NT and
// the pre-emptive raises of partner's major. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_opening_groups.h"

#include <vector>

#include "tests/engine/bidding/responses/second_call_group_fixture.h"

namespace {

using SecondCallMiddleBlockTest = SecondCallGroupTest;

TEST_F(SecondCallMiddleBlockTest, RedoubleEscapePassesOrRunsToTheSecondSuit) {
    // North opened 1C, East doubled, partner South redoubled, West ran to 1H: North, without a
    // second suit, passes at once and the side's stage starts again; a six-five hand bids its
    // other five-card suit.
    struct Case {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no second suit: pass", "K32.432.432.AK32", "made P"},
        {"six-five: the spades", "AKJ32.2.2.AQ5432", "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(kNorth, c.hand, kNorth, {"1c", "X", "XX", "1h"});
        g.auctionFlagA = 1;
        g.ewBidRuleMark = 1;
        SecondCallContext ctx = enterAs(kNorth);
        redoubleEscapeRules(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        if (ctx.callMade) {
            EXPECT_EQ(ourStage(), 0);
        }
    }
}

TEST_F(SecondCallMiddleBlockTest, PartnersRedoubleHasDoneItsWorkOnceWeNamedAStrain) {
    // Our side's last call named hearts: the redouble flag is cleared and nothing is decided.
    bidTo("432.K432.432.432", kSouth, {"1h", "X", "XX", "2c", "P", "P", "2h", "P"});
    g.auctionFlagA = 1;
    g.ewBidRuleMark = 1;
    SecondCallContext ctx = enterAs();
    redoubleEscapeRules(ctx);
    EXPECT_EQ(outcome(ctx), "open");
    EXPECT_EQ(g.auctionFlagA, 0);
}

TEST_F(SecondCallMiddleBlockTest, RaiseAfterPartnersRedoubleBySupportValue) {
    // South opened 1H, West doubled, partner redoubled and, over East's 2C, raised to 2H. South
    // noted as the ACOL caller: a minimum with our hearts agreed is no bid (the raise noted);
    // seventeen points jump to four.
    struct Case {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"minimum, hearts agreed: no bid", "432.KJ432.K32.32", "no bid"},
        {"seventeen: the jump", "A2.AKJ32.K32.Q32", "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kSouth, {"1h", "X", "XX", "2c", "P", "P", "2h", "P"});
        g.ewBidRuleMark = 1;
        g.auctionCharsA[3] = 'S';
        actAs(kSouth);
        raiseOurHighestSuitBid('h');
        SecondCallContext ctx = enterAs();
        middleBlockRules(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(ctx.strain, 'h');
        EXPECT_EQ(ctx.raiseMark, 1);
        EXPECT_EQ(ourHighestSuitBid(), 'h');
    }
}

TEST_F(SecondCallMiddleBlockTest, CallOverTheirThreeNotrump) {
    // North's 1C, East's weak jump (2S, or 2D), West's 3NT: a six-card major is bid; six
    // hearts with five spades bid a minor (the Consult Manual alert), but hearts when spades are
    // their suit; a balanced hand guarding both minors doubles; a weak hand passes.
    struct Case {
        const char* name;
        const char* hand;
        const char* theirJump;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"six spades", "AKJ432.K2.32.432", "2s", "s"},
        {"six hearts and five spades over their diamonds", "T5432.AKQJ32..32", "2d", "d"},
        {"six hearts and five spades over their spades", "T5432.AKQJ32..32", "2s", "h"},
        {"both minors guarded", "432.432.AK32.K32", "2s", "X"},
        {"weak: pass", "432.5432.5432.32", "2s", "no bid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"1c", c.theirJump, "P", "3t", "P", "P"});
        setCall(g.ewLastBid, "3tW");
        g.ewWeakTwoBids = 1;
        g.alertConsultM = 1;
        SecondCallContext ctx = enterAs();
        middleBlockRules(ctx);
        const std::string got =
            ctx.decided && !g.doubleMark && !g.keepContractMark ? std::string(1, ctx.strain)
                                                                 : outcome(ctx);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], std::string(c.expected) == "d");
    }
}

TEST_F(SecondCallMiddleBlockTest, TruscottThreeNotrumpNeedsModernTakeoutResponses) {
    // Partner's 1H doubled: four hearts and opening values bid 3NT under modern take-out
    // responses (alerted); without them the Truscott 3NT is not made here.
    for (const bool modern : {true, false}) {
        SCOPED_TRACE(modern ? "modern" : "not modern");
        bidTo("K432.KQ32.A32.32", kNorth, {"1h", "X"});
        g.ewBidRuleMark = 1;
        g.nsModernTkOutResponse = modern;
        g.alertTruscottB = 1;
        SecondCallContext ctx = enterAs();
        middleBlockRules(ctx);
        EXPECT_EQ(outcome(ctx) == "3t", modern) << outcome(ctx);
        EXPECT_EQ(g.callAlertFlags[kAlertTruscott], modern);
    }
}

TEST_F(SecondCallMiddleBlockTest, PreemptiveRaiseOfPartnersMajor) {
    // Partner's 1H overcalled 1S: five hearts with a singleton go to game; a flat hand jumps to
    // three; after partner's sacrifice mark, not vulnerable, five.
    struct Case {
        const char* name;
        const char* hand;
        bool partnersMark;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"singleton: game", "2.Q5432.Q432.432", false, "4h"},
        {"flat: the jump to three", "432.Q5432.Q43.32", false, "3h"},
        {"sacrifice mark: five", "2.Q5432.Q432.432", true, "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"1h", "1s"});
        g.ewBidRuleMark = 1;
        if (c.partnersMark) g.overcallMark = 'N';
        SecondCallContext ctx = enterAs();
        middleBlockRules(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, std::string(c.expected) == "3h");
        EXPECT_EQ(ctx.constructiveMark, 1);
    }
}

}  // namespace
