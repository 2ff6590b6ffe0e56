// The slam decision in ask state '0', asked for South (partner North) with North-South's call
// records written into the record: hand (PBN, S.H.D.C), the records, the switches -> the call.
#include <string>
#include <string_view>

#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/slam/decide_slam_bidding_fixture.h"

namespace {

// Rule 3: the opponents' cue-bid suit held by the ace and another card, every ace between us,
// Roman Key Card off: six of our suit, which ends the conversation.
TEST_F(DecideSlamBiddingTest, SixOfOurSuitOverTheirControlledCueBid) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        char current;  // level of the current call
        bool rkc;
        int partnerAces;
        std::string expected;
    };
    const Case cases[] = {
        {"ace second in their suit", "A2.KQJ432.A32.K2", '5', false, 2, "6h"},
        // Otherwise, with every ace, no Blackwood and no Gerber, rule 59.8's five clubs as an
        // ask, raised past their diamonds.
        {"bare ace in their suit", "A.KQJ432.A432.K2", '5', false, 2, "6c"},
        // An ace missing: four hearts (112.5, R10.7), placed above their 5D.
        {"an ace missing", "A2.KQJ432.A32.K2", '5', false, 1, "6h"},
        // With Roman Key Card the key-card decision reads partner's 4h as the answer in
        // hearts, and with every ace between us asks for kings with 5NT.
        {"Roman Key Card played", "A2.KQJ432.A32.K2", '5', true, 2, "5t"},
        {"the auction past five", "A2.KQJ432.A32.K2", '6', false, 2, "7c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string current = std::string(1, c.current) + "dE";
        start(c.hand, {.current = current, .lastCall = "4hN", .lastBid = "4hN",
                       .savedA = "1hS", .highSuit = 'h', .stage = 6},
              30, c.partnerAces);
        g.opponentsCueBidSuit = 1;
        g.auctionFlagG = 1;
        g.nsRkc = c.rkc ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        if (c.expected == "6h") {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.slamSequenceDone, 1);
            EXPECT_EQ(g.nsSlamAskState, ' ');
        } else if (c.expected != "none") {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.nsSlamAskState, '1');
        } else {
            EXPECT_EQ(decided, 0);
        }
    }
}

// Rule 4: our own notrump bid with spades agreed and three aces between us: six spades; with
// hearts agreed the rule never applies.
TEST_F(DecideSlamBiddingTest, SixSpadesOverOurNotrumpNeedsSpades) {
    struct Case {
        char highSuit;
        int partnerAces;
        std::string expected;
    };
    // Otherwise four of our suit (112.5, R10.7), placed above 4S.
    const Case cases[] = {{'s', 1, "6s"}, {'h', 1, "5h"}, {'s', 0, "5s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.highSuit) + std::to_string(c.partnerAces));
        start("KQ32.AQ2.A32.K32", {.current = "4sN", .lastCall = "4sN", .lastBid = "3tS",
                                   .savedA = "1dS", .highSuit = c.highSuit, .stage = 6},
              30, c.partnerAces);
        g.auctionLetters[3] = 'N';
        g.auctionFlagB = 1;
        g.auctionFlagG = 1;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 2: partner's six-level reply or 5NT goes to the decision after it, whatever the later
// rules would say: with two aces and no grand-slam values partner's six hearts stands (a pass
// that ends the conversation); three aces, three kings and the king second in hearts bid seven;
// over 5NT, two aces with four kings and the trump queen bid seven.
TEST_F(DecideSlamBiddingTest, PartnersSixOrFiveNotrumpGoesToTheDecisionAfterIt) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view partnerCall;
        char highSuit;
        int partnerAces;
        std::string expected;
    };
    const Case cases[] = {
        {"six hearts, every ace, two kings", "K2.KQ432.A32.A32", "6hN", 'h', 2, "P"},
        {"six hearts, two aces, a void", ".AQ432.A5432.K32", "6hN", 'h', 1, "P"},
        {"six hearts, three aces, K second in hearts", "K2.AK432.AK2.A32", "6hN", 'h', 1, "7h"},
        {"5NT, four kings and the queen", "KQ32.AK2.K32.AK2", "5tN", 's', 2, "7s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.partnerCall, .lastCall = c.partnerCall,
                       .lastBid = c.partnerCall, .savedA = "1hS", .savedD = "2cS",
                       .savedF = "3cN", .highSuit = c.highSuit, .stage = 6},
              30, c.partnerAces);
        g.auctionLetterPair[2] = 'S';
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.slamSequenceDone, 1);
        EXPECT_EQ(g.nsSlamAskState, ' ');
    }
}

// Rule 1: partner answered our 4NT over their 5D (a pass: one ace). With three aces the asker
// bids 5NT for kings, taking all four aces as known; with hearts agreed, no ace and partner's
// double of their 5S the asker passes, ending the conversation.
TEST_F(DecideSlamBiddingTest, AnswerOverTheirCall) {
    start("AKQ32.A32.2.A432", {.current = "5dE", .lastCall = "0b ", .lastBid = "4tS",
                               .savedA = "1sS", .highSuit = 's', .stage = 6},
          30, 0);
    theirCalls("5dE", "");
    g.alertAskerLetters[1] = 'N';
    g.auctionLetterPair[2] = 'S';
    EXPECT_EQ(decide(), "5t");
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.acesShownA, 4);
    EXPECT_EQ(g.nsSlamAskState, '1');

    start("K32.KQJ32.K2.K32", {.current = "5sD", .lastCall = "5sD", .lastBid = "4tS",
                               .savedA = "1hS", .highSuit = 'h', .stage = 6},
          30, 0);
    theirCalls("5sE", "");
    g.alertAskerLetters[1] = 'N';
    g.auctionLetterPair[2] = 'S';
    EXPECT_EQ(decide(), "P");
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.slamSequenceDone, 1);
    EXPECT_EQ(g.nsSlamAskState, ' ');
}

// Rule 9: Advanced, at stage 4, three aces in the hand and none from partner, a singleton that
// is not the bare ace: six of our suit, or of saved call A's suit held four times when we have
// named none.
TEST_F(DecideSlamBiddingTest, AdvancedStageFourSlamWithASingleton) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        char highSuit;
        int partnerAces;
        std::string expected;
    };
    const Case cases[] = {
        {"singleton two", "A432.AK432.2.A32", 'h', 0, "6h"},
        {"no suit named, four hearts", "A432.AK32.2.A432", 'b', 0, "6h"},
        // Rule 72: partner's bid, three aces between us, 22 together and shortness: six.
        {"singleton ace", "K432.AK432.A.A32", 'h', 0, "6h"},
        // Rule 59.8: every ace between us, no Blackwood and no Gerber: five clubs as an ask.
        {"an ace from partner", "A432.AK432.2.A32", 'h', 1, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN", .savedA = "1hN",
                       .highSuit = c.highSuit, .stage = 4},
              28, c.partnerAces);
        g.levelAdvanced = 1;
        EXPECT_EQ(decide(), c.expected);
        if (c.expected == "6h") {
            EXPECT_EQ(ourHighestSuitBid(), 'h');
        }
    }
}

// Rule 10 after partner's one notrump and our Stayman: six notrump as an ask with the top of the
// range (22, or 19 to 21 with 15-17, 18 to 21 with 16-18) and no king-queen of partner's major;
// six of the major with shortness and three aces between us.
TEST_F(DecideSlamBiddingTest, SlamAfterOneNotrumpAndStayman) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view range;  // "12", "15" or "16"
        int partnerAces;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"21 with 15-17", "AQ32.J432.AK2.AK", "15", 0, "6t", '1'},
        // Otherwise four hearts (112.5, R10.7), ending the conversation.
        {"21 with 12-14", "AQ32.J432.AK2.AK", "12", 0, "4h", ' '},
        {"18 with 16-18", "AQ32.J432.AK2.KJ", "16", 0, "6t", '1'},
        {"18 with 15-17", "AQ32.J432.AK2.KJ", "15", 0, "4h", ' '},
        {"22 in any range", "AQ32.Q432.AK2.AK", "12", 0, "6t", '1'},
        {"25 with king-queen of hearts", "AQ32.KQ32.AK2.AK", "12", 0, "4h", ' '},
        {"five hearts", "AQ3.J5432.AK2.AK", "15", 0, "4h", ' '},
        {"shortness and three aces", "AQ32.KJ32.A432.2", "15", 1, "6h", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "3hN", .lastCall = "3hN", .lastBid = "1tN", .savedA = "2cS",
                       .highSuit = 'h', .stage = 5},
              30, c.partnerAces);
        g.nsAskedStayman = 1;
        g.nsT12To14 = c.range == "12" ? 1 : 0;
        g.nsT15To17 = c.range == "15" ? 1 : 0;
        g.nsT16To18 = c.range == "16" ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
    }
}

// Rule 11: eight cards of our major with its queen second, the other major stopped, shortness,
// three aces and notrump shown: six of the major.
TEST_F(DecideSlamBiddingTest, LongMajorWithTheOtherMajorStopped) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view savedD;
        std::string expected;
    };
    const Case cases[] = {
        {"spades stopped, 1NT shown", "A2.AKQ65432.2.32", "1tS", "6h"},
        // Otherwise four hearts (112.5, R10.7).
        {"spades not stopped", "32.AKQ65432.2.A2", "1tS", "4h"},
        {"no notrump shown", "A2.AKQ65432.2.32", "2tS", "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "4cN", .lastCall = "4cN", .lastBid = "4cN", .savedA = "1hS",
                       .savedD = c.savedD, .highSuit = 'h', .stage = 5},
              28, 1);
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 12: Blackwood at stage 3 over partner's one-level suit: six of our suit, seven with 19
// together, every ace, the queen of trumps and the kings for the suit.
TEST_F(DecideSlamBiddingTest, BlackwoodAtStageThree) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        bool blackwood;
        int points;
        int partnerAces;
        std::string expected;
    };
    const Case cases[] = {
        {"three aces, shortness", "A32.KQJ2.A5432.2", true, 16, 1, "6h"},
        {"every ace, two kings, the queen", "AK2.KQJ2.A5432.2", true, 19, 2, "7h"},
        {"every ace, 18 together", "AK2.KQJ2.A5432.2", true, 18, 2, "6h"},
        {"every ace, no queen of trumps", "AK2.AKJ2.65432.2", true, 19, 2, "6h"},
        // Otherwise four hearts without Blackwood (112.5), five with it (111.3), by R10.7.
        {"Blackwood not played", "A32.KQJ2.A5432.2", false, 16, 1, "4h"},
        {"trumps headed K-Q-10", "A32.KQT2.A5432.2", true, 16, 1, "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = "3hN", .lastCall = "3hN", .lastBid = "1hN", .savedA = "1hN",
                       .highSuit = 'h', .stage = 3},
              c.points, c.partnerAces);
        g.nsBlackwood = c.blackwood ? 1 : 0;
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 12's second way to seven: their seat mark stands, 22 together, every ace, at most one
// card of their suit, king and queen of trumps as our long suit and four playing tricks in it.
TEST_F(DecideSlamBiddingTest, BlackwoodGrandSlamOverTheirSeatMark) {
    struct Case {
        std::string_view why;
        char theirMark;
        std::string_view theirBid;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"void in their clubs", 'E', "1cE", 22, "7h"},
        {"four of their diamonds", 'E', "1dE", 22, "6h"},
        {"21 together", 'E', "1cE", 21, "6h"},
        {"no seat mark", ' ', "1cE", 22, "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("A2.AKQJT32.5432.", {.current = "3hN", .lastCall = "3hN", .lastBid = "1hN",
                                   .savedA = "1hN", .highSuit = 'h', .stage = 3},
              c.points, 2);
        g.nsBlackwood = 1;
        g.sideSeatLetterMark[2] = c.theirMark;
        setCall(g.ewLastBid, c.theirBid);
        EXPECT_EQ(decide(), c.expected);
    }
}

// Rule 13: our one-level suit, saved call D at four, 13 points, three aces and the queen second
// in our suit: six.
TEST_F(DecideSlamBiddingTest, SixAfterTheFourLevelCall) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    // Otherwise four spades (112.5, R10.7), placed above the current call.
    const Case cases[] = {{"AQ432.K2.A32.K32", "6s"}, {"AJ432.K2.A32.K32", "6s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        start(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = "1sS",
                       .savedD = "4sN", .highSuit = 's', .stage = 6},
              28, 1);
        EXPECT_EQ(decide(), c.expected);
    }
}

// After our strong two with a bare agreed suit, the small slam goes in saved call A's suit when
// we hold three of it or two headed by the queen.
TEST_F(DecideSlamBiddingTest, SmallSlamAfterOurStrongTwoMayChangeSuit) {
    struct Case {
        std::string_view hand;
        char strain;
    };
    const Case cases[] = {
        {"A.AK32.AKQ32.A32", 'h'},   // three hearts
        {"A.Q2.AKQ432.A432", 'h'},   // queen doubleton
        {"A.J2.AKQ432.A432", 's'},   // jack doubleton: our own suit
        {"AK.AK3.AKQ32.A32", 's'},   // two spades: our own suit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        start(c.hand, {.current = "4sS", .lastCall = "4sS", .lastBid = "2cS", .savedA = "2hN",
                       .highSuit = 's', .stage = 6},
              25, 1);
        Flag flag = 0;
        char strain = 'b';
        bidSmallSlam('h', flag, strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '6');
        EXPECT_EQ(flag, 1);
    }
}

// The fallback of the later rules: 6NT with 13 points; a pass when our last call is already in
// saved call A's strain; five of it otherwise.
TEST_F(DecideSlamBiddingTest, SlamOrFiveLevelFallback) {
    struct Case {
        int points;
        std::string_view lastCall;
        char level;
        char strain;
        std::string call;
    };
    const Case cases[] = {
        {13, "4dN", '6', 't', "none"},
        {12, "4dN", '5', 'c', "none"},
        {12, "4cN", '5', 'c', "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        handPoints = c.points;
        start("A32.KQ2.K432.432", {.current = "4dN", .lastCall = c.lastCall, .lastBid = "4dN",
                                   .savedA = "1cS", .highSuit = 'd', .stage = 6},
              28, 1);
        g.newBidLevel = '4';
        Flag flag = 0;
        char strain = 'b';
        EXPECT_EQ(slamOrFiveLevelFallback(flag, strain), c.call == "P");
        EXPECT_EQ(madeCall(), c.call);
        if (c.call == "none") {
            EXPECT_EQ(g.newBidLevel, c.level);
            EXPECT_EQ(strain, c.strain);
        } else {
            EXPECT_EQ(flag, 1);
            EXPECT_EQ(g.slamSequenceDone, 1);
        }
    }
}

// Notrump shown for our side: their 2NT under their seat mark, or our 1NT as saved call D.
TEST_F(DecideSlamBiddingTest, NotrumpShownTest) {
    struct Case {
        std::string_view why;
        char theirMark;
        std::string_view theirBid;
        std::string_view savedD;
        bool shown;
    };
    const Case cases[] = {
        {"their 2NT under their mark", 'E', "2tE", "", true},
        {"their 3NT under their mark", 'E', "3tE", "1tS", false},
        {"our 1NT, no mark", ' ', "2tE", "1tS", true},
        {"our 2NT, no mark", ' ', "", "2tS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("A32.KQ2.K432.432", {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN",
                                   .savedD = c.savedD, .highSuit = 'd', .stage = 6},
              28, 1);
        g.sideSeatLetterMark[2] = c.theirMark;
        setCall(g.ewLastBid, c.theirBid);
        EXPECT_EQ(notrumpShownTest(), c.shown);
    }
}

}  // namespace
