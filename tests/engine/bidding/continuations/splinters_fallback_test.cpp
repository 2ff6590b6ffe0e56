// The fall-back rules of the continuation with splinters: the middle-strength hands that no
// earlier rule took raise partner, bid a long suit or notrump of their own, name the first
// unbid suit, or pass; none is left without a call.
#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/continuations/splinters_continuation_fixture.h"

namespace {

using namespace splinters_fixture;

const auto nothing = [](AGlobal&) {};

// West opened 1C, North overcalled 1H, East raised to 2C.
const LateAuction kOverTheirRaise{"2cE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
// North opened 1D, East overcalled 1H.
const LateAuction kTheirOneHeart{"1hE", "1dN", "1dN", "1dN", "", "", "", 'b', 1};

// Partner's suit with a fit: four hearts and equal longest suits raise partner (G5); four
// hearts beside a five-card suit raise him as well (G11), to game in his major with 19
// combined; three diamonds headed by the queen are a fit too (G5).
TEST_F(SplintersContinuationTest, FallBackRaises) {
    check({
        {"four hearts, equal suits, 16: 2H", "AK32.KQ32.A32.32", kOverTheirRaise, 18, 16, "2cE",
         "1cW", nothing, "2h"},
        {"four hearts beside five diamonds, 18 combined: 2H", "A2.KJ32.KQ432.32", kOverTheirRaise,
         18, 16, "2cE", "1cW", nothing, "2h"},
        {"the same with 19 combined: 4H", "A2.KJ32.KQ432.32", kOverTheirRaise, 19, 16, "2cE", "1cW",
         nothing, "4h"},
        {"three diamonds headed by the queen: 2D", "KQ32.K2.Q32.AQ32", kTheirOneHeart, 18, 16,
         "1hE", "", nothing, "2d"},
    });
}

// Without a fit: a five-card suit of our own (G18); 2NT with a long minor and their hearts
// stopped (G14); the first unbid suit worth naming with 17 (G27); with 16 and nothing to name,
// the last rule's pass (G32).
TEST_F(SplintersContinuationTest, FallBackWithoutFit) {
    check({
        {"five spades, 16: 1S", "AKJ32.32.Q32.K32", kTheirOneHeart, 18, 16, "1hE", "", nothing,
         "1s"},
        {"four clubs, hearts held: 2NT", "K32.AQ2.Q32.KJ32", kTheirOneHeart, 18, 16, "1hE", "",
         nothing, "2t"},
        {"no heart stopper, 17: the first unbid suit, 1S", "KQ32.432.Q2.AKQ2", kTheirOneHeart, 18,
         17, "1hE", "", nothing, "1s"},
        {"the same with 16: pass", "KQ32.432.Q2.AKQ2", kTheirOneHeart, 18, 16, "1hE", "", nothing,
         "P"},
    });
}

// The long suit of our own is noted as a bid over them, and, as a suit of ours rather than an
// answer to partner, leaves our saved call E alone; 2NT over their one-level call is a jump.
TEST_F(SplintersContinuationTest, FallBackNotes) {
    EXPECT_EQ(
        run({"five spades", "AKJ32.32.Q32.K32", kTheirOneHeart, 18, 16, "1hE", "", nothing, "1s"}),
        "1s");
    EXPECT_EQ(g.auctionFlagE, 1);
    EXPECT_EQ(ourSavedCallE(kCallStrain), kUnset);
    EXPECT_EQ(run({"2NT", "K32.AQ2.Q32.KJ32", kTheirOneHeart, 18, 16, "1hE", "", nothing, "2t"}),
              "2t");
    EXPECT_EQ(madeJumpShift(), 1);
}

}  // namespace
