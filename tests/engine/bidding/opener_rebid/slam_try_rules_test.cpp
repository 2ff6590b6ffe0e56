#include "engine/bidding/opener_rebid/slam_try_rules.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class SlamTryRulesTest : public AuctionTest {
protected:
    Flag decided = 0;
    Flag noBid = 1;
    char strain = 'x';

    void southWith(const std::string& hand, Seat dealer, std::initializer_list<std::string_view> auction) {
        newBoard(dealer, "S:" + hand + " - - -");
        // Every bid stands, however weak the empty hands that make it.
        g.bidDecidedFlag = 1;
        calls(dealer, auction);
        g.bidDecidedFlag = 0;
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.nsBlackwood = 1;
        decided = 0;
        noBid = 1;
        strain = 'x';
    }
};

// Our side's last call the acting seat's own, with A-K of our recorded spades: Blackwood, and the acting seat noted
// first in the auction letters. Without the ace of the suit: no bid, noted the same way.
TEST_F(SlamTryRulesTest, AfterOurOwnCallAskWithTheTopHonours) {
    southWith("AKQ32.A2.K32.A32", kSouth, {"1s", "P", "3s", "P"});
    g.nsSavedCallA = {' ', '1', kSpadeLetter, 'S'};
    setCall(g.nsLastCall, "4sS");
    slamTryAfterKingRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(noBid, 0);
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(g.auctionLetters[1], 'S');

    southWith("KQJ32.A2.K32.A32", kSouth, {"1s", "P", "3s", "P"});
    g.nsSavedCallA = {' ', '1', kSpadeLetter, 'S'};
    setCall(g.nsLastCall, "4sS");
    slamTryAfterKingRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(noBid, 1);
    EXPECT_EQ(g.auctionLetters[1], 'S');
}

// Their 4NT over our spades: the acting seat doubles at once and the call is complete.
TEST_F(SlamTryRulesTest, TheirFourNotrumpOverOurSuitIsDoubledAtOnce) {
    southWith("Q32.K32.Q432.432", kNorth, {"1s", "P", "3s", "P", "4s", "4t"});
    g.nsSavedCallA = {' ', '1', kSpadeLetter, 'N'};
    const std::size_t calls = g.auctionHistory.size();
    slamTryAfterKingRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(noBid, 0);
    ASSERT_EQ(g.auctionHistory.size(), calls + 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

// 30. East doubles partner's 4S: with the ace at the head of our spades the acting seat
// doubles, and over their double of our game that call is the redouble, made at once (not a
// sign-off in five spades).
TEST_F(SlamTryRulesTest, TheirDoubleOfOurGameIsRedoubledWithTheAceOfOurSuit) {
    southWith("A32.K32.Q432.432", kNorth, {"1s", "P", "3s", "P", "4s", "X"});
    g.nsSavedCallA = {' ', '1', kSpadeLetter, 'N'};
    const std::size_t calls = g.auctionHistory.size();
    slamTryAfterKingRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(noBid, 0);
    ASSERT_EQ(g.auctionHistory.size(), calls + 1) << history();
    EXPECT_EQ(g.auctionHistory.back(), "RD");
    EXPECT_EQ(g.doubleFactor, 4);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Above the four level the ask is unsafe and the cue bid is tried; with no control outside
// our spades to show, the cue falls back on our spades rather than leaving no strain at all.
TEST_F(SlamTryRulesTest, CueWithoutAControlFallsBackOnOurSuit) {
    southWith("AKQJ32.K2.K32.K2", kSouth, {"1s", "P", "3s", "5c"});
    g.nsSavedCallA = {' ', '1', kSpadeLetter, 'S'};
    g.sideHighestSuitNamed[1] = kSpadeLetter;
    setCall(g.nsLastCall, "3sS");
    slamTryAfterKingRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(noBid, 0);
    EXPECT_EQ(strain, 's');
}

// Partner's splinter after our bid-rule mark, without the values to ask: game in our suit,
// five of a minor and four of a major.
TEST_F(SlamTryRulesTest, GameInOurSuitOppositePartnersSplinter) {
    struct Row {
        const char* why;
        std::string hand;
        char suit;
        const char* expected;
    };
    const Row rows[] = {
        {"diamonds: five", "32.K32.KQ5432.32", 'd', "5d"},
        {"hearts: four", "32.KQ5432.K32.32", 'h', "4h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        southWith(r.hand, kNorth, {});
        g.nsSavedCallA = {' ', '1', r.suit, 'S'};
        g.sideHighestSuitNamed[1] = r.suit;
        setCall(g.nsLastCall, "3cN");
        setCurrentCall("3cN");
        g.auctionLetters[3] = 'N';
        g.auctionLetters[4] = 'c';
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        g.doublerLetter = '0';
        g.curSuit = kClubs;
        g.combinedPoints = 10;
        slamTryAfterKingRule(decided, noBid, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(noBid, 0);
        EXPECT_EQ((std::string{g.newBidLevel, strain}), r.expected);
    }
}

// Partner's splinter, then his 2NT: a weak hand (seven HCP) with a void and our spades agreed
// bids spades rather than cue-bid its club ace. Two five-card suits leave no single longest
// suit, and that must not read as partner's notrump (both are suit 0).
TEST_F(SlamTryRulesTest, WeakHandWithShortnessSignsOffInOurMajor) {
    struct Row {
        const char* why;
        std::string hand;
    };
    const Row rows[] = {
        {"five spades and five hearts: no single longest suit", "J5432.Q5432..A32"},
        {"six spades: the longest suit is ours", "J65432.Q543..A32"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        southWith(r.hand, kNorth, {});
        g.nsSavedCallA = {' ', '1', kSpadeLetter, 'S'};
        g.sideHighestSuitNamed[1] = kSpadeLetter;
        setCall(g.nsLastCall, "2tN");
        setCurrentCall("2tN");
        g.auctionLetters[3] = 'N';
        g.doublerLetter = '0';
        g.curSuit = 0;  // partner's last call is notrump
        g.combinedPoints = 8;
        g.newBidLevel = '1';
        slamTryAfterKingRule(decided, noBid, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(noBid, 0);
        EXPECT_EQ(strain, 's');
        EXPECT_FALSE(sideCueBidMade());
    }
}

}  // namespace
