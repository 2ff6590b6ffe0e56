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

}  // namespace
