// The defender's signal when it cannot follow: the suit-preference table for partner's ruff,
// and the attitude discard, normal or reversed.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/signal_choice.h"
#include "engine/play/card_choice/suit_marks.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class SignalChoiceTest : public RecordTest {
protected:
    // 4S by South, North dummy; East (a defender) to play.
    void eastDefends(Suit trumps) {
        setPlayContract(kSouth, trumps);
        g.callLevel = '4';
        g.callStrain = 's';
    }
    void countEastAndDummy() {
        playAsSeat(kEast);
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[kNorth][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
    }
};

// Dummy is void in spades, East void in clubs and as long as dummy in hearts and diamonds.
TEST_F(SignalChoiceTest, SuitPreferenceForPartnersRuff) {
    const struct Case {
        const char* name;
        std::string_view hearts, diamonds;
        std::string_view partnerHeartSignals;  // West's first two heart cards
        Suit preferred;
    } cases[] = {
        {"both suits strong: partner's high-low in hearts", "Q74", "K65", "83", kHearts},
        {"only hearts strong: diamonds", "Q74", "865", "", kDiamonds},
        {"neither strong: hearts", "974", "865", "", kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastDefends(kHearts);
        setHolding(kNorth, kHearts, "J32");
        setHolding(kNorth, kDiamonds, "AJ2");
        setHolding(kNorth, kClubs, "AKQJ");
        setHolding(kEast, kHearts, c.hearts);
        setHolding(kEast, kDiamonds, c.diamonds);
        setHolding(kEast, kSpades, "JT9");
        const auto signals = suitSlots(kHearts, c.partnerHeartSignals);
        g.playNoteTable[kWest][kHearts][1] = signals[1];
        g.playNoteTable[kWest][kHearts][2] = signals[2];
        countEastAndDummy();
        ASSERT_TRUE(choosePreferredSuitForRuff());
        EXPECT_EQ(g.chosenSuit, c.preferred);
        EXPECT_EQ(g.suitPreferenceMemo[1], c.preferred);
        EXPECT_EQ(g.suitPreferenceMemo[2], kEast);
    }
}

TEST_F(SignalChoiceTest, NoPreferenceWithoutDummyVoidOrPattern) {
    eastDefends(kHearts);
    setHolding(kNorth, kSpades, "2");
    setHolding(kNorth, kHearts, "J32");
    setHolding(kNorth, kDiamonds, "AJ2");
    setHolding(kNorth, kClubs, "AKQ");
    setHolding(kEast, kHearts, "Q74");
    countEastAndDummy();
    EXPECT_FALSE(choosePreferredSuitForRuff());  // dummy holds every suit
}

// A defender void in the suit led holding A-J-x-x of diamonds: under reversed signals the
// lowest diamond is discarded and diamonds recorded as the signal suit.
TEST_F(SignalChoiceTest, ReversedAttitudeDiscardIsTheLowestCard) {
    eastDefends(kSpades);
    g.ewReverseSignals = 1;
    setHolding(kNorth, kClubs, "AKQ");
    setHolding(kNorth, kDiamonds, "J3");
    setHolding(kEast, kDiamonds, "AJ74");
    setHolding(kEast, kHearts, "9532");
    setHolding(kEast, kSpades, "T8");
    setWorkHolding(kDiamonds, "AJ74");
    setWorkHolding(kHearts, "9532");
    setWorkHolding(kSpades, "T8");
    setWorkHolding(kClubs, "5");
    g.currentTrick[1] = {13, kClubs, 0, kNorth};
    setPlayed(kClubs, "A");
    g.trickWinningCard = g.currentTrick[1];
    g.trickPosition = 2;
    countEastAndDummy();
    g.curSuit = kClubs;
    Flag decided = 0;
    Flag played = 0;
    chooseSuitPreferenceSignal(decided, played);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 4);  // the four
    EXPECT_EQ(g.signalSuit, kDiamonds);

    // Diamonds already recorded for East: no second low discard; in a trump contract the
    // highest card from the six to the jack shows the suit instead.
    g.signalSuit = 0;
    g.curSuit = kClubs;
    g.curCardIndex = 0;
    decided = 0;
    played = 0;
    chooseSuitPreferenceSignal(decided, played);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 2);  // the jack
}

// Reversed signals, a defender void in clubs with a suit whose second card is high: the low
// discard needs the third card the nine or lower, with length for the level or five cards and
// the third card the six or lower. At the two level length for the level means six cards.
TEST_F(SignalChoiceTest, ReversedDiscardFromHighSecondCardSuit) {
    const struct Case {
        const char* name;
        std::string_view hearts;
        int expectedSlot;  // of hearts
    } cases[] = {
        {"Q-J-4-3-2: five cards with a low third, the lowest is discarded", "QJ432", 5},
        {"Q-J-10-3-2: the ten third, no low discard; the jack shows the suit", "QJT32", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastDefends(kSpades);
        g.callLevel = '2';
        g.ewReverseSignals = 1;
        setHolding(kNorth, kClubs, "AKQ");
        setHolding(kNorth, kDiamonds, "J3");
        setHolding(kNorth, kHearts, "A5");
        setHolding(kNorth, kSpades, "K42");
        setHolding(kEast, kHearts, c.hearts);
        setHolding(kEast, kDiamonds, "965");
        setHolding(kEast, kSpades, "T8");
        setWorkHolding(kHearts, c.hearts);
        setWorkHolding(kDiamonds, "965");
        setWorkHolding(kSpades, "T8");
        g.currentTrick[1] = {13, kClubs, 0, kNorth};
        setPlayed(kClubs, "A");
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        countEastAndDummy();
        g.curSuit = kClubs;
        Flag decided = 0;
        Flag played = 0;
        chooseSuitPreferenceSignal(decided, played);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
        EXPECT_EQ(g.signalSuit, kHearts);
    }
}

// Reversed signals in a trump contract, fourth hand, hearts already shown: the ten shows the
// suit, but over dummy's low second card the third card is played, and when that is the six
// or lower no suit is recorded as signalled.
TEST_F(SignalChoiceTest, ReversedHighCardInFourthSeat) {
    const struct Case {
        const char* name;
        std::string_view hearts;
        Suit recorded;  // signalSuit after the call
    } cases[] = {
        {"A-10-6-3: the six is low, the signal is cleared", "AT63", kNoSuit},
        {"A-10-7-3: the seven still signals", "AT73", kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastDefends(kSpades);
        g.ewReverseSignals = 1;
        setHolding(kNorth, kClubs, "KQ");
        setHolding(kNorth, kHearts, "K2");
        setHolding(kNorth, kDiamonds, "J3");
        setHolding(kNorth, kSpades, "K42");
        setHolding(kEast, kHearts, c.hearts);
        setHolding(kEast, kDiamonds, "965");
        setHolding(kEast, kSpades, "T8");
        setWorkHolding(kHearts, c.hearts);
        setWorkHolding(kDiamonds, "965");
        setWorkHolding(kSpades, "T8");
        // South led the club ace, West and dummy followed; East plays fourth.
        g.currentTrick[1] = {13, kClubs, 0, kSouth};
        g.currentTrick[2] = {3, kClubs, 0, kWest};
        g.currentTrick[3] = {1, kClubs, 0, kNorth};
        setPlayed(kClubs, "A42");
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 4;
        countEastAndDummy();
        g.seatSignalSuit[seatIndexNEWS(kEast)] = kHearts;
        g.curSuit = kClubs;
        Flag decided = 0;
        Flag played = 0;
        chooseSuitPreferenceSignal(decided, played);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, 3);
        EXPECT_EQ(g.signalSuit, c.recorded);
        EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kEast)], c.recorded);
    }
}

// Notrump, reversed signals, diamonds already shown: holding A-J-x-x of diamonds and Q-x of
// spades after declarer's jack of spades fell, the card is the spade queen.
TEST_F(SignalChoiceTest, ReversedNotrumpQueenOverPlayedJack) {
    eastDefends(kNoSuit);
    g.callLevel = '3';
    g.ewReverseSignals = 1;
    setHolding(kNorth, kClubs, "AKQ");
    setHolding(kNorth, kSpades, "32");
    setHolding(kNorth, kHearts, "T4");
    setHolding(kNorth, kDiamonds, "K3");
    setHolding(kEast, kDiamonds, "AJ74");
    setHolding(kEast, kSpades, "Q5");
    setHolding(kEast, kHearts, "9832");
    setWorkHolding(kDiamonds, "AJ74");
    setWorkHolding(kSpades, "Q5");
    setWorkHolding(kHearts, "9832");
    g.suitCardsOut[kSpades][1] = {10, kSpades, 0, kSouth};
    g.currentTrick[1] = {13, kClubs, 0, kNorth};
    setPlayed(kClubs, "A");
    g.trickWinningCard = g.currentTrick[1];
    g.trickPosition = 2;
    countEastAndDummy();
    g.seatSignalSuit[seatIndexNEWS(kEast)] = kDiamonds;
    g.curSuit = kClubs;
    Flag decided = 0;
    Flag played = 0;
    chooseSuitPreferenceSignal(decided, played);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.signalSuit, kDiamonds);
}

// Dummy void in spades and in clubs; East void in diamonds and, like dummy, in clubs: the
// preferred suit would be clubs, which East cannot play, so no preference is given.
TEST_F(SignalChoiceTest, NoPreferenceForASuitTheSeatLacks) {
    eastDefends(kHearts);
    setHolding(kNorth, kHearts, "J32");
    setHolding(kNorth, kDiamonds, "AJ2");
    setHolding(kEast, kHearts, "974");
    setHolding(kEast, kSpades, "JT9");
    countEastAndDummy();
    // Dummy's first void is spades; the second pattern (East void in diamonds, as long as
    // dummy in hearts and clubs) applies, and with no high heart the preference is hearts...
    EXPECT_TRUE(choosePreferredSuitForRuff());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // ...but with the queen of hearts it would be clubs, a suit East does not hold.
    setHolding(kEast, kHearts, "Q74");
    countEastAndDummy();
    g.suitPreferenceMemo = {};
    EXPECT_FALSE(choosePreferredSuitForRuff());
    EXPECT_EQ(g.suitPreferenceMemo[1], 0);
}

// 3NT by South. Dummy is void in spades, the suit led, and holds A-K-6-5-4 of clubs, the counted
// long suit, dealt six; East, void in spades too, was dealt a short club holding. East's low
// club goes from a holding topped by the nine or lower; a club holding East no longer has
// gives no card.
TEST_F(SignalChoiceTest, ShortSuitUnderDummysKingWhenDummysVoidIsLed) {
    const struct Case {
        const char* name;
        std::string_view eastClubsDealt, eastClubsHeld;
        bool lowClub;  // East plays its lowest club
    } cases[] = {
        {"nine-two: the two", "92", "92", true},
        {"the singleton club already played: no club", "4", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.callStrain = 't';
        setHolding(kNorth, kHearts, "Q32");
        setHolding(kNorth, kClubs, "AK654");
        setHolding(kEast, kHearts, "T98");
        setHolding(kEast, kDiamonds, "765");
        setHolding(kEast, kClubs, c.eastClubsHeld);
        g.dummyOriginalLengths[kClubs] = 6;
        g.countedLongestSuit = kClubs;
        const auto dealt = suitSlots(kClubs, c.eastClubsDealt);
        for (int slot = 1; slot <= 13; ++slot) g.workHand[kClubs][slot] = dealt[slot];
        countEastAndDummy();
        g.curSuit = kSpades;
        Flag decided = 0;
        Flag played = 0;
        chooseSuitPreferenceSignal(decided, played);
        if (c.lowClub) {
            EXPECT_EQ(played, 1);
            EXPECT_EQ(g.curSuit, kClubs);
            EXPECT_EQ(g.curCardIndex, 2);
        } else if (played != 0) {
            EXPECT_NE(heldRank(kEast, g.curSuit, g.curCardIndex), kNoCard);
        }
    }
}

// Partner's recorded club cards encourage East's clubs: under normal signals a high card or a
// high-low, under reversed signals a low card or a low-high. No card recorded encourages nothing
// either way.
TEST_F(SignalChoiceTest, PartnersSignalEncouragesOnlyWithACardRecorded) {
    const struct Case {
        const char* name;
        bool reversed;
        std::string_view westClubSignals;  // West's first two club cards
        bool encourages;
    } cases[] = {
        {"normal: no card", false, "", false},
        {"normal: the nine", false, "9", true},
        {"normal: the four", false, "4", false},
        {"reversed: no card", true, "", false},
        {"reversed: the four", true, "4", true},
        {"reversed: the nine", true, "9", false},
        {"reversed: four then nine", true, "49", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastDefends(kSpades);
        g.ewReverseSignals = c.reversed ? 1 : 0;
        setHolding(kNorth, kClubs, "J5");
        setHolding(kEast, kClubs, "Q73");
        setHolding(kEast, kHearts, "K84");
        const auto signals = suitSlots(kClubs, c.westClubSignals);
        g.playNoteTable[kWest][kClubs][1] = signals[1];
        g.playNoteTable[kWest][kClubs][2] = signals[2];
        countEastAndDummy();
        g.curSuit = kClubs;
        EXPECT_EQ(partnerSignalEncouragesSuit(), c.encourages);
    }
}

}  // namespace
