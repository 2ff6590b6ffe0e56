// Holding tests of the declaring side's suit decider.
#include "engine/play/suit_decider/decider_holding_tests.h"

#include <string_view>

#include "engine/play/notrump/first_lead_suit_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeciderHoldingTestsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
    }
};

TEST_F(DeciderHoldingTestsTest, PartnersKingDoubletonMayBeInTrumps) {
    setHolding(kNorth, kSpades, "K7");
    setHolding(kSouth, kSpades, "A8");
    setHolding(kNorth, kHearts, "K4");
    setHolding(kSouth, kHearts, "32");
    ASSERT_TRUE(findPartnerKingDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    // Once a card of the suit is played it no longer counts.
    setPlayed(kSpades, "2");
    ASSERT_TRUE(findPartnerKingDoubletonSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // K-Q doubleton is no king over a low card.
    setHolding(kNorth, kHearts, "KQ");
    EXPECT_FALSE(findPartnerKingDoubletonSuit());
}

TEST_F(DeciderHoldingTestsTest, SuitForPartnerToRuff) {
    setHolding(kSouth, kHearts, "J432");
    setWorkHolding(kHearts, "J432");
    setHolding(kNorth, kSpades, "K75");  // partner holds trumps and no heart
    combinedLengths(0, 4, 0, 0);
    EXPECT_EQ(firstSuitForPartnerRuff(), kHearts);
    setHolding(kNorth, kSpades, "");  // partner has no trump left
    EXPECT_EQ(firstSuitForPartnerRuff(), 0);
    setHolding(kNorth, kSpades, "K75");
    setWorkHolding(kHearts, "AJ43");  // dealt the ace: a suit to cash, not to ruff
    EXPECT_EQ(firstSuitForPartnerRuff(), 0);
    setWorkHolding(kHearts, "J432");
    contract(kSouth, kNoSuit, '3');
    EXPECT_EQ(firstSuitForPartnerRuff(), 0);
}

TEST_F(DeciderHoldingTestsTest, QueenThirdThreeCardSuitWritesNoSuit) {
    setHolding(kSouth, kClubs, "AKQ");  // the queen third, six cards with dummy
    combinedLengths(0, 0, 6, 0);
    g.chosenSuit = kHearts;
    EXPECT_TRUE(hasQueenThirdThreeCardSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    combinedLengths(0, 0, 7, 0);  // seven with dummy
    EXPECT_FALSE(hasQueenThirdThreeCardSuit());
    combinedLengths(0, 0, 6, 0);
    setPlayed(kClubs, "2");  // the suit has been started
    EXPECT_FALSE(hasQueenThirdThreeCardSuit());
}

TEST_F(DeciderHoldingTestsTest, KingJackOverTheBidSuitOnlyInASmallSlam) {
    g.chosenSuit = kHearts;
    EXPECT_FALSE(partnerKingJackOverBidSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);  // left at trumps either way
}

TEST_F(DeciderHoldingTestsTest, AceDoubletonOppositeQueenJack) {
    setHolding(kNorth, kDiamonds, "QJ43");
    setHolding(kSouth, kDiamonds, "A5");
    ASSERT_TRUE(findAceDoubletonOppositeQueenJack());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    setHolding(kNorth, kDiamonds, "QJ432");  // five cards
    EXPECT_FALSE(findAceDoubletonOppositeQueenJack());
}

TEST_F(DeciderHoldingTestsTest, QueenJackThirdAfterTheTopHonourWent) {
    setHolding(kSouth, kHearts, "QJ4");
    setPlayed(kHearts, "A32");
    ASSERT_TRUE(findQueenJackThirdPartnerVoidSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setPlayed(kHearts, "AK2");  // both top honours gone: the queen is master already
    EXPECT_FALSE(findQueenJackThirdPartnerVoidSuit());
}

TEST_F(DeciderHoldingTestsTest, OwnPlanWhilePartnerHoldsTheAceOfTheSecondPlanSuit) {
    setHolding(kNorth, kClubs, "A54");
    g.planSuitCount = kClubs;
    g.planSuit = kHearts;
    g.planSeat = kSouth;
    g.planFlag = 0;
    g.chosenSuit = kHearts;
    EXPECT_TRUE(planSuitCountAceWithPartner());
    g.planFlag = 1;
    EXPECT_FALSE(planSuitCountAceWithPartner());
}

TEST_F(DeciderHoldingTestsTest, PartnerFollowsBelowTheSeatsTopCard) {
    // Partner needs a card at the place of the seat's count of the suit, its lowest below the
    // seat's top card.
    struct Row {
        const char* what;
        std::string_view south, north;
        bool follows;
    };
    const Row rows[] = {
        {"three small under the ace", "A5", "J32", true},
        {"partner shorter than the seat", "A5", "J", false},
        {"partner's cards all higher", "J5", "KQ", false},
        {"the seat void", "", "KQ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setHolding(kSouth, kClubs, row.south);
        setHolding(kNorth, kClubs, row.north);
        countHands();
        g.curSuit = kClubs;
        EXPECT_EQ(partnerCanFollowBelowTopCard(), row.follows);
    }
}

}  // namespace
