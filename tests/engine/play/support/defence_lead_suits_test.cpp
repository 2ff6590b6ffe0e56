// The defence's lead or switch: South defends against East's contract, West is dummy.
#include "engine/play/support/defence_lead_suits.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceLeadSuitsTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
    }
};

TEST_F(DefenceLeadSuitsTest, VoidInTheTargetSuitWithoutASignalCase) {
    setHolding(kSouth, kSpades, "AKQ");
    g.defenceTarget = kHearts;
    Flag decided = 0;
    Flag out = 1;
    EXPECT_FALSE(playTargetSuitWithPreference(false, decided, out));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(out, 0);
}

TEST_F(DefenceLeadSuitsTest, TargetSuitPlaysItsLowestCard) {
    setHolding(kSouth, kHearts, "Q73");
    g.defenceTarget = kHearts;
    Flag decided = 0;
    Flag out = 0;
    ASSERT_TRUE(playTargetSuitWithPreference(false, decided, out));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curSuit, kHearts);
}

// The suit a picker left in chosenSuit (here the singleton king of clubs) does not take the
// lowest card's place: the answer is the three of hearts, the target suit's lowest.
TEST_F(DefenceLeadSuitsTest, TheLowestCardNamesTheTargetSuit) {
    setHolding(kSouth, kHearts, "Q73");
    setHolding(kSouth, kClubs, "K");
    g.defenceTarget = kHearts;
    g.chosenSuit = kClubs;
    Flag decided = 0;
    Flag out = 0;
    ASSERT_TRUE(playTargetSuitWithPreference(false, decided, out));
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

// Partner's hearts are the target and South holds the club ace-king-queen: the card is the
// three of hearts, and the suit shown for the switch is clubs.
TEST_F(DefenceLeadSuitsTest, TheSuitShownIsThePickersWhenTheCardIsTheTargetsLowest) {
    setHolding(kSouth, kHearts, "Q73");
    setHolding(kSouth, kClubs, "AKQ");
    g.defenceTarget = kHearts;
    g.curSuit = kHearts;
    Flag decided = 0;
    Flag out = 0;
    Suit shown = kNoSuit;
    ASSERT_TRUE(chooseLeadSuitByRules(false, decided, out, shown));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(shown, kClubs);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

// Partner's spades are the target and South holds the ace-king-queen of another suit: the card
// is a suit-preference spade, and the answer names spades (the suit of that card), while the
// suit shown is the picker's. With hearts trumps the ace-king-queen is in diamonds.
TEST_F(DefenceLeadSuitsTest, TheSignalCardNamesTheTargetSuit) {
    struct Case {
        const char* name;
        Suit trumps;
        Suit shownSuit;  // the ace-king-queen suit, dummy holding two of it
    };
    const Case cases[] = {
        {"clubs trumps, hearts shown", kClubs, kHearts},
        {"diamonds trumps, hearts shown", kDiamonds, kHearts},
        {"hearts trumps, diamonds shown", kHearts, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kEast, c.trumps, '4');
        setHolding(kSouth, kSpades, "952");
        setHolding(kSouth, c.shownSuit, "AKQ4");
        setHolding(kWest, c.shownSuit, "75");
        setHolding(kWest, c.trumps, "863");
        countHands();
        g.defenceTarget = kSpades;
        g.curSuit = kSpades;
        g.chosenSuit = kNoSuit;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        Flag out = 0;
        Suit shown = kNoSuit;
        ASSERT_TRUE(chooseLeadSuitByRules(false, decided, out, shown));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(shown, c.shownSuit);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);  // the nine
    }
}

TEST_F(DefenceLeadSuitsTest, DryRunDecidesWithoutChoosingACard) {
    setHolding(kSouth, kSpades, "AKQ4");
    setHolding(kWest, kSpades, "75");
    g.defenceTarget = kSpades;
    g.curSuit = kHearts;
    g.chosenCardIndex = 9;
    Flag decided = 0;
    Flag out = 0;
    ASSERT_TRUE(chooseLeadSuitByRules(true, decided, out));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 9);
}

TEST_F(DefenceLeadSuitsTest, NoRulePlaysLeavesTheCursorOnTheSuitLed) {
    setHolding(kSouth, kHearts, "753");
    setHolding(kSouth, kClubs, "842");
    g.curSuit = kHearts;
    Flag decided = 0;
    Flag out = 0;
    EXPECT_FALSE(chooseLeadSuitByRules(false, decided, out));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(DefenceLeadSuitsTest, SuitPreferenceSignalInTheTargetSuit) {
    // Hearts trumps, target spades, the suit chosen diamonds: a suit-preference card.
    contract(kEast, kHearts, '4');
    setHolding(kSouth, kSpades, "9642");
    countHands();
    g.defenceTarget = kSpades;
    g.chosenSuit = kDiamonds;
    Flag decided = 0;
    Flag out = 0;
    ASSERT_TRUE(playTargetSuitWithPreference(false, decided, out));
    EXPECT_EQ(g.chosenCardIndex, 1);  // the nine
    // Any other chosen suit with hearts trumps refuses the target suit.
    g.chosenSuit = kClubs;
    decided = 0;
    EXPECT_FALSE(playTargetSuitWithPreference(false, decided, out));
}

}  // namespace
