// The last defence lead rules in notrump: the jack over dummy's ten in its long suit, once the
// queen has fallen, marks the suit of the last trick for the defence.
#include "engine/play/notrump/defence_last_rules.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceLastRulesTest : public SupportPositionTest {
protected:
    // South defends three notrump, East declares and West is dummy with long clubs.
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        g.leaderLetter = 'N';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 6;
        setHolding(kWest, kSpades, "AK3");
        setHolding(kWest, kHearts, "K3");
        setHolding(kWest, kDiamonds, "85");
        setHolding(kSouth, kSpades, "T42");
        setHolding(kSouth, kHearts, "82");
        setHolding(kSouth, kDiamonds, "Q74");
        setHolding(kSouth, kClubs, "J2");
        setPlayed(kClubs, "AKQ");
        g.countedLongestSuit = kClubs;
        g.lastTrickWinner.suit = kHearts;
        t.lastWinnerSuit = kHearts;
        t.tricks = 2;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefenceLastRulesTest, JackOverDummysTenInItsLongSuitMarksTheLastTricksSuit) {
    for (const bool dummyTen : {true, false}) {
        SCOPED_TRACE(dummyTen ? "dummy's ten" : "dummy's nine");
        setHolding(kWest, kClubs, dummyTen ? "T87" : "987");
        g.defenceTarget = kNoSuit;
        g.curSuit = kClubs;
        g.curSeat = kSouth;
        countHands();
        Flag decided = 0;
        notrumpDefenceLastRules(decided, t);
        if (dummyTen) {
            EXPECT_EQ(g.defenceTarget, kHearts);
        } else {
            EXPECT_NE(g.defenceTarget, kHearts);
        }
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

TEST_F(DefenceLastRulesTest, TheSuitJustMarkedIsNotContinuedThroughDummysVoid) {
    // Dummy has no heart left, so partner's heart lead would be continued through dummy's
    // void; but the jack over dummy's ten in clubs has just marked hearts for the defence, and
    // a marked suit is not the one continued.
    setHolding(kWest, kHearts, "");
    setHolding(kWest, kClubs, "T87");
    g.defenceTarget = kNoSuit;
    g.curSuit = kClubs;
    countHands();
    Flag decided = 0;
    notrumpDefenceLastRules(decided, t);
    EXPECT_EQ(g.defenceTarget, kHearts);
    EXPECT_FALSE(decided && g.chosenSuit == kHearts);
}

// The honour scan cashes the queen of partner's hearts once the ace and king have gone. Late in
// the play, partner's encouragement would keep the queen; partner's single heart seen is no
// high-low, so the second card is led from Q-T-9 around dummy's J-x, keeping the suit flowing.
TEST_F(DefenceLastRulesTest, OnlyPartnersTwoSignalCardsEncourageTheSuitTheHonourScanChose) {
    struct Row {
        const char* what;
        Rank firstSignal;
        Rank secondSignal;
        Rank led;
    };
    const Row rows[] = {
        {"partner's five alone", 4, kNoCard, kTen},
        {"partner's eight then five", 7, 4, kQueen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setHolding(kWest, kHearts, "J3");
        setHolding(kWest, kClubs, "987");
        setHolding(kSouth, kHearts, "QT9");
        setPlayed(kHearts, "AK");
        g.playNoteTable[kNorth][kHearts][1].rank = row.firstSignal;
        g.playNoteTable[kNorth][kHearts][2].rank = row.secondSignal;
        g.defenceTarget = kNoSuit;
        g.curSuit = kHearts;
        g.curSeat = kSouth;
        t.tricks = 7;
        countHands();
        Flag decided = 0;
        notrumpDefenceLastRules(decided, t);
        ASSERT_TRUE(decided);
        ASSERT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.handCards[kSouth][kHearts][g.chosenCardIndex].rank, row.led);
    }
}

}  // namespace
