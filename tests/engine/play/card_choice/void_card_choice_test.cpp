// The card a seat plays when it wants something other than a plain follow: the echo from a
// dealt doubleton, not ruffing partner's trick, the last-two-tricks cash, discard signals
// normal and reversed, and no card for a seat with one suit left.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

struct EastHand {
    std::string_view spades, hearts, diamonds, clubs;
};

class VoidCardChoiceTest : public RecordTest {
protected:
    // South declares with North dummy; East, a defender, plays to a trick West or North led.
    void eastToPlay(Suit trumps, const EastHand& east, bool reversed) {
        setPlayContract(kSouth, trumps);
        g.callLevel = '4';
        g.ewReverseSignals = reversed ? 1 : 0;
        const std::string_view holdings[] = {"", east.spades, east.hearts, east.clubs,
                                             east.diamonds};
        for (Suit suit = 1; suit <= 4; ++suit) {
            setHolding(kEast, suit, holdings[suit]);
            setWorkHolding(suit, holdings[suit]);
        }
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kNorth, kHearts, "K32");
        setHolding(kNorth, kDiamonds, "Q32");
        setHolding(kNorth, kClubs, "Q32");
    }
    // The trick so far, in play order from its leader.
    void trick(Seat leader, std::initializer_list<std::string_view> cards) {
        int position = 1;
        Seat seat = leader;
        for (std::string_view text : cards) {
            const TestCard card = testCard(text);
            g.currentTrick[position] = {card.rank, card.suit, 0, seat};
            g.suitCardsOut[card.suit][1] = {card.rank, card.suit, 0, seat};
            if (position == 1 ||
                (card.suit == g.trickWinningCard.suit && card.rank > g.trickWinningCard.rank) ||
                (g.trumpContract && card.suit == g.trumpSuit &&
                 g.trickWinningCard.suit != g.trumpSuit)) {
                g.trickWinningCard = g.currentTrick[position];
            }
            ++position;
            seat = seat % 4 + 1;
        }
        g.trickPosition = position;
        playAsSeat(kEast);
        g.workHandSeat = kEast;
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[kNorth][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
    }
};

TEST_F(VoidCardChoiceTest, EchoFromADealtDoubletonUnderPartnersWinner) {
    const struct {
        const char* name;
        bool reversed;
        bool answers;
    } cases[] = {{"normal signals: the higher card", false, true},
                 {"reversed signals: no echo here", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastToPlay(kHearts, {"T9", "75", "J876", "84"}, c.reversed);
        trick(kWest, {"CA", "C2"});  // West leads the club ace, dummy plays low
        g.curSuit = kClubs;
        const bool answered = chooseCardWhenVoidOrSignal();
        if (c.answers) {
            ASSERT_TRUE(answered);
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.signalSuit, kClubs);
        } else {
            EXPECT_FALSE(answered && g.chosenSuit == kClubs && g.chosenCardIndex == 1);
        }
    }
}

// East, void in the club South led, wants diamonds (A-J-x-x): under reversed signals it
// discards the lowest diamond; under normal signals the signal card chooser picks a higher
// one. Either way diamonds become East's signalled suit.
TEST_F(VoidCardChoiceTest, DiscardSignalNormalOrReversed) {
    const struct {
        const char* name;
        bool reversed;
    } cases[] = {{"normal", false}, {"reversed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastToPlay(kSpades, {"T8", "9532", "AJ74", ""}, c.reversed);
        trick(kNorth, {"CK"});
        g.curSuit = kClubs;
        const bool answered = chooseCardWhenVoidOrSignal();
        if (c.reversed) {
            ASSERT_TRUE(answered);
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 4);
            EXPECT_EQ(g.signalSuit, kDiamonds);
        } else if (answered) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_LT(g.chosenCardIndex, 4);
            EXPECT_EQ(g.signalSuit, kDiamonds);
        }
    }
}

// With two tricks to go and a trump left, the top card of the suit an opponent showed out of.
TEST_F(VoidCardChoiceTest, LastTwoTricksCashTheSuitAnOpponentShowedOutOf) {
    eastToPlay(kHearts, {"", "5", "", "K"}, false);
    trick(kSouth, {"S9", "S2"});
    g.tricksPlayed = 11;
    g.seatShownOut[seatIndexESWN(kSouth)][kClubs] = 1;
    g.trickShownOut[seatIndexNSEW(kSouth)][kClubs] = 1;
    g.curSuit = kSpades;
    ASSERT_TRUE(chooseCardWhenVoidOrSignal());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

// The discard search takes the lowest card of the first suit it may give up, diamonds first.
// A guarded king is kept: with K-x of diamonds the rules give no card in notrump, and the
// caller's own rules decide.
TEST_F(VoidCardChoiceTest, DiscardSearchKeepsAGuardedKing) {
    const struct {
        std::string_view diamonds;
        bool answers;
        Suit suit;
        int slot;
    } cases[] = {{"84", true, kDiamonds, 2}, {"K4", false, kNoSuit, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        resetSharedGlobalForTests();
        eastToPlay(kNoSuit, {"", "72", c.diamonds, "9853"}, false);
        g.levelBasic = 1;  // no discard signals
        trick(kSouth, {"S9", "S2"});
        g.tricksPlayed = 6;
        g.curSuit = kSpades;
        ASSERT_EQ(chooseCardWhenVoidOrSignal(), c.answers);
        if (c.answers) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.slot);
            EXPECT_EQ(g.curSuit, kSpades);  // the cursor suit is restored
        }
    }
}

// Late in the hand the defender's search starts from the suit dummy covers. When it gives no
// card (the queen and king doubletons are all kept), the seat is left on the suit led for the
// caller's own rules, whatever suit the cursor was on.
TEST_F(VoidCardChoiceTest, NoLateDiscardLeavesTheSeatOnTheSuitLed) {
    eastToPlay(kNoSuit, {"", "Q7", "K4", "Q5"}, false);
    setHolding(kWest, kSpades, "AKJ");
    setHolding(kWest, kHearts, "J98");
    setHolding(kWest, kDiamonds, "J98");
    setHolding(kWest, kClubs, "AKJ");
    g.levelBasic = 1;  // no discard signals
    trick(kSouth, {"S9", "S2"});
    g.tricksPlayed = 9;
    g.curSuit = kHearts;
    EXPECT_FALSE(chooseCardWhenVoidOrSignal());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(VoidCardChoiceTest, OneSuitLeftGivesNoCard) {
    eastToPlay(kNoSuit, {"", "", "T9876", ""}, false);
    trick(kSouth, {"S9", "S2"});
    g.curSuit = kSpades;
    g.cardChoiceSuitFlags[2] = 1;
    EXPECT_FALSE(chooseCardWhenVoidOrSignal());
    EXPECT_EQ(g.curSuit, kSpades);  // restored
    EXPECT_EQ(g.cardChoiceSuitFlags[2], 1);
}

}  // namespace
