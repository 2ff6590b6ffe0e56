#include "engine/bidding/continuations/splinters_continuation.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/continuations/splinters_continuation_fixture.h"

namespace {

using namespace splinters_fixture;

// The notes and switches a row writes after the deal.
void partnerJumped(AGlobal& g) {
    g.seatFlagG[seatIndexNEWS(kNorth)] = 1;  // North's jump shift
}
void weJumped(AGlobal& g) {
    g.sideFlagE[1] = 1;  // North-South made a jump bid
}
void weDoubled(AGlobal& g) {
    g.auctionCharC = 'S';  // South's negative-double sequence
}
void rhoPassed(AGlobal& g) {
    g.southPassCount = 1;  // East has passed since South's bid
}
void splinters(AGlobal& g) {
    g.nsSplinter = 1;
}

// South opened 1C, West overcalled 1D, North jump-shifted to 2S, East passed.
const LateAuction kTwoSpadeJump{"2sN", "2sN", "2sN", "1cS", "", "", "", 'b', 2};

// Four spades after partner's jump shift: the splinter in their suit with a low singleton or a
// void and the convention on; a singleton king, or the convention off, raises to game.
TEST_F(SplintersContinuationTest, SplinterInTheirSuit) {
    const auto on = [](AGlobal& g) {
        partnerJumped(g);
        rhoPassed(g);
        splinters(g);
    };
    const auto off = [](AGlobal& g) {
        partnerJumped(g);
        rhoPassed(g);
    };
    check({
        {"a low singleton diamond: 4D", "KQ32.A32.2.AQ432", kTwoSpadeJump, 22, -1, "1dW", "1dW", on,
         "4d"},
        {"a void in diamonds: 4D", "KQ32.A432..AQ432", kTwoSpadeJump, 22, -1, "1dW", "1dW", on,
         "4d"},
        {"a singleton king of diamonds: 4S", "KQ32.A32.K.Q5432", kTwoSpadeJump, 22, -1, "1dW",
         "1dW", on, "4s"},
        {"the convention off: 4S", "KQ32.A32.2.AQ432", kTwoSpadeJump, 22, -1, "1dW", "1dW", off,
         "4s"},
        {"19 combined: no splinter, 4S", "KQ32.A32.2.AQ432", kTwoSpadeJump, 19, -1, "1dW", "1dW",
         on, "4s"},
    });
}

// South opened 1D, West overcalled 1S, North jump-shifted to 3C, East bid game in spades.
const LateAuction kOverTheirGame{"4sE", "3cN", "3cN", "1dS", "", "", "", 'b', 2};

// Partner's minor is our free suit over their game: six with 23 combined, seven with 26, and
// below that the suit at the cheapest level.
TEST_F(SplintersContinuationTest, SlamInPartnersSuitOverTheirGame) {
    check({
        {"22 combined: 5C", "A2.AK3.K32.KQ432", kOverTheirGame, 22, -1, "4sE", "1sW", partnerJumped,
         "5c"},
        {"23 combined: 6C", "A2.AK3.K32.KQ432", kOverTheirGame, 23, -1, "4sE", "1sW", partnerJumped,
         "6c"},
        {"25 combined: 6C", "A2.AK3.K32.KQ432", kOverTheirGame, 25, -1, "4sE", "1sW", partnerJumped,
         "6c"},
        {"26 combined: 7C", "A2.AK3.K32.KQ432", kOverTheirGame, 26, -1, "4sE", "1sW", partnerJumped,
         "7c"},
    });
}

// South opened 1C, West overcalled 1D, North jump-shifted to 2H, East passed.
const LateAuction kTwoHeartJump{"2hN", "2hN", "2hN", "1cS", "", "", "", 'b', 2};
// South opened 1S, West overcalled 2D, North jump-shifted to 3C, East passed.
const LateAuction kThreeClubJump{"3cN", "3cN", "3cN", "1sS", "", "", "", 'b', 2};

// No free five-card suit: 2NT with a balanced 14 and their suit stopped; game in partner's
// major with 16 combined; five of his minor with shortness in their suit; notrump with a
// balanced 17; spades over his two hearts; else his suit again; a pass without 14 points or
// without a call of partner's.
TEST_F(SplintersContinuationTest, WithoutAFreeSuit) {
    check({
        {"balanced 15 with A-Q-x of diamonds: 2NT", "KJ2.Q32.AQ3.K432", kTwoHeartJump, 18, -1,
         "1dW", "1dW", partnerJumped, "2t"},
        {"three hearts, 16 combined: 4H", "K32.Q32.432.AJ32", kTwoHeartJump, 16, -1, "1dW", "1dW",
         partnerJumped, "4h"},
        {"four spades with the jack second: 2S", "KJ32.32.432.AK32", kTwoHeartJump, 14, 14, "1dW",
         "1dW", partnerJumped, "2s"},
        {"the ten second in spades: 3H", "KT32.32.432.AK32", kTwoHeartJump, 14, 14, "1dW", "1dW",
         partnerJumped, "3h"},
        {"13 points: pass", "KJ32.32.432.AK32", kTwoHeartJump, 14, 13, "1dW", "1dW", partnerJumped,
         "P"},
        {"a singleton diamond and 18 with shortness: 5C", "AK32.KQ32.2.Q432", kThreeClubJump, 14,
         16, "2dW", "2dW", partnerJumped, "5c"},
        {"balanced 17 with a diamond stopper: 3NT", "AK32.KQ2.K32.Q32", kThreeClubJump, 14, 17,
         "2dW", "2dW", partnerJumped, "3t"},
        {"our own jump bid, no call of partner's: pass",
         "K432.Q32.J32.K32",
         {"3hS", "3hS", "3hS", "1cS", "", "", "", 'b', 2},
         14,
         -1,
         "1dW",
         "1dW",
         weJumped,
         "P"},
    });
}

// Partner has no call and South holds a strong two-suiter: after our negative-double sequence
// the top suit, jumping to three with 22 counting shortness below it; otherwise the second suit
// at the cheapest level.
TEST_F(SplintersContinuationTest, StrongTwoSuiterWithoutPartnersCall) {
    const LateAuction overTwoClubs{"2cE", "1sS", "1sS", "1sS", "", "", "", 'b', 2};
    check({
        {"22 with shortness after our double: 3S", "AKQ32.AKJ32.2.32", overTwoClubs, 22, 21, "2cE",
         "2cE", weDoubled, "3s"},
        {"19 after our double: 2S", "AKQ32.AKJ32.2.32", overTwoClubs, 22, 19, "2cE", "2cE",
         weDoubled, "2s"},
        {"no double: the second suit, 2H", "AKQ32.AKJ32.2.32", overTwoClubs, 22, 19, "2cE", "2cE",
         [](AGlobal&) {}, "2h"},
    });
}

// The jump to three marks the jump shift, our side's bid note and the strong two-suiter note.
TEST_F(SplintersContinuationTest, StrongTwoSuiterJumpNotes) {
    const Row r{"22 with shortness after our double",
                "AKQ32.AKJ32.2.32",
                {"2cE", "1sS", "1sS", "1sS", "", "", "", 'b', 2},
                22,
                21,
                "2cE",
                "2cE",
                weDoubled,
                "3s"};
    EXPECT_EQ(run(r), "3s");
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(ourSideFlagB(), 1);
    EXPECT_EQ(g.auctionFlagE, 1);
}

// East opened 2S, North bid 3NT (our side's two-level mark stands); South to act over it.
const LateAuction kThreeNotrumpOverTwo{"3tN", "3tN", "3tN", "3tN", "", "", "", 'b', 1};
const auto twoLevelMark = [](AGlobal& g) { g.nsSideMarkF = 1; };
const auto benjamin = [](AGlobal& g) {
    g.nsSideMarkF = 1;
    g.ewBenjaminTwos = 1;
};

// Partner's 3NT over their two-level opening: 6NT with four aces and 20, or three aces and 22
// with their suit short and no ace there; notrump at the cheapest level with 19 and three
// aces; else a pass, except over a Benjamin two diamonds.
TEST_F(SplintersContinuationTest, OverPartnersThreeNotrump) {
    check({
        {"four aces, 21: 6NT", "AK32.AQ2.A32.A32", kThreeNotrumpOverTwo, 25, -1, "2sE", "",
         twoLevelMark, "6t"},
        {"three aces, 22, K-Q of their diamonds: 6NT", "AK32.AQ32.KQ.A32", kThreeNotrumpOverTwo, 25,
         -1, "2dE", "", twoLevelMark, "6t"},
        {"three aces, 21: 4NT", "AK32.AQ32.KJ.A32", kThreeNotrumpOverTwo, 25, -1, "2dE", "",
         twoLevelMark, "4t"},
        {"twelve points: pass", "AQ432.K32.2.Q432", kThreeNotrumpOverTwo, 25, -1, "2dE", "",
         twoLevelMark, "P"},
        {"over their Benjamin two diamonds: five spades, 4S", "AQ432.K32.2.Q432",
         kThreeNotrumpOverTwo, 25, -1, "2dE", "", benjamin, "4s"},
    });
}

// North opened 1NT and East overcalled 2H.
const LateAuction kOneNotrumpOvercalled{"2hE", "1tN", "1tN", "1tN", "", "", "", 'b', 1};

// Over their two-level overcall of partner's 1NT: the Lebensohl relay to three clubs with a
// weak hand and the convention on; without it 15 points or fewer pass.
TEST_F(SplintersContinuationTest, LebensohlOverTheirOvercall) {
    const auto lebensohl = [](AGlobal& g) {
        g.nsSideMarkF = 1;
        g.nsLebensohl = 1;
    };
    check({
        {"ten points, Lebensohl on: 3C", "K32.32.QJ432.K32", kOneNotrumpOvercalled, 21, 10, "2hE",
         "", lebensohl, "3c"},
        {"ten points, Lebensohl off: pass", "K32.32.QJ432.K32", kOneNotrumpOvercalled, 21, 10,
         "2hE", "", twoLevelMark, "P"},
        {"over two clubs: no relay, pass",
         "K32.32.QJ432.K32",
         {"2cE", "1tN", "1tN", "1tN", "", "", "", 'b', 1},
         21,
         10,
         "2cE",
         "",
         lebensohl,
         "P"},
    });
}

// West opened 1C, North overcalled 1S, East passed or raised to 2C.
const LateAuction kOneSpadeOvercall{"1sN", "1sN", "1sN", "1sN", "", "", "", 'b', 1};
const LateAuction kOverTheirRaise{"2cE", "1sN", "1sN", "1sN", "", "", "", 'b', 1};
const auto nothing = [](AGlobal&) {};

// Partner bid a suit: a weak hand passes; a strong balanced hand with their suit stopped jumps
// in notrump (2NT with 21 or 22, 3NT with 24).
TEST_F(SplintersContinuationTest, PartnersSuitStrongNotrumpOrPass) {
    check({
        {"ten points: pass", "K32.Q32.J432.Q32", kOverTheirRaise, 14, 10, "2cE", "1cW", nothing,
         "P"},
        {"22 balanced, clubs stopped: 2NT", "AQ2.KQ32.AQ3.K32", kOneSpadeOvercall, 26, 22, "1cW",
         "1cW", nothing, "2t"},
        {"24 balanced, clubs stopped: 3NT", "AQ2.KQ32.AQ3.K32", kOneSpadeOvercall, 26, 24, "1cW",
         "1cW", nothing, "3t"},
    });
}

// North overcalled 1H, East bid 2C: a five-card spade suit with 19 points jumps to 3S; with 16
// high-card points and no earlier call of theirs it is bid at the cheapest level.
TEST_F(SplintersContinuationTest, NewSuitOverPartnersSuit) {
    const LateAuction overOneHeart{"2cE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
    check({
        {"20 high-card points: 3S", "AKJ32.K32.AQ2.K2", overOneHeart, 24, 19, "2cE", "", nothing,
         "3s"},
        {"16 high-card points: 2S", "AKJ32.K32.Q32.K2", overOneHeart, 24, 19, "2cE", "", nothing,
         "2s"},
        {"16 high-card points after their two calls: 3S", "AKJ32.K32.Q32.K2", overOneHeart, 24, 19,
         "2cE", "1cW", nothing, "3s"},
    });
}

// Partner has no call and West's 1NT overcall of South's 1H is the current call: a double with
// a balanced 16; a pass with 15.
TEST_F(SplintersContinuationTest, DoubleOfTheirOneNotrump) {
    const LateAuction overTheirNotrump{"1tW", "1hS", "1hS", "1hS", "", "", "", 'b', 1};
    for (const auto& [hand, hcp, expected] :
         {std::tuple{"AQ2.KQ432.K32.Q2", 16, "Db"}, std::tuple{"AQ2.KQ432.Q32.Q2", 15, "P"}}) {
        SCOPED_TRACE(hand);
        resetSharedGlobalForTests();
        reach(southHolds(hand), overTheirNotrump, 20);
        g.auctionHistory = {"P", "P", "1h", "1t", "P", "P"};
        setCall(g.ewLastBid, "1tW");
        g.ewLastBidStrain = 't';
        setCall(g.ewSavedCallA, "1tW");
        handPoints = hcp;
        preamble();
        continuationRulesWithSplinters();
        ASSERT_EQ(g.auctionHistory.size(), 7U);
        EXPECT_EQ(g.auctionHistory.back(), expected);
    }
}

// Partner cue-bid their hearts: a free minor at the cheapest level, game in a six-card major,
// and without a five-card suit a four-card spade suit outside their two strains.
TEST_F(SplintersContinuationTest, AnswersToPartnersCueBid) {
    const LateAuction cueBid{"2hN", "2hN", "2hN", "1cS", "", "", "", 'b', 2};
    check({
        {"five diamonds: 3D", "KQ32.32.AJ432.32", cueBid, 20, -1, "1hW", "", nothing, "3d"},
        {"six spades: 4S", "KJ9432.32.A32.32", cueBid, 20, -1, "1hW", "", nothing, "4s"},
        {"four spades, their hearts and clubs: 2S", "K432.32.Q32.K432", cueBid, 20, -1, "1hW",
         "1cE", nothing, "2s"},
    });
}

// East opened 1H and North bid 3NT, or East overcalled North's 1NT with 2H. With six hearts
// (their suit) and no other five-card suit there is no free suit to bid: where a rule names that
// suit the seat passes rather than leave its turn without a call.
TEST_F(SplintersContinuationTest, NoFreeSuitToBidIsAPass) {
    const LateAuction overTheirHearts{"3tN", "3tN", "3tN", "3tN", "", "", "", 'b', 1};
    check({
        {"16 points, six of their hearts: pass", "AQ.KQJ932.K32.32", overTheirHearts, 25, 16, "1hE",
         "1hE", nothing, "P"},
        {"16 points, six spades: 4S", "KQJ932.AQ.K32.32", overTheirHearts, 25, 16, "1hE", "1hE",
         nothing, "4s"},
        {"21 with shortness, six of East's hearts, East's only call: pass", "A2.AKQ932.K2.A32",
         kOneNotrumpOvercalled, 25, 21, "2hE", "2hE", nothing, "P"},
        {"21 with shortness, six of East's hearts, West opened 1D: pass", "A2.AKQ932.K2.A32",
         kOneNotrumpOvercalled, 25, 21, "2hE", "1dW", nothing, "P"},
        {"21 with shortness, six spades, East's only call: 3S", "AKQ932.A2.K2.A32",
         kOneNotrumpOvercalled, 25, 21, "2hE", "2hE", nothing, "3s"},
    });
}

// North's 1NT overcalled by East's 2H, no earlier call of theirs: with A-K-Q-J sixth in spades,
// two aces and East's hearts our first short suit, six spades needs two short suits: two
// singletons, the first the ace or a low card, or with 21 points counting the shortness. A
// single short suit, a low singleton or a void, bids spades at the cheapest level.
TEST_F(SplintersContinuationTest, SixOfOurSuitNeedsTwoShortSuits) {
    check({
        {"two low singletons: 6S", "AKQJ32.2.2.AK432", kOneNotrumpOvercalled, 25, 19, "2hE", "",
         nothing, "6s"},
        {"two singletons, the first the king, 23: 6S", "AKQJ32.K.2.A5432",
         kOneNotrumpOvercalled, 25, 23, "2hE", "", nothing, "6s"},
        {"two singletons, the first the king, 19: 2S", "AKQJ32.K.2.A5432",
         kOneNotrumpOvercalled, 25, 19, "2hE", "", nothing, "2s"},
        {"one low singleton in their hearts: 2S", "AKQJ32.2.K32.A32", kOneNotrumpOvercalled, 25,
         19, "2hE", "", nothing, "2s"},
        {"one void in their hearts: 2S", "AKQJ32..K432.A32", kOneNotrumpOvercalled, 25, 19,
         "2hE", "", nothing, "2s"},
    });
}

// Partner's jump shift in spades is our free suit too: with 23 combined we ask for aces and
// name spades as our suit (Blackwood on); with 22 the splinter in their diamonds follows.
TEST_F(SplintersContinuationTest, AceAskInPartnersMajor) {
    const auto on = [](AGlobal& g) {
        partnerJumped(g);
        rhoPassed(g);
        splinters(g);
        g.nsBlackwood = 1;
    };
    check({
        {"23 combined: 4NT", "AKQ32.A32.2.Q432", kTwoSpadeJump, 23, -1, "1dW", "1dW", on, "4t"},
        {"22 combined: 4D", "AKQ32.A32.2.Q432", kTwoSpadeJump, 22, -1, "1dW", "1dW", on, "4d"},
    });
    EXPECT_EQ(ourHighestSuitBid(), 's');
}

// Partner's minor and a strong hand with A-K-Q fifth in spades, their suit unstopped: a jump
// shift in spades, to three over a one-level call and to four over a two-level call below it.
TEST_F(SplintersContinuationTest, JumpShiftInAGoodMajorOverPartnersMinor) {
    check({
        {"North 1C, East 1D: 3S",
         "AKQ32.KQ2.32.AK2",
         {"1dE", "1cN", "1cN", "1cN", "", "", "", 'b', 1},
         24,
         21,
         "1dE",
         "",
         nothing,
         "3s"},
        {"West 1D, North 2C: 4S",
         "AKQ32.KQ2.32.AK2",
         {"2cN", "2cN", "2cN", "2cN", "", "", "", 'b', 1},
         24,
         21,
         "1dW",
         "",
         nothing,
         "4s"},
        {"diamonds stopped: 2NT",
         "AKQ32.KQ2.A2.K32",
         {"2cN", "2cN", "2cN", "2cN", "", "", "", 'b', 1},
         24,
         21,
         "1dW",
         "",
         nothing,
         "2t"},
    });
}

}  // namespace
