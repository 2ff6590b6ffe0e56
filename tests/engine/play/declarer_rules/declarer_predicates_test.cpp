// The declaring side's shared tests and two card actions in a suit contract: the side suits
// that are safe to leave, the trumps still out under partner's top trump, the suit led that
// the seat can win or partner ruff, the solid suit to establish, the singleton unblocked in
// partner's long suit and the lead towards partner's honour.
#include "engine/play/declarer_rules/declarer_predicates.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerPredicatesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares in spades, North is dummy
    }
};

}  // namespace

TEST_F(DeclarerPredicatesTest, OtherSideSuitsSafeWhenNoHonourCanBeAttacked) {
    struct Case {
        const char* name;
        const char* southClubs;
        const char* northClubs;
        const char* southDiamonds;
        const char* northDiamonds;
        bool safe;
    };
    // Hearts is the excluded suit; clubs and diamonds are the two others.
    const Case cases[] = {
        {"jack-high in both suits", "J54", "T32", "983", "J42", true},
        {"an ace opposite a void", "A54", "", "983", "J42", true},
        {"a king to be attacked", "K54", "T32", "983", "J42", false},
        {"an ace opposite cards", "A54", "32", "983", "J42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        EXPECT_EQ(otherSideSuitsSafe(kHearts), c.safe);
    }
}

TEST_F(DeclarerPredicatesTest, TrumpBelowPartnersTopTrump) {
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kSpades, "A654");
    EXPECT_TRUE(trumpBelowPartnersTopIsOut());  // the queen is out
    setHolding(kSouth, kSpades, "AQ54");
    EXPECT_FALSE(trumpBelowPartnersTopIsOut());
    setHolding(kSouth, kSpades, "A654");
    setPlayed(kSpades, "Q");
    EXPECT_FALSE(trumpBelowPartnersTopIsOut());
}

TEST_F(DeclarerPredicatesTest, LedSuitWonByTheSeatOrRuffedByPartner) {
    g.ledCardSuit = kHearts;
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "2");
    EXPECT_TRUE(ledSuitMasterOrRuffReady());  // the ace over partner's singleton
    setHolding(kNorth, kHearts, "32");
    EXPECT_FALSE(ledSuitMasterOrRuffReady());  // partner has two
    setHolding(kSouth, kHearts, "K54");
    setHolding(kNorth, kHearts, "");
    EXPECT_TRUE(ledSuitMasterOrRuffReady());  // partner ruffs
    setHolding(kNorth, kSpades, "");
    EXPECT_FALSE(ledSuitMasterOrRuffReady());  // ... but holds no trump
}

TEST_F(DeclarerPredicatesTest, SolidSuitToEstablish) {
    g.establishSuit = kHearts;
    setHolding(kSouth, kHearts, "AK2");
    setHolding(kNorth, kHearts, "QJT54");
    combinedLengths(7, 8, 0, 0);
    dealHoldings();
    EXPECT_TRUE(establishSuitSolidTest());
    // Partner with four only.
    SetUp();
    g.establishSuit = kHearts;
    setHolding(kSouth, kHearts, "AK32");
    setHolding(kNorth, kHearts, "QJT5");
    combinedLengths(7, 8, 0, 0);
    dealHoldings();
    EXPECT_FALSE(establishSuitSolidTest());
}

TEST_F(DeclarerPredicatesTest, SingletonInPartnersLongSuitIsUnblocked) {
    // North holds only spades and hearts; South's bare heart is played first so that North's
    // A-K can run.
    setHolding(kNorth, kSpades, "QJ32");
    setHolding(kNorth, kHearts, "AK");
    setHolding(kSouth, kHearts, "5");
    g.savedLeadSeat = kSouth;
    g.lastTrickWinner.suit = kClubs;
    Flag decided = 0;
    unblockSingletonInPartnersSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    // With two hearts there is nothing to unblock: curSuit goes to the last winner's suit.
    setHolding(kSouth, kHearts, "54");
    g.chosenSuit = 0;
    decided = 0;
    unblockSingletonInPartnersSuit(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(DeclarerPredicatesTest, LowTowardsPartnersHonourOrTheTopCard) {
    // Partner's ten or better: the lowest card of the chosen suit.
    setHolding(kSouth, kHearts, "Q54");
    setHolding(kNorth, kHearts, "K32");
    g.curSuit = kHearts;
    g.chosenSuit = kHearts;
    ASSERT_TRUE(playLowTowardsPartnerOrTop());
    EXPECT_EQ(g.chosenCardIndex, 3);
    // Partner low: the top card with the seat's ten or better second.
    setHolding(kSouth, kHearts, "KQ4");
    setHolding(kNorth, kHearts, "932");
    g.chosenCardIndex = 0;
    ASSERT_TRUE(playLowTowardsPartnerOrTop());
    EXPECT_EQ(g.chosenCardIndex, 1);
    setHolding(kSouth, kHearts, "K54");
    EXPECT_FALSE(playLowTowardsPartnerOrTop());
}

TEST_F(DeclarerPredicatesTest, PlannedRuffSuitNeedsPartnersVoidAndATrump) {
    // The noted side suit hearts: the seat's low hearts opposite partner's void, partner with
    // trumps to ruff.
    g.planSideSuit = kHearts;
    setHolding(kSouth, kHearts, "543");
    setHolding(kNorth, kSpades, "K32");
    setHolding(kNorth, kClubs, "A2");
    setHolding(kSouth, kClubs, "K3");
    g.chosenSuit = kDiamonds;
    EXPECT_TRUE(plannedRuffSuitTest(kHearts));
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_FALSE(plannedRuffSuitTest(kClubs));  // not the noted suit, and partner holds it
    setHolding(kSouth, kHearts, "A43");         // the seat's master: no ruff needed
    EXPECT_FALSE(plannedRuffSuitTest(kHearts));
    setHolding(kSouth, kHearts, "543");
    setHolding(kNorth, kSpades, "");  // partner has no trump to ruff with
    EXPECT_FALSE(plannedRuffSuitTest(kHearts));
}

TEST_F(DeclarerPredicatesTest, PartnersAceJackTenSuitIsTheTrumpSuit) {
    struct Case {
        const char* name;
        Suit suit;  // the suit of partner's A-J-10
        bool trumps;
    };
    const Case cases[] = {
        {"partner's A-J-10 of trumps", kSpades, true},
        {"partner's A-J-10-4 of hearts: a side suit", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kSouth, kSpades, '4');
        setHolding(kNorth, c.suit, c.suit == kSpades ? "AJT" : "AJT4");
        setHolding(kSouth, c.suit, "532");
        combinedLengths(7, 7, 0, 0);
        EXPECT_EQ(trumpIsPartnersAceJackTenSuit(), c.trumps);
        EXPECT_EQ(g.playMemoI, c.suit);
    }
}
