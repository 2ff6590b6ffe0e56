#include <gtest/gtest.h>

#include "engine/bidding/responder_rebid/convention_shared_bids.h"
#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

class JacobyAndInvertedMinorsTest : public ConventionRulesTest {
protected:
    static constexpr std::size_t kNorthJumpShift = 1;  // seatFlagG runs N, E, W, S

    // Partner opened one diamond, we raised to two (inverted), partner's last call follows.
    void invertedDiamonds(const char* hand, std::int32_t combined, const char* partnersCall) {
        southHolds(hand, combined);
        g.nsZelInvMinorR = 1;
        ourCalls("2dS", "2dS", partnersCall, 'd');
        currentBid(partnersCall);
    }
};

// After our 3NT response partner's game stands (the tail still acts); below game the rule
// does not apply.
TEST_F(JacobyAndInvertedMinorsTest, PartnersGameAfterOurThreeNotrumpStands) {
    struct Row {
        const char* current;
        const char* expected;
    };
    for (const Row row : {Row{"4hN", "pass>92"}, Row{"3hN", ">88"}}) {
        SCOPED_TRACE(row.current);
        southHolds("KQ2.Q32.KJ32.Q32", 18);
        g.levelAdvanced = 1;
        ourCalls("3tS", "1hN", row.current, 'h');
        theirCalls("3dE");
        currentBid(row.current);
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
    }
}

// In a transfer sequence the 2NT invitation is judged by high-card points in the band of our
// notrump range (8 or 9 opposite 15-17), not by points with shape. With a weak range played as
// well, either range's band invites.
TEST_F(JacobyAndInvertedMinorsTest, TransferInvitationCountsHighCardPoints) {
    struct Row {
        std::int32_t hcp, points;
        Flag weakRangeToo;
        const char* expected;
    };
    const Row rows[] = {
        {8, 10, 0, "2t"},
        {10, 8, 0, ">88"},
        {8, 10, 1, "2t"},
        {11, 11, 1, "2t"},
        {10, 10, 1, ">88"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hcp) + (row.weakRangeToo ? " with 12-14 too" : ""));
        southHolds("Q32.KJ432.Q32.32", 20);
        g.bidderHcp = row.hcp;
        g.bidderPoints = row.points;
        g.nsJtb = 1;
        g.nsT15To17 = 1;
        g.nsT12To14 = row.weakRangeToo;
        ourCalls("2dS", "1tN", "2hN", 'h');
        currentBid("2hN");
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
    }
}

// After partner's 2NT a ten-count with five diamonds bids 3NT only with clubs stopped.
TEST_F(JacobyAndInvertedMinorsTest, TenCountNeedsTheOtherMinorStoppedForNotrump) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"J32.Q2.KJ432.K32", "3t"},
        {"K32.Q2.KJ432.J32", "pass>92"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        invertedDiamonds(row.hand, 22, "2tN");
        g.bidderPoints = 11;
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
    }
}

// Partner's 3NT after his jump shift: a balanced 17 bids 6NT, the grand needs 20.
TEST_F(JacobyAndInvertedMinorsTest, GrandSlamInNotrumpNeedsTwentyPoints) {
    struct Row {
        std::int32_t hcp;
        const char* expected;
    };
    for (const Row row : {Row{19, "6t"}, Row{20, "7t"}}) {
        SCOPED_TRACE(row.hcp);
        invertedDiamonds("AQ2.K32.AKJ32.Q2", 33, "3tN");
        g.bidderHcp = row.hcp;
        g.seatFlagG[kNorthJumpShift] = 1;
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
        EXPECT_EQ(callChosen_, 1);
    }
}

// The key-card ask in our minor is four of the minor under Roman Key Card, marked as a jump;
// without it the ask is 4NT.
TEST_F(JacobyAndInvertedMinorsTest, KeyCardAskIsFourOfTheMinorOnlyWithRomanKeyCard) {
    struct Row {
        Flag rkc;
        char strain;
        Flag jump;
    };
    for (const Row row : {Row{1, 'd', 1}, Row{0, 't', 0}}) {
        SCOPED_TRACE(static_cast<int>(row.rkc));
        invertedDiamonds("A2.K32.AKJ32.Q32", 30, "3dN");
        g.nsRkc = row.rkc;
        g.nsBlackwood = 1;
        g.sideFlagE[1] = 0;
        char strain = kNoStrain;
        Flag chosen = 0;
        keyCardAskInOurSuit(strain, chosen);
        EXPECT_EQ(strain, row.strain);
        EXPECT_EQ(g.newBidLevel, '4');
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(g.auctionLetterPair[2], 'S');
        EXPECT_EQ(g.sideFlagE[1], row.jump);
    }
}

// R73. Partner's four diamonds after our inverted raise asks for key cards: the steps over
// diamonds, one key card spades, two without the queen notrump, three clubs.
TEST_F(JacobyAndInvertedMinorsTest, KeyCardAskInOurInvertedMinorIsAnsweredBySteps) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"Q2.K32.KJ432.Q32", "4s"},
        {"A2.K32.KJ432.Q32", "4t"},
        {"A2.A32.KJ432.Q32", "5c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        invertedDiamonds(row.hand, 30, "4dN");
        g.levelAdvanced = 1;
        g.nsRkc = 1;
        g.sideFlagE[1] = 1;
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
    }
}

// R85. Partner opened 1d, we raised to 2d (inverted), partner names hearts at three: notrump
// with his hearts stopped; five diamonds with no ace; else a cue bid of an ace.
TEST_F(JacobyAndInvertedMinorsTest, PartnersNewSuitAtThreeOverOurInvertedRaise) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    for (const Row row : {Row{"Q2.K32.KJ432.Q32", "3t"}, Row{"Q32.32.KQJ32.K32", "5d"},
                          Row{"A32.32.KQJ32.Q32", "3s"}}) {
        SCOPED_TRACE(row.hand);
        invertedDiamonds(row.hand, 20, "3hN");
        g.auctionLetters[3] = 'N';
        EXPECT_EQ(runGroup(jacobyAndInvertedMinors), row.expected);
    }
}

}  // namespace
