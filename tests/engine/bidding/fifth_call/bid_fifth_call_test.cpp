#include "engine/bidding/fifth_call/bid_fifth_call.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fixture.h"

namespace {

using BidFifthCallTest = FifthCallTest;

// Rule 1: partner's 6NT after our minor raised at the two level; with all four kings, a queen
// and inverted minors played, the bidder who jump-shifted goes on to 7NT.
TEST_F(BidFifthCallTest, GrandSlamOverPartnersSixNotrump) {
    struct Case {
        const char* what;
        const char* hand;
        bool switchOn;
        bool jumpShift;
        bool grand;
    };
    const Case cases[] = {
        {"four kings and a queen", "K32.K32.KQ32.K32", true, true, true},
        {"inverted minors off", "K32.K32.KQ32.K32", false, true, false},
        {"no jump shift", "K32.K32.KQ32.K32", true, false, false},
        {"three kings", "A32.K32.KQ32.K32", true, true, false},
        {"no queen", "K32.K32.KJ32.K32", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"6tN", "2dS", "2dN", "3cS", "6tN"}));
        g.nsZelInvMinorR = c.switchOn;
        g.sideHighestSuitNamed[1] = 'd';
        if (c.jumpShift) setJumpShift('c');
        const std::string made = entryCall();
        if (c.grand) {
            EXPECT_EQ(made, "7t");
        } else {
            EXPECT_NE(made, "7t");
        }
    }
}

// Rule 2: after partner's Gerber 4C the aces are shown by steps, and nothing else runs.
TEST_F(BidFifthCallTest, GerberReplyAndNothingElse) {
    struct Case {
        const char* hand;
        const char* answer;
    };
    const Case cases[] = {
        {"KQ32.KQ2.KQ32.Q2", "4d"},  // no ace
        {"AQ32.KQ2.KQ32.Q2", "4h"},  // one
        {"AQ32.AQ2.KQ32.Q2", "4s"},  // two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(reach(c.hand, {"4cN", "2tS", "1hS", "2tS", "4cN"}));
        g.auctionLetterPair[1] = 'N';
        EXPECT_EQ(entryCall(), c.answer);
        EXPECT_EQ(ourSavedCallF(kCallStrain), c.answer[1]);
    }
}

// Rule 3: Roman Key Card with inverted minors: partner's four clubs after our inverted club
// raise (2c) and our jump asks for key cards, answered by the steps over clubs: none
// diamonds, one hearts, two without the queen spades.
TEST_F(BidFifthCallTest, KeyCardStepsOverPartnersFourOfOurMinor) {
    struct Case {
        const char* hand;
        const char* answer;
    };
    const Case cases[] = {
        {"Q32.K32.Q32.K432", "4h"},
        {"A32.K32.Q32.K432", "4s"},
        {"Q32.Q32.Q32.Q432", "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(reach(c.hand, {"4cN", "4cN", "2cS", "", "4cN"}));
        g.levelAdvanced = 1;
        g.nsRkc = 1;
        g.nsZelInvMinorR = 1;
        g.sideHighestSuitNamed[1] = 'c';
        g.sideFlagE[1] = 1;
        EXPECT_EQ(entryCall(), c.answer);
        EXPECT_EQ(g.nsSlamAskState, '0');
    }
}

// Rule 4: with Acol, after our 2NT rebid and partner's three-level return to our first suit in
// a quiet auction, fewer than 19 HCP pass, and the refusal mark stays for the next stage. When
// rule 4 does not apply the later rules decide: with these flat hands the fallback rules' rule
// 271 hands the turn to the slam conversation's step, whose fifth-call continuation answers
// partner's return to our clubs (its group M): 3NT with a balanced sixteen or more (rule 5),
// five clubs with eighteen points and three clubs (rule 4); no refusal mark.
TEST_F(BidFifthCallTest, AcolMinimumPassesPartnersPreference) {
    struct Case {
        const char* what;
        const char* hand;
        bool acol;
        const char* savedD;
        const char* call;
        bool refusalMark;
    };
    const Case cases[] = {
        {"Acol, 18 HCP", "AK3.KQ2.KJ2.Q432", true, "2tS", "P", true},
        {"Acol off: the later rules", "AK3.KQ2.KJ2.Q432", false, "2tS", "3t", false},
        {"19 HCP: the later rules", "AK3.KQ2.KQ2.Q432", true, "2tS", "5c", false},
        {"our rebid was not 2NT: the later rules", "AK3.KQ2.KJ2.Q432", true, "2hS", "3t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"3cN", "3cN", "1cS", c.savedD, "3cN"}));
        g.nsAcol = c.acol;
        const std::string call = entryCall();
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(g.keepContractMark != 0, c.refusalMark);
    }
}

// The closing steps when no rule has called: after our notrump bid the seat passes unless our
// side cue-bid, asked with Stayman, holds the seat mark at this seat, or stands redoubled by
// us; otherwise saved call F keeps the current call (not after an answered transfer).
TEST_F(BidFifthCallTest, ClosingStepsWithNothingCalled) {
    struct Case {
        const char* what;
        const char* ourBid;
        void (*note)(AGlobal&);
        const char* made;
        const char* savedF;
    };
    const Case cases[] = {
        {"notrump, nothing else", "3tN", [](AGlobal&) {}, "P", "   "},
        {"after Stayman", "3tN", [](AGlobal& r) { r.nsAskedStayman = 1; }, "none", "4sE"},
        {"after our cue bid", "3tN", [](AGlobal& r) { r.nsCueBidMade = 1; }, "none", "4sE"},
        {"seat mark here", "3tN", [](AGlobal& r) { r.sideSeatLetterMark[1] = 'S'; }, "none", "4sE"},
        {"our redouble stands", "3tN",
         [](AGlobal& r) {
             r.callBidder = 'Z';
             r.redoublerLetter = 'S';
         },
         "none", "4sZ"},
        {"transfer answered", "3tN",
         [](AGlobal& r) {
             r.nsAskedStayman = 1;
             r.auctionFlagB = 1;
         },
         "none", "   "},
        {"a suit bid", "3hN", [](AGlobal&) {}, "none", "4sE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("AK3.KQ2.KJ2.Q432", {"3tN", c.ourBid, "1cS", "2hS", "4sE"}));
        setCall(g.nsSavedCallF, "   ");
        g.keepContractMark = 0;
        c.note(g);
        ctx = FifthCallContext{};
        ctx.callsAtStart = g.auctionHistory.size();
        loadFifthCallWorkingValues(ctx);
        fifthCallClosingSteps(ctx);
        EXPECT_EQ(madeCall(), c.made);
        EXPECT_EQ(callText(g.nsSavedCallF), c.savedF);
    }
}

}  // namespace
