#include <gtest/gtest.h>

#include "engine/bidding/responder_rebid/convention_shared_bids.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

class NewMinorForcingTest : public ConventionRulesTest {
protected:
    static constexpr std::size_t kNorthJumpShift = 1;  // seatFlagG runs N, E, W, S

    std::string newMinorBid() {
        const std::size_t before = g.auctionHistory.size();
        char strain = kNoStrain;
        newMinorForcingBid(strain, decided_);
        return g.auctionHistory.size() > before ? g.auctionHistory.back() : "none";
    }
};

// Partner's bid was doubled and passed round after support doubles: our major at game with
// five cards and 12 points, at three with 9 to 11, at the level held with four cards.
TEST_F(NewMinorForcingTest, OurMajorAfterTheirDoubleByLengthAndPoints) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"K2.QJ875.932.875", 12, "4h"},
        {"K2.QJ875.932.875", 10, "3h"},
        {"K32.QJ87.932.875", 12, "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, row.combined);
        g.nsSupportDb = 1;
        ourCalls("1hS", "2cN", "2cN", 'h');
        theirCalls("1sE");
        g.sideSeatLetterMark[2] = 'E';
        currentBid("2cD");
        EXPECT_EQ(runGroup(newMinorForcingAndDrury), row.expected);
    }
}

// After partner's 1NT rebid, an invitational hand with a five-card major bids the new minor:
// clubs over diamonds, diamonds over clubs; after our hearts (spades first) the longer minor,
// on equal length the one with more points, diamonds on a tie. The bid is alerted and marks
// the side strong.
TEST_F(NewMinorForcingTest, NewMinorIsTheOtherMinorOrTheBetterOne) {
    struct Row {
        const char* hand;
        const char* savedA;
        const char* lastBid;
        const char* expected;
    };
    const Row rows[] = {
        {"KQ987.2.A32.J432", "1sS", "1dN", "2c"}, {"KQ987.2.A32.J432", "1sS", "1cN", "2d"},
        {"KQ987.2.A32.J432", "1sS", "1hS", "2c"},  // four clubs, three diamonds
        {"KQ987.32.J32.A32", "1sS", "1hS", "2c"},  // equal length, clubs stronger
        {"KQ987.32.A32.J32", "1sS", "1hS", "2d"},  // equal length, diamonds stronger
        {"KQ987.32.Q32.Q32", "1sS", "1hS", "2d"},  // equal points: diamonds
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " after " + row.lastBid);
        southHolds(row.hand, 22);
        g.nsNwMinor = 1;
        g.alertNwMinF = 1;
        g.callAlertFlags[kAlertNewMinorForcing] = 0;
        g.nsStrongBidMark = 0;
        ourCalls(row.savedA, row.lastBid, "1tN", 's');
        currentBid("1tN");
        EXPECT_EQ(runGroup(newMinorForcingAndDrury), row.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertNewMinorForcing], 1);
        EXPECT_EQ(g.nsStrongBidMark, 1);
    }
}

// Five weak spades and four good hearts bid hearts over partner's 1NT rebid; with the jack of
// spades on top the hand uses the new minor instead.
TEST_F(NewMinorForcingTest, HeartsWithWeakSpadesBeforeTheNewMinor) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    for (const Row row : {Row{"T9876.KQJ2.A3.32", "2h"}, Row{"J9876.KQJ2.A3.32", "2c"}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 22);
        g.nsNwMinor = 1;
        ourCalls("1sS", "1dN", "1tN", 's');
        currentBid("1tN");
        EXPECT_EQ(runGroup(newMinorForcingAndDrury), row.expected);
    }
}

// With 12 or 13 high-card points and five or more cards in a major, the hand bids the new
// minor over partner's 1NT rebid (a six-card major too); five spades with four hearts do not.
TEST_F(NewMinorForcingTest, FiveOrMoreInAMajorWithTwelveOrThirteenBidsTheNewMinor) {
    struct Row {
        const char* hand;
        std::int32_t hcp;
        const char* expected;
    };
    const Row rows[] = {
        {"AQ987.K32.A2.432", 13, "2c"},
        {"AQ9876.K32.A2.32", 13, "2c"},  // six spades
        {"AQ987.KJ32.K2.32", 13, "next"},
        {"K32.AQ987.K2.432", 13, "2c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 24);
        g.bidderHcp = row.hcp;
        g.bidderPoints = row.hcp;
        g.nsNwMinor = 1;
        ourCalls("1sS", "1dN", "1tN", 's');
        currentBid("1tN");
        EXPECT_EQ(runGroup(newMinorForcingAndDrury), row.expected);
    }
}

// After partner's 2NT over his jump shift a balanced hand with a long minor bids notrump at the
// level its points reach: 7NT with 18, 5NT with 17, 6NT with 15 or 16, 4NT with 13 or 14 and
// 15 points in all, else the cheapest (3NT), which alone carries the alert.
TEST_F(NewMinorForcingTest, NotrumpLevelAfterPartnersTwoNotrumpFollowsThePoints) {
    struct Row {
        std::int32_t hcp;
        std::int32_t points;
        const char* expected;
        Flag alerted;
    };
    const Row rows[] = {
        {18, 18, "7t", 0}, {17, 17, "5t", 0}, {16, 16, "6t", 0},
        {15, 15, "6t", 0}, {14, 15, "4t", 0}, {13, 14, "3t", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hcp);
        southHolds("KQ2.A32.AQJ32.32", 30);
        g.bidderHcp = row.hcp;
        g.bidderPoints = row.points;
        g.alertNwMinF = 1;
        g.callAlertFlags[kAlertNewMinorForcing] = 0;
        ourCalls("1sN", "1dS", "2tN", 'd');
        g.seatFlagG[kNorthJumpShift] = 1;
        currentBid("2tN");
        EXPECT_EQ(newMinorBid(), row.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertNewMinorForcing], row.alerted);
        EXPECT_EQ(decided_, 1);
    }
}

// A hand-off block (Drury, forcing 1NT, the slam rules) that chooses without naming a strain
// makes no call: the tail goes on from its first replies, and no logic error is raised.
TEST_F(NewMinorForcingTest, HandOffChoiceWithoutStrainGoesOnWithTheTail) {
    struct Row {
        char strain;
        const char* expected;
    };
    for (const Row row : {Row{'b', ">88"}, Row{'h', "3h"}}) {
        SCOPED_TRACE(row.strain);
        southHolds("KQ987.AJ2.A32.32", 22);
        currentBid("2dN");
        g.newBidLevel = '3';
        g.logicErrorFlag = 0;
        ConventionContext c(callChosen_, passWanted_, decided_);
        c.callChosen = 1;
        c.strain = row.strain;
        const std::size_t before = g.auctionHistory.size();
        const ConventionRoute route = convention_rules::handOffEnding(c);
        const std::string made = g.auctionHistory.size() > before
                                     ? g.auctionHistory.back()
                                     : ">" + std::to_string(route.fromRule);
        EXPECT_EQ(made, row.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
