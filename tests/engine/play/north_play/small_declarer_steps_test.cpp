// The short rule steps of the declaring side: partner's singleton, partner's suit, and the
// trump card when partner is the long trump hand.
#include <string_view>

#include "engine/play/north_play/small_declarer_steps.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SmallDeclarerStepsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

TEST_F(SmallDeclarerStepsTest, NoPartnerSingletonLeavesTheStepUndecided) {
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kNorth, kSpades, "K32");
    dealHoldings();
    g.curSuit = kClubs;
    Flag decided = 0;
    partnerSingletonSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(SmallDeclarerStepsTest, AceQueenOverPartnersSingletonKingIsPlayed) {
    // The seat's ace is master and touches partner's singleton king.
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kNorth, kSpades, "K");
    setHolding(kNorth, kClubs, "5432");
    dealHoldings();
    g.curSuit = kClubs;
    Flag decided = 0;
    partnerSingletonSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    // With West marked void in spades the same position is left to the later steps.
    SetUp();
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kNorth, kSpades, "K");
    dealHoldings();
    g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
    decided = 0;
    partnerSingletonSuitRules(decided);
    EXPECT_EQ(decided, 0);
}

TEST_F(SmallDeclarerStepsTest, AfterTheirHighLowPartnersVoidSuitIsLedLowForARuff) {
    // Four hearts, one trump out below partner's king. Partner holds only trumps beside the
    // singleton spade; the seat's A-K of spades face it. East has signalled high in spades
    // and may hold the last trump: the seat leads its low club for partner to ruff.
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kSouth, kHearts, "A43");
    setHolding(kSouth, kClubs, "32");
    setHolding(kNorth, kSpades, "5");
    setHolding(kNorth, kHearts, "KQJT98765");
    setHolding(kWest, kHearts, "2");
    dealHoldings();
    g.playNoteTable[kEast][kSpades][1].rank = kNine;
    g.curSuit = kDiamonds;
    Flag decided = 0;
    partnerSingletonSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(SmallDeclarerStepsTest, PartnersTouchingHonoursAreUnblockedAtOnce) {
    setHolding(kNorth, kDiamonds, "QJ5");
    setHolding(kSouth, kDiamonds, "A32");
    dealHoldings();
    g.chosenSuit = kDiamonds;
    Flag decided = 0;
    playToPartnersSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

// Partner's K-Q in a suit the seat is void in (a suit partner can cash): the seat has no card
// there to unblock, so the step plays nothing and the rules after it decide.
TEST_F(SmallDeclarerStepsTest, NoUnblockingCardFromASeatVoidInPartnersSuit) {
    setHolding(kNorth, kDiamonds, "KQ5");
    setHolding(kSouth, kDiamonds, "");
    setHolding(kSouth, kClubs, "T9762");
    dealHoldings();
    g.chosenSuit = kDiamonds;
    Flag decided = 0;
    playToPartnersSuit(decided);
    EXPECT_EQ(decided, 0);
}

TEST_F(SmallDeclarerStepsTest, TopTrumpWhenThePlanMarksPartnerLong) {
    setHolding(kSouth, kHearts, "K82");
    dealHoldings();
    g.chosenSuit = kHearts;
    g.curSuit = kClubs;
    g.solidSuitRunNsBySuit[kHearts].seat = kNorth;
    Flag decided = 0;
    partnerMarkedTrumpRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    // The plan marks the seat itself: the honour rule decides, and with partner void in
    // trumps that is the seat's top trump.
    g.solidSuitRunNsBySuit[kHearts].seat = kSouth;
    decided = 0;
    g.chosenCardIndex = 0;
    g.curSuit = kClubs;
    partnerMarkedTrumpRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kHearts);
}

// When the plan does not mark partner long in trumps, the trump card comes from where the
// honours of the two hands lie: the ace from A-K-Q, and nothing yet from A-K-J with the queen
// out (the master is held back beside the jack).
TEST_F(SmallDeclarerStepsTest, TrumpsNotMarkedForPartnerTakeTheHonourRule) {
    struct Row {
        const char* what;
        std::string_view south, east;
        Flag decided;
    };
    const Row rows[] = {
        {"ace-king-queen: the ace", "AKQ2", "JT9", 1},
        {"ace-king-jack, the queen out: hold back", "AKJ2", "QT9", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, row.south);
        setHolding(kNorth, kHearts, "7654");
        setHolding(kEast, kHearts, row.east);
        setHolding(kWest, kHearts, "83");
        setHolding(kSouth, kClubs, "A5");
        setHolding(kNorth, kClubs, "K4");
        dealHoldings();
        g.chosenSuit = kClubs;
        g.chosenCardIndex = 0;
        g.curSuit = kClubs;
        Flag decided = 0;
        partnerMarkedTrumpRule(decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

// The rule plays the top card of the suit already chosen; when the seat holds none of that
// suit (a suit an earlier search left there), it plays nothing.
TEST_F(SmallDeclarerStepsTest, NoTopCardOfAChosenSuitTheSeatLacks) {
    setHolding(kSouth, kHearts, "K82");
    setHolding(kSouth, kSpades, "Q4");
    dealHoldings();
    g.solidSuitRunNsBySuit[kHearts].seat = kNorth;
    g.chosenSuit = kDiamonds;
    Flag decided = 0;
    partnerMarkedTrumpRule(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace
