// Ace asks, slam raises and the raises after a redouble at the fourth call: South's hand,
// partner North; the group runs on the facts the frame loads, with the points set where a row
// tests a threshold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

class AceAsksTest : public FourthCallTest {
protected:
    void run(std::int32_t combined = -1) {
        NotrumpFourthCallContext context = loaded();
        if (combined >= 0) g.combinedPoints = combined;
        aceAsksAndSlamRaises(context);
    }
};

TEST_F(AceAsksTest, BrozelFacingAPassedPartnerPassesBelowSlamValues) {
    // Game in our hearts over their Brozel, partner a passed hand: with the 12-14 notrump 24
    // combined points pass; 25 go on and ask with two aces.
    struct Case {
        std::int32_t combined;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{24, "P"}, {25, "4t"}}) {
        SCOPED_TRACE(c.combined);
        southHolds("A432.K32.A32.K32");
        partnerAnswered("1tN", "2dS", "4hN");
        theyBid("2cE");
        g.sideSeatLetterMark[2] = 'E';
        g.ewBrozel = 1;
        g.sideHighestSuitNamed[1] = 'h';
        g.seatFlagA[1] = 1;  // North has passed
        g.nsT12To14 = 1;
        g.nsBlackwood = 1;
        run(c.combined);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(AceAsksTest, TransferCompletedAtGameAsksByRange) {
    // Partner's 4H completing our transfer: with the 16-18 notrump ask only without a void;
    // with a void the game stands.
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"A32.KQ432.A32.32", "4t"},
        {"A3.KQ5432.A5432.", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("2dS", "2dS", "4hN");
        g.auctionFlagB = 1;
        g.nsT16To18 = 1;
        g.nsBlackwood = 1;
        run(11);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(AceAsksTest, RaiseAfterOurRedouble) {
    // 13 combined points: a five-card suit raises at the cheapest level, a six-card suit
    // jumps to four over partner's two-level bid, marked as a jump bid.
    struct Case {
        const char* hand;
        const char* call;
        Flag jump;
    };
    const std::vector<Case> cases = {
        {"K32.Q5432.K32.32", "3h", 0},
        {"K32.Q65432.K2.32", "4h", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "1tN", "2hN");
        g.redoublerLetter = 'S';
        g.auctionFlagB = 1;
        g.partnerContractStrain = kHearts;
        g.nsT15To17 = 1;
        run(13);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(ourSideMadeJumpBid(), c.jump);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(AceAsksTest, LongSuitOrSlamShowsTheSuit) {
    // Seven clubs: five clubs with the jump shift; a void and 22 combined points: six.
    struct Case {
        const char* hand;
        std::int32_t combined;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"32.K2.32.AKQ5432", 16, "5c"},
        {"432.K32..AKQ5432", 22, "6c"},
        {"32.AKQ5432.32.K2", 16, "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2cS", "3tN");
        g.combinedPoints = c.combined;
        bidLongSuitOrSlam();
        EXPECT_EQ(madeCall(), c.call);
    }
}

}  // namespace
