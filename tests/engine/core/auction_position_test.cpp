/*
 * Checks the answers that depend on where the acting seat sits in the auction: which opponent bid
 * last, whether it is third in hand or in the balancing seat, and which side's first seat
 * redoubled. It also checks the copying of a call into the acting side's saved call A, and two
 * small suit helpers. Tests write the call records directly or run passes in auction order, then
 * choose the acting seat and ask. Tests that choose no seat rely on the fixture having South act,
 * which makes East the right-hand opponent and West the left-hand one.
 */
#include "engine/core/auction_position.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class AuctionPositionTest : public BiddingTest {
protected:
    // The seat passes in turn, as the auction loop records a computer seat's pass before its
    // side has bid.
    void pass(Seat seat) {
        // Must come first, since the passed-hand mark and the count both go by the acting seat.
        // The passer is still acting afterwards, so a test that asks on behalf of another seat has
        // to call actAs again.
        actAs(seat);
        markPassedHand();
        countPassForLho();
    }
};

// ---- Who made the opponents' last bid -----------------------------------------------------------

struct WhoBidCase {
    Seat acting;
    // Level, strain and the bidder's letter. The letter is what places the bid to the left or
    // right of the acting seat.
    const char* theirLastBid;
    bool byRho;
    bool byLho;
};

TEST_F(AuctionPositionTest, LastOpponentBidIsPlacedRelativeToTheActingSeat) {
    const WhoBidCase cases[] = {
        {kSouth, "1hE", true, false},  {kSouth, "1hW", false, true},
        {kNorth, "2cW", true, false},  {kNorth, "2cE", false, true},
        {kEast, "1sN", true, false},   {kEast, "1sS", false, true},
        {kWest, "3tS", true, false},   {kWest, "3tN", false, true},
        {kSouth, "   ", false, false},  // the opponents have not bid
        {kSouth, "0bE", false, false},  // a pass is no bid
    };
    for (const WhoBidCase& c : cases) {
        actAs(c.acting);
        // Both records are blanked for each row, because the loop has no SetUp() and the side
        // being written changes with the acting seat.
        setCall(g.nsLastBid, "   ");
        setCall(g.ewLastBid, "   ");
        // Writes into the record of the side that is not acting: for South the bid goes to
        // East-West, and "1hE" is then the right-hand opponent's.
        setCall(c.acting == kNorth || c.acting == kSouth ? g.ewLastBid : g.nsLastBid,
                c.theirLastBid);
        EXPECT_EQ(lastOpponentBidByRho(), c.byRho) << c.acting << " " << c.theirLastBid;
        EXPECT_EQ(lastOpponentBidByLho(), c.byLho) << c.acting << " " << c.theirLastBid;
    }
}

TEST_F(AuctionPositionTest, AConventionalCallWithoutStrainCountsWhileTheirBidFlagIsSet) {
    setCall(g.ewLastBid, "  E");
    EXPECT_FALSE(lastOpponentBidByRho());
    // The letter alone does not count as a bid. With this mark set, the same record "  E" is
    // placed with East, on South's right.
    g.ewBidRuleMark = 1;
    EXPECT_TRUE(lastOpponentBidByRho());
    EXPECT_FALSE(lastOpponentBidByLho());
}

TEST_F(AuctionPositionTest, NoActingSeatNeverPlacesTheBid) {
    setCall(g.ewLastBid, "1hE");
    g.bidderSeat = 0;
    EXPECT_FALSE(lastOpponentBidByRho());
    EXPECT_FALSE(lastOpponentBidByLho());
    EXPECT_FALSE(ourFirstSeatRedoubled());
    EXPECT_FALSE(theirFirstSeatRedoubled());
    // With no acting seat there is no side to write to, so both saved calls must still be blank
    // afterwards.
    recordContractAsSideBid();
    recordLastCallAsSideBid();
    EXPECT_EQ(callText(g.nsSavedCallA), "   ");
    EXPECT_EQ(callText(g.ewSavedCallA), "   ");
}

TEST_F(AuctionPositionTest, PassedHandFacingOpponentsBidNeedsAPassAndNoSeatMark) {
    setCall(g.ewLastBid, "1hE");
    EXPECT_FALSE(passedHandFacingOpponentsBid());  // South has not passed
    // Leaves South acting as well as passed, so the next line asks for the same seat as before and
    // the pass is the one thing that has changed.
    pass(kSouth);
    EXPECT_TRUE(passedHandFacingOpponentsBid());
    g.sideSeatLetterMark[2] = 'E';  // the opponents have a seat mark
    EXPECT_FALSE(passedHandFacingOpponentsBid());
}

TEST_F(AuctionPositionTest, OpponentsOwnSuitUncontestedBeforeWeHaveCalled) {
    setCall(g.ewLastBid, "2hE");
    g.ewLastBidStrain = 'h';
    // Index 2 is East-West. Their last bid and the highest suit they have named must be the same
    // suit, hearts here.
    g.sideHighestSuitNamed[2] = 'h';
    setCurrentCall("2hE");
    EXPECT_TRUE(opponentsOwnSuitUncontested());
    setCurrentCall("6hE");  // above the five level
    EXPECT_FALSE(opponentsOwnSuitUncontested());
    // Five is still within the limit, and it does not matter which of the two opponents holds the
    // current call.
    setCurrentCall("5hW");
    EXPECT_TRUE(opponentsOwnSuitUncontested());
    setCurrentCall("2hN");  // partner made the current call
    EXPECT_FALSE(opponentsOwnSuitUncontested());
    setCurrentCall("2hE");
    setCall(g.nsLastCall, "0b ");  // a pass by our side still leaves us without a call
    EXPECT_TRUE(opponentsOwnSuitUncontested());
    // A real bid in our record ends it, although the opponents' records and the current call are
    // as they were in the true case.
    setCall(g.nsLastCall, "1sN");
    EXPECT_FALSE(opponentsOwnSuitUncontested());
}

TEST_F(AuctionPositionTest, OpponentsSilentAndWeBidLast) {
    // North deals and opens; East and West pass.
    pass(kEast);
    // Each opponent's pass is booked separately, and both are needed before the opponents count as
    // silent.
    pass(kWest);
    actAs(kNorth);
    setCall(g.nsLastBid, "1sN");
    EXPECT_TRUE(opponentsSilentAndWeBidLast());
    setCall(g.nsLastBid, "2sS");  // partner bid last
    EXPECT_FALSE(opponentsSilentAndWeBidLast());
    setCall(g.nsLastBid, "1sN");
    g.ewBidRuleMark = 1;  // their conventional call
    EXPECT_FALSE(opponentsSilentAndWeBidLast());
}

TEST_F(AuctionPositionTest, OpeningStrengthUnmarked) {
    // 13 is the lowest count that passes; 12 below fails with everything else unchanged.
    g.bidderPoints = 13;
    EXPECT_TRUE(openingStrengthUnmarked());
    g.bidderPoints = 12;
    EXPECT_FALSE(openingStrengthUnmarked());
    // Well above the limit, so the false answers that follow come from the bid and the seat marks
    // and not from the points.
    g.bidderPoints = 15;
    setCall(g.ewLastBid, "1dE");  // an opponent opened ...
    EXPECT_FALSE(openingStrengthUnmarked());
    g.sideSeatLetterMark[2] = 'E';  // ... unless their seat mark is set
    EXPECT_TRUE(openingStrengthUnmarked());
    g.sideSeatLetterMark[1] = 'N';  // our own seat mark
    EXPECT_FALSE(openingStrengthUnmarked());
}

// ---- Position after passes ----------------------------------------------------------------------

TEST_F(AuctionPositionTest, ThirdSeatThenBalancingSeatWithSouthDealing) {
    // Empty hands will do, because these answers depend on the dealer and the passes and not on
    // the cards.
    ASSERT_TRUE(dealFromPbn("N:- - - -", kSouth));
    pass(kSouth);
    pass(kWest);
    actAs(kNorth);
    EXPECT_TRUE(isThirdSeatAfterTwoPasses());
    EXPECT_EQ(g.balancingSeatLetter, ' ');
    pass(kNorth);
    actAs(kEast);
    EXPECT_FALSE(isThirdSeatAfterTwoPasses());  // fourth seat: the balancing test comes first
    // Asking whether East is third in hand has already written this letter, before
    // setBalancingFlag is called directly. The question therefore has a side effect even when it
    // answers false.
    EXPECT_EQ(g.balancingSeatLetter, 'E');
    EXPECT_TRUE(setBalancingFlag());
}

TEST_F(AuctionPositionTest, ThirdSeatAfterTwoPassesForEveryDealer) {
    for (Seat dealer = kNorth; dealer <= kWest; ++dealer) {
        // Seats follow clockwise from the dealer. With West (4) dealing, second is 1 (North),
        // third is 2 (East) and fourth is 3 (South).
        const Seat second = dealer % 4 + 1;
        const Seat third = second % 4 + 1;
        // Each dealer needs a fresh deal: the passes of all four seats from the round before would
        // otherwise make the fourth seat look as if it had passed.
        ASSERT_TRUE(dealFromPbn("N:- - - -", dealer));
        pass(dealer);
        actAs(third);
        EXPECT_FALSE(isThirdSeatAfterTwoPasses()) << "one pass, dealer " << dealer;
        pass(second);
        actAs(third);
        EXPECT_TRUE(isThirdSeatAfterTwoPasses()) << "dealer " << dealer;
        // The fourth seat has made the current call, or has passed as well:
        // no longer third in hand.
        const Seat fourth = third % 4 + 1;
        setCurrentCall(std::string("1c") + seatLetter(fourth));
        EXPECT_FALSE(isThirdSeatAfterTwoPasses()) << "dealer " << dealer;
        // Takes the fourth seat's bid back, so that the next false answer comes from its pass and
        // not from the current call.
        setCurrentCall("0b ");
        pass(fourth);
        actAs(third);
        EXPECT_FALSE(isThirdSeatAfterTwoPasses()) << "dealer " << dealer;
    }
    g.dealerSeat = 0;
    EXPECT_FALSE(isThirdSeatAfterTwoPasses());
}

TEST_F(AuctionPositionTest, BalancingNeedsThreePassesAndAnUnpassedActingSeat) {
    ASSERT_TRUE(dealFromPbn("N:- - - -", kNorth));
    pass(kNorth);
    pass(kEast);
    actAs(kWest);
    EXPECT_FALSE(setBalancingFlag());  // South, third in hand, has not called yet
    pass(kSouth);
    // South's pass left South acting, so West has to be chosen again before the flag is asked for.
    actAs(kWest);
    EXPECT_TRUE(setBalancingFlag());
    EXPECT_EQ(g.balancingSeatLetter, 'W');
}

TEST_F(AuctionPositionTest, DealerPassedAndLhoPassed) {
    ASSERT_TRUE(dealFromPbn("N:- - - -", kWest));
    pass(kWest);
    actAs(kWest);
    // The dealer's own pass is not enough; the answer waits for the left-hand opponent, North, to
    // pass too.
    EXPECT_FALSE(dealerPassedAndLhoPassed());
    pass(kNorth);
    actAs(kWest);
    EXPECT_TRUE(dealerPassedAndLhoPassed());
    actAs(kNorth);
    EXPECT_FALSE(dealerPassedAndLhoPassed());  // North is not the dealer
}

TEST_F(AuctionPositionTest, RedoublesByTheFirstSeatOfEachSide) {
    const struct {
        Seat acting;
        // The first seat of a side is North for North-South and East for East-West. A redouble by
        // South or West therefore counts for neither question.
        char redoubler;
        bool ours;
        bool theirs;
    } cases[] = {
        {kNorth, 'N', true, false}, {kSouth, 'N', true, false}, {kSouth, 'E', false, true},
        {kEast, 'E', true, false},  {kWest, 'N', false, true},  {kSouth, 'S', false, false},
        {kEast, 'W', false, false}, {kNorth, ' ', false, false},
    };
    for (const auto& c : cases) {
        actAs(c.acting);
        g.redoublerLetter = c.redoubler;
        EXPECT_EQ(ourFirstSeatRedoubled(), c.ours) << c.acting << " " << c.redoubler;
        EXPECT_EQ(theirFirstSeatRedoubled(), c.theirs) << c.acting << " " << c.redoubler;
    }
}

// ---- Saved call A -------------------------------------------------------------------------------

TEST_F(AuctionPositionTest, RecordContractAsSideBidCopiesTheCurrentCall) {
    actAs(kNorth);
    setCurrentCall("1hN");
    recordContractAsSideBid();
    EXPECT_EQ(callText(g.nsSavedCallA), "1hN");
    actAs(kWest);
    setCurrentCall("2cS");
    recordContractAsSideBid();
    EXPECT_EQ(callText(g.ewSavedCallA), "2cS");
    // A copy for one side leaves the other side's saved call alone.
    EXPECT_EQ(callText(g.nsSavedCallA), "1hN");
}

TEST_F(AuctionPositionTest, RecordContractAsSideBidOverADoubleKeepsSouthsOwnBid) {
    const struct {
        Seat acting;
        // While a contract is doubled the current call carries 'D' in place of a seat, so the real
        // bidder has to be taken from the doubled contract.
        char doubledBidder;
        bool hint;
        const char* expected;
    } cases[] = {
        {kSouth, 'S', false, "4sS"},  // South's own doubled bid stays South's
        {kSouth, 'S', true, "4sD"},   // not when the computer makes South's call on a hint
        {kSouth, 'N', false, "4sD"},  // partner's doubled bid
        {kNorth, 'S', false, "4sD"},
        {kEast, 'E', false, "4sD"},   // East-West always keep the doubled mark
    };
    for (const auto& c : cases) {
        actAs(c.acting);
        setCall(g.nsSavedCallA, "   ");
        setCall(g.ewSavedCallA, "   ");
        setCurrentCall("4sD");
        // In the first row South is acting, the doubled bid is South's and there is no hint, so
        // 'S' replaces 'D' and "4sS" is saved. Change any of the three and "4sD" is saved as it
        // stands.
        setCall(g.doubledContract, std::string("4s") + c.doubledBidder);
        g.hintRequested = c.hint ? 1 : 0;
        recordContractAsSideBid();
        const CallChars& saved =
            c.acting == kNorth || c.acting == kSouth ? g.nsSavedCallA : g.ewSavedCallA;
        EXPECT_EQ(callText(saved), c.expected) << c.acting << " " << c.doubledBidder;
    }
}

TEST_F(AuctionPositionTest, RecordLastCallAsSideBidCopiesOurLastCall) {
    actAs(kEast);
    // The call is partner's, West's, while East is acting: the record belongs to the side, and the
    // letter is copied unchanged.
    setCall(g.ewLastCall, "2dW");
    recordLastCallAsSideBid();
    EXPECT_EQ(callText(g.ewSavedCallA), "2dW");
    EXPECT_EQ(callText(g.nsSavedCallA), "   ");
}

// ---- The other two suits ------------------------------------------------------------------------

TEST_F(AuctionPositionTest, ShownSuitPairGivesTheOtherTwoSuitsSmallerFirst) {
    const struct {
        int a;
        int b;
        int first;
        int second;
    } cases[] = {
        {1, 2, 3, 4}, {2, 1, 3, 4}, {1, 3, 2, 4}, {3, 1, 2, 4}, {1, 4, 2, 3}, {2, 3, 1, 4},
        {2, 4, 1, 3}, {4, 3, 1, 2}, {2, 2, 0, 0}, {0, 1, 0, 0}, {1, 5, 0, 0}, {-1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from 9 shows that both results are written even for a pair that cannot be used.
        // The same suit twice, or a number outside 1 to 4, gives 0 and 0.
        int first = 9;
        int second = 9;
        shownSuitPairForAuction(c.a, c.b, first, second);
        EXPECT_EQ(first, c.first) << c.a << "," << c.b;
        EXPECT_EQ(second, c.second) << c.a << "," << c.b;
    }
}

// The suit ranking next above the current bid goes round from spades to clubs; notrump and
// an empty auction have none.
TEST_F(AuctionPositionTest, NextSuitAboveTheCurrentBidWrapsFromSpadesToClubs) {
    const struct {
        char strain;
        char next;
    } cases[] = {{'c', 'd'}, {'d', 'h'}, {'h', 's'}, {'s', 'c'}, {'t', 'b'}, {' ', 'b'}};
    for (const auto& c : cases) {
        // The strain character is all that the function is given here; level and bidder are left
        // as they were.
        g.callStrain = c.strain;
        EXPECT_EQ(nextSuitAboveContractStrain(), c.next) << c.strain;
    }
}

}  // namespace
