// Reading the user's call at North-South's second call (through its stage reader): South answering partner's opening with
// asks, Jacoby 2NT, Drury and splinters, and answering partner's 1NT with Stayman, transfers and
// Gerber; South's pass of partner's completed transfer.
#include <string>
#include <vector>

#include "engine/bidding/user_calls/user_second_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

// The Intermediate level with the usual North-South methods; every alert switch a row reads is
// on, so a raised alert shows in callAlertFlags.
class UserSecondCallTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        useMethods();
    }

    void useMethods() {
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        g.nsJtb = 1;
        g.nsMajOnly = 0;
        g.nsJacoby2NT = 1;
        g.nsDrury = 1;
        g.nsSplinter = 1;
        g.nsLmtR = 1;
        g.alertStayman = 1;
        g.alertTransfB = 1;
        g.alert2NTJacobyR = 1;
        g.alertRevDrury = 1;
        g.alertSplintB = 1;
        g.alertUnusualNT = 1;
        g.alertBlackW = 1;
        g.alert5NTGrandSlamF = 1;
        g.alertReverse = 1;
        g.alertLimitR = 1;
        g.doublerLetter = '0';
    }

    // `seat` has passed before: a passed hand.
    void passedHand(Seat seat) {
        const std::int32_t acting = g.bidderSeat;
        g.bidderSeat = seat;
        markPassedHand();
        g.bidderSeat = acting;
    }

    void read(const UserAuction& a) {
        southCalls(a);
        interpret();
    }

    // Reads South's call with the records as they stand now.
    void interpret() {
        g.actingLetter = 'S';
        EXPECT_FALSE(interpretSideSecondCall(takeUserCallSnapshot()));
    }

    bool alerted(std::size_t element) const { return g.callAlertFlags[element] == 1; }
};

// ---- Answers to partner's 1NT ----------------------------------------------------------------

// Stayman is South's 2C over partner's 1NT when the opponents are silent (or have doubled);
// the call becomes the side's bid and the contract. Over an opponent's seat mark without a
// double it is no Stayman.
TEST_F(UserSecondCallTest, StaymanOverPartnersNotrump) {
    const UserAuction oneNotrump{.user = "2c", .previous = "1tN", .lastBid = "1tN",
                                 .savedA = "1tN"};
    read(oneNotrump);
    EXPECT_TRUE(g.nsAskedStayman);
    EXPECT_TRUE(alerted(kAlertStayman));
    EXPECT_EQ(callText(g.contractCall), "2cS");
    EXPECT_EQ(g.lastCallerLetter, 'S');

    SetUp();
    g.sideSeatLetterMark[2] = 'E';  // East-West hold a seat mark: they have shown a hand
    read(oneNotrump);
    EXPECT_FALSE(g.nsAskedStayman);
    EXPECT_FALSE(alerted(kAlertStayman));
}

// Jacoby transfers over partner's 1NT: with the contract partner's and partner in the side's
// seat mark, 2D, 2H and 2S transfer; with transfers to the majors only, 2H transfers only at the
// Basic level.
TEST_F(UserSecondCallTest, TransfersOverPartnersNotrump) {
    struct Case {
        const char* name;
        const char* user;
        Flag majorsOnly;
        Flag basic;
        bool transfer;
    };
    const std::vector<Case> cases = {
        {"2D to hearts", "2d", 0, 0, true},
        {"2H to spades", "2h", 0, 0, true},
        {"2S to clubs", "2s", 0, 0, true},
        {"2H with majors only, Intermediate", "2h", 1, 0, false},
        {"2H with majors only, Basic", "2h", 1, 1, true},
        {"3H is no transfer over 1NT", "3h", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(actWithHand("873.QT9652.K4.J3"));
        useMethods();
        g.nsMajOnly = c.majorsOnly;
        g.levelBasic = c.basic;
        g.sideSeatLetterMark[1] = 'N';
        read({.user = c.user, .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
        EXPECT_EQ(g.auctionFlagC == 1, c.transfer);
        EXPECT_EQ(alerted(kAlertTransferBid), c.transfer);
        if (c.transfer) {
            EXPECT_EQ(g.contractCall[kCallLetter], 'S');
        }
        EXPECT_FALSE(g.nsAskedStayman);
    }
}

// 4C over partner's 1NT at the Intermediate level with transfers on, partner not in the seat
// mark: Gerber, South the asker, and the side's slam switches suspended for the auction.
TEST_F(UserSecondCallTest, GerberOverPartnersNotrumpSuspendsTheSlamSwitches) {
    read({.user = "4c", .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
    EXPECT_TRUE(conventionSwitchesSuspended());
    EXPECT_EQ(g.auctionLetterPair[1], 'S');
    EXPECT_TRUE(g.nsGameForcing);
    EXPECT_EQ(g.nsSavedCallA[kCallLevel], '4');
    EXPECT_EQ(g.nsSavedCallA[kCallStrain], 'c');
}

// South passes partner's completion of the transfer: the notrump sequence starts again from
// partner's 1NT, the side's last call 1NT and its stage 1.
TEST_F(UserSecondCallTest, PassOfTheCompletedTransferRestartsTheNotrumpSequence) {
    g.auctionFlagC = 1;
    read({.user = "p", .previous = "2hN", .lastBid = "1tN", .savedA = "1tN"});
    EXPECT_EQ(g.auctionFlagB, 1);
    EXPECT_EQ(g.auctionFlagC, 0);
    EXPECT_EQ(callText(g.nsLastCall), "1tN");
    EXPECT_EQ(g.nsCallStage, 1);
}

// ---- Asks, Jacoby 2NT, Drury, splinters --------------------------------------------------------

// South's answers to partner's one-level major: the agreed suit, the alert, and game forcing.
TEST_F(UserSecondCallTest, AnswersToPartnersMajor) {
    struct Case {
        const char* name;
        const char* user;
        bool southPassed;
        std::int32_t hcp;
        char agreed;
        std::size_t alert;  // 0 none
        bool gameForcing;
        bool westPassed = false;  // both opponents are passed hands
    };
    const std::vector<Case> cases = {
        {"Jacoby 2NT", "2t", false, 13, 's', kAlertJacoby2NT, true},
        // A passed hand's jump over partner's one-level opening agrees partner's suit.
        {"2NT by a passed hand is no Jacoby", "2t", true, 11, 's', 0, false},
        {"Reverse Drury by a passed hand with 11", "2c", true, 11, 's', kAlertReverseDrury, false},
        {"2C by a passed hand with 8 is no Drury", "2c", true, 8, 'b', 0, false},
        // With both opponents passed Drury reaches up to 12 points, and no further.
        {"Reverse Drury with 12, both opponents passed", "2c", true, 12, 's', kAlertReverseDrury,
         false, true},
        {"2C with 13, both opponents passed, is no Drury", "2c", true, 13, 'b', 0, false, true},
        {"2C with 12, West not passed, is no Drury", "2c", true, 12, 'b', 0, false},
        {"4D splinter", "4d", false, 13, 's', kAlertSplinterBid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        g.seatHcp[kSouth] = c.hcp;
        passedHand(kEast);
        if (c.westPassed) passedHand(kWest);
        if (c.southPassed) passedHand(kSouth);
        read({.user = c.user, .previous = "1sN", .lastBid = "1sN", .savedA = "1sN"});
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
        if (c.alert != 0) {
            EXPECT_TRUE(alerted(c.alert));
        }
        EXPECT_FALSE(alerted(kAlertJacoby2NT) && c.alert != kAlertJacoby2NT);
        EXPECT_FALSE(alerted(kAlertReverseDrury) && c.alert != kAlertReverseDrury);
        EXPECT_EQ(g.nsGameForcing == 1, c.gameForcing);
    }
}

// 4NT over partner's Michaels cue bid (partner holds the Michaels letter) is for the minors, not
// Blackwood; over a major opening without Michaels it asks for aces.
TEST_F(UserSecondCallTest, FourNotrumpAfterMichaelsIsUnusual) {
    g.michaelsBidderLetter() = 'N';
    read({.user = "4t", .previous = "2hN", .lastBid = "2hN", .savedA = "2hN", .theirs = "1hE"});
    EXPECT_TRUE(alerted(kAlertUnusualNotrump));
    EXPECT_FALSE(alerted(kAlertBlackwood));

    SetUp();
    read({.user = "4t", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"});
    EXPECT_TRUE(alerted(kAlertBlackwood));
    EXPECT_EQ(g.auctionLetterPair[2], 'S');
    EXPECT_TRUE(g.nsGameForcing);
}

// 5NT over partner's suit asks for the grand slam in it.
TEST_F(UserSecondCallTest, FiveNotrumpIsTheGrandSlamForce) {
    read({.user = "5t", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"});
    EXPECT_EQ(g.grandSlamForceLetter(), 'S');
    EXPECT_EQ(ourHighestSuitBid(), 'h');
    EXPECT_TRUE(alerted(kAlertGrandSlamForce));
}

// ---- Rules that read the bid before the call after the call is recorded ---------------------

// A reverse is read against the contract as it stands once the call is recorded (Rule 23
// records a bid outside a notrump sequence as the side's bid and the contract): South's 2H after
// South's 1D and their 2C, passed round, is a reverse; 3H after 1C and their 2D jumps past the
// reverse; returning to South's own diamonds is no reverse.
TEST_F(UserSecondCallTest, ReverseIsReadAgainstTheRecordedCall) {
    struct Case {
        const char* name;
        UserAuction auction;
        bool reverse;
    };
    const std::vector<Case> cases = {
        {"1D (2C) P (P) 2H",
         {.user = "2h", .previous = "2cW", .lastBid = "1dS", .savedA = "1dS", .theirs = "2cW"},
         true},
        {"1C (2D) P (P) 3H",
         {.user = "3h", .previous = "2dE", .lastBid = "1cS", .savedA = "1cS", .theirs = "2dE"},
         false},
        {"1D (2C) P (P) 2D",
         {.user = "2d", .previous = "2cW", .lastBid = "1dS", .savedA = "1dS", .theirs = "2cW"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        read(c.auction);
        EXPECT_EQ(g.userCallMeaningA == 1, c.reverse);
        EXPECT_EQ(alerted(kAlertReverseBid), c.reverse);
        if (c.reverse) {
            EXPECT_TRUE(ourSideFlagB());
        }
        EXPECT_EQ(g.contractCall[kCallLetter], 'S');
    }
}

// ---- Conventions' exceptions ------------------------------------------------------------------

// After their 1NT, partner's Brozel 2H (both majors) doubled: a passed South's 3S picks
// partner's spades and is no limit raise by a cue bid of their suit, when the side plays Brozel.
// Without Brozel the same 3S is the limit raise of hearts over their Michaels-style auction.
TEST_F(UserSecondCallTest, ThreeSpadesAfterDoubledBrozelIsNoLimitRaise) {
    for (const Flag brozel : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(brozel ? "Brozel" : "no Brozel");
        SetUp();
        g.nsBrozel = brozel;
        g.ewMichaelsCueBid = 1;
        passedHand(kSouth);
        southCalls({.user = "3s", .previous = "2hN", .lastBid = "2hD", .savedA = "2hD",
                    .theirs = "2hD"});
        setCall(g.ewSavedCallA, "1tW");
        interpret();
        EXPECT_EQ(alerted(kAlertLimitRaise), brozel == 0);
        EXPECT_EQ(ourHighestSuitBid() == 'h', brozel == 0);
    }
}

// Lebensohl over partner's 1NT: South's two-level bid after their two-level bid was doubled is
// Lebensohl (a doubled bid is a bid with a bidder); with the opponents silent it is not.
TEST_F(UserSecondCallTest, LebensohlAfterTheirBidWasDoubled) {
    struct Case {
        const char* name;
        const char* theirs;
        const char* previous;
        bool lebensohl;
    };
    const std::vector<Case> cases = {
        {"their 2D doubled", "2dD", "2dE", true},
        {"their 2D", "2dE", "2dE", true},
        {"the opponents silent", "", "1tN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        g.nsLebensohl = 1;
        if (*c.theirs != '\0') g.sideSeatLetterMark[2] = 'E';
        read({.user = "2h", .previous = c.previous, .lastBid = "1tN", .savedA = "1tN",
              .theirs = c.theirs});
        EXPECT_EQ(alerted(kAlertLebensohl), c.lebensohl);
    }
}

// ---- Jump shifts ------------------------------------------------------------------------------

// South's 2H jump over partner's 1D with a weak hand and six hearts, under weak jumps, is a weak
// jump and does not force to game: the reading weighs South's own points, not the points the
// last computer seat left behind. With a good hand the jump shift forces to game.
TEST_F(UserSecondCallTest, WeakJumpShiftWeighsSouthsOwnPoints) {
    struct Case {
        const char* name;
        const char* hand;
        bool weak;
    };
    const std::vector<Case> cases = {
        {"six hearts and 6 points", "83.KQJ976.854.73", true},
        {"six hearts and 17 points", "A3.AKQJ76.K54.73", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        useMethods();
        g.nsWeakOvercall = 1;
        g.sideSeatLetterMark[1] = 'S';
        southCalls({.user = "2h", .previous = "1dN", .lastBid = "1dN", .savedA = "1dN"});
        g.bidderPoints = c.weak ? 20 : 6;  // left by the seat that called before South
        interpret();
        EXPECT_TRUE(madeJumpShift());
        EXPECT_EQ(g.weakJumpOvercallLetter() == 'S', c.weak);
        EXPECT_EQ(g.nsGameForcing == 1, !c.weak);
    }
}

// The jump shift's exceptions are for partner's bids: South's three-level minor jump over
// partner's 1NT keeps the side's strong-bid mark off, over South's own 1NT it sets it; a passed
// South's 3C over partner's 1S under Drury agrees nothing, over South's own 1S (their 1NT
// between) it agrees South's spades as any passed hand's jump over a one-level contract does.
TEST_F(UserSecondCallTest, JumpShiftExceptionsAreForPartnersBids) {
    read({.user = "3c", .previous = "1tN", .lastBid = "1tN", .savedA = "1tN"});
    EXPECT_TRUE(madeJumpShift());
    EXPECT_FALSE(ourSideFlagB());

    SetUp();
    read({.user = "3c", .previous = "1tS", .lastBid = "1tS", .savedA = "1tS"});
    EXPECT_TRUE(madeJumpShift());
    EXPECT_TRUE(ourSideFlagB());

    struct Case {
        const char* name;
        UserAuction auction;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"partner's 1S",
         {.user = "3c", .previous = "1sN", .lastBid = "1sN", .savedA = "1sN"}, 'b'},
        {"South's own 1S",
         {.user = "3c", .previous = "1tW", .lastBid = "1sS", .savedA = "1sS", .theirs = "1tW"},
         's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        passedHand(kSouth);
        passedHand(kEast);
        passedHand(kWest);
        read(c.auction);
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
    }
}

}  // namespace
