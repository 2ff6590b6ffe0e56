// Suit choice from where the honours lie: South is the seat, North its partner.
#include "engine/play/support/honour_structure_choice.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using HonourStructureChoiceTest = SupportPositionTest;

TEST_F(HonourStructureChoiceTest, BelowAdvancedTheFirstMasterSuit) {
    setHolding(kSouth, kSpades, "K4");  // the ace is out
    setHolding(kSouth, kHearts, "A5");
    setHolding(kNorth, kSpades, "32");
    g.levelAdvanced = 0;
    ASSERT_TRUE(chooseSuitByHonourStructure());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(HonourStructureChoiceTest, AtAdvancedASuitTheSideOwnsComesFirst) {
    // Diamonds: South's 2 and North's 3 are the last cards of the suit.
    setHolding(kSouth, kHearts, "A5");
    setHolding(kSouth, kDiamonds, "2");
    setHolding(kNorth, kDiamonds, "3");
    setPlayed(kDiamonds, "AKQJT98765");
    g.suitCardsOut[kDiamonds][11] = TheDeckRec{3, kDiamonds, 0, 0};  // the four
    g.levelAdvanced = 1;
    ASSERT_TRUE(chooseSuitByHonourStructure());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(HonourStructureChoiceTest, NotrumpSkipsTheLastSuitPlayedUntilSixTricks) {
    setHolding(kSouth, kSpades, "A4");
    setHolding(kSouth, kHearts, "A5");
    g.sideValue[1] = kSpades;  // the side's last suit (North-South read element 1)
    g.tricksPlayed = 4;
    ASSERT_TRUE(chooseSuitByHonourStructure());
    EXPECT_EQ(g.chosenSuit, kHearts);
    g.tricksPlayed = 6;
    ASSERT_TRUE(chooseSuitByHonourStructure());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(HonourStructureChoiceTest, PartnersMasterFromDiamondsDown) {
    setHolding(kNorth, kSpades, "A5");
    setHolding(kNorth, kDiamonds, "A6");
    g.curSuit = kClubs;
    ASSERT_TRUE(partnerMasterSuitHighest());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, kClubs);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(HonourStructureChoiceTest, NoSwitchSuitWhenDummyRuffsTheCurrentSuit) {
    contract(kEast, kHearts, '4');  // West is dummy, South defends
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kWest, kHearts, "Q65");
    setHolding(kWest, kClubs, "");
    g.curSuit = kClubs;
    EXPECT_EQ(pickHonourSuitForSwitch(), 0);
    setHolding(kWest, kClubs, "J7");
    EXPECT_EQ(pickHonourSuitForSwitch(), kSpades);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(HonourStructureChoiceTest, SwitchSignalWithSpadesCurrentHeartsTrumpsDiamondSwitch) {
    contract(kEast, kHearts, '4');  // West is dummy, South defends
    setHolding(kSouth, kSpades, "853");
    setHolding(kSouth, kDiamonds, "AK4");
    setHolding(kWest, kSpades, "Q4");
    countHands();
    g.curSuit = kSpades;
    Flag decided = 0;
    switchSignalBySuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, g.curCardIndex);
    EXPECT_EQ(g.chosenCardIndex, 1);  // the eight: the highest from the six up
}

TEST_F(HonourStructureChoiceTest, BlankAceIsTheLead) {
    setHolding(kSouth, kHearts, "A");
    setHolding(kSouth, kClubs, "K54");
    ASSERT_TRUE(findBlankAceOrLeadSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

// The entry to partner outside the side's bid suit passes over a suit where the seat's king
// doubleton sits under partner's guarded ace; a king with more cards, or a bare ace, is no block.
TEST_F(HonourStructureChoiceTest, PartnersEntryPassesOverOurKingDoubletonUnderItsAce) {
    struct Row {
        const char* southSpades;
        const char* northSpades;
        Suit entry;
    };
    const Row rows[] = {
        {"K5", "A74", kHearts},
        {"K52", "A74", kSpades},
        {"K5", "A", kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.southSpades);
        SCOPED_TRACE(row.northSpades);
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, "Q62");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, "A83");
        g.chosenSuit = 0;
        ASSERT_TRUE(partnerEntrySuitOutsideBidSuit());
        EXPECT_EQ(g.chosenSuit, row.entry);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

}  // namespace
