// The slam decision with an ace missing between us (hand's aces plus those partner showed make
// fewer than four), asked for South (partner North): hand (PBN, S.H.D.C), the records, the
// switches -> the call. Where no rule up to 101 decides, the level rules (102 to 112) and the
// strain rules (R1 to R11, step T) make the call.
#include <string>
#include <string_view>

#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/slam/decide_slam_bidding_fixture.h"

namespace {

// Rules 60, 61, 64 and 65 after partner's four-diamond reply with hearts (or a minor) agreed:
// seven with three kings, three aces and a void when Advanced; the sign-off in our seven-card
// major beside one card of diamonds, at the cheapest level; six of our minor with three aces
// and two kings at most; the king ask with two kings, three aces, a void and 21 points when
// Advanced (five notrump under Blackwood, five clubs without).
TEST_F(DecideSlamBiddingTest, GrandSlamSignOffAndKingAskWithAnAceMissing) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        char highSuit;
        int partnerAces;
        bool advanced;
        bool blackwood;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"three kings, three aces, a void", "AK32.AK43.AK432.", 'h', 0, true, true, "7h", ' '},
        {"two kings, three aces, a void", "AQ32.AQ43.AK432.", 'h', 0, true, true, "5t", '1'},
        {"the same without Blackwood", "AQ32.AQ43.AK432.", 'h', 0, true, false, "5c", '1'},
        {"seven spades, one diamond", "AKQJ765.32.2.432", 'd', 2, false, true, "4s", ' '},
        {"our clubs, three aces, no king", "A32.A32.Q32.AJ32", 'c', 0, false, true, "6c", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN", .savedA = "1sS",
                       .highSuit = c.highSuit, .stage = 6},
              24, c.partnerAces);
        handPoints = 21;
        preamble();
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.levelAdvanced = c.advanced ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
    }
}

// Rule 66 after our strong opening, partner's bid in our hearts, three aces between us with
// shortness and no ace of trumps: six with 19 together, else a pass. Rule 71 when Advanced:
// partner's current call, one ace in the hand and their clubs void: six.
TEST_F(DecideSlamBiddingTest, ThreeAcesAndShortnessAfterAStrongOpeningOrTheirBid) {
    struct Case {
        std::string_view why;
        int points;
        std::string expected;
    };
    const Case strongOpening[] = {
        {"19 together", 19, "6h"},
        {"18 together", 18, "P"},
    };
    for (const Case& c : strongOpening) {
        SCOPED_TRACE(c.why);
        start("A2.K432.A65432.A", {.current = "5hN", .lastCall = "5hN", .lastBid = "5hN",
                                   .savedA = "2cS", .highSuit = 'h', .stage = 6},
              c.points, 0);
        g.nsStrongOpeningMark = 1;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(g.slamSequenceDone, 1);
    }
    const Case voidInTheirSuit[] = {
        {"their clubs void", 20, "6h"},
    };
    for (const Case& c : voidInTheirSuit) {
        SCOPED_TRACE(c.why);
        start("A2.KQ432.K65432.", {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedA = "1sS", .highSuit = 'h', .stage = 6},
              c.points, 2);
        theirCalls("2cE", "2cE");
        g.nsBlackwood = 1;
        g.levelAdvanced = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 73 when Advanced under Acol and Gerber, after our strong opening and our 3NT in saved
// call A, our own 4H standing with a singleton king, one ace, three kings and 23 together at
// most: our hearts again at the cheapest level over their 5C, as an ask. Our side's last call
// need only rank below notrump: partner's pass over their 5C, or his redouble before it, ranks
// below it as the strain of his double of their suit does.
TEST_F(DecideSlamBiddingTest, AskInOurSuitWithASingletonHonourAfterOurThreeNotrump) {
    struct Case {
        std::string_view why;
        std::string_view lastCall;  // our side's last call
    };
    const Case cases[] = {
        {"partner's pass", "0b "},
        {"partner's redouble", "  Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("K.AKQ543.K432.53", {.current = "5cE", .lastCall = c.lastCall, .lastBid = "4hS",
                                   .savedA = "3tS", .highSuit = 'h', .stage = 6},
              22, 1);
        theirCalls("5cE", "1cE");
        g.levelAdvanced = 1;
        g.nsAcol = 1;
        g.nsGerber = 1;
        g.nsStrongOpeningMark = 1;
        EXPECT_EQ(decide(), "5h");
        EXPECT_EQ(g.nsSlamAskState, '1');
    }
}

// Rules 78 and 79 under Gerber at stage 4 after our weak two clubs and partner's 2NT: six
// clubs with the queen second, three aces between us and 24 together; six notrump with exactly
// six clubs, 25 points and no shortness.
TEST_F(DecideSlamBiddingTest, SlamAfterOurWeakTwoClubs) {
    struct Case {
        std::string_view why;
        int points;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {"25 points, flat", 24, 25, "6t"},
        {"24 together", 24, 22, "6c"},
        {"22 together: four clubs (112.5, R10.7), raised", 22, 22, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("AK2.A2.K2.AQJ432", {.current = "4dN", .lastCall = "4dN", .lastBid = "2cS",
                                   .savedA = "2tN", .highSuit = 'c', .stage = 4},
              c.points, 0);
        handPoints = c.handPoints;
        preamble();
        g.nsGerber = 1;
        g.nsTwoWeakBid = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rules 87.3, 89 and 101 with hearts agreed and three aces between us: partner's hearts, its
// king without the ace and the first doubleton a side king (87.3); two king-queen side suits
// under Blackwood (89); a two-over-one and a jump bid with the forcing notrump, three kings and
// the ace of partner's first suit (101).
TEST_F(DecideSlamBiddingTest, SmallSlamWithKingsAndAFit) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view lastBid;  // also the current call and our side's last call
        std::string_view savedA;
        bool blackwood;
        bool forcingNotrump;
        std::string expected;
    };
    const Case cases[] = {
        {"doubleton king of diamonds", "K32.KQ432.K2.A32", "4hN", "1cN", false, false, "6h"},
        {"two king-queen side suits", "KQ2.K5432.KQ.A32", "5dN", "1cN", true, false, "6h"},
        // R2 after rule 111.3: partner's bid, 16 points after our jump bid: six notrump.
        {"one king-queen side suit", "KQ2.K5432.K2.A32", "5dN", "1cN", true, false, "6t"},
        {"forcing notrump, three kings", "K32.KQ432.Q2.AK2", "4hN", "2cN", false, true, "6h"},
        // 112.5's four level in our hearts (R10.7), placed above partner's 4H.
        {"no forcing notrump", "K32.KQ432.Q2.AK2", "4hN", "2cN", false, false, "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.lastBid, .lastCall = c.lastBid, .lastBid = c.lastBid,
                       .savedA = c.savedA, .highSuit = 'h', .stage = 6},
              20, 2);
        handPoints = 16;
        preamble();
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        g.sideFlagH[1] = 1;
        g.sideFlagE[1] = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 97: two singletons after our 3NT in saved call E and three aces in the hand: six of
// saved call D's strain. With no saved call D there is no strain for the slam: the rule is
// passed over instead of leaving the turn with the decided flag and no call, and the later
// rules bid.
TEST_F(DecideSlamBiddingTest, SixOfSavedCallDWithTwoSingletons) {
    struct Case {
        std::string_view why;
        std::string_view savedD;
        std::string expected;
    };
    const Case cases[] = {
        {"saved call D four spades", "4sN", "6s"},
        // 112.5's four hearts (R10.7), placed above the 5D call.
        {"no saved call D", "", "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("A.AK5432.A5432.2", {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedA = "2hS", .savedD = c.savedD, .savedE = "3tS",
                                   .highSuit = 'h', .stage = 6},
              24, 0);
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
    }
}

// Rules 103 and 111 under Blackwood with our diamonds agreed and partner's five diamonds, no
// rule up to 101 applying: with two aces missing, a pass (111.2); with one missing and the
// meaning partner's call recorded over our one-level opening, a pass (103); otherwise the
// five-level bid (111.3) in our diamonds (R10.7), placed above partner's five diamonds.
TEST_F(DecideSlamBiddingTest, FiveOfOurMinorStandsOrIsRaised) {
    struct Case {
        std::string_view why;
        int partnerAces;
        bool callMeaning;
        std::string expected;
    };
    const Case cases[] = {
        {"two aces missing", 2, false, "P"},
        {"one ace missing, partner's recorded meaning", 3, true, "P"},
        {"one ace missing", 3, false, "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("K.KQ2.KQ5432.K32", {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedA = "1dS", .highSuit = 'd', .stage = 6},
              24, c.partnerAces);
        g.nsBlackwood = 1;
        g.userCallMeaningA = c.callMeaning ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.slamSequenceDone, 1);
    }
}

// Rule 102 under Blackwood when Advanced after our jump bid, the contract doubled and the
// auction's flag G set, three aces between us: over an opponent's double the contract's suit
// must be headed by the queen or better (or be void) for the six; over partner's double it
// need not be.
TEST_F(DecideSlamBiddingTest, SixAfterOurJumpBidOverADouble) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        Seat doubler;
        Flag byRule102;  // the six comes from rule 102 (auctionFlagF), not from 111.3's five
    };
    // Without rule 102 the five-level bid of 111.3 in our diamonds (R10.7) is placed above the
    // doubled five diamonds as well: the flag tells the two apart.
    const Case cases[] = {
        {"their double, the king of diamonds on top", "K.KQ2.KQ5432.K32", kEast, 1},
        {"their double, the jack of diamonds on top", "K.KQ2.J65432.KQ2", kEast, 0},
        {"partner's double, the jack of diamonds on top", "K.KQ2.J65432.KQ2", kNorth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "5dD", .lastCall = "4tS", .lastBid = "4tS", .savedA = "1dS",
                       .highSuit = 'd', .stage = 6},
              24, 3);
        g.nsBlackwood = 1;
        g.levelAdvanced = 1;
        g.auctionFlagG = 1;
        setOurJumpBid();
        g.seatFlagJ[static_cast<std::size_t>(c.doubler)] = 1;
        EXPECT_EQ(decide(), "6d");
        EXPECT_EQ(g.auctionFlagF, c.byRule102);
    }
}

// Rule 106 under Blackwood: our ask after our one-level hearts, partner's letter third in
// the auction, 17 points flat with the controls: six notrump at once. Rule 111.3 above the
// five level: the cheapest bid in our suit. Rule R10.2: partner's five diamonds over our
// clubs: the next unbid suit above it as a cue bid, an ask with the "Consult Manual" alert.
TEST_F(DecideSlamBiddingTest, SixNotrumpCheapestBidAndCueBidUnderBlackwood) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view current;
        std::string_view savedA;
        char highSuit;
        int partnerAces;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"our ask, flat with the controls", "AQ2.KQ32.KQ2.A32", "5dN", "1hS", 'h', 1, "6t", ' '},
        {"partner's six clubs", "K.KQ2.KQ5432.K32", "6cN", "1dS", 'd', 3, "6d", ' '},
        {"partner's five diamonds over our clubs", "K2.KQ2.K32.KQ432", "5dN", "1cS", 'c', 3,
         "5h", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.current, .lastCall = c.current, .lastBid = c.current,
                       .savedA = c.savedA, .highSuit = c.highSuit, .stage = 6},
              24, c.partnerAces);
        g.nsBlackwood = 1;
        g.alertConsultM = 1;
        g.auctionLetters[3] = 'N';
        g.auctionLetterPair[2] = 'S';
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], c.askState == '1' ? 1 : 0);
    }
}

// Rule 108 under Blackwood: partner's five-club answer to our ask, three aces in the hand and a
// low singleton in our clubs: the small slam is chosen and the conversation ended. Partner's
// jump shift in clubs over his one-diamond opening then sends the strain rules to the fallback
// of our minors (R5.2): six notrump with 13 points, else five of partner's diamonds. That bid
// is still made (through step T): only a pass by the fallback itself ends the turn, not the
// slam already chosen.
TEST_F(DecideSlamBiddingTest, MinorsAfterPartnersJumpShiftOverOurChosenSlam) {
    struct Case {
        std::string_view why;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"15 points", 15, "6t"},
        {"12 points", 12, "5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("AK432.A32.A432.5", {.current = "5cN", .lastCall = "5cN", .lastBid = "5cN",
                                   .savedA = "1dN", .highSuit = 'c', .stage = 6},
              24, 0);
        handPoints = c.points;
        preamble();
        g.nsBlackwood = 1;
        g.auctionLetterPair[2] = 'S';
        g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.slamSequenceDone, 1);
    }
}

// Rule 112.2 under Gerber: partner's clubs after his two notrump over their values, our ask
// with ten points: six of a good six-card suit; with shortness the strain rules bid at the
// cheapest level; else six notrump at once.
TEST_F(DecideSlamBiddingTest, AfterPartnersClubsAndOurGerberAsk) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"six spades to the queen-ten", "QT5432.K2.K32.K2", "6c"},
        {"a singleton", "KJ32.K32.K5432.2", "5c"},
        {"flat", "KJ2.K32.K432.Q32", "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4dN", .lastCall = "4dN", .lastBid = "3cN", .savedA = "1sS",
                       .savedD = "2tN", .highSuit = 'b', .stage = 6},
              24, 1);
        handPoints = 12;
        preamble();
        g.nsGerber = 1;
        g.ewSideMarkF = 1;
        g.auctionLetterPair[1] = 'S';
        EXPECT_EQ(decide(), c.expected);
    }
}

// The hand tests rules 84 and 86 ask: the slam controls (three aces, or two aces and more than
// two suits headed by the ace or the king-queen) and a weak unbid suit (four cards headed by the
// jack or lower in a suit the auction has not bid).
TEST_F(DecideSlamBiddingTest, SlamControlsAndWeakUnbidSuit) {
    struct Case {
        std::string_view hand;
        bool clubsBid;
        bool controls;
        bool weakUnbid;
    };
    const Case cases[] = {
        {"A32.A32.KQ2.J432", false, true, true},
        {"A32.A32.KQ2.J432", true, true, false},
        {"A32.A32.K32.Q432", false, false, false},
        {"A32.A32.A32.5432", false, true, true},
        {"KQ2.KQ2.KQ2.A432", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + (c.clubsBid ? ", clubs bid" : ""));
        start(c.hand, {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN"}, 24, 0);
        g.suitBidInAuction.fill(0);
        g.suitBidInAuction[suitIndexSHDC(kClubs)] = c.clubsBid ? 1 : 0;
        EXPECT_EQ(hasSlamControls(), c.controls);
        EXPECT_EQ(hasWeakLongUnbidSuit(), c.weakUnbid);
    }
}

// Rules 75 and 82 at stage 4 under Blackwood, our own bid with three aces between us and 19
// together, read the seats the auction noted. Rule 75: their seat mark and a weak jump overcall
// noted, the queen third in our hearts: six. Rule 82: after our three-level call A with
// shortness, our own Michaels cue bid (with no call A of theirs): six; a weak jump overcall of
// ours is no Michaels cue bid. Without the slam the level rules stop at five.
TEST_F(DecideSlamBiddingTest, SeatLettersNotedInTheAuction) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view savedA;
        char theirMark;
        char weakJumpOvercaller;
        char michaelsBidder;
        std::string expected;
    };
    const Case cases[] = {
        {"75: their weak jump overcall", "A2.AKQ32.432.432", "1dN", 'E', 'E', ' ', "6h"},
        {"75: no weak jump overcall", "A2.AKQ32.432.432", "1dN", 'E', ' ', ' ', "5h"},
        {"82: our Michaels cue bid", "A32.AKJ32.2.5432", "3hS", ' ', ' ', 'S', "6h"},
        {"82: our weak jump overcall", "A32.AKJ32.2.5432", "3hS", ' ', 'S', ' ', "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        start(c.hand,
              {.current = "5dN",
               .lastCall = "5dN",
               .lastBid = "4hS",
               .savedA = c.savedA,
               .highSuit = 'h',
               .stage = 4},
              19, 1);
        g.nsBlackwood = 1;
        g.levelAdvanced = 1;
        g.sideSeatLetterMark[2] = c.theirMark;
        g.gambling3NtLetter() = '0';
        g.weakJumpOvercallLetter() = c.weakJumpOvercaller;
        g.michaelsBidderLetter() = c.michaelsBidder;
        EXPECT_EQ(decide(), c.expected);
    }
}

}  // namespace
