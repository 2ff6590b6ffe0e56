// The suit tests of the declaring side's first notrump lead rules: A-Q opposite three small, the
// singleton master's two passes, the void-suit master beside partner's short chosen suit,
// partner following below the leader's top card, and the card and plan for a chosen suit.
#include "engine/play/notrump/first_lead_suit_tests.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

using FirstLeadSuitTestsTest = SupportPositionTest;

TEST_F(FirstLeadSuitTestsTest, AceQueenOppositeExactlyThreeSmallUntouched) {
    struct Case {
        std::string_view south;
        std::string_view north;
        std::string_view played;
        bool found;
    };
    const Case cases[] = {
        {"AQ4", "732", "", true},
        {"AQ4", "7532", "", false},  // partner holds four
        {"AQ4", "732", "5", false},  // the suit has been played
        {"AQ4", "T32", "", false},   // partner's ten is no small card
        {"AJ4", "732", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        setHolding(kSouth, kClubs, c.south);
        setHolding(kNorth, kClubs, c.north);
        setPlayed(kClubs, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(findAceQueenOppositeThreeSmall(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kClubs : 0);
    }
}

TEST_F(FirstLeadSuitTestsTest, SingletonMasterToCash) {
    // South's bare ace of hearts opposite partner's void, partner with no winner elsewhere.
    setHolding(kSouth, kHearts, "A");
    setHolding(kNorth, kClubs, "32");
    setHolding(kSouth, kClubs, "54");
    EXPECT_TRUE(findSingletonMasterToCash());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Partner follows and South holds a master elsewhere: in notrump no singleton is cashed.
    setHolding(kNorth, kHearts, "5");
    setHolding(kSouth, kSpades, "A3");
    setHolding(kNorth, kSpades, "2");
    g.chosenSuit = 0;
    EXPECT_FALSE(findSingletonMasterToCash());
}

TEST_F(FirstLeadSuitTestsTest, VoidSuitMasterJudgedByPartnersHoldingOfTheChosenSuit) {
    // Partner void in spades where South holds the ace; partner's clubs decide.
    setHolding(kSouth, kSpades, "A5");
    setHolding(kNorth, kHearts, "2");
    setHolding(kSouth, kClubs, "K3");
    struct Case {
        std::string_view northClubs;
        bool found;
    };
    // Three cards count only with the second and third equal.
    for (const Case c : {Case{"Q4", true}, Case{"QJT", true}, Case{"QJ4", false},
                         Case{"Q754", false}}) {
        SCOPED_TRACE(c.northClubs);
        setHolding(kNorth, kClubs, c.northClubs);
        g.chosenSuit = kClubs;
        EXPECT_EQ(findVoidSuitMasterBesideChosen(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : kClubs);
    }
}

TEST_F(FirstLeadSuitTestsTest, PartnerFollowsBelowTheTopCardOnlyWithACountToCompare) {
    setHolding(kSouth, kHearts, "K5");
    setHolding(kNorth, kHearts, "432");
    g.curSuit = kHearts;
    countHands();
    EXPECT_TRUE(partnerCanFollowBelowTopCard());
    setHolding(kNorth, kHearts, "A");  // partner holds no second card
    EXPECT_FALSE(partnerCanFollowBelowTopCard());
    setHolding(kSouth, kHearts, "T5");
    setHolding(kNorth, kHearts, "AK");  // partner's lowest above South's top card
    EXPECT_FALSE(partnerCanFollowBelowTopCard());
    setHolding(kSouth, kHearts, "");
    countHands();
    EXPECT_FALSE(partnerCanFollowBelowTopCard());  // the count is 0
}

TEST_F(FirstLeadSuitTestsTest, CardAndPlanForTheChosenSuit) {
    struct Case {
        std::string_view south;
        int card;
        Seat planSeat;
        Flag planFlag;
    };
    const Case cases[] = {
        {"A", 1, kNorth, 1},     // a bare ace is the lowest card: partner plans the suit
        {"AJ4", 3, kNorth, 1},   // low from A-J-x towards partner
        {"AK4", 2, kNorth, 0},   // the second honour
        {"AQ4", 2, kNorth, 0},
        {"KQ4", 1, kSouth, 0},   // the top of K-Q: the leader's own suit
        {"K54", 1, kNorth, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        setHolding(kSouth, kDiamonds, c.south);
        countHands();
        g.chosenSuit = kDiamonds;
        setLeadCardAndPlanForChosenSuit();
        EXPECT_EQ(g.chosenCardIndex, c.card);
        EXPECT_EQ(g.planSeat, c.planSeat);
        EXPECT_EQ(g.planFlag, c.planFlag);
        EXPECT_EQ(g.planSuit, kDiamonds);
    }
}

TEST_F(FirstLeadSuitTestsTest, ReplanOnlyOverAnotherNotedSuitWithPartnersEightFourth) {
    setHolding(kNorth, kClubs, "KQ98");
    g.chosenSuit = kClubs;
    g.chosenSuitMemo = kClubs;
    EXPECT_TRUE(replanSuitWhenPartnerHoldsEight(kHearts));
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_FALSE(replanSuitWhenPartnerHoldsEight(kHearts));  // already the noted suit
    g.chosenSuitMemo = kClubs;
    setHolding(kNorth, kClubs, "KQ97");
    EXPECT_FALSE(replanSuitWhenPartnerHoldsEight(kHearts));
}

TEST_F(FirstLeadSuitTestsTest, PartnershipAcesCountBothHands) {
    setHolding(kSouth, kSpades, "A2");
    setHolding(kNorth, kSpades, "K3");
    setHolding(kNorth, kHearts, "A");
    setHolding(kSouth, kDiamonds, "A");
    setHolding(kNorth, kClubs, "Q");
    EXPECT_EQ(countPartnershipAces(), 3);
}

}  // namespace
