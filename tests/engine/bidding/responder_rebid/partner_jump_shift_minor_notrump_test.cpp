#include <string>

#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_jump_shift_fixture.h"

namespace {

// After partner's jump shift, partner's clubs and partner's 2NT over our one-level suit: the
// first rules of the jump-shift group hand the call to the minor-and-notrump rules.
class PartnerJumpShiftMinorNotrumpTest : public JumpShiftRulesTest {
protected:
    struct Row {
        const char* hand;
        std::int32_t combined;
        char savedA;  // our one-level response
        Flag range1214, range1517, range1618;
        const char* expected;  // "<level><strain>", "P"
    };

    void run(const Row& row, std::int32_t points = -1) {
        southHolds(row.hand, row.combined);
        g.nsT12To14 = row.range1214;
        g.nsT15To17 = row.range1517;
        g.nsT16To18 = row.range1618;
        const std::string savedA = std::string{'1', row.savedA};
        auctionSoFar({"1c", "P", savedA, "P", "2t", "P"});
        ourRecords("1cN", savedA + "S", "2tN");
        partnerJumpShifted();
        if (points >= 0) g.bidderPoints = points;
        MainRulesContext ctx = situation();
        partnerJumpShiftFirstRules(ctx);
        EXPECT_EQ(ctx.decided, 1) << row.hand;
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand << ' ' << row.combined;
    }
};

// Balanced strength by our notrump range: 18 high-card points are enough for 6NT, 15 with the
// 15-17 notrump, 14 with 16-18; 15 outside those ranges, with the other suits stopped, bids
// notrump at the level in hand.
TEST_F(PartnerJumpShiftMinorNotrumpTest, BalancedSlamByRange) {
    const Row rows[] = {
        {"AK32.KQ3.KJ2.Q32", 18, 's', 1, 0, 0, "6t"},
        {"AK32.KQ3.QJ2.432", 15, 's', 0, 1, 0, "6t"},
        {"AK32.KQ3.QJ2.432", 15, 's', 1, 0, 0, "1t"},
        {"AK32.KQ3.Q32.432", 14, 's', 0, 0, 1, "6t"},
    };
    for (const Row& row : rows) run(row);
}

// A new five-card suit with 16 points and an honour over partner's quiet 2NT: at the six
// level with a void, at the level in hand without.
TEST_F(PartnerJumpShiftMinorNotrumpTest, NewFiveCardSuit) {
    const Row rows[] = {
        {"KQJ32.AQ32..5432", 16, 'h', 1, 0, 0, "6s"},
        {"KQJ32.AQ32.2.432", 16, 'h', 1, 0, 0, "1s"},
    };
    for (const Row& row : rows) run(row);
}

// A seven-card spade suit headed by the ace and ten with 11 high-card points and 13 combined:
// with 16-18 a singleton takes it to six and no shortness to five; outside that range the
// spades are bid at game.
TEST_F(PartnerJumpShiftMinorNotrumpTest, LongMajorGameOrSlam) {
    const Row rows[] = {
        {"AT65432.2.AK2.32", 13, 's', 0, 0, 1, "6s"},
        {"AT65432.32.AK.32", 13, 's', 0, 0, 1, "5s"},
        {"AT65432.2.AK2.32", 13, 's', 1, 0, 0, "4s"},
    };
    for (const Row& row : rows) run(row);
}

// Partner's clubs are our seven-card suit and the values are too high for the moderate rules:
// five clubs only inside the point window of the notrump range played, otherwise 3NT.
TEST_F(PartnerJumpShiftMinorNotrumpTest, FiveOfPartnersMinorByRange) {
    struct PointsRow {
        Row row;
        std::int32_t points;
    };
    const PointsRow rows[] = {
        {{"32.32.A2.KQJ5432", 15, 'd', 1, 0, 0, "5c"}, 13},
        {{"32.32.A2.KQJ5432", 15, 'd', 1, 0, 0, "3t"}, 12},
        {{"32.32.A2.KQJ5432", 15, 'd', 0, 1, 0, "5c"}, 14},
        {{"32.32.A2.KQJ5432", 15, 'd', 0, 1, 0, "3t"}, 15},
    };
    for (const PointsRow& r : rows) run(r.row, r.points);
}

// Through the main rules' entry the branch's call is made: a balanced 18 over partner's 2NT
// after his jump shift into clubs bids 6NT; a weak flat hand bids notrump at the cheapest
// level.
TEST_F(PartnerJumpShiftMinorNotrumpTest, CallMadeThroughTheMainRules) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* call;
    };
    for (const Row& row : {Row{"AK32.KQ3.KJ2.Q32", 18, "6t"}, Row{"Q432.J32.Q32.432", 5, "3t"}}) {
        southHolds(row.hand, row.combined);
        auctionSoFar({"1c", "P", "1s", "P", "2t", "P"});
        ourRecords("1cN", "1sS", "2tN");
        partnerJumpShifted();
        g.newBidLevel = '1';
        fourthCallMainRules(0);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

}  // namespace
