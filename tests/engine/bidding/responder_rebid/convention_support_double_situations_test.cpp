#include <gtest/gtest.h>

#include "engine/core/auction_records.h"
#include "engine/core/resets.h"
#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

// Support doubles are played and our side's major was bid at the one level.
class SupportDoubleSituationsTest : public ConventionRulesTest {
protected:
    void supportDoubles(const char* hand, std::int32_t combined) {
        southHolds(hand, combined);
        g.nsSupportDb = 1;
    }
    static constexpr std::size_t kWestPassed = 3;  // seatFlagA runs N, S, W, E
};

// Partner, who bid our major, repeats it after the opponents came in: game with 15 over his
// two-level repeat, the cheapest raise below; only when the repeat is his.
TEST_F(SupportDoubleSituationsTest, RaiseOfPartnersRepeatedMajor) {
    struct Row {
        std::int32_t combined;
        const char* lastCall;
        const char* expected;
    };
    const Row rows[] = {
        {15, "2hN", "4h"},
        {12, "2hN", "3h"},
        {15, "2hS", "next"},  // the repeat is not by the seat that named our major
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lastCall);
        supportDoubles("KQ8.J87.A932.875", row.combined);
        ourCalls("1hN", "2dS", row.lastCall, 'h');
        theirCalls("2cE");
        g.sideSeatLetterMark[2] = 'E';
        g.seatFlagA[kWestPassed] = 1;
        currentBid("2hN");
        EXPECT_EQ(runGroup(furtherSupportDoubleSituations), row.expected);
    }
}

// Partner's new two-level minor that we support, their clubs stopped: notrump only while neither
// the acting hand nor dummy is void by the play's held counts. No card is held in the auction,
// so the call is the cheapest diamonds; a claimed deal that left cards in every hand must not
// turn it into notrump once the next deal has begun.
TEST_F(SupportDoubleSituationsTest, NewMinorOfPartnersIsBidAsOnAFreshRecordAfterAClaimedDeal) {
    const auto answer = [this] {
        supportDoubles("K8.J87.A932.KQ75", 15);
        ourCalls("1hN", "2dS", "2dN", 'h');
        theirCalls("2cE");
        g.sideSeatLetterMark[2] = 'E';
        g.seatFlagA[kWestPassed] = 1;
        currentBid("2dN");
        return runGroup(furtherSupportDoubleSituations);
    };
    const std::string fresh = answer();
    EXPECT_EQ(fresh, "3d");

    // A deal claimed after two tricks: declarer East and dummy West still hold every suit.
    resetSharedGlobalForTests();
    g.dummyLetter = 'W';
    g.actingLetter = 'E';
    g.actingHeldCounts = {0, 3, 2, 3, 3};
    g.dummyHeldCounts = {0, 4, 3, 2, 2};
    resetForNewDeal();
    resetAuctionState();
    EXPECT_EQ(answer(), fresh);
}

// After our penalty double of their 2NT partner passed and they ran to the three level: game in
// a long, solid enough suit; the cheapest bid with a good six but two cards in both minors;
// else a pass (or a double) unless they stayed at 2NT. The call is kept as our saved call F.
TEST_F(SupportDoubleSituationsTest, LongSuitAfterTheirTwoNotrump) {
    struct Row {
        const char* hand;
        const char* theirSaved;
        const char* expected;
    };
    const Row rows[] = {
        {"K2.Q2.AJ987654.3", "3cE", "4d"},    // eight diamonds, one club
        {"2.Q2.AJ987654.32", "3cE", "3d"},    // two cards in both minors: stays low
        {"2.Q2.AJ987654.32", "2tW", "pass"},  // no rescue to the three level
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        supportDoubles(row.hand, 14);
        ourCalls("1hS", "2hS", "0bN", 'h');
        setCall(g.nsSavedCallD, "2hD");
        theirCalls("2tW", row.theirSaved);
        g.seatFlagA[kWestPassed] = 1;
        currentBid(std::string(row.theirSaved) == "3cE" ? "3cE" : "2tW");
        setCall(g.nsSavedCallF, "   ");
        EXPECT_EQ(runGroup(furtherSupportDoubleSituations), row.expected);
        EXPECT_EQ(ourSavedCallF(static_cast<std::int32_t>(kCallLetter)),
                  std::string(row.expected) == "pass" ? g.callBidder : 'S');
    }
}

// Partner's minor was doubled and passed round: game in it with six clubs under Acol, five
// without, and five diamonds.
TEST_F(SupportDoubleSituationsTest, GameInPartnersDoubledMinor) {
    struct Row {
        const char* hand;
        Flag acol;
        const char* expected;
    };
    const Row rows[] = {
        {"K2.Q87.932.AJ875", 0, "4c"},
        {"K2.Q87.932.AJ875", 1, "next"},
        {"K2.Q8.932.AJ8765", 1, "4c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand + std::string(row.acol ? " acol" : ""));
        supportDoubles(row.hand, 16);
        g.nsAcol = row.acol;
        ourCalls("1hS", "2cN", "2cN", 'h');
        theirCalls("1sE");
        g.sideSeatLetterMark[2] = 'E';
        currentBid("2cD");
        EXPECT_EQ(runGroup(furtherSupportDoubleSituations), row.expected);
    }
}

}  // namespace
