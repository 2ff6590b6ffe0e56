// Top tricks, accounted honours and honour splits within one suit; South is the seat.
#include "engine/play/support/suit_winners.h"

#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/support/support_position.h"

namespace {

using SuitWinnersTest = SupportPositionTest;

TEST_F(SuitWinnersTest, FourTopHonoursCountEachWhereItLies) {
    g.curSuit = kHearts;
    setPlayed(kHearts, "AK");
    setHolding(kSouth, kHearts, "Q54");
    setHolding(kNorth, kHearts, "J3");
    EXPECT_TRUE(fourTopHonoursAccounted());
    setHolding(kNorth, kHearts, "T3");
    EXPECT_FALSE(fourTopHonoursAccounted());
    EXPECT_FALSE(fiveTopCardsAccounted());
    setHolding(kNorth, kHearts, "JT");
    EXPECT_TRUE(fiveTopCardsAccounted());
}

TEST_F(SuitWinnersTest, SingleOtherSuit) {
    setHolding(kSouth, kDiamonds, "KQ4");
    setHolding(kSouth, kClubs, "5");
    g.curSuit = kDiamonds;
    EXPECT_EQ(singleOtherSuitOfSeat(), kClubs);
    setHolding(kSouth, kClubs, "52");
    EXPECT_EQ(singleOtherSuitOfSeat(), 0);
    setHolding(kSouth, kClubs, "5");
    setHolding(kSouth, kSpades, "6");
    EXPECT_EQ(singleOtherSuitOfSeat(), 0);
}

TEST_F(SuitWinnersTest, BothTopsOverOpponents) {
    g.curSuit = kSpades;
    setHolding(kSouth, kSpades, "Q4");
    setHolding(kNorth, kSpades, "A3");
    setHolding(kEast, kSpades, "J5");
    setHolding(kWest, kSpades, "K2");
    EXPECT_FALSE(bothTopsOverOpponents());
    setHolding(kWest, kSpades, "T2");
    EXPECT_TRUE(bothTopsOverOpponents());
}

struct TopTricksCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    bool tricks;
};

void PrintTo(const TopTricksCase& c, std::ostream* os) {
    *os << c.name;
}

class TopTricksTest : public SupportPositionTest,
                      public ::testing::WithParamInterface<TopTricksCase> {};

TEST_P(TopTricksTest, SidesTopCards) {
    const TopTricksCase& c = GetParam();
    g.curSuit = kClubs;
    setHolding(kSouth, kClubs, c.south);
    setHolding(kNorth, kClubs, c.north);
    setPlayed(kClubs, c.played);
    EXPECT_EQ(topTricksInSuit(false), c.tricks);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, TopTricksTest,
    ::testing::Values(TopTricksCase{"KingOppositeAce", "K5", "A3", "", true},
                      TopTricksCase{"QueenUnderPartnersAceKing", "Q5", "AK3", "", true},
                      TopTricksCase{"QueenOppositeAceKingOut", "Q5", "A3", "", false},
                      // The ace gone, the seat's king is master but the queen is still out.
                      TopTricksCase{"KingAfterTheAceQueenOut", "K54", "32", "A", false},
                      TopTricksCase{"JackWithTheQueenOut", "J54", "3", "AK", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SuitWinnersTest, HonourSplits) {
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, "KJ4");
    setHolding(kNorth, kHearts, "53");
    EXPECT_TRUE(twoHonoursSplitTest());  // both honours with the seat, partner low
    setHolding(kSouth, kHearts, "K54");
    setHolding(kNorth, kHearts, "Q3");
    EXPECT_TRUE(twoHonoursSplitTest());  // one honour in each hand
    setPlayed(kHearts, "AJ");
    EXPECT_FALSE(twoHonoursSplitTest());  // the second card played is above the ten
}

TEST_F(SuitWinnersTest, TopThreeTrumps) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "K854");
    setHolding(kNorth, kSpades, "AJ3");
    EXPECT_FALSE(sideHoldsTopThreeTrumps());
    setHolding(kSouth, kSpades, "KQ54");
    EXPECT_TRUE(sideHoldsTopThreeTrumps());
}

TEST_F(SuitWinnersTest, OneCardOutAsDummyKeepsTheDummyActing) {
    contract(kNorth, kNoSuit, '3');  // South is dummy and acts
    g.actingLetter = 'S';
    g.dummyLetter = 'S';
    setHolding(kSouth, kHearts, "T9");
    setHolding(kNorth, kHearts, "AKQ");
    setPlayed(kHearts, "J876543");  // the two is still out
    g.curSuit = kHearts;
    countHands();
    const PerSuit<std::int32_t> before = g.actingHeldCounts;
    EXPECT_TRUE(oneCardOfSuitOut());  // 3 + 2 + 7 = 13 - 1
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.actingHeldCounts, before);
}

// Dummy plays with declarer's counts (the play loads them for it); asking whether one card of
// the suit is out leaves them so, for the rules that read them after the question.
TEST_F(SuitWinnersTest, OneCardOutAsDummyKeepsDeclarersCounts) {
    contract(kNorth, kNoSuit, '3');  // South is dummy and acts
    g.actingLetter = 'S';
    g.dummyLetter = 'S';
    setHolding(kSouth, kHearts, "T9");
    setHolding(kSouth, kClubs, "8765");
    setHolding(kNorth, kHearts, "AKQ");
    setHolding(kNorth, kSpades, "A2");
    setPlayed(kHearts, "J876543");  // the two is still out
    g.curSuit = kHearts;
    countHands();
    setActingSeatToPartner();  // declarer's counts, as the play loads them for dummy
    g.bidderSeat = kSouth;
    const PerSuit<std::int32_t> declarers = g.actingHeldCounts;
    ASSERT_EQ(declarers[kSpades], 2);
    EXPECT_TRUE(oneCardOfSuitOut());  // 3 + 2 + 7 = 13 - 1
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.actingHeldCounts, declarers);
}

}  // namespace
