// The declaring side's establishment rules, in whole deals played by the engine and from
// positions written hand by hand.
#include "engine/play/support/establishment_rules.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"
#include "tests/support/whole_deal.h"

namespace {

using EstablishmentRulesTest = WholeDealTest;

// Rule 5 cashes into partner's long suit only from a seat that holds a card of it: South,
// declaring four spades, is out of trumps and of clubs (North's long suit) at the tenth
// trick, so its lead there is not "the top club".
TEST_F(EstablishmentRulesTest, NoCashIntoPartnersSuitFromASeatVoidInIt) {
    expectEveryAnswerPlayable("N:876543.Q6.7.A754 T.AJT43.K9653.93 AQJ92.K852.QJT.J K.97.A842.KQT862",
                              kSpades, '4', kSouth);
}

// Four spades by North at the seventh trick, trumps drawn (declarer's K-Q the last two), with
// South (dummy) on lead and on play: the acting hand's counts are declarer's, as the play
// loads them for dummy.
class EstablishmentPositionTest : public DeclarerPositionTest {
protected:
    void dummyOnPlayTrumpsDrawn(const char* north, const char* south) {
        contract(kNorth, kSpades, '4');
        holdHand(kNorth, north);
        holdHand(kSouth, south);
        setPlayed(kSpades, "AJT98765432");
        g.bidderSeat = kNorth;
        dealHoldings();
        g.curSeat = kSouth;
        g.savedLeadSeat = kSouth;
        g.curSuit = kHearts;
        g.tricksPlayed = 6;
        g.nsTricksWon = 4;
        g.ewTrumpsPlayed = 6;
        g.nsTrumpsPlayed = 5;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
    }
};

// Rule 25, the plan's suit led low: hearts, dummy's J-6-5-4-3-2 under declarer's K-Q-10 with
// the ace gone. Its lowest heart is the card at dummy's own count, the two, whatever declarer's
// three hearts count.
TEST_F(EstablishmentPositionTest, DummyLeadsItsOwnLowestCardOfThePlannedLongSuit) {
    dummyOnPlayTrumpsDrawn("KQ.KQT.-.A3", "-.J65432.2.-");
    setPlayed(kHearts, "A987");
    g.levelAdvanced = 1;
    Flag decided = 0;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 6);
    EXPECT_EQ(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kTwo);
}

// Rule 33, trumps drawn: our long suit is run from the top when its cards are as good as one
// another down to the seat's own lowest card: dummy's K-Q-J-10-9 of hearts (six dealt) and the
// diamond ace, declarer void in hearts with trumps to ruff. Dummy leads the king; the card at
// declarer's count (none, declarer holding no heart) is no card to weigh.
TEST_F(EstablishmentPositionTest, DummyRunsItsSolidLongSuitDownToItsOwnLowestCard) {
    dummyOnPlayTrumpsDrawn("KQ.-.53.AK2", "-.KQJT9.A2.-");
    setPlayed(kHearts, "8");
    // Dummy as dealt: six hearts its longest suit.
    setWorkHolding(kSpades, "432");
    setWorkHolding(kHearts, "KQJT98");
    setWorkHolding(kDiamonds, "A2");
    setWorkHolding(kClubs, "43");
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        int n = 0;
        while (n < 13 && g.workHand[suit][n + 1].rank != kNoCard) ++n;
        g.workSuitLengths[suit] = n;
    }
    Flag decided = 0;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.playRuleFlagA, 1);
}

}  // namespace
