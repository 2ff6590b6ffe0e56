// The fourth call after our transfer or Stayman over partner's 1NT, with or without the
// opponents' interference: South's hand, partner North.
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

using InterferenceTest = FourthCallTest;

TEST_F(InterferenceTest, HeartTransferAccepted) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"three hearts: notrump at the cheapest level", "K32.Q32.A432.J32", "3t"},
        {"four hearts: game", "K32.Q432.A432.J2", "4h"},
        {"five hearts: game", "K2.Q5432.A432.J2", "4h"},
        {"six hearts, a void and two aces: slam", "A2.KJT432.A5432.", "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        // Partner accepted our heart transfer at the three level; no saved call A, the
        // opponents silent.
        partnerAnswered("1tN", "", "3hN");
        g.nsT15To17 = 1;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(InterferenceTest, SpadeTransferShortInSpadesBidsNotrumpByStrength) {
    // Eleven balanced HCP: 3NT over partner's 2S with the 15-17 notrump; with the 12-14 the
    // points test needs 14 and the hand bids 2NT.
    struct Case {
        Flag t12, t15;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{0, 1, "3t"}, {1, 0, "2t"}}) {
        SCOPED_TRACE(c.call);
        southHolds("32.KQ32.A432.Q32");
        partnerAnswered("1tN", "", "2sN");
        g.nsT12To14 = c.t12;
        g.nsT15To17 = c.t15;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(InterferenceTest, OurRedoubleWithValues) {
    // Below the four level notrump with no six-card suit; at the four level no strain is
    // named and the seat passes.
    struct Case {
        const char* answer;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"2hN", "2t"}, {"4cN", "P"}}) {
        SCOPED_TRACE(c.answer);
        southHolds("K32.Q32.AQ32.KJ2");
        partnerAnswered("1tN", "", c.answer);
        g.redoublerLetter = 'S';
        g.nsT15To17 = 1;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(InterferenceTest, SplinterAfterTransferPrefersTheSingleton) {
    // Our transfer to hearts answered in 3C: with values, a singleton spade (a void in
    // diamonds beside it) and hearts headed by two honours, the splinter 4S, alerted; with the
    // second heart below the queen, the heart bid.
    struct Case {
        const char* hand;
        bool splinter;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"2.AQ5432..KJ5432", true, "4s"},
        {"2.J85432..AQ5432", false, "3h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "3cN");
        theyBid("2dE");
        g.nsJtb = 1;
        g.nsSplinter = 1;
        g.nsT16To18 = 1;
        g.auctionFlagB = 1;
        g.auctionFlagG = 1;
        g.alertSplintB = 1;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
        if (c.splinter) {
            EXPECT_EQ(g.auctionLetters[3], 'S');
            EXPECT_EQ(g.auctionLetters[4], 's');
            EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
            EXPECT_EQ(madeJumpShift(), 1);
        }
    }
}

TEST_F(InterferenceTest, FiveClubsOverCappelletti) {
    southHolds("32.32.K32.AQJ432");
    partnerAnswered("1tN", "2cS", "3cN");
    theyBid("2cE");
    g.ewCappelletti = 1;
    g.sideHighestSuitNamed[1] = 'c';
    g.nsT16To18 = 1;
    bidFourthCallAfterNotrumpBid();
    EXPECT_EQ(madeCall(), "5c");
}

TEST_F(InterferenceTest, LaterNotrumpRulesOverCappellettiAfterStayman) {
    // Their Cappelletti 2C after our Stayman, partner's 2D denial and a flat 14 HCP: the later
    // notrump-auction rules make the call, 3NT.
    southHolds("AQ3.K432.K32.Q32");
    partnerAnswered("1tN", "2cS", "2dN");
    theyBid("2cE");
    g.nsAskedStayman = 1;
    g.ewCappelletti = 1;
    g.nsT15To17 = 1;
    bidFourthCallAfterNotrumpBid();
    EXPECT_EQ(madeCall(), "3t");
}

TEST_F(InterferenceTest, QuantitativeSlamOrPassAndReturn) {
    // Our 4NT over their 3NT and partner's 4NT: 6NT with 16 balanced HCP and two aces under
    // the 15-17 notrump; with 15 the seat passes, and the pass is not saved as call E.
    struct Case {
        const char* hand;
        const char* call;
        char savedE;
    };
    const std::vector<Case> cases = {
        {"A32.KQ2.A432.QJ2", "6t", 't'},
        {"A32.KJ2.A432.QJ2", "P", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "4tS", "4tN");
        theyBid("3tE");
        g.nsT15To17 = 1;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.nsSavedCallE[kCallStrain], c.savedE);
    }
}

TEST_F(InterferenceTest, CappellettiSlamNeedsAVoidInTheirSuit) {
    // Their Cappelletti overcall, partner's four of our hearts, six good hearts and both black
    // aces: the slam needs a void in the suit they bid. Over their 2H a void in hearts bids
    // 6H; over their 2NT (the minors) no suit of theirs is void, and the seat passes game.
    struct Case {
        const char* name;
        const char* hand;
        const char* theirBid;
        const char* savedA;  // their bid as our saved call A
        const char* call;
    };
    const std::vector<Case> cases = {
        {"their 2S, void in spades: slam", ".AQJ432.A432.432", "2sE", "2sS", "6h"},
        {"their 2NT, no void: pass", "A32.AQJ432.432.2", "2tE", "2tS", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        partnerAnswered("1tN", c.savedA, "4hN");
        theyBid(c.theirBid);
        g.ewCappelletti = 1;
        g.nsT15To17 = 1;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

}  // namespace
