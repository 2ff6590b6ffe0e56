#include <gtest/gtest.h>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyFirstGroupsTest : public FifthCallEarlyTest {
protected:
    void SetUp() override {
        FifthCallEarlyTest::SetUp();
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
    }
};

// Partner's minor after our negative double over their minor: pass, only with negative
// doubles on. The doubled defence to their notrump at the three level, redoubled: pass with
// Brozel or D.O.N.T. on.
TEST_F(EarlyFirstGroupsTest, PassesAfterNegativeDoubleAndRedoubledDefence) {
    struct Row {
        const char* label;
        Flag negativeDoubles, brozel, dont;
        bool defence;
        const char* expected;
    };
    const Row rows[] = {
        {"negative double, on", 1, 0, 0, false, "pass"},
        {"negative double, off", 0, 0, 0, false, "none"},
        {"redoubled defence, Brozel", 0, 1, 0, true, "pass"},
        {"redoubled defence, D.O.N.T.", 0, 0, 1, true, "pass"},
        {"redoubled defence, neither", 0, 0, 0, true, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds("K32.KJ32.Q32.432", 10);
        g.nsNegDbl = row.negativeDoubles;
        g.nsBrozel = row.brozel;
        g.nsDont = row.dont;
        if (row.defence) {
            ourCalls("2cS", "3cN", "3cN", "2cS", 'c');
            theirCalls("1tE", "1tZ");
            currentBid("3cN");
        } else {
            g.nsBidRuleMark = 1;
            ourCalls("1hS", "2dN", "2dN", "2cD", 'h');
            theirCalls("2cE");
            currentBid("2dN");
        }
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// After our 2C and partner's notrump over their bid: a six-card suit with 10 combined points,
// notrump with the strength of the notrump range and no void, five cards in our highest suit
// at the three level, else a pass (nothing chosen).
TEST_F(EarlyFirstGroupsTest, RebidAfterTwoClubsAndPartnersNotrump) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag range15to17;
        const char* lastCall;
        char highSuit;
        const char* expected;
    };
    const Row rows[] = {
        {"AKJ952.32.K32.32", 10, 0, "2tN", 'b', "3s"},   // rule 3: six spades
        {"AKJ952.32.K32.32", 9, 0, "2tN", 'b', "pass"},  // rule 7: nothing chosen
        {"AQ2.KJ2.Q932.Q32", 9, 0, "2tN", 'b', "3t"},    // rule 4: 14 HCP
        {"AQ2.KJ2.Q932.432", 9, 0, "2tN", 'b', "pass"},  // 12 HCP, 12-14 notrumps
        {"AQ2.KJ2.Q932.432", 9, 1, "2tN", 'b', "3t"},    // 12 HCP, 15-17 notrumps: 11 is enough
        {"AQ32.KJ52.QJ932.", 9, 0, "2tN", 'b', "pass"},  // 14 HCP with a void
        {"A2.KJ952.Q32.432", 10, 0, "3hN", 'h', "4h"},   // rule 5: five in our highest suit
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, row.combined);
        g.nsT15To17 = row.range15to17;
        ourCalls("2cS", "2tN", row.lastCall, "2cS", row.highSuit);
        theirCalls("2hE");
        currentBid(row.lastCall);
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// The working values read at entry: the long suit is the strictly longest one, and none
// ('b', not notrump) when two suits share the greatest length.
TEST_F(EarlyFirstGroupsTest, LongSuitIsNoneWhenTwoSuitsTie) {
    struct Row {
        const char* hand;
        std::int32_t longLen;
        char longSuit;
    };
    const Row rows[] = {
        {"AKJ952.32.K32.32", 6, 's'},
        {"AKJ95.3.KQ952.32", 0, 'b'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand);
        ourCalls("1sS", "1sS", "2dN", "1sS", 's');
        FifthCallEarlyContext c(decided_, passWanted_, returnAtOnce_, strain_);
        readFifthCallEarlyValues(c);
        EXPECT_EQ(c.longLen, row.longLen);
        EXPECT_EQ(c.longSuit, row.longSuit);
    }
}

// Partner's 4D over our redoubled notrump completes the transfer: hearts with four unless
// they bid hearts, else spades.
TEST_F(EarlyFirstGroupsTest, TransferCompletionOverFourDiamonds) {
    struct Row {
        const char* hand;
        const char* theirBid;
        const char* expected;
    };
    const Row rows[] = {
        {"K32.KJ32.Q32.432", "", "4h"},
        {"KJ32.K32.Q32.432", "", "4s"},
        {"K32.KJ32.Q32.432", "2hE", "4s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand);
        ourCalls("1tS", "1tS", "4dN", "2cZ", 'b');
        theirCalls(row.theirBid);
        currentBid("4dN");
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// After our notrump with the notrump-sequence flag: partner's game raise of our suit is
// passed; partner's new minor at the four level is raised with four cards and shortness in
// ours, partner's repeated major is passed with at most four of our minor, and otherwise we
// go back to our own suit.
TEST_F(EarlyFirstGroupsTest, NotrumpSequenceGameRaiseAndFourLevelSuits) {
    struct Row {
        const char* label;
        const char* hand;
        const char* lastCall;
        const char* savedD;
        char highSuit;
        char letterPair2;
        const char* expected;
        char highAfter;
    };
    const Row rows[] = {
        {"game raise", "K32.KJ32.Q32.432", "4hN", "2hN", 'h', 'b', "pass", 'h'},
        {"game raise, an ask pending", "K32.KJ32.Q32.432", "4hN", "2hN", 'h', 'N', "none", 'h'},
        {"11a clubs agreed", "K32.K32.Q2.KJ432", "4cN", "2dS", 'd', 'b', "5c", 'c'},
        {"11c back to diamonds", "K32.K32.QJ32.432", "4cN", "2dS", 'd', 'b', "4d", 'd'},
        {"11b partner's major again", "K32.K2.QJ32.5432", "4hN", "2hN", 'd', 'b', "pass", 'd'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand);
        g.auctionFlagB = 1;
        g.auctionLetterPair[2] = row.letterPair2;
        ourCalls("1dS", "1tS", row.lastCall, row.savedD, row.highSuit);
        currentBid(row.lastCall);
        EXPECT_EQ(runEarlyRules(), row.expected);
        EXPECT_EQ(ourHighestSuitBid(), row.highAfter);
    }
}

// Partner's redouble below game: with a long suit and the tricks for it over partner's
// notrump, our suit again; without them a pass that ends the rules.
TEST_F(EarlyFirstGroupsTest, PartnersRedoubleOverNotrump) {
    struct Row {
        const char* hand;
        const char* expected;
        bool ended;
    };
    const Row rows[] = {
        {"AKQJ92.32.32.432", "2s", false},
        {"K98532.32.Q32.32", "pass", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        g.auctionFlagA = 1;
        g.redoublerLetter = 'N';
        g.ewBidRuleMark = 1;
        ourCalls("1sS", "1sS", "1tN", "1sS", 's');
        currentBid("1tN");
        EXPECT_EQ(runGroup(earlyFirstGroups), row.expected);
        EXPECT_EQ(ended_, row.ended);
    }
}

// When the chosen cue bid does not exist the seat still bids a strain: after our notrump with
// a cue bid made and no control left to show, partner's new suit is answered in our agreed
// minor (rule 10); partner's redouble with slam values, the ace ask unsafe and no ace to
// cue-bid, is answered in our suit (12a); over partner's redoubled notrump with a long suit but
// no bid of ours on record, a pass (12b).
TEST_F(EarlyFirstGroupsTest, NoCueBidOrNoSuitStillMakesACall) {
    // Rule 10: no ace, king or void to cue-bid.
    southHolds("QJ32.QJ2.QJ32.QJ");
    g.auctionFlagB = 1;
    g.nsCueBidMade = 1;
    for (std::size_t i = 1; i <= 4; ++i) g.firstRoundControls[i] = 1;
    ourCalls("1dS", "1tS", "4hN", "2dS", 'd');
    currentBid("4hN");
    EXPECT_EQ(runGroup(earlyFirstGroups), "5d");

    struct Row {
        const char* label;
        const char* hand;
        std::int32_t combined;
        const char* lastBid;
        const char* lastCall;
        const char* expected;
    };
    const Row rows[] = {
        // 12a: an unsafe ask (a weak doubleton in unbid hearts), the only ace in our spades.
        {"12a no cue bid", "AKQ932.32.2.Q432", 22, "1sS", "3sN", "4s"},
        // 12b: no bid of ours recorded, so no strain to repeat.
        {"12b no strain", "AKQJ92.32.32.432", 12, "", "1tN", "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.auctionFlagA = 1;
        g.redoublerLetter = 'N';
        g.ewBidRuleMark = 1;
        ourCalls("1sS", row.lastBid, row.lastCall, "1sS", 's');
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyFirstGroups), row.expected);
    }
}

// Lebensohl after our 1NT, partner's cue bid of their suit: over D.O.N.T. a four-card major or
// notrump (3NT over their major); over Brozel notrump with their suit stopped or a major after
// Stayman, else a pass; over any other defence game in a major (by transfer when they play
// transfer overcalls) or a pass over their diamonds.
TEST_F(EarlyFirstGroupsTest, LebensohlAfterOurNotrump) {
    struct Row {
        const char* label;
        const char* hand;
        const char* their;
        Flag dont, brozel, transfers, stayman;
        const char* expected;
    };
    const Row rows[] = {
        {"dont, their hearts", "KJ32.K32.Q32.432", "2hE", 1, 0, 0, 0, "3t"},
        {"dont, their spades, four hearts", "K32.KJ32.Q32.432", "2sE", 1, 0, 0, 0, "4h"},
        {"dont, their spades, no hearts", "K32.K32.QJ32.432", "2sE", 1, 0, 0, 0, "3t"},
        {"dont, their clubs, four spades", "KJ32.K32.Q32.432", "2cE", 1, 0, 0, 0, "3s"},
        {"brozel, Stayman, diamonds stopped", "K32.K32.AQ2.5432", "2dE", 0, 1, 0, 1, "3t"},
        {"brozel, Stayman, four spades", "KJ32.K32.32.A432", "2dE", 0, 1, 0, 1, "4s"},
        {"brozel, clubs, four spades", "KJ32.K32.Q32.432", "2cE", 0, 1, 0, 0, "3s"},
        {"brozel, nothing to bid", "K32.K32.32.AQ432", "2dE", 0, 1, 0, 0, "pass"},
        {"other, their diamonds", "KJ32.K32.Q32.432", "2dE", 0, 0, 0, 0, "pass"},
        {"other, their spades", "K32.KJ32.Q32.432", "2sE", 0, 0, 0, 0, "4h"},
        {"other, their spades, transfers", "K32.KJ32.Q32.432", "2sE", 0, 0, 1, 0, "4s"},
        {"other, their clubs, no major", "K32.K32.QJ32.432", "2cE", 0, 0, 0, 0, "3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand);
        g.nsLebensohl = 1;
        g.ewDont = row.dont;
        g.ewBrozel = row.brozel;
        g.ewTransferOvercalls = row.transfers;
        g.nsAskedStayman = row.stayman;
        g.sideSeatLetterMark[2] = 'E';
        const std::string cue = std::string("3") + row.their[1] + "N";
        ourCalls("1tS", "1tS", cue, "2cN", 'b');
        theirCalls(row.their);
        currentBid(cue);
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// Partner's 4C raise of our clubs after our 1NT is passed (rule 9) even when it is also his
// cue bid of their clubs under Lebensohl: the pass stands alone, no Lebensohl bid is made
// beside it, so that the seat makes one call.
TEST_F(EarlyFirstGroupsTest, PassOverGameRaiseMakesNoLebensohlBidBesideIt) {
    southHolds("KJ32.KJ32.Q2.K32");
    g.auctionFlagB = 1;
    g.nsLebensohl = 1;
    g.sideSeatLetterMark[2] = 'E';
    ourCalls("1tS", "1tS", "4cN", "2cN", 'c');
    theirCalls("2cE");
    currentBid("4cN");
    EXPECT_EQ(runEarlyRules(), "pass");
    EXPECT_EQ(decided_, 0);
}

// Lebensohl is ours to play: with it off, partner's cue bid is left to the later rules.
TEST_F(EarlyFirstGroupsTest, LebensohlOffLeavesTheCall) {
    southHolds("K32.KJ32.Q32.432");
    g.ewDont = 1;
    g.sideSeatLetterMark[2] = 'E';
    ourCalls("1tS", "1tS", "3hN", "2cN", 'b');
    theirCalls("2hE");
    currentBid("3hN");
    EXPECT_EQ(runGroup(earlyFirstGroups), "none");
}

}  // namespace

namespace {

// Our 2C over their bid, partner's notrump, nothing of our own to rebid: under D.O.N.T. our
// defence's rebid rules go back to our clubs, three cards against none of partner's notrump;
// without it the 2C group passes.
TEST_F(EarlyFirstGroupsTest, RebidAfterTwoClubsUnderDont) {
    struct Row {
        Flag dont;
        const char* expected;
    };
    const Row rows[] = {{1, "3c"}, {0, "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dont);
        southHolds("AKJ95.32.K32.432", 9);
        g.nsDont = row.dont;
        ourCalls("2cS", "2tN", "2tN", "2cS", 'b');
        theirCalls("2hE");
        currentBid("2tN");
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

}  // namespace
