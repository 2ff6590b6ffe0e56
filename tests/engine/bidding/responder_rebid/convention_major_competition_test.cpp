#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

// We bid spades, the opponents bid hearts and now compete at the three level.
class MajorCompetitionTest : public ConventionRulesTest {
protected:
    void competition(const char* hand, std::int32_t combined, const char* lastBid,
                     const char* lastCall, const char* current) {
        southHolds(hand, combined);
        g.levelAdvanced = 1;
        ourCalls("1sS", lastBid, lastCall, 's');
        theirCalls("2hW", "2hW");
        g.sideHighestSuitNamed[2] = 'h';
        currentBid(current);
    }
};

TEST_F(MajorCompetitionTest, GameDoubleOrPassOverTheirThreeLevelBid) {
    struct Row {
        const char* why;
        const char* hand;
        std::int32_t combined;
        const char* lastBid;
        const char* lastCall;
        const char* current;
        const char* expected;
    };
    const Row rows[] = {
        {"19 combined points: the group stays out", "KQ876.A54.83.942", 19, "2sN", "2sD", "3hW",
         "next"},
        {"game after our double with 9", "KQ876.A54.83.942", 9, "2sN", "2sD", "3hW", "4s"},
        {"partner's cue of their suit, 6 points: game", "KQ876.854.83.942", 6, "2dN", "3hN", "3hN",
         "4s"},
        {"partner's cue of their suit, 5 points: the cheapest", "KQ876.854.83.942", 5, "2dN", "3hN",
         "3hN", "3s"},
        {"a strong hand doubles", "AKQ87.A54.K3.942", 18, "2dN", "2dN", "3hW", "Db"},
        {"otherwise the side stops", "KQ876.854.83.942", 18, "2dN", "2dN", "3hW", "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        competition(row.hand, row.combined, row.lastBid, row.lastCall, row.current);
        EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), row.expected);
    }
}

// Game in partner's six-card raise of our suit: a jump, except when partner's own call was
// already the three-level bid in it.
TEST_F(MajorCompetitionTest, GameInOurLongSuitMarksAJumpOnlyAboveThreeLevelRaise) {
    struct Row {
        const char* lastCall;
        Flag jumpMarked;
    };
    for (const Row row : {Row{"3sN", 0}, Row{"2sN", 1}}) {
        SCOPED_TRACE(row.lastCall);
        competition("KQ8765.A5.83.942", 12, "2dN", row.lastCall, "3hW");
        g.sideFlagE[1] = 0;
        EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), "4s");
        EXPECT_EQ(g.sideFlagE[1], row.jumpMarked);
    }
}

// The maximal overcall double carries its alert only when the preference asks for it.
TEST_F(MajorCompetitionTest, MaximalOvercallDoubleAlertFollowsItsSwitch) {
    for (const Flag on : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(static_cast<int>(on));
        competition("AKQ87.A54.K3.942", 18, "2dN", "2dN", "3hW");
        g.alertMaxOverCallDb = on;
        g.callAlertFlags[kAlertMaximalOvercallDouble] = 0;
        EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), "Db");
        EXPECT_EQ(g.callAlertFlags[kAlertMaximalOvercallDouble], on);
        EXPECT_EQ(decided_, 1);
    }
}

// A strong hand with partner's own 3D the current call (1S 2H 3D P) has nothing of theirs to
// double: the side stops with a pass, and the double's alert is not raised for a double never
// made.
TEST_F(MajorCompetitionTest, StrongHandPassesWhenPartnersBidIsCurrent) {
    competition("AKQ87.A54.K3.942", 18, "3dN", "3dN", "3dN");
    g.auctionHistory = {"1s", "2h", "3d", "P"};
    g.alertMaxOverCallDb = 1;
    g.callAlertFlags[kAlertMaximalOvercallDouble] = 0;
    EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), "pass");
    EXPECT_EQ(g.callAlertFlags[kAlertMaximalOvercallDouble], 0);
}

// Over our hearts the opponents' suit must be diamonds; correcting to our suit after their
// double works only for the pairs diamonds-hearts, hearts-spades and clubs-diamonds.
TEST_F(MajorCompetitionTest, CorrectionToOurSuitOverTheirDoubleOnlyForNeighbourPairs) {
    struct Row {
        const char* lastCall;
        const char* expected;
    };
    for (const Row row : {Row{"3dD", "3h"}, Row{"3cD", "pass"}}) {
        SCOPED_TRACE(row.lastCall);
        southHolds("854.KQ876.83.942", 7);
        g.levelAdvanced = 1;
        ourCalls("2hS", "2hS", row.lastCall, 'h');
        theirCalls("2dW", "2dW");
        g.sideHighestSuitNamed[2] = 'd';
        currentBid(std::string(row.lastCall).substr(0, 2) + "D");
        EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), row.expected);
    }
}

// Game opposite partner's raise: with support doubles played a low shortness and 13 points
// are enough; without them 15; with support doubles and no shortness only the raise to three.
TEST_F(MajorCompetitionTest, GameAfterPartnersRaiseDependsOnSupportDoubles) {
    struct Row {
        const char* hand;
        Flag supportDoubles;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"KQ876.2.A843.942", 1, 13, "4s"},
        {"KQ876.2.A843.942", 0, 13, "3s"},
        {"KQ876.2.A843.942", 0, 15, "4s"},
        {"KQ876.32.A84.942", 1, 15, "3s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + (row.supportDoubles ? " support doubles" : ""));
        competition(row.hand, row.combined, "2dN", "2sN", "3hW");
        g.nsSupportDb = row.supportDoubles;
        EXPECT_EQ(runGroup(majorCompetitionAtThreeLevel), row.expected);
    }
}

}  // namespace
