#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/noted_bids_fixture.h"

namespace {

class StrongHandBlockTest : public NotedBidsTest {
protected:
    // North with `hand`; the auction from North, each bid noted as its side's last bid;
    // North to call with 19 points and our side's strong-bid mark set.
    void deal(const std::string& hand, const std::vector<std::string>& auction) {
        dealNorth(hand, kNorth);
        callsNotingBids(kNorth, auction);
        actAs(kNorth);
        g.bidderHcp = 19;
        g.bidderPoints = 19;
        g.combinedPoints = 19;
        setOurSideFlagB();
    }

    // The group run on the entry values the cascade reads, for a hand whose longest suit is
    // its five spades.
    void run(SupportContext& c) {
        readSupportEntryValues(c);
        c.longSuit = kSpades;
        c.longLength = 5;
        c.longSuitLetter = kSpadeLetter;
        c.callIsPass = c.ourCallStrain == kNoStrain;
        c.callIsMinorOrPass = c.ourCallStrain < 'e';
        notrumpRangesAndStrongHands(c);
    }
};

// Nineteen points below the three level: four cards in partner's hearts raise partner's
// strain, to game over partner's own two-level bid; a side that has bid only notrump shows
// three clubs by the cue bid of their clubs, forcing, and keeps the strong-hand mark.
TEST_F(StrongHandBlockTest, NineteenPointsBelowTheThreeLevel) {
    struct Case {
        std::string why;
        std::string north;
        std::vector<std::string> auction;
        std::string expected;  // newBidLevel and strain
        Flag extraFlag;
    };
    const std::vector<Case> cases = {
        {"four hearts for partner's 2H: game", "AKQJ5.KQ43.A2.32", {"1s", "2c", "2h", "P"},
         "4h", 0},
        {"three clubs after our notrump: the cue bid", "AKQ32.AK4.32.K54",
         {"1t", "2c", "2t", "P"}, "9c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        deal(c.north, c.auction);
        g.newBidLevel = '9';
        Flag extraFlag = 0;
        Flag decided = 0;
        char strain = kNoStrain;
        SupportContext context{3, 0, extraFlag, decided, strain};
        run(context);
        EXPECT_EQ(decided, 1) << history();
        EXPECT_EQ((std::string{g.newBidLevel, strain}), c.expected) << history();
        EXPECT_EQ(extraFlag, c.extraFlag);
        EXPECT_EQ(ourSideFlagB() ? 1 : 0, c.extraFlag);
    }
}

// The forcing new suit needs nineteen points and a contract below the three level: with
// eighteen points, or over partner's 3NT, the cue bid of their clubs is not made and
// the strong-hand mark is not kept by it.
TEST_F(StrongHandBlockTest, NoForcingNewSuitWithFewerPointsOrAtTheThreeLevel) {
    struct Case {
        std::string why;
        std::vector<std::string> auction;
        std::int32_t points;
    };
    const std::vector<Case> cases = {
        {"eighteen points", {"1t", "2c", "2t", "P"}, 18},
        {"partner's 3NT over their clubs", {"1t", "2c", "3t", "P"}, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        deal("AKQ32.AK4.32.K54", c.auction);
        g.bidderPoints = c.points;
        g.newBidLevel = '9';
        Flag extraFlag = 0;
        Flag decided = 0;
        char strain = kNoStrain;
        SupportContext context{3, 0, extraFlag, decided, strain};
        run(context);
        EXPECT_FALSE(g.newBidLevel == '9' && strain == kClubLetter) << history();
        EXPECT_EQ(extraFlag, 0);
    }
}

// After our reverse, partner's bid over it with the strong-hand block skipped (no five-card
// suit): the continuation after a reverse answers. Four spades for partner's spades, twenty-one
// combined points and two aces ask with Blackwood.
TEST_F(StrongHandBlockTest, PartnersBidAfterOurReverseGoesToTheReverseContinuation) {
    deal("AK32.A2.AKQ2.432", {"1d", "P", "1s", "P", "2h", "P", "2s", "P"});
    g.nsBlackwood = 1;
    g.userCallMeaningA = 1;
    g.combinedPoints = 21;
    g.newBidLevel = '9';
    Flag extraFlag = 0;
    Flag decided = 0;
    char strain = kNoStrain;
    SupportContext context{3, 0, extraFlag, decided, strain};
    readSupportEntryValues(context);
    context.longSuit = kNoSuit;
    context.longLength = 4;
    context.callIsPass = false;
    notrumpRangesAndStrongHands(context);
    EXPECT_EQ(decided, 1) << history();
    EXPECT_EQ((std::string{g.newBidLevel, strain}), "4t") << history();
}

}  // namespace
