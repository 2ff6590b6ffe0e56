// The defence's suit pickers and tests, from holdings written card by card: South defends
// four hearts by East, with dummy West.
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/trump_master_rules.h"
#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceHelpersTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kHearts, '4');
        // Trumps for every hand, so no suit reads as void in trumps.
        setHolding(kSouth, kHearts, "32");
        setHolding(kWest, kHearts, "54");
        setHolding(kNorth, kHearts, "76");
        setHolding(kEast, kHearts, "AKQJT98");
    }
};

TEST_F(DefenceHelpersTest, TopTwoOverDummyLeadsTheTopOnlyFromAnUntouchedSequence) {
    struct Case {
        const char* name;
        const char* seat;
        const char* dummy;
        const char* played;
        int card;  // 0: the suit does not qualify
    };
    const Case cases[] = {
        {"K-Q over the jack, untouched: the king", "KQ4", "J52", "", 1},
        {"K-Q after a round: the queen", "KQ4", "J52", "3", 2},
        {"K-J over the ten, not touching: the jack", "KJ4", "T52", "", 2},
        {"the second card under dummy's top", "KT4", "J52", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kWest, kSpades, c.dummy);
        setPlayed(kSpades, c.played);
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        EXPECT_EQ(pickSuitTopTwoOverDummy(), c.card != 0);
        EXPECT_EQ(g.chosenSuit, c.card != 0 ? kSpades : 0);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
    // The defence's target suit is not picked.
    setHolding(kSouth, kSpades, "KQ4");
    setHolding(kWest, kSpades, "J52");
    setPlayed(kSpades, "");
    g.defenceTarget = kSpades;
    EXPECT_FALSE(pickSuitTopTwoOverDummy());
}

TEST_F(DefenceHelpersTest, PartnersLeadLooksLowWhenDeclarerHoldsAtMostTwoLowerCards) {
    // North led a diamond; the cards below it that South, North and dummy do not hold and that
    // have not been played are declarer's.
    struct Case {
        const char* name;
        Rank led;
        const char* south;
        const char* north;
        const char* dummy;
        bool low;
    };
    const Case cases[] = {
        {"the two is always low", 1, "", "2", "", true},
        {"the six: 2 and 3 with declarer", 5, "K5", "J9", "A4", true},
        {"the six: 2, 3 and 5 with declarer", 5, "K8", "J9", "A4", false},
        {"partner's own lower cards count as placed", 5, "K", "J9432", "A5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.leaderLetter = 'N';
        g.ledCardSuit = kDiamonds;
        g.ledCardRank = c.led;
        setHolding(kSouth, kDiamonds, c.south);
        setHolding(kNorth, kDiamonds, c.north);
        setHolding(kWest, kDiamonds, c.dummy);
        EXPECT_EQ(partnerLeadLooksLow(), c.low);
    }
    g.leaderLetter = 'S';
    EXPECT_FALSE(partnerLeadLooksLow());
}

TEST_F(DefenceHelpersTest, PlannedSuitTriesClubsBeforeDiamondsAndNeedsDummyWhileTrumpsAreOut) {
    // South's block of the plan table: cells spades, hearts, diamonds, clubs.
    g.defencePlanTable[seatIndexNSEW(kSouth)][3] = 1;  // diamonds
    g.defencePlanTable[seatIndexNSEW(kSouth)][4] = 1;  // clubs
    setHolding(kSouth, kClubs, "Q64");
    setHolding(kSouth, kDiamonds, "K75");
    setHolding(kWest, kClubs, "J3");
    setHolding(kWest, kDiamonds, "982");
    countHands();
    EXPECT_EQ(plannedDefenceSuit(), kClubs);
    // Dummy void in clubs while trumps are still out: diamonds.
    setHolding(kWest, kClubs, "");
    countHands();
    EXPECT_EQ(plannedDefenceSuit(), kDiamonds);
    // North's planned suits are not South's.
    g.defencePlanTable[seatIndexNSEW(kSouth)] = {};
    g.defencePlanTable[seatIndexNSEW(kNorth)][4] = 1;
    EXPECT_EQ(plannedDefenceSuit(), kNoSuit);
}

TEST_F(DefenceHelpersTest, OpponentCanRuffOnlyWhileHoldingTrumps) {
    g.curSuit = kSpades;
    setHolding(kSouth, kSpades, "K84");
    g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
    EXPECT_TRUE(opponentCanRuffCurrentSuit());
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;  // out of trumps too
    EXPECT_FALSE(opponentCanRuffCurrentSuit());
    g.trickShownOut[seatIndexNSEW(kNorth)][kSpades] = 1;  // partner is no opponent
    EXPECT_FALSE(opponentCanRuffCurrentSuit());
}

TEST_F(DefenceHelpersTest, DummysAceSuitsAndTheFourthSuitUnderThem) {
    // Dummy West: the spade ace, the diamond ace, three low clubs.
    setHolding(kWest, kSpades, "A94");
    setHolding(kWest, kDiamonds, "A72");
    setHolding(kWest, kClubs, "T53");
    setHolding(kSouth, kSpades, "Q2");
    g.curSuit = kHearts;
    g.chosenSuit = 0;
    EXPECT_TRUE(pickFourthSuitUnderDummyAces());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // Two side aces, and South holds a trump: the trump suit is named.
    EXPECT_TRUE(dummyHoldsTwoSideAces());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // With one ace only, the answer is false but the ace suit is left chosen.
    setHolding(kWest, kDiamonds, "K72");
    EXPECT_FALSE(dummyHoldsTwoSideAces());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(DefenceHelpersTest, DealtTopTricksCountAceKingAsTwoWhereDummyFollows) {
    // South was dealt A-K of spades, the club ace and the diamond ace; dummy West still holds
    // trumps and was dealt two spades, no club and one diamond.
    setWorkHolding(kSpades, "AK4");
    setWorkHolding(kClubs, "A82");
    setWorkHolding(kDiamonds, "A93");
    setWorkHolding(kHearts, "32");
    g.dummyOriginalLengths = {0, 2, 2, 0, 1};
    EXPECT_EQ(countDealtTopTricks(), 3);  // the club ace would be ruffed
    setHolding(kWest, kHearts, "");       // dummy out of trumps: the club ace counts
    EXPECT_EQ(countDealtTopTricks(), 4);
}

TEST_F(DefenceHelpersTest, DealtAceKingOppositeDummysSingletonCountsTheAce) {
    // South was dealt A-K of spades and the diamond ace; dummy West, holding trumps, was dealt
    // one spade and one diamond. The spade ace cashes before dummy can ruff the king: one
    // trick there, as for the diamond ace.
    setWorkHolding(kSpades, "AK4");
    setWorkHolding(kClubs, "Q82");
    setWorkHolding(kDiamonds, "A93");
    setWorkHolding(kHearts, "32");
    g.dummyOriginalLengths = {0, 1, 2, 0, 1};
    EXPECT_EQ(countDealtTopTricks(), 2);
}

}  // namespace
