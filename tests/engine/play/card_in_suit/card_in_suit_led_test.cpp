// The card an East-West seat follows with: single tricks whose expected card comes from the
// rule in bridge terms.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// North K54.AK2.AK32.432, East A72.8765.654.765, South 863.QJ3.QJT9.AKQ, West QJT9.T94.87.JT98.
constexpr std::string_view kNotrumpDeal =
    "N:K54.AK2.AK32.432 A72.8765.654.765 863.QJ3.QJT9.AKQ QJT9.T94.87.JT98";
// North void in clubs, West void in spades.
constexpr std::string_view kRuffingDeal =
    "N:K6543.AK32.AK32. A72.8765.654.765 QJT98.QJ9.QJT.AK .T4.987.QJT98432";

class CardInSuitLedTest : public RecordTest {
protected:
    // Deals, starts the play with South declaring, plays the cards and puts the cursor on the
    // seat to play.
    void setUpTrick(std::string_view deal, Suit trumps, const std::vector<std::string_view>& cards,
                    Seat declarer = kSouth) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(declarer, trumps, '3');
        for (std::size_t i = 0; i < cards.size(); ++i) {
            ASSERT_TRUE(playCard(cards[i]));
            if (g.trickPosition == 5 || (i + 1) % 4 == 0) clearTrickFromTable();
        }
        playAsSeat(seatToPlay());
        recountActingHand();
    }

    Rank chosenRank() const {
        return heldRank(g.curSeat, g.curSuit, g.curCardIndex);
    }
};

TEST_F(CardInSuitLedTest, DefendersFollowByTheRules) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit trumps;
        std::vector<std::string_view> cards;
        Flag decided;
        Rank expected;
    } cases[] = {
        // West's queen covered by North's king: East takes it with the ace.
        {"cover an honour with an honour: the ace over the king", kNotrumpDeal, kNoSuit,
         {"SQ", "SK"}, 1, kAce},
        // West second hand with Q-J-10-9 over South's small spade: all equal, the lowest.
        {"second hand low from a solid run", kNotrumpDeal, kNoSuit,
         {"D8", "D2", "D4", "DT", "S3"}, 1, kNine},
        // West second hand with 10-9-4 over South's small heart: the lower of the touching pair.
        {"split touching cards: the lower", kNotrumpDeal, kNoSuit,
         {"D8", "D2", "D4", "DT", "H3"}, 1, kNine},
        // North has ruffed West's club lead: East's card is left to its caller.
        {"the trick is ruffed: undecided", kRuffingDeal, kSpades, {"CQ", "S3"}, 0, kNoCard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setUpTrick(c.deal, c.trumps, c.cards);
        Flag decided = 7;
        chooseCardInSuitLed(decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.curSuit, g.currentTrick[1].suit);
        if (c.decided) {
            EXPECT_EQ(chosenRank(), c.expected);
        }
    }
}

// West declares 3NT with Q-10 of spades, the suit West means to run, opposite East's A-7-4.
constexpr std::string_view kWestNotrumpDeal =
    "N:K852.AKQ.AKQ.AKQ A74.432.8765.765 J963.JT.JT9.JT98 QT.98765.432.432";

TEST_F(CardInSuitLedTest, DeclarerFollowsInTheSuitToRun) {
    const struct {
        const char* name;
        std::vector<std::string_view> cards;
        Rank expected;
    } cases[] = {
        // North's two, dummy's four, South's jack: West wins with the queen rather than
        // giving the trick away with the ten.
        {"the cards either side of the opponents' jack: win with the queen", {"S2", "S4", "SJ"},
         kQueen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setUpTrick(kWestNotrumpDeal, kNoSuit, c.cards, kWest);
        ASSERT_EQ(g.curSeat, kWest);
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.notrumpLeadSuit = kSpades;
        Flag decided = 0;
        chooseCardInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(chosenRank(), c.expected);
    }
}

TEST_F(CardInSuitLedTest, DummySharesALowRunWithDeclarer) {
    // West declares 3NT; North leads the club ace and dummy, East, follows second hand with low
    // clubs that run down with declarer's.
    const struct {
        const char* name;
        std::string_view deal;
        Rank expected;
    } cases[] = {
        // Dummy's 5-4-2 with declarer's three between: the two, the bottom of the shared run.
        {"the run goes on below declarer's card: the third card",
         "N:432.432.32.AKQJT KQJ.AKQ.AKQJ.542 T98.T98.T98.9876 A765.J765.7654.3", kTwo},
        // Dummy's doubleton 4-3 over declarer's singleton two: no third card to run down to,
        // so the lower of the touching pair, the three.
        {"doubleton over declarer's two: the lower card",
         "N:432.432.32.AKQJT KQJ.AKQ.AKQJT.43 T98.T98.98.98765 A765.J765.7654.2", kTwo + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setUpTrick(c.deal, kNoSuit, {"CA"}, kWest);
        ASSERT_EQ(g.curSeat, kEast);
        g.notrumpLeadSuit = kDiamonds;
        Flag decided = 0;
        chooseCardInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kClubs);
        EXPECT_EQ(chosenRank(), c.expected);
    }
}

TEST_F(CardInSuitLedTest, DeclarerInASuitMarkedWithoutTheAce) {
    // West declares 3NT with K-J-10-9 of clubs opposite dummy's 3-2; the ace and queen are
    // out, and the suit was marked at the start of play as one without the ace in either hand.
    // North leads the six, dummy and South play low: West wins with the jack, keeping the king
    // and the ten-nine around the queen.
    setUpTrick("N:8765.AK2.32.A876 AK4.8765.8765.32 QJT9.QJ3.QJT.Q54 32.T94.AK94.KJT9",
               kNoSuit, {"C6", "C2", "C4"}, kWest);
    ASSERT_EQ(g.curSeat, kWest);
    g.defencePlanMarks[2][kClubs] = 1;
    g.curSuit = kClubs;
    computeCombinedSuitLengths();
    Flag decided = 0;
    chooseCardInSuitLed(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(chosenRank(), kJack);
}

TEST_F(CardInSuitLedTest, VoidSeatLeavesTheChoiceOpen) {
    // North ruffs trick one and leads a spade; West, void in spades, plays fourth.
    setUpTrick(kRuffingDeal, kSpades, {"CQ", "S3", "C5", "CK", "S4", "S2", "S8"});
    ASSERT_EQ(g.curSeat, kWest);
    Flag decided = 1;
    chooseCardInSuitLed(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(CardInSuitLedTest, TrickTermsOfTheCover) {
    setUpTrick(kNotrumpDeal, kNoSuit, {"SQ", "SK"});
    // East, West's partner, sees an opponent winning with the king.
    EXPECT_TRUE(opponentWinsWithKingOrQueenUnderKing());
    // For South the winner is partner's king.
    g.curSeat = kSouth;
    EXPECT_FALSE(opponentWinsWithKingOrQueenUnderKing());
    // North's A-K of hearts and South's Q-J: two cards above the queen.
    g.curSeat = kNorth;
    g.curSuit = kHearts;
    EXPECT_EQ(countAceKingInTopTwo(), 2);
    // The highest card played of spades (the king) is not just above the winning king.
    g.curSuit = kSpades;
    EXPECT_EQ(playedTopAboveWinner(), kNoCard);
    EXPECT_EQ(g.curCardIndex, 1);
}

}  // namespace
