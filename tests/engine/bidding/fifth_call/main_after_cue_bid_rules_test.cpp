#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_later_fixture.h"

namespace {

// Hearts agreed after partner's 1H and our cue bid; South acts over the current call.
class AfterCueBidRulesTest : public FifthCallMainLaterTest {
protected:
    void heartsAgreedWithCueBid(const std::vector<std::string>& auction, const char* partnersCall,
                                char cueSeat) {
        auctionSoFar(auction);
        ourRecords(partnersCall, "1hN", partnersCall);
        raiseOurHighestSuitBid(kHeartLetter);
        setSideCueBidMade();
        g.auctionLetters[3] = cueSeat;
        g.auctionLetters[4] = kClubLetter;
    }
};

// With every first-round control shown, partner's 4C cue bid is answered by the first
// second-round control from clubs up: 4D with the king of diamonds.
TEST_F(AfterCueBidRulesTest, SecondRoundCueBidOnceTheAcesAreShown) {
    newRow("A32.KQ32.K32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4c", "P"}, "4cN", 'N');
    for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 0;
    EXPECT_EQ(run(mainAfterCueBidRules), "4d");
    EXPECT_EQ(decided(), 1);
}

// After our cue bid East jumps to 4S over partner's 4C: South doubles while its next cue bid
// ranks below spades. When partner has already doubled 4S there is no double to make: the
// rule gives way and South goes on cue-bidding, 5D with the ace.
TEST_F(AfterCueBidRulesTest, DoubleOfTheirHighInterference) {
    newRow("K32.KQ32.A32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4c", "4s"}, "4cN", 'S');
    theyBid("4sE");
    EXPECT_EQ(run(mainAfterCueBidRules), "Db");
    EXPECT_EQ(decided(), 1);
    EXPECT_EQ(sideCueBidMade(), 0);

    newRow("K32.KQ32.A32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4c", "4s", "P", "P", "Db", "P"}, "4cN", 'S');
    theyBid("4sE");
    setCurrentCall("4sD");
    g.newBidLevel = '4';
    const std::string call = run(mainAfterCueBidRules);
    EXPECT_NE(call, "Db");
    EXPECT_EQ(call, "5d");
    EXPECT_EQ(decided(), 1);
}

// Partner's 4H game on our agreed hearts, no shortness and 20 combined: pass, and the fifth
// call is decided; after West's double of our own 4H and partner's pass South passes too,
// leaving the fifth call undecided; a call decided before the group ends the rules without a
// call.
TEST_F(AfterCueBidRulesTest, PassOfTheAgreedGameAndAnEarlierDecision) {
    newRow("A32.KQ32.K32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4h", "P"}, "4hN", 'N');
    EXPECT_EQ(run(mainAfterCueBidRules), "P");
    EXPECT_EQ(decided(), 1);

    newRow("A32.KQ32.K32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "3h", "P", "4h", "Db", "P", "P"}, "0bN", 'N');
    ourRecords("4hS", "1hN", "0bN");
    setCurrentCall("4hD");
    g.seatFlagJ[4] = 1;  // West has doubled
    EXPECT_EQ(run(mainAfterCueBidRules), "P");
    EXPECT_EQ(decided(), 0);

    newRow("A32.KQ32.K32.432", 20);
    heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4h", "P"}, "4hN", 'N');
    EXPECT_EQ(run(mainAfterCueBidRules, 1), "");
    EXPECT_EQ(ended(), 1);
}

// No suit of ours named: the strictly longest suit at the held level; with no longest suit and
// no five-card suit left to name there is nothing to bid, and South passes instead of making
// no call at all.
TEST_F(AfterCueBidRulesTest, NoSuitOfOursBidsTheLongestSuitOrPasses) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"KQJ432.32.K32.32", "3s"},
        {"KQ32.32.K432.Q32", "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        newRow(row.hand, 20);
        auctionSoFar({"1h", "P", "2c", "P", "3h", "P"});
        ourRecords("3hN", "1hN", "3hN");
        setSideCueBidMade();
        g.newBidLevel = '3';
        EXPECT_EQ(run(mainAfterCueBidRules), row.call);
        EXPECT_EQ(ended(), 1);
    }
}

// Partner's 4H on our agreed hearts in a quiet auction, South with three aces and 22 combined:
// six once every suit's first-round control is accounted for (the aces, a void, or a control
// partner has shown), with a void, or a singleton that is small (any singleton from 25
// combined). With a control still missing, or a singleton king below 25, South bids on in
// hearts instead.
TEST_F(AfterCueBidRulesTest, SmallSlamWithThreeAcesOnceEverySuitIsControlled) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag clubControlOpen;  // partner has not shown a first-round control in clubs
        const char* call;
    };
    const Row rows[] = {
        {"A432.AQ32.A5432.", 22, 1, "6h"},
        {"A432.AQ32.A543.2", 22, 0, "6h"},
        {"A432.AQ32.A543.2", 22, 1, "5h"},
        {"A432.AQ32.A543.K", 22, 0, "5h"},
        {"A432.AQ32.A543.K", 25, 0, "6h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + std::to_string(row.combined));
        newRow(row.hand, row.combined);
        heartsAgreedWithCueBid({"1h", "P", "2c", "P", "4h", "P"}, "4hN", 'N');
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 1;
        g.firstRoundControls[4] = row.clubControlOpen;
        EXPECT_EQ(run(mainAfterCueBidRules), row.call);
    }
}

// Partner's new suit at the three level after our hearts were agreed in a quiet auction (no
// help-suit game tries played), South with three aces, a small doubleton and 22 combined: six
// once the clubs are controlled, 3H otherwise. The same over partner's five-level cue bid in
// the suit of his first call, with 19 combined and no short honour.
TEST_F(AfterCueBidRulesTest, SmallSlamOverPartnersNewSuitWithEverySuitControlled) {
    struct Row {
        const char* partnersCall;  // the current call, also saved call D
        const char* lastBid;       // our last bid
        const char* savedA;        // partner's first call
        std::int32_t combined;
        Flag clubControlOpen;
        const char* call;
    };
    const Row rows[] = {
        {"3cN", "2hS", "1hN", 22, 0, "6h"},
        {"3cN", "2hS", "1hN", 22, 1, "3h"},
        {"5cN", "4hS", "1cN", 19, 0, "6h"},
        {"5cN", "4hS", "1cN", 19, 1, "5h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.partnersCall) + " " + std::to_string(row.clubControlOpen));
        newRow("A32.AQ32.A432.32", row.combined);
        auctionSoFar({"1h", "P", "2h", "P", std::string(row.partnersCall, 2), "P"});
        ourRecords(row.lastBid, row.savedA, row.partnersCall);
        setCall(g.nsSavedCallD, row.partnersCall);
        raiseOurHighestSuitBid(kHeartLetter);
        setSideCueBidMade();
        g.auctionLetters[3] = 'N';
        g.auctionLetters[4] = kClubLetter;
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 1;
        g.firstRoundControls[3] = 0;  // partner has shown the diamond control
        g.firstRoundControls[4] = row.clubControlOpen;
        EXPECT_EQ(run(mainAfterCueBidRules), row.call);
    }
}

// Over their Michaels cue bid of our 1H, West's 4D below game, South holds two aces and a
// void in spades, their other major: six. With the void in clubs instead the rule gives way to
// the cheapest bid in hearts.
TEST_F(AfterCueBidRulesTest, SmallSlamOverTheirMichaelsWithAVoidInTheirMajor) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {".AQ32.A5432.A432", "6h"},
        {"A432.AQ32.A5432.", "4h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        newRow(row.hand, 23);
        heartsAgreedWithCueBid({"1h", "2h", "3h", "4d"}, "3hS", 'N');
        g.ewMichaelsCueBid = 1;
        g.michaelsBidderLetter() = 'E';
        theyBid("4dW");
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 1;
        EXPECT_EQ(run(mainAfterCueBidRules), row.call);
    }
}

}  // namespace
