// The cashing-play rule: South (declarer) plays a suit in which the side has winners.
#include "engine/play/support/cashing_play.h"

#include "engine/play/support/holding_reads.h"
#include "tests/engine/play/support/support_position.h"

namespace {

class CashingPlayTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kSouth, kClubs, '4');
        setHolding(kSouth, kClubs, "AK5");  // trumps, not the suit played
        setHolding(kNorth, kClubs, "Q43");
    }
};

TEST_F(CashingPlayTest, AlreadyDecidedOnlyRecordsThePlan) {
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kNorth, kSpades, "Q53");
    countHands();
    g.curSuit = kSpades;
    g.chosenSuit = kHearts;
    g.chosenCardIndex = 2;
    Flag decided = 1;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(CashingPlayTest, VoidInTheSuitLeavesItUndecided) {
    setHolding(kNorth, kHearts, "753");
    setHolding(kSouth, kSpades, "432");
    countHands();
    g.curSuit = kHearts;
    Flag decided = 0;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(CashingPlayTest, UnblocksTheQueenUnderPartnersAceKingDoubleton) {
    // Q-x-x opposite A-K: rule 6 plays the suit so that the doubleton does not block.
    setHolding(kSouth, kSpades, "Q54");
    setHolding(kNorth, kSpades, "AK");
    countHands();
    g.curSuit = kSpades;
    Flag decided = 0;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(CashingPlayTest, LastRuleResumesFromTheLeader) {
    // Small cards opposite small cards: nothing to cash but the suit is played from the top.
    setHolding(kSouth, kHearts, "754");
    setHolding(kNorth, kHearts, "632");
    countHands();
    g.curSuit = kHearts;
    g.savedLeadSeat = kSouth;
    Flag decided = 0;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(CashingPlayTest, PartnersAceLongLetsPartnerLeadThroughTheQueenJack) {
    // Q-J-x opposite A-x-x-x in notrump: play a suit the side can cash and let North lead
    // hearts toward the queen-jack later; the plan names North, not the seat.
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kHearts, "QJ3");
    setHolding(kNorth, kHearts, "A542");
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "43");
    combinedLengths(6, 7, 0, 0);
    countHands();
    g.curSuit = kHearts;
    Flag decided = 0;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 1);
}

TEST_F(CashingPlayTest, SmallSlamNineTowardAceTenSetsThePlanMark) {
    // 6C: South's 9-2 of hearts toward North's A-J-10-x-x, king and queen out. The rule marks
    // the plan in the alert byte the declarer rules keep for the play (the seventeenth), not in
    // the weak-jump-overcall alert before it.
    contract(kSouth, kClubs, '6');
    setHolding(kSouth, kHearts, "92");
    setHolding(kNorth, kHearts, "AJT43");
    combinedLengths(0, 7, 6, 0);
    countHands();
    g.sideSeatLetterMark[2] = kUnset;
    g.curSuit = kHearts;
    Flag decided = 0;
    chooseCashingPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertUntitled17], 1);
    EXPECT_EQ(g.callAlertFlags[kAlertWeakJumpOvercall], 0);
}

TEST_F(CashingPlayTest, TopCardOverPartnersDoubletonLeadsTheLeadersOwnLowCard) {
    // Rule 7: the seat's king over partner's A-Q doubleton is led low. The low card is the
    // leader's own lowest: with dummy on play (South, North declaring) the acting hand's
    // counts are declarer's, whose two hearts would name dummy's second card, the seven.
    struct Row {
        Seat declarer;
        bool declarersCounts;  // the acting hand's counts are North's, as for dummy on play
    };
    const Row rows[] = {{kSouth, false}, {kNorth, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.declarer == kSouth ? "South declares" : "South is dummy");
        SupportPositionTest::SetUp();
        contract(row.declarer, kClubs, '4');
        setHolding(kSouth, kClubs, "AK5");
        setHolding(kNorth, kClubs, "Q43");
        setHolding(kSouth, kHearts, "K753");
        setHolding(kNorth, kHearts, "AQ");
        countHands();
        if (row.declarersCounts) {
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                g.actingHeldCounts[suit] = holdingLength(kNorth, suit);
            }
        }
        g.curSuit = kHearts;
        g.savedLeadSeat = kSouth;
        Flag decided = 0;
        chooseCashingPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 4);  // the three
    }
}

}  // namespace
