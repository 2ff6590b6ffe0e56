#include "engine/bidding/responder_rebid/fourth_call_final_rules.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

namespace {

class FourthCallFinalRulesTest : public MainRulesTest {
protected:
    // 1c by partner, our 1s, partner's `rebid`.
    void afterPartnersRebid(const std::string& rebid) {
        auctionSoFar({"1c", "P", "1s", "P", rebid, "P"});
        ourRecords("1cN", "1sS", rebid + "N");
    }

    // The block run as the main rules hand it on: nothing decided unless `strain` is given.
    void run(Flag decided = 0, char strain = kNoStrain, char askState = kUnset) {
        fourthCallFinalRules(decided, 0, kUnset, kNoStrain, askState, strain);
    }
};

// Four cards of partner's hearts and no opposing bid: a raise at the level held with 10
// points; with 13 after our one-level start, two levels above partner's two-level bid, marked
// as a jump bid.
TEST_F(FourthCallFinalRulesTest, RaiseOfPartnersMajor) {
    struct Row {
        std::int32_t combined;
        const char* call;
        Flag jumpBid;
    };
    for (const Row& row : {Row{10, "3h", 0}, Row{13, "4h", 1}}) {
        southHolds("AQ32.K432.Q32.32", row.combined);
        afterPartnersRebid("2h");
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.combined;
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << row.combined;
    }
}

// A weak hand with support at game passes: with the strong-opening mark under Acol without
// touching our highest suit; without the mark by the raise rule, which resets it.
TEST_F(FourthCallFinalRulesTest, WeakFitPassesAtGame) {
    struct Row {
        Flag strongMark;
        char highestAfter;
    };
    for (const Row& row : {Row{1, kClubLetter}, Row{0, kNoStrain}}) {
        southHolds("Q32.J432.Q432.32", 10);
        g.nsAcol = 1;
        afterPartnersRebid("4h");
        raiseOurHighestSuitBid(kClubLetter);
        if (row.strongMark) setOurStrongOpeningMark();
        run();
        EXPECT_EQ(madeCall(), "P") << int{row.strongMark};
        EXPECT_EQ(ourHighestSuitBid(), row.highestAfter) << int{row.strongMark};
    }
}

// A call decided by the caller stands with 10 points; with 8, no marked decision and no
// forcing auction it becomes a pass.
TEST_F(FourthCallFinalRulesTest, DecidedCallStandsOnlyWithValues) {
    struct Row {
        std::int32_t points;
        const char* call;
    };
    for (const Row& row : {Row{10, "2s"}, Row{8, "P"}}) {
        southHolds("Q5432.K32.Q32.32", 8);
        afterPartnersRebid("2c");
        g.bidderPoints = row.points;
        g.newBidLevel = '1';
        run(1, kSpadeLetter);
        EXPECT_EQ(madeCall(), row.call) << row.points;
    }
}

// Nothing decided: a pass, but no call at all while a slam ask is starting and our side holds
// the high cards for it (partner's raise of our spades to 3S, below game); without 32
// high-card points on either side the block passes.
TEST_F(FourthCallFinalRulesTest, NothingDecidedPassesUnlessAnAskStarts) {
    struct Row {
        char askState;
        std::int32_t partnerHcp;
        const char* call;
    };
    for (const Row& row : {Row{kUnset, 12, "P"}, Row{'0', 25, ""}, Row{'0', 12, "P"}}) {
        southHolds("Q5432.K32.Q32.32", 8);
        g.seatHcp[kNorth] = row.partnerHcp;
        afterPartnersRebid("3s");
        fourthCallFinalRules(0, 0, kUnset, kSpadeLetter, row.askState, kNoStrain);
        EXPECT_EQ(madeCall(), row.call) << row.askState << ' ' << row.partnerHcp;
    }
}

// Over the opponents' two-level opening the call is left to others, unless a pass is chosen.
TEST_F(FourthCallFinalRulesTest, TheirTwoLevelOpeningStopsTheCall) {
    struct Row {
        Flag keep;
        const char* call;
    };
    for (const Row& row : {Row{0, ""}, Row{1, "P"}}) {
        southHolds("Q5432.K32.Q32.32", 8);
        afterPartnersRebid("2c");
        g.ewSideMarkF = 1;
        g.bidderPoints = 12;
        g.keepContractMark = row.keep;
        g.newBidLevel = '1';
        run(1, kSpadeLetter);
        EXPECT_EQ(madeCall(), row.call) << int{row.keep};
    }
}

// Four cards of our own spades and partner's new minor: game with 13; the cheapest level,
// settled, with 10 after our one-level start; with 9 the weak hand passes it.
TEST_F(FourthCallFinalRulesTest, OurMajorAgain) {
    struct Row {
        std::int32_t combined;
        std::int32_t points;
        const char* call;
    };
    for (const Row& row : {Row{13, 12, "4s"}, Row{11, 8, "2s"}, Row{9, 8, "P"}}) {
        southHolds("KQ32.432.432.432", row.combined);
        auctionSoFar({"1d", "P", "1s", "P", "2c", "P"});
        ourRecords("1sS", "1sS", "2cN");
        g.bidderPoints = row.points;
        run();
        EXPECT_EQ(madeCall(), row.call) << row.combined;
    }
}

// Partner bids the opponents' hearts at the two level after our 1s: with hearts stopped,
// notrump, as a jump to 3NT with 10 or more high-card points after our one-level start; the
// call stands as a settled decision even with few points.
TEST_F(FourthCallFinalRulesTest, PartnerBidsTheirSuit) {
    struct Row {
        const char* hand;
        const char* call;
        Flag jumpShift;
    };
    for (const Row& row : {Row{"AQ32.KJ3.Q32.432", "3t", 1}, Row{"Q432.KJ3.Q32.432", "2t", 0}}) {
        southHolds(row.hand, 8);
        auctionSoFar({"1c", "1h", "1s", "P", "2h", "P"});
        ourRecords("2hN", "1sS", "2hN");
        theyBid("1hE");
        g.bidderPoints = 8;
        g.newBidLevel = '4';
        fourthCallFinalRules(0, 0, kHeartLetter, kNoStrain, kUnset, kNoStrain);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand;
    }
}

}  // namespace
