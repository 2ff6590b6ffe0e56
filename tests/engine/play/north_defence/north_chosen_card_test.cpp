// The last step of North's play tree: the chosen suit and card become the card to play.
#include "engine/play/leading/north_card_commit.h"
#include "engine/play/north_defence/north_chosen_card.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class NorthChosenCardTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kSouth, kHearts, '4');  // South declares, dummy North
        g.savedLeadSeat = kSouth;
        setHolding(kEast, kHearts, "Q32");
        setHolding(kWest, kHearts, "54");
    }
    Flag decided = 0;
};

TEST_F(NorthChosenCardTest, DecidedCardIsRecordedAsChosen) {
    // Declarer's rules chose the second spade: the queen is recorded without another choice.
    setHolding(kSouth, kSpades, "KQ5");
    setHolding(kSouth, kHearts, "AKJ");
    countHands();
    g.chosenSuit = kSpades;
    g.chosenCardIndex = 2;
    decided = 1;
    playNorthChosenCard(decided);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.curCardIndex, 2);
    EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    EXPECT_EQ(g.trickWinningCard.suit, kSpades);
}

TEST_F(NorthChosenCardTest, OneSuitLeftPlaysTheMasterElseTheLowestCard) {
    struct Case {
        const char* name;
        const char* spades;
        Rank played;
    };
    const Case cases[] = {
        {"the ace is the master", "A65", kAce},
        {"K-Q without the ace: the lowest", "KQ5", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHolding(kSouth, kSpades, c.spades);
        setHolding(kSouth, kHearts, "");
        countHands();
        g.curSeat = kSouth;
        decided = 0;
        playNorthChosenCard(decided);
        EXPECT_TRUE(decided);
        EXPECT_EQ(g.trickWinningCard.suit, kSpades);
        EXPECT_EQ(g.trickWinningCard.rank, c.played);
    }
}

}  // namespace
