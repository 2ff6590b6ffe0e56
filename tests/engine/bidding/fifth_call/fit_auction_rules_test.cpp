#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_own_groups_fixture.h"

namespace {

struct Case {
    std::string why;
    FifthCallSituation situation;
    std::string call;       // the call made, "none" when the group leaves the turn undecided
    bool closingSteps;      // the group ends through the closing steps (not the pass exit)
};

using FitAuctionRulesTest = FifthCallOwnGroupsTest;

TEST_F(FitAuctionRulesTest, RaisesPassesAndDoubles) {
    const Case cases[] = {
        // Partner's jump raise of our two-over-one clubs.
        {"18 to 21: five of our minor", {"K2.A32.32.AKJ432", "1cS", "4cN", "", "", "4cN", 'c',
         19, true}, "5c", true},
        {"a minimum: pass the jump raise, the opponents silent", {"K2.Q32.32.AKJ432", "1cS",
         "4cN", "", "", "4cN", 'c', 17, true}, "P", false},
        // Partner back in our hearts after our spades; a stopper in every unbid suit.
        {"game values in our majors: our spades", {"AQ32.KJ32.K2.J32", "2hS", "3hN", "1sS",
         "1sS", "3hN", 's', 16, true}, "3s", true},
        {"their four-level overcall: doubled, not the stopped suit", {"AQ32.KJ32.K2.J32", "2hS",
         "3hN", "1sS", "1sS", "4dE", 's', 16, true}, "Db", true},
        // No suit agreed: four cards in partner's new hearts.
        {"over his two-level hearts with 16: four hearts", {"Q32.KJ32.A2.KQ32", "2cS", "2hN",
         "1sS", "", "2hN", 'b', 16, true}, "4h", true},
        {"with 12: the cheapest hearts", {"Q32.KJ32.A2.KQ32", "2cS", "2hN", "1sS", "", "2hN",
         'b', 12, true}, "3h", true},
        {"without two-over-one none of these", {"Q32.KJ32.A2.KQ32", "2cS", "2hN", "1sS", "",
         "2hN", 'b', 16, false}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(run(fitAuctionRules, c.situation), c.call);
        EXPECT_EQ(ctx.exit == FifthCallExit::Close, c.closingSteps);
        if (c.call != "none" && c.call != "P") {
            EXPECT_TRUE(ctx.decided);
        }
    }
}

// Raising partner's new suit records it as our highest suit named.
TEST_F(FitAuctionRulesTest, RaiseOfPartnersNewSuitNamesIt) {
    run(fitAuctionRules, {"Q32.KJ32.A2.KQ32", "2cS", "2hN", "1sS", "", "2hN", 'b', 12, true});
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// A long suit and a user-call meaning, partner short in his suit: back to saved call D's
// strain; with no saved call D there is no strain to go back to: the rule does not decide
// (no decided flag without a call), and the turn goes on to the later groups.
TEST_F(FitAuctionRulesTest, BackToSavedCallDNeedsItsStrain) {
    const auto withMeaning = [&] { g.userCallMeaningA = 1; };
    EXPECT_EQ(run(fitAuctionRules,
                  {"AKQ432.2.K32.K32", "2cS", "2hN", "1sS", "2dS", "2hN", 'b', 14, true},
                  withMeaning),
              "3d");
    const std::string call = run(
        fitAuctionRules, {"AKQ432.2.K32.K32", "2cS", "2hN", "1sS", "", "2hN", 'b', 14, true},
        withMeaning);
    EXPECT_EQ(call, "none");
    EXPECT_FALSE(ctx.decided);
    EXPECT_FALSE(ctx.ended());
}

}  // namespace

namespace {

// Partner's four-level raise of our spades after his jump shift, a void and a second five-card
// suit: the cue bid of the diamond ace is looked for before forcing 1NT is read, so the
// diamond control counts as shown whether or not the cue bid is made.
TEST_F(FitAuctionRulesTest, CueBidLookedForBeforeForcingNotrump) {
    for (const bool forcingNotrump : {false, true}) {
        SCOPED_TRACE(forcingNotrump ? "forcing 1NT: no cue bid" : "no forcing 1NT: 5D");
        const std::string call = run(
            fitAuctionRules,
            {"AKJ32.AQ432.A32.", "3sS", "4sN", "1sS", "3sS", "4sN", 's', 20, true}, [&] {
                g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
                g.nsForcing1NT = forcingNotrump ? 1 : 0;
                for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 1;
                g.newBidLevel = '4';
            });
        if (!forcingNotrump) {
            EXPECT_EQ(call, "5d");
        }
        EXPECT_EQ(g.firstRoundControls[3], 0);  // diamonds
    }
}


// Our diamonds (or clubs) with the strong-bid mark and partner's higher suit: notrump when the
// suit between ours and partner's is covered and the first unbid suit stopped, with or without
// two-over-one. Partner's hearts over our diamonds leave nothing between; partner's hearts over
// our clubs leave diamonds, which the hand must stop.
TEST_F(FitAuctionRulesTest, NotrumpWithTheSuitBetweenOursAndPartnersCovered) {
    struct Row {
        std::string why;
        FifthCallSituation situation;
        bool advanced;
        std::string call;
        bool invertedMinors = false;
        std::string_view savedA = "";  // saved call A when it differs from the situation's
    };
    const Row rows[] = {
        {"rule 40: our diamonds raised to 2D (inverted), 12 HCP, spades stopped: notrump over 2H",
         {"KQ3.J2.AQ432.432", "2dS", "2hN", "1dS", "", "2hN", 'd', 14, false}, false, "2t", true,
         "2dN"},
        {"rule 40 needs at most 13 HCP: 16 leave the turn open",
         {"KQ3.K2.AQ432.Q32", "2dS", "2hN", "1dS", "", "2hN", 'd', 17, false}, false, "none", true,
         "2dN"},
        {"rule 40 needs inverted minors: without them the turn stays open",
         {"KQ3.J2.AQ432.432", "2dS", "2hN", "1dS", "", "2hN", 'd', 14, false}, false, "none",
         false, "2dN"},
        {"rule 40 needs the two-level raise of our minor: after 1D the turn stays open",
         {"KQ3.J2.AQ432.432", "2dS", "2hN", "1dS", "", "2hN", 'd', 14, false}, false, "none",
         true},
        {"rule 41: clubs and hearts at the three level, diamonds stopped, Advanced: 3NT",
         {"KQ3.J2.KJ2.AQ432", "3cS", "3hN", "1cS", "", "3hN", 'c', 16, false}, true, "3t"},
        {"rule 41: the diamonds between our clubs and partner's hearts unstopped: nothing",
         {"KQ3.J2.432.AKQ32", "3cS", "3hN", "1cS", "", "3hN", 'c', 16, false}, true, "none"},
        {"rule 41 only at the Advanced level",
         {"KQ3.J2.KJ2.AQ432", "3cS", "3hN", "1cS", "", "3hN", 'c', 16, false}, false, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        FifthCallSituation situation = r.situation;
        if (!r.savedA.empty()) situation.savedA = r.savedA;
        const std::string call = run(fitAuctionRules, situation, [&] {
            g.nsStrongBidMark = 1;
            g.nsZelInvMinorR = r.invertedMinors ? 1 : 0;
            g.levelAdvanced = r.advanced ? 1 : 0;
            g.newBidLevel = '1';
        });
        EXPECT_EQ(call, r.call);
    }
}

}  // namespace

namespace {

// Partner back in our last bid's suit after our two-over-one auction: the cue try (a cue bid
// of the cheapest ace partner can use, or four of our suit), the ask, or our suit below game.
// South opened 1S and rebid 2H over partner's 2C unless the row says otherwise.
TEST_F(FitAuctionRulesTest, CueTriesAndOurSuitBelowGame) {
    struct Row {
        std::string why;
        FifthCallSituation situation;
        bool gameForcing;
        bool jumpBid;
        std::string call;
        bool cueShown;  // the side's cue-bid flag after the call
    };
    const Row rows[] = {
        {"rule 18: 2H raised, more than 21 and the spade ace: cue 3S",
         {"AKJ32.AQ32.K32.2", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 22, true}, false, false,
         "3s", true},
        {"rule 26: diamonds raised, 16 HCP, three aces and a small singleton: 4NT",
         {"AJ432.2.AK432.A2", "2dS", "3dN", "1sS", "2dS", "3dN", 'd', 20, true}, false, false,
         "4t", false},
        {"rule 26: two aces only: cue the club ace",
         {"KJ432.2.AK432.A2", "2dS", "3dN", "1sS", "2dS", "3dN", 'd', 20, true}, false, false,
         "4c", true},
        {"rule 26 needs 19: with 18 rule 37 bids four diamonds",
         {"KJ432.2.AK432.A2", "2dS", "3dN", "1sS", "2dS", "3dN", 'd', 18, true}, false, false,
         "4d", false},
        {"rule 32: 16 and a minimum 13 HCP: four hearts, the cue withdrawn",
         {"A5432.KQ32.A2.32", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 16, true}, false, false,
         "4h", false},
        {"rule 32: 15 HCP and 17: the spade cue bid stands",
         {"A5432.KQ32.AQ.32", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 17, true}, false, false,
         "3s", true},
        {"rule 32: after our jump, a small singleton and 18: the ask instead of the cue",
         {"A5432.KQ32.A32.2", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 18, true}, false, true,
         "4t", false},
        {"rule 35: game forcing, the club ace below our hearts: cue 4C",
         {"KQ432.KQ32.A2.A2", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 20, true}, true, false,
         "4c", true},
        {"rule 35 needs game forcing: rule 36 asks",
         {"KQ432.KQ32.A2.A2", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 20, true}, false, false,
         "4t", false},
        {"rule 37: game forcing, six hearts raised, two aces: cue the spade ace",
         {"AK3.AJ5432.32.32", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 15, true}, true, false,
         "3s", true},
        {"rule 37: not game forcing the cue needs more than 18: four hearts",
         {"AK3.AJ5432.32.32", "2hS", "3hN", "1sS", "2hS", "3hN", 'h', 15, true}, false, false,
         "4h", false},
        {"rule 37: partner's 2S preference, 14: the cheapest spades",
         {"KQ432.K32.Q32.32", "1sS", "2sN", "1sS", "", "2sN", 's', 14, true}, true, false,
         "3s", false},
        {"rule 37: partner's 2S preference, 15: four spades",
         {"KQ432.K32.Q32.32", "1sS", "2sN", "1sS", "", "2sN", 's', 15, true}, true, false,
         "4s", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(fitAuctionRules, r.situation, [&] {
            // Blackwood played; East passed partner's last call.
            g.nsBlackwood = 1;
            g.southPassCount = 1;
            g.nsGameForcing = r.gameForcing ? 1 : 0;
            if (r.jumpBid) setOurJumpBid();
            g.newBidLevel = '1';
        });
        EXPECT_EQ(call, r.call);
        EXPECT_EQ(sideCueBidMade() != 0, r.cueShown);
        // A cue the hand went past is withdrawn: no cue-bid alert stays up.
        if (!r.cueShown) {
            EXPECT_EQ(g.callAlertFlags[kAlertCueBidding], 0);
        }
        EXPECT_EQ(ctx.exit, FifthCallExit::Close);
    }
}

// Rule 27 at the Advanced level: partner's jump shift, our spades agreed below game, two aces
// and a second-round control to show: the heart king is cue-bid. At the other levels rule 29
// bids the spade game.
TEST_F(FitAuctionRulesTest, SecondRoundCueAfterPartnersJumpShift) {
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "Advanced: cue 4H" : "not Advanced: 4S");
        const std::string call = run(
            fitAuctionRules, {"Q5432.K32.A2.A32", "2sS", "3sN", "1hS", "2sS", "3sN", 's', 17, true},
            [&] {
                g.nsBlackwood = 1;
                g.southPassCount = 1;
                g.levelAdvanced = advanced ? 1 : 0;
                g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
            });
        EXPECT_EQ(call, advanced ? "4h" : "4s");
        EXPECT_EQ(sideCueBidMade() != 0, advanced);
    }
}

// Rule 37 jumps to four of our suit from the two level and marks the jump; the cheapest bid
// marks none.
TEST_F(FitAuctionRulesTest, FourOfOurSuitFromTheTwoLevelIsAJump) {
    for (const std::int32_t combined : {14, 15}) {
        SCOPED_TRACE(combined);
        run(fitAuctionRules,
            {"KQ432.K32.Q32.32", "1sS", "2sN", "1sS", "", "2sN", 's', combined, true},
            [&] { g.nsGameForcing = 1; });
        EXPECT_EQ(ourSideMadeJumpBid() != 0, combined == 15);
    }
}

}  // namespace
