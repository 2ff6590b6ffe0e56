// North's declarer rules on the long suit.
#include "engine/play/north_play/long_suit_rules.h"

#include "engine/play/support/holding_reads.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class LongSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

TEST_F(LongSuitRulesTest, TheLongSuitToEstablishIsAlwaysPlayedAndPlanned) {
    // A-K-Q-J-x facing 10-x-x-x: nine spades with four honours.
    setHolding(kSouth, kSpades, "AKQJ2");
    setHolding(kNorth, kSpades, "T543");
    setHolding(kSouth, kHearts, "K32");
    setHolding(kNorth, kHearts, "A54");
    dealHoldings();
    g.curSuit = kClubs;
    Flag decided = 0;
    northLongSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.planSuit, kSpades);
}

TEST_F(LongSuitRulesTest, OneLoserFromDefeatTheSeatPlaysOnWhilePartnersLongSuitRuns) {
    // Four hearts, trumps drawn with A-x opposite K-x left. North, void in diamonds, holds the
    // six clubs still out, every one a winner; South is out of clubs and holds the ace of
    // diamonds. With the defence one trick from setting the contract South plays on in spades
    // with the card chooser's card; with the defence two tricks away the rule waits (and the
    // cashing rules leave no spade card chosen).
    struct Row {
        const char* what;
        int defenceTricks;
        bool playsSpade;
    };
    const Row rows[] = {
        {"one more loser sets us", 3, true},
        {"two more losers set us", 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "A2");
        setHolding(kNorth, kSpades, "43");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "A3");
        setPlayed(kHearts, "QJT987654");
        setHolding(kSouth, kDiamonds, "A2");
        setHolding(kNorth, kClubs, "KQJT98");
        setPlayed(kClubs, "A765432");
        dealHoldings();
        g.nsTrumpsPlayed = 4;
        g.ewTrumpsPlayed = 5;
        g.countedLongestSuit = kClubs;
        g.tricksPlayed = 7;
        g.nsTricksWon = 7 - row.defenceTricks;
        g.curSuit = kSpades;
        Flag decided = 0;
        northLongSuitRules(decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex >= 1,
                  row.playsSpade);
    }
}

TEST_F(LongSuitRulesTest, WithTheTopTrumpsOursTheSeatLeadsLowForPartnersRuff) {
    // Four hearts, trumps drawn with A-x opposite K-x left, North void in diamonds and South
    // down to the singleton queen of them, not the master: the queen for North to ruff. When
    // partner's plan in spades, a suit both hands hold, stands and the defence is two tricks
    // from setting the contract, the ruff waits.
    struct Row {
        const char* what;
        bool partnersPlan;
        bool lowDiamond;
    };
    const Row rows[] = {
        {"no plan of partner's", false, true},
        {"partner's spade plan stands", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "A2");
        setHolding(kNorth, kSpades, "43");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "A3");
        setPlayed(kHearts, "QJT987654");
        setHolding(kSouth, kDiamonds, "Q");
        setHolding(kNorth, kClubs, "KQJT98");
        setPlayed(kClubs, "A765432");
        dealHoldings();
        g.nsTrumpsPlayed = 4;
        g.ewTrumpsPlayed = 5;
        g.tricksPlayed = 7;
        g.nsTricksWon = 5;
        if (row.partnersPlan) g.planMemoB = PlanMemo{kNorth, kSpades, 0};
        g.curSuit = kSpades;
        Flag decided = 0;
        northLongSuitRules(decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1,
                  row.lowDiamond);
    }
}

TEST_F(LongSuitRulesTest, DecidedOnEntryChangesNothing) {
    setHolding(kSouth, kSpades, "AKQJ2");
    setHolding(kNorth, kSpades, "T543");
    dealHoldings();
    g.chosenSuit = kDiamonds;
    Flag decided = 1;
    northLongSuitRules(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, 0);
}

}  // namespace
namespace {

TEST_F(LongSuitRulesTest, TheCashingRulesHandedOverToDecideOnlyOnACardTheSeatHolds) {
    // Four hearts, trumps drawn, two tricks from defeat, no long suit to establish: the rules
    // hand over to the cashing rules, which play the current suit from the leader's top. In
    // spades South cashes its ace. In clubs, a suit South is void in, the cashing rules find no
    // card: nothing is decided and the later rules choose.
    struct Row {
        const char* what;
        Suit current;
        bool decides;
    };
    const Row rows[] = {
        {"spades, the seat's ace", kSpades, true},
        {"clubs, the seat void", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "A2");
        setHolding(kNorth, kSpades, "43");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "A3");
        setPlayed(kHearts, "QJT987654");
        setHolding(kSouth, kDiamonds, "A2");
        setHolding(kNorth, kClubs, "KQJT98");
        setPlayed(kClubs, "A765432");
        dealHoldings();
        g.nsTrumpsPlayed = 4;
        g.ewTrumpsPlayed = 5;
        g.countedLongestSuit = kClubs;
        g.tricksPlayed = 7;
        g.nsTricksWon = 5;
        g.savedLeadSeat = kSouth;
        g.curSuit = row.current;
        Flag decided = 0;
        northLongSuitRules(decided);
        EXPECT_EQ(decided, row.decides ? 1 : 0);
        if (decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kAce);
        }
    }
}

}  // namespace
namespace {

TEST_F(LongSuitRulesTest, TheCashingRulesHandedOverToKeepTheSuitTheyChose) {
    // Four hearts, trumps not drawn, spades under the cursor with two small cards in each hand;
    // South holds the ace of diamonds, North is void in them. At the Advanced level the cashing
    // rules cash the diamond ace, the master in partner's void: the card stays a diamond, not
    // the spade in the same place. Below that level they play spades from the leader's hand,
    // the lower of South's touching three-two.
    struct Row {
        const char* what;
        Flag advanced;
        Suit suit;
        Rank card;
    };
    const Row rows[] = {
        {"Advanced: the master in partner's void", 1, kDiamonds, kAce},
        {"below Advanced: the current suit from the leader", 0, kSpades, kTwo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, "A3");
        setHolding(kSouth, kDiamonds, "A2");
        setHolding(kNorth, kClubs, "KQ");
        dealHoldings();
        g.levelAdvanced = row.advanced;
        g.tricksPlayed = 7;
        g.nsTricksWon = 4;
        g.savedLeadSeat = kSouth;
        g.curSuit = kSpades;
        Flag decided = 0;
        northLongSuitRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), row.card);
    }
}

}  // namespace
