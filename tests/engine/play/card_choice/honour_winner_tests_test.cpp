// Whether the honours of South and North in a suit all win, tried by playing South's top card
// tentatively; the played cards are left as they were.
#include "engine/play/card_choice/honour_winner_tests.h"

#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/master_counts.h"
#include "tests/engine/play/support/support_position.h"

namespace {

using HonourWinnerTestsTest = SupportPositionTest;

struct WinCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    bool allWin;
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name;
}

class HonoursAllWinTest : public SupportPositionTest,
                          public ::testing::WithParamInterface<WinCase> {};

TEST_P(HonoursAllWinTest, Holdings) {
    const WinCase& c = GetParam();
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    setPlayed(kHearts, c.played);
    const auto before = g.suitCardsOut;
    EXPECT_EQ(ourSideHonoursAllWin(), c.allWin);
    EXPECT_EQ(g.suitCardsOut, before);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, HonoursAllWinTest,
    ::testing::Values(WinCase{"KingQueenOppositeAce", "KQ4", "A3", "", true},
                      WinCase{"AceQueenJackOppositeKing", "AQJ", "K5", "", true},
                      WinCase{"KingOppositeSmallAceOut", "K4", "53", "", false},
                      WinCase{"BareAceLeading", "A", "53", "", false}),
    [](const auto& info) { return info.param.name; });

// The seat's second and third cards are as good as equal: touching, or split only by cards
// already played. A seat with fewer than three cards has no third card to weigh.
struct EqualCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    bool equal;
};

void PrintTo(const EqualCase& c, std::ostream* os) {
    *os << c.name;
}

class CompareWithDummyTest : public SupportPositionTest,
                             public ::testing::WithParamInterface<EqualCase> {};

TEST_P(CompareWithDummyTest, SecondAndThirdCards) {
    const EqualCase& c = GetParam();
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    EXPECT_EQ(compareCardWithDummy(), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, CompareWithDummyTest,
    ::testing::Values(EqualCase{"QueenJackUnderTheAce", "AQJ", "K5", true},
                      EqualCase{"QueenAndLowCardUnderTheAce", "AQ4", "K5", false},
                      // The empty third slot is no card: the two has nothing to touch.
                      EqualCase{"DoubletonAceTwo", "A2", "KQJ", false},
                      EqualCase{"DoubletonKingQueen", "KQ", "A3", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(HonourWinnerTestsTest, ChosenSuitVersionsKeepTheCursor) {
    // North's K-Q over South's ace: from North's side the honours all win; from South's the
    // three after the ace does not.
    setHolding(kSouth, kClubs, "A3");
    setHolding(kNorth, kClubs, "KQ4");
    g.curSuit = kSpades;
    g.chosenSuit = kClubs;
    EXPECT_FALSE(honoursAllWinChosen());
    EXPECT_TRUE(partnerHonoursAllWinChosen());
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(HonourWinnerTestsTest, CountsOfMastersAndHighCards) {
    setHolding(kSouth, kSpades, "A4");
    setHolding(kSouth, kHearts, "K5");
    setPlayed(kHearts, "A");
    setHolding(kSouth, kClubs, "Q2");
    EXPECT_EQ(countMastersOfSeat(), 2);
    g.curSuit = kClubs;
    setHolding(kNorth, kClubs, "KJ");
    EXPECT_TRUE(countHighCards(true, false));    // Q, K, J
    EXPECT_FALSE(countHighCards(false, false));  // the queen alone
}

TEST_F(HonourWinnerTestsTest, AceUnderPartnersWinningKingOnlyWhenFollowingToTheSuit) {
    // Spades trumps, all drawn but South's A-4: North wins this trick with the king of spades.
    // South's ace wins too when South is following to spades; when North ruffed a diamond lead
    // with the king, South is not following to spades and the test answers no.
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "A4");
    setPlayed(kSpades, "KQJT9876532");
    g.nsTrumpsPlayed = 5;
    g.ewTrumpsPlayed = 6;
    countHands();
    g.curSuit = kSpades;
    g.trickPosition = 4;
    g.trickWinningCard = TheDeckRec{kKing, kSpades, 0, kNorth};
    g.currentTrick[1].suit = kSpades;
    EXPECT_TRUE(ourSideHonoursAllWin());
    g.currentTrick[1].suit = kDiamonds;
    EXPECT_FALSE(ourSideHonoursAllWin());
}

}  // namespace
