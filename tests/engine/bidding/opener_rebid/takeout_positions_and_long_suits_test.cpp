#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

namespace {

using TakeoutPositionsAndLongSuitsTest = ThirdCallTest;

// Partner's 1D over our 1C with a weak four-card spade suit in a 12-count: 1NT at the Advanced
// level, the spades at the Basic level. Partner's 1D stands as our side's saved call A, as the
// responder's own call records it.
TEST_F(TakeoutPositionsAndLongSuitsTest, DiamondResponseOverOurClubs) {
    for (const Flag advanced : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(advanced);
        EXPECT_EQ(northThirdCall("T432.AK2.J32.KJ2 - - -", kNorth, {"1c", "P", "1d", "P"}, 'c',
                                 [&] {
                                     g.levelAdvanced = advanced;
                                     g.nsTwoWeakBid = 1;
                                     recordContractAsSideBid();
                                 }),
                  advanced ? "1t" : "1s")
            << history();
    }
}

// Partner raised our six spades over their clubs: 20 points jump to game, with the jump-bid
// mark.
TEST_F(TakeoutPositionsAndLongSuitsTest, OpenersLongSuitJumpsToGame) {
    EXPECT_EQ(northThirdCall("AKJ432.K2.A32.32 - - -", kNorth, {"1s", "2c", "2s", "P"}, 's',
                             [this] { g.levelAdvanced = 1; }),
              "4s")
        << history();
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// Our six-card spade overcall raised to three by partner over their double, at the Advanced
// level: with 16 points between us the suit goes on to game (the cheapest spade bid); the
// combined count is the rule's floor, so one point less (the heart jack a ten) passes.
TEST_F(TakeoutPositionsAndLongSuitsTest, LongSuitRaisedOverTheirDoubleAtTheFloor) {
    EXPECT_EQ(northThirdCall("AQ9843.AJ85.6.86 - - -", kWest, {"1d", "1s", "X", "3s", "P"}, 's',
                             [this] {
                                 g.levelAdvanced = 1;
                             }),
              "4s")
        << history() << " combined " << g.combinedPoints;
    EXPECT_EQ(northThirdCall("AQ9843.AT85.6.86 - - -", kWest, {"1d", "1s", "X", "3s", "P"}, 's',
                             [this] { g.levelAdvanced = 1; }),
              "P")
        << history() << " combined " << g.combinedPoints;
}

// Partner redoubled their takeout double and they ran to 1NT: seven good spades and 19 points
// jump to the three level.
TEST_F(TakeoutPositionsAndLongSuitsTest, LongSuitJumpsUnderPartnersRedouble) {
    EXPECT_EQ(northThirdCall("AKQJ432.K2.K2.32 - - -", kNorth, {"1s", "X", "XX", "1t"}, 's',
                             [this] {
                                 g.auctionFlagA = 1;
                                 g.redoublerLetter = 'S';
                                 g.ewBidRuleMark = 1;
                             }),
              "3s")
        << history();
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// Partner's takeout redouble with partner's negative double on record: a pass, after which the
// side chooses afresh (stage 0); after partner's pass the stage stands.
TEST_F(TakeoutPositionsAndLongSuitsTest, PassUnderPartnersTakeoutPosition) {
    struct Case {
        std::string why;
        std::vector<std::string> auction;
        bool opener;
        std::int32_t stage;
    };
    const std::vector<Case> cases = {
        {"partner redoubled", {"1s", "X", "XX", "2c"}, true, 0},
        {"partner passed", {"1s", "X", "P", "2c"}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northThirdCall("AQ432.K32.Q32.32 - - -", kNorth, c.auction, 's',
                                 [&] {
                                     g.auctionFlagA = 1;
                                     g.redoublerLetter = 'S';
                                     g.ewBidRuleMark = 1;
                                     g.auctionCharB = 'S';
                                     g.nsCallStage = 2;
                                     if (!c.opener) g.sideSeatLetterMark[1] = kUnset;
                                 }),
                  "P")
            << history();
        EXPECT_EQ(g.nsCallStage, c.stage);
    }
}

// Partner's limit raise of our six spades with the opponents silent, two aces and slam-going
// values: the jump to six needs a void (or a bare ace) in a suit they bid, and with no bid of
// theirs there is none; the hand bids game.
TEST_F(TakeoutPositionsAndLongSuitsTest, LongSuitSlamNeedsShortnessInTheirSuit) {
    EXPECT_EQ(northThirdCall("AKJ432.A2.KQ2.32 - - -", kNorth, {"1s", "P", "3s", "P"}, 's',
                             [this] { g.levelAdvanced = 1; }),
              "4s")
        << history() << " combined " << g.combinedPoints;
}

}  // namespace

namespace {

// Rule 12: partner's 4NT over our three-level suit is answered by the Blackwood steps (one ace:
// 5D) only while he is on record as the 4NT asker; a 4NT of his not recorded as an ask is no
// ace ask, and the later rules pass the contract he chose.
TEST_F(TakeoutPositionsAndLongSuitsTest, PartnersFourNotrumpOverOurThreeLevelSuit) {
    for (const char asker : {'S', kNoStrain}) {
        SCOPED_TRACE(std::string("asker ") + asker);
        EXPECT_EQ(northThirdCall("32.KQJ9432.A32.2 - - -", kNorth, {"3h", "P", "4t", "P"}, 'h',
                                 [&] {
                                     g.nsBlackwood = 1;
                                     g.nsRkc = 0;
                                     g.auctionLetterPair[2] = asker;
                                 }),
                  asker == 'S' ? "5d" : "P")
            << history();
    }
}

}  // namespace
