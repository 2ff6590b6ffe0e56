// Reading the user's call at North-South's first call, through the entry: South's passes,
// notrump overcalls (natural and unusual), two-level openings, jump overcalls and pre-empts,
// the defences to their 1NT, Michaels and cue bids, and the balancing seat.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/user_calls/user_call_entry.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

// The Advanced level with every alert switch a row reads on, so a raised alert shows in
// callAlertFlags; every convention a row reads starts off.
class UserFirstCallTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.levelBasic = 0;
        g.levelAdvanced = 1;
        g.doublerLetter = '0';
        g.alertUnusualNT = 1;
        g.alert2OpGameF = 1;
        g.alertWk2Open = 1;
        g.alertWkJpOvercall = 1;
        g.alertIntermJpOvercall = 1;
        g.alertPreempt = 1;
        g.alertGambling3NT = 1;
        g.alertConsultM = 1;
        g.alertJumpShift = 1;
        g.alertMichaelsCB = 1;
        g.alertJumpB = 1;
    }

    // `seat` passed before its side bid.
    void passedHand(Seat seat) {
        const std::int32_t acting = g.bidderSeat;
        g.bidderSeat = seat;
        markPassedHand();
        g.bidderSeat = acting;
    }

    // South's call read through the entry at the side's first call.
    void read(UserAuction a) {
        a.stage = 1;
        southCalls(a);
        interpretUserCall();
        g.bidderSeat = kSouth;  // the readers below ask from South's seat
    }

    bool alerted(std::size_t element) const { return g.callAlertFlags[element] == 1; }
};

// ---- Passes ----------------------------------------------------------------------------------

// South's pass: after partner's redouble of their take-out double the side's stage counter
// starts again; a pass over partner's bid makes South a passed hand, a pass after South's own
// bid does not; South has passed in every case.
TEST_F(UserFirstCallTest, PassesMarkThePassedHandAndRestartAfterPartnersRedouble) {
    struct Case {
        const char* name;
        const char* lastBid;
        bool redoubled;
        std::int32_t stage;
        bool passedHand;
    };
    const std::vector<Case> cases = {
        {"after partner's redouble of their take-out double", "1sN", true, 0, true},
        {"over partner's opening", "1sN", false, 1, true},
        {"after South's own opening", "1sS", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.redoubled) {
            g.auctionFlagA = 1;
            g.redoublerLetter = 'N';
            g.ewBidRuleMark = 1;
        }
        read({.user = "p", .previous = c.lastBid, .lastBid = c.lastBid, .savedA = c.lastBid});
        EXPECT_EQ(g.nsCallStage, c.stage);
        EXPECT_EQ(isPassedHand(), c.passedHand);
        EXPECT_TRUE(hasPassed());
        EXPECT_EQ(callText(g.contractCall), c.lastBid) << "a pass leaves the contract";
    }
}

// ---- Notrump ---------------------------------------------------------------------------------

// Notrump over their bid: natural (a notrump auction, South's seat marked) or unusual (for the
// minors, no notrump auction). 2NT over their 1NT is unusual at the Advanced level, and no
// Landy 2NT either.
TEST_F(UserFirstCallTest, NotrumpOvercallsAreNaturalOrUnusual) {
    struct Case {
        const char* name;
        const char* user;
        const char* theirs;
        bool advanced;
        bool unusual;
        bool notrumpAuction;
    };
    const std::vector<Case> cases = {
        {"2NT over their 1NT, Advanced", "2t", "1tW", true, true, false},
        {"1NT over their 1H", "1t", "1hW", false, false, true},
        {"2NT over their 1H, Advanced", "2t", "1hW", true, true, false},
        {"2NT over their 1H, Intermediate", "2t", "1hW", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = c.advanced;
        g.nsLandy = 1;
        g.nsNotrumpAuction = c.notrumpAuction ? 0 : 1;  // the reading must change it
        setCall(g.ewSavedCallA, c.theirs);
        read({.user = c.user, .previous = c.theirs, .theirs = c.theirs});
        EXPECT_EQ(alerted(kAlertUnusualNotrump), c.unusual);
        EXPECT_EQ(ourNotrumpAuction(), c.notrumpAuction);
        EXPECT_EQ(ourSeatMark(), 'S') << "South came in over their bid";
        EXPECT_FALSE(alerted(kAlertLandy));
        EXPECT_EQ(callText(g.contractCall), std::string(c.user) + "S");
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

// ---- Two-level openings ----------------------------------------------------------------------

// South opens at the two level, the opponents silent. With weak twos and Acol (no Benjamin)
// 2D is an Acol strong two and raises no weak-two alert, while 2C is the game-forcing 2C.
TEST_F(UserFirstCallTest, TwoLevelOpeningsFollowTheSidesTwoBids) {
    struct Case {
        const char* name;
        const char* user;
        Flag weakTwos;
        Flag acol;
        Flag benjamin;
        std::size_t alert;
        bool strongOpening;  // the side's strong-opening mark
        bool gameForcing;
    };
    const std::vector<Case> cases = {
        {"Acol 2D with weak twos", "2d", 1, 1, 0, kAlertStrongTwoOpening, true, false},
        {"Acol 2C with weak twos", "2c", 1, 1, 0, kAlertTwoClubGameForce, false, false},
        {"weak 2H", "2h", 1, 0, 0, kAlertWeakTwoOpening, false, false},
        {"weak 2D", "2d", 1, 0, 0, kAlertWeakTwoOpening, false, false},
        {"Benjamin 2D", "2d", 1, 0, 1, kAlertTwoDiamondGameForce, false, false},
        {"strong 2S without weak twos", "2s", 0, 0, 0, kAlertStrongTwoOpening, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.nsTwoWeakBid = c.weakTwos;
        g.nsAcol = c.acol;
        g.nsBenj = c.benjamin;
        read({.user = c.user, .previous = "0b "});
        for (const std::size_t alert : {kAlertStrongTwoOpening, kAlertTwoClubGameForce,
                                        kAlertWeakTwoOpening, kAlertTwoDiamondGameForce}) {
            EXPECT_EQ(alerted(alert), alert == c.alert) << "alert " << alert;
        }
        EXPECT_EQ(g.nsStrongOpeningMark == 1, c.strongOpening);
        EXPECT_EQ(g.nsGameForcing == 1, c.gameForcing);
        // Under weak twos East-West note North-South's two-level opening.
        EXPECT_EQ(g.ewSideMarkF == 1, c.weakTwos && c.alert != kAlertStrongTwoOpening);
        EXPECT_EQ(callText(g.nsLastBid), std::string(c.user) + "S");
    }
}

// ---- Jump overcalls and pre-empts -----------------------------------------------------------

// Jumps over their one-level bid: weak or intermediate by the side's methods, and from the
// balancing seat intermediate whatever the methods; a three-level suit above theirs is a
// pre-empt; an opening pre-empt is one too, five of a major is not.
TEST_F(UserFirstCallTest, JumpOvercallsAndPreempts) {
    struct Case {
        const char* name;
        const char* user;
        const char* theirs;  // "" the opponents silent
        Flag weak;
        Flag intermediate;
        bool balancing;  // West's bid passed round to South, partner a passed hand
        std::size_t alert;
    };
    const std::vector<Case> cases = {
        {"weak 2H over 1C", "2h", "1cW", 1, 0, false, kAlertWeakJumpOvercall},
        {"weak 3C over 1S", "3c", "1sW", 1, 0, false, kAlertWeakJumpOvercall},
        {"intermediate 2S over 1H", "2s", "1hW", 0, 1, false, kAlertIntermediateJumpOvercall},
        {"2S over 1H from the balancing seat", "2s", "1hW", 1, 0, true,
         kAlertIntermediateJumpOvercall},
        {"3S over 1H", "3s", "1hW", 1, 0, false, kAlertPreemptiveBid},
        {"3H opening", "3h", "", 0, 0, false, kAlertPreemptiveBid},
        {"5H opening", "5h", "", 0, 0, false, 0},
        {"5D opening", "5d", "", 0, 0, false, kAlertPreemptiveBid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.nsWeakOvercall = c.weak;
        g.nsIntOvercall = c.intermediate;
        g.ewCallStage = c.theirs[0] != '\0' ? 1 : 0;
        if (c.balancing) {
            passedHand(kNorth);
            passedHand(kEast);
        }
        read({.user = c.user,
              .previous = c.theirs[0] != '\0' ? c.theirs : "0b ",
              .theirs = c.theirs});
        for (const std::size_t alert :
             {kAlertWeakJumpOvercall, kAlertIntermediateJumpOvercall, kAlertPreemptiveBid}) {
            EXPECT_EQ(alerted(alert), alert == c.alert) << "alert " << alert;
        }
        EXPECT_FALSE(alerted(kAlertJumpShift)) << "a jump overcall is no jump shift";
        EXPECT_EQ(g.weakJumpOvercallLetter() == 'S', c.alert == kAlertWeakJumpOvercall);
        EXPECT_EQ(g.overcallMark == 'S', c.alert == kAlertPreemptiveBid);
        EXPECT_EQ(g.auctionCharC == 'S', c.balancing);
    }
}

// South redoubled West's take-out double at the side's first call and, East having passed,
// now bids 2H over West's 1C: the bid becomes the side's bid and the contract, so the later
// rules read it as the bid before them and find no one-level bid to jump over; no weak jump
// overcall is noted. Read from a copy taken before the contract was saved, the same 2H would
// be marked a weak jump over 1C.
TEST_F(UserFirstCallTest, BidAfterOwnRedoubleIsReadAgainstTheSavedContract) {
    g.nsWeakOvercall = 1;
    g.ewCallStage = 1;
    g.ewBidRuleMark = 1;
    actAs(kNorth);
    countPassForLho();  // East has passed since
    g.auctionFlagA = 1;
    g.redoublerLetter = 'S';
    read({.user = "2h", .previous = "1cW", .theirs = "1cW"});
    EXPECT_EQ(g.contractCall[kCallLevel], '2');
    EXPECT_FALSE(alerted(kAlertWeakJumpOvercall));
    EXPECT_NE(g.weakJumpOvercallLetter(), 'S');
}

// 2D over their 1C with neither weak nor intermediate jump overcalls is a jump shift.
TEST_F(UserFirstCallTest, StrongJumpOvercallIsAJumpShift) {
    read({.user = "2d", .previous = "1cW", .theirs = "1cW"});
    EXPECT_TRUE(madeJumpShift());
    EXPECT_TRUE(alerted(kAlertJumpShift));
}

// ---- Bids over their 1NT ----------------------------------------------------------------------

// Over their 1NT at the Advanced level the first defence the side plays names the bid:
// Landy's 2C is Landy even with Cappelletti on; Cappelletti's bids are the two-level calls and
// 3C, so 3D goes on to D.O.N.T.; below the Advanced level no defence is alerted.
TEST_F(UserFirstCallTest, DefencesToTheirNotrump) {
    struct Case {
        const char* name;
        const char* user;
        bool advanced;
        Flag landy;
        Flag cappelletti;
        Flag dont;
        std::size_t alert;  // 0 none
    };
    const std::vector<Case> cases = {
        {"2C with Landy and Cappelletti", "2c", true, 1, 1, 0, kAlertLandy},
        {"2C with Cappelletti", "2c", true, 0, 1, 1, kAlertCappelletti},
        {"3C with Cappelletti", "3c", true, 0, 1, 1, kAlertCappelletti},
        {"3D with Cappelletti and D.O.N.T.", "3d", true, 0, 1, 1, kAlertDont},
        {"2C with Landy, Intermediate", "2c", false, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = c.advanced;
        g.nsLandy = c.landy;
        g.nsCappelletti = c.cappelletti;
        g.nsDont = c.dont;
        read({.user = c.user, .previous = "1tW", .theirs = "1tW"});
        for (const std::size_t alert : {kAlertLandy, kAlertCappelletti, kAlertDont}) {
            EXPECT_EQ(alerted(alert), alert == c.alert) << "alert " << alert;
        }
    }
}

// ---- Michaels and cue bids -----------------------------------------------------------------

// Two of their suit: Michaels when the side plays it (South the Michaels bidder); otherwise a
// strong cue bid, game forcing and for the manual, below the Advanced level.
TEST_F(UserFirstCallTest, CueBidOfTheirSuit) {
    g.nsMichaelsCueB = 1;
    read({.user = "2h", .previous = "1hW", .theirs = "1hW"});
    EXPECT_EQ(g.michaelsBidderLetter(), 'S');
    EXPECT_TRUE(alerted(kAlertMichaelsCueBid));
    EXPECT_FALSE(g.nsGameForcing);

    SetUp();
    g.levelAdvanced = 0;
    read({.user = "2h", .previous = "1hW", .theirs = "1hW"});
    EXPECT_NE(g.michaelsBidderLetter(), 'S');
    EXPECT_TRUE(g.nsGameForcing);
    EXPECT_TRUE(g.nsStrongBidMark);
    EXPECT_TRUE(alerted(kAlertConsultManual));
}

// 3NT opening under weak twos at the Advanced level is the gambling 3NT.
TEST_F(UserFirstCallTest, GamblingThreeNotrumpOpening) {
    g.nsTwoWeakBid = 1;
    read({.user = "3t", .previous = "0b "});
    EXPECT_EQ(g.callAlertFlags[kAlertGambling3NT], 'S');
    EXPECT_EQ(g.gambling3NtLetter(), 'S');
}

// ---- The passed-out seat --------------------------------------------------------------------

// After three passed hands South's opening is from the balancing seat, unless it is 1NT.
TEST_F(UserFirstCallTest, OpeningAfterThreePassedHands) {
    for (const char* user : {"1s", "1t"}) {
        SCOPED_TRACE(user);
        SetUp();
        passedHand(kNorth);
        passedHand(kEast);
        passedHand(kWest);
        g.newBidLevel = user[0];
        g.newBidStrain = user[1];
        read({.user = user, .previous = "0b "});
        const bool balancing = user[1] != 't';
        EXPECT_EQ(g.balancingSeatLetter == 'S', balancing);
        EXPECT_EQ(g.auctionCharC == 'S', balancing);
    }
}

}  // namespace
