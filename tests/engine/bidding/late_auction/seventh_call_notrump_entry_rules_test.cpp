#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallNotrumpEntryTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// New-minor forcing: partner shows hearts after our 1S and 1NT; game in the better major.
TEST_F(SeventhCallNotrumpEntryTest, NewMinorForcingGameInTheBetterMajor) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK432.Q5432.2.32", "4s"},   // five-five: spades
        {"AK32.Q5432.32.32", "4s"},   // one heart more, the spades hold the points
        {"5432.AKQ32.432.2", "4h"},   // one heart more, the hearts hold the points
        {"432.AKQ32.5432.2", "4h"},   // three spades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "3hN", .lastCall = "3hN", .lastBid = "2cN",
                                   .savedA = "1sS", .savedD = "1tS", .savedE = "2dS",
                                   .highSuit = 's', .stage = 6},
              25);
        g.nsNwMinor = 1;
        EXPECT_EQ(groupCall(seventhCallNotrumpAndStaymanRules), c.expected);
    }
}

// After Stayman, partner's quantitative 4NT is accepted at exactly the top of our range; above
// it the Stayman auction passes.
TEST_F(SeventhCallNotrumpEntryTest, StaymanQuantitativeAtTheExactCount) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {{17, "6t"}, {18, "P"}, {16, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        handPoints = c.points;
        reach(southHolds("A32.KQ2.KJ32.Q32"), {.current = "4tN", .lastCall = "4tN",
                                               .lastBid = "2dS", .savedF = "2tN", .stage = 6});
        g.nsT15To17 = 1;
        g.nsAskedStayman = 1;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(groupCall(seventhCallNotrumpAndStaymanRules), c.expected);
    }
}

// Rule 12: after Stayman with our hearts agreed, partner's 4NT gets the Blackwood step (two
// aces: 5H) only while he is on record as the 4NT asker; a 4NT of his not recorded as an ask
// gets no step answer.
TEST_F(SeventhCallNotrumpEntryTest, StaymanFourNotrumpNeedsHisAskOnRecord) {
    struct Case {
        char blackwoodAsker;
        std::string expected;
    };
    const Case cases[] = {{'N', "5h"}, {kNoStrain, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("asker ") + c.blackwoodAsker);
        reach(southHolds("A32.KQ32.A432.32"), {.current = "4tN",
                                               .lastCall = "4tN",
                                               .lastBid = "2hS",
                                               .savedD = "2cN",
                                               .highSuit = 'h',
                                               .stage = 6});
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsAskedStayman = 1;
        g.nsSlamAskState = ' ';
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(groupCall(seventhCallNotrumpAndStaymanRules), c.expected);
    }
}

// Partner answered our ace ask over their call, below six: the slam decision has the turn and
// the later entry rules are not tried, whether it calls or not. Without that answer (or at the
// six level) the Stayman auction's strong hand passes.
TEST_F(SeventhCallNotrumpEntryTest, AnswerToOurAceAskOverTheirCallGoesToTheSlamDecision) {
    struct Case {
        std::string_view why;
        char answerer;         // the seat that answered our ask over their call
        std::string_view ask;  // our saved call F
        std::string_view current;
        bool gerber;
        std::string expected;
        bool taken;
    };
    const Case cases[] = {
        // An ace missing, no suit agreed: the five-level bid (111.3) in our notrump (R11, step T).
        {"Blackwood answered over their call", 'N', "4tS", "5hN", false, "5t", true},
        {"Gerber answered over their call", 'N', "4cS", "5hN", true, "5t", true},
        {"Gerber not played", 'N', "4cS", "5hN", false, "P", false},
        {"answered without interference", ' ', "4tS", "5hN", false, "P", false},
        {"an opponent answered", 'E', "4tS", "5hN", false, "P", false},
        {"the auction at six", 'N', "4tS", "6hN", false, "P", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds("AK32.KQ2.AJ3.K32"),
              {.current = c.current, .lastCall = c.current, .lastBid = "4tS", .savedD = "1tS",
               .savedF = c.ask, .stage = 6},
              30);
        g.nsBlackwood = 1;
        g.nsGerber = c.gerber ? 1 : 0;
        g.nsAskedStayman = 1;
        g.nsSlamAskState = ' ';
        g.alertAskerLetters[1] = c.answerer;
        EXPECT_EQ(groupCall(seventhCallNotrumpAndStaymanRules), c.expected);
        EXPECT_EQ(ctx.slamDecisionTaken, c.taken ? 1 : 0);
    }
}

// The slam decision's own call: partner's 4H standing as his answer to our ask over their 5D,
// and our two aces: 5NT asking for kings.
TEST_F(SeventhCallNotrumpEntryTest, SlamDecisionMakesItsCall) {
    reach(southHolds("A2.KQJ432.A32.K2"),
          {.current = "5dE", .lastCall = "4hN", .lastBid = "4hN", .savedA = "1hS",
           .savedF = "4tS", .highSuit = 'h', .stage = 6},
          30);
    g.nsBlackwood = 1;
    g.nsSlamAskState = '0';
    g.acesShownA = 2;
    g.opponentsCueBidSuit = 1;
    g.auctionFlagG = 1;
    g.alertAskerLetters[1] = 'N';
    EXPECT_EQ(groupCall(seventhCallNotrumpAndStaymanRules), "5t");
}

// The routine: an entry rule's bid is the turn's one call; the later steps add nothing.
TEST_F(SeventhCallNotrumpEntryTest, EntryRuleBidIsTheTurnsOnlyCall) {
    reach(southHolds("AK432.Q5432.2.32"),
          {.current = "3hN", .lastCall = "3hN", .lastBid = "2cN", .savedA = "1sS",
           .savedD = "1tS", .savedE = "2dS", .highSuit = 's', .stage = 6});
    g.nsNwMinor = 1;
    g.userCallMeaningB = 1;  // step 4 would pass if no call had been made
    g.nsSlamAskState = ' ';
    EXPECT_EQ(routineCall(bidSeventhCall), "4s");
}

}  // namespace
