// The later notrump-auction rules: South holds the hand after partner's 1NT (or 2NT), our
// Stayman or transfer and partner's answer; the block makes the call, records a pass, or asks
// the caller for the pass.
#include <string>

#include "engine/bidding/responder_rebid/later_notrump_auction_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

enum Range { T12, T15, T16 };

class LaterNotrumpAuctionRulesTest : public FourthCallTest {
protected:
    // Partner opened `opening` (1NT or 2NT), we asked with 2C (3C), partner answered.
    void after(const char* hand, const char* opening, const char* answer, Range range,
               std::int32_t code) {
        southHolds(hand);
        partnerAnswered(opening, opening[0] == '1' ? "2cS" : "3cS", answer);
        g.nsAskedStayman = 1;
        g.notrumpResponseCode = code;
        g.nsT12To14 = range == T12;
        g.nsT15To17 = range == T15;
        g.nsT16To18 = range == T16;
    }
    // The call the block made ("P" when it recorded a pass), or "ask" when it asked the
    // caller for the pass.
    std::string run() {
        Flag passWanted = 1;
        laterNotrumpAuctionRules(passWanted);
        if (passWanted) return madeCall().empty() ? "ask" : "ask and " + madeCall();
        return madeCall();
    }
};

// Partner's 2H answer to Stayman: the support rules by the side's notrump range and the
// hand's length in hearts; the stop leaves the pass to the caller and records nothing.
TEST_F(LaterNotrumpAuctionRulesTest, SupportForPartnersTwoLevelMajor) {
    struct Row {
        const char* name;
        const char* hand;
        Range range;
        const char* call;
    };
    const Row rows[] = {
        // N15: four hearts and an opening hand: game.
        {"four hearts, 13 HCP", "K32.AJ32.KQ2.J32", T15, "4h"},
        // N17: five hearts and a weak hand opposite the 12-14 notrump: hearts at the
        // cheapest level.
        {"five hearts, weak", "32.Q8732.K32.432", T12, "3h"},
        // N19: four hearts and a minimum, no seat mark: the caller passes.
        {"four hearts, minimum", "432.Q432.432.432", T12, "ask"},
        // N22: six diamonds and 17 points over partner's major: three diamonds.
        {"six diamonds, 17", "K2.A2.AKQ432.Q32", T12, "3d"},
        // N24: seven diamonds bid clubs, seven clubs bid diamonds.
        {"seven diamonds", "2.32.KQ86432.432", T12, "3c"},
        {"seven clubs", "2.32.432.KQ86432", T12, "3d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        after(row.hand, "1tN", "2hN", row.range, 1);
        EXPECT_EQ(run(), row.call);
    }
}

// N18: four hearts and invitational values opposite the weak notrump raise partner's 2H
// answer at the cheapest level, 3H, whatever level another seat's turn left in the call under
// construction (a game or slam level would make the invitation a game or slam bid).
TEST_F(LaterNotrumpAuctionRulesTest, FourCardInvitationAtTheCheapestLevel) {
    for (const char leftover : {'4', '6'}) {
        SCOPED_TRACE(leftover);
        after("K32.KJ32.K32.432", "1tN", "2hN", T12, 1);
        g.newBidLevel = leftover;  // left by another seat's turn
        EXPECT_EQ(run(), "3h");
    }
}

// N36: the weak hand signs off. Over partner's 2D, five spades and four hearts bid the longer
// major; with game already reached the block records the pass itself (and asks for none).
TEST_F(LaterNotrumpAuctionRulesTest, WeakHandSignsOff) {
    struct Row {
        const char* name;
        const char* answer;
        const char* call;
    };
    const Row rows[] = {
        {"partner's 2D", "2dN", "2s"},
        {"partner's 3NT", "3tN", "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        after("Q8732.J432.32.32", "1tN", row.answer, T15, 1);
        EXPECT_EQ(run(), row.call);
    }
}

// N57: nothing else applies: 3NT, marked as a jump shift over partner's two-level suit.
TEST_F(LaterNotrumpAuctionRulesTest, ThreeNotrumpOtherwise) {
    after("K32.Q32.KJ32.Q32", "1tN", "2dN", T15, 0);
    EXPECT_EQ(run(), "3t");
    EXPECT_TRUE(madeJumpShift());
}

// N1 reads the two-level style: with strong twos, four-card support for partner's 3H after
// our 2NT start and 10 points is a small slam; with neither style key on, the Strong test (and
// N8's Weak test) is false and the block goes on to N42's game in partner's major.
TEST_F(LaterNotrumpAuctionRulesTest, SlamInPartnersMajorByTwoLevelStyle) {
    for (const bool strongTwos : {true, false}) {
        SCOPED_TRACE(strongTwos);
        after("K32.KJ32.Q32.Q32", "2tN", "3hN", T15, 2);
        g.nsTwoStrongBid = strongTwos;
        const std::string call = run();
        EXPECT_EQ(call, strongTwos ? "6h" : "4h");
    }
}

}  // namespace
