#include <gtest/gtest.h>

#include "engine/core/conventions.h"
#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyNotrumpAndMinorTest : public FifthCallEarlyTest {};

// Lebensohl after our 1NT: partner's major over their defence is raised with three cards; with
// partner having doubled their defence, a pass.
TEST_F(EarlyNotrumpAndMinorTest, LebensohlRaiseAndPassAfterDouble) {
    struct Row {
        const char* hand;
        const char* savedA;
        const char* expected;
    };
    const Row rows[] = {
        {"K32.KJ3.Q932.432", "1tS", "3h"},
        {"K432.KJ.Q932.432", "1tS", "none"},
        {"K432.KJ.Q932.432", "1tD", "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand);
        g.nsLebensohl = 1;
        g.sideSeatLetterMark[2] = 'E';
        ourCalls(row.savedA, "1tS", "2hN", "2cN", 'b');
        theirCalls("2dE");
        currentBid("2hN");
        EXPECT_EQ(runGroup(earlyNotrumpDefenceAndMinorRules), row.expected);
    }
}

// Partner's 4NT after our notrump and Stayman: a maximum 1NT shows a four-card minor (clubs
// first) or bids notrump; the values for 6NT bid it, but after 2NT with no four-card major and
// a minor headed below the queen only with 21 HCP.
TEST_F(EarlyNotrumpAndMinorTest, AnswersToFourNotrumpAfterStayman) {
    struct Row {
        const char* hand;
        const char* lastBid;
        Flag range15to17;
        const char* expected;
    };
    const Row rows[] = {
        {"AK32.KQ.KJ32.Q32", "1tS", 0, "5d"},    // 18 HCP, four diamonds
        {"AK2.KQ.KJ32.QJ32", "1tS", 0, "5c"},    // both minors: clubs
        {"AK32.K3.QJ32.Q32", "1tS", 1, "5d"},    // 15 HCP with 15-17 notrumps
        {"AK32.K3.QJ32.Q32", "1tS", 0, "none"},  // 15 HCP with 12-14 notrumps
        {"AK2.KQ2.KJ2.QJ32", "1tS", 0, "6t"},    // 19 HCP 4-3-3-3: no minor to show
        {"AK2.AQ2.KQ32.J32", "2tS", 0, "none"},  // 19 HCP after 2NT, clubs headed by the jack
        {"AK2.AQJ.AQ32.J32", "2tS", 0, "6t"},    // 21 HCP
        {"AK2.KQ2.Q432.Q32", "2tS", 1, "6t"},    // 16 HCP with 15-17, both minors headed by queens
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand);
        g.nsAskedStayman = 1;
        g.nsT15To17 = row.range15to17;
        ourCalls("1tS", row.lastBid, "4tN", "2cN", 'b');
        currentBid("4tN");
        EXPECT_EQ(runGroup(earlyNotrumpDefenceAndMinorRules), row.expected);
    }
}

// New-minor forcing: we opened a minor, partner bid 1S, we rebid 1NT and partner bid the new
// minor (2C). Three spades with a major of our own show it; three spades raise (a jump with a
// maximum); a doubleton with a maximum bids partner's minor with five or notrump; 16 balanced
// jumps to 3NT; five clubs raise them; otherwise the suit still to show, or a pass over their
// higher bid without the values.
TEST_F(EarlyNotrumpAndMinorTest, NewMinorForcingRebids) {
    struct Row {
        const char* hand;
        const char* current;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"K32.AQJ32.K32.32", "2cN", 20, "2h"},    // rule 6: three spades and five hearts
        {"K32.K32.KJ432.Q2", "2cN", 20, "2s"},    // rule 7: 12 HCP
        {"K32.AQ2.KJ32.432", "2cN", 20, "3s"},    // rule 7: 13 HCP 4-3-3-3 jumps
        {"K32.AQ2.KJ32.AJ2", "2cN", 20, "2h"},    // 18 HCP: past rules 7 to 11, hearts to show
        {"K2.AQ2.Q32.QJ432", "2cN", 20, "3c"},    // rule 8: doubleton spade, five clubs, 15
        {"K2.AQ2.K32.QJ432", "2cN", 20, "3t"},    // rule 9: 16 points balanced
        {"K2.AQ32.K32.QJ32", "2cN", 20, "2t"},    // rule 8: four clubs: notrump
        {"32.K32.Q32.KJ432", "2cN", 20, "3c"},    // rule 10: five clubs
        {"32.KQ32.Q32.K432", "2cN", 20, "2h"},    // rule 12: hearts, partner holding the spades
        {"32.KQ32.Q32.K432", "2sE", 10, "pass"},  // rule 12: their higher bid, few points
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, row.combined);
        g.nsNwMinor = 1;
        g.nsStrongBidMark = 1;
        ourCalls("1sN", "1dS", "2cN", "1tS", 's');
        theirCalls("0bE");
        currentBid(row.current);
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// The inverted minor agreed: with key-card asks, partner's minor at three and a balanced 14
// with the unbid suit stopped bids notrump, partner's new suit with slam values asks for aces;
// without key-card asks, partner's 3NT after his jump shift with shortness and two aces asks
// too, the slam switches suspended first (so the ask is Gerber's 4C).
TEST_F(EarlyNotrumpAndMinorTest, InvertedMinorSlamRules) {
    struct Row {
        const char* label;
        const char* hand;
        Flag rkc;
        const char* lastCall;
        const char* savedD;
        std::int32_t combined;
        const char* expected;
        bool suspended;
    };
    const Row rows[] = {
        {"15 notrump", "AK2.Q32.KJ32.Q32", 1, "3dN", "3dS", 20, "3t", false},
        {"16 ace ask", "AK2.A32.KJ32.Q32", 1, "3cN", "2hS", 20, "4t", false},
        {"16 too few points", "K32.A32.KJ32.Q32", 1, "3cN", "2hS", 18, "none", false},
        {"17 plain ask", "A.A432.KJ932.Q32", 0, "3tN", "2hS", 19, "4c", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.nsRkc = row.rkc;
        g.nsZelInvMinorR = 1;
        g.nsBlackwood = 1;
        g.seatFlagG[1] = 1;  // North made a jump shift
        ourCalls("2dN", "1dS", row.lastCall, row.savedD, 'd');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runEarlyRules(), row.expected);
        EXPECT_EQ(conventionSwitchesSuspended(), row.suspended);
    }
}

// Rule 14: after our jump to four of the inverted minor, partner's answer goes to the late
// key-card decision: four key cards between us with the trump queen bid six; three at game
// pass.
TEST_F(EarlyNotrumpAndMinorTest, KeyCardDecisionAfterOurJumpInTheMinor) {
    struct Row {
        const char* label;
        const char* hand;
        const char* answer;
        std::int32_t code;
        const char* expected;
    };
    const Row rows[] = {
        {"four key cards and the queen: six", "A32.K32.KQ432.32", "4hN", 2, "6d"},
        {"three key cards at game: pass", "A32.K32.K5432.32", "5dN", 0, "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 24);
        g.nsRkc = 1;
        g.nsZelInvMinorR = 1;
        g.sideFlagE[1] = 1;  // our jump to four diamonds
        g.nsSlamAskState = '0';
        g.slamAskState.keyCardAnswer = row.code;
        ourCalls("2dN", "4dS", row.answer, "4dS", 'd');
        theirCalls("");
        currentBid(row.answer);
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

}  // namespace

namespace {

// Our defence to their 1NT, partner's call after it: under D.O.N.T. five of partner's hearts
// with 16 together bid them again; with 10 together the defence's rules pass. Without a
// defence of ours the rule is not used. Partner's 4NT under Brozel asks for aces: the answer
// (one ace, 5D) is bid at once.
TEST_F(EarlyNotrumpAndMinorTest, ContinuationOfOurDefenceToTheirNotrump) {
    struct Row {
        const char* label;
        const char* hand;
        std::int32_t combined;
        Flag dont;
        Flag brozel;
        const char* partnersCall;
        const char* expected;
        Flag decided;
    };
    const Row rows[] = {
        {"D.O.N.T., values", "K2.QJ932.K32.432", 16, 1, 0, "2hN", "3h", 1},
        {"D.O.N.T., no values", "K2.QJ932.K32.432", 10, 1, 0, "2hN", "pass", 0},
        {"no defence of ours", "K2.QJ932.K32.432", 16, 0, 0, "2hN", "none", 0},
        {"Brozel 4NT", "K2.AJ932.K32.432", 16, 0, 1, "4tN", "5d", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.nsDont = row.dont;
        g.nsBrozel = row.brozel;
        g.nsBlackwood = 1;
        g.auctionLetterPair[2] = row.brozel ? 'N' : kNoStrain;
        ourCalls("2cS", "2cS", row.partnersCall, "2cS", 'h');
        theirCalls("1tE");
        currentBid(row.partnersCall);
        EXPECT_EQ(runGroup(earlyNotrumpDefenceAndMinorRules), row.expected);
        EXPECT_EQ(decided_, row.decided);
    }
}

}  // namespace
