#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallStrongTwoAceAskTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// After our strong two, our suit below game: the ace ask with the values and no void, else the
// cheapest bid in the suit.
TEST_F(SeventhCallStrongTwoAceAskTest, OurSuitBelowGame) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {{14, "4h"}, {24, "4t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reach(southHolds("KQ32.AKQ32.K32.2"), {.current = "3hN", .lastCall = "3hN",
                                               .lastBid = "2cS", .highSuit = 'h', .stage = 6},
              c.points);
        g.nsTwoWeakBid = 1;
        g.nsBlackwood = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
    }
}

// Short in partner's spades with an equal two-suiter: the suit of ours with more high-card
// points than his second suit, the current suit left on his suit.
TEST_F(SeventhCallStrongTwoAceAskTest, TwoSuiterAgainstPartnersSecondSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {".AKQ432.KQJ432.2", "4h"},
        {".Q65432.AKQJ43.2", "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "3tN", .lastCall = "3tN", .lastBid = "2cS",
                                   .savedA = "1sN", .savedF = "2dN", .stage = 6},
              20);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

// Partner's four of his clubs after his notrump marker, with three aces and support: 5NT with
// all four aces and one spade fewer than clubs (the turn ends there, the consult alert raised),
// else back to his clubs one level up.
TEST_F(SeventhCallStrongTwoAceAskTest, HisFourLevelBidAfterHisNotrumpMarker) {
    struct Case {
        std::string_view hand;
        std::string expected;
        Flag ended;
    };
    const Case cases[] = {
        {"A32.A32.A32.A432", "5t", 1},  // four aces, three spades and four clubs
        {"A2.A432.A32.A432", "5c", 0},  // four aces, spades two short of clubs
        {"A32.A32.K32.A432", "5c", 0},  // three aces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4cN", .lastCall = "4cN", .lastBid = "2cS",
                                   .savedA = "2dN", .savedD = "3tN", .savedE = "3cN",
                                   .savedF = "2sN", .stage = 6},
              26);
        g.auctionFlagB = 1;  // partner's notrump marker
        g.alertConsultM = 1;
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
        EXPECT_EQ(ctx.ended, c.ended);
        if (c.ended) {
            EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
        }
    }
}

// Partner's 5NT after his notrump marker: six of his heart suit with four of them and two aces;
// without the support nothing fits and the seat passes.
TEST_F(SeventhCallStrongTwoAceAskTest, HisFiveNotrumpWithSupportForHisSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.K432.A32.432", "6h"},
        {"A432.J32.A32.432", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5tN", .lastCall = "5tN", .lastBid = "2cS",
                                   .savedA = "2dN", .savedD = "3tN", .savedE = "3cN",
                                   .savedF = "2hN", .stage = 6},
              22);
        g.auctionFlagB = 1;
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
    }
}

// Partner's four of his hearts raised from his first suit, our seven hearts with the tricks and
// two aces: six with the trump king, else nothing fits and the seat passes.
TEST_F(SeventhCallStrongTwoAceAskTest, SixInHisSuitWithOurSevenCardSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A2.KQJ5432.A2.32", "6h"},
        {"A2.QJT5432.A2.K3", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4hN", .lastCall = "4hN", .lastBid = "2cS",
                                   .savedA = "2hN", .savedE = "2hN", .highSuit = 'h',
                                   .stage = 6},
              26);
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
    }
}

}  // namespace
