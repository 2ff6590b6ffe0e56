#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using EighthCallSlamZoneTest = LateCallTest;

// South's hand alone matters; the rest of the pack goes round the other seats.
std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Partner's 4NT is answered by the Blackwood reply only with Blackwood on; without it the
// game stands (rule 30: no conversation, the seat passes).
TEST_F(EighthCallSlamZoneTest, AnswersPartnersBlackwood) {
    struct Case {
        bool blackwood;
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {true, "A432.A5432.32.32", "5h"},    // two aces
        {true, "A432.65432.32.32", "5d"},    // one ace
        {false, "A432.A5432.32.32", "P"},  // 4NT means nothing to us: rule 30 passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4tN", .lastCall = "4tN", .lastBid = "4tN"});
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.nsRkc = 0;
        g.auctionLetterPair[2] = 'N';
        EXPECT_EQ(groupCall(eighthCallSlamZoneRules), c.expected);
    }
}

// Aces, kings, queens and two short suits between 22 points: six of the agreed suit, with the
// jump noted over partner's four-level bid.
TEST_F(EighthCallSlamZoneTest, SlamWithControlsAndShortness) {
    struct Case {
        int points;
        std::string_view current;
        std::string expected;
        bool jump;
    };
    const Case cases[] = {
        {22, "4sN", "6s", true},
        {22, "5sN", "6s", false},
        {21, "4sN", "P", false},  // two points short (the bare king is no useful singleton):
                                  // game reached, rule 30 passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reach(southHolds("AKQ432.AQ5432..K"),
              {.current = c.current, .lastCall = c.current, .lastBid = c.current, .highSuit = 's'},
              c.points);
        EXPECT_EQ(groupCall(eighthCallSlamZoneRules), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.jump);
    }
}

// Partner names a slam after a 5NT ask: the answer to it, and always exactly one call of ours,
// even where the answer has nothing to say (the Basic level) and would leave the turn empty.
TEST_F(EighthCallSlamZoneTest, PartnersSlamAfterFiveNotrumpLeavesOneCall) {
    struct Case {
        bool basic;
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {false, "A432.K32.Q32.K32", "6t"},   // balanced: notrump
        {false, "A5432.K432.Q32.K", "P"},    // unbalanced: stands, the pending refusal a pass
        {true, "A432.K32.Q32.K32", "P"},     // nothing to say: a pass, not an empty turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "6hN", .lastCall = "6hN", .lastBid = "6hN",
                                   .highSuit = 's'});
        g.levelBasic = c.basic ? 1 : 0;
        g.levelIntermediate = c.basic ? 0 : 1;
        g.levelAdvanced = 0;
        g.nsSlamAskState = ' ';
        g.grandSlamForceLetter() = 'N';
        EXPECT_EQ(routineCall(bidEighthCall), c.expected);
    }
}

// Partner's 5NT grand slam force is the current bid: the answer by our trump honours (at the
// Basic level, six of our agreed spades), whether or not the opponents have doubled the 5NT.
// A pass would leave the force in as the contract.
TEST_F(EighthCallSlamZoneTest, PartnersFiveNotrumpAnsweredByTrumpHonoursDoubledOrNot) {
    for (std::string_view current : {"5tN", "5tD"}) {
        SCOPED_TRACE(current);
        reach(southHolds("AK432.K32.Q32.32"),
              {.current = current, .lastCall = "5tN", .lastBid = "5tN", .highSuit = 's'});
        g.nsCueBidMade = 0;
        g.nsSlamAskState = ' ';
        g.grandSlamForceLetter() = 'N';
        g.levelBasic = 1;
        g.levelIntermediate = 0;
        g.levelAdvanced = 0;
        EXPECT_EQ(routineCall(bidEighthCall), "6s");
    }
}

// Rule 1: partner answered our ace ask over their call, below six: the slam decision. With
// partner's 4H standing as his answer over their 5D and our two aces, its first rule asks for
// kings with 5NT, whatever aces partner showed before; without that answer, rule 30 hands the
// game to the slam-ask dispatch, where six of our suit over their cue bid (held by the ace,
// every ace between us) is bid. When it makes no call the rest of the slam-zone rules are not
// tried.
TEST_F(EighthCallSlamZoneTest, SlamDecisionAfterPartnersAnswerOverTheirCall) {
    struct Case {
        std::string_view why;
        char answerer;
        std::string_view firstBid;
        int partnerAces;
        std::string expected;
    };
    const Case cases[] = {
        {"Blackwood answered over their call", 'N', "4tS", 2, "5t"},
        {"an ace missing", 'N', "4tS", 1, "5t"},
        // Outside rule 1, rule 30 hands the game to the slam-ask dispatch: the same decision.
        {"answered without interference", ' ', "4tS", 2, "6h"},
        {"our first bid not the ask", 'N', "1hS", 2, "5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds("A2.KQJ432.A32.K2"),
              {.current = "5dE", .lastCall = "4hN", .lastBid = "4hN", .savedA = "1hS",
               .highSuit = 'h', .stage = 8},
              30);
        setCall(g.nsFirstBid, c.firstBid);
        g.nsBlackwood = 1;
        g.nsSlamAskState = '0';
        g.acesShownA = c.partnerAces;
        g.opponentsCueBidSuit = 1;
        g.auctionFlagG = 1;
        g.alertAskerLetters[1] = c.answerer;
        EXPECT_EQ(groupCall(eighthCallSlamZoneRules), c.expected);
    }
}

// Rule 17: our strong two, our 2NT, our own 4C ask answered and a six-card suit: the
// continuation after the reply makes the call (here our small slam doubled runs to notrump);
// a 4NT asker on our side, or a five-card suit, leaves the hand to the later rules (rule 30:
// no conversation, the seat passes).
TEST_F(EighthCallSlamZoneTest, StrongTwoGerberAnsweredGoesToTheContinuation) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        char blackwoodAsker;
        std::string expected;
    };
    const Case cases[] = {
        {"our Gerber answered, six spades", "AKQJ32.A2.K32.A2", 'b', "6t"},
        {"a 4NT asker too", "AKQJ32.A2.K32.A2", 'S', "P"},
        {"five spades only", "AKQJ3.A32.K32.A2", 'b', "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds(c.hand), {.current = "6cN", .lastCall = "6cN", .lastBid = "2cS",
                                   .savedA = "2cS", .savedD = "2tS", .highSuit = 'b', .stage = 8});
        g.ewSideMarkF = 1;
        g.nsSlamAskState = ' ';
        g.levelAdvanced = 1;
        g.doubleStateMark = 1;
        g.doublerLetter = 'E';
        g.auctionLetterPair[1] = 'S';
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(groupCall(eighthCallSlamZoneRules), c.expected);
    }
}

// Rule 16: our clubs agreed at the four level and partner's 4D over them, with our mark: clubs
// bid on at the held level, the level of the last bid in the auction (5C over his 4D). A level
// left over from an earlier seat's turn that tried six and then passed does not carry into
// ours: it would make the bid on a small slam in clubs.
TEST_F(EighthCallSlamZoneTest, BidOnAtTheLevelOfTheLastBid) {
    for (const char leftOver : {'4', '6'}) {
        SCOPED_TRACE(leftOver);
        reach(southHolds("A2.K32.Q32.AKJ32"),
              {.current = "4dN", .lastCall = "4dN", .lastBid = "4cS", .savedA = "1hN",
               .savedD = "2cS", .savedE = "2dN", .savedF = "3cS", .highSuit = 'c'});
        g.nsSlamAskState = ' ';
        g.nsCueBidMade = 0;
        g.auctionCharD = 'S';
        g.newBidLevel = leftOver;
        EXPECT_EQ(routineCall(bidEighthCall), "5c");
    }
}

}  // namespace
