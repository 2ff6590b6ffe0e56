#include <gtest/gtest.h>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyAcolAndSettlingTest : public FifthCallEarlyTest {};

// After our strong Acol opening reached game: a solid six-card suit is bid, at the five level
// over partner's 3NT; a hand with nothing more passes; with Acol off the rules leave the call.
TEST_F(EarlyAcolAndSettlingTest, AcolGameAuctions) {
    struct Row {
        const char* label;
        const char* hand;
        Flag acol;
        const char* lastCall;
        const char* expected;
    };
    const Row rows[] = {
        {"solid spades over 4H", "AKQJ32.32.K32.32", 1, "4hN", "4s"},
        {"solid spades over 3NT", "AKQJ32.32.K32.32", 1, "3tN", "5s"},
        {"nothing more", "AQ9432.32.K32.32", 1, "4hN", "pass"},
        {"Acol off", "AKQJ32.32.K32.32", 0, "4hN", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 20);
        g.nsAcol = row.acol;
        g.nsStrongOpeningMark = 1;
        ourCalls("2cS", "2sS", row.lastCall, "2sS", 'b');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), row.expected);
    }
}

// Partner's five of our major at the advanced level: with 18 points our suit when the unbid
// suit (diamonds) is stopped, else a pass; 16 points with 15-17 notrumps are not enough.
TEST_F(EarlyAcolAndSettlingTest, PartnersFiveOfOurMajor) {
    struct Row {
        const char* hand;
        Flag range15to17;
        const char* expected;
    };
    const Row rows[] = {
        {"AKJ2.KQ32.K32.A2", 0, "6h"},
        {"AKJ2.KQJ32.432.A", 0, "pass"},
        {"AQ32.K432.K32.A2", 1, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 24);
        g.levelAdvanced = 1;
        g.nsT15To17 = row.range15to17;
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
        ourCalls("1hN", "1sS", "5hN", "2cS", 'h');
        theirCalls("");
        currentBid("5hN");
        g.suitBidInAuction[1] = 1;  // spades, hearts and clubs named; diamonds unbid
        g.suitBidInAuction[2] = 1;
        g.suitBidInAuction[4] = 1;
        EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), row.expected);
    }
}

// Our spades, partner's clubs, then his three diamonds is a help-suit try: through the whole
// rule set it is answered in spades, at game with a singleton diamond and at three with J-x-x;
// not without help-suit tries, without the points for a try, or after his 2C opening played
// as our strong two with weak twos.
TEST_F(EarlyAcolAndSettlingTest, PartnersHelpSuitTry) {
    struct Row {
        const char* label;
        const char* hand;
        Flag helpSuit;
        std::int32_t combined;
        Flag strongTwos;
        const char* lastBid;
        const char* expected;
    };
    const Row rows[] = {
        {"singleton diamond: game", "AQJ43.K32.2.K432", 1, 20, 1, "2cN", "4s"},
        {"J-x-x diamonds: three", "AQJ43.K3.J32.K32", 1, 20, 1, "2cN", "3s"},
        {"no help-suit tries", "AQJ43.K32.2.K432", 0, 20, 1, "2cN", "none"},
        {"twelve together", "AQJ43.K32.2.K432", 1, 12, 1, "2cN", "none"},
        {"weak twos after 2C", "AQJ43.K32.2.K432", 1, 20, 0, "2cN", "none"},
        {"weak twos after 3C", "AQJ43.K32.2.K432", 1, 20, 0, "3cN", "4s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.nsHelpSuitG = row.helpSuit;
        g.nsTwoStrongBid = row.strongTwos;
        g.nsTwoWeakBid = row.strongTwos ? 0 : 1;
        ourCalls("1sS", row.lastBid, "3dN", "2hS", 's');
        theirCalls("");
        currentBid("3dN");
        EXPECT_EQ(runEarlyRules(), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) != "none");
    }
}

// A pass an earlier group has asked for stands: the help-suit answer is not bid on top of it,
// which would make two calls in one turn.
TEST_F(EarlyAcolAndSettlingTest, HelpSuitTryLeavesAWantedPassAlone) {
    southHolds("AQJ43.K32.2.K432", 20);
    g.nsHelpSuitG = 1;
    g.nsTwoStrongBid = 1;
    g.nsTwoWeakBid = 0;
    ourCalls("1sS", "2cN", "3dN", "2hS", 's');
    theirCalls("");
    currentBid("3dN");
    EXPECT_EQ(runGroup(earlyAcolAndSettlingRules, 1), "pass");
    EXPECT_EQ(decided_, 0);
}

// Partner's last call names no suit (his two clubs still stands over our spades, his last
// call a pass): there is no help suit to answer, so no bid is made in no strain.
TEST_F(EarlyAcolAndSettlingTest, NoHelpSuitNoAnswer) {
    southHolds("AQJ43.K32.2.K432", 20);
    g.nsHelpSuitG = 1;
    g.nsTwoStrongBid = 1;
    g.nsTwoWeakBid = 0;
    ourCalls("1sS", "2cN", "", "2hS", 's');
    theirCalls("");
    currentBid("2cN");
    EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), "none");
    EXPECT_EQ(decided_, 0);
}

// Rule 14: partner's 4NT recorded and his 5NT king ask pending: the slam-ask dispatch answers
// it (two kings: six hearts), and the answer ends the early rules.
TEST_F(EarlyAcolAndSettlingTest, RunningConversationAfterAnAskTakesTheTurn) {
    southHolds("K432.K32.Q32.432", 24);
    g.nsBlackwood = 1;
    g.nsRkc = 0;
    g.nsSlamAskState = '1';
    g.auctionLetterPair[1] = kNoStrain;
    g.auctionLetterPair[2] = 'N';
    ourCalls("5tN", "1sS", "5tN", "2sS", 's');
    theirCalls("");
    currentBid("5tN");
    EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), "6h");
}

}  // namespace
