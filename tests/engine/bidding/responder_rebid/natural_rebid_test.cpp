#include "engine/bidding/responder_rebid/natural_rebid.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South's fourth call: North opened (our last bid), South answered (our saved call A), North
// rebid (our last call, saved call D and, unless East bid over it, the current call).
// Switches and auction facts a row may set.
constexpr unsigned kNone = 0;
constexpr unsigned kRange15To17 = 1;  // our side plays the 15-17 notrump
constexpr unsigned kRhoPassed = 2;    // South's right-hand opponent passed since South's bid
constexpr unsigned kTwoOverOne = 4;   // our side made a two-over-one response
constexpr unsigned kTheyBidFirst = 8;  // their bid came before partner's rebid, not over it
constexpr unsigned kOurJump = 16;      // our side has made a jump bid
constexpr unsigned kAdvanced = 32;     // the Advanced level
constexpr unsigned kGameForcing = 64;  // our side's auction is forcing to game
constexpr unsigned kStrongOpening = 128;  // partner opened a natural strong two (strong twos)

struct Rebid {
    const char* what;
    unsigned setup;
    std::string_view hand;
    std::string_view opening;
    std::string_view answer;
    std::string_view rebid;
    std::string_view theirBid;  // East's bid over the rebid, the current call; "" none
    std::int32_t combined;      // the partnership's points as South counts them
    bool decided;               // the block settled the call
    char strain;                // the strain chosen
    char level;                 // newBidLevel
    bool pass;                  // a pass decided (keepContractMark)
};

class NaturalRebidTest : public BiddingTest {
protected:
    void southRebids(const Rebid& c) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.opening);
        setCall(g.nsSavedCallA, c.answer);
        setCall(g.nsSavedCallD, c.rebid);
        setCall(g.nsLastCall, c.rebid);
        setCurrentCall(c.rebid);
        if (!c.theirBid.empty()) {
            setCall(g.ewLastBid, c.theirBid);
            g.ewLastBidStrain = c.theirBid[1];
            g.sideSeatLetterMark[2] = 'E';
            if ((c.setup & kTheyBidFirst) == 0) setCurrentCall(c.theirBid);
        }
        g.combinedPoints = c.combined;
        markSuitsBidBySide();  // the suits named so far, as the earlier calls noted them
        g.nsT15To17 = (c.setup & kRange15To17) != 0 ? 1 : 0;
        if ((c.setup & kTwoOverOne) != 0) setOurTwoOverOne();
        if ((c.setup & kOurJump) != 0) setOurJumpBid();
        if ((c.setup & kGameForcing) != 0) setOurSideGameForcing(1);
        if ((c.setup & kStrongOpening) != 0) setOurStrongOpeningMark();
        g.levelAdvanced = (c.setup & kAdvanced) != 0 ? 1 : 0;
        if ((c.setup & kRhoPassed) != 0) {
            actAsTestSeat(kEast);
            countPassForLho();
            actAs(kSouth);
        }
    }

    void expectChoice(const Rebid& c) {
        Flag decided = 0;
        char strain = ' ';
        chooseNaturalRebid(decided, strain);
        EXPECT_EQ(decided, c.decided ? 1 : 0);
        EXPECT_EQ(g.keepContractMark, c.pass ? 1 : 0);
        if (!c.pass) {
            EXPECT_EQ(strain, c.strain);
            EXPECT_EQ(g.newBidLevel, c.level);
        }
    }
};

// The strain and level chosen in quiet and contested auctions, weak and strong hands.
TEST_F(NaturalRebidTest, ChoosesTheNaturalRebid) {
    const Rebid cases[] = {
        // what, setup, hand, opening, answer, rebid, their bid, combined,
        // decided, strain, level, pass
        {"four of partner's one-level suit with 7: raised cheaply", kNone, "A432.K432.432.32",
         "1cN", "1dS", "1hN", "", 8, true, 'h', '1', false},
        {"5 HCP at the one level, quiet: pass", kNone, "432.K5432.Q2.432", "1cN", "1hS", "1sN", "",
         5, true, 'b', '1', true},
        {"8 points under their three-level bid above our preference: pass", kNone,
         "A32.Q5432.32.432", "1cN", "1hS", "2cN", "3dE", 8, true, 'b', '1', true},
        {"6 points and three clubs facing 1NT: pass", kNone, "432.KJ32.Q32.432", "1cN", "1hS",
         "1tN", "", 18, true, 'b', '1', true},
        {"a weak six-card major facing 1NT: the major", kNone, "32.KJ5432.Q32.32", "1cN", "1hS",
         "1tN", "", 18, true, 'h', '1', false},
        {"flat 8 with an ace over 2NT, 15-17 range: 3NT", kRange15To17 | kRhoPassed,
         "A432.K32.432.J32", "1dN", "1sS", "2tN", "", 25, true, 't', '1', false},
        {"the same under the 12-14 range: a jump in partner's diamonds", kRhoPassed,
         "A432.K32.432.J32", "1dN", "1sS", "2tN", "", 25, true, 'd', '4', false},
        {"19 HCP and six spades at the one level: jump to three", kNone, "AKQJ32.A2.KQ2.32", "1cN",
         "1dS", "1hN", "", 30, true, 's', '3', false},
        {"11 balanced facing 1NT with the unbid suit stopped: 2NT", kNone, "K32.AQ32.Q32.432",
         "1cN", "1hS", "1tN", "", 26, true, 't', '2', false},
        {"four of partner's reversing diamonds and 13 together: raised", kNone, "32.AQ32.KJ32.432",
         "1cN", "1hS", "2dN", "", 23, true, 'd', '1', false},
        {"12 HCP, three hearts facing 2D, 14 together: four hearts", kNone, "A2.K32.32.KQ5432",
         "1hN", "2cS", "2dN", "", 14, true, 'h', '4', false},
        {"the same with 16 together: a jump to three hearts", kNone, "A2.K32.32.KQ5432", "1hN",
         "2cS", "2dN", "", 16, true, 'h', '3', false},
        {"12 without a diamond stopper after 1C 1H 1S: fourth suit forcing", kNone,
         "K32.AQ32.432.K32", "1cN", "1hS", "1sN", "", 24, true, 'd', '1', false},
        {"11 balanced with the diamonds stopped after 1C 1H 1S: 2NT", kNone, "K32.Q432.A32.Q32",
         "1cN", "1hS", "1sN", "", 24, true, 't', '2', false},
        {"16 balanced with the diamonds stopped after 1C 1H 1S: 3NT", kNone, "K32.AQ32.AJ2.Q32",
         "1cN", "1hS", "1sN", "", 29, true, 't', '3', false},
        {"a doubleton spade and three hearts facing 1S 1NT 2H: back to spades", kNone,
         "32.K32.Q5432.K32", "1sN", "1tS", "2hN", "", 12, true, 's', '1', false},
        {"four hearts beside two spades: hearts raised", kNone, "32.K432.Q543.K32", "1sN", "1tS",
         "2hN", "", 12, true, 'h', '1', false},
        {"9 points, two diamonds and three clubs after 1D 1H 2C, 20 together: preference",
         kNone, "QT76.K852.Q5.Q74", "1dN", "1hS", "2cN", "", 20, true, 'd', '1', false},
        // Five diamonds, three clubs and two hearts after 1C 1D 1H. With 9 points the weak
        // hand's preference goes to the three clubs, and a weak one-level preference with three
        // cards of our bid suit turns into notrump; from 10 points the general choice goes back
        // to the long diamonds.
        {"9 points, five diamonds after 1C 1D 1H: the weak hand's notrump", kNone,
         "432.32.KQT32.K32", "1cN", "1dS", "1hN", "", 21, true, 't', '1', false},
        {"10 points, five diamonds after 1C 1D 1H: the diamonds again", kNone, "432.32.KQJ32.K32",
         "1cN", "1dS", "1hN", "", 22, true, 'd', '1', false},
        {"a two-over-one hand facing partner's rebid suit, a doubleton: pass", kTwoOverOne,
         "32.A32.Q32.KJ432", "1sN", "2cS", "2sN", "", 24, true, 'b', '1', true},
        {"the same without the two-over-one: nothing decided", kNone, "32.A32.Q32.KJ432", "1sN",
         "2cS", "2sN", "", 24, false, 'b', '1', false},
        {"10 HCP, their diamonds stopped over partner's 1S: 2NT", kNone, "Q32.AJ32.K32.432",
         "1cN", "1hS", "1sN", "2dE", 21, true, 't', '1', false},
        {"9 HCP, their diamonds stopped, partner's 1S over them: 1NT", kTheyBidFirst,
         "Q32.KJ32.K32.432", "1cN", "1hS", "1sN", "1dE", 21, true, 't', '1', false},
        {"16 HCP, short in partner's spades over their bid: cue bid", kNone, "K2.AQ432.K32.A32",
         "1cN", "1hS", "1sN", "2dE", 26, true, 'd', '1', false},
        {"17 together, two aces and seven spades facing 4H: six hearts", kNone, "KQJ5432.AK32.A2.",
         "1hN", "1sS", "4hN", "", 17, true, 'h', '6', false},
        // Partner's 2NT, then his four-level clubs, void in them: notrump would be bid at the
        // cheapest level, 4NT, which is no preference. The weak hand passes; the strong one
        // leaves the call to the rules after the block.
        {"void in partner's 4C after his 2NT, 4 HCP: pass, not 4NT", kNone, "J9876.T864.K965.",
         "2tN", "3dS", "4cN", "", 14, true, 'b', '1', true},
        {"the same with 14 HCP and no long suit: nothing decided, not 4NT", kNone,
         "AJ98.AT86.KQ965.", "2tN", "3dS", "4cN", "", 26, false, 'b', '1', false},
        // Fourth suit forcing with our major and game values needs a fourth suit to name: after
        // a jump of ours the chooser finds none, and the diamonds stand.
        {"13 HCP, five hearts, four diamonds after 1D 1H 1S, a jump made: diamonds", kAdvanced |
         kOurJump, "K2.KJ865.Q654.A9", "1dN", "1hS", "1sN", "", 24, true, 'd', '1', false},
        // Partner's new minor with 8 points or fewer is passed, but not below game after his
        // strong 2c: the auction is forcing to game and the weak hand keeps it open.
        {"8 HCP facing partner's new diamonds after 1C 1H: pass", kNone, "Q932.K5432.KT3.4",
         "1cN", "1hS", "2dN", "", 8, true, 'b', '1', true},
        {"the same after partner's strong 2C, game forcing: diamonds raised",
         kGameForcing | kStrongOpening, "Q932.K5432.KT3.4", "2cN", "2hS", "3dN", "", 8, true, 'd',
         '1', false},
        // The game force of another sequence is not partner's strong opening: the pass stands.
        {"the same game forcing without partner's strong opening: pass (1C 1H 2D)", kGameForcing,
         "Q932.K5432.KT3.4", "1cN", "1hS", "2dN", "", 8, true, 'b', '1', true},
    };
    for (const Rebid& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        southRebids(c);
        expectChoice(c);
    }
}

// The marks a settled bid leaves for the later calls and the alerts.
TEST_F(NaturalRebidTest, MarksTheBid) {
    g.alert4thSuitF = 1;
    g.alertConsultM = 1;
    southRebids({"fourth suit forcing", kNone, "K32.AQ32.432.K32", "1cN", "1hS", "1sN", "", 24,
                 true, 'd', '1', false});
    Flag decided = 0;
    char strain = ' ';
    chooseNaturalRebid(decided, strain);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(ourSideFlagB(), 1);
    EXPECT_EQ(g.auctionCharD, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertFourthSuitForcing], 1);

    SetUp();
    g.alertConsultM = 1;
    southRebids({"cue bid", kNone, "K2.AQ432.K32.A32", "1cN", "1hS", "1sN", "2dE", 26, true, 'd',
                 '1', false});
    decided = 0;
    chooseNaturalRebid(decided, strain);
    EXPECT_EQ(strain, 'd');
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
    EXPECT_EQ(ourSideFlagB(), 1);
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);

    SetUp();
    southRebids(
        {"jump", kNone, "AKQJ32.A2.KQ2.32", "1cN", "1dS", "1hN", "", 30, true, 's', '3', false});
    decided = 0;
    chooseNaturalRebid(decided, strain);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    // curSuit is left on partner's suit.
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace
