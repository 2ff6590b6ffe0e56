// Michaels and two-suited calls: South's hand (PBN, spades.hearts.diamonds.clubs) over East's
// opening.
#include "engine/bidding/framework/michaels_calls.h"

#include <string>
#include <vector>

#include "engine/core/auction_position.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Checks the shape and honour tests behind two-suited calls over East's opening, the suit pickers
// that go with them, and the record of who made a Michaels bid. The shape and honour tests depend
// on East's bid in g, so eastOpened() has to run before them; the suit pickers are called with
// just a hand loaded. The last test loads no hand and sets seats and letters directly in g.
class MichaelsTest : public BiddingTest {
protected:
    // East opened at the one level; `theirs` is their last bid's record, `strain` their
    // last-bid strain.
    void eastOpened(char strain, std::string_view theirs) {
        // The strain is its own argument and is not taken from the text, so that a case can make
        // the two differ: one below has strain 'h' with "2cE" as the last bid.
        g.ewLastBidStrain = strain;
        setCall(g.ewLastBid, theirs);
        setCall(g.ewSavedCallA, theirs);
        setCurrentCall(theirs);
    }
};

TEST_F(MichaelsTest, CueBidShapeOverTheirOpening) {
    struct Case {
        const char* name;
        const char* hand;
        char theirStrain;
        const char* theirBid;
        // Copied to g.nsMichaels2Higher, it changes which two suits count: the same five-five
        // majors over 1C fit when it is false and fail when it is true.
        bool topAndBottom;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"both majors over 1C", "AQ432.KJ432.32.2", 'c', "1cE", false, true},
        {"both majors, top and bottom", "AQ432.KJ432.32.2", 'c', "1cE", true, false},
        {"spades and diamonds, top and bottom", "AQ32.2.KJ5432.32", 'c', "1cE", true, true},
        {"spades and clubs over 1H", "AQ432.2.32.KJ432", 'h', "1hE", false, true},
        {"their clubs do not count", "AQ432.2.32.KJ432", 'h', "2cE", false, false},
        {"spades and clubs over 1H, top and bottom", "AQ432.2.32.KJ432", 'h', "1hE", true, false},
        {"hearts and diamonds over 1S", "2.AQ432.KJ432.32", 's', "1sE", false, true},
        {"over notrump", "AQ432.KJ432.32.2", 't', "1tE", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsMichaels2Higher = c.topAndBottom;
        eastOpened(c.theirStrain, c.theirBid);
        EXPECT_EQ(michaelsTwoHigherRule(), c.fits);
    }
}

TEST_F(MichaelsTest, HonoursInTheTwoSuitsAgainstTheRest) {
    // Three tens-or-better in spades and hearts, three in the minors.
    ASSERT_TRUE(actWithHand("AQ432.K5432.QJ.K"));
    eastOpened('c', "1cE");
    // The count is level, A-Q and K against Q-J and K, and the argument settles it: 0 refuses the
    // hand and 1 accepts it.
    EXPECT_FALSE(michaelsOrNtDefence(0));
    EXPECT_TRUE(michaelsOrNtDefence(1));
    // Four against two.
    ASSERT_TRUE(actWithHand("AQ432.KJ432.Q2.3"));
    eastOpened('c', "1cE");
    EXPECT_TRUE(michaelsOrNtDefence(0));
}

TEST_F(MichaelsTest, SecondSuitAndFourCardSuitIndex) {
    ASSERT_TRUE(actWithHand("AQ432.KJ432.32.2"));
    EXPECT_EQ(chooseSuitByPattern(), 'h');   // beside the spades, five hearts to the king
    EXPECT_EQ(firstFourCardSuitIndex(), 3);  // no four-card suit
    ASSERT_TRUE(actWithHand("AQ43.KJ4.32.5432"));
    // Spades and clubs both have four cards here; spades come first and give 1.
    EXPECT_EQ(firstFourCardSuitIndex(), 1);
    ASSERT_TRUE(actWithHand("AQ4.KJ4.5432.432"));
    // Four diamonds alone give 4, while 3 was the result above with no four-card suit, so a 3 by
    // itself does not prove that one was found.
    EXPECT_EQ(firstFourCardSuitIndex(), 4);
}

TEST_F(MichaelsTest, BidderMarkAndWhetherItIsAnOpponent) {
    g.alertMichaelsCB = 1;
    g.bidderSeat = kEast;
    // This needs the seat and the alert mark set beforehand: it turns the seat into its letter,
    // and the alert flag is up afterwards.
    setBidderSeatLetter();
    EXPECT_EQ(g.michaelsBidderLetter(), 'E');
    EXPECT_EQ(g.callAlertFlags[kAlertMichaelsCueBid], 1);
    struct Case {
        Seat acting;
        char letter;
        bool opponent;
    };
    // North and South play against East and West, so North with 'S' is false, being his partner.
    // With no seat acting the answer is false even for 'E'.
    const std::vector<Case> cases = {
        {kNorth, 'E', true}, {kNorth, 'S', false},  {kWest, 'N', true},
        {kWest, 'E', false}, {kNoSeat, 'E', false},
    };
    for (const Case& c : cases) {
        g.bidderSeat = c.acting;
        // michaelsBidderLetter() returns a reference, so the letter can be written through it and
        // paired freely with the acting seat.
        g.michaelsBidderLetter() = c.letter;
        EXPECT_EQ(bidderLetterIsOpponent(), c.opponent) << c.acting << ' ' << c.letter;
    }
}

}  // namespace
