// South's first call directly over East's one-level suit opening (PBN, spades.hearts.diamonds.
// clubs): the take-out double, the cue bid or the pass.
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/overcalls/over_their_suit_bid.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class OverTheirSuitBidTest : public AuctionTest {
protected:
    // Both sides play weak twos at the Advanced level.
    void useConventions() {
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
    }

    std::string southOver(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        useConventions();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(OverTheirSuitBidTest, DoublesCueBidsAndPasses) {
    struct Case {
        std::string why;
        std::string hand;
        std::string_view opening;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Nineteen points, both majors, 5-4-2-2 and a doubleton club: the take-out double.
        {"strong majors over 1C", "AKJ54.AQ43.KQ.32", "1c", "1c Db"},
        // A solid seven-card diamond suit and few losers cue-bids three of their major.
        {"solid diamonds over 1H", "A2.3.AKQ8765.K32", "1h", "1h 3h"},
        // Nothing to say.
        {"a weak hand", "8765.432.J54.432", "1h", "1h P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOver(c.hand, c.opening), c.expected);
    }
}

}  // namespace

namespace {

// The rules over two suits of theirs, taken alone: East opened 1D, South passed, West answered
// 1H, and North holds 17 points with five cards in one suit, four in another and a spade void.
// Without both unbid suits the take-out double there needs the void in the higher suit they
// have named, so a void in an unbid suit never doubles, also while their side has no suit on
// record.
class OverTheirTwoSuitsTest : public AuctionTest {};

// The first call's view of their 1D P 1H: East's diamonds saved, West's hearts their last bid.
void theirOneDiamondThenOneHeart(FirstCallState& s) {
    s.theirStrain = 'h';
    s.theirStrainIndex = kHearts;
    s.theirBidLevel = '1';
    s.theirBidStrain = 'h';
    s.theirBidder = 'W';
    s.theirSavedLevel = '1';
    s.theirSavedStrain = 'd';
    s.theirSavedBidder = 'E';
}

TEST_F(OverTheirTwoSuitsTest, VoidInAnUnbidSuitNeverDoubles) {
    struct Case {
        std::string why;
        std::string hand;
        char theirHighest;  // their side's highest suit on record; 'b' while none is
    };
    const std::vector<Case> cases = {
        {"their hearts on record", ".K432.AQ543.AKJ5", 'h'},
        {"their diamonds on record", ".AQ54.KJ43.AK542", 'd'},
        {"no suit of theirs on record", ".K432.AQ543.AKJ5", 'b'},
        {"no suit on record, five hearts", ".KJ432.AQ54.AK54", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
        newBoard(kEast, "N:" + c.hand + " - - -");
        calls(kEast, {"1d", "P", "1h"});
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.sideHighestSuitNamed[kEastWest] = c.theirHighest;
        std::int32_t stopped = 0;
        FirstCallState s{stopped};
        s.longLength = 0;
        s.losers = 12;
        theirOneDiamondThenOneHeart(s);
        firstCallOverTheirSuit(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(s.decided, 0);
        EXPECT_EQ(history(), "1d P 1h");
    }
}

// Over two suits of theirs (1D P 1H), North with nineteen points, seven solid spades and no
// ace or king outside them: the long-suit overcall rules choose the spade overcall, and it
// notes North as our side's bidding seat, as every bid over their suits does.
TEST_F(OverTheirTwoSuitsTest, TheLongSuitOvercallNotesOurSeat) {
    resetSharedGlobalForTests();
    g.levelAdvanced = 1;
    g.nsTwoWeakBid = 1;
    g.ewWeakTwoBids = 1;
    newBoard(kEast, "N:AKQJ1095.QJ2.QJ.2 - - -");
    calls(kEast, {"1d", "P", "1h"});
    actAs(kNorth);
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    g.sideHighestSuitNamed[kEastWest] = 'h';
    g.ewLastBid = {' ', '1', kHeartLetter, 'W'};
    g.ewSavedCallA = {' ', '1', kDiamondLetter, 'E'};
    std::int32_t stopped = 0;
    FirstCallState s{stopped};
    s.longLength = 7;
    s.longSuit = kSpades;
    s.longSuitLetter = kSpadeLetter;
    s.losers = 12;
    theirOneDiamondThenOneHeart(s);
    firstCallOverTheirSuit(s);
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(s.decided, 1);
    EXPECT_EQ(s.bidStrain, kSpadeLetter);
    EXPECT_EQ(ourSeatMark(), 'N');
}

}  // namespace
