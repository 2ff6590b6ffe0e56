#include "engine/bidding/late_auction/tenth_and_later_calls.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

class TenthAndLaterCallsTest : public LateCallTest {
protected:
    // Partner's 5NT grand slam force standing over our suit at South's tenth or eleventh call,
    // no cue bid and no slam conversation running, at the playing level given (0 Basic, 1
    // Intermediate, 2 Advanced).
    void reachPartnersFiveNotrump(void (*routine)(), std::string_view hand,
                                  std::string_view current, std::string_view lastBid,
                                  char highSuit, int level) {
        reach(southHolds(hand),
              {.current = current, .lastCall = "5tN", .lastBid = lastBid, .highSuit = highSuit,
               .stage = routine == bidTenthCall ? 9 : 10});
        g.nsCueBidMade = 0;
        g.nsSlamAskState = ' ';
        g.grandSlamForceLetter() = 'N';
        g.levelIntermediate = level == 1 ? 1 : 0;
        g.levelAdvanced = level == 2 ? 1 : 0;
        g.levelBasic = level == 0 ? 1 : 0;
    }
};

struct Case {
    std::string_view hand;
    std::string_view lastCall;  // partner's last call, which stands as the current bid
    char highSuit;
    bool cueBids;
    std::string expected;
    char blackwoodAsker = 'N';  // the seat on record as the 4NT asker
};

TEST_F(TenthAndLaterCallsTest, TenthCall) {
    const Case cases[] = {
        // Partner's 4NT: the Blackwood reply (two aces).
        {"A432.A5432.32.32", "4tN", 'b', false, "5h"},
        // Partner's 4NT not on record as his ask is natural: no step answer, and with
        // nothing else to say the seat passes.
        {"A432.A5432.32.32", "4tN", 'b', false, "P", kNoStrain},
        // After our cue bids, partner elsewhere: back to our suit.
        {"AK432.K32.Q32.32", "5hN", 's', true, "5s"},
        // Nothing to say: pass.
        {"AK432.K32.Q32.32", "5hN", 's', false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " asker " + c.blackwoodAsker);
        reach(southHolds(c.hand), {.current = c.lastCall, .lastCall = c.lastCall,
                                   .lastBid = c.lastCall, .highSuit = c.highSuit, .stage = 9});
        g.auctionLetterPair[2] = c.blackwoodAsker;
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidTenthCall), c.expected);
    }
}

TEST_F(TenthAndLaterCallsTest, EleventhOrLaterCall) {
    const Case cases[] = {
        // No suit named and no Gerber ask: pass.
        {"AK432.K32.Q32.32", "5hN", 'b', true, "P"},
        // After our cue bids, partner in another suit: back to ours.
        {"AK432.K32.Q32.32", "5dN", 'h', true, "5h"},
        // Partner's five of our suit, our trumps headed down to the jack: bid on.
        {"AK4.KQJ2.Q32.432", "5hN", 'h', true, "6h"},
        {"AK4.K432.Q32.432", "5hN", 'h', true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = c.lastCall, .lastCall = c.lastCall,
                                   .lastBid = c.lastCall, .highSuit = c.highSuit, .stage = 10});
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidEleventhOrLaterCall), c.expected);
    }
}

// Partner's 5NT standing with our suit named and no conversation running: the six-level
// answer by our trump honours, seven at the Intermediate level with two top honours, the
// Advanced level's steps by the honours. Tenth call (rule 6) and eleventh (rule 1).
struct FiveNotrumpCase {
    std::string_view hand;
    char highSuit;
    int level;  // 0 Basic, 1 Intermediate, 2 Advanced
    std::string expected;
};

TEST_F(TenthAndLaterCallsTest, PartnersFiveNotrumpAnsweredByTrumpHonours) {
    const FiveNotrumpCase cases[] = {
        {"AK432.K32.Q32.32", 's', 0, "6s"},
        {"AK432.K32.Q32.32", 's', 1, "7s"},
        {"A5432.K32.Q32.32", 's', 1, "6s"},
        {"AKQ32.K32.Q32.32", 's', 2, "6s"},
        {"AK432.K32.Q32.32", 's', 2, "6h"},
        {"32.J5432.AQ2.K32", 'h', 2, "6c"},
    };
    for (void (*routine)() : {bidTenthCall, bidEleventhOrLaterCall}) {
        for (const FiveNotrumpCase& c : cases) {
            SCOPED_TRACE(std::string(c.hand) + " level " + std::to_string(c.level));
            reachPartnersFiveNotrump(routine, c.hand, "5tN", "5tN", c.highSuit, c.level);
            EXPECT_EQ(routineCall(routine), c.expected);
        }
    }
}

// Partner's 5NT doubled by the opponents still asks: the answer by trump honours, not a pass.
TEST_F(TenthAndLaterCallsTest, PartnersFiveNotrumpDoubledIsAnswered) {
    for (void (*routine)() : {bidTenthCall, bidEleventhOrLaterCall}) {
        reachPartnersFiveNotrump(routine, "AK432.K32.Q32.32", "5tD", "5tN", 's', 0);
        EXPECT_EQ(routineCall(routine), "6s");
    }
}

// The six-level answer left without a call under the opponents' weak-two marks (ours no strong
// two): the routine's closing step passes, so the turn holds exactly one call.
TEST_F(TenthAndLaterCallsTest, TrumpHonourAnswerWithoutACallEndsInAPass) {
    for (void (*routine)() : {bidTenthCall, bidEleventhOrLaterCall}) {
        reachPartnersFiveNotrump(routine, "AK432.K32.Q32.32", "5tN", "3sS", 's', 0);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;
        g.sideSeatLetterMark[2] = 'E';
        EXPECT_EQ(routineCall(routine), "P");
    }
}

// Our 5NT, then partner's slam outside our suit: the answer to it (tenth call rule 5, eleventh
// call rule 2), and exactly one call of ours where the answer has nothing to say (the Basic
// level) or lets partner's slam stand.
TEST_F(TenthAndLaterCallsTest, PartnersSlamAfterOurFiveNotrumpLeavesOneCall) {
    struct SlamCase {
        int level;  // 0 Basic, 1 Intermediate
        std::string_view hand;
        std::string expected;
    };
    const SlamCase cases[] = {
        {1, "A432.K32.Q32.K32", "6t"},  // balanced: notrump
        {1, "A5432.K432.Q32.K", "P"},   // unbalanced: the slam stands
        {0, "A432.K32.Q32.K32", "P"},   // nothing to say: a pass, not an empty turn
    };
    for (void (*routine)() : {bidTenthCall, bidEleventhOrLaterCall}) {
        for (const SlamCase& c : cases) {
            SCOPED_TRACE(std::string(c.hand) + " level " + std::to_string(c.level));
            reach(southHolds(c.hand), {.current = "6hN",
                                       .lastCall = "6hN",
                                       .lastBid = "6hN",
                                       .highSuit = 's',
                                       .stage = routine == bidTenthCall ? 9 : 10});
            g.nsCueBidMade = 0;
            g.nsSlamAskState = ' ';
            g.auctionCharD = 'S';
            g.grandSlamForceLetter() = 'S';
            g.levelBasic = c.level == 0 ? 1 : 0;
            g.levelIntermediate = c.level == 1 ? 1 : 0;
            g.levelAdvanced = 0;
            EXPECT_EQ(routineCall(routine), c.expected);
        }
    }
}

// A slam conversation still running at the tenth and later calls: partner's 5NT king ask
// pending is answered by the slam-ask dispatch (two kings: six hearts), at the tenth call
// (rule 4) and later with Blackwood played (rule 4) or not (rule 6, our suit named).
TEST_F(TenthAndLaterCallsTest, RunningConversationTakesTheTurn) {
    struct Row {
        const char* why;
        int stage;
        bool blackwood;
        std::string expected;
    };
    const Row rows[] = {
        {"tenth call, rule 4", 9, true, "6h"},
        {"eleventh call, rule 4", 10, true, "6h"},
        {"eleventh call, rule 6: the king count without Blackwood", 10, false, "6s"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        reach(southHolds("K432.K32.Q32.432"), {.current = "5tN", .lastCall = "5tN",
                                                .lastBid = "5tN", .highSuit = 's',
                                                .stage = r.stage});
        g.nsBlackwood = r.blackwood ? 1 : 0;
        g.nsRkc = 0;
        g.nsCueBidMade = 0;
        g.nsSlamAskState = '1';
        EXPECT_EQ(routineCall(r.stage == 9 ? bidTenthCall : bidEleventhOrLaterCall), r.expected);
    }
}

}  // namespace
