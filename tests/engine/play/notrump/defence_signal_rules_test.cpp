// The defender's lead after partner's signals: back to the suit partner led low to the last
// trick when the leader's card won it, with the lowest card.
#include "engine/play/notrump/defence_signal_rules.h"

#include <array>
#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceSignalRulesTest : public SupportPositionTest {
protected:
    // South defends three notrump, East declares and West is dummy; partner North made the
    // opening lead in hearts.
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        g.leaderLetter = 'N';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 6;  // the seven
        setHolding(kWest, kSpades, "AK3");
        setHolding(kWest, kHearts, "K3");
        setHolding(kWest, kDiamonds, "85");
        setHolding(kWest, kClubs, "KQJ97");
        setHolding(kSouth, kSpades, "T42");
        setHolding(kSouth, kHearts, "82");
        setHolding(kSouth, kClubs, "82");
    }

    // The rules run after the last trick, its cards in play order from its leader, won by the
    // card at `winner` (1 to 4); the suit of that trick is current. Returns decided.
    Flag runAfterTrick(const std::array<TheDeckRec, 4>& cards, int winner) {
        for (int i = 1; i <= 4; ++i) g.lastTrick[i] = cards[i - 1];
        g.lastTrickWinner = g.lastTrick[winner];
        g.curSuit = g.lastTrickWinner.suit;
        t.lastWinnerSuit = g.curSuit;
        t.tricks = 2;
        countHands();
        Flag decided = 0;
        notrumpDefenceSignalRules(decided, t);
        return decided;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefenceSignalRulesTest, PartnersLowSwitchWonByTheLeaderGoesBackWithTheLowestCard) {
    struct Case {
        std::string_view south;
        int card;
    };
    // North switched to the three of diamonds, South's queen won over East's six and dummy's
    // four: with the ace and king still out, South returns its lowest diamond.
    for (const Case c : {Case{"T7", 2}, Case{"T75", 3}}) {
        SCOPED_TRACE(c.south);
        setHolding(kSouth, kDiamonds, c.south);
        setPlayed(kDiamonds, "Q643");
        const Flag decided = runAfterTrick({{{2, kDiamonds, 0, kNorth},
                                             {5, kDiamonds, 0, kEast},
                                             {kQueen, kDiamonds, 0, kSouth},
                                             {3, kDiamonds, 0, kWest}}},
                                           3);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(DefenceSignalRulesTest, PartnersSignalAtTheThirdTrickSwitchesToAnUnbidKingDoubleton) {
    struct Case {
        std::string_view spades;
        Suit suit;
    };
    // East declares two notrump. South led the queen of hearts from Q-J-8-7-6, East won the
    // ace and South the club switch; North's eight asked for hearts. With dummy's ten-fourth
    // still over the suit, South leads the king from an unbid K-x through dummy's low spades
    // instead; from Q-x it goes on with hearts.
    for (const Case c : {Case{"K5", kSpades}, Case{"Q5", kHearts}}) {
        SCOPED_TRACE(c.spades);
        contract(kEast, kNoSuit, '2');
        g.leaderLetter = 'S';
        g.ledCardSuit = kHearts;
        g.ledCardRank = kQueen;
        setHolding(kWest, kSpades, "843");
        setHolding(kWest, kHearts, "T54");
        setHolding(kWest, kDiamonds, "Q65");
        setHolding(kWest, kClubs, "KQJ9");
        g.dummyOriginalLengths[kHearts] = 4;
        setHolding(kSouth, kSpades, c.spades);
        setHolding(kSouth, kHearts, "J876");
        setHolding(kSouth, kDiamonds, "9742");
        setHolding(kSouth, kClubs, "T");
        setWorkHolding(kSpades, c.spades);
        setWorkHolding(kHearts, "QJ876");
        setWorkHolding(kDiamonds, "9742");
        setWorkHolding(kClubs, "AT");
        setPlayed(kHearts, "AQ83");
        g.suitCardsOut[kHearts][1].seat = kEast;
        setPlayed(kClubs, "A842");
        g.playNoteTable[kNorth][kHearts][1].rank = 7;  // the eight
        const Flag decided = runAfterTrick({{{3, kClubs, 0, kEast},
                                             {kAce, kClubs, 0, kSouth},
                                             {1, kClubs, 0, kWest},
                                             {7, kClubs, 0, kNorth}}},
                                           2);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.suit == kSpades) {
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.defencePlanSuit, kSpades);
            EXPECT_EQ(g.defencePlanSeat, kSouth);
        }
    }
}

// North led the queen of hearts against three notrump and East won the king; South won the
// diamond switch with the ace. South and dummy are out of hearts, and dummy's shortest suit is
// A-3 of spades under South's Q-J-4. Partner's suit is still the suit the defence works on:
// with no heart to return, South goes on to the card in that suit and then to the suits headed
// by honours, and does not switch to the top of dummy's short spades with a plan in them.
TEST_F(DefenceSignalRulesTest, NoCardOfPartnersSuitLeftGoesOnPastTheSwitchToDummysShortSuit) {
    g.ledCardRank = kQueen;
    g.levelAdvanced = 1;
    setHolding(kWest, kSpades, "A3");
    setHolding(kWest, kHearts, "");
    setHolding(kWest, kDiamonds, "KQ54");
    setHolding(kSouth, kSpades, "QJ4");
    setHolding(kSouth, kHearts, "");
    setHolding(kSouth, kDiamonds, "8763");
    setHolding(kSouth, kClubs, "6542");
    setPlayed(kHearts, "KQ");
    setPlayed(kDiamonds, "AT32");
    const Flag decided = runAfterTrick({{{kTen, kDiamonds, 0, kEast},
                                         {kAce, kDiamonds, 0, kSouth},
                                         {2, kDiamonds, 0, kWest},
                                         {1, kDiamonds, 0, kNorth}}},
                                       2);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.defencePlanFlag, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

}  // namespace
