// The declaring side's opening-trick rules: in the first tricks of a game on a nine-card trump
// fit with a side suit planned, unblock an ace-king doubleton, lead the planned suit (its top
// card over partner's singleton, else low), hold back a bare king, or plan dummy's long suit;
// outside their gate they leave the play alone.
#include "engine/play/declarer_rules/opening_trick_rules.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class OpeningTrickRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares in spades, North is dummy
        // Nine trumps with the top five honours but the ten; side suits with honours in both.
        setHolding(kSouth, kSpades, "AKQ654");
        setHolding(kNorth, kSpades, "J32");
        setHolding(kSouth, kHearts, "8642");
        setHolding(kNorth, kHearts, "A53");
        setHolding(kSouth, kClubs, "K2");
        setHolding(kNorth, kClubs, "Q43");
        setHolding(kSouth, kDiamonds, "A");
        setHolding(kNorth, kDiamonds, "K2");
        g.levelAdvanced = 1;
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 1;
        g.planSideSuit = kHearts;
        g.lastTrickWinner.suit = kClubs;
        g.tricksPlayed = 1;
    }

    void play() {
        dealHoldings();
        g.curSuit = kClubs;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        decided = 0;
        northDeclarerOpeningTrickRules(decided);
    }

    Flag decided = 0;
};

struct PlannedSuitCase {
    const char* name;
    const char* southHearts;
    const char* northHearts;
    Flag decided;
    int index;  // the heart chosen (1 the top card)
};

struct GateCase {
    const char* name;
    int tricks;
    int fit;
    Suit planned;
    char level;
    const char* southSpades;
    const char* northSpades;
};

}  // namespace

TEST_F(OpeningTrickRulesTest, ThePlannedSuitIsLedByItsHolding) {
    const PlannedSuitCase cases[] = {
        {"ace-king doubleton unblocked: the ace", "AK", "J9876", 1, 1},
        {"jack-fifth opposite the ace-king: low", "J9876", "AK", 1, 5},
        {"king-queen over partner's singleton, ace out: the king", "KQ5", "7", 1, 1},
        {"four small opposite the ace: low", "8642", "A53", 1, 4},
        {"bare king opposite three small waits", "K", "852", 0, 0},
    };
    for (const PlannedSuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        play();
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        } else {
            EXPECT_EQ(g.curSuit, kClubs);  // the suit of the last trick is put back
        }
    }
}

TEST_F(OpeningTrickRulesTest, TheUnblockNotesTheSuitForTheLaterTricks) {
    setHolding(kSouth, kHearts, "AK");
    setHolding(kNorth, kHearts, "J9876");
    play();
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[2], 1);
}

TEST_F(OpeningTrickRulesTest, DummysLongSuitIsPlannedForDummy) {
    // All five top trumps, dummy's ten second; dummy's five diamonds without the ace-king.
    setHolding(kSouth, kSpades, "AKQ654");
    setHolding(kNorth, kSpades, "JT2");
    setHolding(kSouth, kDiamonds, "32");
    setHolding(kNorth, kDiamonds, "Q8765");
    g.countedLongestSuit = kDiamonds;
    g.dummyOriginalLengths[kDiamonds] = 5;
    play();
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 1);
}

TEST_F(OpeningTrickRulesTest, DummysAceKingDoubletonOfAFourCardSuitIsPlannedWithoutALeadMark) {
    // Dummy was dealt four diamonds and keeps the ace-king; South holds four small ones.
    setHolding(kSouth, kSpades, "AKQ654");
    setHolding(kNorth, kSpades, "JT2");
    setHolding(kSouth, kHearts, "86");
    setHolding(kSouth, kClubs, "2");
    setHolding(kSouth, kDiamonds, "8765");
    setHolding(kNorth, kDiamonds, "AK");
    g.countedLongestSuit = kDiamonds;
    g.dummyOriginalLengths[kDiamonds] = 4;
    play();
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 0);
}

TEST_F(OpeningTrickRulesTest, OutsideTheGateNothingIsChosen) {
    const GateCase cases[] = {
        {"the fourth trick", 3, 9, kHearts, '4', "AKQ654", "J32"},
        {"an eight-card fit", 1, 8, kHearts, '4', "AKQ654", "J32"},
        {"no side suit planned", 1, 9, kNoSuit, '4', "AKQ654", "J32"},
        {"a slam", 1, 9, kHearts, '6', "AKQ654", "J32"},
        {"four trumps in each hand", 1, 9, kHearts, '4', "AKQ65", "J732"},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.tricksPlayed = c.tricks;
        g.trumpFitLength = c.fit;
        g.planSideSuit = c.planned;
        g.callLevel = c.level;
        setHolding(kSouth, kSpades, c.southSpades);
        setHolding(kNorth, kSpades, c.northSpades);
        play();
        EXPECT_EQ(decided, 0);
        EXPECT_EQ(g.chosenCardIndex, 0);
    }
}

TEST_F(OpeningTrickRulesTest, NothingChangesWhenTheCardIsAlreadyDecided) {
    dealHoldings();
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 2;
    decided = 1;
    northDeclarerOpeningTrickRules(decided);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(OpeningTrickRulesTest, DummyLeadsItsOwnLowCardTowardsDeclarersJackTen) {
    // Four spades by South at trick two: dummy (North) won the diamond lead with the ace and
    // is on play with the acting hand's counts declarer's. Nine trumps, declarer's
    // A-K-Q-J-10-3 over dummy's 6-5-2; clubs planned, their ace and king out; dummy's ace of
    // hearts over declarer's honour-jack-ten. Dummy leads its own lowest heart towards
    // declarer's jack-ten, the card at dummy's count, though declarer holds more hearts.
    struct Row {
        const char* what;
        const char* declarer;  // spades.hearts.diamonds.clubs
        const char* dummy;
        const char* dummyHearts;  // as dealt
        int index;                // the slot of dummy's heart led
    };
    const Row rows[] = {
        {"A-5-3 towards Q-J-10-2: the three", "AKQJT3.QJT2.-.J6", "652.A53.86.Q742", "A53", 3},
        {"A-7-4 towards K-J-10-3: the four", "AKQJT3.KJT3.-.J6", "652.A74.86.Q742", "A74", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        holdHand(kSouth, row.declarer);
        holdHand(kNorth, row.dummy);
        dealtAndPlayed(kNorth, kDiamonds, "A");
        dealtAndPlayed(kSouth, kHearts, "4");
        setPlayed(kDiamonds, "AQ3");
        setPlayed(kHearts, "4");
        combinedLengths(9, 8, 6, 3);
        dealHoldings();  // the acting hand's counts are declarer's
        setWorkHolding(kSpades, "652");
        setWorkHolding(kHearts, row.dummyHearts);
        setWorkHolding(kDiamonds, "A86");
        setWorkHolding(kClubs, "Q742");
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        g.trumpSafetyFlag = 0;
        g.planSideSuit = kClubs;
        g.countedLongestSuit = kNoSuit;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kNorth};
        g.curSuit = kDiamonds;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        decided = 0;
        northDeclarerOpeningTrickRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(heldRank(kNorth, kHearts, g.chosenCardIndex + 1), kNoCard);
        EXPECT_EQ(g.playMemoI, kHearts);
    }
}
