#include "engine/bidding/continuations/stage_five_continuation.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// The notes and switches a row writes after the deal.
void forcing(AGlobal& g) {
    g.nsGameForcing = 1;
}
void advanced(AGlobal& g) {
    g.levelAdvanced = 1;
}
void blackwood(AGlobal& g) {
    g.nsBlackwood = 1;
}
void weDoubled(AGlobal& g) {
    g.auctionCharB = 'S';  // South made the negative double
}
// East's last bid, as their call record and their last-bid strain.
void theyBid(AGlobal& g, std::string_view call) {
    setCall(g.ewLastBid, call);
    g.ewLastBidStrain = call[1];
}

// Forced to game, their 2C under our three-level clubs, with our side's bid note.
void theirTwoClubsUnderOurThree(AGlobal& g) {
    forcing(g);
    theyBid(g, "2cW");
    g.nsBidRuleMark = 1;
}

// A row: South's hand, our side's records (South acting, partner North), the partnership's
// points and the notes written after the deal -> the call South makes ("P" a pass, "none" for
// no call at all).
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int points;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;
};

class StageFiveContinuationTest : public LateCallTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();  // each row starts from a fresh record
        reach(southHolds(r.hand), r.auction, r.points);
        if (r.setup != nullptr) r.setup(g);
        preamble();
        stageFiveContinuation();
        return madeCall();
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

// Game reached in our seven-card suit after our notrump: 4NT with the ace and the ten or
// better second and a singleton that is no bare honour (or 16 combined); else a pass at game.
TEST_F(StageFiveContinuationTest, AceAskWithALongSuitOrPassAtGame) {
    const LateAuction gameInSpades{"4sS", "4sS", "4sS", "", "3tN", "", "", 's', 5};
    check({
        {"A-T seventh, a small singleton: 4NT", "AT98765.2.KQ3.AK", gameInSpades, 14, "4t",
         [](AGlobal& g) { blackwood(g); }},
        {"a bare king with 14 combined: pass", "AT98765.K.Q32.AK", gameInSpades, 14, "P",
         [](AGlobal& g) { blackwood(g); }},
        {"a bare king with 16 combined: 4NT", "AT98765.K.Q32.AK", gameInSpades, 16, "4t",
         [](AGlobal& g) { blackwood(g); }},
        {"the nine second: pass", "A987654.2.KQ3.AK", gameInSpades, 14, "P",
         [](AGlobal& g) { blackwood(g); }},
        {"K-Q-T seventh without the ace: pass", "KQT9876.2.AQ3.AK", gameInSpades, 14, "P",
         [](AGlobal& g) { blackwood(g); }},
        {"saved call D in a suit: pass",
         "AT98765.2.KQ3.AK",
         {"4sS", "4sS", "4sS", "", "3dN", "", "", 's', 5},
         14,
         "P",
         [](AGlobal& g) { blackwood(g); }},
    });
}

// At the Advanced level, their five-level bid in the strain of our saved call D: our last
// call's strain again with their ace-queen, the ten second in our suit and two aces.
TEST_F(StageFiveContinuationTest, OurSuitAgainOverTheirFiveLevelBid) {
    const LateAuction overFiveHearts{"5hE", "4sN", "4sN", "", "2hS", "", "", 's', 5};
    const auto theirHearts = [](AGlobal& g) {
        advanced(g);
        theyBid(g, "5hE");
    };
    check({
        {"A-Q of hearts, K-T of spades, two aces: 5S", "KT32.AQ.A432.432", overFiveHearts, 14, "5s",
         theirHearts},
        {"not Advanced: game reached, pass", "KT32.AQ.A432.432", overFiveHearts, 14, "P",
         [](AGlobal& g) { theyBid(g, "5hE"); }},
        {"the nine second in spades: pass", "K932.AQ.A432.432", overFiveHearts, 14, "P",
         theirHearts},
        {"one ace: pass", "KT32.AQ.K432.432", overFiveHearts, 14, "P", theirHearts},
    });
}

// Opening values with our last call in the strain of saved call D: the grand slam force with
// a void in our last bid's suit, game with a doubleton, and with shortness our suit again after
// our negative double, 3NT, or a pass above the three level.
TEST_F(StageFiveContinuationTest, OpeningValuesInTheSavedStrain) {
    const auto forcingAfterOurDouble = [](AGlobal& g) {
        forcing(g);
        weDoubled(g);
    };
    check({
        {"five hearts, void in partner's diamonds, two aces: 5NT",
         "A32.AKQ32..K5432",
         {"3hS", "3hS", "2dN", "", "2hS", "", "", 'b', 5},
         20,
         "5t",
         forcingAfterOurDouble},
        {"the same with a suit agreed: 4H",
         "A32.AKQ32..K5432",
         {"3hS", "3hS", "2dN", "", "2hS", "", "", 'h', 5},
         20,
         "4h",
         forcingAfterOurDouble},
        {"three diamonds: 5D",
         "AK3.K32.Q32.K432",
         {"3dN", "3dN", "3dN", "", "2dN", "", "", 'd', 5},
         14,
         "5d"},
        {"three spades: 4S",
         "K32.AK3.Q32.K432",
         {"3sN", "3sN", "3sN", "", "2sN", "", "", 's', 5},
         14,
         "4s"},
        {"three spades with 13 points of our own: 4S",
         "K32.AK3.Q32.Q432",
         {"3sN", "3sN", "3sN", "", "2sN", "", "", 's', 5},
         14,
         "4s"},
        {"three spades with 12 points of our own: not forced, pass",
         "K32.AK3.J32.Q432",
         {"3sN", "3sN", "3sN", "", "2sN", "", "", 's', 5},
         14,
         "P"},
        {"a singleton heart at the two level: 3NT",
         "AK32.2.KQ32.K432",
         {"2sE", "2hN", "2hN", "", "1hN", "", "", 'h', 5},
         14,
         "3t"},
        {"a singleton heart over four clubs: pass",
         "AK32.2.KQ32.K432",
         {"4cE", "2hN", "2hN", "", "1hN", "", "", 'h', 5},
         14,
         "P"},
        {"a singleton heart at three after our double: hearts",
         "AK32.2.KQ32.K432",
         {"3cE", "2hN", "2hN", "", "1hN", "", "", 'h', 5},
         14,
         "3h",
         [](AGlobal& g) { weDoubled(g); }},
    });
}

// The grand slam force marks the asker and raises its alert when the alert is on.
TEST_F(StageFiveContinuationTest, GrandSlamForceNotes) {
    const Row r{"five hearts, void in partner's diamonds",
                "A32.AKQ32..K5432",
                {"3hS", "3hS", "2dN", "", "2hS", "", "", 'b', 5},
                20,
                "5t",
                [](AGlobal& g) {
                    forcing(g);
                    weDoubled(g);
                    g.alert5NTGrandSlamF = 1;
                }};
    EXPECT_EQ(run(r), "5t");
    EXPECT_EQ(g.grandSlamForceLetter(), 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], 1);
    EXPECT_EQ(ourHighestSuitBid(), 'h');
}

// Opening values with our last call in another strain than saved call D: the longer of the two
// (our last call only when longer), game in a major when forced, a pass in our four-level minor
// with a doubleton, five when forced, the cheapest bid when not.
TEST_F(StageFiveContinuationTest, OpeningValuesInAnotherStrain) {
    check({
        {"five spades over three diamonds, forced: 4S",
         "AKJ32.K2.Q32.K32",
         {"3dE", "3sN", "3sN", "", "2dS", "", "", 's', 5},
         16,
         "4s",
         [](AGlobal& g) { forcing(g); }},
        {"three diamonds and three spades, forced: the saved diamonds, 5D",
         "K32.AK32.Q32.K32",
         {"3hE", "3sN", "3sN", "", "2dS", "", "", 's', 5},
         16,
         "5d",
         [](AGlobal& g) { forcing(g); }},
        {"three diamonds over two spades, forced: 5D",
         "K2.AKJ3.Q32.K432",
         {"3hE", "3sN", "3sN", "", "2dS", "", "", 's', 5},
         16,
         "5d",
         [](AGlobal& g) { forcing(g); }},
        {"four clubs over two hearts, a doubleton club: pass",
         "AK32.K2.AQ432.32",
         {"4cN", "4cN", "4cN", "", "2hS", "", "", 'c', 5},
         16,
         "P"},
        {"four clubs over three diamonds, not forced: the cheapest clubs",
         "AK3.K2.Q32.K5432",
         {"3hE", "3cN", "3cN", "", "2dS", "", "", 'c', 5},
         16,
         "4c"},
    });
}

// Only the weighing of our two strains puts curSuit back as it was found.
TEST_F(StageFiveContinuationTest, CurrentSuitRestoredOnlyWhenWeighingTwoStrains) {
    // The routine finds curSuit on clubs, away from both strains.
    const auto callFromClubs = [this](const LateAuction& auction) {
        resetSharedGlobalForTests();
        reach(southHolds("AKJ32.K2.Q32.K32"), auction, 16);
        forcing(g);
        preamble();
        g.curSuit = 3;
        stageFiveContinuation();
        return madeCall();
    };
    EXPECT_EQ(callFromClubs({"3dE", "3sN", "3sN", "", "2dS", "", "", 's', 5}), "4s");
    EXPECT_EQ(g.curSuit, 3);
    EXPECT_EQ(callFromClubs({"3hE", "3sN", "3sN", "", "2sN", "", "", 's', 5}), "4s");
    EXPECT_EQ(g.curSuit, 1);  // left on our last call's spades
}

// Less than opening values: five of our repeated minor with a doubleton or better.
TEST_F(StageFiveContinuationTest, FiveOfOurMinorWithLessThanOpening) {
    check({
        {"three clubs: 5C",
         "32.K32.Q32.J5432",
         {"3cN", "3cN", "3cN", "", "2cN", "", "", 'c', 5},
         10,
         "5c"},
        {"a singleton club, not forced: pass",
         "5432.K32.Q5432.2",
         {"3cN", "3cN", "3cN", "", "2cN", "", "", 'c', 5},
         10,
         "P"},
    });
}

// Not forced to game: at the Advanced level four of the higher of two equal five-card majors;
// after our negative double our major again with four of it when they have named a major;
// otherwise a pass.
TEST_F(StageFiveContinuationTest, NotForcedToGame) {
    const LateAuction spadesOverHearts{"2sE", "2hN", "2hN", "", "1sS", "", "", 'h', 5};
    check({
        {"five-five in the majors, Advanced: 4S",
         "KJ432.Q5432.2.32",
         {"3cE", "2sN", "2sN", "", "1hS", "", "", 's', 5},
         10,
         "4s",
         [](AGlobal& g) { advanced(g); }},
        {"five-five in the majors, not Advanced: pass",
         "KJ432.Q5432.2.32",
         {"3cE", "2sN", "2sN", "", "1hS", "", "", 's', 5},
         10,
         "P"},
        {"four hearts after our double over their spades: 3H", "K32.QJ32.Q32.432", spadesOverHearts,
         12, "3h",
         [](AGlobal& g) {
             weDoubled(g);
             g.sideHighestSuitNamed[2] = 's';
         }},
        {"the same when they have named only clubs: pass", "K32.QJ32.Q32.432", spadesOverHearts, 12,
         "P",
         [](AGlobal& g) {
             weDoubled(g);
             g.sideHighestSuitNamed[2] = 'c';
         }},
        {"the same without our double: pass", "K32.QJ32.Q32.432", spadesOverHearts, 12, "P",
         [](AGlobal& g) { g.sideHighestSuitNamed[2] = 's'; }},
        {"the same with 11 combined: pass", "K32.QJ32.Q32.432", spadesOverHearts, 11, "P",
         [](AGlobal& g) {
             weDoubled(g);
             g.sideHighestSuitNamed[2] = 's';
         }},
    });
}

// Forced to game below it: notrump with their suit held twice and no good long suit, or with a
// flat hand of losers; otherwise the suit of the first case that matches, at the cheapest
// level unless the case says more.
TEST_F(StageFiveContinuationTest, ForcedBelowGameNotrump) {
    const LateAuction clubsOverTheirSpades{"2sE", "2cN", "2cN", "", "1hS", "", "", 'c', 5};
    const auto theirSpades = [](AGlobal& g) {
        forcing(g);
        theyBid(g, "2sE");
    };
    check({
        {"A-K third of spades, J-x-x-x hearts: 2NT", "AK3.J432.J32.432", clubsOverTheirSpades, 12,
         "2t", theirSpades},
        {"A-K third of spades, Q-x-x-x hearts: clubs", "AK3.Q432.J32.432", clubsOverTheirSpades, 12,
         "3c", theirSpades},
        {"a flat yarborough: 2NT", "5432.432.432.432", clubsOverTheirSpades, 12, "2t", theirSpades},
        {"a flat yarborough over four clubs: clubs",
         "5432.432.432.432",
         {"4cE", "2cN", "2cN", "", "1hS", "", "", 'c', 5},
         12,
         "5c",
         theirSpades},
    });
}

TEST_F(StageFiveContinuationTest, ForcedBelowGameSuitChoice) {
    check({
        {"a seven-card K-Q-T spade suit, nothing agreed: spades",
         "KQT5432.32.32.32",
         {"2dE", "2cN", "2cN", "", "1hS", "", "", 'b', 5},
         12,
         "2s",
         [](AGlobal& g) { forcing(g); }},
        {"the same with a suit agreed: clubs",
         "KQT5432.32.32.32",
         {"2dE", "2cN", "2cN", "", "1hS", "", "", 'c', 5},
         12,
         "3c",
         [](AGlobal& g) { forcing(g); }},
        {"our minor agreed and 5 combined: five of it",
         "32.32.KJ5432.432",
         {"3dN", "3dN", "3dN", "", "2hS", "", "", 'd', 5},
         5,
         "5d",
         [](AGlobal& g) { forcing(g); }},
        {"spades over our hearts with 14 combined: a jump to 4S",
         "Q432.KJ32.32.432",
         {"3hN", "3hN", "3hN", "", "2sS", "", "", 's', 5},
         14,
         "4s",
         [](AGlobal& g) { forcing(g); }},
        {"the same with 12 combined: 3S",
         "Q432.KJ32.32.432",
         {"3hN", "3hN", "3hN", "", "2sS", "", "", 's', 5},
         12,
         "3s",
         [](AGlobal& g) { forcing(g); }},
        {"the same with their spades: hearts",
         "Q432.KJ32.32.432",
         {"3hN", "3hN", "3hN", "", "2sS", "", "", 's', 5},
         14,
         "4h",
         [](AGlobal& g) {
             forcing(g);
             theyBid(g, "2sE");
         }},
        {"our diamonds repeated, three of partner's hearts: hearts",
         "32.K43.KJ32.5432",
         {"3cE", "3dS", "2hN", "", "2sS", "2dS", "", 'd', 5},
         12,
         "3h",
         [](AGlobal& g) { forcing(g); }},
        {"the same with a small doubleton heart: diamonds",
         "432.43.KJ32.5432",
         {"3cE", "3dS", "2hN", "", "2sS", "2dS", "", 'd', 5},
         12,
         "3d",
         [](AGlobal& g) { forcing(g); }},
        {"the same with the king doubleton: hearts",
         "432.K4.KJ32.5432",
         {"3cE", "3dS", "2hN", "", "2sS", "2dS", "", 'd', 5},
         12,
         "3h",
         [](AGlobal& g) { forcing(g); }},
    });
}

// The jump-bid note goes with the sacrifice only over partner's own three-level bid.
TEST_F(StageFiveContinuationTest, SacrificeJumpNotedOverPartnersThreeLevelBid) {
    const auto row = [](const char* current) {
        return Row{"five of our minor",
                   "32.32.KJ5432.432",
                   {current, "3dN", "3dN", "", "2hS", "", "", 'd', 5},
                   5,
                   "5d",
                   [](AGlobal& g) { forcing(g); }};
    };
    EXPECT_EQ(run(row("3dN")), "5d");
    EXPECT_TRUE(ourSideMadeJumpBid());
    EXPECT_EQ(run(row("3cE")), "5d");
    EXPECT_FALSE(ourSideMadeJumpBid());
}

// At the Advanced level their bid below our saved call D in its strain makes our last call's
// minor our highest suit, so that repeating it after partner's hearts turns to his hearts.
TEST_F(StageFiveContinuationTest, TheirBidInOurSavedStrainMakesOurMinorTheHighestSuit) {
    const LateAuction auction{"3hN", "3dS", "3hN", "", "3cN", "2dS", "", 'h', 5};
    check({
        {"Advanced, 14 combined: partner's hearts", "32.K43.KJ32.5432", auction, 14, "4h",
         [](AGlobal& g) {
             theirTwoClubsUnderOurThree(g);
             advanced(g);
         }},
        {"not Advanced: our diamonds", "32.K43.KJ32.5432", auction, 14, "4d",
         theirTwoClubsUnderOurThree},
    });
}

// A strain that names no denomination gives no bid: the seat passes rather than leave its turn
// without a call.
// The pass keeps our highest suit named as it was.
TEST_F(StageFiveContinuationTest, NoStrainToBidIsAPass) {
    const Row afterOurPass{"our last call a pass, forced below game",
                           "K32.Q432.Q32.432",
                           {"2sE", "0b", "2hN", "", "1hS", "", "", 'h', 5},
                           12,
                           "P",
                           [](AGlobal& g) { forcing(g); }};
    EXPECT_EQ(run(afterOurPass), "P");
    EXPECT_EQ(ourHighestSuitBid(), 'h');
    check({
        {"no saved call D and a void in partner's spades",
         ".AQ432.KQ32.K432",
         {"3dE", "3sN", "3sN", "", "", "", "", 's', 5},
         16,
         "P"},
    });
}

}  // namespace
