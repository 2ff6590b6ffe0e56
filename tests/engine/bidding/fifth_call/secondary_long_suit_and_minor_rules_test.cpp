/*
 * Runs two groups of bidding rules for our side's later calls against tables of bridge positions
 * and checks what each group reports. The fixture's place sets up a position, runGroup runs one
 * group on it and returns a Result, and the test compares its call and flags with the row. The
 * auction state is shared, so place comes before each run, and marks left by a rule are read
 * straight after the run. Hands list spades, hearts, diamonds and clubs in that order; calls write
 * notrump as t; a closing N, E, S or W names the seat, with the bidder sitting South.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_fixture.h"

namespace {

using SecondaryLongSuitAndMinorRulesTest = FifthCallSecondaryTest;

// One table line. The rows are filled by position, so the order of the members matters. The
// decided flag has no member of its own: the tests derive it from whether call is empty.
struct Row {
    std::string why;
    // The designated initializers in the tables must keep the order in which Position declares its
    // members, so a new field goes in at its declared place.
    FifthCallMainTest::Position position;
    std::string call;  // "" none
    // A pass is asked for through this flag and is not a call, so a row expecting one has an empty
    // call and true here. An empty call with false means that the group makes no decision.
    bool passWanted = false;
};

// A six-card suit at the four level or lower: five of our minor beside the major top suit when
// the minor is good enough, four of a suit headed by the ace, king and queen beside a six-card
// major; a weaker holding leaves the call to the later groups.
TEST_F(SecondaryLongSuitAndMinorRulesTest, SixCardSuitAtTheFourLevelOrLower) {
    // The rows come in pairs: one where the rule fires and one where a slightly weaker holding
    // stops it, such as AKQ2 against AKJ2 in hearts. Keep the five-diamond row first, because the
    // check after the loop uses rows[0].
    const std::vector<Row> rows = {
        {"rule 1: seven diamonds to the ace-ten, hearts our top suit: five diamonds",
         {.hand = "A.K2.AT98765.K32",
          .combined = 24,
          .calls = {"1h", "P", "2d", "P", "3d", "P"},
          .lastBid = "3dN",
          .savedA = "1hN",
          .lastCall = "3dN",
          .highSuit = 'h'},
         "5d"},
        {"rule 1: the diamonds headed by the ace-eight: no call here",
         {.hand = "A.K2.A8765432.K3",
          .combined = 24,
          .calls = {"1h", "P", "2d", "P", "3d", "P"},
          .lastBid = "3dN",
          .savedA = "1hN",
          .lastCall = "3dN",
          .highSuit = 'h'},
         ""},
        {"rule 2: six spades, hearts headed by the ace, king and queen: four hearts",
         {.hand = "AJ9876.AKQ2.2.32",
          .combined = 22,
          .calls = {"1c", "P", "1s", "P", "3c", "P"},
          .lastBid = "2hS",
          .savedA = "1cN",
          .lastCall = "3cN",
          .highSuit = 'c'},
         "4h"},
        {"rule 2: the hearts headed by the ace, king and jack: no call here",
         {.hand = "AJ9876.AKJ2.2.32",
          .combined = 22,
          .calls = {"1c", "P", "1s", "P", "3c", "P"},
          .lastBid = "2hS",
          .savedA = "1cN",
          .lastCall = "3cN",
          .highSuit = 'c'},
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        place(row.position);
        const Result result = runGroup(secondaryLongSuitRules);
        EXPECT_EQ(result.call, row.call);
        EXPECT_EQ(result.decided, !row.call.empty());
        // In this group ended goes with the call. With no call it must stay false, or the later
        // groups would not get their turn.
        EXPECT_EQ(result.ended, !row.call.empty());
        // Finding no long suit to bid is not a wish to pass, so the flag stays false for the rows
        // without a call too.
        EXPECT_FALSE(result.passWanted);
    }
    // Rule 1 moves the top suit to the minor it bids.
    place(rows[0].position);
    // The loop finishes on a row whose top suit is clubs, so the first row is placed and run
    // again. It starts with hearts as top suit, and a 'd' afterwards therefore shows the change
    // made by the rule.
    runGroup(secondaryLongSuitRules);
    EXPECT_EQ(ourHighestSuitBid(), 'd');
}

// Uncontested auctions in our minors, the bidder having made our last bid.
TEST_F(SecondaryLongSuitAndMinorRulesTest, UncontestedMinorAuctions) {
    const auto advanced = [](AGlobal& g) { g.levelAdvanced = 1; };
    // The setter takes no argument; the unnamed parameter is there to give the lambda the
    // signature that extra is called with.
    const auto jumped = [](AGlobal&) { setOurJumpBid(); };
    // Our clubs, partner's hearts, our spades and partner's preference to two clubs: 16 points,
    // 18 together.
    const auto spadesOverHearts = [](std::string_view hand) {
        // The rows built here differ in the hand alone, so a different result comes from the
        // stoppers. The callers pass string literals, which outlive the table, so a view of the
        // hand stays valid.
        return Position{.hand = hand,
                        .combined = 18,
                        .calls = {"P", "P", "1c", "P", "1h", "P", "1s", "P", "2c", "P"},
                        .lastBid = "1sS",
                        .savedA = "1hN",
                        .lastCall = "2cN",
                        .savedD = "1cS",
                        .highSuit = 'c',
                        .points = 16,
                        .extra = [](AGlobal& g) {
                            // Spades, hearts and clubs named; diamonds the unbid suit.
                            g.suitBidInAuction[1] = 1;
                            // The index follows the suit order of the hands: 1 spades, 2 hearts, 4
                            // clubs. Index 3 is left unset, which makes diamonds the suit whose
                            // stopper decides between the pass and 2NT.
                            g.suitBidInAuction[2] = 1;
                            g.suitBidInAuction[4] = 1;
                        }};
    };
    // Our clubs, partner's hearts, our spades and partner's fourth-suit diamonds, our side's
    // strong hand marked; spades, hearts and clubs stopped.
    const auto fourthSuit = [](bool twoOverOne) {
        // Both rows share this hand and differ in the two-over-one mark. Over partner's 2D the
        // cheapest club bid is 3C, as clubs rank below diamonds, while notrump is still available
        // at the two level.
        return Position{.hand = "KJ32.Q32.32.AKJ2",
                        .combined = 18,
                        .calls = {"P", "P", "1c", "P", "1h", "P", "1s", "P", "2d", "P"},
                        .lastBid = "1sS",
                        .savedA = "1hN",
                        .lastCall = "2dN",
                        .savedD = "1cS",
                        .highSuit = 'c',
                        .points = 16,
                        .extra = [twoOverOne](AGlobal& g) {
                            // The lambda is stored in the table and runs after fourthSuit has
                            // returned, so twoOverOne is captured by value; a reference would
                            // dangle by then.
                            setOurSideFlagB();
                            g.sideFlagH[kNorthSouth] = twoOverOne ? 1 : 0;
                        }};
    };
    // Many rows repeat an earlier position with one fact changed, to show which rule takes over.
    // The checks after the loop pick rows[0] (rule 3) and rows[9] (rule 16 with 3NT) by index, so
    // a row added above either one means changing those numbers.
    const std::vector<Row> rows = {
        {"rule 3: partner's 1NT and 20 points with four spades to the ace: two spades",
         {.hand = "AJ32.K2.AKJ32.K2",
          .combined = 33,
          .calls = {"P", "P", "1d", "P", "1t", "P"},
          .lastBid = "1dS",
          .savedA = "1tN",
          .lastCall = "1tN",
          .highSuit = 'd',
          .points = 20},
         "2s"},
        {"rule 24: the same with spades to the ten: the cheapest notrump",
         {.hand = "T932.K2.AKJ32.AK",
          .combined = 33,
          .calls = {"P", "P", "1d", "P", "1t", "P"},
          .lastBid = "1dS",
          .savedA = "1tN",
          .lastCall = "1tN",
          .highSuit = 'd',
          .points = 20},
         "2t"},
        {"rule 7: after partner's jump raise, a 4-4-4-1 shows its good spades",
         {.hand = "AQ32.K.KJ32.Q432",
          .combined = 28,
          .calls = {"1c", "P", "1d", "P", "3d", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "3dN",
          .savedD = "1dS",
          .highSuit = 'd',
          .points = 15,
          .hcp = 15,
          .extra = jumped},
         "3s"},
        {"rule 9: the same auction with a balanced 15: 3NT",
         {.hand = "AQ2.K32.KJ32.Q32",
          .combined = 28,
          .calls = {"1c", "P", "1d", "P", "3d", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "3dN",
          .savedD = "1dS",
          .highSuit = 'd',
          .points = 15,
          .hcp = 15,
          .extra = jumped},
         "3t"},
        {"rule 11: a limited hand after partner's raise, not forcing: pass",
         {.hand = "K32.Q2.KJ43.Q432",
          .combined = 20,
          .calls = {"1c", "P", "1d", "P", "2d", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "2dN",
          .highSuit = 'd',
          .points = 12,
          .hcp = 12},
         "",
         true},
        {"rule 11: partner's 3NT reached with 17: pass",
         {.hand = "K32.Q2.KJ43.AQ32",
          .combined = 29,
          .calls = {"1c", "P", "1d", "P", "3t", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "3tN",
          .highSuit = 'd',
          .points = 17,
          .hcp = 17},
         "",
         true},
        {"rule 5: six spades and game values over partner's clubs: our diamonds again",
         {.hand = "AKJ432.2.KQJ2.32",
          .combined = 20,
          .calls = {"1c", "P", "1d", "P", "2c", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "2cN",
          .highSuit = 'd',
          .points = 14,
          .hcp = 14},
         "2d"},
        {"rule 14: our strong hand marked, partner's 3NT: pass",
         {.hand = "K32.Q2.KJ43.AQ32",
          .combined = 29,
          .calls = {"1c", "P", "1d", "P", "3t", "P"},
          .lastBid = "1dS",
          .savedA = "1cN",
          .lastCall = "3tN",
          .highSuit = 'd',
          .points = 17,
          .hcp = 17,
          .extra = [](AGlobal&) { setOurSideFlagB(); }},
         "",
         true},
        {"rule 15: 21 with clubs rebid and diamonds to the ace-jack: partner's diamonds",
         {.hand = "A2.K32.AJ32.AKQ2",
          .combined = 30,
          .calls = {"1d", "P", "2c", "P"},
          .lastBid = "2cS",
          .savedA = "1dN",
          .lastCall = "2cS",
          .highSuit = 'c',
          .points = 21,
          .hcp = 21},
         "2d"},
        {"rule 16: Advanced, 16 with clubs rebid and the spades stopped: 3NT",
         {.hand = "K32.K32.Q32.AKJ2",
          .combined = 27,
          .calls = {"1d", "P", "2c", "P"},
          .lastBid = "2cS",
          .savedA = "1dN",
          .lastCall = "2cS",
          .highSuit = 'c',
          .points = 16,
          .hcp = 16,
          .extra = advanced},
         "3t"},
        {"rule 24: the same below Advanced: the cheapest notrump",
         {.hand = "K32.K32.Q32.AKJ2",
          .combined = 27,
          .calls = {"1d", "P", "2c", "P"},
          .lastBid = "2cS",
          .savedA = "1dN",
          .lastCall = "2cS",
          .highSuit = 'c',
          .points = 16,
          .hcp = 16},
         "2t"},
        {"rule 17: partner's 1NT over our diamonds, 13 and only two suits stopped: pass",
         {.hand = "Q32.J32.AKJ32.Q2",
          .combined = 20,
          .calls = {"P", "P", "1d", "P", "1t", "P"},
          .lastBid = "1dS",
          .savedA = "1tN",
          .lastCall = "1tN",
          .highSuit = 'd',
          .points = 13,
          .hcp = 13},
         "",
         true},
        {"rule 24: the same with the hearts stopped too: the cheapest notrump",
         {.hand = "Q32.Q32.AKJ32.J2",
          .combined = 20,
          .calls = {"P", "P", "1d", "P", "1t", "P"},
          .lastBid = "1dS",
          .savedA = "1tN",
          .lastCall = "1tN",
          .highSuit = 'd',
          .points = 13,
          .hcp = 13},
         "2t"},
        {"rule 21: partner's preference to our clubs, 18 together, only spades stopped: pass",
         spadesOverHearts("KJ32.32.432.AKJ2"), "", true},
        {"rule 24: the same with the diamonds stopped as well: the cheapest notrump",
         spadesOverHearts("KJ32.32.Q32.AKJ2"), "2t"},
        {"rule 24: only the unbid diamonds stopped: the cheapest notrump",
         spadesOverHearts("5432.32.Q32.AKJ2"), "2t"},
        {"rule 13: our strong hand after our two over one, partner's fourth suit: our clubs",
         fourthSuit(true), "3c"},
        {"rule 24: the same without the two over one: the cheapest notrump", fourthSuit(false),
         "2t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        place(row.position);
        const Result result = runGroup(secondaryUncontestedMinorRules);
        EXPECT_EQ(result.call, row.call);
        // A pass leaves decided false, since nothing has been called yet; passWanted carries it
        // instead.
        EXPECT_EQ(result.decided, !row.call.empty());
        EXPECT_EQ(result.passWanted, row.passWanted);
        // Unlike the long-suit group, this one ends the rule set for each row, passes included.
        EXPECT_TRUE(result.ended);
    }
    // Rule 3 marks our side's strong hand; rule 16's 3NT below the three level is a jump.
    place(rows[0].position);
    // The Result is dropped here because the mark left in the shared state is what counts.
    runGroup(secondaryUncontestedMinorRules);
    // Row 0 has no extra that sets this flag, so it has to come from the rule. The last row of the
    // loop did set it, so the check relies on place starting from a clean state.
    EXPECT_NE(ourSideFlagB(), 0);
    place(rows[9].position);
    runGroup(secondaryUncontestedMinorRules);
    // The last call in this row is 2C, over which 2NT would be enough; 3NT skips that level and so
    // counts as a jump.
    EXPECT_NE(madeJumpShift(), 0);
}

// The group stays out of contested auctions and of auctions partner's bid last.
TEST_F(SecondaryLongSuitAndMinorRulesTest, ContestedOrPartnersBidLeavesTheGroupOut) {
    // This is the rule 24 hand that bids 2NT when the opponents pass. East's 1S replaces a pass,
    // and the overcall is entered in three places: the calls, theirBid and the suit named by side
    // 2.
    Position contested = {.hand = "T932.K2.AKJ32.AK",
                          .combined = 33,
                          .calls = {"P", "P", "1d", "1s", "1t", "P"},
                          .lastBid = "1dS",
                          .savedA = "1tN",
                          .lastCall = "1tN",
                          .theirBid = "1sE",
                          .highSuit = 'd',
                          .points = 20,
                          .extra = [](AGlobal& g) { g.sideHighestSuitNamed[2] = 's'; }};
    // The copy takes back all three traces of the overcall, so that the group has no contested
    // auction to stay out of and the changed seat of lastBid is the one reason left.
    Position partnersBid = contested;
    partnersBid.calls = {"P", "P", "1d", "P", "1t", "P"};
    partnersBid.theirBid = "";
    partnersBid.extra = {};
    // The same 1D, now credited to North instead of South: the group requires the bidder to have
    // made our side's last bid.
    partnersBid.lastBid = "1dN";
    for (const Position& position : {contested, partnersBid}) {
        place(position);
        const Result result = runGroup(secondaryUncontestedMinorRules);
        EXPECT_EQ(result.call, "");
        // An empty call alone could also be a pass that closes the rule set. With ended false as
        // well, the turn is still open for other groups.
        EXPECT_FALSE(result.ended);
    }
}

}  // namespace
