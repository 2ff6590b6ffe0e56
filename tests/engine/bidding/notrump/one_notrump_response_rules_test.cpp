// The main rule block of the responses to partner's notrump, and the rules over a D.O.N.T. or
// Brozel double of partner's 1NT. South answers North's 1NT; the block is run on the working
// values the answer loads at its entry, and the answer's common end makes the call. Hands in
// PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/notrump/one_notrump_response_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/notrump/one_notrump_responses.h"
#include "tests/engine/bidding/notrump/notrump_answer_fixture.h"

namespace {

class OneNotrumpResponseRulesTest : public NotrumpAnswerTest {
protected:
    // South's call by the main rule block alone (a pass when it decides nothing).
    std::string southByTheBlock() {
        actAs(kSouth);
        ctx = enterAnswer();
        oneNotrumpResponseRules(ctx.decided, ctx.passChosen, ctx.strain);
        commonEnd();
        return g.auctionHistory.back();
    }

    // South's call by the rules over the conventional double alone.
    std::string southOverTheDouble() {
        actAs(kSouth);
        ctx = enterAnswer();
        oneNotrumpDoubledRules(ctx.returnAtOnce, ctx.decided, ctx.passAndAdvance, ctx.strain);
        if (ctx.passAndAdvance) ctx.pass();
        commonEnd();
        return g.auctionHistory.back();
    }

    // Partner's 1NT doubled by East, whose side plays `defence` ("dont" or "brozel").
    void doubledBy(const char* hand, const char* defence, const NotrumpSwitches& on) {
        auctionTo("S:" + std::string(hand) + " - - -", kNorth, {"1t", "X"}, on);
        g.ewDont = std::string(defence) == "dont";
        g.ewBrozel = std::string(defence) == "brozel";
    }
};

struct Row {
    const char* name;
    const char* hand;
    NotrumpSwitches on;
    const char* call;
};

constexpr NotrumpSwitches kNatural{};
constexpr NotrumpSwitches kTransfers{.transfers = true};

// Partner's 1NT unopposed: the sign-offs in a long suit, the notrump raises, the weak escapes
// and Stayman without transfers, the weak hand's transfer, and the equal two-suiters.
TEST_F(OneNotrumpResponseRulesTest, OverPartnersOpeningNotrump) {
    const std::vector<Row> rows = {
        // 3. Six spades, weak: two spades; with a singleton and game values: four spades.
        {"weak six spades: 2S", "KQ9432.32.432.32", kNatural, "2s"},
        {"six spades, a singleton, game values: 4S", "AKJ932.2.K32.Q32", kNatural, "4s"},
        // 5. A balanced eleven: 2NT.
        {"balanced 11 HCP: 2NT", "KQ2.QJ3.K432.932", kNatural, "2t"},
        // 7. A 5-3-3-2 hand with the suit headed by king-jack: 2NT.
        {"5-3-3-2 headed by king-jack: 2NT", "KJ932.Q32.K32.J2", kNatural, "2t"},
        // 11. Six diamonds, no four-card major, game values: 3NT.
        {"six diamonds, game values: 3NT", "Q32.32.AKJ432.K2", kNatural, "3t"},
        // 37. Weak five-four in the majors: Stayman.
        {"weak five hearts and four spades: Stayman", "Q432.QJ432.32.32", kNatural, "2c"},
        // 38. Weak five diamonds: two diamonds; weak five clubs: the weak-hand block passes.
        {"weak five diamonds: 2D", "432.432.QJ432.32", kNatural, "2d"},
        {"weak five clubs: pass", "432.432.32.QJ432", kNatural, "P"},
        // 60. Transfers, a weak six-card heart suit with the values: the transfer.
        {"weak six hearts with transfers: 2D", "32.T98432.K32.A2", kTransfers, "2d"},
        // 73. Both majors equal: the higher, at three with twelve points.
        {"five-five majors, 11 points: 2S", "AQ432.KJ432.2.32", kNatural, "2s"},
        {"five-five majors, 12 points: 3S", "AQ432.KQ432.2.32", kNatural, "3s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auctionTo("S:" + std::string(row.hand) + " - - -", kNorth, {"1t", "P"}, row.on);
        EXPECT_EQ(southByTheBlock(), row.call) << "points " << g.bidderPoints << ", HCP "
                                               << g.bidderHcp << ", combined " << g.combinedPoints;
        EXPECT_TRUE(ctx.decided);
    }
}

// Stayman by the block marks the side's Stayman and the meaning of the call; the weak hand's
// transfer leaves it pending with its alert.
TEST_F(OneNotrumpResponseRulesTest, StaymanAndTransferLeaveTheirMarks) {
    auctionTo("S:Q432.QJ432.32.32 - - -", kNorth, {"1t", "P"}, kNatural);
    ASSERT_EQ(southByTheBlock(), "2c");
    EXPECT_EQ(g.userCallMeaningB, 1);
    EXPECT_EQ(g.nsAskedStayman, 1);

    auctionTo("S:32.T98432.K32.A2 - - -", kNorth, {"1t", "P"}, kTransfers);
    ASSERT_EQ(southByTheBlock(), "2d");
    EXPECT_EQ(g.auctionFlagC, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 1);
}

// The same six diamonds at the Basic level: no 3NT with the long minor; the strong-hand rules
// show the suit at three.
TEST_F(OneNotrumpResponseRulesTest, LongMinorGameNotAtBasicLevel) {
    auctionTo("S:Q32.32.AKJ432.K2 - - -", kNorth, {"1t", "P"}, {.basic = true});
    EXPECT_EQ(southByTheBlock(), "3d");
}

// After partner has completed the heart transfer: a six-card heart suit invites, passes with a
// weak suit facing a minimum, or shows five spades beside; eleven points jump to three; with
// 12-14 a weak 5-3-3-2 hand headed by king-jack passes.
TEST_F(OneNotrumpResponseRulesTest, AfterPartnersCompletion) {
    struct Case {
        const char* name;
        const char* south;
        NotrumpSwitches on;
        const char* rebid;
    };
    const std::vector<Case> cases = {
        // Rule 1: six hearts with a minimum invitation bid three hearts; with a weak second
        // card facing no more than a minimum, a pass; with five spades beside, two spades.
        {"six hearts, invitational: 3H", "432.KJ9432.K2.32", {.transfers = true}, "3h"},
        {"six hearts headed K-8, combined 8: pass", "432.K85432.Q2.Q2", {.transfers = true}, "P"},
        {"six hearts and five spades, combined 13: 2S",
         "Q9432.KJ8432.2.2",
         {.transfers = true},
         "2s"},
        {"six hearts with eleven points: three hearts by the strong-hand rules",
         "Q32.KJ9432.K2.32",
         {.transfers = true},
         "3h"},
        {"12-14, five hearts headed by king-jack, a minimum: pass",
         "Q32.KJ932.K32.J2",
         {.range = 12, .transfers = true, .majorsOnly = true},
         "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionTo("N:KT5.A76.AJ65.AK9 - " + std::string(c.south) + " -", kNorth, {"1t", "P"}, c.on);
        ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
        noteCall(kWest, "P");
        ASSERT_EQ(northContinues(), "2h");
        ASSERT_EQ(g.auctionFlagB, 1);
        noteCall(kEast, "P");
        EXPECT_EQ(southByTheBlock(), c.rebid) << "points " << g.bidderPoints << ", HCP "
                                              << g.bidderHcp << ", combined " << g.combinedPoints;
    }
}

// A weak six-five after partner's completion of the heart transfer: the second suit of an
// unequal two-suiter is noted nowhere (no suit chosen), so the rule that shows a lower second
// suit does not fire, and the weak-hand rules raise partner's hearts.
TEST_F(OneNotrumpResponseRulesTest, UnequalTwoSuiterShowsNoUnrecordedSuit) {
    auctionTo("N:AK5.AK5.AK54.876 - QT9432.J9843.32. -", kNorth, {"1t", "P"}, {.transfers = true});
    ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
    noteCall(kWest, "P");
    ASSERT_EQ(northContinues(), "2h");
    noteCall(kEast, "P");
    g.chosenSuit = 0;
    g.logicErrorFlag = 0;
    const std::size_t before = g.auctionHistory.size();
    EXPECT_EQ(southByTheBlock(), "3h");
    EXPECT_EQ(g.auctionHistory.size(), before + 1);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Advanced, partner's completion at two with no suit of ours recorded (the completion of a
// transfer over partner's notrump overcall leaves none): a six-card club suit has no major of
// ours to bid, so the call goes on to the later rules and exactly one call is made, never a bid
// without a strain.
TEST_F(OneNotrumpResponseRulesTest, CompletionWithNoSuitRecordedStillMakesACall) {
    auctionTo("S:J6.KT654..A97654 - - -", kNorth, {"1t", "P", "2d", "P", "2h", "P"},
              {.transfers = true, .advanced = true});
    g.auctionFlagB = 1;
    g.sideHighestSuitNamed[1] = kNoStrain;
    g.logicErrorFlag = 0;
    const std::size_t before = g.auctionHistory.size();
    const std::string call = southByTheBlock();
    EXPECT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(call, "3c") << "combined " << g.combinedPoints;
}

// Their 2NT over partner's 1NT: a weak hand with the values for the range bids 3C as Stayman;
// a weaker one passes (the weak-hand block always decides).
TEST_F(OneNotrumpResponseRulesTest, WeakHandOverTheirTwoNotrump) {
    const std::vector<Row> rows = {
        {"combined 9: 3C, Stayman", "Q32.Q32.QJ432.32", kNatural, "3c"},
        {"combined below 8: pass", "J32.J32.J5432.32", kNatural, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auctionTo("S:" + std::string(row.hand) + " - - -", kNorth, {"1t", "2t"}, row.on);
        g.ewLastBidStrain = kNotrumpLetter;
        actAs(kEast);
        recordOurSeatMark();
        EXPECT_EQ(southByTheBlock(), row.call) << "combined " << g.combinedPoints;
        EXPECT_TRUE(ctx.decided);
        EXPECT_EQ(g.nsAskedStayman, std::string(row.call) == "3c" ? 1 : 0);
    }
}

// Advanced, after partner's completion of our heart transfer their 2S came in, partner having
// marked his seat: our five hearts are bid again at the cheapest level over their call, and
// over it redoubled too (a redoubled contract is still the opponents' call; only a doubled one
// is not).
TEST_F(OneNotrumpResponseRulesTest, LongSuitOverTheirCallAfterTheCompletion) {
    struct Case {
        const char* name;
        std::vector<std::string_view> after;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"their 2S: 3H", {"2s", "P", "P"}, "3h"},
        {"their 2S redoubled: 3H", {"2s", "X", "XX", "P", "P"}, "3h"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auctionTo("S:Q32.KJ432.Q32.32 - - -", kNorth, {"1t", "P", "2d", "P", "2h"},
                  {.transfers = true, .advanced = true});
        Seat seat = kEast;
        for (std::string_view text : row.after) {
            noteCall(seat, text);
            seat = seat % 4 + 1;
        }
        g.auctionFlagB = 1;
        g.sideHighestSuitNamed[1] = kHeartLetter;
        actAs(kNorth);
        recordOurSeatMark();
        EXPECT_EQ(southByTheBlock(), row.call) << history() << " combined " << g.combinedPoints;
    }
}

// Partner's completion to 2H with five-five in the majors and the values to go on: the suit
// the pattern names, at the cheapest level.
TEST_F(OneNotrumpResponseRulesTest, EqualMajorsAfterTheCompletion) {
    auctionTo("S:KJ432.KJ432.32.2 - - -", kNorth, {"1t", "P", "2d", "P", "2h", "P"}, kTransfers);
    g.auctionFlagB = 1;
    g.sideHighestSuitNamed[1] = kHeartLetter;
    EXPECT_EQ(southByTheBlock(), "3h") << "combined " << g.combinedPoints;
    EXPECT_EQ(g.nsStrongBidMark, 1);
}

// Over a D.O.N.T. or Brozel double of partner's 1NT: the transfers and Stayman kept alive,
// games and slams with long suits, notrump with balanced values, the double for clubs.
TEST_F(OneNotrumpResponseRulesTest, OverTheConventionalDouble) {
    struct Case {
        const char* name;
        const char* hand;
        const char* defence;
        NotrumpSwitches on;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"transfers, five spades, weak: 2H", "KJ932.432.432.32", "dont", kTransfers, "2h"},
        {"transfers, both majors, 8 HCP: Stayman", "KJ32.QJ32.J32.32", "brozel", kTransfers, "2c"},
        {"no transfers, balanced 15 HCP: 3NT", "AQ2.KJ3.Q432.K32", "dont", kNatural, "3t"},
        {"no transfers, six hearts headed by ace-king, a void and slam values: 6H",
         "K32.AKJ432..Q432", "dont", kNatural, "6h"},
        {"no transfers, balanced 8 HCP: 2NT", "Q32.K32.Q432.J32", "dont", kNatural, "2t"},
        {"D.O.N.T., 5 HCP, nothing to show: pass", "Q32.J32.J432.J32", "dont", kNatural, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubledBy(c.hand, c.defence, c.on);
        EXPECT_EQ(southOverTheDouble(), c.call)
            << "HCP " << g.bidderHcp << ", combined " << g.combinedPoints;
    }
}

// The same weak hand against Brozel: no rule decides, and the block leaves the call to the
// answer's later rules.
TEST_F(OneNotrumpResponseRulesTest, WeakHandUndecidedAgainstBrozel) {
    doubledBy("Q32.J32.J432.J32", "brozel", kNatural);
    actAs(kSouth);
    ctx = enterAnswer();
    oneNotrumpDoubledRules(ctx.returnAtOnce, ctx.decided, ctx.passAndAdvance, ctx.strain);
    EXPECT_FALSE(ctx.decided);
    EXPECT_FALSE(ctx.passAndAdvance);
    EXPECT_FALSE(ctx.returnAtOnce);
}

// Five clubs with transfers over D.O.N.T.: the routine makes the redouble itself, with the
// alerts, and the answer to partner's 1NT returns at once with that one call.
TEST_F(OneNotrumpResponseRulesTest, ClubTransferIsTheRedoubleMadeAtOnce) {
    doubledBy("32.432.432.KJ932", "dont", kTransfers);
    actAs(kSouth);
    const std::size_t before = g.auctionHistory.size();
    bidAfterPartnersOneNotrump();
    ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.auctionHistory.back(), "RD");
    EXPECT_EQ(g.auctionFlagC, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 1);
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

// The pass over the D.O.N.T. double through the answer: a passed hand whose side's stage
// still advances.
TEST_F(OneNotrumpResponseRulesTest, PassOverTheDoubleAdvancesTheStage) {
    doubledBy("Q32.J32.J432.J32", "dont", kNatural);
    actAs(kSouth);
    const auto stage = g.nsCallStage;
    bidAfterPartnersOneNotrump();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_TRUE(isPassedHand());
    EXPECT_EQ(g.nsCallStage, stage + 1);
}

}  // namespace
