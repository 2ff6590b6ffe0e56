// The opener's partner over East's Michaels cue bid of North's opening suit; South's hand in
// PBN (spades.hearts.diamonds.clubs), its points set by each case.
#include "engine/bidding/framework/over_their_michaels.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Puts South in the seat after East's cue bid and checks what strain, level and flags the rules
// leave behind. Each test deals a hand with actWithHand, then calls cueBidOf for the auction and
// points for the strength, and only then runs the minor-suit or major-suit rules. Results come
// back through the members decided, pass and strain, and through the global state g, which holds
// the level, the agreed suit and the alerts. The members outlive a loop pass, so a looping test
// resets those it checks before each run.
class OverTheirMichaelsTest : public BiddingTest {
protected:
    void cueBidOf(std::string_view opening, std::string_view cue) {
        setCall(g.nsLastCall, opening);
        setCall(g.nsLastBid, opening);
        setCall(g.ewLastBid, cue);
        // The strain of the cue bid has its own field beside the full call, so both are set from
        // the same string: "2dE" gives 'd'.
        g.ewLastBidStrain = cue[1];
        setCurrentCall(cue);
        // Levels are characters. No one-level bid is legal over a two-level cue bid, so a test
        // that expects '1' afterwards is expecting the cheapest available level, not a literal
        // one.
        g.newBidLevel = '1';
        g.ewMichaelsCueBid = 1;
    }
    // Replaces the strength counted from the cards, so a case can sit exactly on a limit without a
    // new hand. It must follow actWithHand, which sets the high-card points itself.
    void points(std::int32_t hcp, std::int32_t points, std::int32_t combined) {
        g.bidderHcp = hcp;
        g.bidderPoints = points;
        g.combinedPoints = combined;
    }
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
};

TEST_F(OverTheirMichaelsTest, LimitRaiseOfPartnersDiamondsThroughTheirMajors) {
    struct Case {
        const char* name;
        const char* hand;
        char strain;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"four diamonds: spades, diamonds agreed", "K32.Q32.K432.Q32", 's', 'd'},
        {"three diamonds and six clubs: hearts, nothing agreed", "K3.Q2.K32.Q65432", 'h', 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        cueBidOf("1dN", "2dE");
        points(11, 11, 11);
        g.alertLimitR = 1;
        decided = 0;
        strain = 'b';
        overTheirMinorMichaelsRules(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.agreed);
        // The alert switch is on in both rows, yet the limit-raise alert is expected only where
        // diamonds are agreed.
        EXPECT_EQ(g.callAlertFlags[kAlertLimitRaise], c.agreed == 'd' ? 1 : 0);
    }
}

TEST_F(OverTheirMichaelsTest, BothMajorsStoppedBalancedBidsNotrumpByPoints) {
    struct Case {
        const char* name;
        const char* hand;
        std::int32_t points;
        char level;
    };
    // Each row changes one thing from the first: the second takes away the doubleton, the third
    // adds a point, and either is enough for 3NT.
    const std::vector<Case> cases = {
        {"4-4-3-2 with 12: the cheapest notrump", "K432.K432.32.Q32", 12, '1'},
        {"4-3-3-3 with 12: 3NT", "K432.K32.Q32.Q32", 12, '3'},
        {"4-4-3-2 with 13: 3NT", "K432.K432.32.Q32", 13, '3'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        cueBidOf("1dN", "2dE");
        points(9, c.points, c.points);
        decided = 0;
        strain = 'b';
        overTheirMinorMichaelsRules(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 't');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(OverTheirMichaelsTest, AcolPassesWhereTheThreeCardRaiseIsMade) {
    for (const Flag acol : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(acol);
        ASSERT_TRUE(actWithHand("Q32.Q432.K432.K2"));
        cueBidOf("1sN", "2sE");
        points(13, 13, 13);
        g.nsAcol = acol;
        decided = 0;
        pass = 0;
        strain = 'b';
        overTheirMajorMichaelsRules(decided, pass, strain);
        // A pass is reported through its own flag while decided stays 0, so a caller has to look
        // at both.
        EXPECT_EQ(pass, acol);
        EXPECT_EQ(decided, acol ? 0 : 1);
        if (!acol) {
            EXPECT_EQ(strain, 's');
            EXPECT_EQ(g.newBidLevel, '1');
            EXPECT_EQ(g.sideHighestSuitNamed[1], 's');
        }
    }
}

// B3: the singleton whose top card allows the splinter is South's own, wherever the play's
// cursor was left (the rule once read the cursor seat's hand: North's ace of clubs stopped it).
TEST_F(OverTheirMichaelsTest, TheSplinterReadsTheBiddersOwnSingleton) {
    for (const Seat cursor : {kSouth, kNorth}) {
        SCOPED_TRACE(cursor);
        ASSERT_TRUE(actWithHand("Q432.K432.K432.2"));
        cueBidOf("1sN", "2sE");
        points(13, 13, 13);
        g.nsSplinter = 1;
        // Gerber uses 4C as an ace ask; with it off, the call has no second meaning here.
        g.nsGerber = 0;
        g.handCards[kNorth][strainIndex('c')][1].rank = kAce;
        // Only the pass with the cursor on North can tell the two lookups apart; on South, cursor
        // and bidder are the same seat.
        g.curSeat = cursor;
        decided = 0;
        pass = 0;
        strain = 'b';
        overTheirMajorMichaelsRules(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'c');
        EXPECT_EQ(g.newBidLevel, '4');
    }
}

}  // namespace
