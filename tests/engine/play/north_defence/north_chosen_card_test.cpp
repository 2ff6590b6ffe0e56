// The last step of North's play tree: the chosen suit and card become the card to play.
#include <string>

#include "engine/core/card_ranks.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/leading/north_card_commit.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "tests/engine/play/following/following_position.h"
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
    // The card the general chooser plays from the position; the record is left as it was.
    std::string chooserCard() {
        const AGlobal before = g;
        Flag chooserDecided = 0;
        chooseCardToPlayInSuit(chooserDecided);
        const std::string card = cursorCardName();
        g = before;
        return card;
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
    // The top card also goes when four of the five top cards are accounted for and the seat's
    // second card is equivalent to its top card.
    struct Case {
        const char* name;
        const char* spades;
        const char* partnerSpades;
        const char* playedSpades;
        Rank played;
    };
    const Case cases[] = {
        {"the ace is the master", "A65", "", "", kAce},
        {"K-Q without the ace: the lowest", "KQ5", "", "", 4},
        {"K-J over partner's queen, the ten gone: the king", "KJ5", "Q6", "T", kKing},
        {"K-J over partner's queen, the ten out: the lowest", "KJ5", "Q6", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHolding(kSouth, kSpades, c.spades);
        setHolding(kSouth, kHearts, "");
        setHolding(kNorth, kSpades, c.partnerSpades);
        setPlayed(kSpades, c.playedSpades);
        countHands();
        g.curSeat = kSouth;
        decided = 0;
        playNorthChosenCard(decided);
        EXPECT_TRUE(decided);
        EXPECT_EQ(g.trickWinningCard.suit, kSpades);
        EXPECT_EQ(g.trickWinningCard.rank, c.played);
    }
}

TEST_F(NorthChosenCardTest, DefenderSetsAsideTheMasterOppositeDummysEquivalentCard) {
    // East declares four spades, dummy West holds K-Q-J-5 of diamonds, its counted longest
    // suit. South's rules chose the ace of hearts; when dummy's top heart is equivalent to it
    // and diamonds are the defence's target, the general chooser picks the card afresh, even
    // with hearts the only suit left.
    struct Case {
        const char* name;
        const char* dummyHearts;
        const char* playedHearts;
        const char* otherSuits;  // South's spades and clubs, "" for none
        Suit target;
        Suit remembered;  // the suit the side remembered: not what is read
        bool chosenAgain;
    };
    const Case cases[] = {
        {"dummy's king under the ace, diamonds the target", "K84", "", "x", kDiamonds, kClubs,
         true},
        {"diamonds not the target: the ace stands", "K84", "", "x", kClubs, kDiamonds, false},
        {"dummy's queen with the king gone is not equivalent", "Q84", "K", "x", kDiamonds,
         kDiamonds, false},
        {"hearts the only suit left: the chooser, not the master", "K84", "", "", kDiamonds,
         kDiamonds, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kEast, kSpades, '4');
        g.savedLeadSeat = kSouth;
        g.tricksPlayed = 5;
        g.nsTricksWon = 1;
        const bool others = *c.otherSuits != '\0';
        setHolding(kSouth, kSpades, others ? "2" : "");
        setHolding(kSouth, kHearts, "AJ5");
        setHolding(kSouth, kClubs, others ? "Q43" : "");
        setHolding(kWest, kHearts, c.dummyHearts);
        setHolding(kWest, kDiamonds, "KQJ5");
        setHolding(kNorth, kHearts, "76");
        setHolding(kNorth, kClubs, "AT9");
        setHolding(kNorth, kDiamonds, "A4");
        setHolding(kEast, kSpades, "AKQJ");
        setPlayed(kHearts, c.playedHearts);
        g.countedLongestSuit = kDiamonds;
        g.defenceTarget = c.target;
        g.rememberedSuitNs = c.remembered;
        countHands();
        const std::string chooser = chooserCard();
        ASSERT_NE(chooser, "HA");
        g.chosenSuit = kHearts;
        g.chosenCardIndex = 1;
        decided = 1;
        playNorthChosenCard(decided);
        EXPECT_TRUE(decided);
        EXPECT_EQ(cursorCardName(), c.chosenAgain ? chooser : "HA");
        EXPECT_EQ(g.trickWinningCard.rank, cursorCardRank());
    }
}

TEST_F(NorthChosenCardTest, SideSuitWithoutItsMasterGivesWayToATrump) {
    // South declares four spades after seven tricks, three of them the defenders'. The general
    // chooser leads the two of hearts, the ace of hearts being out. With every trump accounted
    // for and one more trick setting the contract, a trump is led instead, at every level:
    // the lowest when the side's top trumps let partner be reached, else the top trump.
    struct Case {
        const char* name;
        const char* northSpades;
        const char* northHearts;
        const char* northClubs;
        Suit memo;           // the side suit the plan noted
        Suit longest;        // the counted longest suit
        int trumpsOut;       // trumps neither played nor with our side
        int nsTricks;        // tricks won by South's side of the seven
        Flag advanced;       // the level is Advanced
        const char* card;
    };
    const Case cases[] = {
        {"partner void in trumps: the top trump", "", "6", "", 0, 0, 0, 4, 0, "S3"},
        {"partner shorter with the ace: the lowest trump", "A", "6", "", 0, 0, 0, 4, 0, "S2"},
        {"partner longer, holding the noted suit: the lowest trump", "A54", "6", "5", kClubs, 0,
         0, 4, 0, "S2"},
        {"partner longer, no noted suit: the top trump", "A54", "6", "5", 0, 0, 0, 4, 1, "S3"},
        {"a trump still out: the heart", "A", "6", "", 0, 0, 1, 4, 1, "H2"},
        {"one more trick does not set it: the heart", "A", "6", "", 0, 0, 0, 5, 1, "H2"},
        {"dummy's long hearts to the jack: the heart", "A", "J876", "", 0, kHearts, 0, 4, 1,
         "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kSouth, kSpades, '4');
        g.savedLeadSeat = kSouth;
        g.levelAdvanced = c.advanced;
        g.tricksPlayed = 7;
        g.nsTricksWon = c.nsTricks;
        setHolding(kSouth, kSpades, "32");
        setHolding(kSouth, kHearts, "5432");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kNorth, kDiamonds, "7654");
        setHolding(kEast, kHearts, "AKQ");
        setHolding(kEast, kClubs, "AKQ");
        setHolding(kWest, kHearts, "T9");
        setHolding(kWest, kClubs, "JT9");
        const int ours = 2 + static_cast<int>(std::string{c.northSpades}.size());
        g.ewTrumpsPlayed = 5;
        g.nsTrumpsPlayed = 13 - 5 - ours - c.trumpsOut;
        g.chosenSuitMemo = c.memo;
        g.countedLongestSuit = c.longest;
        countHands();
        ASSERT_EQ(chooserCard(), "H2");
        decided = 0;
        playNorthChosenCard(decided);
        EXPECT_TRUE(decided);
        EXPECT_EQ(cursorCardName(), c.card);
        EXPECT_EQ(g.trickWinningCard.rank, cursorCardRank());
    }
}

}  // namespace
