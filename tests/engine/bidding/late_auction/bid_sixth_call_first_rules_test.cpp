#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallFirstRulesTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Our 1NT, their spades, partner's 2NT: with the values for slam (more than 20, or the top of
// the 1NT range chosen) and three aces, or two with the king of our suit, ask for aces.
TEST_F(BidSixthCallFirstRulesTest, AceAskAfterPartnersNotrumpOverTheirBid) {
    struct Case {
        std::string_view hand;
        int points;
        bool range15to17;
        bool range16to18;
        bool lebensohl;
        int stage;
        std::string expected;
    };
    const Case cases[] = {
        {"A432.A32.A32.432", 21, false, false, true, 5, "4t"},
        {"A432.A32.A32.432", 20, false, false, true, 5, "none"},  // not enough without a range
        {"A432.A32.A32.432", 17, false, true, true, 5, "4t"},     // 16-18: 17 is enough
        {"A432.A32.A32.432", 17, true, false, true, 5, "none"},   // 15-17 needs 18
        {"A432.A32.A32.432", 18, true, false, true, 5, "4t"},
        {"AK32.A32.432.432", 21, false, false, true, 5, "4t"},     // two aces, king of spades
        {"A432.A32.K32.K32", 21, false, false, true, 5, "none"},   // two aces, no spade king
        {"A432.A32.A32.432", 21, false, false, false, 5, "none"},  // Lebensohl not played
        {"A432.A32.A32.432", 21, false, false, true, 6, "none"},   // a later call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.points));
        reach(southHolds(c.hand),
              {.current = "3sE",
               .lastCall = "2tN",
               .lastBid = "2tN",
               .savedA = "1tS",
               .highSuit = 's',
               .stage = c.stage},
              c.points);
        flags({.their = "3sE"});
        g.nsLebensohl = c.lebensohl ? 1 : 0;
        g.nsT15To17 = c.range15to17 ? 1 : 0;
        g.nsT16To18 = c.range16to18 ? 1 : 0;
        g.nsBlackwood = 1;
        EXPECT_EQ(groups({sixthCallNotrumpAceAskRule}), c.expected);
        EXPECT_EQ(decided, c.expected == "none" ? 0 : 1);
    }
}

// Group 2: our inverted minor raise and our jump since, partner's answer to our key-card ask:
// the late key-card decision's call is made (six with four key cards and the trump queen), or
// its pass is recorded (three key cards at game). The opponents' bid keeps the group out.
TEST_F(BidSixthCallFirstRulesTest, KeyCardFollowUpAfterInvertedMinor) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view answer;
        int code;
        std::string_view their;
        std::string expected;
    };
    const Case cases[] = {
        {"four key cards and the queen", "A32.K32.KQ432.32", "4hN", 2, "", "6d"},
        {"three key cards at game", "A32.K32.K5432.32", "5dN", 0, "", "P"},
        {"the opponents have bid", "A32.K32.KQ432.32", "4hN", 2, "3sE", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds(c.hand), {.current = c.answer, .lastCall = c.answer, .lastBid = "4dS",
                                   .savedA = "2dN", .highSuit = 'd', .stage = 5},
              24);
        flags({.jumpBid = true, .their = c.their});
        g.nsRkc = 1;
        g.nsZelInvMinorR = 1;
        g.nsSlamAskState = '0';
        g.slamAskState.keyCardAnswer = c.code;
        EXPECT_EQ(groups({sixthCallKeyCardFollowUpRule}), c.expected);
    }
}

// Partner's 5NT ends an all-notrump auction: the sign-off goes to saved call D's suit, to
// saved call E's when neither our last bid's suit nor D's holds three cards (and we did not
// open in notrump), or to our last bid's suit when it is longer than D's. A saved call D that
// names no suit leaves nothing to bid: the seat passes.
TEST_F(BidSixthCallFirstRulesTest, FiveLevelSignOffAfterANotrumpAuction) {
    struct Case {
        std::string_view hand;
        std::string_view lastBid;
        std::string_view savedA;
        std::string_view savedD;
        std::string expected;
    };
    const Case cases[] = {
        {"A432.A32.K32.K32", "5tN", "1tS", "2cN", "6c"},  // D
        {"A432.A432.K32.K2", "5tN", "1dS", "2cN", "6h"},  // two clubs: saved call E's hearts
        {"A432.A432.K432.K", "4dS", "1dS", "2cN", "6d"},  // four diamonds, one club
        {"A43.A32.K432.K32", "4dS", "1dS", "2cN", "6d"},  // three clubs, four diamonds
        {"A432.A32.K32.K32", "4dS", "1dS", "2cN", "6c"},  // equal lengths keep D
        {"A432.A32.K32.K32", "5tN", "1tS", "", "P"},      // no suit in D: pass, not no call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.lastBid));
        reach(southHolds(c.hand), {.current = "5tN",
                                   .lastCall = "5tN",
                                   .lastBid = c.lastBid,
                                   .savedA = c.savedA,
                                   .savedD = c.savedD,
                                   .savedE = "3hN",
                                   .highSuit = 'b',
                                   .stage = 5});
        flags({});
        EXPECT_EQ(groups({sixthCallStageFiveRules}), c.expected);
        EXPECT_EQ(decided, c.expected == "P" ? 0 : 1);
    }
}

// After our 1NT is doubled: with four spades run from partner's doubled calls under their
// D.O.N.T. (or Brozel for 3NT); a passed partner and their double otherwise mean a pass.
TEST_F(BidSixthCallFirstRulesTest, EscapesAfterTheirDoubleOfOurNotrump) {
    struct Case {
        std::string_view current;
        std::string_view lastCall;
        bool brozel;
        bool dont;
        bool partnerPassed;
        std::string expected;
    };
    const Case cases[] = {
        {"3tN", "3tN", true, false, true, "4s"},   // 3.2 under Brozel
        {"3tN", "3tN", false, true, true, "4s"},   // 3.2 under D.O.N.T.
        {"3tN", "3tN", false, false, true, "P"},   // neither: the passed partner's pass
        {"4hN", "4hN", false, true, false, "4s"},  // 3.3: four hearts, more spades
        {"4hN", "4hN", false, false, true, "P"},   // 3.4
        {"4hN", "4hN", false, false, false, "P"},  // 3.6.1: our 1NT after Stayman, game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastCall) + (c.brozel ? " brozel" : "") +
                     (c.dont ? " dont" : ""));
        reach(southHolds("KJ32.32.Q432.432"), {.current = c.current,
                                               .lastCall = c.lastCall,
                                               .lastBid = "1tS",
                                               .savedE = "2hN",
                                               .highSuit = 'b',
                                               .stage = 5});
        flags({.gameForcing = true, .their = "2cD"});
        g.ewBrozel = c.brozel ? 1 : 0;
        g.ewDont = c.dont ? 1 : 0;
        g.nsAskedStayman = 1;
        g.seatFlagA[1] = c.partnerPassed ? 1 : 0;  // North
        EXPECT_EQ(groups({sixthCallStageFiveRules}), c.expected);
    }
}

// The inverted-minor raise at the three level: five of the minor (a jump) with more than 15,
// the cheapest bid in it with 13 to 15, a pass below 13; with 16 or more and only four cards
// the later groups decide.
TEST_F(BidSixthCallFirstRulesTest, InvertedMinorGameTry) {
    struct Case {
        std::string_view hand;
        int points;
        bool inverted;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.32.AQ432.432", 16, true, "5d"},    {"K32.32.AQ432.432", 14, true, "4d"},
        {"K32.32.AQ432.432", 12, true, "P"},     {"K32.432.AQ32.432", 16, true, "none"},
        {"K32.32.AQ432.432", 16, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.points));
        reach(southHolds(c.hand),
              {.current = "3dN",
               .lastCall = "3dN",
               .lastBid = "3dN",
               .savedA = "2dN",
               .highSuit = 'd',
               .stage = 5},
              c.points);
        flags({});
        g.nsZelInvMinorR = c.inverted ? 1 : 0;
        EXPECT_EQ(groups({sixthCallStageFiveRules}), c.expected);
        EXPECT_EQ(g.sideFlagE[1], c.expected == "5d" ? 1 : 0);  // the jump is noted
    }
}

// Our Stayman, then our notrump at game over their bid: pass.
TEST_F(BidSixthCallFirstRulesTest, GameInNotrumpAfterStaymanOverTheirBidPasses) {
    for (const bool stayman : {true, false}) {
        SCOPED_TRACE(stayman);
        reach(southHolds("KJ32.Q32.Q432.32"),
              {.current = "3tS", .lastCall = "3tS", .lastBid = "3tS", .highSuit = 'b', .stage = 5});
        flags({.their = "2hE"});
        g.nsAskedStayman = stayman ? 1 : 0;
        EXPECT_EQ(groups({sixthCallStageFiveRules}), stayman ? "P" : "none");
    }
}

// Partner's 2NT probe, then three of a minor: notrump with a balanced opening hand and the
// first unbid suit stopped; else a pass in a fitting minor, four cards of saved call D's
// major, a six-card suit, or the better of our last bid's suit and saved call D's.
TEST_F(BidSixthCallFirstRulesTest, AfterPartnersNotrumpProbe) {
    struct Case {
        std::string_view hand;
        std::string_view lastCall;
        std::string_view savedD;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.Q32.K32.Q32", "3cN", "1hS", "3t"},  // spades stopped
        {"5432.AQ2.KQ2.K32", "3cN", "1hS", "P"},   // no spade stopper, three clubs
        {"5432.Q32.K32.Q32", "3dN", "1hS", "P"},   // partner's diamonds
        {"KJ32.432.Q5432.2", "3cN", "1sS", "3s"},  // four spades
        {"2.432.KQ65432.32", "3cN", "1hS", "3d"},  // a seven-card suit of our own
        {"432.432.QJ432.32", "3cN", "1hS", "3h"},  // two clubs: saved call D's hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.lastCall));
        reach(southHolds(c.hand), {.current = c.lastCall,
                                   .lastCall = c.lastCall,
                                   .lastBid = c.lastCall,
                                   .savedD = c.savedD,
                                   .savedE = "2tN",
                                   .highSuit = 'b',
                                   .stage = 5});
        flags({});
        g.userCallMeaningA = 1;
        EXPECT_EQ(groups({sixthCallStageFiveRules}), c.expected);
    }
}

// The whole routine calls exactly once: a bid sets the decided flag, a rule's pass and the
// closing pass leave it clear (also with the contract doubled by an opponent), and a later
// call runs no stage-5 rule: there the later calls' continuation bids the five diamonds, a
// suit our side has not named (its group E rule 11).
TEST_F(BidSixthCallFirstRulesTest, RoutineCallsExactlyOnce) {
    struct Case {
        int stage;
        bool partnerPassed;
        bool theyDoubled;
        std::string expected;
        Flag decided;
    };
    const Case cases[] = {
        {5, false, false, "3s", 1},  // the probe's spade bid
        {6, false, false, "3d", 1},  // at a later call the continuation's new suit
        {5, true, false, "P", 0},    // the passed partner's pass, once
        {5, true, true, "P", 0},     // once also over their double of the contract
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.partnerPassed ? " passed" : "") +
                     (c.theyDoubled ? " doubled" : ""));
        reach(southHolds("KJ32.432.Q5432.2"), {.current = c.theyDoubled ? "3cD" : "3cN",
                                               .lastCall = "3cN",
                                               .lastBid = "3cS",
                                               .savedD = "1sS",
                                               .savedE = "2tN",
                                               .highSuit = 'b',
                                               .stage = c.stage});
        flags({.their = c.partnerPassed ? "2hD" : ""});
        g.userCallMeaningA = 1;
        g.seatFlagA[1] = c.partnerPassed ? 1 : 0;
        g.seatFlagJ[kEast] = c.theyDoubled ? 1 : 0;
        EXPECT_EQ(routine(), c.expected);
        EXPECT_EQ(decided, c.decided);
    }
}

}  // namespace
