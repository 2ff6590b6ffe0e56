// The play of a planned suit: South declares four spades with North as dummy; the trump plan
// runs only while the side has planned its trumps.
#include "engine/play/planned_suit/planned_suit_play.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlannedSuitPlayTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 0;
        // A-Q of trumps opposite the king, eight trumps gone: two small trumps remain with the
        // opponents. Side cards to spare in hearts.
        setHolding(kSouth, kSpades, "AQ");
        setHolding(kNorth, kSpades, "K");
        setPlayed(kSpades, "JT987654");
        setHolding(kSouth, kHearts, "5432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(8, 7, 0, 0);
        g.trumpFitLength = 8;
        countHands();
        markStarted(kSpades);
        g.lastTrickWinner = TheDeckRec{kKing, kHearts, 0, kSouth};
    }
};

}  // namespace

TEST_F(PlannedSuitPlayTest, CashesTheTrumpJustAbovePartnersWhenAllOurHonoursWin) {
    // Ace over partner's king, our three trump honours all good and eleven trumps seen: the ace.
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(PlannedSuitPlayTest, NothingWithoutTheTrumpPlanOrOnceDecided) {
    // The side has not planned its trumps: the block does not run.
    g.solidSuitRunNsBySuit[kSpades].flag = 0;
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 0);
    // Decided on entry: the answer is left alone.
    markStarted(kSpades);
    decided = 1;
    g.chosenCardIndex = 3;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(PlannedSuitPlayTest, TheQueenStillOutStopsTheCash) {
    // A-J instead, with the queen of trumps still out: the jack is no winner, so the early
    // stages do not cash. The ace just above partner's king leaves the card to the closing
    // trump rule, which leads low (the jack) towards partner's king, the ace kept over the
    // queen.
    setHolding(kSouth, kSpades, "AJ");
    setPlayed(kSpades, "T9876543");
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(PlannedSuitPlayTest, QueenOfTrumpsLedTowardsPartnersLength) {
    // Q-x-x opposite A-K-J-x-x, eight trumps untouched, a part score: lead the queen first,
    // keeping the tenace over the ten (the shorter hand's honour goes first).
    g.callLevel = '3';
    g.trumpSafetyFlag = 1;
    setHolding(kSouth, kSpades, "Q54");
    setHolding(kNorth, kSpades, "AKJ32");
    setPlayed(kSpades, "");
    countHands();
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    // In a game the side-suit rule before it first looks at hearts, which both hands hold
    // without the ace, and passes it by: still the queen of trumps, not a heart.
    g.callLevel = '4';
    decided = 0;
    g.chosenCardIndex = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    // Without the safety note the rule waits, and the rules for our top trumps end with their
    // default: the seat's top trump, the queen, all the same.
    g.trumpSafetyFlag = 0;
    decided = 0;
    g.chosenCardIndex = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(PlannedSuitPlayTest, CashesTheMasterOfTheSuitThatWonTheLastTrick) {
    // Trick six, J-x of trumps opposite Q-x-x with the ace and king out: nothing to do in
    // trumps. The last trick was won in hearts, where the seat's ace is its only master: cash
    // it.
    g.tricksPlayed = 5;
    setHolding(kSouth, kSpades, "J5");
    setHolding(kNorth, kSpades, "Q43");
    setPlayed(kSpades, "T98");
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "763");
    combinedLengths(8, 6, 0, 0);
    countHands();
    g.lastTrickWinner = TheDeckRec{kKing, kHearts, 0, kSouth};
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    // Won in trumps instead: the rule does not apply.
    g.lastTrickWinner = TheDeckRec{kTen, kSpades, 0, kSouth};
    decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 0);
}

TEST_F(PlannedSuitPlayTest, ClosingRuleCashesTheLastWinnersSuitAndPlansTheMemoSuit) {
    // Nine trumps Q-J-x-x opposite 10-9-8-7-6 with the ace and king out, trumps not planned
    // yet. The seat is planned for clubs while hearts is the memo suit: cash the diamond ace
    // (the suit that won the last trick, not the memo suit) and plan hearts.
    g.solidSuitRunNsBySuit[kSpades].flag = 0;
    g.levelAdvanced = 1;
    setHolding(kSouth, kSpades, "QJ32");
    setHolding(kNorth, kSpades, "T9876");
    setPlayed(kSpades, "");
    setHolding(kSouth, kDiamonds, "A5");
    setHolding(kNorth, kDiamonds, "43");
    g.trumpFitLength = 9;
    countHands();
    g.lastTrickWinner = TheDeckRec{kKing, kDiamonds, 0, kSouth};
    g.chosenSuitMemo = kHearts;
    g.planSeat = kSouth;
    g.planSuit = kClubs;
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planFlag, 1);
    // Below the Advanced level the rule stays silent.
    g.levelAdvanced = 0;
    g.planSuit = kClubs;
    decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, kClubs);
}

TEST_F(PlannedSuitPlayTest, SmallSlamBareTrumpKingLeadsLowTowardsPartnersAceKing) {
    // Six spades, trick nine, seven tricks in: the seat's bare king of trumps (the ace gone, one
    // trump out) beside 5-4-3-2 of hearts, partner's Q-J-10 of trumps and the ace-king of
    // hearts. With one trump the seat holds no master suit of two cards to cash beside hearts,
    // so the two suits are no cash-out: low towards partner's ace-king.
    g.callLevel = '6';
    g.trumpSafetyFlag = 1;
    g.tricksPlayed = 8;
    g.nsTricksWon = 7;
    setHolding(kSouth, kSpades, "K");
    setHolding(kNorth, kSpades, "QJT");
    setPlayed(kSpades, "A9876543");
    setHolding(kSouth, kHearts, "5432");
    setHolding(kNorth, kHearts, "AK");
    setPlayed(kHearts, "QJ76");
    combinedLengths(8, 8, 0, 0);
    dealHoldings();
    Flag decided = 0;
    playDeclarerSuitFromPlan(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 4);
}
