#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesFourthSuitTest = FinalRulesGroupsTest;

// 1h 2c 2s, diamonds the fourth suit and stopped, a flat hand without spade support: at the
// Advanced level notrump, 3NT as a jump shift with 13, 2NT with 12; at the Basic level a
// balanced 13 bids 3NT plainly; after a two-over-one with four spades and 19 combined, 2NT.
TEST_F(FinalRulesFourthSuitTest, NotrumpWithTheFourthSuitStopped) {
    struct Row {
        const char* hand;
        std::int32_t points;
        std::int32_t combined;
        Flag advanced;
        Flag twoOverOne;
        const char* call;
        Flag jumpShift;
    };
    const Row rows[] = {
        {"Q32.J2.KQ3.AQ432", 14, 15, 1, 0, "3t", 1},
        {"Q32.32.KQ3.AJ432", 12, 13, 1, 0, "2t", 0},
        {"Q32.J2.KQ3.AQ432", 14, 15, 0, 0, "3t", 0},
        {"K432.J2.KQ3.A432", 13, 19, 1, 1, "2t", 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.points, row.combined);
        g.levelAdvanced = row.advanced;
        g.levelBasic = !row.advanced;
        uncontested("1h", "2c", "2s");
        if (row.twoOverOne) setOurTwoOverOne();
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << int{row.advanced};
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand << ' ' << int{row.advanced};
    }
}

// 1d 2c 2h with three small spades: asking for the fourth suit prepares a two-level spade jump
// shift; when no rule bids spades the jump shift is taken back, at either level of play.
TEST_F(FinalRulesFourthSuitTest, SpadeJumpShiftPreparedAndTakenBack) {
    for (const Flag advanced : {Flag{1}, Flag{0}}) {
        southHolds("432.Q32.AJ3.K432", 11, 12);
        g.levelAdvanced = advanced;
        g.levelBasic = !advanced;
        uncontested("1d", "2c", "2h");
        g.newBidLevel = '1';
        ASSERT_EQ(unbidFourthSuit(false), kSpadeLetter);
        ASSERT_EQ(madeJumpShift(), 1);
        ASSERT_EQ(g.newBidLevel, '2');
        run();
        EXPECT_EQ(madeJumpShift(), 0) << int{advanced};
    }
}

// 1d 1s 3c, partner's jump shift, hearts the only suit nobody named. After partner's jump shift
// the fourth suit is no answer, unless the user's call being entered is a four-level bid below
// spades. A pass typed after a level digit is no such bid: the pass mark names no suit.
TEST_F(FinalRulesFourthSuitTest, FourthSuitAfterPartnersJumpShiftOnlyOverTheUsersFourLevelBid) {
    struct Row {
        const char* what;
        char level;
        char strain;
        char fourth;
    };
    const Row rows[] = {
        {"nothing entered", ' ', ' ', kNoStrain},
        {"four clubs", '4', kClubLetter, kHeartLetter},
        {"four, then pass", '4', kPassMark, kNoStrain},
        {"four spades", '4', kSpadeLetter, kNoStrain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        southHolds("KQ432.Q32.J3.K43", 11, 26);
        uncontested("1d", "1s", "3c");
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = 1;  // partner's jump shift
        ASSERT_EQ(partnerMadeJumpShift(), 1);
        g.userCallLevel = row.level;
        g.userCallStrain = row.strain;
        EXPECT_EQ(unbidFourthSuit(false), row.fourth);
    }
}

}  // namespace
