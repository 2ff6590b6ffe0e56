// The holding questions of the declaring side's notrump lead: long ace suits of a given length,
// partner's king-jack suit kept as a plan, the last of several A-J-9 suits, a bare ace beside
// partner's doubleton honour, partner's doubleton jack, and the solid suit to cash.
#include "engine/play/notrump/lead_suit_finders.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

using LeadSuitFindersTest = SupportPositionTest;

TEST_F(LeadSuitFindersTest, LongAceSuitOfExactlyTheLengthAskedAndUntouched) {
    struct Case {
        std::string_view south;
        std::string_view north;
        std::string_view played;
        int ourLength;
        int asked;
        bool found;
    };
    const Case cases[] = {
        {"AT532", "64", "", 7, 7, true},    // A-10-x-x-x opposite small, seven together
        {"AT532", "64", "", 7, 6, false},   // exactly the length asked, not more
        {"AT532", "64", "7", 7, 7, false},  // a card of the suit has gone
        {"AJ532", "64", "", 7, 7, false},   // the jack second is too high
        {"AT532", "J4", "", 7, 7, false},   // partner's jack on top
        {"KT532", "64", "", 7, 7, false},   // no ace on top
        {"AT53", "642", "", 7, 7, false},   // only four cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        combinedLengths(4, c.ourLength, 4, 4);
        g.chosenSuit = 0;
        g.curSuit = kClubs;
        EXPECT_EQ(findLongAceSuitOfLength(c.asked), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : 0);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(LeadSuitFindersTest, PartnersKingJackSuitIsPlannedWithoutChoosingIt) {
    // North's K-J-x-x opposite South's 10-9-8, seven together, ace and queen with the opponents.
    setHolding(kNorth, kClubs, "KJ43");
    setHolding(kSouth, kClubs, "T98");
    combinedLengths(4, 4, 7, 4);
    g.chosenSuit = kSpades;
    EXPECT_TRUE(planKingJackSuitForPartner());
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planSuit, kClubs);
    EXPECT_EQ(g.planFlag, 1);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.chosenSuit, kSpades);

    // With the queen in South's hand the suit needs no plan for partner.
    resetSharedGlobalForTests();
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kClubs, "KJ43");
    setHolding(kSouth, kClubs, "Q98");
    combinedLengths(4, 4, 7, 4);
    EXPECT_FALSE(planKingJackSuitForPartner());
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(LeadSuitFindersTest, PartnersAceJackNineSuitTheLastThatFitsWins) {
    setHolding(kNorth, kSpades, "AJ94");
    setHolding(kSouth, kSpades, "7652");
    setHolding(kNorth, kDiamonds, "AJ83");
    setHolding(kSouth, kDiamonds, "7654");
    EXPECT_TRUE(findPartnerAceJackNineSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // South's top card must sit below partner's third card: the seven is below the eight.
    setHolding(kSouth, kDiamonds, "9654");
    EXPECT_TRUE(findPartnerAceJackNineSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(LeadSuitFindersTest, BareAceBesidePartnersDoubletonHonourAfterFourCards) {
    setHolding(kSouth, kHearts, "A");
    setHolding(kNorth, kHearts, "J5");
    struct Case {
        std::string_view played;
        bool found;
    };
    for (const Case c : {Case{"KQ32", true}, Case{"KJ32", true}, Case{"KT32", false},
                         Case{"KQ3", false}, Case{"QJ32", false}}) {
        SCOPED_TRACE(c.played);
        setPlayed(kHearts, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(findSingletonAceBesideDoubleton(), c.found);
    }
}

TEST_F(LeadSuitFindersTest, PartnersDoubletonJackBesideACurrentSuitHeadedOff) {
    // Partner's J-x doubleton in diamonds, South's two small; the current suit, spades, saw its
    // king played.
    setHolding(kNorth, kDiamonds, "Q");
    setHolding(kNorth, kHearts, "J4");
    setHolding(kSouth, kHearts, "32");
    setPlayed(kSpades, "K5");
    g.curSuit = kSpades;
    // Partner's holding must be exactly two with the jack second.
    EXPECT_FALSE(findPartnerJackDoubletonSuit());
    setHolding(kNorth, kHearts, "AJ");
    EXPECT_TRUE(findPartnerJackDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSuit, kSpades);
    // Not when the current suit's top card played is below the king.
    setPlayed(kSpades, "Q5");
    g.chosenSuit = 0;
    EXPECT_FALSE(findPartnerJackDoubletonSuit());
}

TEST_F(LeadSuitFindersTest, KingOppositeJackSevenNeedsTenAndQueenOut) {
    setHolding(kSouth, kSpades, "K43");
    setHolding(kNorth, kSpades, "J652");
    combinedLengths(7, 3, 2, 1);
    EXPECT_TRUE(findKingOppositeJackSevenSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    setHolding(kNorth, kSpades, "JT52");  // the ten is ours
    g.chosenSuit = 0;
    EXPECT_FALSE(findKingOppositeJackSevenSuit());
    // In a spade contract the trump suit is never the one.
    setHolding(kNorth, kSpades, "J652");
    contract(kSouth, kSpades, '4');
    EXPECT_FALSE(findKingOppositeJackSevenSuit());
}

TEST_F(LeadSuitFindersTest, SolidCashSuitFailingPutsTheChosenSuitBack) {
    // No suit to cash or establish: false, chosenSuit back to its value on entry.
    g.chosenSuit = kClubs;
    EXPECT_FALSE(isChosenCashSuitSolid());
    EXPECT_EQ(g.chosenSuit, kClubs);
}

TEST_F(LeadSuitFindersTest, QueenThirdInAnUntouchedSevenCardSuit) {
    // South's A-K-Q of clubs has only six with partner; its A-K-Q of hearts seven.
    setHolding(kSouth, kClubs, "AKQ");
    setHolding(kNorth, kClubs, "876");
    setHolding(kSouth, kHearts, "AKQ");
    setHolding(kNorth, kHearts, "8765");
    EXPECT_TRUE(findQueenThirdSevenCardSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setPlayed(kHearts, "2");
    g.chosenSuit = 0;
    EXPECT_FALSE(findQueenThirdSevenCardSuit());
}

}  // namespace
