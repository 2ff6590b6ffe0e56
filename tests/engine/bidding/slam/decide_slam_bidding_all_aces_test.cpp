// The slam decision with every ace held between us (hand's aces plus those partner showed),
// asked for South (partner North): hand (PBN, S.H.D.C), the records, the switches -> the call.
#include <string>
#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/slam/decide_slam_bidding_fixture.h"

namespace {

// Rules 14 to 16 under Blackwood after partner's reply: six opposite a passed partner without
// all four kings; seven with four kings and the queen of trumps (even opposite a passed
// partner); seven with 27 together, K-Q of trumps and two short suits. With two kings and
// nothing else, rule 55 asks for kings with five notrump; rule 47 bids seven of the long suit
// with two singletons and the king and queen of trumps; with fewer than two kings rule 52 bids
// six.
TEST_F(DecideSlamBiddingTest, BlackwoodGrandOrSmallSlamByKings) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        int partnerAces;
        int points;
        bool partnerPassed;
        bool blackwood;
        std::string expected;
    };
    const Case cases[] = {
        {"two kings, passed partner", "K2.KQ432.A32.A32", 2, 20, true, true, "6h"},
        {"two kings, 22 together", "K2.KQ432.A32.A32", 2, 22, true, true, "5t"},
        {"two kings, partner not passed", "K2.KQ432.A32.A32", 2, 20, false, true, "5t"},
        // Rule 59.8: no Blackwood and no Gerber: five clubs as an ask, raised past five
        // diamonds.
        {"no Blackwood", "K2.KQ432.A32.A32", 2, 20, true, false, "6c"},
        {"four kings, queen of trumps", "K2.KQ32.K32.K432", 4, 20, true, true, "7h"},
        {"four kings, no queen anywhere", "K2.KJ32.K32.K432", 4, 24, false, true, "5t"},
        {"27 together, K-Q, two singletons", "A.AKQ32.A65432.K", 1, 27, false, true, "7h"},
        {"26 together, K-Q, two singletons", "A.AKQ32.A65432.K", 1, 26, false, true, "7d"},
        {"27 together, one singleton", "A2.AKQ32.A6543.K", 1, 27, false, true, "5t"},
        // Rule 52: at the five level with fewer than two kings, six of our suit at once.
        {"no king, partner not passed", "A2.QJ432.A32.A32", 1, 24, false, true, "6h"},
        {"one king, partner not passed", "A2.QJ432.A32.AK2", 1, 24, false, true, "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = "1hS",
                       .highSuit = 'h', .stage = 6},
              c.points, c.partnerAces);
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.seatFlagA[seatIndexNSWE(kNorth)] = c.partnerPassed ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        const bool called = c.expected != "none";
        EXPECT_EQ(decided, called ? 1 : 0);
        // The slams end the conversation; the asks (rules 47, 55 and 59.8) leave it at '1'.
        const bool ask = c.expected == "5t" || c.expected == "7d" || c.expected == "6c";
        EXPECT_EQ(g.nsSlamAskState, !called ? '0' : (ask ? '1' : ' '));
    }
}

// Rule 18: over partner's notrump, a seven-card suit with the king first or second, two kings,
// two short suits (no singleton king among them) and the strength for the notrump range: seven
// of the long suit, which becomes our suit. Otherwise, with 16 points at most, rule 56.1 bids
// six of the long suit.
TEST_F(DecideSlamBiddingTest, GrandSlamInTheLongSuitOverPartnersNotrump) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        int partnerAces;
        int points;
        bool range15to17;
        std::string expected;
    };
    const Case cases[] = {
        {"two low singletons", "AKJ5432.K432.5.4", 3, 16, false, "7s"},
        {"15 together", "AKJ5432.K432.5.4", 3, 15, false, "6s"},
        {"14 together with 15-17", "AKJ5432.K432.5.4", 3, 14, true, "7s"},
        // Rule 59.8: five clubs as an ask, raised past five diamonds.
        {"a singleton king", "AKJ5432.A432.K.4", 2, 20, false, "6c"},
        {"one short suit", "AKJ5432.K432.54.", 3, 20, false, "6s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "4tN", .savedA = "1tN",
                       .stage = 6},
              c.points, c.partnerAces);
        g.nsT15To17 = c.range15to17 ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        if (c.expected == "7s") {
            EXPECT_EQ(g.sideHighestSuitNamed[1], 's');
        }
    }
}

// Rule 20's last case: Advanced, under Blackwood, from stage 6 after our jump shift with our last
// bid outside our suit: six of our suit; otherwise, with two kings, rule 55's king ask.
TEST_F(DecideSlamBiddingTest, AdvancedSmallSlamAfterOurJumpShift) {
    struct Case {
        std::string_view why;
        bool advanced;
        bool jumpShift;
        std::string_view lastBid;
        std::string expected;
    };
    const Case cases[] = {
        {"jump shift, last bid diamonds", true, true, "5dN", "6h"},
        {"not Advanced", false, true, "5dN", "5t"},
        {"no jump shift", true, false, "5dN", "5t"},
        {"last bid in our suit", true, true, "5hN", "5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("K2.QJ432.A32.AK2", {.current = c.lastBid, .lastCall = c.lastBid,
                                   .lastBid = c.lastBid, .savedA = "1hS", .savedD = "2cS",
                                   .highSuit = 'h', .stage = 6},
              24, 2);
        g.nsBlackwood = 1;
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.seatFlagG[seatIndexNEWS(kSouth)] = c.jumpShift ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Partner's six-level call goes to the decision after it (rule 2) before rules 21 and 22 are
// reached. With no ace in the hand his six in our suit stands (a pass), and over his six
// diamonds our hearts are bid at the cheapest level; either way the conversation ends.
TEST_F(DecideSlamBiddingTest, OverPartnersSixLevelCall) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view six;
        std::string expected;
    };
    const Case cases[] = {
        {"three kings, his six in our suit", "K2.QJ432.K32.K32", "6hN", "P"},
        {"two kings, his six in our suit", "K2.QJ432.K32.Q32", "6hN", "P"},
        {"two kings, his six in diamonds", "K2.QJ432.K32.Q32", "6dN", "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.six, .lastCall = c.six, .lastBid = c.six, .savedA = "1hS",
                       .savedD = "2cS", .highSuit = 'h', .stage = 6},
              24, 4);
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(g.slamSequenceDone, 1);
    }
}

// Rule 23 under Gerber after our 3NT in saved call A, at stage 4, with 18 points at most: six of
// our suit without its queen (23.1); with no suit agreed, six of our last bid's suit when the
// long suit has no queen (23.2). A notrump last bid names no suit for the slam: rule 23.2 is
// passed over and rule 56.1 bids six of the long suit.
TEST_F(DecideSlamBiddingTest, StageFourSlamAfterOurThreeNotrump) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view lastBid;
        char highSuit;
        std::string expected;
    };
    const Case cases[] = {
        {"hearts agreed, no queen", "A2.AJ32.A5432.32", "4hS", 'h', "6h"},
        // Rule 59.8: five clubs as an ask, raised past five diamonds.
        {"hearts agreed, the queen", "A2.AQ32.A5432.32", "4hS", 'h', "6c"},
        {"none agreed, our diamonds", "A2.A32.AJ5432.32", "4dS", 'b', "6d"},
        {"none agreed, queen in the long suit", "A2.A32.AQ5432.32", "4dS", 'b', "6c"},
        {"none agreed, our last bid notrump", "A2.A32.AJ5432.32", "4tS", 'b', "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = c.lastBid,
                       .savedA = "3tS", .highSuit = c.highSuit, .stage = 4},
              24, 1);
        g.nsGerber = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 26: at stage 4 opposite a passed partner, our own last bid: six with the king second in
// our suit, else a pass, below 26 together; five notrump as a king ask with 26.
TEST_F(DecideSlamBiddingTest, StageFourOppositeAPassedPartner) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        int points;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"king second in hearts", "A2.AK432.A32.432", 24, "6h", ' '},
        {"no king second", "A2.AQ432.A32.K32", 24, "P", ' '},
        {"26 together", "A2.AQ432.A32.K32", 26, "5t", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "4hS", .savedA = "1hS",
                       .highSuit = 'h', .stage = 4},
              c.points, 1);
        g.seatFlagA[seatIndexNSWE(kNorth)] = 1;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
    }
}

// Rules 29 and 43 to 44 and the six-level try of rule 33, after partner's five-level reply in
// diamonds under Blackwood with hearts (or nothing) agreed: the call by the hand; rule 55's
// five-notrump king ask when none of them applies.
TEST_F(DecideSlamBiddingTest, KingsShortnessAndLongSuitAfterPartnersReply) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        int partnerAces;
        int points;
        char highSuit;
        bool partnerNamedThird;  // partner's letter third in the auction's letters
        std::string expected;
    };
    const Case cases[] = {
        // Rule 29: two short suits, the queen of trumps, the kings besides singleton kings.
        {"two short aces, two kings", "A.KQ5432.K5432.A", 2, 24, 'h', false, "7h"},
        {"a singleton king among two kings", "K.Q65432.K5432.A", 3, 24, 'h', false, "5t"},
        {"no queen of trumps", "A.KJ5432.K5432.A", 2, 24, 'h', false, "5t"},
        // Rule 33: queen-high trumps, shortness, two kings outside: six clubs as a try.
        {"queen-high trumps, partner named", "A.Q5432.K432.K32", 3, 24, 'h', true, "6c"},
        {"queen-high trumps, partner unnamed", "A.Q5432.K432.K32", 3, 24, 'h', false, "5t"},
        {"18 together", "A.Q5432.K432.K32", 3, 18, 'h', true, "5t"},
        // Rule 42: no shortness, 15 together: six of our suit.
        {"flat, 15 together", "K32.Q432.K32.A32", 3, 15, 'h', false, "6h"},
        {"flat, 16 together", "K32.Q432.K32.A32", 3, 16, 'h', false, "5t"},
        // Rule 42 needs a suit of ours to bid the slam in.
        {"flat, 15 together, no suit agreed", "K32.Q432.K32.A32", 3, 15, 'b', false, "5t"},
        // Rule 44: nine hearts with twelve tricks and 20 together: six of the long suit.
        {"nine solid hearts", "A.AKQJ65432.2.32", 2, 20, 'b', false, "6h"},
        {"nine solid hearts, 19 together", "A.AKQJ65432.2.32", 2, 19, 'b', false, "5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = "1hS",
                       .highSuit = c.highSuit, .stage = 6},
              c.points, c.partnerAces);
        g.nsBlackwood = 1;
        if (c.partnerNamedThird) g.auctionLetters[3] = 'N';
        EXPECT_EQ(decide(), c.expected);
        const bool called = c.expected != "none";
        EXPECT_EQ(decided, called ? 1 : 0);
        if (c.expected == "6c") {
            EXPECT_EQ(g.nsSlamAskState, '1');
            EXPECT_EQ(g.alertAskerLetters[2], 'S');
        }
    }
}

// Rule 32: at stage 3 over partner's minor, 23 points with a queen and no void: seven notrump;
// with 20, rule 55's king ask.
TEST_F(DecideSlamBiddingTest, SevenNotrumpWithTwentyThreePoints) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {{"AKQ.AK32.KQ2.K32", "7t"}, {"AKQ.AK32.Q32.Q32", "5t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = "1dN",
                       .stage = 3},
              30, 2);
        g.nsBlackwood = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rules 40 and 41 under Blackwood with a minor agreed: six without three kings and the queen
// (rule 40 needs partner without a jump shift); in clubs also after his jump shift (rule 41);
// in diamonds after it, rule 55's king ask.
TEST_F(DecideSlamBiddingTest, SmallSlamInAMinor) {
    struct Case {
        char highSuit;
        bool partnerJumpShift;
        std::string expected;
    };
    const Case cases[] = {
        {'c', false, "6c"}, {'d', false, "6d"}, {'d', true, "5t"}, {'c', true, "6c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.highSuit) + (c.partnerJumpShift ? " jump shift" : ""));
        start("A2.K32.AK2.QJ432", {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedA = "1cS", .highSuit = c.highSuit, .stage = 6},
              24, 2);
        g.nsBlackwood = 1;
        g.seatFlagG[seatIndexNEWS(kNorth)] = c.partnerJumpShift ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 56 over our side's notrump, without Blackwood: partner's six notrump stands (56.2, a
// pass that keeps the contract); over partner's one-level bid after our Gerber ask, 20 points
// without shortness, three kings and a queen bid seven notrump as an ask (56.3), not with Acol
// and not with two kings.
TEST_F(DecideSlamBiddingTest, OverOurSidesNotrump) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view lastBid;
        bool acol;
        std::string expected;
    };
    const Case cases[] = {
        {"partner's six notrump", "AK32.KQJ.K32.A32", "6tN", false, "P"},
        {"three kings, a queen, 20 points", "AK32.KQJ.K32.A32", "1tN", false, "7t"},
        // Rule 59.8: five clubs as an ask.
        {"the same with Acol", "AK32.KQJ.K32.A32", "1tN", true, "5c"},
        {"two kings", "AK32.QJ2.KQ2.AQ2", "1tN", false, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.lastBid, .lastCall = c.lastBid, .lastBid = c.lastBid,
                       .savedA = "1tN", .stage = 6},
              24, 2);
        g.auctionLetterPair[1] = 'S';
        g.nsAcol = c.acol ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        const bool called = c.expected != "none";
        EXPECT_EQ(decided, called ? 1 : 0);
        if (c.expected == "P") {
            EXPECT_EQ(g.slamSequenceDone, 1);
        }
        if (c.expected == "7t") {
            EXPECT_EQ(g.nsSlamAskState, '1');
        }
    }
}

// Rule 28 under Blackwood at stage 4 after our Jacoby 2NT raise (saved call A) and our one-level
// spades: the queen second in spades, a low singleton and the ace doubleton: seven; without
// Jacoby no forcing raise is shown and rule 50 asks for kings with five notrump.
TEST_F(DecideSlamBiddingTest, GrandSlamAfterOurForcingMajorRaise) {
    struct Case {
        std::string_view why;
        bool jacoby;
        std::string expected;
    };
    const Case cases[] = {{"Jacoby 2NT", true, "7s"}, {"no Jacoby", false, "5t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("KQ32.A2.5.AJ5432", {.current = "5dN", .lastCall = "5dN", .lastBid = "1sS",
                                   .savedA = "2tS", .highSuit = 's', .stage = 4},
              24, 2);
        g.nsBlackwood = 1;
        g.nsJacoby2NT = c.jacoby ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rules 57 and 58 after partner's four-club Gerber step over our 1NT (15-17) with no suit
// agreed: six notrump below the range's ceiling (57.3); six of a six-card major with the king
// second (57.1), seven with a void, three kings and a queen (57.4); seven notrump balanced with
// four kings and 22 points (57.5); with a maximum otherwise the opponents' defence decides
// (58): six of our diamonds over their natural three hearts held by the king, five clubs
// without their natural defence or with a weak fourth diamond. Rule 56.1 bids the long suit
// first with 16 points.
TEST_F(DecideSlamBiddingTest, OverPartnersGerberStepAfterOurNotrump) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        int partnerAces;
        int handPoints;
        bool theirNatural;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"17 points, flat", "AK2.K32.QJ32.A32", 2, 17, false, "6t", ' '},
        {"six spades, king second", "AK5432.Q2.A32.K2", 2, 18, false, "6s", ' '},
        {"the same with 16 points", "AK5432.Q2.A32.K2", 2, 16, false, "6s", '1'},
        {"seven spades, a void", "AK65432.KQ2.KQ2.", 3, 19, false, "7s", ' '},
        {"four kings, 24 points", "AK2.AKQ.KQ32.K32", 2, 24, false, "7t", ' '},
        {"maximum, their natural 3h", "A2.KQ2.KQJT2.A32", 2, 19, true, "6d", '1'},
        {"maximum, no natural defence", "A2.KQ2.KQJT2.A32", 2, 19, false, "5c", '1'},
        {"maximum, weak fourth diamond", "A2.KQ2.KQJ52.A32", 2, 19, true, "5c", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4cN", .lastCall = "4cN", .lastBid = "1tS", .savedA = "1tS",
                       .stage = 3},
              24, c.partnerAces);
        theirCalls("3hE", "");
        handPoints = c.handPoints;
        preamble();
        g.nsT15To17 = 1;
        g.ewNatural = c.theirNatural ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
    }
}

// Rule 58 over their Brozel double of our 1NT (15-17), a flat maximum with the diamonds long:
// with no doubleton the first case finds nothing, and the second case reads their suit (hearts)
// held by the king: six diamonds; without that king, five clubs.
TEST_F(DecideSlamBiddingTest, OverTheirBrozelDoubleEachDefenceCaseIsTried) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"no doubleton, their hearts held by the king", "A32.KQ2.KQJT.A32", "6d"},
        {"no doubleton, their hearts without an honour", "AQ2.432.KQJT.AK2", "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4cN", .lastCall = "4cN", .lastBid = "1tS", .savedA = "1tS",
                       .stage = 3},
              24, 2);
        theirCalls("2hD", "");
        handPoints = 19;
        preamble();
        g.nsT15To17 = 1;
        g.ewBrozel = 1;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(g.nsSlamAskState, '1');
    }
}

// Rule 59 under Gerber: at stage 5 after a two-over-one and partner's 3NT in saved call D, a
// long minor, flat with 16 points: six notrump (59.5); otherwise, and with neither Blackwood
// nor Gerber, six clubs with clubs agreed, else five clubs, as an ask (59.8).
TEST_F(DecideSlamBiddingTest, GerberChainAndItsLastStep) {
    struct Case {
        std::string_view why;
        bool gerber;
        bool twoOverOne;
        char highSuit;
        std::string expected;
    };
    const Case cases[] = {
        {"two-over-one, flat", true, true, 'b', "6t"},
        {"no two-over-one", true, false, 'b', "5c"},
        {"clubs agreed", true, false, 'c', "6c"},
        {"clubs agreed, no Gerber", false, true, 'c', "6c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("A32.K32.A2.KJ432", {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN",
                                   .savedA = "2cS", .savedD = "3tN", .highSuit = c.highSuit,
                                   .stage = 5},
              24, 2);
        handPoints = 16;
        preamble();
        g.auctionLetterPair[1] = 'S';
        g.nsGerber = c.gerber ? 1 : 0;
        g.sideFlagH[1] = c.twoOverOne ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, '1');
    }
}

}  // namespace
