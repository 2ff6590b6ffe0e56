#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"

#include <string>
#include <vector>

#include "engine/bidding/opener_rebid/choose_level_for_chosen_suit.h"
#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "tests/engine/bidding/framework/noted_bids_fixture.h"

namespace {

class RaisePartnersLastStrainTest : public NotedBidsTest {
protected:
    // North with `hand`; the auction from South, each bid made as a decided one (a weak hand's
    // bid is not refused) and noted as its side's last bid; North to call.
    void deal(const std::string& hand, const std::vector<std::string>& auction) {
        dealNorth(hand, kSouth);
        g.bidDecidedFlag = 1;
        callsNotingBids(kSouth, auction);
        actAs(kNorth);
        loadBidderHighCardPoints();
    }
};

// Partner's spades raised: the jump while the level is low or partner's bid stands, the
// cheapest level for a major above the two level; partner's strain whatever was handed in.
TEST_F(RaisePartnersLastStrainTest, JumpOrCheapestRaise) {
    struct Case {
        std::string why;
        std::vector<std::string> auction;
        std::string expected;  // level and strain
    };
    const std::vector<Case> cases = {
        {"their two clubs below our spades: one level up", {"1s", "2c"}, "3s"},
        {"partner's two spades: two levels up", {"2s", "P"}, "4s"},
        {"partner's three spades: the cheapest level above the two level", {"3s", "P"}, "1s"},
        {"their three clubs: the cheapest level", {"1s", "3c"}, "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        deal("K32.Q32.K32.5432", c.auction);
        Flag decided = 0;
        char strain = kHeartLetter;
        raisePartnersLastStrain(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ((std::string{g.newBidLevel, strain}), c.expected);
    }
}

// After partner's negative double the strain handed in stays.
TEST_F(RaisePartnersLastStrainTest, NegativeDoubleKeepsTheStrain) {
    deal("K32.Q32.K32.5432", {"1s", "2c"});
    g.auctionCharB = 'S';
    Flag decided = 0;
    char strain = kHeartLetter;
    raisePartnersLastStrain(decided, strain);
    EXPECT_EQ(strain, kHeartLetter);
}

// The level chooser hands our side's major with seventeen points to the raise: game after
// partner's two spades, not the cheapest bid.
TEST_F(RaisePartnersLastStrainTest, LevelChooserRaisesWithSeventeenPoints) {
    deal("AKQ432.A32.K2.32", {"2s", "P"});
    g.bidderPoints = 17;
    g.combinedPoints = 16;
    Flag decided = 0;
    Flag pass = 0;
    Flag doubled = 0;
    char strain = kSpadeLetter;
    chooseLevelForChosenSuit(decided, pass, doubled, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ((std::string{g.newBidLevel, strain}), "4s");
}

}  // namespace
