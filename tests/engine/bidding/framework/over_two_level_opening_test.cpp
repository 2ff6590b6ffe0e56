// The first call over East's two-level opening; South's hand in PBN (spades.hearts.diamonds.
// clubs), its high-card points set by each case.
#include "engine/bidding/framework/over_two_level_opening.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Checks South's first action over East's two-level opening: an overcall, a cue bid, a
// lead-directing double or no decision. A test deals the hand, lets eastOpened write East's bid
// into the shared state g, and then adds the agreements and earlier calls its case needs before
// firstCallOverTwoBidRules runs. That order matters, because eastOpened overwrites the last bid,
// the current call, the history and the level. Bids come back through decided and strain, while a
// double is found in the history.
class OverTwoLevelOpeningTest : public BiddingTest {
protected:
    void eastOpened(std::string_view call) {
        setCall(g.ewLastBid, call);
        g.ewLastBidStrain = call[1];
        setCurrentCall(call);
        g.ewCallStage = 1;
        // The history keeps a bid without its seat letter, so "2dE" is stored as "2d". Assigning a
        // new list also drops whatever an earlier row left there.
        g.auctionHistory = {std::string(call.substr(0, 2))};
        g.newBidLevel = '1';
    }
    Flag decided = 0;
    char strain = 'b';
};

TEST_F(OverTwoLevelOpeningTest, BothMajorsOverTheirWeakTwoDiamondsByStrength) {
    struct Case {
        const char* name;
        std::int32_t hcp;
        char strain;
        char michaelsBidder;
    };
    // Both rows use the same five-five hand, so strength alone picks the call. The strain 'd'
    // repeats East's own suit, which is what makes it a cue bid.
    const std::vector<Case> cases = {
        {"light: spades, the higher of equal majors", 9, 's', ' '},
        {"16 with the shortness: the Michaels cue bid", 15, 'd', 'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("KQ432.AJ432.32.2"));
        eastOpened("2dE");
        g.ewWeakTwoBids = 1;
        g.nsMichaelsCueB = 1;
        // Overrides the 10 high-card points that the cards themselves hold.
        g.bidderHcp = c.hcp;
        // Blanked in each row, so that an 'S' can only come from this run of the rules.
        g.michaelsBidderLetter() = ' ';
        decided = 0;
        strain = 'b';
        firstCallOverTwoBidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.michaelsBidderLetter(), c.michaelsBidder);
    }
}

TEST_F(OverTwoLevelOpeningTest, SixClubsToAnHonourDoubleTheirStrongTwoClubsForTheLead) {
    ASSERT_TRUE(actWithHand("32.432.32.KJ5432"));
    eastOpened("2cE");
    g.ewStrongTwoBids = 1;
    g.nsVulnerable = 1;
    g.alertLeadDirBid = 1;
    firstCallOverTwoBidRules(decided, strain);
    EXPECT_EQ(decided, 1);
    // The rules record the double themselves, as "Db", and store clubs separately as the suit it
    // points to.
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.partnerContractStrain, kClubs);
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
}

TEST_F(OverTwoLevelOpeningTest, PassedPartnerAndTheirNotrumpBeforeTheWeakTwoNeedAGoodSuit) {
    struct Case {
        const char* name;
        const char* hand;
        Flag decided;
    };
    // Both hands have seven spades and the same side cards. The fourth spade from the top is the
    // jack in the first and the five in the second.
    const std::vector<Case> cases = {
        {"seven spades with the jack fourth: one over their call", "AKQJ432.2.K32.32", 1},
        {"the fourth card below the ten: no decision", "AK65432.2.K32.32", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        eastOpened("2hE");
        setCall(g.ewSavedCallA, "1tW");
        g.ewWeakTwoBids = 1;
        // The flags are indexed in seatIndexNSWE order, hence the conversion from the seat.
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kNorth))] = 1;
        decided = 0;
        strain = 'b';
        firstCallOverTwoBidRules(decided, strain);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(strain, c.decided ? 's' : 'b');
    }
}

TEST_F(OverTwoLevelOpeningTest, EightGoodSpadesOverTheirWeakTwoNotrumpJumpToGame) {
    // Their 2NT (weak and strong twos both played), not vulnerable: eight spades headed by
    // A-K-Q and two side aces bid game at once, also when partner has doubled the 2NT.
    struct Case {
        const char* name;
        const char* current;
    };
    const std::vector<Case> cases = {
        {"their 2NT undoubled", "2tE"},
        {"their 2NT doubled by partner", "2tD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("AKQ65432.A2.A2.2"));
        eastOpened("2tE");
        // Must come after eastOpened, which sets the current call to the plain 2NT. East's last
        // bid stays "2tE" in both rows, since a double does not replace the bid.
        setCurrentCall(c.current);
        setCall(g.ewSavedCallA, "2tE");
        g.ewStrongTwoBids = 1;
        g.ewWeakTwoBids = 1;
        decided = 0;
        strain = 'b';
        firstCallOverTwoBidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's');
        // The cheapest spade bid over 2NT would be 3S, so '4' shows that the rules chose the jump
        // themselves.
        EXPECT_EQ(g.newBidLevel, '4');
    }
}

}  // namespace
