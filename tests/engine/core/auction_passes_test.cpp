/*
 * Checks the per-seat pass counters and flags that tell a bidding rule who has passed or doubled,
 * and the marks that make a call a double, a redouble or an undoubled bid. The state lives in the
 * shared g. A test makes a seat the acting one, calls a function that writes a counter or flag,
 * then asks the readers from the same or another seat. Writers and readers both resolve the seat
 * from the acting one, so actAs must come before each of them. Table tests call SetUp() again for
 * each row where a mark left over from the row before would change the answer.
 */
#include "engine/core/auction_passes.h"

#include <string>
#include <vector>

#include "engine/core/seats.h"
#include "tests/support/auction_state.h"
#include "tests/support/record_fixture.h"

namespace {

// Returns the counter by reference, so tests can set it as well as read it. West is the default
// branch, so a number that is no seat would also reach West's counter; callers pass the four real
// seats.
std::int32_t& passCountOf(AGlobal& g, Seat seat) {
    switch (seat) {
        case kNorth:
            return g.northPassCount;
        case kEast:
            return g.eastPassCount;
        case kSouth:
            return g.southPassCount;
        default:
            return g.westPassCount;
    }
}

// Clockwise, which is also the order that seat % 4 + 1 steps through.
constexpr Seat kSeats[] = {kNorth, kEast, kSouth, kWest};

using AuctionPassesTest = RecordTest;

// ---- Pass counters ------------------------------------------------------------------------

TEST_F(AuctionPassesTest, A_PassCountsForTheLeftHandOpponent) {
    struct Case {
        Seat passer;
        Seat counted;
    };
    // The counter belongs to the next seat clockwise: when North passes, East's counter goes up,
    // so a seat's own counter tells how often its right-hand opponent has passed.
    const std::vector<Case> cases = {
        {kNorth, kEast}, {kEast, kSouth}, {kSouth, kWest}, {kWest, kNorth}};
    for (const Case& c : cases) {
        SetUp();
        actAsTestSeat(c.passer);
        countPassForLho();
        // The second pass shows that the counter adds up to 2 and is not merely set to 1.
        countPassForLho();
        for (Seat seat : kSeats) {
            EXPECT_EQ(passCountOf(g, seat), seat == c.counted ? 2 : 0)
                << seatLetter(c.passer) << " passed; counter of " << seatLetter(seat);
        }
        // Still the passer acting: clearing addresses the same left-hand counter that its passes
        // raised, not the passer's own.
        clearLhoPassCount();
        EXPECT_EQ(passCountOf(g, c.counted), 0);
    }
}

TEST_F(AuctionPassesTest, NorthPassesThenEastBids) {
    actAsNorth();
    countPassForLho();
    EXPECT_EQ(g.eastPassCount, 1);
    // South's counter holds East's passes, so this gives East two earlier passes for its bid to
    // wipe out.
    g.southPassCount = 2;
    actAsEast();
    clearLhoPassCount();  // East bids: South's counter goes
    EXPECT_EQ(g.southPassCount, 0);
    EXPECT_EQ(g.eastPassCount, 1);  // East's own counter is the call recorder's to clear
}

TEST_F(AuctionPassesTest, CounterReadersFromEachActingSeat) {
    // One counter set at a time; the readers name it from the acting seat.
    struct Case {
        Seat acting;
        Seat counterSet;
        // The seat whose counter is read is one step left of the seat that passed. North's own
        // counter holds West's passes, partner's holds those of partner's right-hand opponent, the
        // right-hand opponent's holds partner's passes, and the left-hand opponent's holds North's
        // own.
        bool own, partner, rho, lho;
    };
    const std::vector<Case> cases = {
        {kNorth, kNorth, true, false, false, false}, {kNorth, kSouth, false, true, false, false},
        {kNorth, kWest, false, false, true, false},  {kNorth, kEast, false, false, false, true},
        {kEast, kEast, true, false, false, false},   {kEast, kWest, false, true, false, false},
        {kEast, kNorth, false, false, true, false},  {kEast, kSouth, false, false, false, true},
        {kSouth, kEast, false, false, true, false},  {kSouth, kWest, false, false, false, true},
        {kWest, kSouth, false, false, true, false},  {kWest, kNorth, false, false, false, true},
        {kWest, kEast, false, true, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // One counter above zero is enough for a reader to answer true. The rest stay at zero, so
        // a reader that looks at the wrong seat is caught.
        passCountOf(g, c.counterSet) = 1;
        actAsTestSeat(c.acting);
        SCOPED_TRACE(std::string("acting ") + seatLetter(c.acting) + ", counter of " +
                     seatLetter(c.counterSet));
        EXPECT_EQ(rhoPassedSinceMyBid(), c.own);
        EXPECT_EQ(partnerRhoPassedSinceBid(), c.partner);
        EXPECT_EQ(rhoPassCountPositive(), c.rho);
        EXPECT_EQ(lhoPassCountPositive(), c.lho);
    }
}

TEST_F(AuctionPassesTest, CountersWithoutAnActingSeat) {
    // Starting from 1 everywhere shows both kinds of stray write: a count would leave a 2 and a
    // clear would leave a 0. It also means that the readers below answer false because no seat is
    // acting, not because the counters are empty.
    for (Seat seat : kSeats) passCountOf(g, seat) = 1;
    g.bidderSeat = 0;
    countPassForLho();
    clearLhoPassCount();
    for (Seat seat : kSeats) EXPECT_EQ(passCountOf(g, seat), 1);
    EXPECT_FALSE(rhoPassedSinceMyBid());
    EXPECT_FALSE(partnerRhoPassedSinceBid());
    EXPECT_FALSE(rhoPassCountPositive());
    EXPECT_FALSE(lhoPassCountPositive());
}

// ---- The fourth seat after three passes -----------------------------------------------------

// Each seat passes in turn from the dealer, as the auction does.
void passInTurn(Seat dealer, int passes) {
    Seat seat = dealer;
    for (int i = 0; i < passes; ++i) {
        // The acting seat has to change before the count, since the pass is booked to the left of
        // whoever is acting.
        actAsTestSeat(seat);
        countPassForLho();
        // Wraps after West: 4 % 4 + 1 = 1, which is North.
        seat = seat % 4 + 1;
    }
}

TEST_F(AuctionPassesTest, FirstThreeSeatsPassedForEachDealer) {
    struct Case {
        Seat dealer;
        char fourthSeat;
    };
    const std::vector<Case> cases = {{kNorth, 'W'}, {kEast, 'N'}, {kSouth, 'E'}, {kWest, 'S'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("dealer ") + seatLetter(c.dealer));
        // Runs one pass beyond the case wanted. With North dealing, three passes raise the
        // counters of East, South and West; the fourth raises North's as well, and the answer must
        // turn false again.
        for (int passes = 0; passes <= 4; ++passes) {
            SetUp();
            g.dealerSeat = c.dealer;
            // 'b' is no seat's letter, so the current call belongs to nobody and the pass counters
            // alone decide.
            g.callBidder = 'b';
            passInTurn(c.dealer, passes);
            EXPECT_EQ(firstThreeSeatsPassed(), passes == 3) << passes << " passes";
        }
        // The fourth seat is to call, but the current call is its own.
        SetUp();
        g.dealerSeat = c.dealer;
        passInTurn(c.dealer, 3);
        // The same three passes as in the true case, but now the fourth seat's letter is on the
        // current call, which by itself makes the answer false.
        g.callBidder = c.fourthSeat;
        EXPECT_FALSE(firstThreeSeatsPassed());
    }
}

TEST_F(AuctionPassesTest, DealerSouthThenEastPasses) {
    g.dealerSeat = kSouth;
    g.callBidder = 'b';
    passInTurn(kSouth, 3);  // South, West, North
    EXPECT_TRUE(firstThreeSeatsPassed());
    actAsEast();
    // East's pass goes to South's counter, the dealer's own. That is the counter which must still
    // be zero while the fourth seat has yet to call.
    countPassForLho();
    EXPECT_FALSE(firstThreeSeatsPassed());
}

TEST_F(AuctionPassesTest, FirstThreeSeatsPassedWithoutADealer) {
    for (Seat seat : kSeats) passCountOf(g, seat) = 1;
    // Leaves the pattern a North deal has after three passes: East, South and West counted, North
    // not. The dealer number, 0 or 5, is then what makes the answer false.
    g.northPassCount = 0;
    for (Seat dealer : {0, 5}) {
        g.dealerSeat = dealer;
        EXPECT_FALSE(firstThreeSeatsPassed()) << dealer;
    }
}

// ---- Passed-hand, has-passed and has-doubled flags ---------------------------------------

struct FlagCase {
    Seat acting;
    Seat flagged;
    // Left-hand opponent before right-hand here, the reverse of the counter table above. Rows are
    // filled by position, so the order matters.
    bool own, partner, lho, rho;
};

// Every pair of acting seat and flagged seat: the flag is the acting seat's own, its
// partner's, its left-hand or its right-hand opponent's.
std::vector<FlagCase> flagCases() {
    std::vector<FlagCase> cases;
    for (Seat acting : kSeats) {
        for (Seat flagged : kSeats) {
            // Three steps clockwise name the other seats. For East (2): the left-hand opponent is
            // 3 (South), partner is 4 (West), and the right-hand opponent is 4 % 4 + 1 = 1
            // (North).
            const Seat lho = acting % 4 + 1;
            const Seat partner = lho % 4 + 1;
            const Seat rho = partner % 4 + 1;
            cases.push_back({acting, flagged, flagged == acting, flagged == partner, flagged == lho,
                             flagged == rho});
        }
    }
    return cases;
}

TEST_F(AuctionPassesTest, PassedHandFlagsFromEachActingSeat) {
    for (const FlagCase& c : flagCases()) {
        SetUp();
        actAsTestSeat(c.flagged);
        markPassedHand();
        // The flag was set by one seat and is read from another, so the readers must translate
        // from the acting seat to the flagged one. When both are the same seat, the own-flag
        // reader answers.
        actAsTestSeat(c.acting);
        SCOPED_TRACE(std::string("acting ") + seatLetter(c.acting) + ", passed hand " +
                     seatLetter(c.flagged));
        EXPECT_EQ(isPassedHand(), c.own);
        EXPECT_EQ(partnerIsPassedHand(), c.partner);
        EXPECT_EQ(lhoIsPassedHand(), c.lho);
        EXPECT_EQ(rhoIsPassedHand(), c.rho);
    }
}

TEST_F(AuctionPassesTest, HasPassedAndHasDoubledFlagsFromEachActingSeat) {
    for (const FlagCase& c : flagCases()) {
        SetUp();
        actAsTestSeat(c.flagged);
        markSeatPassed();
        recordDouble();
        actAsTestSeat(c.acting);
        SCOPED_TRACE(std::string("acting ") + seatLetter(c.acting) + ", flagged " +
                     seatLetter(c.flagged));
        EXPECT_EQ(hasPassed(), c.own);
        EXPECT_EQ(partnerHasPassed(), c.partner);
        EXPECT_EQ(hasDoubled(), c.own);
        EXPECT_EQ(partnerHasDoubled(), c.partner);
        EXPECT_EQ(lhoHasDoubled(), c.lho);
        // This reader covers both opponents, so it is true for either side's neighbour, while a
        // double by partner or by the acting seat itself leaves it false.
        EXPECT_EQ(anOpponentHasDoubled(), c.lho || c.rho);
    }
}

TEST_F(AuctionPassesTest, FlagsKeepTheirSeatOrders) {
    // Passed-hand and has-passed flags: N, S, W, E. Has-doubled: N, E, S, W.
    struct Case {
        Seat seat;
        std::size_t nswe;
        std::size_t nesw;
    };
    // The two orders agree on North alone. East is slot 4 in one and slot 2 in the other, so an
    // index taken from one array must not be used in the other.
    for (const Case& c :
         std::vector<Case>{{kNorth, 1, 1}, {kEast, 4, 2}, {kSouth, 2, 3}, {kWest, 3, 4}}) {
        SetUp();
        actAsTestSeat(c.seat);
        markPassedHand();
        markSeatPassed();
        recordDouble();
        // Slots run from 1 to 4. Checking the other three for 0 shows that one seat's mark does
        // not spill into a neighbour's slot.
        for (std::size_t i = 1; i <= 4; ++i) {
            EXPECT_EQ(g.seatFlagA[i], i == c.nswe ? 1 : 0) << seatLetter(c.seat) << i;
            EXPECT_EQ(g.seatFlagD[i], i == c.nswe ? 1 : 0) << seatLetter(c.seat) << i;
            EXPECT_EQ(g.seatFlagJ[i], i == c.nesw ? 1 : 0) << seatLetter(c.seat) << i;
        }
    }
}

TEST_F(AuctionPassesTest, EastActingWithWestsDouble) {
    actAsWest();
    recordDouble();
    actAsEast();
    EXPECT_TRUE(partnerHasDoubled());
    EXPECT_FALSE(anOpponentHasDoubled());
    EXPECT_FALSE(lhoHasDoubled());
    EXPECT_FALSE(hasDoubled());
}

TEST_F(AuctionPassesTest, FlagsWithoutAnActingSeat) {
    // With all flags set, a reader that fell back to some seat would answer true; without an
    // acting seat each must answer false.
    g.seatFlagA.fill(1);
    g.seatFlagD.fill(1);
    g.seatFlagJ.fill(1);
    g.bidderSeat = 0;
    EXPECT_FALSE(isPassedHand());
    EXPECT_FALSE(partnerIsPassedHand());
    EXPECT_FALSE(lhoIsPassedHand());
    EXPECT_FALSE(rhoIsPassedHand());
    EXPECT_FALSE(hasPassed());
    EXPECT_FALSE(partnerHasPassed());
    EXPECT_FALSE(hasDoubled());
    EXPECT_FALSE(partnerHasDoubled());
    EXPECT_FALSE(lhoHasDoubled());
    EXPECT_FALSE(anOpponentHasDoubled());
}

TEST_F(AuctionPassesTest, RecordDoubleWithoutAnActingSeatNotesOnlyTheDouble) {
    g.bidderSeat = 0;
    markPassedHand();
    markSeatPassed();
    recordDouble();
    // This mark belongs to the auction and not to a seat, so it is set even when there is no seat
    // whose flag could be raised.
    EXPECT_EQ(g.doubleStateMark, 1);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(g.seatFlagA[i], 0);
        EXPECT_EQ(g.seatFlagD[i], 0);
        EXPECT_EQ(g.seatFlagJ[i], 0);
    }
}

// ---- Double state of the current call -----------------------------------------------------

TEST_F(AuctionPassesTest, ClearDoubleOnBid) {
    struct Case {
        char bidderBefore;
        Flag doubleMarkBefore;
        char bidderAfter;
        Flag doubleMarkAfter;
    };
    const std::vector<Case> cases = {
        {'D', 1, 'W', 0},  // a bid over a doubled contract lifts the double
        {'Z', 1, 'W', 0},  // and a redouble too: the new bid stands undoubled
        {'N', 0, 'N', 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // The acting seat supplies the letter that replaces 'D' or 'Z'. In the last row the bidder
        // is already a seat, 'N', and stays although West is acting.
        actAsWest();
        g.callBidder = c.bidderBefore;
        g.doubleMark = c.doubleMarkBefore;
        // Starts at the redoubled factor in each row, so the return to 1 is seen to happen even
        // where no double was marked.
        g.doubleFactor = 4;
        clearDoubleOnBid();
        EXPECT_EQ(g.doubleFactor, 1) << c.bidderBefore;
        EXPECT_EQ(g.callBidder, c.bidderAfter) << c.bidderBefore;
        EXPECT_EQ(g.doubleMark, c.doubleMarkAfter) << c.bidderBefore;
    }
}

TEST_F(AuctionPassesTest, NoteOpponentLetters) {
    struct Case {
        char acting;
        const char* noted;
    };
    for (const Case& c :
         std::vector<Case>{{'N', "WE"}, {'S', "WE"}, {'E', "SN"}, {'W', "SN"}, {'0', "00"}}) {
        // Both slots are reset by hand because this loop does not call SetUp(). The order is
        // fixed: West then East for North-South, South then North for East-West.
        g.opponentLettersNoted[1] = '0';
        g.opponentLettersNoted[2] = '0';
        g.actingLetter = c.acting;
        noteOpponentLetters();
        EXPECT_EQ(g.opponentLettersNoted[1], c.noted[0]) << c.acting;
        EXPECT_EQ(g.opponentLettersNoted[2], c.noted[1]) << c.acting;
    }
}

TEST_F(AuctionPassesTest, SettleDoubleMarks) {
    struct Case {
        const char* name;
        Flag doubleCall;
        Flag redoubleCall;
        std::int32_t factor;
        char doubler;
        // Expected marks after settling.
        Flag doubleMark;
        // Ends at 1 in one row only, where an opponent's double is on but the factor is still 1.
        // With the factor already at 2 the call becomes a redouble and this mark ends at 0.
        Flag doubleCallAfter;
        Flag redoubleCallAfter;
    };
    // North-South act; East and West are the noted opponents.
    const std::vector<Case> cases = {
        {"double of a doubled contract is a redouble", 1, 0, 2, 'S', 0, 0, 1},
        {"same, whoever doubled", 1, 0, 2, 'E', 0, 0, 1},
        {"double over an opponent's double is a redouble", 1, 0, 1, 'E', 1, 0, 1},
        {"plain double with no doubler", 1, 0, 1, '0', 0, 1, 0},
        {"plain double after partner's double", 1, 0, 1, 'N', 0, 1, 0},
        {"no double yet marked: becomes a double", 0, 0, 1, '0', 0, 1, 0},
        {"opponent doubled, call not yet marked: a double", 0, 0, 1, 'W', 0, 1, 0},
        {"a redouble stays a redouble", 0, 1, 2, 'W', 0, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // The letters that noteOpponentLetters leaves for a North-South seat. They decide whether
        // the doubler is an opponent: with factor 1, a marked double over 'E' turns into a
        // redouble, while over partner 'N' or over '0' it stays a double.
        g.opponentLettersNoted[1] = 'W';
        g.opponentLettersNoted[2] = 'E';
        g.doubleCallMark = c.doubleCall;
        g.redoubleCallMark = c.redoubleCall;
        g.doubleFactor = c.factor;
        g.doublerLetter = c.doubler;
        settleDoubleMarks();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.doubleMark, c.doubleMark);
        EXPECT_EQ(g.doubleCallMark, c.doubleCallAfter);
        EXPECT_EQ(g.redoubleCallMark, c.redoubleCallAfter);
    }
}

}  // namespace
