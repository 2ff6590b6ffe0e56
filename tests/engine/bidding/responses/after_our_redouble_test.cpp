// South's answer to partner's one-level major with the opponents silent, from the last group of
// the second call: the preemptive game raise, Jacoby 2NT with and without splinters, and the
// 3NT limit raise. Then the search of the later groups run from its entry points. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_search.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"
#include "tests/support/auction_state.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, RaisesOfPartnersOneSpadeWithTheOpponentsSilent) {
    struct Case {
        const char* name;
        const char* hand;
        bool jacoby;
        bool splinters;
        bool limitRaises;
        const char* choice;
        bool jacobyAlert;
    };
    const std::vector<Case> cases = {
        // Five trumps, a singleton and three points: straight to game.
        {"weak with a singleton: 4S", "Q5432.2.J5432.32", true, false, false, "4s", false},
        // Four trumps and twelve points: Jacoby 2NT, alerted.
        {"four trumps, twelve: Jacoby", "K432.A32.K432.Q2", true, false, false, "2t", true},
        // With splinters on a singleton keeps the hand out of 2NT.
        {"splinters and a singleton: no 2NT", "K432.A.K5432.Q32", true, true, false, "-", false},
        // Without Jacoby, limit raises on: 3NT with fourteen.
        {"limit raises: 3NT", "K432.A32.KQ2.Q32", false, false, true, "3t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kNorth, {"1s", "P"});
        g.nsJacoby2NT = c.jacoby;
        g.nsSplinter = c.splinters;
        g.nsLmtR = c.limitRaises;
        g.alert2NTJacobyR = 1;
        SecondCallContext ctx = enter();
        EXPECT_EQ(afterOurRedoubleRules(ctx), Resume::NextGroup);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(g.callAlertFlags[kAlertJacoby2NT], c.jacobyAlert ? 1 : 0);
    }
}

TEST_F(LateGroupTest, AfterPartnersRedoubleOfTheirDoubleOfOurSuit) {
    // Rule 2. 1S (X) XX (P): partner has redoubled their double of our spades. West's takeout
    // double sets their side's bid-rule mark, they have made no bid of their own, partner's
    // redouble noted our spades, and the auction carries partner's seat letter as the mark
    // his earlier balancing call or fourth-seat opening would leave. South names a second
    // suit of four cards headed by the jack or better; with none, a hand without a void
    // offers notrump, and a hand with a void goes back to the spades. The level is left to
    // the finisher.
    struct Case {
        const char* name;
        const char* hand;
        char strain;
    };
    const std::vector<Case> cases = {
        {"four diamonds to the king-queen-jack", "AKJ32.32.KQJ2.32", 'd'},
        {"no second suit, no void: notrump", "AKJ32.K32.K32.32", 't'},
        {"no second suit, a club void: spades", "AKJ9432.K32.432.", 's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kSouth, {"1s", "X", "XX", "P"});
        g.ewBidRuleMark = 1;
        g.auctionCharC = 'N';
        g.auctionCharsA[kCallStrain] = 's';
        SecondCallContext ctx = enter();
        g.bidDecidedFlag = 0;
        EXPECT_EQ(afterOurRedoubleRules(ctx), Resume::NextGroup);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(ctx.strain, c.strain);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(LateGroupTest, TheLastGroupLeavesTheSuitOfOurLastBidForTheCommonEnd) {
    // 1H (1S) X (2S): our side's last call is partner's double of their spades, our last bid
    // South's hearts. Whatever the opponents bid, the call that reaches the raises of the last
    // group open goes on to the common end with the current suit on our last bid's hearts.
    auction("32.AKJ32.K432.32", kSouth, {"1h", "1s", "X", "2s"});
    SecondCallContext ctx = enter();
    EXPECT_EQ(afterOurRedoubleRules(ctx), Resume::NextGroup);
    EXPECT_EQ(choice(ctx), "-");
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(LateGroupTest, TheSearchCarriesTheStrongHandsPassMarkToTheEnd) {
    // (1H) X (2H) P (P) with our bid-rule mark and a weak hand: from the strong hand's group
    // the pass mark 1 reaches the end of the search; entered after it, the join clears it.
    struct Case {
        const char* name;
        Resume from;
        Flag passMark;
    };
    const std::vector<Case> cases = {
        {"from the strong hand", Resume::StrongHandInCompetition, 1},
        {"from the four-level major group", Resume::OverTheirFourLevelMajor, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("8432.432.5432.32", kEast, {"1h", "X", "2h", "P", "P"});
        g.nsBidRuleMark = 1;
        SecondCallContext ctx = enter();
        ctx.passMark = 1;
        EXPECT_EQ(searchLateSecondCallGroups(ctx, c.from), Resume::NextGroup);
        EXPECT_EQ(ctx.passMark, c.passMark);
        EXPECT_EQ(southsCalls(), "");
    }
}

TEST_F(LateGroupTest, TheSearchReturnsOnceAGroupHasMadeTheCall) {
    // The marked seat's game try without a new suit passes by itself: the search stops there,
    // and no later group adds a call.
    auction("AKJ32.KQ432.2.32", kNorth, {"1d", "1h", "P", "1s", "P", "P"});
    g.sideSeatLetterMark[1] = 'S';
    SecondCallContext ctx = enter();
    EXPECT_EQ(searchLateSecondCallGroups(ctx, Resume::AfterStrongHandJoin), Resume::CallMade);
    EXPECT_EQ(southsCalls(), "P");
}

}  // namespace
