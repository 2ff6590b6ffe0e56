// The small tests of the declaring side's planned-suit play: South the seat and declarer in four
// spades, North its partner and dummy; holdings in the side suits hearts, clubs and diamonds.
#include "engine/play/planned_suit/planned_suit_predicates.h"

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlannedSuitPredicatesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AQ54");
        setHolding(kNorth, kSpades, "K32");
    }
    void showOutOfTrumps(Seat seat) { g.trickShownOut[seatIndexNSEW(seat)][kSpades] = 1; }
};

}  // namespace

TEST_F(PlannedSuitPredicatesTest, KingSecondFacingPartnersLongWeakSuit) {
    struct Case {
        const char* south;
        const char* north;
        const char* played;
        bool found;
    } const cases[] = {
        {"AK5", "T8643", "", true},    // A-K-x opposite five to the ten
        {"AK5", "J8643", "", false},   // partner's jack is an honour of its own
        {"AK5", "T864", "", false},    // partner only four
        {"AK5", "T8643", "2", false},  // the suit has been started
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        g.chosenSuit = kClubs;
        EXPECT_EQ(findKingSecondSuitFacingLongPartner(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kClubs);
    }
}

TEST_F(PlannedSuitPredicatesTest, SuitMissingOnlyAceAndKing) {
    // Q-J-x opposite 10-9-8-7-6: queen down to nine all ours, ace and king out.
    setHolding(kSouth, kHearts, "QJ5");
    setHolding(kNorth, kHearts, "T9876");
    g.chosenSuit = 0;
    ASSERT_TRUE(findSuitMissingAceKing());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Once a card is played the suit is no longer untouched.
    setPlayed(kHearts, "K");
    g.chosenSuit = 0;
    EXPECT_FALSE(findSuitMissingAceKing());
    // Without the nine the suit is not solid below the king.
    setPlayed(kHearts, "");
    setHolding(kNorth, kHearts, "T7643");
    EXPECT_FALSE(findSuitMissingAceKing());
}

TEST_F(PlannedSuitPredicatesTest, AceQueenDoubletonsSplitAnswersNoSuit) {
    setHolding(kSouth, kHearts, "Q5");
    setHolding(kNorth, kHearts, "A3");
    g.chosenSuit = kClubs;
    EXPECT_TRUE(aceQueenDoubletonsSplit());
    EXPECT_EQ(g.chosenSuit, kClubs);
    setHolding(kNorth, kHearts, "A32");  // partner three cards
    EXPECT_FALSE(aceQueenDoubletonsSplit());
    setHolding(kNorth, kHearts, "A3");
    setPlayed(kHearts, "K");  // the king has fallen: nothing left to split for
    EXPECT_FALSE(aceQueenDoubletonsSplit());
}

TEST_F(PlannedSuitPredicatesTest, KingQueenSuitMustBeThePlanSuit) {
    setHolding(kSouth, kHearts, "KQ5");
    setHolding(kNorth, kHearts, "432");
    g.planSideSuit = kHearts;
    g.chosenSuit = kDiamonds;
    ASSERT_TRUE(kingQueenSuitIsPlanSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Another plan suit: false, chosenSuit kept.
    g.planSideSuit = kClubs;
    g.chosenSuit = kDiamonds;
    EXPECT_FALSE(kingQueenSuitIsPlanSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // Partner's K-Q-x with the seat void in the suit: false.
    setHolding(kSouth, kHearts, "");
    setHolding(kNorth, kHearts, "KQ5");
    g.planSideSuit = kHearts;
    EXPECT_FALSE(kingQueenSuitIsPlanSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(PlannedSuitPredicatesTest, SingletonAcePlanLastPairStands) {
    // East (South's right-hand opponent) is out of trumps. South: singleton heart ace opposite
    // K-Q-x-x-x-x, and A-Q-x in both clubs and diamonds opposite low doubletons: the lead is
    // the heart ace, the plan the later A-Q-x suit (diamonds) from South's hand.
    setHolding(kSouth, kHearts, "A");
    setHolding(kNorth, kHearts, "KQ8765");
    setHolding(kSouth, kClubs, "AQ5");
    setHolding(kNorth, kClubs, "T3");
    setHolding(kSouth, kDiamonds, "AQ4");
    setHolding(kNorth, kDiamonds, "92");
    EXPECT_FALSE(planSingletonAceAndAceQueenSuit());  // nobody out of trumps yet
    showOutOfTrumps(kEast);
    ASSERT_TRUE(planSingletonAceAndAceQueenSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
}

TEST_F(PlannedSuitPredicatesTest, OpponentHonoursAmongTheTopPlayedCards) {
    auto played = [this](Rank rank, Seat seat, int slot) {
        g.suitCardsOut[kHearts][slot] = TheDeckRec{rank, kHearts, 0, seat};
    };
    g.chosenSuit = kHearts;
    played(kKing, kEast, 1);
    played(kQueen, kNorth, 2);
    played(4, kWest, 3);  // the five
    EXPECT_TRUE(oneOpponentHonourPlayedInChosen());
    played(kQueen, kWest, 2);  // both opponents' honours
    EXPECT_FALSE(oneOpponentHonourPlayedInChosen());
    // Seen from East, North's queen is the one opponent's honour.
    g.curSeat = kEast;
    played(kQueen, kNorth, 2);
    played(kKing, kWest, 1);
    EXPECT_TRUE(oneOpponentHonourPlayedInChosen());
}

TEST_F(PlannedSuitPredicatesTest, MasterOrTopsReadsTheOtherSuitWhenFirstIsTrumps) {
    setHolding(kSouth, kHearts, "A5");
    g.curSuit = kClubs;
    EXPECT_TRUE(masterOrTopsInSuitOrOther(kSpades, kHearts));  // spades are trumps: hearts
    EXPECT_FALSE(masterOrTopsInSuitOrOther(kClubs, kHearts));  // nothing in clubs
    EXPECT_EQ(g.curSuit, kClubs);
}
