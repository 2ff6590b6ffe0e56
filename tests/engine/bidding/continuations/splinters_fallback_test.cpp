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
// North bid 1H over East's 1D, or 1D over East's 1C.
const LateAuction kPartnersOneHeart{"1hN", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
const LateAuction kPartnersOneDiamond{"1dN", "1dN", "1dN", "1dN", "", "", "", 'b', 1};
// West opened 1C, North overcalled 1H, East jumped to 3C.
const LateAuction kOverTheirThreeClubs{"3cE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
// North bid 2H over East's 1S.
const LateAuction kPartnersTwoHeart{"2hN", "2hN", "2hN", "2hN", "", "", "", 'b', 1};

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
    // The raise with four trumps names partner's hearts as our highest suit even where a pass
    // replaces it.
    EXPECT_EQ(run({"four hearts, 16", "32.KJ32.32.AQ432", kPartnersOneHeart, 18, 15, "1dE", "1dE",
                   nothing, "P"}),
              "P");
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
}

// Their 2C doubled, after their redouble: a call of theirs all the same, so four hearts with
// a singleton and 17 raise partner (G5b); with 16 the redouble leaves a pass (G5c).
void theirRedoubleThenDouble(AGlobal& a) {
    a.redoublerLetter = 'E';
    a.callBidder = kDoubledMark;
}
void theirRedouble(AGlobal& a) {
    a.redoublerLetter = 'E';
}
// Their 1C redoubled may be the answer to a negative double: the opponents play negative
// doubles and are at their second call.
void theirNegativeDoubleAnswer(AGlobal& a) {
    a.sideSeatLetterMark[2] = 'W';
    a.ewCallStage = 2;
    a.ewNegDbl = 1;
}
void ourNegativeDouble(AGlobal& a) {
    a.auctionCharC = 'S';
}

// G5 after their redouble; G11's raise, its pass over partner's one-level call with four
// trumps and 16, and its jump in partner's minor with 19 combined.
TEST_F(SplintersContinuationTest, FallBackRaisesInCompetition) {
    check({
        {"their redouble, their doubled 2C, 17 with a singleton: 2H (G5b)", "AK32.KQ32.2.A432",
         kOverTheirRaise, 18, 17, "2cE", "1cW", theirRedoubleThenDouble, "2h"},
        {"the same, 2C not doubled: 2H (G5b)", "AK32.KQ32.2.A432", kOverTheirRaise, 18, 17, "2cE",
         "1cW", theirRedouble, "2h"},
        {"their redouble, 16: pass (G5c)", "AK32.KQ32.2.A432", kOverTheirRaise, 18, 16, "2cE",
         "1cW", theirRedoubleThenDouble, "P"},
        {"four hearts beside five clubs over partner's 1H, 16: pass (G11)", "32.KJ32.32.AQ432",
         kPartnersOneHeart, 18, 15, "1dE", "1dE", nothing, "P"},
        {"the same with 17: 2H (G11)", "32.KJ32.32.AQ432", kPartnersOneHeart, 18, 16, "1dE", "1dE",
         nothing, "2h"},
        {"four diamonds, 19 combined, four losers: 3D (G11)", "2.AK3.KQ32.AQ432",
         kPartnersOneDiamond, 19, 16, "1cE", "1cE", nothing, "3d"},
    });
}

// Without a fit: the cue bid after our negative double (G4); 3NT with three suits and theirs
// stopped (G10); a flat 15 passes where 16 bids 2NT (G13, G14); the equal two-suiter's top suit
// (G19); the long suit over their redoubled minor, the answer to a negative double, leaves
// partner's call out of the later rules, so no jump shift follows (G18, G24, G32); over their
// 3C, five spades to the ten beside three of partner's hearts, else a pass (G8, G9).
TEST_F(SplintersContinuationTest, FallBackOwnCalls) {
    check({
        {"after our negative double, 16 HCP and six clubs over partner's 2H: the cue bid 2S (G4)",
         "32.K32.A2.AKQ432", kPartnersTwoHeart, 18, 16, "1sE", "1sE", ourNegativeDouble, "2s"},
        {"4-3-3-3, 18, three suits and their hearts stopped: 3NT (G10)", "AQ2.KJ2.432.KQ32",
         kTheirOneHeart, 18, 18, "1hE", "1hE", nothing, "3t"},
        {"balanced 15, hearts stopped: pass (G13)", "KQ32.K3.432.AQ32", kTheirOneHeart, 18, 15,
         "1hE", "", nothing, "P"},
        {"the same with 16: 2NT (G14)", "KQ32.K3.432.AQ32", kTheirOneHeart, 18, 16, "1hE", "",
         nothing, "2t"},
        {"five spades and five clubs opposite partner's 1H: 1S (G19)", "AKJ32.2.32.KQ432",
         kPartnersOneHeart, 18, 16, "1dE", "1dE", nothing, "1s"},
        {"five spades, 17, their 1C redoubled: 1S (G18)", "AKJ32.32.Q32.K32", kTheirOneHeart, 18,
         17, "1hE", "1cZ", nothing, "1s"},
        {"the same as the answer to a negative double: pass (G32)", "AKJ32.32.Q32.K32",
         kTheirOneHeart, 18, 17, "1hE", "1cZ", theirNegativeDoubleAnswer, "P"},
        {"their 3C, three hearts and five spades to the ten: 3S (G8)", "AQT32.K32.A2.432",
         kOverTheirThreeClubs, 18, 17, "3cE", "1cW", nothing, "3s"},
        {"the same with a low third spade: pass (G9)", "AQ432.K32.A2.432", kOverTheirThreeClubs,
         18, 17, "3cE", "1cW", nothing, "P"},
    });
}

}  // namespace
