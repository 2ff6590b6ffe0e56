// The set lines after the suit choice: low leads towards a tenace, the jack through A-10-9, and
// the slam trump lead.
#include "engine/play/north_play/trump_or_side_suit.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class TrumpOrSideSuitTest : public DeclarerPositionTest {};

TEST_F(TrumpOrSideSuitTest, KingJackFifthOppositeAceNineFourthIsALowLead) {
    contract(kSouth, kHearts, '4');
    setHolding(kNorth, kSpades, "KJ432");
    setHolding(kSouth, kSpades, "A965");
    dealHoldings();
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 4);  // the five, towards partner's K-J
    EXPECT_EQ(g.northPlanRecord.suit, kSpades);
    EXPECT_EQ(g.northPlanRecord.seat, kSouth);
    EXPECT_EQ(g.northPlanRecord.firstMark, 'L');
    EXPECT_EQ(g.northPlanRecord.count, 2);
}

TEST_F(TrumpOrSideSuitTest, JackFromTheShortHandThroughAceTenNine) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kClubs, "AT93");
    setHolding(kSouth, kClubs, "J4");
    dealHoldings();
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.playMemoI, kClubs);
}

TEST_F(TrumpOrSideSuitTest, NoSetLineLeavesTheRecordAlone) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kClubs, "Q753");
    setHolding(kSouth, kClubs, "J4");
    dealHoldings();
    g.northPlanRecord = {kDiamonds, kNorth, 'H', 3, 'H'};
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.northPlanRecord.suit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.count, 3);
}

TEST_F(TrumpOrSideSuitTest, DecidedOnEntryKeepsTheCursorSuit) {
    contract(kSouth, kHearts, '4');
    setHolding(kNorth, kSpades, "KJ432");  // a low-lead holding that must not be taken
    setHolding(kSouth, kSpades, "A965");
    dealHoldings();
    g.curSuit = kDiamonds;
    Flag decided = 1;
    chooseTrumpOrSideSuitAfterPlan(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.suit, 0);
}

TEST_F(TrumpOrSideSuitTest, SlamTrumpLeadWhilePartnerCanRuff) {
    // Six hearts: South is void in spades, North holds A-K-Q-J-10 of them; both hands hold
    // trump honours and both suits have been started. Lead trumps.
    contract(kSouth, kHearts, '6');
    setHolding(kSouth, kHearts, "QJ54");
    setHolding(kNorth, kHearts, "AK32");
    setHolding(kNorth, kSpades, "AKQJT");
    setHolding(kSouth, kClubs, "AK32");
    dealHoldings();
    markStarted(kHearts);
    markStarted(kSpades);
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

}  // namespace
