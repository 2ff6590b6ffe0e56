// The card within a fixed notrump suit: the declaring side's top card from a short suit partner
// is void in and from the master, its low card in the first suit without the ace on top, the
// defender's top of a three-card sequence at trick two, and the chosen suit's doubleton master
// cashed.
#include "engine/play/notrump/notrump_card_choice.h"

#include <string_view>

#include "engine/core/final_contract.h"
#include "engine/play/north_defence/play_start_estimate.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"

namespace {

class NotrumpCardChoiceTest : public SupportPositionTest {
protected:
    Flag chooseIn(Suit suit) {
        countHands();
        g.curSuit = suit;
        g.savedLeadSeat = g.curSeat;
        Flag decided = 0;
        chooseNotrumpCardInSuit(decided);
        return decided;
    }
};

TEST_F(NotrumpCardChoiceTest, DeclarerLeadsTheTopOfAShortSuitPartnerIsVoidIn) {
    setHolding(kSouth, kHearts, "K5");
    setHolding(kSouth, kSpades, "432");
    setHolding(kNorth, kSpades, "765");
    EXPECT_EQ(chooseIn(kHearts), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(NotrumpCardChoiceTest, DeclarerCashesTheMasterOfALongSuit) {
    // A-K-x opposite Q-x-x: no touching tops, partner long enough, so the master is led.
    setHolding(kSouth, kHearts, "AK3");
    setHolding(kNorth, kHearts, "Q52");
    EXPECT_EQ(chooseIn(kHearts), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(NotrumpCardChoiceTest, DummyLeadsItsOwnLowestCardBelowTheMaster) {
    // Dummy (North) on lead with A-K-5-4-3 of spades opposite declarer's Q-6, the side dealt the
    // A-K-Q and the acting hand's counts declarer's: the low spade is dummy's lowest, not its
    // card at declarer's count of two (the king).
    setHolding(kNorth, kSpades, "AK543");
    setHolding(kSouth, kSpades, "Q6");
    g.dealtHands[kNorth][1] = TheDeckRec{kAce, kSpades, 0, kNorth};
    g.dealtHands[kNorth][2] = TheDeckRec{kKing, kSpades, 0, kNorth};
    g.dealtHands[kSouth][1] = TheDeckRec{kQueen, kSpades, 0, kSouth};
    g.curSeat = kNorth;
    g.actingLetter = 'N';
    g.bidderSeat = kSouth;
    EXPECT_EQ(chooseIn(kSpades), 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.handCards[kNorth][kSpades][g.chosenCardIndex].rank, 2);  // the three
}

TEST_F(NotrumpCardChoiceTest, NorthDeclarerLeadsLowInTheSuitWithoutTheAce) {
    // 3NT by North, the declarer's estimate run before the lead: hearts, K-x opposite dummy's
    // J-x-x, are the first suit North holds without the ace on top in either hand. After
    // North's king of diamonds wins the first trick (dummy's diamonds cannot beat it), the
    // low heart goes towards the jack rather than the king from the short hand.
    ASSERT_TRUE(
        dealFromPbn("N:AK43.K5.K65.A762 QT8.AT84.AJ92.T4 765.J73.83.KQJ98 J92.Q962.QT74.53"));
    startPlayForTest(kNorth, kNoSuit, '3');
    loadNorthHandForPlay();
    planPlayAtStart();
    playAsSeat(kEast);
    ASSERT_TRUE(playTrick({"D2", "D3", "D4", "DK"}));
    playAsSeat(kNorth);
    recountActingHand();
    g.curSuit = kHearts;
    g.savedLeadSeat = kNorth;
    Flag decided = 0;
    chooseNotrumpCardInSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(NotrumpCardChoiceTest, DefenderLeadsTheTopOfAThreeCardSequenceAtTrickTwo) {
    contract(kEast, kNoSuit, '3');  // South defends, West is dummy
    g.actingLetter = 'S';
    setHolding(kSouth, kClubs, "QJT4");
    setHolding(kWest, kClubs, "853");
    g.tricksPlayed = 1;
    EXPECT_EQ(chooseIn(kClubs), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(NotrumpCardChoiceTest, ChosenDoubletonMasterIsCashed) {
    // South's A-x of diamonds opposite partner's K-x-x-x: the ace first.
    setHolding(kSouth, kDiamonds, "A4");
    setHolding(kNorth, kDiamonds, "K875");
    countHands();
    g.chosenSuit = kDiamonds;
    g.savedLeadSeat = kSouth;
    Flag decided = 0;
    playChosenNotrumpSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(NotrumpCardChoiceTest, AdvancedLevelPlansAnHonourDoubletonOppositePartnersLength) {
    // Small clubs chosen; South's Q-8 of hearts faces North's K-J-8-7 with the ace out: at the
    // Advanced level the hearts become South's plan and the lead is made in them.
    g.levelAdvanced = true;
    setHolding(kSouth, kClubs, "432");
    setHolding(kNorth, kClubs, "765");
    setHolding(kSouth, kHearts, "Q8");
    setHolding(kNorth, kHearts, "KJ87");
    countHands();
    g.chosenSuit = kClubs;
    g.savedLeadSeat = kSouth;
    Flag decided = 0;
    playChosenNotrumpSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

}  // namespace
