#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallTwoLevelTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

struct Row {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;
    bool twoLevelMark;  // the side's two-level opening mark
    bool weakTwos;
    bool advanced;
    bool stayman;
    std::string expected;
};

// Group 9 when the recorded seat is partner's: after a weak two the pass (not after a club);
// after Stayman our minor's slam try (4NT from four, six at the Advanced level above it, else
// the pass); spades with values after partner's Stayman hearts.
TEST_F(BidSixthCallTwoLevelTest, TwoLevelOpeningsAndStaymanSlamTries) {
    const LateAuction weakTwo = {.current = "3hN",
                                 .lastCall = "3hN",
                                 .lastBid = "2hN",
                                 .savedA = "2hN",
                                 .highSuit = 'h',
                                 .stage = 5};
    const LateAuction minorAtFour = {.current = "4dN",
                                     .lastCall = "4dN",
                                     .lastBid = "4dN",
                                     .savedA = "1tS",
                                     .savedD = "2cN",
                                     .savedE = "2dS",
                                     .highSuit = 'd',
                                     .stage = 5};
    LateAuction minorAtFive = minorAtFour;
    minorAtFive.current = "5dN";
    minorAtFive.lastCall = "5dN";
    minorAtFive.lastBid = "5dN";
    const LateAuction spades = {.current = "2sN",
                                .lastCall = "2sN",
                                .lastBid = "2sN",
                                .savedA = "1tS",
                                .savedD = "2hN",
                                .savedE = "1tS",
                                .highSuit = 's',
                                .stage = 5};
    const Row rows[] = {
        {"2: after partner's weak two, pass", "K32.Q32.AJ43.K32", weakTwo, 16, true, true, false,
         false, "P"},
        {"2: no two-level mark", "K32.Q32.AJ43.K32", weakTwo, 16, false, true, false, false,
         "none"},
        {"4: our diamonds at four after Stayman: 4NT", "A2.KQ2.AKJ32.K32", minorAtFour, 20, false,
         false, false, true, "4t"},
        {"4: at five, Advanced: six", "A2.KQ2.AKJ32.K32", minorAtFive, 20, false, false, true,
         true, "6d"},
        {"4: at five, below Advanced: pass", "A2.KQ2.AKJ32.K32", minorAtFive, 20, false, false,
         false, true, "P"},
        {"8: spades after Stayman's hearts", "KQ32.Q32.AJ3.K32", spades, 20, false, false, false,
         true, "3s"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        flags({});
        g.auctionCharD = 'N';
        g.ewSideMarkF = r.twoLevelMark ? 1 : 0;
        g.nsTwoWeakBid = r.weakTwos ? 1 : 0;
        g.levelAdvanced = r.advanced ? 1 : 0;
        g.nsAskedStayman = r.stayman ? 1 : 0;
        g.nsBlackwood = 1;
        EXPECT_EQ(groups({sixthCallRecordedSeatRules, sixthCallTwoLevelAndNotrumpSlamRules}),
                  r.expected);
    }
}

// Partner's 5NT after his strong 2C with no suit of ours agreed: the trump-honour answer has
// no suit to bid, so no call is made and the turn is not counted as decided (the entry's closing
// pass follows).
TEST_F(BidSixthCallTwoLevelTest, FiveNotrumpAnswerWithoutASuitDecidesNothing) {
    reach(southHolds("K32.Q32.AJ43.K32"), {.current = "5tN",
                                           .lastCall = "5tN",
                                           .lastBid = "2cN",
                                           .savedA = "2cN",
                                           .highSuit = 'b',
                                           .stage = 5},
          20);
    flags({});
    g.auctionCharD = 'N';
    g.ewSideMarkF = 1;
    g.nsTwoWeakBid = 1;
    g.levelBasic = 0;
    g.levelAdvanced = 0;
    g.grandSlamForceLetter() = 'N';
    EXPECT_EQ(groups({sixthCallTwoLevelAndNotrumpSlamRules}), "none");
    EXPECT_EQ(decided, 0);
}

// Partner's 5NT grand-slam force after his strong 2C, our hearts agreed: six hearts by our
// trump honours. The force is read from the seat that made it: partner noted as the Michaels
// bidder has made no force, and the answer is not given.
TEST_F(BidSixthCallTwoLevelTest, FiveNotrumpForceIsReadFromTheForcingSeat) {
    struct Case {
        std::string_view why;
        char forcingSeat;
        char michaelsBidder;
        std::string expected;
    };
    const Case cases[] = {
        {"partner's grand-slam force", 'N', ' ', "6h"},
        {"partner noted as the Michaels bidder only", ' ', 'N', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        reach(southHolds("K32.Q432.J43.K32"),
              {.current = "5tN",
               .lastCall = "5tN",
               .lastBid = "2cN",
               .savedA = "2cN",
               .highSuit = 'h',
               .stage = 5},
              20);
        flags({});
        g.auctionCharD = 'N';
        g.ewSideMarkF = 1;
        g.nsTwoWeakBid = 1;
        g.levelBasic = 0;
        g.levelIntermediate = 1;
        g.levelAdvanced = 0;
        g.grandSlamForceLetter() = c.forcingSeat;
        g.michaelsBidderLetter() = c.michaelsBidder;
        EXPECT_EQ(groups({sixthCallTwoLevelAndNotrumpSlamRules}), c.expected);
    }
}

// Partner's 5NT grand-slam force after our weak two in hearts: six hearts by our trump
// honours, the force read from the seat that made it.
TEST_F(BidSixthCallTwoLevelTest, FiveNotrumpForceAfterOurWeakTwo) {
    reach(southHolds("32.KQ5432.A32.32"),
          {.current = "5tN",
           .lastCall = "5tN",
           .lastBid = "2hS",
           .savedA = "2hS",
           .highSuit = 'h',
           .stage = 5},
          20);
    flags({});
    g.nsTwoWeakBid = 1;
    g.levelBasic = 0;
    g.levelIntermediate = 0;
    g.levelAdvanced = 0;
    g.grandSlamForceLetter() = 'N';
    EXPECT_EQ(groups({sixthCallFitAndSlamRules}), "6h");
}

}  // namespace
