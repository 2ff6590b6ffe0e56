// Ace asks, cue bids and slam safety, on hands in PBN notation (spades.hearts.diamonds.clubs)
// held by South; partner is North.
#include "engine/bidding/framework/slam_safety.h"

#include <string>
#include <vector>

#include "engine/core/conventions.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class SlamSafetyTest : public BiddingTest {
protected:
    void SetUp() override {
        BiddingTest::SetUp();
        g.nsBlackwood = 1;
        g.alertBlackW = 1;
        g.alertGerb = 1;
    }
    // North-South have agreed `strain`; North made `call`, which stands as the current call.
    void partnerCalled(char agreed, std::string_view call) {
        g.sideHighestSuitNamed[1] = agreed;
        setCall(g.nsLastCall, call);
        setCall(g.nsLastBid, call);
        setCurrentCall(call);
    }
};

// ---- The ask: Blackwood or Gerber ----------------------------------------------------------

TEST_F(SlamSafetyTest, AskIsGerberWithoutBlackwoodAndOverPartnersNotrump) {
    struct Case {
        const char* name;
        bool blackwood, advanced, jacoby;
        char agreed;
        const char* partnersCall;
        char strain;     // the ask
        bool suspended;  // the side's slam switches are suspended for the auction
    };
    const std::vector<Case> cases = {
        {"Blackwood off: Gerber", false, true, false, 'h', "3hN", 'c', false},
        {"Blackwood over partner's suit", true, true, false, 'h', "3hN", 't', false},
        {"Gerber over partner's 3NT", true, true, false, 'b', "3tN", 'c', true},
        {"Basic level: Blackwood over 3NT", true, false, false, 'b', "3tN", 't', false},
        {"Jacoby 2NT and partner's jump shift", true, true, true, 'h', "3tN", 't', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(actWithHand("AK32.KQ54.A54.32"));
        g.nsBlackwood = c.blackwood;
        g.levelAdvanced = c.advanced;
        g.levelBasic = !c.advanced;
        g.nsJacoby2NT = c.jacoby;
        if (c.jacoby) g.seatFlagG[1] = 1;  // North has jump-shifted
        partnerCalled(c.agreed, c.partnersCall);
        Flag decided = 0;
        char strain = 'b';
        askForAcesFourNotrump(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '4');
        EXPECT_EQ(conventionSwitchesSuspended(), c.suspended);
        EXPECT_EQ(g.nsGameForcing, 1);
        const bool alerted = c.strain == 't' ? g.callAlertFlags[kAlertBlackwood] == 1
                                             : c.suspended || g.callAlertFlags[kAlertGerber] == 1;
        EXPECT_TRUE(alerted);
    }
}

// ---- The cue bid ---------------------------------------------------------------------------

TEST_F(SlamSafetyTest, CueBidShowsTheCheapestAceOrTheVoidBesideTheTrumpAce) {
    struct Case {
        const char* hand;
        char cue;
    };
    const std::vector<Case> cases = {
        {"A432.KQ54.K54.32", 's'},  // the spade ace ranks above hearts
        {"K432.KQ54.K54.A2", 'c'},  // only the club ace: the full scan finds it
        {"K432.AQ654..KQ32", 'd'},  // the only ace is in trumps: the void is shown
        {"K432.KQ54.K54.32", '0'},  // nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        for (std::size_t i = 1; i <= 4; ++i) g.firstRoundControls[i] = 1;
        partnerCalled('h', "3hN");
        EXPECT_EQ(chooseCueBid(), c.cue);
        if (c.cue != '0') {
            EXPECT_EQ(
                g.firstRoundControls[static_cast<std::size_t>(suitIndexSHDC(strainIndex(c.cue)))],
                0);
        }
    }
}

// ---- Is the ask safe? ----------------------------------------------------------------------

TEST_F(SlamSafetyTest, AskIsUnsafeAboveFourAndAtFourUnderGerber) {
    ASSERT_TRUE(actWithHand("AK32.AK54.A54.A2"));
    partnerCalled('h', "4hN");
    EXPECT_FALSE(slamAskUnsafe());
    g.nsGerber = 1;
    EXPECT_TRUE(slamAskUnsafe());
    g.nsGerber = 0;
    setCurrentCall("5cN");
    EXPECT_TRUE(slamAskUnsafe());
}

// ---- The king reply ------------------------------------------------------------------------

TEST_F(SlamSafetyTest, KingReplyStepsByTheCountOfKings) {
    struct Case {
        const char* hand;
        const char* reply;  // over partner's 5NT the five level is not enough: six
    };
    const std::vector<Case> cases = {
        {"A432.Q654.Q54.32", "6d"},  // no king
        {"KQ32.K654.K54.K2", "6d"},  // four kings
        {"KQ32.K654.Q54.32", "6s"},  // two kings
        {"KQ32.K654.K54.32", "6t"},  // three kings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        g.auctionHistory = {"5t", "P"};
        g.nsGameForcing = 1;  // the slam conversation is forcing
        partnerCalled('s', "5tN");
        answerKingAsk();
        EXPECT_EQ(g.auctionHistory.back(), c.reply);
        EXPECT_EQ(g.nsSlamAskState, '2');
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Under Roman Key Card the king answer is a step at the cheapest level; with the agreed suit
// and partner's ask the two majors it shows the trump queen instead: hearts agreed and
// partner's five spades, 5NT with the queen and six clubs without.
TEST_F(SlamSafetyTest, KeyCardKingReplyStepsAtTheCheapestLevel) {
    struct Case {
        const char* hand;
        char agreed;
        const char* ask;
        const char* reply;
        std::int32_t kings;
    };
    const std::vector<Case> cases = {
        {"K32.KQ54.Q54.432", 'h', "5sN", "5t", 2},
        {"K32.K654.Q54.432", 'h', "5sN", "6c", 2},
        {"KQ32.K654.K54.32", 's', "5tN", "6t", 3},
        {"A432.Q654.Q54.32", 'c', "5tN", "6d", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " over " + c.ask);
        SetUp();
        g.nsRkc = 1;
        ASSERT_TRUE(actWithHand(c.hand));
        g.auctionHistory = {std::string(c.ask, 2), "P"};
        g.nsGameForcing = 1;
        partnerCalled(c.agreed, c.ask);
        answerKingAsk();
        EXPECT_EQ(g.auctionHistory.back(), c.reply);
        EXPECT_EQ(g.kingsShownA, c.kings);
        EXPECT_EQ(g.nsSlamAskState, '2');
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// ---- Reading the user's replies ------------------------------------------------------------

TEST_F(SlamSafetyTest, AcesShownByTheReplyStrain) {
    struct Case {
        bool blackwood, keyCards;
        char strain;
        std::int32_t aces;  // -1: nothing stored
        Flag askFlag;
    };
    const std::vector<Case> cases = {
        {true, false, 'c', 0, 0},  {true, false, 'd', 1, 0},  {true, false, 'h', 2, 0},
        {true, false, 's', 3, 0},  {true, true, 's', 2, 0},   {true, false, 't', -1, 0},
        {false, false, 'd', 0, 0}, {false, false, 'h', 1, 0}, {false, false, 's', 2, 0},
        {false, false, 't', 3, 0}, {false, true, 't', 2, 1},  {false, false, 'c', -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.strain) + (c.blackwood ? " Blackwood" : " Gerber") +
                     (c.keyCards ? " RKC" : ""));
        g.nsBlackwood = c.blackwood;
        g.nsRkc = c.keyCards;
        g.acesShownA = -1;
        g.slamAskFlag = 0;
        g.userCallStrain = c.strain;
        aceCountFromReplyStrain();
        EXPECT_EQ(g.acesShownA, c.aces);
        EXPECT_EQ(g.slamAskFlag, c.askFlag);
    }
}

TEST_F(SlamSafetyTest, ReplyOverInterferenceIsAStepOverTheirSuit) {
    setCall(g.ewLastBid, "5dE");
    g.ewLastBidStrain = 'd';
    setCall(g.contractCall, "5dE");
    setCurrentCall("5sS");
    interpretUserAceReply();
    EXPECT_EQ(g.acesShownA, 3);  // two steps over diamonds
    EXPECT_EQ(g.alertAskerLetters[1], 'S');
    EXPECT_EQ(g.nsSlamAskState, '0');
}

TEST_F(SlamSafetyTest, JackFourthNeedsAnEarlierKingSecond) {
    ASSERT_TRUE(actWithHand("AK32.AKQJ.543.32"));
    EXPECT_TRUE(jackFourthAndKingSecondEarlier());
    ASSERT_TRUE(actWithHand("AKQJ.AK32.543.32"));
    EXPECT_FALSE(jackFourthAndKingSecondEarlier());
}

}  // namespace
