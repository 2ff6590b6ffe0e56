#include "engine/bidding/framework/sequence_context.h"

#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_position.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South acts throughout: "ours" are North-South's records and switches, "theirs" East-West's.
using SequenceContextTest = BiddingTest;

// ---- Two-level openings --------------------------------------------------------------------

TEST_F(SequenceContextTest, TwoClubOpeningContext) {
    // The opponents opened 2C and we said 2D; or we hold the 2C saved call A.
    setCall(g.ewLastBid, "2cE");
    setCall(g.nsSavedCallA, "2dS");
    EXPECT_TRUE(twoClubOpeningContext());
    setCall(g.nsSavedCallA, "2cN");
    EXPECT_FALSE(twoClubOpeningContext());  // their last bid is in clubs
    setCall(g.ewLastBid, "2hE");
    EXPECT_TRUE(twoClubOpeningContext());
    setCall(g.nsSavedCallA, "2dS");
    EXPECT_FALSE(twoClubOpeningContext());
}

TEST_F(SequenceContextTest, PartnerBidMeaningFollowsItsRulesInOrder) {
    const struct {
        bool benjamin;
        const char* savedA;
        const char* lastBid;
        const char* savedD;
        const char* savedE;
        char theirMark;
        bool expected;
    } cases[] = {
        {true, "2dN", "3cS", "   ", "   ", ' ', true},    // the Benjamin 2D game force
        {true, "2hN", "3cS", "   ", "   ", ' ', false},   // Benjamin: a club last bid
        {false, "   ", "1hN", "   ", "   ", 'E', true},   // no saved call A, their seat mark
        {false, "   ", "1hN", "   ", "   ", ' ', false},  // ... and without their mark
        {false, "2dS", "2cN", "   ", "   ", ' ', true},   // the waiting 2D over 2C
        {true, "2hS", "2dN", "   ", "   ", ' ', true},    // the waiting 2H over Benjamin 2D
        {false, "2hS", "2cN", "   ", "   ", ' ', false},  // 2H over 2C is natural
        {true, "2dS", "3tN", "3cS", "3tN", ' ', true},    // 2D, 3C, 3NT
        {true, "2dS", "3tN", "3hS", "3tN", ' ', false},
        {true, "3dS", "3tN", "3cS", "3tN", ' ', false},   // a three-level diamond call
    };
    for (const auto& c : cases) {
        g.nsBenj = c.benjamin;
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsSavedCallE, c.savedE);
        g.sideSeatLetterMark[2] = c.theirMark;
        EXPECT_EQ(partnerBidMeaning(), c.expected)
            << "benj " << c.benjamin << " A " << c.savedA << " last " << c.lastBid;
    }
}

// ---- Step replies and fixed sequences -----------------------------------------------------------

TEST_F(SequenceContextTest, StepAboveOurTwoBidIsTheNextSuitUp) {
    const struct {
        const char* lastBid;
        const char* savedA;
        bool expected;
    } cases[] = {
        {"2dN", "2hS", true},  {"2hN", "2sS", true},  {"2sN", "3cS", true},
        {"2dN", "2sS", false}, {"2hN", "3cS", false}, {"2cN", "2dS", false},
        {"2tN", "3cS", false},
    };
    for (const auto& c : cases) {
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallA, c.savedA);
        EXPECT_EQ(isStepAboveOurTwoBid(), c.expected) << c.lastBid << " then " << c.savedA;
    }
}

TEST_F(SequenceContextTest, HerbertStepStrainAndItsAlert) {
    const struct {
        const char* lastCall;
        char expected;
    } cases[] = {
        {"2dN", 'h'}, {"2hN", 's'}, {"2sN", 'c'}, {"2tN", 'c'}, {"2cN", 'c'}, {"0b ", 'c'},
    };
    for (const auto& c : cases) {
        setCall(g.nsLastCall, c.lastCall);
        EXPECT_EQ(herbertStepStrain(), c.expected) << c.lastCall;
    }
    EXPECT_EQ(g.callAlertFlags[kAlertHerbertNegative], 0);  // the alert is switched off
    g.alertHerbNegB = 1;
    herbertStepStrain();
    EXPECT_EQ(g.callAlertFlags[kAlertHerbertNegative], 1);
}

TEST_F(SequenceContextTest, ThreeSuitsThenNotrump) {
    const struct {
        const char* savedA;
        const char* savedD;
        const char* lastBid;
        const char* savedE;
        char theirStrain;
        int stage;
        const char* newBid;  // level and strain of the bid being made
        bool expected;
    } cases[] = {
        {"1cN", "1hS", "1sN", "2tS", ' ', 3, "2t", true},   // three suits, then 2NT
        {"1cN", "1hS", "1sN", "2tS", ' ', 4, "3t", false},  // ... not while bidding 3NT or less
        {"1cN", "1hS", "1sN", "2tS", ' ', 4, "4t", true},
        {"1cN", "1hS", "1sN", "2tS", 'h', 4, "3c", false},  // our second suit is theirs too
        {"1cN", "1hS", "1sN", "2tS", 'd', 4, "3c", true},
        {"1cN", "1hS", "1sN", "4tS", ' ', 3, "4t", false},  // notrump at the four level
        {"1cN", "1hS", "1sN", "   ", ' ', 4, "3t", true},   // no notrump yet: bidding it now
        {"1cN", "1hS", "1sN", "   ", ' ', 4, "4t", false},
        {"1cN", "1hS", "1sN", "   ", ' ', 3, "3t", false},
        {"1cN", "1cS", "1sN", "2tS", ' ', 3, "2t", false},  // only two different suits
        {"1tN", "1hS", "1sN", "2tS", ' ', 3, "2t", false},  // notrump is no suit
    };
    for (const auto& c : cases) {
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallE, c.savedE);
        g.ewLastBidStrain = c.theirStrain;
        g.nsCallStage = c.stage;
        g.newBidLevel = c.newBid[0];
        g.newBidStrain = c.newBid[1];
        EXPECT_EQ(threeSuitsThenNotrump(), c.expected)
            << c.savedA << " " << c.savedD << " " << c.lastBid << " " << c.savedE << " stage "
            << c.stage << " bidding " << c.newBid;
    }
}

TEST_F(SequenceContextTest, PartnerNewStrainAfterRepeat) {
    const struct {
        const char* savedA;
        const char* savedD;
        const char* savedE;
        const char* savedF;
        const char* lastBid;
        bool expected;
    } cases[] = {
        {"1cN", "1hS", "1sN", "2hS", "2dN", true},   // partner's fourth strain after our repeat
        {"1cN", "1hS", "1sN", "2hS", "2dS", false},  // our own last bid
        {"1cN", "1hS", "1sN", "2sS", "2dN", false},  // D and F differ
        {"1cN", "1hS", "1sN", "2hS", "2cN", false},  // the last bid repeats A
        {"1cN", "1hS", "1hN", "2hS", "2dN", false},  // D equals E
        {"1hN", "1hS", "1sN", "2hS", "2dN", false},  // A equals D
        {"1cN", "   ", "1sN", "   ", "2dN", false},  // D and F both blank: nothing repeated
    };
    for (const auto& c : cases) {
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsSavedCallE, c.savedE);
        setCall(g.nsSavedCallF, c.savedF);
        setCall(g.nsLastBid, c.lastBid);
        EXPECT_EQ(partnerNewStrainAfterRepeat(), c.expected) << c.lastBid;
    }
}

TEST_F(SequenceContextTest, TheirLevelFiveOrHigherTakesTheFirstSuchCall) {
    const struct {
        const char* lastBid;
        const char* savedA;
        const char* savedD;
        char expected;
    } cases[] = {
        {"4sE", "5cW", "   ", '5'},  // their last bid is low; saved call A is at five
        {"6hE", "5cW", "   ", '6'},
        {"4sE", "1cW", "5dE", '5'},
        {"4sE", "1cW", "2dE", '0'},
        {"   ", "   ", "   ", '0'},
    };
    for (const auto& c : cases) {
        setCall(g.ewLastBid, c.lastBid);
        setCall(g.ewSavedCallA, c.savedA);
        setCall(g.ewSavedCallD, c.savedD);
        EXPECT_EQ(theirLevelFiveOrHigher(), c.expected) << c.lastBid << " " << c.savedA;
    }
}

TEST_F(SequenceContextTest, StepTargetStrainIsTheTransferTarget) {
    const struct {
        const char* call;
        bool dont;
        bool brozel;
        char expected;
    } cases[] = {
        {"2dN", false, false, 'h'}, {"2hN", false, false, 's'}, {"2sN", false, false, 'c'},
        {"2tN", false, false, 'd'}, {"2cN", false, false, 'b'}, {"0b ", false, false, 'b'},
        {"2hZ", false, true, 'c'},  // redoubled against Brozel: clubs whatever the strain
        {"2dZ", true, false, 'c'},  // ... and against D.O.N.T.
        {"2dZ", false, false, 'h'},
        {"2hN", true, true, 's'},   // not redoubled
    };
    for (const auto& c : cases) {
        g.ewDont = c.dont;
        g.ewBrozel = c.brozel;
        g.nsDont = !c.dont;  // our own switches play no part
        g.nsBrozel = !c.brozel;
        setCall(g.nsLastCall, c.call);
        setCall(g.contractCall, "1cW");
        EXPECT_EQ(stepTargetStrain(false), c.expected) << c.call;
        setCall(g.nsLastCall, "1cW");
        setCall(g.contractCall, c.call);
        EXPECT_EQ(stepTargetStrain(true), c.expected) << "contract " << c.call;
    }
}

TEST_F(SequenceContextTest, LongSuitAndTenPoints) {
    const struct {
        const char* hand;
        int points;
        bool expected;
    } cases[] = {
        {"AKQ432.K32.32.32", 10, true},   // a strictly longest suit
        {"AKQ432.K32.32.32", 9, false},
        {"AK432.KQ432.32.2", 10, true},   // an equal two-suiter
        {"AK32.KQ32.432.32", 14, false},  // neither
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        g.bidderPoints = c.points;
        EXPECT_EQ(hasLongSuitWithTenPoints(), c.expected) << c.hand;
    }
}

}  // namespace
