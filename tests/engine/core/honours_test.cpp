#include "engine/core/honours.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/play_invariance.h"

namespace {

using HonoursTest = BiddingTest;

// ---- Counts over the hand -----------------------------------------------------------------------

struct HonourCountCase {
    const char* hand;  // South's hand, spades.hearts.diamonds.clubs
    int aces;
    int kings;
    int queens;
};

TEST_F(HonoursTest, CountsAcesKingsAndQueensByWhereTheyStand) {
    const HonourCountCase cases[] = {
        {"AK32.AK2.AK2.AK2", 4, 4, 0},   // A-K everywhere, no queen
        {"KQ32.Q54.J62.A98", 1, 1, 2},  // queen under the king counts, as does a bare-headed one
        {"5432.K2.Q32.AKQ2", 1, 2, 2},   // the club king second and queen third both count
        {"5432.5432.5432.6", 0, 0, 0},   // no honour at all
        {"Q.Q432.Q5432.Q32", 0, 0, 4},   // a singleton queen is still a queen
    };
    for (const HonourCountCase& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(aceCount(), c.aces) << c.hand;
        EXPECT_EQ(kingCount(), c.kings) << c.hand;
        EXPECT_EQ(queenCount(), c.queens) << c.hand;
        EXPECT_EQ(holdsAnyQueen(), c.queens > 0) << c.hand;
    }
}

TEST_F(HonoursTest, SuitHcpCountsFourThreeTwoOneAndIsZeroOutsideTheSuits) {
    ASSERT_TRUE(actWithHand("AKQJ32.K32.QJ32."));
    const int expected[] = {0, 10, 3, 0, 3};  // by suit: spades, hearts, clubs (void), diamonds
    for (int suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        EXPECT_EQ(suitHcp(), expected[suit]) << "suit " << suit;
    }
    for (int outside : {0, 5, -1}) {
        g.curSuit = outside;
        EXPECT_EQ(suitHcp(), 0) << "suit " << outside;
    }
}

TEST_F(HonoursTest, SeatSuitHcpReadsTheNamedSeatAndRestoresTheWorkHand) {
    ASSERT_TRUE(dealFromPbn("N:AK32.Q32.K32.J32 - QJ54.A54.A54.Q54 -"));
    actAs(kSouth);
    g.curSuit = 2;
    EXPECT_EQ(seatSuitHcp('N', 1), 7);  // North's A-K of spades
    EXPECT_EQ(seatSuitHcp('N', 2), 2);  // North's queen of hearts
    EXPECT_EQ(seatSuitHcp('S', 1), 3);  // South's Q-J of spades
    // Any other letter reads the hand already loaded: South's.
    EXPECT_EQ(seatSuitHcp('x', 2), 4);
    EXPECT_EQ(seatSuitHcp('N', 7), 0);
    // South's hand is still the one under evaluation, and the cursor is back.
    EXPECT_EQ(g.workHandSeat, kSouth);
    EXPECT_EQ(g.workHand[1][1].rank, kQueen);
    EXPECT_EQ(g.curSuit, 2);
}

TEST_F(HonoursTest, PartnershipHcpAddsTheCursorSeatsSide) {
    ASSERT_TRUE(dealFromPbn("N:AK32.Q32.K32.J32 - QJ54.A54.A54.Q54 -"));
    const int expected[] = {0, 26, 14, 26, 14};  // North 13 + South 13; the rest East-West
    for (int seat = 1; seat <= 4; ++seat) {
        g.curSeat = seat;
        EXPECT_EQ(partnershipHcp(), expected[seat]) << "seat " << seat;
    }
}

TEST_F(HonoursTest, DealtTopHonoursCountPlayedCardsToo) {
    ASSERT_TRUE(setUpMidPlay(MidPlay::kAfterTwoTricks));  // North's ace of spades has gone
    g.curSeat = kSouth;
    EXPECT_TRUE(ourSideDealtTopHonours(kSpades, false));   // A-K-Q with North
    EXPECT_FALSE(ourSideDealtTopHonours(kHearts, false));  // only A and K
    EXPECT_TRUE(ourSideDealtTopHonours(kHearts, true));
    g.curSeat = kEast;
    EXPECT_FALSE(ourSideDealtTopHonours(kHearts, false));  // East-West hold the queen alone
}

struct ShortHonourCase {
    const char* hand;
    int trumps;  // trumpSuit: 0 notrump
    int expected;
};

TEST_F(HonoursTest, ShortHonourCountScoresShortQueensAndJacksOutsideTrumps) {
    const ShortHonourCase cases[] = {
        {"QJ.Q2.J2.AK98765", 0, 6},   // QJ 3 + Qx 2 + Jx 1
        {"QJ.Q2.J2.AK98765", 1, 3},   // the Q-J of trumps counts nothing
        {"K2.A2.T2.AKQ9876", 0, 0},   // Kx, Ax and Tx are not short honours
        {"Q.J.QJ32.AK98765", 0, 0},   // singletons are not doubletons
        {"Q32.J32.AK32.AK2", 0, 0},   // three-card holdings count nothing
    };
    for (const ShortHonourCase& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        g.trumpSuit = c.trumps;
        EXPECT_EQ(shortHonourCount(), c.expected) << c.hand << " trumps " << c.trumps;
    }
}

TEST_F(HonoursTest, HcpPlusShapeAddsShortnessInTheOpponentsSuit) {
    ASSERT_TRUE(actWithHand("AK432.KQ32.5432."));
    g.bidderHcp = 12;
    EXPECT_EQ(hcpPlusShape(), 12);  // the opponents have not bid
    setCall(g.ewLastBid, "1cE");
    g.ewLastBidStrain = 'c';
    EXPECT_EQ(hcpPlusShape(), 15);  // a void in their clubs
}

// ---- Honours in the agreed suit -----------------------------------------------------------------

TEST_F(HonoursTest, AgreedSuitHonoursFollowTheSidesHighestSuit) {
    ASSERT_TRUE(actWithHand("AK32.Q2.KJ32.432"));
    struct Case {
        char agreed;
        bool king;
        bool queen;
        bool aceKingOutside;
    };
    const Case cases[] = {
        {'s', true, false, false},  // the A-K of spades is the agreed suit itself
        {'h', false, true, true},   // queen of trumps; A-K of spades beside
        {'d', true, false, true},   // the diamond king heads the suit
        {'b', false, false, true},  // no agreed suit: every suit is a side suit
    };
    for (const Case& c : cases) {
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(holdsKingInOurHighestSuit(), c.king) << c.agreed;
        EXPECT_EQ(holdsAgreedSuitQueen(), c.queen) << c.agreed;
        EXPECT_EQ(sideSuitHeadedByAceKing(), c.aceKingOutside) << c.agreed;
    }
}

struct SlamControlCase {
    const char* hand;
    char agreed;
    bool expected;
};

TEST_F(HonoursTest, SlamControlsNeedAcesAndShortnessForTheMinors) {
    const SlamControlCase cases[] = {
        {"A432.KQ32.A32.32", 'h', true},    // two aces in a major fit
        {"A432.KQ32.A32.32", 's', true},
        {"A432.KQ32.A32.32", 'd', true},    // two aces do for diamonds
        {"A432.KQ32.A32.32", 'c', false},   // clubs want shortness as well
        {"A5432.KQ32.A.432", 'c', true},    // two aces and a singleton
        {"AK32.A432.A32.A3", 'c', true},    // all four aces
        {"A432.K432.Q32.32", 'h', true},    // one ace and the king of trumps
        {"A432.Q432.32.K32", 'c', false},   // one ace and the king is not enough in clubs
        {"A432.Q432.K32.32", 'd', false},   // ... nor in diamonds without shortness
        {"A5432.Q432.K32.3", 'd', true},    // ... but with a singleton it is
        {"A432.Q432.Q32.K2", 'h', false},   // one ace without the trump king
        {"KQ32.KQ32.KQ3.32", 's', false},   // no ace
        {"A432.KQ32.A32.32", 'b', false},   // no agreed suit
    };
    for (const SlamControlCase& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(hasSlamControlsInOurSuit(), c.expected) << c.hand << " agreed " << c.agreed;
    }
}

// ---- Cue-bid controls ---------------------------------------------------------------------------

TEST_F(HonoursTest, FirstRoundControlFlagsAreReadAndClearedBySuitLetter) {
    for (char strain : {'s', 'h', 'd', 'c', 't', 'b'}) {
        EXPECT_EQ(suitControlFlagByLetter(strain), 1) << strain;
    }
    clearSuitControlFlag('d');
    clearSuitControlFlag('t');  // notrump names no suit: nothing changes
    EXPECT_EQ(suitControlFlagByLetter('d'), 0);
    EXPECT_EQ(suitControlFlagByLetter('c'), 1);
    EXPECT_EQ(suitControlFlagByLetter('t'), 1);  // notrump always reads as controlled
    // The table keeps spades, hearts, diamonds, clubs: diamonds are the third byte.
    EXPECT_EQ(g.firstRoundControls[3], 0);
    EXPECT_EQ(g.firstRoundControls[4], 1);
    clearSuitControlFlag('c');
    EXPECT_EQ(g.firstRoundControls[4], 0);
}

TEST_F(HonoursTest, SecondRoundControlsAreReadBySuitNumber) {
    EXPECT_FALSE(anySecondRoundControlShown());
    g.secondRoundControls[4] = 0;  // clubs, the last byte of spades, hearts, diamonds, clubs
    EXPECT_TRUE(secondRoundControlShown(3));
    EXPECT_FALSE(secondRoundControlShown(4));
    EXPECT_FALSE(secondRoundControlShown(0));
    EXPECT_FALSE(secondRoundControlShown(5));
    EXPECT_TRUE(anySecondRoundControlShown());
}

TEST_F(HonoursTest, SideSuitsSecondRoundShownNeedsEverySuitBelowTheAgreedMajor) {
    struct Case {
        char agreed;
        bool hearts;
        bool diamonds;
        bool clubs;
        bool expected;
    };
    const Case cases[] = {
        {'h', false, true, true, true},   // hearts agreed: diamonds and clubs
        {'h', false, true, false, false},
        {'s', true, true, true, true},    // spades agreed: hearts, diamonds and clubs
        {'s', false, true, true, false},
        {'d', true, true, true, false},   // a minor never qualifies
    };
    for (const Case& c : cases) {
        g.sideHighestSuitNamed[1] = c.agreed;
        g.secondRoundControls[2] = c.hearts ? 0 : 1;
        g.secondRoundControls[3] = c.diamonds ? 0 : 1;
        g.secondRoundControls[4] = c.clubs ? 0 : 1;
        EXPECT_EQ(sideSuitsSecondRoundShown(), c.expected) << c.agreed;
    }
}

TEST_F(HonoursTest, PartnerSuitSecondControlIsFalseWhenWeHoldItsAce) {
    ASSERT_TRUE(actWithHand("K432.A32.K32.Q32"));
    setCall(g.nsLastCall, "3hN");  // partner's cue bid in hearts
    g.secondRoundControls[2] = 0;
    EXPECT_FALSE(partnerSuitSecondControlShown());  // we hold the heart ace
    ASSERT_TRUE(actWithHand("K432.Q32.A32.K32"));
    setCall(g.nsLastCall, "3hN");
    g.secondRoundControls[2] = 0;
    EXPECT_TRUE(partnerSuitSecondControlShown());
    g.secondRoundControls[2] = 1;
    EXPECT_FALSE(partnerSuitSecondControlShown());
    setCall(g.nsLastCall, "3hS");  // our own call, not partner's
    g.secondRoundControls[2] = 0;
    EXPECT_FALSE(partnerSuitSecondControlShown());
}

TEST_F(HonoursTest, AllAcesAndKingsAccountedForWithOneSuitCueBid) {
    ASSERT_TRUE(actWithHand("AK32.AK32.AK3.32"));  // A-K of spades, hearts, diamonds
    EXPECT_FALSE(allAcesAccountedFor());  // nothing cue-bid yet
    EXPECT_FALSE(allKingsAccountedFor());
    clearSuitControlFlag('d');  // diamonds shown: the club ace is still missing
    EXPECT_FALSE(allAcesAccountedFor());
    EXPECT_FALSE(allKingsAccountedFor());
    clearSuitControlFlag('c');  // clubs shown: we hold the other three
    EXPECT_TRUE(allAcesAccountedFor());
    EXPECT_TRUE(allKingsAccountedFor());
}

TEST_F(HonoursTest, ThreeAcesTwoUnshownCountsAcesInSuitsNotYetCueBid) {
    ASSERT_TRUE(actWithHand("A432.A432.A32.32"));
    EXPECT_TRUE(threeAcesTwoUnshown());
    clearSuitControlFlag('s');
    EXPECT_TRUE(threeAcesTwoUnshown());  // hearts and diamonds still unshown
    clearSuitControlFlag('h');
    EXPECT_FALSE(threeAcesTwoUnshown());
    ASSERT_TRUE(actWithHand("A432.A432.A32.A3"));
    EXPECT_FALSE(threeAcesTwoUnshown());  // four aces is not three
}

TEST_F(HonoursTest, FirstSuitWithoutAceIsZeroWithAVoidOrFourAces) {
    const struct {
        const char* hand;
        int expected;
    } cases[] = {
        {"A432.A432.A432.K", 3},   // clubs are the first suit without the ace
        {"K432.A432.A432.A", 1},
        {"A5432.A432.A432.", 0},   // a void
        {"A432.A432.A32.A3", 0},   // four aces
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(firstSuitWithoutAce(), c.expected) << c.hand;
    }
}

TEST_F(HonoursTest, FirstUncontrolledSideSuitSkipsControlledAndShortSuits) {
    const struct {
        const char* hand;
        char agreed;
        char expected;
    } cases[] = {
        {"KQ2.AQ32.Q32.543", 'h', 'c'},  // spades are king-headed; clubs come before diamonds
        {"KQ2.AQ32.A32.A43", 'h', 'b'},
        {"Q32.AKQ32.A432.5", 'h', 's'},
        {"5.AKQ32.A432.K32", 'h', 'b'},   // a singleton is never named
        {"5432.AKQ32.AK32.", 'h', 's'},   // a void is never named
        {"5432.AKQ32.AK32.", 's', 'b'},   // the agreed suit itself is not a side suit
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = c.agreed;
        EXPECT_EQ(firstUncontrolledSideSuit(), c.expected) << c.hand;
    }
}

TEST_F(HonoursTest, TwoSideSuitControlsLeaveOutTheLongestSuit) {
    const struct {
        const char* hand;
        bool expected;
    } cases[] = {
        {"AKQJ32.A2.K32.32", true},   // heart ace and diamond king
        {"AKQJ32.A2.432.32", false},  // only the heart ace
        {"AKQ2.A32.432.432", false},  // the spade honours are in the longest suit
        {"AK32.AK32.432.32", true},   // four-four: all four suits count
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(hasTwoSideSuitControls(), c.expected) << c.hand;
    }
}

TEST_F(HonoursTest, KingsDoNotCountInThirdSeatOppositeAPassedPartnerWhenRhoPassed) {
    // South deals and passes, West passes; North is in third seat.
    ASSERT_TRUE(actWithHand("AKQJ32.A2.K32.32", kNorth, kSouth));
    for (Seat passer : {kSouth, kWest}) {
        actAs(passer);
        markPassedHand();
        countPassForLho();
    }
    actAs(kNorth);
    EXPECT_FALSE(hasTwoSideSuitControls());  // the diamond king is not counted
    EXPECT_EQ(g.balancingSeatLetter, ' ');
    // Were West, North's right-hand opponent, not a passed hand, the king would count.
    g.seatFlagA[3] = 0;  // order N, S, W, E
    EXPECT_TRUE(hasTwoSideSuitControls());
}

TEST_F(HonoursTest, StepBelowUncontrolledSuitClimbsFromTheLastCall) {
    const struct {
        const char* hand;
        const char* lastCall;
        char agreed;
        const char* shown;  // suits already cue-bid
        char expected;
    } cases[] = {
        {"AKQ32.A32.K32.32", "4cS", 's', "", 'c'},    // diamonds lack the ace
        {"AKQ32.Q32.A32.32", "4cS", 's', "", 'd'},    // then hearts
        {"KQJ32.A32.A32.32", "4cS", 's', "", 'h'},    // then spades
        {"AKQ32.A32.A32.32", "4cS", 's', "", '0'},    // every suit controlled
        {"AKQ32.A32.K32.32", "4cS", 's', "d", '0'},   // diamonds already shown
        {"AKQ32.A32.5.5432", "4cS", 's', "", '0'},    // a singleton diamond is a control
        {"AKQ32.Q32.K32.32", "4cS", 'd', "", 'c'},    // diamonds agreed: still tested first
        {"AKQ32.Q32.A32.32", "4cS", 'd', "", '0'},    // ... but hearts are then skipped
        {"KQ32.AKQ32.A32.2", "4cS", 'h', "", '0'},    // hearts agreed: spades never tested
        {"KQ32.Q32.A32.A32", "4dS", 's', "", 'd'},    // over diamonds: hearts first
        {"KQ32.A32.K32.A32", "4dS", 's', "", 'h'},
        {"KQ32.A32.K32.A32", "4sS", 's', "", 'h'},    // over spades: spades only
        {"KQ32.Q32.K32.A32", "4hS", 's', "", '0'},    // any other last call
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.lastCall);
        g.sideHighestSuitNamed[1] = c.agreed;
        for (const char* s = c.shown; *s != '\0'; ++s) clearSuitControlFlag(*s);
        EXPECT_EQ(stepBelowUncontrolledSuit(), c.expected)
            << c.hand << " after " << c.lastCall << " agreed " << c.agreed;
    }
}

}  // namespace
