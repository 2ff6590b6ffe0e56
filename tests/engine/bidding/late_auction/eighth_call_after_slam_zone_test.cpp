#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using EighthCallAfterSlamZoneTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Without cue bids and without a slam conversation the sixth call's rules make the call (rule
// 47: partner's game in hearts stands for this minimum); after cue bids the later rules go on
// to our suit, and with partner in our suit at game and nothing to add they pass.
TEST_F(EighthCallAfterSlamZoneTest, CueBidsDecideWhoCarriesOn) {
    struct Case {
        bool cueBids;
        std::string_view partnersCall;
        std::string expected;
    };
    const Case cases[] = {
        {false, "4hN", "P"},
        {true, "4hN", "4s"},
        {true, "5sN", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnersCall);
        reach(southHolds("KJ432.K32.Q32.32"),
              {.current = c.partnersCall, .lastCall = c.partnersCall, .lastBid = c.partnersCall,
               .highSuit = 's'},
              14);
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(groupCall(eighthCallRulesAfterSlamZone), c.expected);
    }
}

// The routine: whatever the later rules leave open ends in exactly one pass.
TEST_F(EighthCallAfterSlamZoneTest, RoutineEndsWithOneCall) {
    reach(southHolds("KJ432.K32.Q32.32"),
          {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN", .highSuit = 'b'});
    g.nsSlamAskState = ' ';
    EXPECT_EQ(routineCall(bidEighthCall), "P");
}

// Our minor after cue bids, two aces and shortness outside partner's suit: six. Any void or
// singleton outside his suit counts, not only the first one in the hand.
TEST_F(EighthCallAfterSlamZoneTest, SixInOurMinorWithShortnessOutsidePartnersSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK432.5.Q76432.A", "6d"},    // singletons in hearts (his suit) and clubs
        {"AK432.54.A76432.", "6d"},    // a club void
        {"AK432.5.Q7643.A2", "5d"},    // the heart singleton alone: our suit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4hN", .lastCall = "4hN", .lastBid = "3sS",
                                   .savedF = "3cS", .highSuit = 'd'},
              16);
        g.nsCueBidMade = 1;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(groupCall(eighthCallRulesAfterSlamZone), c.expected);
    }
}

// After our strong two (our 2C), partner's 5NT ask over our suit: the six-level answer by our
// trump honours, by the Advanced level's steps when that level is set.
TEST_F(EighthCallAfterSlamZoneTest, StrongTwoFiveNotrumpAnsweredByTrumpHonours) {
    struct Case {
        std::string_view hand;
        bool advanced;
        std::string expected;
    };
    const Case cases[] = {
        {"AK432.K32.Q32.32", false, "6s"},
        {"AKQ32.K32.Q32.32", true, "6s"},
        {"AK432.K32.Q32.32", true, "6h"},
        {"A5432.K32.Q32.32", true, "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "5tN", .lastCall = "5tN", .lastBid = "2cS", .highSuit = 's', .stage = 8});
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = ' ';
        g.nsCueBidMade = 0;
        g.grandSlamForceLetter() = 'N';
        g.levelBasic = c.advanced ? 0 : 1;
        g.levelIntermediate = 0;
        g.levelAdvanced = c.advanced ? 1 : 0;
        EXPECT_EQ(groupCall(eighthCallRulesAfterSlamZone), c.expected);
    }
}

// Rule 74: after cue bids, partner's 4NT ask led to his 5NT king ask, still pending: the
// slam-ask dispatch answers it (two kings: six hearts).
TEST_F(EighthCallAfterSlamZoneTest, RunningConversationAfterPartnersAskTakesTheTurn) {
    reach(southHolds("K432.K32.Q32.432"),
          {.current = "5tN", .lastCall = "5tN", .lastBid = "5tN", .highSuit = 's'}, 24);
    g.nsBlackwood = 1;
    g.nsRkc = 0;
    g.nsCueBidMade = 1;
    g.nsSlamAskState = '1';
    g.auctionLetterPair[2] = 'N';
    EXPECT_EQ(groupCall(eighthCallRulesAfterSlamZone), "6h");
}

}  // namespace
