#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallBeforeHandOverTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Our 1NT, partner's quantitative 4NT: 6NT with a maximum and a balanced hand, else pass.
TEST_F(SeventhCallBeforeHandOverTest, QuantitativeFourNotrumpOverOurNotrump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"KQ32.K32.Q32.A32", "6t"},  // 14 points, balanced
        {"Q432.K32.Q32.A32", "P"},   // 11 points
        {"KQ32.K32.Q5432.A", "P"},   // 14 points, a singleton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4tN", .lastCall = "4tN", .lastBid = "1tS",
                                   .savedD = "2cN", .savedF = "1tS", .stage = 6},
              25);
        EXPECT_EQ(groupCall(seventhCallBeforeHandOverRules), c.expected);
    }
}

// 9: our 1NT and partner's 4C with Gerber played: the Gerber answer (one ace: 4H) while he is
// on record as the ace asker, as the Gerber asker or as the Blackwood asker where the user's
// 4C is noted while Blackwood is played; his 4C with no asker on record is no ask and gets no
// step answer.
TEST_F(SeventhCallBeforeHandOverTest, PartnersFourClubsOverOurNotrumpAnsweredOnlyAsAnAsk) {
    struct Case {
        const char* why;
        bool blackwood;
        char gerberAsker, blackwoodAsker;  // the seats on record as the askers, 'b' none
        std::string expected;
    };
    const Case cases[] = {
        {"his Gerber ask", false, 'N', kNoStrain, "4h"},
        {"his 4C noted as the Blackwood asker's", true, kNoStrain, 'N', "4h"},
        {"his 4C, no asker on record", false, kNoStrain, kNoStrain, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds("KQ32.K32.Q32.A32"), {.current = "4cN", .lastCall = "4cN",
                                               .lastBid = "1tS", .savedF = "1tS", .stage = 6},
              26);
        g.nsGerber = 1;
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.nsRkc = 0;
        g.auctionLetterPair[1] = c.gerberAsker;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(groupCall(seventhCallBeforeHandOverRules), c.expected);
    }
}

// Partner's diamonds carrying their later meaning, not forced: notrump with a strong hand and
// every other suit named (the diamond mark itself is not needed), else pass.
TEST_F(SeventhCallBeforeHandOverTest, NotrumpWithEveryOtherSuitNamed) {
    struct Case {
        bool clubsNamed;
        bool diamondsNamed;
        std::string expected;
    };
    const Case cases[] = {
        {true, false, "2t"},
        {true, true, "2t"},
        {false, true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clubsNamed << c.diamondsNamed);
        reach(southHolds("AK32.KQ2.Q32.AK2"), {.current = "2dN", .lastCall = "2dN",
                                                .lastBid = "1sS", .savedD = "1sS", .stage = 6},
              20);
        g.userCallMeaningA = 1;
        g.suitBidInAuction[suitIndexSHDC(kSpades)] = 1;
        g.suitBidInAuction[suitIndexSHDC(kHearts)] = 1;
        g.suitBidInAuction[suitIndexSHDC(kClubs)] = c.clubsNamed ? 1 : 0;
        g.suitBidInAuction[suitIndexSHDC(kDiamonds)] = c.diamondsNamed ? 1 : 0;
        EXPECT_EQ(groupCall(seventhCallBeforeHandOverRules), c.expected);
    }
}

// Partner's mark and his notrump after our notrump: the cheapest notrump with a little extra
// (16 points, or an unbalanced 15), else pass.
TEST_F(SeventhCallBeforeHandOverTest, NotrumpAfterPartnersMark) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"KQ32.K32.Q32.A32", 15, "P"},
        {"KQ32.K32.Q32.A32", 16, "3t"},
        {"KQ32.K432.Q2.A32", 15, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "2tN", .lastCall = "2tN", .lastBid = "1tS",
                                   .savedD = "2cN", .savedF = "1tS", .stage = 6},
              24);
        handPoints = c.points;
        g.auctionCharD = 'N';  // partner's mark
        EXPECT_EQ(groupCall(seventhCallBeforeHandOverRules), c.expected);
    }
}

// After our strong two-bid, our hearts below game: with no slam conversation the strong
// two-bid rules bid on; while a conversation runs that no slam rule answers, none of the
// later groups is tried: the slam-ask dispatch has the turn (rule 10). With nothing for it to
// do (the queen-ask step once the conversation is complete) the seat passes; partner's 5NT
// king ask (Roman Key Card off) is answered by steps, three kings six spades.
TEST_F(SeventhCallBeforeHandOverTest, RunningSlamConversationSkipsTheLaterGroups) {
    struct Case {
        char slamState;
        std::string_view partners;
        std::string expected;
    };
    const Case cases[] = {{' ', "3hN", "4h"}, {'3', "3hN", "P"}, {'1', "5tN", "6s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slamState);
        reach(southHolds("KQ32.AKQ32.K32.2"), {.current = c.partners, .lastCall = c.partners,
                                                .lastBid = "2cS", .highSuit = 'h', .stage = 6});
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = c.slamState;
        g.slamSequenceDone = c.slamState == '3';
        if (c.slamState == '1') {
            // Blackwood's plain king ask, not a key-card follow-up.
            g.nsBlackwood = 1;
            g.nsRkc = 0;
        }
        EXPECT_EQ(routineCall(bidSeventhCall), c.expected);
    }
}

// Two over one, partner's five of his hearts, the ace and king at the top of them: six with
// 19 points, or with 16 to 18 and a short suit; with 17 and no short suit no rule bids.
TEST_F(SeventhCallBeforeHandOverTest, SixInHisMajorWithTheTopHonours) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"32.AK32.5432.432", 19, "6h"},
        {"32.AK32.5432.432", 17, "none"},
        {"5432.AK32.65432.", 17, "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5hN", .lastCall = "5hN", .lastBid = "1sS",
                                   .savedA = "2cN", .savedD = "1sS", .savedE = "2hN",
                                   .savedF = "2hN", .highSuit = 'h', .stage = 6},
              c.points);
        g.sideFlagH[kNorthSouth] = 1;  // our two-over-one response
        EXPECT_EQ(groupCall(seventhCallBeforeHandOverRules), c.expected);
    }
}

}  // namespace
