// Overcalls over East's opening: the long-suit overcall choice and the overcall-or-double
// rules, on South's hand (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/overcall_or_double.h"
#include "engine/core/hand_strength.h"
#include "engine/core/valuation.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class OvercallTest : public BiddingTest {
protected:
    // East opened; the history holds East's bid so that South's call follows it.
    void eastOpened(std::string_view opening, bool saved = false) {
        g.ewLastBidStrain = opening[1];
        setCall(g.ewLastBid, opening);
        if (saved) setCall(g.ewSavedCallA, opening);
        setCurrentCall(opening);
        g.auctionHistory = {std::string(opening.substr(0, 2))};
    }
};

// ---- The long-suit overcall ----------------------------------------------------------------

// 3H over their 1S is a jump only by agreement; made, it stands two levels above their 1S and
// carries the pre-emptive marks beside its own alert.
TEST_F(OvercallTest, JumpToThreeHeartsOverOneSpadeNeedsAnAgreedJumpOvercall) {
    struct Case {
        const char* name;
        bool intermediate, weak;
        char level;
        Flag decided;
    };
    const std::vector<Case> cases = {
        {"intermediate jump overcalls, 11 points", true, false, '3', 1},
        {"no agreement: back to the one level", false, false, '1', 0},
        {"weak jump overcalls need a weaker hand", false, true, '1', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("32.KQJ432.A32.J2"));
        g.nsIntOvercall = c.intermediate;
        g.nsWeakOvercall = c.weak;
        g.alertIntermJpOvercall = 1;
        g.alertPreempt = 1;
        eastOpened("1sE");
        char strain = 'b';
        Flag decided = 0;
        Flag preempt = 0;
        chooseOvercall(0, strain, decided, preempt);
        EXPECT_EQ(strain, 'h');
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.callAlertFlags[kAlertIntermediateJumpOvercall], c.intermediate ? 1 : 0);
        EXPECT_EQ(preempt, c.decided);
        EXPECT_EQ(g.overcallMark, c.decided ? 'S' : ' ');
        EXPECT_EQ(g.callAlertFlags[kAlertPreemptiveBid], c.decided);
    }
}

TEST_F(OvercallTest, SideFourCardMajorKeepsTheLongSuitQuiet) {
    ASSERT_TRUE(actWithHand("AQ32.2.KQJ432.32"));
    eastOpened("1hE");
    char strain = 'b';
    Flag decided = 0;
    Flag preempt = 0;
    chooseOvercall(0, strain, decided, preempt);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(strain, 'b');
}

TEST_F(OvercallTest, ThreeLevelCallWithNobodyBiddingIsAPreempt) {
    ASSERT_TRUE(actWithHand("2.32.432.KQJ5432"));
    g.alertPreempt = 1;
    char strain = 'b';
    Flag decided = 0;
    Flag preempt = 0;
    chooseOvercall(0, strain, decided, preempt);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(g.newBidLevel, '3');
    EXPECT_EQ(preempt, 1);
    EXPECT_EQ(g.overcallMark, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertPreemptiveBid], 1);
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

// The level of a long-suit call by the current call: the strong minor goes to five only while
// five of it is still a bid, partner's notrump (no minor) leaves a long major no three-level
// jump, and two equal long suits make no long-suit call at all, however strong the hand.
TEST_F(OvercallTest, LongSuitLevelByTheCurrentCall) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirs;   // East's last bid
        const char* ourBid;   // our side's last bid
        const char* current;  // the current call
        Flag decided;
        char level;
    };
    const std::vector<Case> cases = {
        {"eight solid diamonds over their 5C: 5D", "2.32.AKQJ5432.32", "5cE", "", "5cE", 1, '5'},
        {"over their 5S five diamonds is no bid", "2.32.AKQJ5432.32", "5sE", "", "5sE", 0, ' '},
        {"seven hearts over partner's 1D: the jump", "32.AKQ5432.32.32", "1cE", "1dN", "1dN", 1,
         '3'},
        {"seven hearts over partner's 1NT: game", "32.AKQ5432.32.32", "1cE", "1tN", "1tN", 1, '4'},
        {"two equal long suits: no long-suit call", "AKQ32.AKQ32.32.2", "1cE", "", "1cE", 0, ' '},
        {"two equal long suits and every ace: no notrump pre-empt", "AKQ32.AKQ32.A2.A", "1cE", "",
         "1cE", 0, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        eastOpened(c.theirs);
        setCall(g.nsLastBid, c.ourBid);
        setCurrentCall(c.current);
        g.newBidLevel = ' ';
        char strain = 'b';
        Flag decided = 0;
        Flag preempt = 0;
        chooseOvercall(1, strain, decided, preempt);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(strain, c.hand[0] == '2' ? 'd' : 'h');
            EXPECT_EQ(g.newBidLevel, c.level);
        }
    }
}

TEST_F(OvercallTest, SmallShapeTests) {
    ASSERT_TRUE(actWithHand("32.KQJ5432.A3.J2"));
    EXPECT_TRUE(sevenCardSuitTwoDoubletons());
    EXPECT_EQ(otherFourCardMajor(), 0);
    ASSERT_TRUE(actWithHand("AQ32.2.KQJ432.32"));
    EXPECT_FALSE(sevenCardSuitTwoDoubletons());
    EXPECT_EQ(otherFourCardMajor(), 1);
    ASSERT_TRUE(actWithHand("32.Q432.AKJ432.2"));
    EXPECT_EQ(otherFourCardMajor(), 2);
}

// ---- Overcall or double --------------------------------------------------------------------

TEST_F(OvercallTest, StrongHandDoublesTheirNotrump) {
    ASSERT_TRUE(actWithHand("AQ32.KQ2.K32.A32"));
    eastOpened("1tE", true);
    Flag decided = 0;
    char strain = 'x';
    overcallOrDoubleRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'b');
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(OvercallTest, BalancedHandInTheNotrumpRangeOvercallsOneNotrump) {
    struct Case {
        const char* name;
        const char* hand;
        bool range15to17, range16to18;
        bool notrump;
    };
    const std::vector<Case> cases = {
        {"16 with the 15-17 range", "AQ32.KQ2.K432.Q2", true, false, true},
        {"16 with the 16-18 range", "AQ32.KQ2.K432.Q2", false, true, true},
        {"15 with 16-18", "AQ32.KQ2.K432.J2", false, true, false},
        {"16 without a notrump range", "AQ32.KQ2.K432.Q2", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsT15To17 = c.range15to17;
        g.nsT16To18 = c.range16to18;
        eastOpened("1dE", true);
        Flag decided = 0;
        char strain = 'b';
        overcallOrDoubleRules(decided, strain);
        EXPECT_EQ(strain == 't', c.notrump) << "points " << g.bidderPoints;
        if (c.notrump) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.newBidLevel, '1');
            EXPECT_TRUE(ourNotrumpAuction());
            EXPECT_EQ(ourSeatMark(), 'S');
        }
    }
}

TEST_F(OvercallTest, WeakJumpOvercallWithSevenPointsOnlyWhenNotVulnerable) {
    for (const bool vulnerable : {false, true}) {
        SCOPED_TRACE(vulnerable ? "vulnerable" : "not vulnerable");
        ASSERT_TRUE(actWithHand("32.KQT432.Q32.32"));
        g.nsWeakOvercall = 1;
        g.nsVulnerable = vulnerable;
        eastOpened("1cE", true);
        Flag decided = 0;
        char strain = 'b';
        overcallOrDoubleRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'h');
        // Not vulnerable the jump to 2H; vulnerable the simple 1H overcall.
        EXPECT_EQ(g.newBidLevel, vulnerable ? '1' : '2');
        EXPECT_EQ(g.weakJumpOvercallLetter() == 'S', !vulnerable);
    }
}

// The rules name a suit's length in words ("five spades", "four hearts and four spades") for
// exactly that many cards; a longer holding is left to the other steps. East opened, and South's
// hand holds the named length, or one card more in a named suit.
TEST_F(OvercallTest, SuitLengthsNamedByTheRulesAreExact) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        bool michaels;
        Flag decided;
        char strain;  // 'X' for a double recorded here
    };
    const std::vector<Case> cases = {
        // The two-suiters of 12 to 15 points.
        {"five spades and five clubs over 1D: 1S", "AJ843.2.54.AQJ76", "1dE", false, 1, 's'},
        {"six-six in spades and clubs: no two-suiter", "AJ8432..5.AQJ764", "1dE", false, 0, 'b'},
        {"five hearts and five clubs over 1D: 1H", "2.AJ843.54.AQJ76", "1dE", false, 1, 'h'},
        {"six-six in hearts and clubs: no two-suiter", "5.AJ8432..AQJ764", "1dE", false, 0, 'b'},
        {"six-six in hearts and clubs over 1S: the take-out double", "5.AJ8432..AQJ764", "1sE",
         false, 1, 'X'},
        {"five-five with the spade jack over 1D: 1H", "J9876.2.32.AKQJ7", "1dE", false, 1, 'h'},
        {"six-six with the spade jack: nothing", "J98765..3.AKQ876", "1dE", false, 0, 'b'},
        {"five-five with the heart jack over 1C: 1S", "3.J9876.AKQJ7.32", "1cE", false, 1, 's'},
        {"six-six with the heart jack: nothing", "3.J98765.AKQ876.", "1cE", false, 0, 'b'},
        // Five hearts over their two-level spades.
        {"five hearts over 2S: hearts", "A94.KQ654.Q72.K3", "2sE", false, 1, 'h'},
        {"six hearts over 2S: no 'five hearts'", "A94.KJ6542.Q7.K3", "2sE", false, 0, 'b'},
        // The take-out shape over their minor.
        {"four-four majors over 1C: double", "KQT8.Q765.KQ32.A", "1cE", false, 1, 'X'},
        {"five-five majors over 1C: no take-out shape", "KQT82.J7653.KQ.A", "1cE", false, 0, 'b'},
        {"five hearts, four spades, three clubs over 1C: no take-out shape", "KQJ3.AKQ54.8.AJ4",
         "1cE", false, 0, 'b'},
        // The strong cue bid of their minor with both majors, without Michaels.
        {"six-six majors over 1C: no cue bid", "AKJ987.AQT987.2.", "1cE", false, 0, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BiddingTest::SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsMichaelsCueB = c.michaels;
        eastOpened(c.opening, true);
        Flag decided = 0;
        char strain = 'x';
        overcallOrDoubleRules(decided, strain);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(strain, c.strain == 'X' ? 'b' : c.strain);
        EXPECT_EQ(g.auctionHistory.back(), c.strain == 'X' ? "Db" : std::string(c.opening, 2));
    }
}

// The unusual 2NT over their 1S and 2H (West opened, East bid hearts) shows five of each minor;
// six diamonds and five clubs are left to the first call's other rules.
TEST_F(OvercallTest, UnusualNotrumpShowsFiveOfEachMinor) {
    struct Case {
        const char* name;
        const char* hand;
        bool notrump;
    };
    const std::vector<Case> cases = {
        {"five-five minors: 2NT", "J2.A.KJ976.KQJT3", true},
        {"six diamonds and five clubs: no 2NT", "J.A.KJ9764.KQJT3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BiddingTest::SetUp();
        ASSERT_TRUE(actWithHand(c.hand, kSouth, kWest));
        storeSuitQualityForSeat();  // the partnership estimate, as the stage selectors load it
        loadBidderSupportValue();
        ASSERT_GE(g.combinedPoints, 18);
        g.ewLastBidStrain = 'h';
        setCall(g.ewLastBid, "2hE");
        setCall(g.ewSavedCallA, "1sW");
        setCurrentCall("2hE");
        g.auctionHistory = {"1s", "P", "2h"};
        Flag decided = 0;
        char strain = 'x';
        overcallOrDoubleRules(decided, strain);
        EXPECT_EQ(decided, c.notrump ? 1 : 0);
        EXPECT_EQ(strain, c.notrump ? 't' : 'b');
        if (c.notrump) {
            EXPECT_EQ(g.newBidLevel, '2');
        }
        EXPECT_EQ(g.auctionHistory.size(), 3u);
    }
}

}  // namespace
