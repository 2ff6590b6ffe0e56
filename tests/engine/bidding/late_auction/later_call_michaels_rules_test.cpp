#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/bidding/late_auction/later_call_michaels_rules.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class LaterCallMichaelsTest : public FifthCallEarlyTest {
protected:
    // The outcome: the double made here ("Db"), the strain and level chosen ("1h", "3t"),
    // "pass", or "decided" when only the decided flag is set.
    std::string decide() {
        Flag decided = 0;
        Flag pass = 0;
        char strain = kNoStrain;
        const std::size_t before = g.auctionHistory.size();
        laterCallMichaelsRules(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        if (g.auctionHistory.size() > before) return g.auctionHistory.back();
        if (pass) return "pass";
        return strain == kNoStrain ? "decided" : std::string{g.newBidLevel, strain};
    }
};

// Our own last call: the ace of our suit doubles them, anything less passes. Vulnerable against
// not, their 4NT is doubled; with both sides vulnerable that group is not used. Otherwise our
// minor with partner's suit stopped bids 3NT, and a hand with nothing more bids our suit.
TEST_F(LaterCallMichaelsTest, DoublesPassesAndTheEndings) {
    struct Row {
        const char* label;
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        const char* their;
        Flag weVulnerable, theyVulnerable;
        char highSuit;
        const char* expected;
    };
    const Row rows[] = {
        {"own call, ace of our suit", "32.AQ432.K32.K32", "2hS", "2hS", "3sE", 0, 0, 'h', "Db"},
        {"own call, no ace", "32.QJ432.K32.K32", "2hS", "2hS", "3sE", 0, 0, 'h', "pass"},
        // A double of partner's own bid is not allowed: a pass instead of no call at all.
        {"own call, partner's bid", "32.AQ432.K32.K32", "2hS", "2hS", "4hN", 0, 0, 'h', "pass"},
        {"their 4NT, favourable", "32.QJ432.K32.K32", "2hS", "3hN", "4tE", 1, 0, 'h', "Db"},
        {"their 4NT, both vulnerable", "32.QJ432.K32.K32", "2hS", "3hN", "4tE", 1, 1, 'h', "1h"},
        {"our minor, partner's suit stopped", "32.K32.QJ432.K32", "2dS", "3cN", "3sE", 0, 0, 'd',
         "3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 12);
        g.nsVulnerable = row.weVulnerable;
        g.ewVulnerable = row.theyVulnerable;
        g.doublerLetter = '0';
        ourCalls("2hS", row.lastBid, row.lastCall, "2hS", row.highSuit);
        theirCalls(row.their[2] == 'N' ? "3sE" : row.their);
        currentBid(row.their);
        EXPECT_EQ(decide(), row.expected);
    }
}

// Partner's suit stopped: not by the ace with two aces held; shortness in the other major
// after our hearts is a spade void or singleton.
TEST_F(LaterCallMichaelsTest, PartnersSuitStoppedAndShortOtherMajor) {
    southHolds("32.K32.A4.AQ5432");
    setCall(g.nsLastCall, "3dN");
    EXPECT_FALSE(partnersSuitStopped());
    setCall(g.nsLastCall, "3hN");
    EXPECT_TRUE(partnersSuitStopped());

    southHolds("2.KQ5432.A432.32");
    setCall(g.nsSavedCallA, "2hS");
    EXPECT_TRUE(shortInOtherMajor());
    southHolds("32.KQ5432.A432.2");
    setCall(g.nsSavedCallA, "2hS");
    EXPECT_FALSE(shortInOtherMajor());
}

// Rule 18a, Blackwood on: South's 2H showed hearts and a minor, North raised to 3H and East's 3S
// stands. Five hearts to the ace, the bare ace of diamonds, spades to the king and 22 combined:
// the 4NT ask. The ace of hearts and the singleton ace are read in the bidder's own hand.
TEST_F(LaterCallMichaelsTest, SingletonAceAndTheAceOfOurSuitAskForAces) {
    southHolds("K54.AJ432.A.5432", 22);
    g.nsBlackwood = 1;
    g.doublerLetter = '0';
    ourCalls("2hS", "2hS", "3hN", "2hS", 'h');
    theirCalls("3sE");
    currentBid("3sE");
    EXPECT_EQ(decide(), "4t");
}

}  // namespace
