// The signal card: South follows in hearts in notrump, North is dummy.
#include "engine/play/support/signal_cards.h"

#include "engine/core/seat_order.h"
#include "tests/engine/play/support/support_position.h"

namespace {

class SignalCardsTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');  // East declares, West is dummy, South defends
        g.curSuit = kHearts;
        g.trickPosition = 2;
    }
    void shown(Rank first, Rank second) {
        g.playNoteTable[kSouth][kHearts][1].rank = first;
        g.playNoteTable[kSouth][kHearts][2].rank = second;
    }
};

TEST_F(SignalCardsTest, AttitudeCardIsTheHighestFromTheSixToTheJack) {
    setHolding(kSouth, kHearts, "Q83");
    countHands();
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curCardIndex, 2);  // the eight
}

TEST_F(SignalCardsTest, AfterOneCardShownLateTheLowestFollows) {
    setHolding(kSouth, kHearts, "Q83");
    countHands();
    g.tricksPlayed = 3;
    shown(kNine, 0);
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curCardIndex, 3);  // the three
}

TEST_F(SignalCardsTest, LateFirstSignalRecordsTheSuit) {
    setHolding(kSouth, kHearts, "Q83");
    countHands();
    g.tricksPlayed = 3;
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.signalSuit, kHearts);
}

TEST_F(SignalCardsTest, NoMiddleCardLeavesTheChoiceOpen) {
    setHolding(kSouth, kHearts, "K42");
    countHands();
    g.curCardIndex = 7;
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curCardIndex, 7);
}

TEST_F(SignalCardsTest, ReversedSignalsPlayTheTopOfSmallCards) {
    // Nothing from the six up: under reversed signals the top card encourages.
    setHolding(kSouth, kHearts, "542");
    countHands();
    g.curCardIndex = 3;
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curCardIndex, 3);
    g.nsRevSign = 1;
    chooseSignalCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curCardIndex, 1);
}

TEST_F(SignalCardsTest, ReversedSignalsFromJackTenFourthPlayTheThirdCardOnlyAfterTheSecondHand) {
    // J-10-5-2 under reversed signals after two tricks, dummy Q-9-3: following after the
    // second hand the third card; leading to an empty trick, the second hand has not followed.
    // Against 4S, with trumps still out, the lead keeps the jack whatever hand is under
    // evaluation (at notrump the count card may follow from the lead's own later step).
    struct Case {
        const char* what;
        Suit trumps;
        bool following;
        int index;
    };
    const Case cases[] = {
        {"third hand after the second hand followed", kNoSuit, true, 3},  // the five
        {"leading to an empty trick", kNoSuit, false, 1},                 // the jack
        {"leading to an empty trick against 4S", kSpades, false, 1},      // the jack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kEast, c.trumps, c.trumps == kNoSuit ? '3' : '4');
        g.curSuit = kHearts;
        setHolding(kSouth, kSpades, "T94");
        setHolding(kSouth, kHearts, "JT52");
        setHolding(kWest, kHearts, "Q93");
        countHands();
        g.nsRevSign = 1;
        g.tricksPlayed = 2;
        g.currentTrick = {};
        if (c.following) {
            g.currentTrick[1] = TheDeckRec{kEight, kHearts, 0, kEast};
            g.currentTrick[2] = TheDeckRec{kSeven - 4, kHearts, 0, kWest};  // the three
            g.trickPosition = 3;
        } else {
            g.trickPosition = 1;
        }
        Flag decided = 0;
        chooseSignalCard(decided);
        EXPECT_EQ(g.curCardIndex, c.index);
    }
}

TEST_F(SignalCardsTest, HonourHoldingSignalsTheCountCard) {
    // A-J-10-7-2 after the queen has gone: the seven, the card below the ten.
    setHolding(kSouth, kHearts, "AJT72");
    setPlayed(kHearts, "Q");
    countHands();
    Flag decided = 0;
    chooseSignalCard(decided);
    EXPECT_EQ(g.curCardIndex, 4);  // the seven
}

TEST_F(SignalCardsTest, TheCardBelowTheTenNeedsAThirdCard) {
    // Q-10 over dummy's jack: the ten signals and stands, there being no card below it; from
    // Q-10-4 the four is played under the ten.
    struct Case {
        const char* holding;
        int index;
    };
    for (const Case& c : {Case{"QT", 2}, Case{"QT4", 3}}) {
        SCOPED_TRACE(c.holding);
        setHolding(kSouth, kHearts, c.holding);
        setHolding(kWest, kHearts, "J");
        countHands();
        Flag decided = 0;
        chooseSignalCard(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curCardIndex, c.index);
    }
}

}  // namespace
