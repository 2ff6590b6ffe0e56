// The notrump bidder's call after partner's transfer, North having opened 1NT: the completion
// and the super-acceptance, the notrump answer to a minor transfer, and the calls over the
// opponents' intervention. After the completion the side's stage is back at 1 and its last call
// reads as North's notrump again, so that South's next call answers partner's 1NT once more.
#include <string>
#include <vector>

#include "tests/engine/bidding/notrump/notrump_answer_fixture.h"

namespace {

using TransferContinuationTest = NotrumpAnswerTest;

// North's hand, then South's (each spades.hearts.diamonds.clubs), for a deal from North.
std::string deal(std::string_view north, std::string_view south) {
    return "N:" + std::string(north) + " - " + std::string(south) + " -";
}

constexpr std::string_view kFiveHeartsWeak = "K87.QT953.T3.T82";

// 1NT P 2D P: the completion, or the jump with four trumps, a maximum and some shape.
TEST_F(TransferContinuationTest, CompletesTheHeartTransferOrJumpsWithAFitAndAMaximum) {
    struct Case {
        const char* name;
        const char* north;
        const char* call;
        bool jumpShift;
    };
    const std::vector<Case> cases = {
        {"three hearts, 4-3-3-3: the completion", "AQ3.K84.KJ52.A96", "2h", false},
        {"four hearts, 4-3-3-3: the completion", "AQ3.KJ84.K52.A96", "2h", false},
        {"four hearts headed by K-J, 17 and a doubleton: the jump", "AQ3.KJ84.K652.A9", "3h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionTo(deal(c.north, kFiveHeartsWeak), kNorth, {"1t", "P"}, {.transfers = true});
        ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
        EXPECT_EQ(g.auctionFlagC, 1);
        EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 1);
        noteCall(kWest, "P");
        EXPECT_EQ(northContinues(), c.call);
        // The transfer is answered, and the side is back at its notrump.
        EXPECT_EQ(g.auctionFlagB, 1);
        EXPECT_EQ(g.auctionFlagC, 0);
        EXPECT_EQ(g.nsCallStage, 1);
        EXPECT_EQ(callText(g.nsLastCall), "1tN");
        actAs(kNorth);
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
    }
}

// 1NT P 2S P (clubs): without a fit, the cheapest notrump ends the sequence; with one, 3C.
TEST_F(TransferContinuationTest, AnswersTheMinorTransferWithNotrumpWithoutAFit) {
    struct Case {
        const char* north;
        const char* call;
        Flag answered;
    };
    const std::vector<Case> cases = {
        {"AQ3.KJ4.K652.J96", "2t", 0},  // three clubs headed by the jack
        {"AQ3.KJ4.K6532.96", "2t", 0},  // two clubs
        {"AQ3.KJ4.K652.A96", "3c", 1},  // three clubs headed by the ace: the completion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        auctionTo(deal(c.north, "T8.T8.T87.KQT875"), kNorth, {"1t", "P", "2s", "P"},
                  {.transfers = true});
        g.auctionFlagC = 1;
        EXPECT_EQ(northContinues(), c.call);
        EXPECT_EQ(g.auctionFlagB, c.answered);
        EXPECT_EQ(g.auctionFlagC, 0);
    }
}

// 1NT P 2D: West bids the target major or competes at the three level.
TEST_F(TransferContinuationTest, CallsOverTheirInterference) {
    struct Case {
        const char* name;
        const char* north;
        const char* west;
        const char* call;
        std::int32_t stage;  // North-South's stage after North's call
        Flag transferPending;
    };
    const std::vector<Case> cases = {
        {"their 2H, two hearts: pass", "AQ32.K4.KQ52.A96", "2h", "P", 1, 0},
        {"their 2H, three hearts and 19: double", "AQ3.KJ4.KQ52.A96", "2h", "Db", 3, 0},
        {"their 2H, three hearts and 16: pass", "AQ3.KJ4.Q652.A96", "2h", "P", 1, 0},
        {"their 3C: pass", "AQ3.KJ4.K652.A96", "3c", "P", 1, 0},
        // Six good spades compete; the transfer stays pending.
        {"their 3C, six good spades: three spades", "AKJ962.K4.Q5.A96", "3c", "3s", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // West holds values, so that West's bid stands.
        auctionTo("N:" + std::string(c.north) + " - 8.Q97653.T87.T87 T7.AT8.AJ9.KQJ54", kNorth,
                  {"1t", "P", "2d", c.west}, {.transfers = true});
        g.auctionFlagC = 1;
        EXPECT_EQ(northContinues(), c.call);
        EXPECT_EQ(g.nsCallStage, c.stage);
        EXPECT_EQ(g.auctionFlagC, c.transferPending);
    }
}

// The pass of the continuation answers the transfer and rewinds the side to its notrump bid.
TEST_F(TransferContinuationTest, PassAndRewindMarksTheTransferAnswered) {
    auctionTo(deal("AQ3.KJ4.K652.A96", kFiveHeartsWeak), kNorth, {"1t", "P", "2d", "P"},
              {.transfers = true});
    g.auctionFlagC = 1;
    actAs(kNorth);
    passAndRewindNotrumpStage();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(g.auctionFlagB, 1);
    EXPECT_EQ(g.auctionFlagC, 0);
    EXPECT_EQ(g.nsCallStage, 1);
    EXPECT_EQ(callText(g.nsLastCall), "1tN");
}

// The whole loop: South transfers, North completes, and South's next call is an answer to
// partner's 1NT again: a pass with a weak hand, 2NT with an invitation, 3NT with game values.
TEST_F(TransferContinuationTest, ResponderRebidsAfterTheCompletion) {
    struct Case {
        const char* south;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        {"K32.QJ953.32.T82", "P"},   // 6 HCP
        {"K32.KJ953.Q2.T82", "2t"},  // 9 HCP
        {"K32.KQJT5.Q2.T82", "3t"},  // 11 HCP and a good suit
        {"KT32.QJ953.32.K2", "2s"},  // 9 HCP and four spades
        {"KT32.QJ953.Q2.K2", "3s"},  // 11 HCP and four good spades: forcing
        {"2.KQJ53.T82.KJ32", "3c"},  // 10 HCP, good clubs and a singleton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        auctionTo(deal("AQJ.A74.KJ65.Q96", c.south), kNorth, {"1t", "P"}, {.transfers = true});
        ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
        noteCall(kWest, "P");
        ASSERT_EQ(northContinues(), "2h");
        noteCall(kEast, "P");
        EXPECT_EQ(southAnswers(), c.rebid);
    }
}

// Slam values after the completion of the heart transfer, with a long suit headed by the king
// or ace, two aces and no shortness: the game-forcing continuation, 4NT with the points for it,
// else the first suit our side has not named.
TEST_F(TransferContinuationTest, ResponderForcesToGameWithSlamValuesAfterTheCompletion) {
    struct Case {
        const char* south;
        int range;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        {"A2.KQJ53.A32.Q32", 15, "4t"},  // 17 points, combined 18
        {"A432.AQJ53.K2.32", 16, "3c"},  // 15 points, combined 17 opposite 16-18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        auctionTo(deal("KQJ.T87.QJT9.AKJ", c.south), kNorth, {"1t", "P"},
                  {.range = c.range, .transfers = true});
        ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
        noteCall(kWest, "P");
        ASSERT_EQ(northContinues(), "2h");
        noteCall(kEast, "P");
        EXPECT_EQ(southAnswers(), c.rebid);
        EXPECT_EQ(g.nsGameForcing, 1);
    }
}

// The club transfer completed at three: seven weak clubs pass, seven good clubs with 14 points
// ask for aces.
TEST_F(TransferContinuationTest, ResponderRebidsAfterTheClubCompletion) {
    struct Case {
        const char* south;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        {"2.32.T87.KT87543", "P"},   // 3 HCP
        {"2.K2.T87.AKJT875", "4t"},  // 11 HCP, 14 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        auctionTo(deal("AQJ.A74.KJ5.Q962", c.south), kNorth, {"1t", "P"},
                  {.transfers = true, .blackwood = true});
        ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2s");
        noteCall(kWest, "P");
        ASSERT_EQ(northContinues(), "3c");
        EXPECT_EQ(g.nsCallStage, 1);
        noteCall(kEast, "P");
        EXPECT_EQ(southAnswers(), c.rebid);
    }
}

}  // namespace
