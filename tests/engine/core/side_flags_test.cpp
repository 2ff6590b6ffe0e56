#include "engine/core/side_flags.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "tests/support/auction_state.h"
#include "tests/support/record_fixture.h"

namespace {

constexpr Seat kSeats[] = {kNorth, kEast, kSouth, kWest};

class SideFlagsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = ' ';
        g.nsSlamAskState = '0';
        g.ewSlamAskState = '0';
    }
};

// ---- Per-side notes: one side's setter, read by both sides ------------------------------

struct SideNoteCase {
    const char* name;
    void (*set)();
    void (*clear)();    // null when the note has no clearer
    Flag (*ours)();     // null when there is no reader for our side
    bool (*theirs)();   // null when there is no reader for their side
    Flag AGlobal::*ns;  // the North-South byte, or null for a two-element table
    Flag AGlobal::*ew;
    Table1<Flag, 2> AGlobal::*table;
};

Flag ourNotrumpAuctionByte() {
    return ourNotrumpAuction();
}
Flag ourSideBidStaymanByte() {
    return ourSideBidStayman();
}
bool theirSideBidStaymanSet() {
    return theirSideBidStayman() != 0;
}

void setOurStayman() {  // the notrump rules set the Stayman byte themselves
    AGlobal& g = sharedGlobal();
    if (g.bidderSeat == kNorth || g.bidderSeat == kSouth) g.nsAskedStayman = 1;
    if (g.bidderSeat == kEast || g.bidderSeat == kWest) g.ewAskedStayman = 1;
}

const std::vector<SideNoteCase> kSideNotes = {
    {"Stayman", setOurStayman, nullptr, ourSideBidStaymanByte, theirSideBidStaymanSet,
     &AGlobal::nsAskedStayman, &AGlobal::ewAskedStayman, nullptr},
    {"strong opening", setOurStrongOpeningMark, nullptr, nullptr, theirStrongOpeningMark,
     &AGlobal::nsStrongOpeningMark, &AGlobal::ewStrongOpeningMark, nullptr},
    {"strong bid", setOurSideFlagB, clearOurSideFlagB, ourSideFlagB, nullptr,
     &AGlobal::nsStrongBidMark, &AGlobal::ewStrongBidMark, nullptr},
    {"notrump auction", setOurSideFlagC, clearOurSideFlagC, ourNotrumpAuctionByte, nullptr,
     &AGlobal::nsNotrumpAuction, &AGlobal::ewNotrumpAuction, nullptr},
    {"jump bid", setOurJumpBid, clearOurJumpBid, ourSideMadeJumpBid, theirSideMadeJumpBid, nullptr,
     nullptr, &AGlobal::sideFlagE},
    {"two over one", setOurTwoOverOne, clearOurTwoOverOne, ourSideMadeTwoOverOne,
     theirTwoOverOneBit, nullptr, nullptr, &AGlobal::sideFlagH},
};

TEST_F(SideFlagsTest, EachSideNoteBelongsToTheSettersSide) {
    for (const SideNoteCase& c : kSideNotes) {
        for (Seat setter : kSeats) {
            SetUp();
            actAsTestSeat(setter);
            c.set();
            SCOPED_TRACE(std::string(c.name) + " set by " + seatLetter(setter));
            // The byte of the setter's side, and only that one.
            const Flag nsByte = c.table ? (g.*c.table)[1] : g.*c.ns;
            const Flag ewByte = c.table ? (g.*c.table)[2] : g.*c.ew;
            EXPECT_EQ(nsByte, isNorthSouth(setter) ? 1 : 0);
            EXPECT_EQ(ewByte, isNorthSouth(setter) ? 0 : 1);
            for (Seat reader : kSeats) {
                const bool sameSide = isNorthSouth(reader) == isNorthSouth(setter);
                actAsTestSeat(reader);
                if (c.ours) {
                    EXPECT_EQ(c.ours() != 0, sameSide) << "read by " << seatLetter(reader);
                }
                if (c.theirs) {
                    EXPECT_EQ(c.theirs(), !sameSide) << "read by " << seatLetter(reader);
                }
            }
            if (c.clear) {
                actAsTestSeat(setter);
                c.clear();
                EXPECT_EQ(c.table ? (g.*c.table)[1] : g.*c.ns, 0);
                EXPECT_EQ(c.table ? (g.*c.table)[2] : g.*c.ew, 0);
            }
        }
    }
}

TEST_F(SideFlagsTest, SideNotesWithoutAnActingSeat) {
    for (const SideNoteCase& c : kSideNotes) {
        SetUp();
        g.bidderSeat = 0;
        c.set();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table ? (g.*c.table)[1] : g.*c.ns, 0);
        EXPECT_EQ(c.table ? (g.*c.table)[2] : g.*c.ew, 0);
        // Both sides noted: still nothing to read without an acting seat.
        if (c.table) {
            (g.*c.table)[1] = 1;
            (g.*c.table)[2] = 1;
        } else {
            g.*c.ns = 1;
            g.*c.ew = 1;
        }
        if (c.ours) {
            EXPECT_EQ(c.ours(), 0);
        }
        if (c.theirs) {
            EXPECT_FALSE(c.theirs());
        }
    }
}

TEST_F(SideFlagsTest, BitReadersLookOnlyAtTheLowBit) {
    g.nsStrongOpeningMark = 2;
    g.nsSideMarkF = 2;
    g.sideFlagH[1] = 2;
    g.sideFlagE[1] = 3;
    g.ewNotrumpAuction = 2;
    actAsEast();
    EXPECT_FALSE(theirStrongOpeningMark());
    EXPECT_FALSE(theirSideFlagFBit());
    EXPECT_FALSE(theirTwoOverOneBit());
    EXPECT_TRUE(theirSideMadeJumpBid());
    EXPECT_FALSE(ourNotrumpAuction());
}

TEST_F(SideFlagsTest, SideMarkFIsReadForEachSide) {
    // East-West opened at the two level: North-South's mark F is set.
    g.nsSideMarkF = 1;
    actAsNorth();
    EXPECT_EQ(ourSideFlagF(), 1);
    EXPECT_FALSE(theirSideFlagFBit());
    actAsWest();
    EXPECT_EQ(ourSideFlagF(), 0);
    EXPECT_TRUE(theirSideFlagFBit());
}

TEST_F(SideFlagsTest, BidRuleMarkCopiesTheBiddingFlag) {
    g.auctionFlagD = 1;
    actAsSouth();
    copyBidFlagToOurSide();
    EXPECT_EQ(g.nsBidRuleMark, 1);
    EXPECT_EQ(g.ewBidRuleMark, 0);
    EXPECT_EQ(ourSideBidFlag(), 1);
    actAsEast();
    EXPECT_EQ(ourSideBidFlag(), 0);
    g.auctionFlagD = 0;
    actAsNorth();
    copyBidFlagToOurSide();
    EXPECT_EQ(g.nsBidRuleMark, 0);
}

// ---- Seat marks and slam-ask states ------------------------------------------------------

TEST_F(SideFlagsTest, SeatMarkOfEachSide) {
    for (Seat marker : kSeats) {
        SetUp();
        actAsTestSeat(marker);
        recordOurSeatMark();
        const char letter = seatLetter(marker);
        for (Seat reader : kSeats) {
            actAsTestSeat(reader);
            const bool sameSide = isNorthSouth(reader) == isNorthSouth(marker);
            EXPECT_EQ(ourSeatMark(), sameSide ? letter : ' ') << letter << " read by " << reader;
            EXPECT_EQ(theirSeatMark(), sameSide ? ' ' : letter) << letter << " read by " << reader;
        }
    }
    g.bidderSeat = 0;
    EXPECT_EQ(theirSeatMark(), ' ');
}

TEST_F(SideFlagsTest, SlamAskStates) {
    g.nsSlamAskState = '2';
    g.ewSlamAskState = '4';
    actAsSouth();
    EXPECT_EQ(ourSlamAskState(), '2');
    EXPECT_EQ(theirSlamAskState(), '4');
    actAsWest();
    EXPECT_EQ(ourSlamAskState(), '4');
    resetOurSlamAskState();
    EXPECT_EQ(g.ewSlamAskState, '0');
    EXPECT_EQ(g.nsSlamAskState, '2');
    g.bidderSeat = 0;
    EXPECT_EQ(theirSlamAskState(), '0');
    resetOurSlamAskState();
    EXPECT_EQ(g.nsSlamAskState, '2');
}

TEST_F(SideFlagsTest, GameForcing) {
    actAsEast();
    setOurSideGameForcing(1);
    EXPECT_EQ(g.ewGameForcing, 1);
    EXPECT_EQ(g.nsGameForcing, 0);
    char out = 'x';
    EXPECT_EQ(ourSideGameForcing(out), 1);
    EXPECT_EQ(out, 1);
    actAsNorth();
    EXPECT_EQ(ourSideGameForcing(out), 0);
    EXPECT_EQ(out, 0);
    g.bidderSeat = 0;
    out = 'x';
    ourSideGameForcing(out);
    EXPECT_EQ(out, 'x');
}

TEST_F(SideFlagsTest, NoSeatFlagH) {
    g.sideFlagH.fill(1);
    for (Seat seat : kSeats) {
        actAsTestSeat(seat);
        EXPECT_FALSE(ourSideSeatFlagHSet());
    }
}

// ---- Two over one -------------------------------------------------------------------------

TEST_F(SideFlagsTest, TwoOverOneAndGameForcing) {
    struct Case {
        const char* name;
        bool forcing1NT;
        bool passedHand;
        char strain;
        char ourLastBidStrain;
        Flag gameForcing;
    };
    // South responds two over one to North's opening.
    const std::vector<Case> cases = {
        {"forcing 1NT: game forcing", true, false, 'h', 's', 1},
        {"without forcing 1NT: not forcing", false, false, 'h', 's', 0},
        {"a passed hand does not force", true, true, 'd', 'h', 0},
        {"two clubs over our diamonds does not force", true, false, 'c', 'd', 0},
        {"two clubs over our spades forces", true, false, 'c', 's', 1},
        {"two diamonds over our diamonds forces", true, false, 'd', 'd', 1},
    };
    for (const Case& c : cases) {
        for (bool alert : {false, true}) {
            SetUp();
            g.nsForcing1NT = c.forcing1NT;
            g.alertTwoOver1 = alert;
            g.nsLastBid = {0, '1', c.ourLastBidStrain, 'N'};
            g.newBidStrain = c.strain;
            if (c.passedHand) g.seatFlagA[2] = 1;  // South (order N, S, W, E)
            actAsSouth();
            setOurTwoOverOne();
            SCOPED_TRACE(std::string(c.name) + (alert ? ", alert on" : ", alert off"));
            EXPECT_EQ(g.sideFlagH[1], 1);
            EXPECT_EQ(g.nsGameForcing, c.gameForcing);
            EXPECT_EQ(g.ewGameForcing, 0);
            EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], alert ? 1 : 0);
        }
    }
}

TEST_F(SideFlagsTest, ClearTwoOverOne) {
    struct Case {
        bool forcing1NT;
        bool alert;
        Flag gameForcingAfter;
        char alertAfter;
    };
    for (const Case& c : std::vector<Case>{
             {true, true, 0, 0}, {false, true, 1, 0}, {true, false, 0, 1}, {false, false, 1, 1}}) {
        SetUp();
        g.ewForcing1NT = c.forcing1NT;
        g.alertTwoOver1 = c.alert;
        g.sideFlagH[2] = 1;
        g.ewGameForcing = 1;
        g.callAlertFlags[kAlertTwoOverOne] = 1;
        actAsWest();
        clearOurTwoOverOne();
        EXPECT_EQ(g.sideFlagH[2], 0);
        EXPECT_EQ(g.ewGameForcing, c.gameForcingAfter) << c.forcing1NT << c.alert;
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], c.alertAfter) << c.forcing1NT << c.alert;
    }
}

// ---- Jump bids and jump shifts -----------------------------------------------------------

TEST_F(SideFlagsTest, JumpBidAlert) {
    g.alertJumpB = 1;
    actAsNorth();
    setOurJumpBid();
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 1);
    actAsEast();
    EXPECT_EQ(ourSideMadeJumpBid(), 0);
    EXPECT_TRUE(theirSideMadeJumpBid());

    // East-West's jump bid keeps the alert up when North-South's is cleared.
    setOurJumpBid();
    actAsSouth();
    clearOurJumpBid();
    EXPECT_EQ(g.sideFlagE[1], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 1);
    actAsWest();
    clearOurJumpBid();
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 0);

    // With the alert switched off only the side's flag is set.
    g.alertJumpB = 0;
    setOurJumpBid();
    EXPECT_EQ(g.sideFlagE[2], 1);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 0);

    // The alert is raised even without an acting seat.
    g.alertJumpB = 1;
    g.bidderSeat = 0;
    setOurJumpBid();
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 1);
}

TEST_F(SideFlagsTest, JumpShiftsFromEachActingSeat) {
    for (Seat shifter : kSeats) {
        for (Seat reader : kSeats) {
            SetUp();
            actAsTestSeat(shifter);
            setJumpShift('h');
            actAsTestSeat(reader);
            const Seat lho = reader % 4 + 1;
            const Seat partner = lho % 4 + 1;
            const Seat rho = partner % 4 + 1;
            SCOPED_TRACE(std::string("shift by ") + seatLetter(shifter) + ", read by " +
                         seatLetter(reader));
            EXPECT_EQ(madeJumpShift(), shifter == reader ? 1 : 0);
            EXPECT_EQ(partnerMadeJumpShift(), shifter == partner ? 1 : 0);
            EXPECT_EQ(anOpponentMadeJumpShift(), shifter == lho || shifter == rho);
            EXPECT_EQ(eitherOpponentMadeJumpShift(), shifter == lho || shifter == rho);
        }
    }
}

TEST_F(SideFlagsTest, JumpShiftFlagsKeepTheOrderNorthEastWestSouth) {
    struct Case {
        Seat seat;
        std::size_t place;
    };
    for (const Case& c : std::vector<Case>{{kNorth, 1}, {kEast, 2}, {kWest, 3}, {kSouth, 4}}) {
        SetUp();
        actAsTestSeat(c.seat);
        setJumpShift('s');
        for (std::size_t i = 1; i <= 4; ++i) {
            EXPECT_EQ(g.seatFlagG[i], i == c.place ? 1 : 0) << seatLetter(c.seat);
        }
    }
}

TEST_F(SideFlagsTest, JumpShiftAlert) {
    struct Case {
        bool alertSwitch;
        char strain;
        char alert;
    };
    for (const Case& c :
         std::vector<Case>{{true, 'h', 1}, {true, 'c', 1}, {true, 't', 0}, {false, 'h', 0}}) {
        SetUp();
        g.alertJumpShift = c.alertSwitch;
        actAsEast();
        setJumpShift(c.strain);
        EXPECT_EQ(madeJumpShift(), 1) << c.strain;
        EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], c.alert) << c.alertSwitch << c.strain;
    }
    g.callAlertFlags[kAlertJumpShift] = 1;
    clearJumpShift();
    EXPECT_EQ(madeJumpShift(), 0);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], 0);
}

TEST_F(SideFlagsTest, JumpShiftsWithoutAnActingSeat) {
    g.seatFlagG.fill(1);
    g.bidderSeat = 0;
    EXPECT_EQ(madeJumpShift(), 0);
    EXPECT_EQ(partnerMadeJumpShift(), 0);
    EXPECT_FALSE(anOpponentMadeJumpShift());
    g.seatFlagG.fill(0);
    g.alertJumpShift = 1;
    setJumpShift('d');
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(g.seatFlagG[i], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], 1);
}

}  // namespace
