// The closing rules of South's second call, run by the commit when nothing was decided before
// it: partner North deals and opens, East calls, and the rules choose South's call, which the
// commit then makes. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_closing_rules.h"

#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responses/finish_fixture.h"

namespace {

class SecondCallClosingTest : public FinishFixture {
protected:
    // South's call after North's opening and East's call, nothing decided before the close.
    std::string close(const char* hand, const char* opening, const char* theirs) {
        southAfter(hand, kNorth, {opening, theirs});
        return commit(kUnset, kNoStrain);
    }
};

struct Row {
    const char* name;
    const char* hand;
    const char* opening;
    const char* theirs;
    const char* auction;
};

// Rule 1: over their three-level bid after partner's minor, with four cards in a major they
// have left. Notrump with a balanced opening hand and their suit stopped; otherwise a major
// with ten points; nothing below ten, the level still set to the cheapest.
TEST_F(SecondCallClosingTest, OverTheirThreeLevelBidAfterOurMinor) {
    const std::vector<Row> rows = {
        {"five clubs, four spades, 13: the spades", "KQ32.32.A2.KJ432", "1d", "3h", "1d 3h 3s"},
        {"balanced 14, hearts stopped: notrump", "KQ32.KJ2.Q32.K32", "1d", "3h", "1d 3h 3t"},
        {"nine points: pass", "K432.32.Q432.A32", "1d", "3h", "1d 3h P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(close(row.hand, row.opening, row.theirs), row.auction);
    }
    // The rule leaves the level at the cheapest even when it chooses nothing.
    southAfter("K432.32.Q432.A32", kNorth, {"1d", "3h"});
    g.newBidLevel = '5';
    commit(kUnset, kNoStrain);
    EXPECT_EQ(g.newBidLevel, '1');
}

// Rules 2, 4 and 6: their four-level bid over partner's one-level major. Six trumps with an
// opening hand are answered first by the competitive response rules of rule 2, whose raise to
// the five level below their suit is not settled for the commit, which takes it back: pass.
// Six trumps too weak to compete, or three trumps and few points: pass.
TEST_F(SecondCallClosingTest, OverTheirFourLevelBid) {
    const std::vector<Row> rows = {
        {"six trumps, 17 combined: the unsettled raise is taken back", "2.AKJ432.A432.32", "1h",
         "4s", "1h 4s P"},
        {"six trumps, too weak to compete: pass", "2.KJ5432.5432.32", "1h", "4s", "1h 4s P"},
        {"three trumps, few points: pass", "K32.432.Q432.432", "1h", "4s", "1h 4s P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(close(row.hand, row.opening, row.theirs), row.auction);
    }
}

// Rules 13 and 37: a five-card major over partner's 1C with at most one club (hearts first)
// at the Advanced level; 1NT over partner's major with a 4-3-3-3 hand. Five trumps and a
// singleton over their bid are raised to game by the weak raises of the competitive response
// rules (rule 2) before rule 14's jump raise is reached. The hands for rules 13 and 37 hold fewer
// than five high-card points (the 4-3-3-3 hand fewer than five points), below the one-level
// responses of the raise and new-suit rules that run before them.
TEST_F(SecondCallClosingTest, ResponsesOfTheClose) {
    g.levelAdvanced = 1;
    const std::vector<Row> rows = {
        {"five hearts over 1C", "K32.J5432.5432.2", "1c", "P", "1c P 1h"},
        {"five-five majors over 1C: hearts", "J5432.Q5432.32.2", "1c", "P", "1c P 1h"},
        {"five trumps and a singleton: the weak game raise", "Q5432.2.K432.432", "1s", "2c",
         "1s 2c 4s"},
        {"4-3-3-3: 1NT", "K432.432.Q32.432", "1h", "P", "1h P 1t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southAfter(row.hand, kNorth, {row.opening, row.theirs});
        g.levelAdvanced = 1;
        EXPECT_EQ(commit(kUnset, kNoStrain), row.auction);
    }
}

// A longest length shared by two suits counts as no long suit: the six-card major over
// partner's 1C (rule 35) is bid from a 6-5 hand, the six hearts; a 6-6 hand has no longest suit
// and is bid earlier, by the raise and new-suit rules, as an equal two-suiter from its top suit.
TEST_F(SecondCallClosingTest, TiedLongestSuitIsNoLongSuit) {
    EXPECT_EQ(close("J5432.K65432.2.2", "1c", "P"), "1c P 1h");
    EXPECT_EQ(close("K65432.J65432.2.", "1c", "P"), "1c P 1s");
}

// Rule 21: the penalty double of their three-level bid, short in partner's suit, with their
// seat marked and the trumps for the level: the rule closes the double itself.
TEST_F(SecondCallClosingTest, PenaltyDoubleShortInPartnersSuit) {
    southAfter("KQJ32.2.A32.5432", kNorth, {"1h", "3s"});
    g.nsNegDbl = 1;  // no penalty double of rule 7 first
    actAs(kEast);
    recordOurSeatMark();
    actAs(kSouth);
    bidderHonourTricks(g.bidderExtraPoints);
    g.doubleMark = 0;
    EXPECT_EQ(commit(kUnset, kNoStrain), "1h 3s Db");
    EXPECT_EQ(g.nsCallStage, 2);
    EXPECT_EQ(g.auctionHistory.size(), 3U);
}

// Partner's minor raised after a passed right-hand opponent, with five trumps and 4 HCP. Rule 31
// jumps the weak hand with inverted minors and the strong one without, the jump raising the
// alert. The competitive response rules of rule 2 answer first where they choose the raise:
// with inverted minors their weak jump (alerted) for 4 HCP whatever the combined count, without
// them the simple raise for 4 HCP, with or without Acol.
TEST_F(SecondCallClosingTest, MinorRaisesAfterAPassedRightHandOpponent) {
    struct Case {
        bool inverted;
        bool acol;
        int combined;
        const char* auction;
        bool alert;
    };
    const std::vector<Case> cases = {
        {true, false, 7, "1d P 3d", true},     // rule 31
        {true, false, 11, "1d P 3d", true},    // the competitive rules' weak jump
        {false, false, 7, "1d P 2d", false},   // the simple raise of the raise rules
        {false, false, 11, "1d P 2d", false},  // the competitive rules' simple raise
        {false, true, 11, "1d P 2d", false},   // the same with Acol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inverted ? "inverted, " : "standard, ") +
                     (c.acol ? "Acol, " : "") + std::to_string(c.combined));
        southAfter("32.432.KJ432.432", kNorth, {"1d", "P"});
        actAs(kEast);
        markPassedHand();
        actAs(kSouth);
        g.doubleMark = 0;
        g.nsZelInvMinorR = c.inverted ? 1 : 0;
        g.nsAcol = c.acol ? 1 : 0;
        g.alertInvertMinorR = 1;
        g.combinedPoints = c.combined;
        EXPECT_EQ(commit(kUnset, kNoStrain), c.auction);
        EXPECT_EQ(g.callAlertFlags[kAlertInvertedMinorRaise], c.alert ? 1 : 0);
    }
}

TEST_F(SecondCallClosingTest, MajorOverTheirMinor) {
    struct Case {
        const char* hand;
        const char* theirs;
        char strain;
    };
    const std::vector<Case> cases = {
        {"K32.KQ32.Q32.432", "3c", 'h'},  // more hearts, their minor: hearts
        {"K32.KQ32.Q32.432", "3h", 's'},  // their major: spades
        {"KQ32.K32.Q32.432", "3c", 's'},  // the spades at least as long: spades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " over " + c.theirs);
        southAfter(c.hand, kNorth, {"1d", c.theirs});
        g.newBidLevel = '4';
        Flag decided = 0;
        char strain = kNoStrain;
        bidMajorOverTheirMinor(decided, strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(g.responseMeaningA, 1);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

}  // namespace
