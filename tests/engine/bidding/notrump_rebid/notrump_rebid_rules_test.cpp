// The notrump bidder's third call, rule group by rule group: South opened 1NT and partner
// answered (the opponents passing or coming in); hands in PBN (spades.hearts.diamonds.clubs).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/notrump_rebid/notrump_rebid_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using NotrumpRebidRulesTest = NotrumpRebidTest;

// The weak notrump's maximum over partner's three-level suit: Gerber's 3C answered with 3NT
// (a pass with a void), a balanced hand passes partner's minor, and an unbalanced one raises.
TEST_F(NotrumpRebidRulesTest, WeakNotrumpMaximumOverPartnersThreeLevelSuit) {
    struct Case {
        const char* name;
        const char* hand;
        Flag gerber;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"Gerber, four clubs, 14", "KQ2.A32.Q32.K432", 1, "3t"},
        {"Gerber, four clubs and a void", "KQ32.AQ432..K432", 1, "P"},
        {"natural, balanced", "KQ2.A32.Q32.K432", 0, "P"},
        {"natural, a singleton", "KQ32.AQ3.2.K5432", 0, "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionSoFar(c.hand, {"1t", "P", "3c", "P"}, Range::Weak);
        g.nsGerber = c.gerber;
        EXPECT_EQ(southRebids(), c.call);
    }
}

// Lebensohl over their overcall: partner's 2NT is the relay to 3C; their game over it is
// doubled.
TEST_F(NotrumpRebidRulesTest, LebensohlRelayOverTheirOvercall) {
    struct Case {
        std::vector<std::string_view> auction;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{{"1t", "2s", "2t", "P"}, "3c"},
                                           {{"1t", "2s", "2t", "4s"}, "Db"}}) {
        auctionSoFar("AQ2.KJ32.KQ2.J32", c.auction);
        g.nsLebensohl = 1;
        g.sideSeatLetterMark[2] = 'W';
        EXPECT_EQ(southRebids(), c.call) << c.call;
    }
}

// Their bid over partner's natural Stayman: their run to our notrump above the three level is
// doubled.
TEST_F(NotrumpRebidRulesTest, StaymanRulesDoubleTheirNotrumpRun) {
    auctionSoFar("AQ2.KJ32.KQ2.J32", {"1t", "P", "2c", "4t"});
    g.nsAskedStayman = 1;
    EXPECT_EQ(southRebids(), "Db");
}

// Partner's natural game in a suit is passed, whatever the hand.
TEST_F(NotrumpRebidRulesTest, PartnersGameInASuitIsPassed) {
    for (const char* hand : {"AQ2.KJ32.KQ2.J32", "AKQ2.AK32.2.KQ32"}) {
        auctionSoFar(hand, {"1t", "P", "5c", "P"});
        EXPECT_EQ(southRebids(), "P") << hand;
        EXPECT_EQ(g.keepContractMark, 0) << "the no-bid mark stays with this call";
    }
}

// Partner's natural 3D: above the minimum a good five-card fit raises, a doubleton bids 3NT;
// a minimum bids 3NT only with a good diamond holding and three suits stopped.
TEST_F(NotrumpRebidRulesTest, PartnersThreeLevelMinor) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"16, A-J fifth", "K2.KQ2.AJ432.K32", "4d"},
        {"16, a doubleton", "KQ2.KQ32.A2.Q432", "3t"},
        {"15, Q-x and three suits stopped", "AK2.KQ2.Q2.J5432", "3t"},
        {"15, low doubleton", "AK2.KQ2.32.QJ432", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionSoFar(c.hand, {"1t", "P", "3d", "P"});
        EXPECT_EQ(southRebids(), c.call);
    }
}

// Partner's three-level cue bid of their diamonds: 3H with both majors, four of a major with
// one, else 3NT.
TEST_F(NotrumpRebidRulesTest, PartnersCueBidOfTheirSuit) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"AK32.KQ32.32.Q32", "3h"},
                                           {"AK2.KQ32.32.Q432", "4h"},
                                           {"AK32.KQ2.32.Q432", "4s"},
                                           {"AK2.KQ2.432.Q432", "3t"}}) {
        auctionSoFar(c.hand, {"1t", "2d", "3d", "P"});
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Partner's 2NT invitation: a five-card suit with 17 accepts; a flat minimum passes.
TEST_F(NotrumpRebidRulesTest, PartnersTwoNotrumpInvitation) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"AQ2.K32.KQ432.Q2", "3t"},
                                           {"AQ32.K32.KQ2.J32", "P"}}) {
        auctionSoFar(c.hand, {"1t", "P", "2t", "P"});
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Partner's quantitative 4NT: 6NT by the range's count, else a pass.
TEST_F(NotrumpRebidRulesTest, PartnersQuantitativeFourNotrump) {
    struct Case {
        const char* hand;
        NotrumpRebidTest::Range range;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"AQ32.KQ2.KJ2.Q32", Range::Strong, "6t"},    // 17 HCP
        {"AQ32.KQ2.QJ2.Q32", Range::Strong, "P"},     // 16
        {"AQ32.KQ2.KJ2.Q32", Range::Stronger, "6t"},  // 17
        {"AQ32.KQ2.QJ2.Q32", Range::Stronger, "P"},   // 16
    };
    for (const Case& c : cases) {
        auctionSoFar(c.hand, {"1t", "P", "4t", "P"}, c.range);
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// The redoubler after the completed transfer: partner's minor raised to game with the values,
// left at a minimum.
TEST_F(NotrumpRebidRulesTest, RedoublerRaisesPartnersMinorToGameWithValues) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"AK2.AKQ2.K32.Q32", "5c"}, {"Q432.Q32.K32.Q32", "P"}}) {
        auctionSoFar(c.hand, {"1t", "P", "3c", "P"});
        g.redoublerLetter = 'S';
        g.auctionFlagB = 1;
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Their 2NT over partner's transfer to clubs: clubs need three diamonds (so the transfer
// stands a level up), else no bid, even with four clubs.
TEST_F(NotrumpRebidRulesTest, TheirNotrumpOverPartnersClubTransfer) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"AQ32.KJ2.K32.Q32", "3c"}, {"AQ32.KJ2.K2.Q432", "P"}}) {
        auctionSoFar(c.hand, {"1t", "P", "2s", "2t"});
        g.auctionFlagC = 1;
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Partner's four-level cue bid of their three-level diamonds over our notrump overcall: a
// five-card major, hearts with both, else notrump.
TEST_F(NotrumpRebidRulesTest, PartnersFourLevelCueOfTheirThreeLevelSuit) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"AKJ32.AQ432.2.K2", "4h"},
                                           {"AKJ32.AQ2.32.K32", "4s"},
                                           {"AKJ2.AQ32.32.K32", "4t"}}) {
        auctionSoFar(c.hand, {"1t", "3d", "4d", "P"});
        g.sideSeatLetterMark[1] = kUnset;
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Their game over partner's bid: a double with 9 HCP facing partner under the strong ranges;
// the weak notrump leaves partner's two-level suit.
TEST_F(NotrumpRebidRulesTest, TheirGameOverPartnersBidIsDoubled) {
    struct Case {
        NotrumpRebidTest::Range range;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{
             {Range::Strong, "Db"}, {Range::Stronger, "Db"}, {Range::Weak, "P"}}) {
        auctionSoFar("Q432.K32.K32.Q32", {"1t", "P", "2h", "4s"}, c.range);
        setCall(g.nsLastBid, "2hN");
        EXPECT_EQ(southRebids(), c.call) << c.call;
    }
}

// Partner's 4C after our 2NT and the completed spade transfer, with their 5D over it: short in
// spades, South goes back to partner's clubs above their bid (never below the current call).
TEST_F(NotrumpRebidRulesTest, PartnersFourLevelMinorAfterTheTransferAboveTheirBid) {
    auctionSoFar("2.AKQ32.AK32.Q32", {"2t", "P", "3h", "P", "3s", "P", "4c", "5d"});
    setCall(g.nsSavedCallD, "3sS");
    g.auctionFlagB = 1;
    g.nsJtb = 1;
    EXPECT_EQ(southRebids(), "6c");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// A maximum on the exact count facing partner's 3C cue-bids its cheapest ace; with the club
// ace alone there is no suit to cue, and the seat passes rather than leave its turn empty.
TEST_F(NotrumpRebidRulesTest, MaximumWithoutASuitToCueBidPasses) {
    auctionSoFar("KQ2.KQ2.KJ2.AJ32", {"1t", "P", "3c", "P"});
    ASSERT_EQ(g.auctionHistory.size(), 4u);
    EXPECT_EQ(southRebids(), "P");
    EXPECT_EQ(g.auctionHistory.size(), 5u);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Partner's 2NT after our completed heart transfer: a maximum with a five-card minor and at
// most two hearts bids 3NT; below the maximum the seat passes. With three hearts the values
// decide between game in hearts, the invitation and the pass.
TEST_F(NotrumpRebidRulesTest, PartnersTwoNotrumpAfterOurHeartTransfer) {
    struct Case {
        const char* hand;
        const char* call;
    };
    // With three hearts under the 15-17 range: game on a maximum of 17 points whatever the
    // hearts; with the queen or better on top from 16 HCP; 15 only invites.
    for (const Case& c : std::vector<Case>{{"AK32.Q2.K2.KQ432", "3t"},
                                           {"AK32.Q2.Q2.KQ432", "P"},
                                           {"Q94.AQ4.Q872.AK2", "4h"},
                                           {"Q94.AQ4.Q872.AQ2", "4h"},
                                           {"Q94.AQ4.Q872.KQ2", "3h"},
                                           {"K94.J43.AQ72.AK2", "4h"},
                                           {"K94.J43.AQ72.AQ2", "P"}}) {
        auctionSoFar(c.hand, {"1t", "P", "2d", "P", "2h", "P", "2t", "P"});
        setCall(g.nsSavedCallD, "2hS");
        g.auctionFlagB = 1;
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

// Partner's new suit after our 1NT and his completed heart transfer (2S, a three-level minor,
// or a four-level minor below the hearts, a slam try) is forcing: it is answered with a game,
// four spades with four of them, four hearts with three (over the four level with any), else
// 3NT. Over 2S the weak notrump's own spade raise (two hearts at most, four spades and the
// values) comes first; short of it the weak notrump bids the game the strong ranges bid, where
// it used to pass 2S. At the top of the weak range a balanced hand no longer passes partner's
// 3C either, and the weak notrump no longer leaves his 4C or 4D as a sign-off. A passed
// partner's new suit shows no game values and is not forcing: the hand that would pass it
// passes it, under every range.
TEST_F(NotrumpRebidRulesTest, PartnersNewSuitAfterOurHeartTransferIsAnsweredWithGame) {
    struct Case {
        const char* name;
        const char* hand;
        NotrumpRebidTest::Range range;
        const char* partners;
        const char* call;
        bool partnerPassed = false;
    };
    const std::vector<Case> cases = {
        {"2S, 12-14, four spades and two hearts: the spade raise", "AQ32.K2.QJ32.Q32",
         Range::Weak, "2s", "4s"},
        {"2S, 12-14, four spades and three hearts", "AQ32.K32.QJ2.Q32", Range::Weak, "2s", "4s"},
        {"2S, 12-14, three hearts", "A32.K32.QJ32.Q32", Range::Weak, "2s", "4h"},
        {"2S, 12-14, two of each major", "A3.K2.QJ32.QJ432", Range::Weak, "2s", "3t"},
        {"2S, 15-17, three hearts", "AQ2.K32.KJ32.Q32", Range::Strong, "2s", "4h"},
        {"2S, 15-17, two of each major", "A3.K2.KQJ2.QJ432", Range::Strong, "2s", "3t"},
        {"3C, 12-14, 14 balanced with three hearts", "A32.K32.Q32.KQ32", Range::Weak, "3c", "4h"},
        {"3C, 12-14, 14 balanced with two hearts", "A32.K2.Q432.KQ32", Range::Weak, "3c", "3t"},
        {"4C, 12-14, two hearts", "AQ3.K2.QJ32.Q432", Range::Weak, "4c", "4h"},
        {"4D, 12-14, two hearts", "AQ3.K2.QJ32.Q432", Range::Weak, "4d", "4h"},
        {"4C, 15-17, two hearts", "AQ3.K2.KQJ2.Q432", Range::Strong, "4c", "4h"},
        {"2S, 12-14, three hearts, a passed partner", "A32.K32.QJ32.Q32", Range::Weak, "2s", "P",
         true},
        {"2S, 15-17, three hearts, a passed partner", "AQ2.K32.KJ32.Q32", Range::Strong, "2s",
         "P", true},
        {"3C, 12-14, 14 balanced with three hearts, a passed partner", "A32.K32.Q32.KQ32",
         Range::Weak, "3c", "P", true},
        {"4C, 12-14, two hearts, a passed partner", "AQ3.K2.QJ32.Q432", Range::Weak, "4c", "P",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionSoFar(c.hand, {"1t", "P", "2d", "P", "2h", "P", c.partners, "P"}, c.range);
        setCall(g.nsSavedCallA, "2dN");
        setCall(g.nsSavedCallD, "2hS");
        g.auctionFlagB = 1;
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kNorth))] = c.partnerPassed ? 1 : 0;
        EXPECT_EQ(southRebids(), c.call);
    }
}

// The same on a whole deal bid by the engine at every seat, as the self-play driver replays it:
// East's 12-14 1NT, West's 2D transfer completed, then West's 2S beside his five hearts. East,
// with three hearts and three spades, bids the heart game rather than pass 2S.
TEST(NotrumpRebidWholeDealTest, WeakNotrumpBidsGameOverTwoSpadesAfterTheHeartTransfer) {
    EXPECT_EQ(replayedAuction({"--deal",
                               "N:T63.A82.KT5.AJ93 AQ7.KJ4.Q873.Q65 952.Q6.J964.T872 "
                               "KJ84.T9753.A2.K4",
                               "--dealer", "E", "--vul", "none", "--conventions",
                               "american,15-17:american,12-14", "--engine-south", "--plain"}),
              "1t P 2d P 2h P 2s P 4h P P P");
}

// Partner's 3C over their Cappelletti clubs, with a minimum: 3NT with all four suits stopped,
// clubs with four of them, else no bid.
TEST_F(NotrumpRebidRulesTest, PartnersClubsOverTheirCappellettiClubs) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : std::vector<Case>{{"A32.KQ2.K32.Q432", "3t"},
                                           {"A32.J32.KQ2.Q432", "4c"},
                                           {"A432.J32.KQ2.Q32", "P"}}) {
        auctionSoFar(c.hand, {"1t", "2c", "3c", "P"});
        g.ewCappelletti = 1;
        EXPECT_EQ(southRebids(), c.call) << c.hand;
    }
}

}  // namespace
