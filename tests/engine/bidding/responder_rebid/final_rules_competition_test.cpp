#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesCompetitionTest = FinalRulesGroupsTest;

// East's 3H over partner's 2C rebid, our clubs agreed: with strong hearts and honour tricks
// the block doubles for penalty, and the double is the seat's only call.
TEST_F(FinalRulesCompetitionTest, PenaltyDoubleIsTheOnlyCall) {
    southHolds("AK32.AQJ9.AKQ3.2", 23, 26);
    g.levelAdvanced = 0;
    g.levelBasic = 1;
    auctionSoFar({"1c", "P", "1s", "P", "2c", "3h"});
    ourRecords("1sS", "1cN", "2cN");
    setCall(g.nsSavedCallD, "2cN");
    theyBid("3hE");
    g.newBidLevel = '1';
    run(kClubLetter, kUnset, kHeartLetter);
    const std::vector<std::string> expected = {"1c", "P", "1s", "P", "2c", "3h", "Db"};
    EXPECT_EQ(g.auctionHistory, expected);
}

// Partner's 2D answer to our Stayman 2C over his 1NT, four diamonds and 9 high-card points:
// a raise with 9 to 11 combined points, settled as the call.
TEST_F(FinalRulesCompetitionTest, SupportAfterPartnersOneNotrump) {
    struct Row {
        std::int32_t combined;
        const char* call;
        Flag settled;
    };
    for (const Row& row : {Row{9, "3d", 1}, Row{11, "3d", 1}}) {
        southHolds("K32.KJ32.Q432.32", 9, row.combined);
        uncontested("1t", "2c", "2d");
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.combined;
        EXPECT_EQ(g.bidDecidedFlag, row.settled) << row.combined;
    }
}

// Partner's 2NT after his 1S and our two-over-one 2H, a good six-card diamond suit with 11:
// notrump at the cheapest level with no shortness, the diamonds with a singleton.
TEST_F(FinalRulesCompetitionTest, LongMinorOverPartnersTwoNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    for (const Row& row : {Row{"32.KQ3.AQJ432.32", "3t"}, Row{"2.KQ3.AQJ432.432", "3d"}}) {
        southHolds(row.hand, 11, 14);
        g.nsAcol = 1;
        uncontested("1s", "2h", "2t");
        setOurTwoOverOne();
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// East's 1H over partner's 1C, our 1NT, partner's 2D, 12 high-card points with hearts
// stopped: notrump over their interference with short support is the rule of a suit bidder,
// so after our own 1NT it does not stop in 2NT; the natural choice bids the game.
TEST_F(FinalRulesCompetitionTest, NotrumpOverInterferenceNeedsOurSuitBid) {
    southHolds("K32.AQ3.Q32.J432", 11, 12);
    auctionSoFar({"1c", "1h", "1t", "P", "2d", "P"});
    ourRecords("1tS", "1cN", "2dN");
    setCall(g.nsSavedCallD, "2dN");
    theyBid("1hE");
    g.newBidLevel = '1';
    run(kNoStrain, kUnset, kHeartLetter);
    EXPECT_EQ(madeCall(), "3t");
}

}  // namespace
