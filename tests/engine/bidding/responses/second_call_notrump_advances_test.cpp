// The advances over their 1NT once our side has defended against it: the strong long suit,
// the penalty doubles of their escape, our own lead double, and the pass of a hand that meets
// no rule. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_opening_groups.h"

#include <vector>

#include "tests/engine/bidding/responses/second_call_group_fixture.h"

namespace {

using SecondCallNotrumpAdvancesTest = SecondCallGroupTest;

TEST_F(SecondCallNotrumpAdvancesTest, AHandThatMeetsNoRulePassesOverTheirNotrump) {
    // East's 1NT, West's 2C, both our hands silent: with a defence switch on (natural, the
    // default) a weak hand passes; with none on the advances do not apply.
    for (const bool natural : {true, false}) {
        SCOPED_TRACE(natural ? "natural on" : "no defence switch");
        bidTo("432.K432.432.432", kEast, {"1t", "P", "2c", "P"});
        g.nsNatural = natural;
        SecondCallContext ctx = enterAs();
        advanceOverTheirNotrump(ctx);
        EXPECT_EQ(outcome(ctx), natural ? "no bid" : "open");
    }
}

TEST_F(SecondCallNotrumpAdvancesTest, AStrongSixCardSuitIsBidAboveTheirEscape) {
    // Over their 2C escape a six-card heart suit headed by the ace, king and queen with the
    // ten: hearts at the cheapest level with 19 combined points, a jump to three with 22.
    struct Case {
        const char* name;
        const char* hand;  // combined points in hearts: 20, 23
        const char* expected;
        bool jumpShift;
    };
    const std::vector<Case> cases = {
        {"twenty: cheapest", "2.AKQT32.AK2.432", "1h", false},
        {"twenty-three: the jump", "2.AKQT32.AK2.K32", "3h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kEast, {"1t", "P", "2c", "P"});
        g.nsNatural = 1;
        SecondCallContext ctx = enterAs();
        advanceOverTheirNotrump(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
    }
}

TEST_F(SecondCallNotrumpAdvancesTest, BeckerPreemptsASixCardMajor) {
    // South doubled East's 1NT, West redoubled and both passed: under Becker a six-card major
    // that the tricks and the losers allow is pre-empted at the three level, a seven-card one
    // with five losers at the four level; not at favourable vulnerability, and not under
    // Landy, where the hand meets no rule.
    struct Case {
        const char* name;
        const char* hand;
        Flag AGlobal::*defence;
        bool theyVulnerable;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"six hearts: three", "A2.KQJT32.K32.32", &AGlobal::nsBecker, false, "3h"},
        {"seven spades: four", "AKQ8765.A2.32.32", &AGlobal::nsBecker, false, "4s"},
        {"favourable: no pre-empt", "A2.KQJT32.K32.32", &AGlobal::nsBecker, true, "no bid"},
        {"Landy: no pre-empt", "A2.KQJT32.K32.32", &AGlobal::nsLandy, false, "no bid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kEast, {"1t", "X", "XX", "P", "P"});
        g.nsBecker = g.nsLandy = 0;
        g.*c.defence = 1;
        g.ewVulnerable = c.theyVulnerable;
        SecondCallContext ctx = enterAs();
        advanceOverTheirNotrump(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

TEST_F(SecondCallNotrumpAdvancesTest, PenaltyDoublesOfTheirEscapeAfterOurDouble) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<std::string_view> calls;
        const char* saved;  // their escape noted as their saved call
        bool cappelletti;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // Our double of the weak notrump, their 2C passed round: Cappelletti doubles with 15.
        {"two level, Cappelletti", "AQ2.KJ32.KQ2.J32", {"1t", "X", "2c", "P", "P"}, "2cW", true,
         "X"},
        {"two level, natural", "AQ2.KJ32.KQ2.J32", {"1t", "X", "2c", "P", "P"}, "2cW", false,
         "no bid"},
        // Their own three-level escape in front of us: twenty points double.
        {"three level, twenty points", "AQ2.KQ32.AQ2.K32", {"1t", "X", "P", "P", "3c"}, "3cE",
         false, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kEast, c.calls);
        setCall(g.ewSavedCallA, c.saved);
        g.nsNatural = 1;
        g.nsCappelletti = c.cappelletti;
        g.ewNtRange12to14 = 1;
        SecondCallContext ctx = enterAs();
        advanceOverTheirNotrump(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

TEST_F(SecondCallNotrumpAdvancesTest, NothingMoreAfterOurLeadDouble) {
    // Our lead-directing double already made: no bid, whatever the hand.
    bidTo("AQ2.KQ32.AQ2.K32", kEast, {"1t", "X", "P", "P", "3c"});
    g.nsNatural = 1;
    g.auctionFlagG = 1;
    SecondCallContext ctx = enterAs();
    advanceOverTheirNotrump(ctx);
    EXPECT_EQ(outcome(ctx), "no bid");
}

TEST_F(SecondCallNotrumpAdvancesTest, BrozelOverTheirRedoubleByTheRightHandOpponent) {
    // South doubled East's 1NT, East redoubled after partner's pass: under Brozel a five-card
    // suit is bid at once, noted as our pass-out-seat call. The redoubler is South's own right-hand
    // opponent, whatever seat the play's cursor was left on.
    for (const Seat cursor : {kSouth, kNorth, kWest}) {
        SCOPED_TRACE(cursor);
        bidTo("32.KJ432.Q32.432", kEast, {"1t", "X", "P", "P", "XX"});
        setCall(g.ewSavedCallA, "1tZ");
        g.nsBrozel = 1;
        g.curSeat = cursor;
        SecondCallContext ctx = enterAs();
        advanceOverTheirNotrump(ctx);
        EXPECT_EQ(outcome(ctx), "1h");
        EXPECT_EQ(g.auctionCharC, 'S');
    }
}

}  // namespace
