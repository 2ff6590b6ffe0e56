#include <string>
#include <string_view>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallCueBidEntryTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Partner in our suit after our jump: an ace is cue-bid and the side's cue-bid flag set;
// with no ace to show, the cheapest bid in the suit and the flag stays clear.
TEST_F(SeventhCallCueBidEntryTest, CueBidAnAceOrBidTheSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
        bool cueBid;
    };
    const Case cases[] = {
        {"KQ32.KQ432.A32.2", "4d", true},     // the diamond ace
        {"KQ32.KQ432.KQ2.2", "4h", false},    // no ace outside: hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "3hN", .lastCall = "3hN", .lastBid = "2cS",
                                   .savedD = "1sS", .savedF = "1sS", .highSuit = 'h',
                                   .stage = 6},
              20);
        g.auctionCharD = 'N';
        setOurJumpBid();
        EXPECT_EQ(groupCall(seventhCallCueBidAndJumpShiftRules), c.expected);
        EXPECT_EQ(sideCueBidMade() != 0, c.cueBid);
    }
}

// Our jump shift with a minimum: the cheapest bid in partner's major, else in our own suit.
TEST_F(SeventhCallCueBidEntryTest, MinimumAfterOurJumpShift) {
    struct Case {
        std::string_view partnersFirst;
        std::string expected;
    };
    const Case cases[] = {{"1hN", "3h"}, {"1cN", "3d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnersFirst);
        handPoints = 12;
        reach(southHolds("K32.Q32.AKJ32.32"), {.current = "3cN", .lastCall = "3cN",
                                               .lastBid = "1dS", .savedA = c.partnersFirst,
                                               .stage = 6});
        g.nsSlamAskState = ' ';
        g.seatFlagG[seatIndexNEWS(kSouth)] = 1;  // South made a jump shift
        EXPECT_EQ(groupCall(seventhCallCueBidAndJumpShiftRules), c.expected);
    }
}

// Rule 7: partner's 4NT after our jump shift in diamonds, his 4C and our 4D answer to it. With
// the slam conversation marked over and partner not on record as the 4NT asker his 4NT closed
// the conversation, a sign-off, and is passed; as the recorded asker he gets the reply, 5S with
// three aces. With the conversation still open and no asker on record his 4NT is no ask: the
// rules of this group make no call over it.
TEST_F(SeventhCallCueBidEntryTest, PartnersFourNotrumpAfterTheConversationClosed) {
    struct Case {
        const char* why;
        char blackwoodAsker;
        std::string expected;
        Flag conversationOver = 1;
    };
    const Case cases[] = {
        {"no 4NT asker on record: his sign-off is passed", 'b', "P"},
        {"North the recorded 4NT asker: the reply", 'N', "5s"},
        {"conversation open, no 4NT asker on record: no step answer", 'b', "none", 0},
        {"conversation open, North the recorded 4NT asker: the reply", 'N', "5s", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds("A.AKJ83.QT63.A98"), {.current = "4tN", .lastCall = "4tN",
                                               .lastBid = "4dS", .savedA = "1hS",
                                               .savedD = "3dS", .savedE = "4cN",
                                               .savedF = "4dS", .highSuit = 'd', .stage = 6},
              22);
        g.nsBlackwood = 1;
        g.slamSequenceDone = c.conversationOver;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(groupCall(seventhCallCueBidAndJumpShiftRules), c.expected);
    }
}

// Rule 12: their bid noted over our game. Their 5C over our 4S with no conversation running:
// pass; partner's 5NT over their bid, asked by partner: the six-level answer by our trump
// honours (six of our spades at the basic level). Rule 13: our strong opening and partner's ask
// pending at the six level: the conversation's step ends it with a pass.
TEST_F(SeventhCallCueBidEntryTest, TheirBidOverGameAndTheConversation) {
    struct Case {
        const char* why;
        std::string_view current;
        std::string_view lastCall;
        char askState;
        bool strongOpening;
        std::string expected;
    };
    const Case cases[] = {
        {"rule 12: their 5C over our 4S, no conversation: pass", "5cE", "4sN", ' ', false, "P"},
        {"rule 12: partner's 5NT asked by partner: the trump-honour answer (six, the basic level)",
         "5tN", "5tN", ' ', false, "6s"},
        {"rule 13: our strong opening, partner's six-level call pending: the step passes", "6sN",
         "6sN", '1', true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds("AK32.Q32.K32.432"), {.current = c.current, .lastCall = c.lastCall,
                                                .lastBid = c.lastCall, .savedA = "1sN",
                                                .savedD = "2sS", .highSuit = 's', .stage = 6},
              26);
        g.auctionCharC = 'E';
        g.nsSlamAskState = c.askState;
        if (c.lastCall == "5tN") g.grandSlamForceLetter() = 'N';
        if (c.strongOpening) setOurStrongOpeningMark();
        if (c.askState != ' ') setSideCueBidMade();  // rules 10 to 12 are skipped
        EXPECT_EQ(groupCall(seventhCallCueBidAndJumpShiftRules), c.expected);
    }
}

}  // namespace
