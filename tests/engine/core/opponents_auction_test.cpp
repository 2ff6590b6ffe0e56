#include "engine/core/opponents_auction.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class OpponentsAuctionTest : public AuctionTest {
protected:
    // South to act, as East-West's records stand; "their" records are East-West's.
    void southToAct() { actAs(kSouth); }

    std::array<std::int32_t, 4> suits() const {
        return {g.auctionSuits[1], g.auctionSuits[2], g.auctionSuits[3], g.auctionSuits[4]};
    }
};

// ---- The suits the opponents have shown ------------------------------------------------------

TEST_F(OpponentsAuctionTest, OpponentsSuitsAreNotedForTheDefence) {
    struct Case {
        std::string name;
        std::string a, b, d;  // their saved call A, their last bid, their saved call D
        std::string ours;     // North-South's last bid
        std::string current;  // the current call
        bool weakTwos;
        bool notrumpFlag;  // the notrump rules' flag (a transfer over their notrump)
        std::array<std::int32_t, 4> expected;
    };
    const std::vector<Case> cases = {
        {"only passes", "   ", "   ", "   ", "   ", "0b ", false, false, {0, 0, 0, 0}},
        // East opened 1H, West showed spades and bid 4S: both their suits.
        {"two suits of theirs", "1hE", "4sW", "1sW", "   ", "4sW", false, false, {1, 2, 1, 1}},
        // North opened 1S; East overcalled 2H, West raised: hearts, never our spades.
        {"our suit is not theirs", "2hE", "4hW", "   ", "1sN", "4hW", false, false, {2, 2, 0, 2}},
        {"weak two opening", "2hE", "2hE", "   ", "   ", "2hE", true, false, {2, 0, 0, 0}},
        // 1NT, 2D transfer: the diamonds bid and the hearts it shows.
        {"transfer over their notrump",
         "2dW",
         "1tE",
         "   ",
         "   ",
         "2dW",
         false,
         true,
         {0, 0, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kEast);
        setCall(g.ewSavedCallA, c.a);
        setCall(g.ewLastBid, c.b);
        setCall(g.ewSavedCallD, c.d);
        setCall(g.nsLastBid, c.ours);
        setCurrentCall(c.current);
        g.ewWeakTwoBids = c.weakTwos;
        g.auctionFlagB = c.notrumpFlag;
        g.auctionSuits = {0, 7, 7, 7, 7};  // left over from an earlier reading
        southToAct();
        explainBidMeaning();
        EXPECT_EQ(suits(), c.expected);
    }
}

// ---- Who would declare the current call ------------------------------------------------------

TEST_F(OpponentsAuctionTest, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
    struct Case {
        std::string name;
        std::string b;        // their last bid as their records keep it
        std::string noted;    // the strain and seat the opening rules noted, or "00"
        std::string current;  // the current call
        std::string doubled;  // the contract as it stood when doubled
        char declarer;
        char dummy;
        bool southIsOnDeclarersRight;
    };
    const std::vector<Case> cases = {
        {"opener's suit raised by partner", "1sE", "00", "4sW", "   ", 'E', 'W', false},
        {"bidder named the suit first", "1sW", "00", "4sW", "   ", 'W', 'E', true},
        {"strain they never named", "1hE", "00", "3tW", "   ", 'W', 'E', true},
        {"noted by the opening rules", "1sW", "hE", "4hW", "   ", 'E', 'W', false},
        {"doubled slam", "1sW", "00", "6sD", "6sW", 'W', 'E', true},
        {"redoubled game", "1hE", "00", "4hZ", "4hW", 'E', 'W', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kEast);
        setCall(g.ewLastBid, c.b);
        g.auctionCharsA[2] = c.noted[0];
        g.auctionCharsA[3] = c.noted[1];
        setCurrentCall(c.current);
        setCall(g.doubledContract, c.doubled);
        southToAct();
        g.dummyLetter = 'N';
        EXPECT_EQ(inferContractDeclarer(), c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        g.dummyLetter = 'N';
        EXPECT_EQ(isRhoOfInferredDeclarer(), c.southIsOnDeclarersRight);
        EXPECT_EQ(g.dummyLetter, c.dummy);  // moved even during the auction
    }
}

TEST_F(OpponentsAuctionTest, DoubledNotrumpIsDeclaredByItsBidder) {
    // East opened 1D and West bid 3NT, which South doubled.
    setCall(g.ewSavedCallA, "1dE");
    setCall(g.ewLastBid, "1dE");
    setCall(g.ewSavedCallD, "3tW");
    setCurrentCall("3tD");
    setCall(g.doubledContract, "3tW");
    g.nsCallStage = 1;
    southToAct();
    EXPECT_EQ(inferContractDeclarer(), 'W');
    EXPECT_EQ(g.dummyLetter, 'E');
}

// ---- Passes and their last bidder -------------------------------------------------------------

TEST_F(OpponentsAuctionTest, BalancingSeatIsToldFromTheDirectSeat) {
    // West's opening passed round to South: South is in the pass-out seat.
    newBoard(kWest);
    calls(kWest, {"1h", "P", "P"});
    southToAct();
    EXPECT_TRUE(compareAuctionRecords());

    // East's opening with South next: the direct seat.
    newBoard(kEast);
    call(kEast, "1h");
    southToAct();
    EXPECT_FALSE(compareAuctionRecords());
}

// ---- Stoppers in the opponents' suit ------------------------------------------------------

const std::string kAllRanks = "AKQJT98765432";

// South holds `hearts` and fills the hand with spades.
std::string southWithHearts(std::string_view hearts) {
    return "S:" + kAllRanks.substr(0, 13 - hearts.size()) + "." + std::string(hearts) + ".. - - -";
}

TEST_F(OpponentsAuctionTest, GuardsAndStoppersInTheirSuit) {
    struct Case {
        std::string hearts;
        bool guard;    // strong enough to bid notrump over their hearts
        bool stopper;  // stops the suit once
    };
    const std::vector<Case> cases = {
        {"AK", true, true},      {"AQ2", true, true},   {"AQ", false, true},
        {"AJ32", true, true},    {"AT32", true, true},  {"AJ3", false, true},
        {"A432", false, true},   {"KQ2", true, true},   {"KQ", false, true},
        {"KJ32", true, true},    {"KJT", false, true},  {"K2", false, true},
        {"K", false, false},     {"QJ32", true, true},  {"QJ3", false, true},
        {"Q32", false, true},    {"Q2", false, false},  {"JT432", true, true},
        {"JT43", false, true},   {"J432", false, true}, {"J43", false, false},
        {"T9876", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hearts " + c.hearts);
        ASSERT_TRUE(dealFromPbn(southWithHearts(c.hearts), kSouth));
        setCall(g.ewLastBid, "2hE");
        g.ewLastBidStrain = 'h';
        southToAct();
        g.curSuit = kClubs;
        EXPECT_EQ(checkTheirJacobyTransfer(false), c.guard);
        EXPECT_EQ(checkTheirJacobyTransfer(true), c.guard);
        EXPECT_EQ(checkTheirTransferOrBrozel(false), c.stopper);
        EXPECT_EQ(checkTheirTransferOrBrozel(true), c.stopper);
        EXPECT_EQ(g.curSuit, kClubs);  // the cursor is put back
    }
}

TEST_F(OpponentsAuctionTest, NothingToStopWhenTheyHaveNotBidASuit) {
    ASSERT_TRUE(dealFromPbn(southWithHearts("32"), kSouth));
    southToAct();
    EXPECT_FALSE(checkTheirJacobyTransfer(false));
    EXPECT_TRUE(checkTheirTransferOrBrozel(false));
    setCall(g.ewLastBid, "1tE");
    g.ewLastBidStrain = 't';
    EXPECT_FALSE(checkTheirJacobyTransfer(false));
    EXPECT_TRUE(checkTheirTransferOrBrozel(false));
}

TEST_F(OpponentsAuctionTest, TheirTransferMakesTheSuitShownTheOneToStop) {
    // East's 1NT, West's 2D transfer to hearts, early in our auction.
    ASSERT_TRUE(dealFromPbn("S:AKQ.AQ2.32.T9876 - - -", kSouth));
    setCall(g.ewLastBid, "1tE");
    g.ewLastBidStrain = 'd';
    g.ewJacobyTransfers = 1;
    g.nsCallStage = 1;
    southToAct();
    EXPECT_TRUE(checkTheirJacobyTransfer(true));     // A-Q-x of hearts
    EXPECT_TRUE(checkTheirTransferOrBrozel(false));  // hearts again
    EXPECT_FALSE(checkTheirJacobyTransfer(false));   // the diamonds bid are not stopped
    g.ewJacobyTransfers = 0;
    EXPECT_FALSE(checkTheirJacobyTransfer(true));
}

TEST_F(OpponentsAuctionTest, BrozelOverOurNotrumpShowsClubs) {
    // Their Brozel call over our 1NT shows clubs, whatever their last bid's strain.
    for (const auto& [clubs, stopped] :
         std::vector<std::pair<std::string, bool>>{{"K2", true}, {"32", false}}) {
        SCOPED_TRACE("clubs " + clubs);
        ASSERT_TRUE(dealFromPbn(
            "S:" + kAllRanks.substr(0, 11 - clubs.size()) + ".AK.." + clubs + " - - -", kSouth));
        setCall(g.ewLastBid, "2hE");
        g.ewLastBidStrain = 'h';
        setCall(g.nsLastBid, "1tN");
        setCall(g.nsSavedCallA, "1tZ");
        g.ewBrozel = 1;
        southToAct();
        EXPECT_EQ(checkTheirTransferOrBrozel(true), stopped);
        EXPECT_TRUE(checkTheirTransferOrBrozel(false));  // A-K of hearts
    }
}

}  // namespace
