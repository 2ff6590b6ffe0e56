// The table's record steps for the user's cards and the penalty pile, on a real deal: a revoke
// taken into the penalty pile, the penalty card played from the pile (fourth to a trick) or
// by the program, the rule of when it must be played, and what South's card records.
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "ui/logic/user_card.h"

namespace {

// West wins the first trick with the ace of spades; South holds two spades and four hearts.
constexpr std::string_view kRevokeDeal =
    "N:5432.765.JT9.T98 T98.432.8765.765 76.AKQJ.AKQ.AKQJ AKQJ.T98.432.432";

bool playedCardsHold(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (sharedGlobal().suitCardsOut[suit][slot].rank == rank) return true;
    }
    return false;
}

class PenaltyPileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dealFromPbn(kRevokeDeal, kSouth));
        startPlayForTest(kSouth, kNoSuit);
        // Trick 1: West leads the ace of spades; South, fourth, revokes the jack of hearts
        // into the penalty pile and then follows with a spade.
        ASSERT_TRUE(playCard("SA"));
        ASSERT_TRUE(playCard("S2"));
        ASSERT_TRUE(playCard("ST"));
        const TheDeckRec pile = ui_logic::revokeIntoPenaltyPile(kSouth, kHearts, 4);
        ASSERT_EQ(pile.rank, kJack);
        ASSERT_EQ(pile.suit, kHearts);
        ASSERT_EQ(pile.seat, kSouth);
        EXPECT_EQ(pile.third, 0);  // no trick complete when it went into the pile
        EXPECT_TRUE(playInvariantsHold());
        ASSERT_TRUE(playCard("S7"));
        clearTrickFromTable();
    }
};

TEST_F(PenaltyPileTest, ThePenaltyCardPlayedFourthIsRecordedAmongThePlayedCards) {
    AGlobal& g = sharedGlobal();
    // Trick 2: West leads a heart; the jack in the pile must be played.
    ASSERT_TRUE(playCard("HT"));
    ASSERT_TRUE(playCard("H7"));
    ASSERT_TRUE(playCard("H4"));
    EXPECT_TRUE(ui_logic::penaltyCardMustBePlayed(kSouth));
    const TheDeckRec played = ui_logic::commitPenaltyCardFromPile(kSouth);
    EXPECT_EQ(played.rank, kJack);
    EXPECT_EQ(g.trickHistory[2][4].rank, kJack);
    EXPECT_EQ(g.trickHistory[2][4].seat, kSouth);
    EXPECT_EQ(g.trickWinners[2], kSouth);  // the jack beats the ten
    EXPECT_EQ(g.penaltyCard.rank, 0);
    EXPECT_EQ(g.trickPosition, 5);
    EXPECT_TRUE(playedCardsHold(kHearts, kJack));
    EXPECT_TRUE(playInvariantsHold());
}

TEST_F(PenaltyPileTest, TheProgramPlaysThePenaltyCardBackThroughTheHand) {
    AGlobal& g = sharedGlobal();
    ASSERT_TRUE(playCard("HT"));
    ASSERT_TRUE(playCard("H7"));
    ASSERT_TRUE(playCard("H4"));
    const TheDeckRec played = ui_logic::commitPenaltyCardForSeat(kSouth);
    EXPECT_EQ(played.rank, kJack);
    EXPECT_EQ(played.suit, kHearts);
    EXPECT_EQ(g.trickHistory[2][4].rank, kJack);
    EXPECT_EQ(g.trickWinners[2], kSouth);
    // South keeps the ace, king and queen of hearts, in order.
    EXPECT_EQ(g.handCards[kSouth][kHearts][1].rank, kAce);
    EXPECT_EQ(g.handCards[kSouth][kHearts][3].rank, kQueen);
    EXPECT_EQ(g.handCards[kSouth][kHearts][4].rank, 0);
    EXPECT_TRUE(playedCardsHold(kHearts, kJack));
    EXPECT_TRUE(playInvariantsHold());
}

TEST_F(PenaltyPileTest, ThePenaltyCardMustBePlayedAtTheFirstProperTurn) {
    // South, fourth in trick 2: to a heart lead the heart in the pile must go; to a spade lead
    // South follows from the hand (it holds the six of spades).
    struct Case {
        const char* lead;
        bool mustPlay;
    };
    for (const Case& c : {Case{"HT", true}, Case{"SK", false}}) {
        SCOPED_TRACE(c.lead);
        SetUp();
        ASSERT_TRUE(playCard(c.lead));
        EXPECT_EQ(ui_logic::penaltyCardMustBePlayed(kSouth), c.mustPlay);
        EXPECT_FALSE(ui_logic::penaltyCardMustBePlayed(kNorth));
    }
}

// East declares 3NT, West (dummy) holds ten spades and three hearts. South, Q-9-4 of hearts,
// revokes the heart nine on West's second spade; West then leads a heart, East's ace wins it
// and South, fourth, must play the nine. By the program it is committed from the hand with a
// defender's signal note (the nine above the four); from the pile the records of the card
// name the card played, not the queen the cursor would find at the top of South's hearts.
constexpr std::string_view kDefendersRevokeDeal =
    "N:.532.2.AKQJT9876 .AKJT.AKQJT9876. 432.Q94.543.5432 AKQJT98765.876..";

TEST(PenaltyCardOfADefenderTest, ThePenaltyCardOnRecordIsTheCardPlayed) {
    struct Case {
        const char* name;
        bool byTheProgram;
        Suit signalSuit;  // South's suit noted as signalled
    };
    for (const Case& c : {Case{"by the program", true, kHearts}, Case{"from the pile", false, 0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealFromPbn(kDefendersRevokeDeal, kEast));
        startPlayForTest(kEast, kNoSuit);
        AGlobal& g = sharedGlobal();
        ASSERT_TRUE(playTrick({"S2", "SA", "C6", "D6"}));
        ASSERT_TRUE(playCard("SK"));
        ASSERT_TRUE(playCard("C7"));
        ASSERT_TRUE(playCard("D7"));
        ASSERT_EQ(ui_logic::revokeIntoPenaltyPile(kSouth, kHearts, 2).rank, kNine);
        ASSERT_TRUE(playCard("S3"));
        clearTrickFromTable();
        ASSERT_TRUE(playCard("H8"));
        ASSERT_TRUE(playCard("H5"));
        ASSERT_TRUE(playCard("HA"));
        ASSERT_TRUE(ui_logic::penaltyCardMustBePlayed(kSouth));
        // South acts as the table prepares its turn; the card reading last noted the hearts.
        playAsSeat(kSouth);
        g.signalSuit = kHearts;
        const TheDeckRec played = c.byTheProgram ? ui_logic::commitPenaltyCardForSeat(kSouth)
                                                 : ui_logic::commitPenaltyCardFromPile(kSouth);
        EXPECT_EQ(played.rank, kNine);
        EXPECT_EQ(g.trickHistory[3][4].rank, kNine);
        EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kSouth)], c.signalSuit);
        // South's first signal card of the hearts is the nine; South keeps the queen and four.
        EXPECT_EQ(g.signalCardTable[kSouth][kHearts][1].rank, kNine);
        EXPECT_EQ(g.handCards[kSouth][kHearts][1].rank, kQueen);
        EXPECT_EQ(g.handCards[kSouth][kHearts][2].rank, kTwo + 2);
        EXPECT_EQ(g.handCards[kSouth][kHearts][3].rank, 0);
        EXPECT_EQ(g.penaltyCard.rank, 0);
        EXPECT_TRUE(playedCardsHold(kHearts, kNine));
        EXPECT_TRUE(playInvariantsHold());
    }
}

TEST(UserCardTest, SouthsOpeningLeadIsReadBeforeItIsCommitted) {
    // East declares: South, on lead, leads the ace of hearts. The computer's later rules find it
    // as the opening lead; the card itself goes to the trick as usual.
    ASSERT_TRUE(dealFromPbn(kRevokeDeal, kEast));
    startPlayForTest(kEast, kNoSuit);
    AGlobal& g = sharedGlobal();
    g.leaderLetter = ' ';
    g.ledCardSuit = 0;
    g.ledCardRank = 0;
    const TheDeckRec card = ui_logic::commitUserCard(kSouth, kHearts, 1);
    EXPECT_EQ(card.rank, kAce);
    EXPECT_EQ(g.leaderLetter, 'S');
    EXPECT_EQ(g.ledCardSuit, kHearts);
    EXPECT_EQ(g.ledCardRank, kAce);
    EXPECT_EQ(g.currentTrick[1].rank, kAce);
    EXPECT_EQ(g.currentTrick[1].seat, kSouth);
    EXPECT_TRUE(playInvariantsHold());
}

TEST(UserCardTest, NorthsCardAsDeclarerIsNotReadAsSouths) {
    // South declares and West leads; the user plays North (dummy): the opening-lead record is
    // West's business and nothing of North's card is written as South's.
    ASSERT_TRUE(dealFromPbn(kRevokeDeal, kSouth));
    startPlayForTest(kSouth, kNoSuit);
    AGlobal& g = sharedGlobal();
    ASSERT_TRUE(playCard("SA"));
    g.leaderLetter = ' ';
    const TheDeckRec card = ui_logic::commitUserCard(kNorth, kSpades, 4);
    EXPECT_EQ(card.rank, 1);
    EXPECT_EQ(g.leaderLetter, ' ');
    EXPECT_TRUE(playInvariantsHold());
}

}  // namespace
