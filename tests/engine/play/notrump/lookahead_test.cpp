// Looking one round ahead and counting running suits by tentative plays: the answers, and the
// hands, played cards and tentative stack left exactly as they were.
#include "engine/play/notrump/lookahead.h"
#include "engine/play/notrump/running_suits.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/support/support_position.h"

namespace {

// The ranks of the played cards of every suit (the tentative undo clears a card's rank and suit
// and leaves the rest of its emptied slot alone).
std::array<std::array<Rank, 14>, 5> playedRanks() {
    std::array<std::array<Rank, 14>, 5> ranks{};
    for (Suit suit = 1; suit <= 4; ++suit) {
        for (int slot = 1; slot <= 13; ++slot) {
            ranks[suit][slot] = sharedGlobal().suitCardsOut[suit][slot].rank;
        }
    }
    return ranks;
}

class LookaheadTest : public SupportPositionTest {
protected:
    // South's, East's and West's hearts; North holds the rest of the position.
    void hearts(std::string_view south, std::string_view east, std::string_view west) {
        setHolding(kSouth, kHearts, south);
        setHolding(kEast, kHearts, east);
        setHolding(kWest, kHearts, west);
        g.curSuit = kHearts;
    }
};

TEST_F(LookaheadTest, NextCardIsMasterAfterTheOpponentWins) {
    struct Case {
        std::string_view south, east, west;
        bool master;
    };
    const Case cases[] = {
        {"KQJ", "A54", "976", true},   // king and ace gone: the queen is master
        {"QJ4", "K76", "A98", false},  // East's king is taken; the ace is still out
        {"A43", "K76", "Q98", false},  // no opponent beats the ace
        {"K", "A76", "Q98", false},    // a singleton king leaves South void
        {"", "A76", "Q98", false},     // South void
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        hearts(c.south, c.east, c.west);
        const auto handsBefore = g.handCards;
        const auto playedBefore = playedRanks();
        EXPECT_EQ(lookaheadAfterCashing(false), c.master);
        EXPECT_EQ(g.handCards[kSouth][kHearts], handsBefore[kSouth][kHearts]);
        EXPECT_EQ(g.handCards[kEast][kHearts], handsBefore[kEast][kHearts]);
        EXPECT_EQ(playedRanks(), playedBefore);
        EXPECT_TRUE(g.tentativeCards.empty());
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

TEST_F(LookaheadTest, ChosenSuitIsTestedAndCurSuitPutBack) {
    hearts("KQJ", "A54", "976");
    g.curSuit = kSpades;
    g.chosenSuit = kHearts;
    EXPECT_TRUE(lookaheadAfterCashing(true));
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(LookaheadTest, OnlyTheFirstOpponentWithAHigherCardIsTaken) {
    hearts("QJ4", "K76", "A98");
    const TheDeckRec card = findOpponentCardAboveTop();
    EXPECT_EQ(card.rank, kKing);
    EXPECT_EQ(card.seat, kEast);
    hearts("AJ4", "K76", "Q98");
    EXPECT_EQ(findOpponentCardAboveTop().rank, kNoCard);
}

TEST_F(LookaheadTest, DummysRunningTricksAreCountedAndUndone) {
    // One notrump by East, West dummy with A-K-Q of spades (the jack out) and the ace of
    // hearts: four running tricks, plus the three East-West have won, reach seven.
    contract(kEast, kNoSuit, '1');
    setHolding(kWest, kSpades, "AKQ");
    setHolding(kWest, kHearts, "A");
    setHolding(kSouth, kSpades, "J42");
    countHands();
    g.tricksPlayed = 3;
    g.nsTricksWon = 0;
    const auto handsBefore = g.handCards;
    const auto playedBefore = playedRanks();
    EXPECT_TRUE(dummyRunningTricksMakeContract());
    EXPECT_EQ(g.handCards, handsBefore);
    EXPECT_EQ(playedRanks(), playedBefore);
    EXPECT_TRUE(g.tentativeCards.empty());
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);

    // With no trick won yet four tricks fall short of seven.
    g.tricksPlayed = 0;
    EXPECT_FALSE(dummyRunningTricksMakeContract());
}

TEST_F(LookaheadTest, RunningSuitDummyIsVoidInTakesTheLastOne) {
    // South holds every heart and every diamond left; dummy (North) is void in both.
    setHolding(kSouth, kHearts, "AKQJT98765432");
    setHolding(kSouth, kDiamonds, "AKQJT98765432");
    countHands();
    g.chosenSuit = 0;
    g.curSuit = kClubs;
    EXPECT_TRUE(findRunningSuitDummyVoid());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(LookaheadTest, LastWinnerSuitRunLeavesCurSuitOnIt) {
    g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
    g.curSuit = kSpades;
    setHolding(kSouth, kClubs, "54");
    countHands();
    EXPECT_FALSE(lastWinnerSuitRunWouldSet());
    EXPECT_EQ(g.curSuit, kClubs);
}

}  // namespace
