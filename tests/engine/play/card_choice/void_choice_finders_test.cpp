// Partner, down to trumps and one side suit, can ruff the seat's cards of that suit away only
// where the seat is not longer there, and where the side's top cards still stand.
#include "engine/play/card_choice/void_choice_finders.h"

#include "tests/engine/play/support/support_position.h"

namespace {

struct RuffCase {
    const char* name;
    std::string_view southHearts;
    std::string_view northHearts;
    std::string_view northSpades;  // trumps
    std::string_view northClubs;
    bool expected;
};

void PrintTo(const RuffCase& c, std::ostream* os) {
    *os << c.name;
}

class PartnerCanRuffTest : public SupportPositionTest,
                           public ::testing::WithParamInterface<RuffCase> {};

TEST_P(PartnerCanRuffTest, PartnersLastSideSuit) {
    const RuffCase& c = GetParam();
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AQ");
    setHolding(kSouth, kHearts, c.southHearts);
    setHolding(kNorth, kHearts, c.northHearts);
    setHolding(kNorth, kSpades, c.northSpades);
    setHolding(kNorth, kClubs, c.northClubs);
    // The side was dealt the ace and king of hearts, and neither has been played.
    g.dealtHands[kNorth][1] = TheDeckRec{kAce, kHearts, 0, 0};
    g.dealtHands[kNorth][2] = TheDeckRec{kKing, kHearts, 0, 0};
    countHands();
    g.chosenSuit = kDiamonds;
    EXPECT_EQ(partnerCanRuffChosenSuit(), c.expected);
    if (c.expected) {
        EXPECT_EQ(g.chosenSuit, kHearts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, PartnerCanRuffTest,
    ::testing::Values(RuffCase{"TopsStandingPartnerAsLong", "Q4", "AK5", "32", "", true},
                      RuffCase{"PartnerWithoutTrumps", "Q4", "AK5", "", "", false},
                      RuffCase{"PartnerWithTwoSideSuits", "Q4", "AK5", "32", "2", false},
                      RuffCase{"SeatHoldsASingleton", "4", "AK5", "32", "", false},
                      RuffCase{"SeatLongerThanPartner", "Q43", "AK", "32", "", false}),
    [](const auto& info) { return info.param.name; });

// The planned-suit finders that ask about partner's cards: a suit the side planned counts
// even when the seat is out of it. South plays four spades; hearts (North's A-J-5-4, South
// void), clubs (South's K-3-2 under North's A-7-6) and diamonds (South's 3-2, North's A-5-4)
// are planned. The heart queen is out, and partner's heart ace stands with the king out.
class PlannedSuitFinderTest : public SupportPositionTest {};

TEST_F(PlannedSuitFinderTest, ASuitTheSeatIsOutOfCounts) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "KQJ");
    setHolding(kNorth, kSpades, "A32");
    setHolding(kNorth, kHearts, "AJ54");
    setHolding(kSouth, kClubs, "K32");
    setHolding(kNorth, kClubs, "A76");
    setHolding(kSouth, kDiamonds, "32");
    setHolding(kNorth, kDiamonds, "A54");
    for (Suit suit : {kHearts, kClubs, kDiamonds}) g.solidSuitRunNsBySuit[suit].flag = 1;
    countHands();
    g.curSuit = kSpades;
    EXPECT_TRUE(findPlannedSuitQueenOut());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSuit, kSpades);
    g.chosenSuit = kNoSuit;
    EXPECT_TRUE(findSuitPartnerAceKingOut());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.playRuleFlagF, 1);
    EXPECT_EQ(g.curSuit, kSpades);
}

// South in 3NT holds the master of hearts with three cards, North three low ones: the suit is
// found when South's lowest heart is below the eight.
TEST_F(PlannedSuitFinderTest, MasterSuitWithALowCardBelowTheEight) {
    const struct Case {
        const char* name;
        std::string_view southHearts;
        bool found;
    } cases[] = {
        {"ace-eight-seven", "A87", true},
        {"ace-nine-eight", "A98", false},
        {"ace-four-three", "A43", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kSouth, kNoSuit, '3');
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, "542");
        setHolding(kNorth, kSpades, "AK2");
        countHands();
        g.curSuit = kSpades;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findMasterSuitWithLowCardAt(kSpades), c.found);
        EXPECT_EQ(g.curSuit, kSpades);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

}  // namespace
