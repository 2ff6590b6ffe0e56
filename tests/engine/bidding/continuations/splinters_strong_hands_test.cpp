// The strong and middle-strength hands of the continuation with splinters: the balanced strong
// rules, the competitive actions opposite a partner without a call, and the unbalanced rules.
#include <string>
#include <vector>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/continuations/splinters_continuation_fixture.h"

namespace {

using namespace splinters_fixture;

const auto nothing = [](AGlobal&) {};
const auto michaels = [](AGlobal& g) { g.nsMichaelsCueB = 1; };
// The calls so far, North the dealer, for the rows that double.
const auto overTheirGame = [](AGlobal& g) { g.auctionHistory = {"1h", "4s"}; };
const auto overTheirTwoSpades = [](AGlobal& g) {
    g.auctionHistory = {"P", "P", "1d", "1s", "P", "2s"};
};
const auto overTheirThreeHearts = [](AGlobal& g) {
    g.auctionHistory = {"P", "P", "1s", "3h", "P", "P"};
};
const auto overPartnersGame = [](AGlobal& g) {
    g.auctionHistory = {"1h", "1s", "P", "P", "4h", "P"};
};

// West opened 1C, North overcalled 1H, East raised to 2C.
const LateAuction kOverTheirRaise{"2cE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
// North overcalled 1H and East jumped to game in spades.
const LateAuction kOverTheirGame{"4sE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};

// A balanced strong hand opposite partner's overcall: 3NT with their suit doubly held; game in his
// major with four trumps, 22 counting shortness and two suits stopped at most; without the fourth
// trump and without a stopper, the cue bid of their suit; over their game, the double with 20
// high-card points and their suit stopped, else a pass.
TEST_F(SplintersContinuationTest, BalancedStrongHands) {
    check({
        {"23 balanced, A-Q-x of their clubs: 3NT", "AQ2.K32.AKJ2.AQ2", kOverTheirRaise, 30, -1,
         "2cE", "1cW", nothing, "3t"},
        {"four hearts, 22: 4H", "AK32.QJ32.J32.32", kOverTheirRaise, 26, 22, "2cE", "1cW", nothing,
         "4h"},
        {"three hearts, clubs unstopped: the cue bid 3C", "AK32.QJ2.J432.32", kOverTheirRaise, 26,
         22, "2cE", "1cW", nothing, "3c"},
        {"over 4S, 21 high-card points, spades held: double", "KQJ2.A2.AQ32.KQ2", kOverTheirGame,
         26, -1, "4sE", "", overTheirGame, "Db"},
        {"over 4S, 19 high-card points: pass", "KQJ2.A2.AQ32.K32", kOverTheirGame, 26, 21, "4sE",
         "", overTheirGame, "P"},
    });
}

// The cue bid forces: our side's flag B goes up. The double over their game marks the doubler.
TEST_F(SplintersContinuationTest, BalancedStrongNotes) {
    EXPECT_EQ(
        run({"cue bid", "AK32.QJ2.J432.32", kOverTheirRaise, 26, 22, "2cE", "1cW", nothing, "3c"}),
        "3c");
    EXPECT_EQ(ourSideFlagB(), 1);
    EXPECT_EQ(
        run({"double", "KQJ2.A2.AQ32.KQ2", kOverTheirGame, 26, -1, "4sE", "", overTheirGame, "Db"}),
        "Db");
    EXPECT_TRUE(hasDoubled());
}

// North overcalled 1H over East's 1S and has now bid game in hearts himself.
const LateAuction kPartnersGame{"4hN", "4hN", "4hN", "1hN", "", "", "", 'b', 2};

// Over partner's game the balanced strong hand with 21 high-card points and spades held meets
// the double of a game: partner's bid is never doubled, and the seat passes rather than leave
// its turn without a call.
TEST_F(SplintersContinuationTest, NoDoubleOfPartnersGame) {
    EXPECT_EQ(run({"21 high-card points over partner's 4H", "KQJ2.32.AQ32.AKQ", kPartnersGame, 26,
                   -1, "1sE", "1sE", overPartnersGame, "P"}),
              "P");
    EXPECT_FALSE(hasDoubled());
}

// South opened 1S, West overcalled 2H, North passed: West's 2H (or his jump to 3H) is the
// current call and partner has no call.
const LateAuction kTheirTwoHearts{"2hW", "1sS", "1sS", "1sS", "", "", "", 'b', 1};
const LateAuction kTheirThreeHearts{"3hW", "1sS", "1sS", "1sS", "", "", "", 'b', 1};
// South opened 1C, West overcalled 1H.
const LateAuction kTheirOneHeart{"1hW", "1cS", "1cS", "1cS", "", "", "", 'b', 1};

// Opposite a partner without a call: without a five-card suit, the double; a six-card major
// with eight losers, the jump shift below the three level and the double over a three-level
// call; with the Michaels cue bid on and six losers, the cue bid in their suit; a six-card
// suit with ten tricks and length over their one-level call, a jump in it.
TEST_F(SplintersContinuationTest, CompetitiveActionsWithoutPartnersCall) {
    check({
        {"4-4-4-1, short in their spades: double",
         "2.AQ32.AK32.KQ32",
         {"2sE", "1dS", "1dS", "1dS", "", "", "", 'b', 1},
         24,
         19,
         "2sE",
         "2sE",
         overTheirTwoSpades,
         "Db"},
        {"six spades, eight half losers: 3S", "AKQJ32.2.AK32.32", kTheirTwoHearts, 24, 20, "2hW",
         "2hW", nothing, "3s"},
        {"the same over 3H: double", "AKQJ32.2.AK32.32", kTheirThreeHearts, 24, 20, "3hW", "2hW",
         overTheirThreeHearts, "Db"},
        {"six half losers, Michaels on: 3H", "AKQJ32.2.AKQ2.32", kTheirTwoHearts, 24, 20, "2hW",
         "2hW", michaels, "3h"},
        {"six half losers, Michaels off: 3S", "AKQJ32.2.AKQ2.32", kTheirTwoHearts, 24, 20, "2hW",
         "2hW", nothing, "3s"},
        {"six solid spades, fourteen half losers: 2S", "AKQJ32.32.32.432", kTheirOneHeart, 24, 19,
         "1hW", "1hW", nothing, "2s"},
    });
}

// Their bid is in our long suit, so there is no free suit to bid: the long-suit rules stay
// out and the hand doubles (a seven-card suit over their two-level bid, a six-card suit with
// ten tricks over their one-level bid), with no jump shift noted.
const auto overTheirOneSpade = [](AGlobal& g) {
    g.auctionHistory = {"P", "P", "1c", "1s", "P", "P"};
};
const auto overTheirTwoSpadesOverClub = [](AGlobal& g) {
    g.auctionHistory = {"P", "P", "1c", "2s", "P", "P"};
};
const LateAuction kTheirOneSpadeOverClub{"1sW", "1cS", "1cS", "1cS", "", "", "", 'b', 1};
const LateAuction kTheirTwoSpadesOverClub{"2sW", "1cS", "1cS", "1cS", "", "", "", 'b', 1};

TEST_F(SplintersContinuationTest, CompetitiveActionsInTheirSuit) {
    check({
        {"seven solid spades over their 2S: double", "AKQJ432.32.32.43", kTheirTwoSpadesOverClub,
         24, 19, "2sW", "2sW", overTheirTwoSpadesOverClub, "Db"},
        {"six solid spades over their 1S: double", "AKQJ32.32.32.432", kTheirOneSpadeOverClub, 24,
         19, "1sW", "1sW", overTheirOneSpade, "Db"},
    });
    run({"no jump noted", "AKQJ32.32.32.432", kTheirOneSpadeOverClub, 24, 19, "1sW", "1sW",
         overTheirOneSpade, "Db"});
    EXPECT_EQ(madeJumpShift(), 0);
}

// The double over a three-level call leaves the has-doubled mark clear; the jump in the free
// suit over a one-level call is noted as a jump shift and in the auction's flag E.
TEST_F(SplintersContinuationTest, CompetitiveActionsNotes) {
    EXPECT_EQ(run({"over 3H", "AKQJ32.2.AK32.32", kTheirThreeHearts, 24, 20, "3hW", "2hW",
                   overTheirThreeHearts, "Db"}),
              "Db");
    EXPECT_FALSE(hasDoubled());
    EXPECT_EQ(
        run({"over 1H", "AKQJ32.32.32.432", kTheirOneHeart, 24, 19, "1hW", "1hW", nothing, "2s"}),
        "2s");
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(g.auctionFlagE, 1);
}

// North opened 1D (or 1C), East overcalled.
const LateAuction kTheirOneHeartOverDiamond{"1hE", "1dN", "1dN", "1dN", "", "", "", 'b', 1};
const LateAuction kTheirTwoHeartsOverDiamond{"2hE", "1dN", "1dN", "1dN", "", "", "", 'b', 1};
const LateAuction kTheirOneDiamondOverClub{"1dE", "1cN", "1cN", "1cN", "", "", "", 'b', 1};

// The unbalanced rules: a middle-strength spade-club two-suiter bids spades over their hearts;
// a strong 4-4-4-1 with four of partner's hearts jumps in them; a strong hand whose long suit is
// their suit bids notrump; a strong single-suiter no other rule takes jump-shifts in its suit.
TEST_F(SplintersContinuationTest, UnbalancedAndMiddleStrengthHands) {
    check({
        {"16 points, spades and clubs over their hearts: 1S", "AKJ32.32.2.AKJ32",
         kTheirOneHeartOverDiamond, 24, 16, "1hE", "", nothing, "1s"},
        {"4-4-4-1 with four hearts, 20: 4H", "AQ32.KQ32.AK32.2", kOverTheirRaise, 26, 20, "2cE",
         "1cW", nothing, "4h"},
        {"six of their hearts, eight half losers: 2NT", "A2.AKQJ32.AK2.32",
         kTheirTwoHeartsOverDiamond, 26, 21, "2hE", "2hE", nothing, "2t"},
        {"six spades over their 1D: 2S", "AKQJ32.AK2.2.K32", kTheirOneDiamondOverClub, 26, 22,
         "1dE", "1dE", nothing, "2s"},
    });
}

// North opened 1H (or 1C) and East overcalled.
const LateAuction kTheirOneSpade{"1sE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
const LateAuction kTheirTwoDiamonds{"2dE", "1hN", "1hN", "1hN", "", "", "", 'b', 1};
const LateAuction kTheirOneDiamondOverOneClub{"1dE", "1cN", "1cN", "1cN", "", "", "", 'b', 1};

// The shapely strong hands with more than eight half losers: four of partner's hearts jump two
// levels, one less over their call below hearts; a five-card spade suit over partner's clubs is
// bid at the cheapest level; with three of partner's suit and a five-card suit, notrump with
// their suit stopped, else the forcing cue bid of their suit; partner's game stands with 21
// combined.
TEST_F(SplintersContinuationTest, ShapelyStrongHands) {
    check({
        {"4-4-4-1 with four hearts over 1S: 3H", "K432.Q432.KQ32.A", kTheirOneSpade, 24, 19, "1sE",
         "1sE", nothing, "3h"},
        {"the same over their 2D: 3H", "K432.Q432.A.KQ32", kTheirTwoDiamonds, 24, 19, "2dE", "2dE",
         nothing, "3h"},
        {"three hearts, five diamonds, a low singleton in their spades: the cue bid 2S",
         "2.Q32.KQ432.KQJ2", kTheirOneSpade, 24, 22, "1sE", "", nothing, "2s"},
        {"the same with the singleton ace of spades: 1NT", "A.432.KQ432.KQJ2", kTheirOneSpade, 24,
         22, "1sE", "", nothing, "1t"},
        {"partner's game in hearts, 21 combined: pass", "2.Q32.KQ432.KQJ2", kPartnersGame, 21, 22,
         "1sE", "", nothing, "P"},
        {"five spades over partner's clubs: 1S", "AKJ32.2.K32.Q432", kTheirOneDiamondOverOneClub,
         24, 22, "1dE", "", nothing, "1s"},
    });
}

// West opened 1NT, South doubled it and North answered 2C: their only bid is notrump, and they
// have named no suit to cue-bid. A strong hand that would cue-bid their last suit bids on
// instead: with both majors, five spades and five hearts and three losers, spades.
const LateAuction kPartnersAnswerOverTheirNotrump{"2cN", "2cN", "2cN", "", "", "", "", 'b', 2};
// Their last-bid strain records suit bids only: after their 1NT alone it is blank.
const auto theirNotrumpOnly = [](AGlobal& g) { g.ewLastBidStrain = ' '; };

TEST_F(SplintersContinuationTest, NoCueBidOverTheirNotrumpAlone) {
    check({
        {"5-5 in the majors, 21 high-card points, three losers: 2S", "AKQ54.AKJ54.A2.2",
         kPartnersAnswerOverTheirNotrump, 24, -1, "1tW", "1tW", theirNotrumpOnly, "2s"},
    });
}

// South opened 1S and West overcalled 1NT (or jumped to 3NT); North and East passed. Their
// last bid is notrump: the Michaels cue bid has no suit of theirs to name (2NT or 4NT would be
// a natural or ace-asking notrump, not a cue bid), so the strong six-card spade suit with six
// half losers jumps to 3S over 1NT and doubles 3NT, as with the convention off.
const LateAuction kTheirOneNotrump{"1tW", "1sS", "1sS", "1sS", "", "", "", 'b', 1};
const LateAuction kTheirThreeNotrump{"3tW", "1sS", "1sS", "1sS", "", "", "", 'b', 1};
const auto michaelsOverTheirOneNotrump = [](AGlobal& g) {
    g.nsMichaelsCueB = 1;
    g.ewLastBidStrain = ' ';
    g.auctionHistory = {"P", "P", "1s", "1t", "P", "P"};
};
// A call that names no cue bid leaves neither the cue bid's flag nor the game force up.
void expectNoCueBidOnRecord() {
    char forcing = 0;
    EXPECT_EQ(ourSideFlagB(), 0);
    EXPECT_EQ(ourSideGameForcing(forcing), 0);
}

const auto michaelsOverTheirThreeNotrump = [](AGlobal& g) {
    g.nsMichaelsCueB = 1;
    g.ewLastBidStrain = ' ';
    g.auctionHistory = {"P", "P", "1s", "3t", "P", "P"};
};

TEST_F(SplintersContinuationTest, NoMichaelsCueBidOverTheirNotrump) {
    check({
        {"six half losers, Michaels on, over their 1NT: 3S", "AKQJ32.2.AKQ2.32", kTheirOneNotrump,
         24, 20, "1tW", "1tW", michaelsOverTheirOneNotrump, "3s"},
        {"six half losers, Michaels on, over their 3NT: double", "AKQJ32.2.AKQ2.32",
         kTheirThreeNotrump, 24, 20, "3tW", "3tW", michaelsOverTheirThreeNotrump, "Db"},
    });
    // No cue bid was made: neither the cue bid's flag nor the game force is up.
    run({"over their 1NT", "AKQJ32.2.AKQ2.32", kTheirOneNotrump, 24, 20, "1tW", "1tW",
         michaelsOverTheirOneNotrump, "3s"});
    expectNoCueBidOnRecord();
}

// South opened 1C and North jumped to 4C, over West's 1NT overcall or with East-West silent.
// The strong hand with six of partner's clubs would cue-bid their last strain, and they have
// named no suit: 4NT would be read as an ace ask, and a cue bid of nothing would pass with
// the force set. Without a suit of theirs the later rules choose: below 22 points counting
// shortness the hand lets partner's 4C stand; with more it jumps to 6C.
const LateAuction kPartnersFourClubs{"4cN", "4cN", "4cN", "1cS", "", "", "", 'c', 2};
const auto fourClubsOverTheirNotrump = [](AGlobal& g) {
    g.ewLastBidStrain = ' ';
    g.auctionHistory = {"P", "P", "1c", "1t", "4c", "P"};
};
const auto fourClubsInSilence = [](AGlobal& g) {
    g.auctionHistory = {"P", "P", "1c", "P", "4c", "P"};
};

TEST_F(SplintersContinuationTest, NoCueBidOverPartnersFourClubsWithoutTheirSuit) {
    check({
        {"over their 1NT, six clubs, 20 points: pass", "A2.KQ2.A3.AK9432", kPartnersFourClubs, 26,
         20, "1tW", "1tW", fourClubsOverTheirNotrump, "P"},
        {"over their 1NT, six clubs, 23 points: 6C", "A2.KQ2.A3.AK9432", kPartnersFourClubs, 29, 23,
         "1tW", "1tW", fourClubsOverTheirNotrump, "6c"},
        {"they have not bid, six clubs, 23 points: 6C", "A2.KQ2.A3.AK9432", kPartnersFourClubs, 29,
         23, "", "", fourClubsInSilence, "6c"},
    });
    // The pass names no cue bid: neither the cue bid's flag nor the game force is up.
    const std::vector<Row> passes{
        {"over their 1NT", "A2.KQ2.A3.AK9432", kPartnersFourClubs, 26, 20, "1tW", "1tW",
         fourClubsOverTheirNotrump, "P"},
        {"they have not bid", "A2.KQ2.A3.AK9432", kPartnersFourClubs, 26, 20, "", "",
         fourClubsInSilence, "P"},
    };
    for (const Row& r : passes) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(run(r), "P");
        expectNoCueBidOnRecord();
    }
}

// East opened 1NT, South doubled it and North took it out to 4C. A strong hand that would
// cue-bid their last suit below game lets 4C stand, as before, but with no suit of theirs
// named its pass is no cue bid: a balanced hand leaves the cue bid's flag down, and a shapely
// one the game force too.
const LateAuction kPartnersFourClubsOverTheirNotrump{"4cN", "4cN", "4cN", "", "", "", "", 'b', 2};
const auto fourClubsAfterOurDouble = [](AGlobal& g) {
    g.ewLastBidStrain = ' ';
    g.auctionHistory = {"P", "1t", "Db", "P", "4c", "P"};
};

TEST_F(SplintersContinuationTest, NoForceOnAPassOverTheirNotrump) {
    const std::vector<Row> passes{
        {"balanced, 19 points", "AQ32.KQ2.AJ2.K32", kPartnersFourClubsOverTheirNotrump, 24, 19,
         "1tE", "1tE", fourClubsAfterOurDouble, "P"},
        {"4-4-4-1, 19 points", "AQ32.KQ32.AJ32.2", kPartnersFourClubsOverTheirNotrump, 24, 19,
         "1tE", "1tE", fourClubsAfterOurDouble, "P"},
    };
    for (const Row& r : passes) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(run(r), "P");
        expectNoCueBidOnRecord();
    }
}

}  // namespace
