#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"

#include <cstddef>
#include <string>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

namespace {

using FourthCallMainRulesTest = MainRulesTest;

// A call chosen by the caller skips every rule of its own and is made by the final rules in
// the strain handed in, when the values let it stand; with 8 points it becomes a pass.
TEST_F(FourthCallMainRulesTest, CallChosenByTheCallerIsMade) {
    struct Row {
        std::int32_t points;
        const char* call;
    };
    for (const Row& row : {Row{10, "2s"}, Row{8, "P"}}) {
        southHolds("Q5432.K32.Q32.32", 8);
        auctionSoFar({"1c", "P", "1s", "P", "2c", "P"});
        ourRecords("1cN", "1sS", "2cN");
        g.bidderPoints = row.points;
        g.newBidLevel = '1';
        fourthCallMainRules(1, kSpadeLetter);
        EXPECT_EQ(madeCall(), row.call) << row.points;
    }
}

// After partner's jump shift and partner's 2NT over our one-level major, a six-card spade
// suit is bid at the level the values ask: three with 16, or with 14 and a flat hand; four
// as a jump shift with 15 under a 15-17 notrump; four with 12 and a singleton. Without
// partner's jump shift none of these rules runs: the final rules rebid the six-card suit at the
// cheapest level, without a jump shift.
TEST_F(FourthCallMainRulesTest, SixCardMajorAfterPartnersJumpShift) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag range1517;
        Flag jumpShift;
        const char* call;
        Flag ourJumpShift;
    };
    const Row rows[] = {
        {"AQ5432.32.K32.32", 16, 0, 1, "3s", 0},
        {"AQ5432.32.K32.32", 14, 0, 1, "3s", 0},
        {"AQ5432.32.K32.32", 15, 1, 1, "4s", 1},
        {"AQ5432.2.K432.32", 12, 0, 1, "4s", 0},
        {"AQ5432.32.K32.32", 16, 0, 0, "3s", 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        g.nsT15To17 = row.range1517;
        auctionSoFar({"1h", "P", "1s", "P", "2t", "P"});
        ourRecords("1hN", "1sS", "2tN");
        if (row.jumpShift) partnerJumpShifted();
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << row.combined;
        EXPECT_EQ(madeJumpShift(), row.ourJumpShift) << row.hand << ' ' << row.combined;
    }
}

// Partner's 2NT after partner's jump shift, outside Acol, with a strong seven-card spade suit,
// two aces and a small singleton: 4C, the slam conventions set aside. With the singleton a
// bare king the spades are bid at the three level instead.
TEST_F(FourthCallMainRulesTest, FourClubsWithASevenCardMajor) {
    struct Row {
        const char* hand;
        const char* call;
    };
    for (const Row& row : {Row{"AKQ5432.2.A32.32", "4c"}, Row{"AKQ5432.K.A32.32", "3s"}}) {
        southHolds(row.hand, 16);
        auctionSoFar({"1h", "P", "1s", "P", "2t", "P"});
        ourRecords("1hN", "1sS", "2tN");
        partnerJumpShifted();
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// A seven-card heart suit headed by A-K-Q-J without shortness, one ace and one king, over
// partner's three-level bid in a lower strain after partner's jump shift: four hearts, marked
// as a jump shift.
TEST_F(FourthCallMainRulesTest, SolidSevenCardMajorBidsGame) {
    southHolds("32.AKQJ765.32.32", 12);
    auctionSoFar({"1c", "P", "1h", "P", "3d", "P"});
    ourRecords("1cN", "1hS", "3dN");
    partnerJumpShifted();
    fourthCallMainRules(0);
    EXPECT_EQ(madeCall(), "4h");
    EXPECT_EQ(madeJumpShift(), 1);
}

// Both partners have jump-shifted and no suit is agreed: 6NT. With a five-card suit of our
// last bid and a six-card suit beside it, 10 points and partner's jump shift alone, our last
// bid's suit is raised at the level held.
TEST_F(FourthCallMainRulesTest, JumpShiftsWithoutAgreedSuit) {
    struct Row {
        const char* hand;
        Flag ourJumpShift;
        const char* call;
    };
    for (const Row& row : {Row{"AK32.KQ3.KQ4.A32", 1, "6t"}, Row{"2.AQ5432.KJ432.2", 0, "3d"}}) {
        southHolds(row.hand, 16);
        auctionSoFar({"1d", "P", "1h", "P", "3c", "P"});
        ourRecords("1dN", "1hS", "3cN");
        partnerJumpShifted();
        if (row.ourJumpShift) setJumpShift(kHeartLetter);
        g.newBidLevel = '1';
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// After partner's jump shift the first rules leave the call open over their four-level save;
// the rules every such hand goes through then place it: our own solid eight-card heart suit
// is bid over their spades, while a weak flat hand passes.
TEST_F(FourthCallMainRulesTest, RulesAfterTheFirstOnesPlaceTheCall) {
    struct Row {
        const char* hand;
        const char* call;
    };
    for (const Row& row : {Row{"2.AKQJ5432.K32.2", "5h"}, Row{"432.Q432.K32.432", "P"}}) {
        southHolds(row.hand, 12);
        auctionSoFar({"1d", "P", "1h", "P", "3c", "4s"});
        ourRecords("1dN", "1hS", "3cN");
        theyBid("4sE");
        partnerJumpShifted();
        g.newBidLevel = '1';
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// Their five-level save over partner's single jump, weak jump overcalls played, 11 points:
// the block doubles it and ends there; the final rules add no call of their own.
TEST_F(FourthCallMainRulesTest, PenaltyDoubleOfTheirSaveEndsTheBlock) {
    southHolds("A32.Q32.K432.Q32", 12);
    g.nsWeakOvercall = 1;
    auctionSoFar({"P", "2h", "P", "P", "3s", "P", "P", "5c"});
    ourRecords("3sN", "PS", "3sN");
    theyBid("2hE");
    setCurrentCall("5cW");
    actAsTestSeat(kNorth);
    recordOurSeatMark();
    actAs(kSouth);
    partnerJumpShifted();
    g.bidderPoints = 11;
    const std::size_t before = g.auctionHistory.size();
    fourthCallMainRules(0);
    EXPECT_EQ(madeCall(), "Db");
    EXPECT_EQ(g.auctionHistory.size(), before + 1);
}

// R5 with splinters on: North opened 1C, South answered 1H and North rebid 1S. South, four
// spades and a singleton club, splinters in partner's clubs, 4C, only when the club is below
// the king; with the bare king of clubs, read in the bidder's own hand, he raises to 4S.
TEST_F(FourthCallMainRulesTest, SplinterInPartnersFirstSuitOnlyWithASmallSingleton) {
    struct Row {
        const char* hand;
        const char* call;
    };
    for (const Row& row : {Row{"AQ54.KJ432.A32.4", "4c"}, Row{"AQ54.KJ432.A32.K", "4s"}}) {
        southHolds(row.hand, 17);
        g.nsSplinter = 1;
        auctionSoFar({"1c", "P", "1h", "P", "1s", "P"});
        ourRecords("1cN", "1hS", "1sN");
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

}  // namespace
