// Tests on one suit and the two card choosers of North's early declarer rules.
#include "engine/play/north_play/early_rule_tests.h"

#include <string>

#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class EarlyRuleTestsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

struct HoldingCase {
    const char* holding;
    int slot;  // 0: none chosen
};

TEST_F(EarlyRuleTestsTest, LowHonourTrumpBelowTheTop) {
    const HoldingCase cases[] = {{"A53", 0}, {"AJT4", 3}, {"AK53", 2}, {"KQJT9", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holding);
        setHolding(kSouth, kHearts, c.holding);
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        EXPECT_EQ(chooseLowHonourTrump(), c.slot != 0);
        EXPECT_EQ(g.chosenCardIndex, c.slot);
        EXPECT_EQ(g.chosenSuit, c.slot != 0 ? kHearts : 0);
    }
}

TEST_F(EarlyRuleTestsTest, LowCardBelowPartnersTop) {
    // South K-Q-8-3 of spades against partner's top card.
    const HoldingCase cases[] = {{"J42", 3}, {"842", 4}, {"", 0}};
    setHolding(kSouth, kSpades, "KQ83");
    g.curSuit = kSpades;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holding);
        setHolding(kNorth, kSpades, c.holding);
        g.chosenCardIndex = 0;
        EXPECT_EQ(chooseLowCardBelowPartnerTop(), c.slot != 0);
        EXPECT_EQ(g.chosenCardIndex, c.slot);
    }
}

struct TrumpCountCase {
    const char* held;
    const char* played;
    bool master;
};

TEST_F(EarlyRuleTestsTest, MasterTrumpWithFewOutside) {
    const TrumpCountCase cases[] = {
        {"A", "KQJT987654", true},  // one left, ten played
        {"A2", "KQJT9876", true},   // two left, eight played
        {"A32", "KQJT98", false},   // three left, six played: four still out
        {"K2", "QJT98765", false},  // the ace is still out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        SetUp();
        setHolding(kSouth, kHearts, c.held);
        setPlayed(kHearts, c.played);
        dealHoldings();
        g.curSuit = kClubs;
        EXPECT_EQ(masterTrumpWithFewOut(), c.master);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(EarlyRuleTestsTest, PartnersKingNeedsTheAceAndQueenOut) {
    g.curSuit = kSpades;
    setHolding(kNorth, kSpades, "KJ5");
    setHolding(kSouth, kSpades, "T93");
    EXPECT_TRUE(partnerKingWithHighSeconds());
    setHolding(kSouth, kSpades, "AT3");  // the ace is ours
    EXPECT_FALSE(partnerKingWithHighSeconds());
    setHolding(kSouth, kSpades, "T9");
    setPlayed(kSpades, "Q");  // the queen has gone
    EXPECT_FALSE(partnerKingWithHighSeconds());
}

TEST_F(EarlyRuleTestsTest, SecondTrumpAgainstTheOpponentsSecondTrumps) {
    setHolding(kSouth, kHearts, "KT3");
    setHolding(kWest, kHearts, "A9");
    setHolding(kEast, kHearts, "Q");  // a singleton counts as no second trump
    EXPECT_TRUE(secondTrumpBeatsOpponents());
    setHolding(kEast, kHearts, "QJ");
    EXPECT_FALSE(secondTrumpBeatsOpponents());
    g.curSeat = 0;
    EXPECT_FALSE(secondTrumpBeatsOpponents());
}

TEST_F(EarlyRuleTestsTest, PartnersSingletonTrumpTouchingTheSeatsTop) {
    setHolding(kSouth, kHearts, "Q54");
    setHolding(kNorth, kHearts, "K");
    EXPECT_TRUE(partnerSingletonTrumpTouchesSeat());
    setHolding(kNorth, kHearts, "A");
    g.curSuit = kSpades;
    EXPECT_FALSE(partnerSingletonTrumpTouchesSeat());
    setHolding(kNorth, kHearts, "K2");  // not a singleton
    EXPECT_FALSE(partnerSingletonTrumpTouchesSeat());
    // Partner's bare deuce and the seat without a trump: nothing of the seat's to touch.
    setHolding(kSouth, kHearts, "");
    setHolding(kNorth, kHearts, "2");
    EXPECT_FALSE(partnerSingletonTrumpTouchesSeat());
    // Partner's bare trey over the seat's deuce touches it.
    setHolding(kSouth, kHearts, "2");
    setHolding(kNorth, kHearts, "3");
    EXPECT_TRUE(partnerSingletonTrumpTouchesSeat());
}

TEST_F(EarlyRuleTestsTest, SideSuitToSwitchIsTheLastQualifying) {
    // Partner holds a singleton club; spades and diamonds are the seat's masters, partner void.
    setHolding(kNorth, kClubs, "4");
    setHolding(kNorth, kHearts, "A8765432");
    setHolding(kSouth, kSpades, "A5");
    setHolding(kSouth, kDiamonds, "A7");
    setHolding(kSouth, kClubs, "K3");
    setHolding(kSouth, kHearts, "KQ");
    dealHoldings();
    g.curSuit = kHearts;
    ASSERT_TRUE(findSideSuitToSwitch());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(EarlyRuleTestsTest, TwoSideSuitsDealtAceKingWithoutTheQueen) {
    // Clubs and diamonds qualify (seven cards each, North longer); spades hold the queen as well.
    setHolding(kSouth, kSpades, "AKQ");
    setHolding(kNorth, kSpades, "432");
    setHolding(kSouth, kClubs, "A54");
    setHolding(kNorth, kClubs, "K432");
    setHolding(kSouth, kDiamonds, "A54");
    setHolding(kNorth, kDiamonds, "K432");
    combinedLengths(6, 0, 7, 7);
    dealHoldings();
    contract(kSouth, kNoSuit, '3');
    g.playRuleFlagB = 1;
    ASSERT_TRUE(findTwoSideSuitsWithTopHonours());
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.playRuleFlagB, 0);
    // One such suit alone is not enough, and the memo is left alone.
    setHolding(kNorth, kDiamonds, "Q432");
    dealHoldings();
    g.chosenSuitMemo = 0;
    g.playRuleFlagB = 1;
    EXPECT_FALSE(findTwoSideSuitsWithTopHonours());
    EXPECT_EQ(g.chosenSuitMemo, 0);
    EXPECT_EQ(g.playRuleFlagB, 1);
}

TEST_F(EarlyRuleTestsTest, SingletonWhereTheSideHoldsTheTopCards) {
    // South's singleton spade beside partner's low spades, South holding trumps.
    struct Case {
        const char* seat;
        const char* partner;
        const char* played;
        bool found;
    };
    const Case cases[] = {
        {"T", "93", "AKQJ", true},    // the ten and nine are the top cards left
        {"2", "93", "AKQJT", true},   // partner's nine is the master: the side still holds it
        {"K", "93", "", false},       // the ace is still out
        {"T", "", "AKQJ", false},     // partner holds no spade
        {"T", "J3", "AKQ", false},    // partner's top card is above the nine
        {"T2", "93", "AKQJ", false},  // not a singleton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " opposite " + c.partner);
        setHolding(kSouth, kHearts, "AQ5");
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        setPlayed(kSpades, c.played);
        g.chosenSuit = 0;
        g.curSuit = kHearts;
        EXPECT_EQ(findMasterSingletonSuit(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : 0);
    }
    // Without a trump the seat cannot follow it up.
    setHolding(kSouth, kHearts, "");
    setHolding(kSouth, kSpades, "T");
    setHolding(kNorth, kSpades, "93");
    setPlayed(kSpades, "AKQJ");
    EXPECT_FALSE(findMasterSingletonSuit());
}

}  // namespace
