// The declaring side's holding finders in a suit contract: the finesse of the queen, the bare
// ace-king, the long suit that runs opposite partner's void, partner's ace-jack, and the plan
// layers that note a suit for later tricks. South is the seat, North its partner and dummy.
#include "engine/play/declarer_rules/declarer_holding_finders.h"

#include <functional>

#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/support/holding_patterns.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

// One holding per case in hearts (a side suit), trumps K-x-x / A-Q-x-x unless written.
struct HeartsCase {
    const char* name;
    const char* south;
    const char* north;
    const char* played;
    int combined;
    bool found;
};

class DeclarerHoldingFindersTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares in spades, North is dummy
    }

    void runHeartsCases(const HeartsCase* begin, const HeartsCase* end,
                        const std::function<bool()>& finder) {
        for (const HeartsCase* c = begin; c != end; ++c) {
            SCOPED_TRACE(c->name);
            SetUp();
            setHolding(kSouth, kSpades, "AQ54");
            setHolding(kNorth, kSpades, "K32");
            setHolding(kSouth, kHearts, c->south);
            setHolding(kNorth, kHearts, c->north);
            setPlayed(kHearts, c->played);
            g.ourSuitLengths[kHearts] = c->combined;
            g.ourSuitLengths[kSpades] = 7;
            g.curSuit = kClubs;
            g.chosenSuit = 0;
            EXPECT_EQ(finder(), c->found);
            EXPECT_EQ(g.chosenSuit, c->found ? kHearts : 0);
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
};

}  // namespace

TEST_F(DeclarerHoldingFindersTest, QueenFinesseNeedsAceKingOppositeShortTrumpHand) {
    const HeartsCase cases[] = {
        {"A-K-x opposite x-x, the queen out", "AK2", "43", "", 5, true},
        {"the queen is ours", "AK2", "Q3", "", 5, false},
        {"partner has three: no finesse needed", "AK2", "543", "", 6, false},
        {"four cards already played", "AK", "3", "9876", 3, false},
        {"king not second", "AJ2", "43", "", 5, false},
    };
    runHeartsCases(std::begin(cases), std::end(cases), findSuitQueenFinesse);
}

TEST_F(DeclarerHoldingFindersTest, AceQueenSplitAgainstTheKingInEitherHand) {
    // A-Q on top in one hand with the king on top in the other, whichever hand holds which.
    const HeartsCase cases[] = {
        {"partner's A-Q, the seat's king", "K32", "AQ4", "", 6, true},
        {"the seat's A-Q, partner's king", "AQ2", "K54", "", 6, true},
        {"A-K-Q in one hand: not split", "AKQ", "543", "", 6, false},
        {"A-Q opposite a queenless jack", "AQ2", "J54", "", 6, false},
    };
    runHeartsCases(std::begin(cases), std::end(cases), aceQueenOppositeKing);
}

TEST_F(DeclarerHoldingFindersTest, AllFourHonoursPlacedInAPlannedLongSuit) {
    // Hearts planned and seven long between the hands: found when the ace, king, queen and
    // jack are each held by us or played; one of them with the opponents, or a short or
    // unplanned suit, is not enough.
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* played;
        int combined;
        bool planned;
        bool found;
    };
    const Case cases[] = {
        {"A-K between us, Q-J played", "A432", "K65", "QJ", 7, true, true},
        {"the jack still out", "A432", "K65", "Q", 7, true, false},
        {"only six between us", "A43", "K65", "QJ", 6, true, false},
        {"not planned by the side", "A432", "K65", "QJ", 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "Q54");
        setHolding(kNorth, kSpades, "932");
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        g.ourSuitLengths[kHearts] = c.combined;
        g.ourSuitLengths[kSpades] = 6;
        if (c.planned) g.solidSuitRunNsBySuit[kHearts].flag = 1;
        g.curSuit = kClubs;
        g.chosenSuit = 0;
        EXPECT_EQ(findSuitWithAllHonoursHeld(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : 0);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(DeclarerHoldingFindersTest, AllFourHonoursPlacedCountsTheTrumpSuitToo) {
    // Spades are trumps, planned, seven long and A-K-Q-J between the hands: the entry rules'
    // finder answers them, the void-card finder (side suits only) does not.
    setHolding(kSouth, kSpades, "AQ54");
    setHolding(kNorth, kSpades, "KJ2");
    setHolding(kSouth, kHearts, "A432");
    setHolding(kNorth, kHearts, "K65");
    g.ourSuitLengths[kSpades] = 7;
    g.ourSuitLengths[kHearts] = 7;
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    g.curSuit = kClubs;
    g.chosenSuit = 0;
    EXPECT_TRUE(findSuitWithAllHonoursHeld());
    EXPECT_EQ(g.chosenSuit, kSpades);
    g.chosenSuit = 0;
    EXPECT_FALSE(findSuitAllHonoursAccounted());
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(DeclarerHoldingFindersTest, RunningSuitOppositePartnersVoid) {
    // Five hearts opposite a void: twelve seen and the seat's master makes it run; thirteen
    // seen runs whatever the master.
    const HeartsCase cases[] = {
        {"twelve seen with the master", "AKQJT", "", "9876432", 5, true},
        {"twelve seen without the master", "QJT98", "", "K765432", 5, false},
        {"thirteen seen", "QJT98", "", "AK765432", 5, true},
        {"only four in the seat", "AKQJ", "", "98765432", 4, false},
    };
    runHeartsCases(std::begin(cases), std::end(cases), findRunningLongSuit);
}

TEST_F(DeclarerHoldingFindersTest, PartnerAceJackMayBeTheTrumpSuit) {
    // Partner's A-J of spades (trumps) with the king and queen out: the trump suit answers.
    setHolding(kNorth, kSpades, "AJ3");
    setHolding(kSouth, kSpades, "54");
    g.ourSuitLengths[kSpades] = 5;
    g.curSuit = kClubs;
    ASSERT_TRUE(findSuitPartnerAceJack());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.playMemoI, kSpades);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(DeclarerHoldingFindersTest, BareAceKingAnswersTheSuitNumberOnly) {
    setHolding(kSouth, kHearts, "AK");
    setHolding(kNorth, kHearts, "432");
    g.ourSuitLengths[kHearts] = 5;
    g.chosenSuit = kDiamonds;
    EXPECT_EQ(findSuitDoubletonAceKing(), kHearts);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // Seven between the hands is a long suit, not a blocked doubleton.
    g.ourSuitLengths[kHearts] = 7;
    EXPECT_EQ(findSuitDoubletonAceKing(), 0);
    // Ace-king of trumps is not a side suit.
    SetUp();
    setHolding(kSouth, kSpades, "AK");
    g.ourSuitLengths[kSpades] = 5;
    EXPECT_EQ(findSuitDoubletonAceKing(), 0);
}

TEST_F(DeclarerHoldingFindersTest, SingletonToPartnersLongSuitPutsChosenSuitBackOnFailure) {
    // Partner void in clubs (the seat holds them); the seat's singleton heart opposite
    // partner's A-K-Q-x-x-x: lead the singleton to partner's long suit.
    setHolding(kSouth, kSpades, "AQ54");
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kHearts, "2");
    setHolding(kNorth, kHearts, "AKQ543");
    setHolding(kSouth, kClubs, "K5432");
    setHolding(kSouth, kDiamonds, "543");
    setHolding(kNorth, kDiamonds, "9876");
    g.chosenSuit = kDiamonds;
    EXPECT_TRUE(findSingletonToPartnersLongSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Partner with five hearts only: nothing, and chosenSuit is as it was.
    setHolding(kNorth, kHearts, "AKQ54");
    g.chosenSuit = kDiamonds;
    EXPECT_FALSE(findSingletonToPartnersLongSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(DeclarerHoldingFindersTest, MasterSuitNearlyRunAllowsAGapAlreadyPlayed) {
    const HeartsCase cases[] = {
        {"touching K-Q with the ace gone, eleven seen", "KQ2", "543", "A98765", 6, true},
        {"A-Q with the king played", "AQ2", "543", "K98765", 6, true},
        {"A-Q with the king out", "AQ2", "543", "J98765", 6, false},
        {"only ten seen", "AK", "543", "98765", 5, false},
    };
    runHeartsCases(std::begin(cases), std::end(cases), findMasterSuitNearlyRun);
}

TEST_F(DeclarerHoldingFindersTest, PlanLayersNoteTheSuitForLaterTricks) {
    // Partner's K-J-10-9-x of hearts opposite the seat's void, nothing above the jack played.
    setHolding(kNorth, kHearts, "KJT85");  // fourth card the eight: no plan
    EXPECT_FALSE(planPartnersKingNineSuit());
    setHolding(kNorth, kHearts, "KJT95");
    g.chosenSuit = kClubs;
    ASSERT_TRUE(planPartnersKingNineSuit());
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.chosenSuit, kClubs);

    // A-K-J-x opposite a doubleton, nothing played: cash the ace.
    SetUp();
    setHolding(kSouth, kDiamonds, "AKJ4");
    setHolding(kNorth, kDiamonds, "32");
    g.playRuleFlagB = 1;
    ASSERT_TRUE(cashAceOfAceKingJackSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.playRuleFlagB, 0);
    setPlayed(kDiamonds, "5");
    EXPECT_FALSE(cashAceOfAceKingJackSuit());
}

TEST_F(DeclarerHoldingFindersTest, PlannedShortHonourSuitIncludesTheTrumpSuit) {
    // Trumps and hearts planned for the side; the seat's K-x of hearts opposite four low.
    markStarted(kSpades);
    markStarted(kHearts);
    setHolding(kSouth, kSpades, "A654");
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kHearts, "K5");
    setHolding(kNorth, kHearts, "J432");
    dealHoldings();
    g.curSuit = kClubs;
    ASSERT_TRUE(findPlannedShortHonourSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSuit, kClubs);
    // The seat's T-x of trumps opposite four: the trump suit comes first.
    setHolding(kSouth, kSpades, "T5");
    setHolding(kNorth, kSpades, "9876");
    dealHoldings();
    ASSERT_TRUE(findPlannedShortHonourSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    // Without the trump plan nothing is answered.
    g.solidSuitRunNsBySuit[kSpades].flag = 0;
    EXPECT_FALSE(findPlannedShortHonourSuit());
}
