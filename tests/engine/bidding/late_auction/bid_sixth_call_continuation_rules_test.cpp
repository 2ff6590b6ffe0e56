#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallContinuationTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Our major raised, our help-suit try refused at three: pass with exactly six losers after a
// minor try, or with a five-five whose unbid five-card suit (else whose top suit) lacks the
// queen.
TEST_F(BidSixthCallContinuationTest, HelpSuitTryRefusedPasses) {
    struct Case {
        std::string_view hand;
        std::string_view savedE;
        bool helpSuit;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.AKQ32.A2.432", "3cS", true, "P"},      // six losers
        {"AK2.AKQ32.A2.432", "3cS", true, "none"},   // five losers
        {"K32.AKQ32.A2.432", "3cS", false, "none"},  // help-suit tries not played
        {"J5432.KQ432.2.32", "2sS", true, "P"},      // five spades to the jack
        {"AJ432.KQ432.2.32", "2sS", true, "none"},   // five spades to the ace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.savedE));
        reach(southHolds(c.hand), {.current = "3hN",
                                   .lastCall = "3hN",
                                   .lastBid = "3cS",
                                   .savedA = "1hS",
                                   .savedD = "2hN",
                                   .savedE = c.savedE,
                                   .highSuit = 'h',
                                   .stage = 5});
        flags({});
        g.nsHelpSuitG = c.helpSuit ? 1 : 0;
        EXPECT_EQ(groups({sixthCallConventionContinuationRules}), c.expected);
    }
}

// Partner's 1NT, then back to his diamonds: without Acol, four of our major with three of it
// and 13 points; not with five diamonds, nor under Acol.
TEST_F(BidSixthCallContinuationTest, FourOfOurMajorWithoutAcol) {
    struct Case {
        std::string_view hand;
        int points;
        bool acol;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.AQ432.K32.32", 13, false, "4h"},
        {"K32.AQ432.K32.32", 12, false, "none"},
        {"K32.AQ432.K32.32", 13, true, "none"},
        {"2.AQ432.K5432.32", 13, false, "none"},  // five diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.points));
        reach(southHolds(c.hand),
              {.current = "2dN",
               .lastCall = "2dN",
               .lastBid = "1hS",
               .savedA = "1dN",
               .savedD = "1tN",
               .savedE = "1hS",
               .highSuit = 'd',
               .stage = 5},
              c.points);
        flags({});
        g.nsAcol = c.acol ? 1 : 0;
        EXPECT_EQ(groups({sixthCallConventionContinuationRules}), c.expected);
        EXPECT_EQ(decided, c.expected == "none" ? 0 : 1);
    }
}

// Partner's three of our major after our new suit: the cheapest bid in it with 15, a pass
// below 13, and between them the later rules decide.
TEST_F(BidSixthCallContinuationTest, ThreeLevelPreference) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {{15, "4s"}, {12, "P"}, {14, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reach(southHolds("Q32.AQ432.K32.32"),
              {.current = "3sN",
               .lastCall = "3sN",
               .lastBid = "2hS",
               .savedA = "1sN",
               .savedD = "2sN",
               .savedE = "2hS",
               .highSuit = 's',
               .stage = 5},
              c.points);
        flags({});
        EXPECT_EQ(groups({sixthCallSlamAnswerRules}), c.expected);
    }
}

// Partner's 4NT: quantitative after our notrump with a long minor or more than 18 points (six
// of the minor with seven of it and the values, else 6NT with the aces, else our suit), an ace
// ask after a suit (the ace reply).
TEST_F(BidSixthCallContinuationTest, PartnersFourNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view savedE;
        int points;
        int ownPoints;
        std::string expected;
        char blackwoodAsker = 'N';     // the seat on record as the 4NT asker
        char gerberAsker = kNoStrain;  // the seat on record as the 4C asker
    };
    const Case cases[] = {
        {"2.32.AKQ5432.432", "2tS", 16, -1, "6d"},    // seven diamonds
        {"2.32.AKQ5432.432", "2tS", 15, -1, "5d"},    // seven diamonds, 15, one ace: our suit
        {"A2.32.AKQ532.432", "2tS", 15, 19, "6t"},    // six diamonds, 19 points, two aces
        {"32.32.KQJ532.K32", "2tS", 15, 19, "5d"},    // six diamonds, no ace: our suit
        {"32.32.KQJ532.K32", "2tS", 15, 18, "none"},  // six diamonds, 18 points
        {"A432.K32.A32.432", "3hS", 20, -1, "5h"},    // two aces
        // 7.11: partner on record only as our Gerber asker: his 4NT is no Blackwood ask.
        {"A432.K32.A32.432", "3hS", 20, -1, "none", kNoStrain, 'N'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.savedE) + " asker " +
                     c.blackwoodAsker);
        reach(southHolds(c.hand),
              {.current = "4tN",
               .lastCall = "4tN",
               .lastBid = "4tN",
               .savedA = "1dS",
               .savedE = c.savedE,
               .highSuit = 'd',
               .stage = 5},
              c.points);
        flags({});
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.auctionLetterPair[1] = c.gerberAsker;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        handPoints = c.ownPoints;
        EXPECT_EQ(groups({sixthCallSlamAnswerRules}), c.expected);
    }
}

// Partner's slam bid after our 5NT (rule 7.5): the answer's call, or, where it has nothing to
// say, exactly one pass with the turn left undecided: partner's small slam standing at the
// Intermediate level with an unbalanced hand, his grand slam at the Advanced level.
TEST_F(BidSixthCallContinuationTest, PartnersSlamAfterOurFiveNotrump) {
    struct Case {
        bool advanced;
        std::string_view partners;  // partner's slam, the current bid
        std::string_view hand;
        std::string expected;
        bool decidedAfter;
    };
    const Case cases[] = {
        {false, "6hN", "A432.K32.Q32.K32", "6t", true},   // balanced: notrump
        {false, "6hN", "A5432.K432.Q32.K", "P", false},   // unbalanced: the slam stands
        {true, "7hN", "A432.K32.Q32.K32", "P", false},    // nothing to say over seven
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.partners) + " " + std::string(c.hand));
        reach(southHolds(c.hand), {.current = c.partners,
                                   .lastCall = c.partners,
                                   .lastBid = c.partners,
                                   .savedA = "1hN",
                                   .savedD = "2dS",
                                   .savedE = "5tS",
                                   .highSuit = 'h',
                                   .stage = 6});
        flags({});
        g.levelBasic = 0;
        g.levelIntermediate = c.advanced ? 0 : 1;
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.nsSlamAskState = ' ';
        g.grandSlamForceLetter() = 'S';
        EXPECT_EQ(routine(), c.expected);
        EXPECT_EQ(decided != 0, c.decidedAfter);
    }
}

// Partner's 4NT ace ask overcalled by East's 5C, Advanced level: double with no ace (the one
// call of the turn, no pass after it), pass with one, the next suit up with two; each answer
// decides the turn.
TEST_F(BidSixthCallContinuationTest, AceReplyOverTheirCall) {
    struct Case {
        std::string_view hand;
        std::string expected;
        Flag decided;
    };
    const Case cases[] = {
        {"K32.K32.KQ432.32", "Db", 1},
        {"A32.K32.KQ432.32", "P", 1},
        {"A32.A32.KQ432.32", "5d", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5cE",
                                   .lastCall = "4tN",
                                   .lastBid = "4tN",
                                   .savedA = "1dN",
                                   .savedE = "2dS",
                                   .highSuit = 'd',
                                   .stage = 5});
        flags({});
        g.auctionHistory = {"1d", "P", "2d", "P", "4t", "5c"};
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.levelAdvanced = 1;
        g.auctionLetterPair[2] = 'N';
        EXPECT_EQ(groups({sixthCallSlamAnswerRules}), c.expected);
        EXPECT_EQ(decided, c.decided);
    }
}

// Partner's Michaels auction, Advanced level: over East's 5S the continuation doubles with 15
// and a singleton spade, and that double is the turn's one call. The Michaels bidder is read
// from his own note: partner noted as a weak jump overcaller is no Michaels bidder.
TEST_F(BidSixthCallContinuationTest, MichaelsContinuationDoubles) {
    struct Case {
        std::string_view why;
        char michaelsBidder;
        char weakJumpOvercaller;
        std::string expected;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's Michaels cue bid", 'N', ' ', "Db", 1},
        {"partner's weak jump overcall only", ' ', 'N', "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        reach(southHolds("2.AKJ32.KQ32.Q32"),
              {.current = "5sE", .lastCall = "4hN", .lastBid = "4hN", .highSuit = 'h', .stage = 5},
              18);
        flags({.their = "5sE"});
        g.auctionHistory = {"1h", "1s", "2s", "3s", "4h", "5s"};
        g.nsMichaelsCueB = 1;
        g.levelAdvanced = 1;
        g.michaelsBidderLetter() = c.michaelsBidder;
        g.weakJumpOvercallLetter() = c.weakJumpOvercaller;
        EXPECT_EQ(groups({sixthCallSlamAnswerRules}), c.expected);
        EXPECT_EQ(decided, c.decided);
    }
}

// After partner's double with our side's bid flag, at a later call: our suit at game force
// below game, six of our minor with the aces and values; with nothing to bid the routine still
// closes with one pass.
TEST_F(BidSixthCallContinuationTest, LaterCallAfterPartnersDouble) {
    struct Case {
        char highSuit;
        bool gameForcing;
        std::string expected;
        Flag decided;
    };
    const Case cases[] = {
        {'d', true, "4d", 1},
        {'d', false, "P", 0},  // no game force: the closing pass, not a turn without a call
        {'b', true, "P", 0},   // no suit of ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.highSuit) + (c.gameForcing ? " forcing" : ""));
        reach(southHolds("K32.32.AQ432.432"), {.current = "3dN",
                                               .lastCall = "3dN",
                                               .lastBid = "3dN",
                                               .savedA = "1dS",
                                               .highSuit = c.highSuit,
                                               .stage = 6});
        flags({.gameForcing = c.gameForcing});
        g.auctionFlagD = 1;
        g.nsBidRuleMark = 1;
        EXPECT_EQ(routine(), c.expected);
        EXPECT_EQ(decided, c.decided);
    }
}

// 7.9.1: after partner's double with our side's bid flag, his 4NT in our diamonds gets the
// Blackwood step (two aces: 5H) only while he is on record as the 4NT asker; a 4NT of his not
// recorded as an ask is no ace ask and gets no step answer.
TEST_F(BidSixthCallContinuationTest, FourNotrumpAfterPartnersDoubleNeedsHisAskOnRecord) {
    struct Case {
        char blackwoodAsker;
        std::string expected;
    };
    const Case cases[] = {{'N', "5h"}, {kNoStrain, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("asker ") + c.blackwoodAsker);
        reach(southHolds("A32.A2.KQ432.432"), {.current = "4tN",
                                               .lastCall = "4tN",
                                               .lastBid = "4tN",
                                               .savedA = "1dS",
                                               .highSuit = 'd',
                                               .stage = 6});
        flags({.gameForcing = true});
        g.auctionFlagD = 1;
        g.nsBidRuleMark = 1;
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(routine(), c.expected);
    }
}

// New-minor forcing: 1C 1H 1NT 2C 2D (no three hearts, no four spades). With five hearts,
// balanced and the spades stopped, 2NT; with six hearts, back to hearts; without the
// convention the rule is not taken.
TEST_F(BidSixthCallContinuationTest, NewMinorForcingContinuation) {
    struct Case {
        std::string_view hand;
        bool newMinor;
        std::string expected;
    };
    const Case cases[] = {
        {"KJ3.AQ432.32.Q32", true, "2t"},
        {"K3.AQJ432.32.Q32", true, "2h"},
        {"KJ3.AQ432.32.Q32", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "2dN",
                                   .lastCall = "2dN",
                                   .lastBid = "2dN",
                                   .savedA = "1hS",
                                   .savedD = "1tN",
                                   .savedE = "2cS",
                                   .highSuit = 'b',
                                   .stage = 5},
              24);
        flags({});
        g.nsNwMinor = c.newMinor ? 1 : 0;
        EXPECT_EQ(groups({sixthCallSlamAnswerRules}), c.expected);
    }
}

}  // namespace
