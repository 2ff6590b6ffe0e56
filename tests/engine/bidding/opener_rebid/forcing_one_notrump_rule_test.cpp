#include "engine/bidding/opener_rebid/forcing_one_notrump_rule.h"

#include <string>
#include <vector>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/noted_bids_fixture.h"

namespace {

class ForcingOneNotrumpRuleTest : public NotedBidsTest {
protected:
    // North with `hand`; the auction from `first`, each bid noted as its side's last bid;
    // North to call.
    void deal(const std::string& hand, Seat first, const std::vector<std::string>& auction) {
        dealNorth(hand, first);
        callsNotingBids(first, auction);
        actAs(kNorth);
    }
};

// A side that has bid only notrump shows a three-card suit: the cue bid of their suit at the
// level the caller left, or a minor after partner's forcing 1NT as a jump shift; without the
// forcing notrump no suit qualifies, the last suit looked at left behind.
TEST_F(ForcingOneNotrumpRuleTest, NewSuitWithoutASuitNamed) {
    struct Case {
        std::string why;
        std::string north;
        Seat first;
        std::vector<std::string> auction;
        bool forcingNotrump;
        bool chosen;
        std::string expected;  // newBidLevel and strain
    };
    const std::vector<Case> cases = {
        {"three clubs over their clubs: the cue bid", "AKQ32.AK4.32.K54", kNorth,
         {"1t", "2c", "2t", "P"}, false, true, "9c"},
        {"three clubs after partner's forcing 1NT: the jump shift", "32.32.AKJ54.KQ32", kEast,
         {"1h", "1t", "P"}, true, true, "3c"},
        {"no forcing notrump: nothing, diamonds looked at last", "32.32.AKJ54.KQ32", kEast,
         {"1h", "1t", "P"}, false, false, "9d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        deal(c.north, c.first, c.auction);
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        g.newBidLevel = '9';
        char strain = kNoStrain;
        EXPECT_EQ(forcingOneNotrumpRule(strain), c.chosen) << history();
        EXPECT_EQ((std::string{g.newBidLevel, strain}), c.expected) << history();
        if (c.chosen) {
            EXPECT_TRUE(ourSideFlagB());
        }
    }
}

// The new suit over our side's unnamed start, and the strength it shows: a higher suit at the
// one level with our last suit long enough is a reverse (level two, strong but not forcing to
// game); a lower suit with our last suit long enough is a jump shift, game forcing unless our
// side has already jumped; a higher suit after our passes is a jump shift too.
TEST_F(ForcingOneNotrumpRuleTest, ReverseAndJumpShifts) {
    struct Case {
        std::string why;
        std::string north;
        Seat first;
        std::vector<std::string> auction;
        bool alreadyJumped;
        std::string expected;  // newBidLevel and strain
        Flag reverse;
        Flag strong;
        Flag gameForcing;
    };
    const std::vector<Case> cases = {
        {"four spades over partner's 1H, three hearts: the reverse", "AKQ3.KJ4.AQ32.32", kNorth,
         {"1d", "P", "1h", "P"}, false, "2s", 1, 1, 0},
        {"five hearts under partner's 1S, three spades: the jump shift", "K32.AKJ54.AQ32.2",
         kNorth, {"1h", "P", "1s", "P"}, false, "3h", 0, 1, 1},
        {"the same after our jump: no strong marks", "K32.AKJ54.AQ32.2", kNorth,
         {"1h", "P", "1s", "P"}, true, "3h", 0, 0, 0},
        {"four spades after our passes over their clubs: the jump shift", "AKQ3.AKJ4.32.K54",
         kEast, {"1c", "P", "P"}, false, "2s", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        deal(c.north, c.first, c.auction);
        if (c.alreadyJumped) setOurJumpBid();
        g.newBidLevel = '9';
        char strain = kNoStrain;
        EXPECT_TRUE(forcingOneNotrumpRule(strain)) << history();
        EXPECT_EQ((std::string{g.newBidLevel, strain}), c.expected) << history();
        EXPECT_EQ(g.userCallMeaningA, c.reverse);
        EXPECT_EQ(ourSideFlagB() ? 1 : 0, c.strong);
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing) ? 1 : 0, c.gameForcing);
    }
}

// Once our side has named a suit the rule chooses nothing and leaves no strain.
TEST_F(ForcingOneNotrumpRuleTest, NothingOnceASuitIsNamed) {
    deal("AKQ32.AK4.32.K54", kNorth, {"1s", "2c", "2h", "P"});
    raiseOurHighestSuitBid(kHeartLetter);
    char strain = kClubLetter;
    EXPECT_FALSE(forcingOneNotrumpRule(strain));
    EXPECT_EQ(strain, kNoStrain);
}

}  // namespace
